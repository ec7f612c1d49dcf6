#pragma once

#include <string>
#include <vector>

#include "core/wide_string.h"

// Checks of the file names that a bus peer hands to a document
// translation, before the engine opens them. A name must be absolute,
// without "." or ".." parts, in a directory that lies (after its links)
// inside one of `roots`, and must not be a link itself. The source must be
// a regular file; the target missing or a regular file of the user's own.
// `roots` are engine text (Windows-1252), as the names become once
// narrowed; a name with a character above 255 is refused.
bool IsAllowedDocumentSource(const CWideString& name, const std::vector<std::string>& roots);
bool IsAllowedDocumentTarget(const CWideString& name, const std::vector<std::string>& roots);

// The last errors of a refused source and target.
constexpr int kRefusedDocumentSource = 513;
constexpr int kRefusedDocumentTarget = 568;
