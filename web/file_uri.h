#pragma once

#include "core/dyn_string.h"

// Local pages as addresses a browser takes: "file://" URIs of absolute
// paths, their bytes UTF-8 and percent-encoded.

// The "file://" URI of the absolute path `path` (engine text, '\' or '/'
// between directories): "/home/a b/x.htm" gives "file:///home/a%20b/x.htm".
// Letters, digits, "-._~" and '/' stand as they are, every other byte of
// the path's UTF-8 is percent-encoded. Empty for a path that is not
// absolute.
CDynString FileUriFromPath(const CDynString& path);

// The path of a "file://" URI (the scheme in any case; no host or
// "localhost"; any query or fragment dropped), percent-decoded and in
// engine text. False, with `path` empty, for any other address, a path
// that is not absolute, or one that decodes to a zero byte or a bad
// percent sign.
bool PathFromFileUri(const CDynString& uri, CDynString& path);
