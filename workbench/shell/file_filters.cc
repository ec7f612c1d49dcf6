/*
 * Fills file dialogs with filters from one constant table and turns the filter the user picked
 * back into a format code. The functions that add filters walk the table in order, pass the rows
 * whose flags or code fit to Add, and let Choose set the current filter and default extension.
 * FilterFormatCode goes the other way by comparing display names, so both directions must build
 * the name through FilterName.
 */
#include "workbench/shell/file_filters.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/ui/file_dialog.h"
#include "workbench/shell/shell_strings.h"

namespace {

// Where a file type is offered.
enum FilterFlag : std::uint8_t {
    kOfferOpen = 1,           // when opening
    kOfferDocumentSave = 2,   // when saving a project's document text
    kDefaultOpen = 4,         // the default when opening
    kDefaultDocumentSave = 8, // the default when saving document text
    kOfferProjectSave = 16,   // when saving a project, and its default
};

// One row of the table; text is the id that ShellString turns into the display name, and flags
// combines FilterFlag bits.
struct FileType {
    std::int32_t text;
    std::uint8_t flags;
    const char* format;
    // Must begin with "*.", because Choose skips two characters: "*.RTF" gives the extension
    // "RTF".
    const char* pattern;
};

constexpr std::array<FileType, 5> kFileTypes = {{
    {kProjectsFilterString, kOfferOpen | kDefaultOpen | kOfferProjectSave, "M2", "*.MTP"},
    {kHtmlFilterString, kOfferOpen, "HT", "*.HTM"},
    {kRtfFilterString, kOfferOpen | kOfferDocumentSave, "RT", "*.RTF"},
    {kTextFilterString, kOfferOpen | kOfferDocumentSave | kDefaultDocumentSave, "AS", "*.TXT"},
    {kAllFilesFilterString, kOfferOpen, "**", "*.*"},
}};

// Picked by index, so the "AS" row must stay fourth if the table is reordered or extended.
constexpr const FileType& kTextType = kFileTypes[3];

svl::String FilterName(const FileType& type) {
    return svl::String(ShellString(type.text).GetStr());
}

void Add(svl::FileDialog& dialog, const FileType& type) {
    dialog.AddFilter(FilterName(type), svl::String(type.pattern));
}

// The type becomes the dialog's current filter, and its pattern without
// "*." the default extension.
void Choose(svl::FileDialog& dialog, const FileType& type) {
    dialog.SetCurFilter(FilterName(type));
    dialog.SetDefaultExt(svl::String(type.pattern + 2));
}

} // namespace

void AddProjectFilters(svl::FileDialog& dialog) {
    const FileType* chosen = nullptr;
    int added = 0;
    for (const FileType& type : kFileTypes) {
        if ((type.flags & kOfferOpen) == 0) {
            continue;
        }
        Add(dialog, type);
        ++added;
        if ((type.flags & kDefaultOpen) != 0 || added == 1) {
            chosen = &type;
        }
    }
    // When several rows were added, the choice is made again from the rows carrying both bits.
    // Here all five rows are added and the "M2" row is chosen.
    if (added != 1) {
        chosen = nullptr;
        for (const FileType& type : kFileTypes) {
            if ((type.flags & (kOfferOpen | kDefaultOpen)) == (kOfferOpen | kDefaultOpen)) {
                chosen = &type;
            }
        }
    }
    if (chosen != nullptr && (chosen->flags & kDefaultOpen) != 0) {
        Choose(dialog, *chosen);
    }
}

void AddDocumentFilters(svl::FileDialog& dialog, const CDynString& format) {
    // Handled before the lookup by code, since the table's own "M2" row stands for the project
    // file and not for its text.
    if (std::strcmp(format.GetStr(), "M2") == 0) {
        for (const FileType& type : kFileTypes) {
            if ((type.flags & kOfferDocumentSave) != 0) {
                Add(dialog, type);
            }
            if ((type.flags & kDefaultDocumentSave) != 0) {
                Choose(dialog, type);
            }
        }
        return;
    }
    for (const FileType& type : kFileTypes) {
        if (std::strcmp(format.GetStr(), type.format) != 0) {
            continue;
        }
        Add(dialog, type);
        // Compares addresses, so that a document of code "AS" does not get the text filter twice.
        if (&type != &kTextType) {
            Add(dialog, kTextType);
        }
        Choose(dialog, type);
        return;
    }
}

void AddSaveFilters(svl::FileDialog& dialog) {
    for (const FileType& type : kFileTypes) {
        if ((type.flags & kOfferProjectSave) != 0) {
            Add(dialog, type);
            Choose(dialog, type);
        }
    }
}

CDynString FilterFormatCode(const svl::FileDialog& dialog) {
    const svl::String chosen = dialog.GetCurFilter();
    for (const FileType& type : kFileTypes) {
        if (FilterName(type) == chosen) {
            return CDynString(type.format);
        }
    }
    return CDynString();
}
