/*
 * Holds the entry editor's key bindings as one constant table and copies them into an accelerator
 * table, pairing each key code with the command id that the editor's Command switch receives.
 */
#include "workbench/editing/entry_editor_keys.h"

#include <array>

#include "platform/ui/accelerator.h"
#include "platform/ui/key_event.h"

namespace {

constexpr std::uint16_t kCtrl = svl::kKeyMod1;
constexpr std::uint16_t kShift = svl::kKeyShift;
constexpr std::uint16_t kAlt = svl::kKeyMod2;

struct KeyRow {
    std::uint16_t key;
    std::uint16_t id;
};

// The size is fixed at 20 rows: a further row needs a larger size, while a size larger than the
// rows leaves zero entries that would be inserted as well. Modifiers are combined into the key
// code, so Delete and Ctrl+Delete are separate bindings.
constexpr std::array<KeyRow, 20> kKeys = {{
    {kCtrl | svl::kKeyUp, kEditorMoveUp},
    {kCtrl | svl::kKeyDown, kEditorMoveDown},
    {kCtrl | svl::kKeyDelete, kEditorDelete},
    {kCtrl | svl::kKeyReturn, kEditorInsert},
    {svl::FunctionKey(5), kEditorMorphology},
    {svl::FunctionKey(6), kEditorAttributes},
    {kCtrl | svl::LetterKey('X'), kEditCut},
    {kCtrl | svl::LetterKey('C'), kEditCopy},
    {kCtrl | svl::LetterKey('V'), kEditPaste},
    {svl::kKeyDelete, kEditDeleteForward},
    {kAlt | svl::LetterKey('I'), kEditorAccept},
    {kAlt | svl::LetterKey('B'), kEditorReject},
    {svl::kKeyPageUp, kEditorPageUp},
    {svl::kKeyPageDown, kEditorPageDown},
    {kCtrl | svl::kKeyRight, kEditorWordRight},
    {kCtrl | svl::kKeyLeft, kEditorWordLeft},
    {svl::kKeyTab, kEditorNextField},
    {kShift | svl::kKeyTab, kEditorPreviousField},
    {kCtrl | svl::kKeyHome, kEditorFirstLine},
    {kCtrl | svl::kKeyEnd, kEditorLastLine},
}};

} // namespace

void FillEntryEditorKeys(svl::Accelerator& table) {
    for (const KeyRow& row : kKeys)
        table.InsertItem(row.id, svl::KeyCode(row.key));
}
