#pragma once

#include <string>

#include "platform/resource_file/resource_file.h"

// Reads the readable sources of a window program's resources into a
// bundle for its resource file. The manifest (UTF-8, '#' lines and blank
// lines skipped; file names relative to the manifest's directory) names
// them, one a line:
//
//   strings es strings.es.txt     the texts of a language (two letters)
//   windows windows.txt           the windows' default rectangles
//   picture Bitmap 257 splash.png a bitmap or icon (PNG)
//
// A string table holds "key<TAB>text" lines: the key a number (a String
// resource) or a window's kind and number ("WorkWindow 256": its title);
// in the text "\t" stands for a tab, "\n" for a line end, "\\" for a
// backslash. The window table holds "Kind number x y width height" lines.
// The Spanish table ("es") is the reference: every other table holds
// exactly its keys, and a window's text needs the window in the window
// table. The format is described for authors in data/README.md.
//
// False, having printed every fault found on standard error ("lvdata:",
// the file, the line where there is one), when a file cannot be read, a
// line is malformed or names what the tool does not know, or the tables
// do not agree.
bool ReadUiResourceSources(const std::string& manifest, svl::ResourceBundle& bundle);
