#pragma once

#include "core/dyn_string.h"

namespace svl {
class FileDialog;
}

// The file types the workbench's file dialogs offer, from one table:
// projects (*.mtp), HTML (*.htm), RTF (*.rtf), text (*.txt) and all files.
// Patterns match names without regard to case ("*.MTP" offers
// "story.mtp").

// Every type offered when opening; projects chosen, extension "MTP".
void AddProjectFilters(svl::FileDialog& dialog);
// The types a document of `format` (a document filter's format code:
// "HT", "RT", "AS", or "M2" for a project's own text) is saved as: for
// "M2" RTF and text, text chosen; for another code its own type, chosen,
// and text. An unknown code adds nothing.
void AddDocumentFilters(svl::FileDialog& dialog, const CDynString& format);
// Projects only, chosen, extension "MTP".
void AddSaveFilters(svl::FileDialog& dialog);
// The format code of the type chosen in `dialog` ("M2", "HT", "RT", "AS",
// or "**" for all files); empty when the chosen filter is none of them.
CDynString FilterFormatCode(const svl::FileDialog& dialog);
