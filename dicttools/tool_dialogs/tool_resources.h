#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/ui/geometry.h"
#include "platform/ui/resource.h"

// The interface texts and window resources of the interchange tools. Each
// tool is a program of its own that ships in Spanish: its resources are
// compiled into it (one source file per resource, written in UTF-8 and
// compiled into Windows-1252) and put into the program's resource table
// when its dialog is made.

// The tools' windows.
constexpr std::uint16_t kToolDialogResource = 257;      // import and export
constexpr std::uint16_t kConverterDialogResource = 260; // converter
constexpr std::uint16_t kProgressDialogResource = 300;

// The controls of a main dialog.
enum ToolControl : std::uint16_t {
    kRunButton = 1,
    kCloseButton = 2,
    kToolHelpButton = 3,
    kDictionaryGroup = 10,
    kDictionaryField = 11,
    kDictionaryBrowse = 12,
    kLifGroup = 13,
    kLifField = 14,
    kLifBrowse = 15,
    kReportGroup = 16,
    kReportField = 17,
    kReportBrowse = 18,
    kGenerateReportBox = 19,
    kShowReportBox = 20,
    kDescriptionLabel = 21,
    kDescriptionField = 22,
    kFilterHeadwordsBox = 23,
};

// The controls of the progress dialog.
enum ProgressControl : std::uint16_t {
    kReadLabel = 1,
    kReadCount = 2,
    kWrittenLabel = 3,
    kWrittenCount = 4,
    kProgressButton = 5,
};

// One control of a window resource: its kind and number, its text and its
// rectangle in dialog units.
struct ControlResource {
    svl::ResType type;
    std::uint16_t number;
    const char* text;
    svl::Rectangle rectangle;
};

// One string of the table.
struct StringResource {
    std::uint16_t number;
    const char* text;
};

// Puts a window with its title, size (in dialog units) and controls into the program's
// resource table, or more controls of a window.
void RegisterWindow(svl::ResId window, const char* title, svl::Size size,
                    std::initializer_list<ControlResource> controls);
void RegisterControls(svl::ResId window, std::initializer_list<ControlResource> controls);
// A main dialog with the controls every tool has: the run button's text and
// the dictionary group's title are the tool's.
void RegisterMainDialog(svl::ResId window, const char* title, svl::Size size, const char* run,
                        const char* dictionary);
void RegisterStrings(std::initializer_list<StringResource> strings);

// The resources of each tool's main dialog and strings, and of the
// progress dialog (whose texts each tool sets).
void RegisterImportResources();
void RegisterExportResources();
void RegisterConverterResources();
void RegisterProgressResources();
