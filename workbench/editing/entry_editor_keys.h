#pragma once

#include <cstdint>

namespace svl {
class Accelerator;
}

// The entry editor's commands, each with its key in the editor's
// accelerator table (1293).
constexpr std::uint16_t kEditorNextField = 5015;     // Tab
constexpr std::uint16_t kEditorPreviousField = 5016; // Shift+Tab
constexpr std::uint16_t kEditorWordRight = 5017;     // Ctrl+Right
constexpr std::uint16_t kEditorWordLeft = 5018;      // Ctrl+Left
constexpr std::uint16_t kEditorPageUp = 5021;
constexpr std::uint16_t kEditorPageDown = 5022;
constexpr std::uint16_t kEditorFirstLine = 5025;   // Ctrl+Home
constexpr std::uint16_t kEditorLastLine = 5026;    // Ctrl+End
constexpr std::uint16_t kEditorInsert = 5027;      // Ctrl+Return
constexpr std::uint16_t kEditorDelete = 5028;      // Ctrl+Delete
constexpr std::uint16_t kEditorMoveUp = 5029;      // Ctrl+Up
constexpr std::uint16_t kEditorMoveDown = 5030;    // Ctrl+Down
constexpr std::uint16_t kEditorAccept = 5036;      // Alt+I
constexpr std::uint16_t kEditorReject = 5037;      // Alt+B
constexpr std::uint16_t kEditorMorphology = 5050;  // F5
constexpr std::uint16_t kEditorAttributes = 5051;  // F6
constexpr std::uint16_t kEditCut = 1302;           // Ctrl+X
constexpr std::uint16_t kEditCopy = 1303;          // Ctrl+C
constexpr std::uint16_t kEditPaste = 1304;         // Ctrl+V
constexpr std::uint16_t kEditDeleteForward = 1305; // Delete

// The number of the editor's accelerator table.
constexpr std::uint16_t kEntryEditorKeysId = 1293;

// Puts the editor's keys into `table`; the workbench's table 1293 and each
// editor's own instance are filled from this one list.
void FillEntryEditorKeys(svl::Accelerator& table);
