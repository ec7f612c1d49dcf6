/*
 * Fills accelerator tables from two constant lists, each row pairing a key with the command it
 * sends; the shared Fill walks a list in order and adds one item per row.
 */
#include "workbench/editing/dictionary_window_keys.h"

#include <array>

#include "platform/ui/accelerator.h"
#include "platform/ui/key_event.h"
#include "workbench/editing/lookup_content.h"
#include "workbench/editing/word_search_content.h"

namespace {

constexpr std::uint16_t kCtrl = svl::kKeyMod1;
constexpr std::uint16_t kShift = svl::kKeyShift;

// `key` holds the key and its modifiers in one value, Ctrl or Shift being OR-ed with the key's
// code.
struct KeyRow {
    std::uint16_t key;
    std::uint16_t id;
};

constexpr std::array<KeyRow, 7> kLookupKeys = {{
    {svl::FunctionKey(1), kLookupHelpCommand},
    {svl::kKeyTab, kLookupTabCommand},
    {kShift | svl::kKeyTab, kLookupBackTabCommand},
    {svl::kKeyReturn, kLookupReturnCommand},
    {kCtrl | svl::LetterKey('X'), kLookupCutCommand},
    {kCtrl | svl::LetterKey('C'), kLookupCopyCommand},
    {kCtrl | svl::LetterKey('V'), kLookupPasteCommand},
}};

constexpr std::array<KeyRow, 3> kWordSearchKeys = {{
    {svl::kKeyTab, kWordSearchTabCommand},
    {kShift | svl::kKeyTab, kWordSearchBackTabCommand},
    {svl::kKeyReturn, kWordSearchReturnCommand},
}};

// The row count N is deduced from the array passed in, so a longer list needs a change only in its
// own declaration.
template <std::size_t N> void Fill(svl::Accelerator& table, const std::array<KeyRow, N>& rows) {
    for (const KeyRow& row : rows)
        table.InsertItem(row.id, svl::KeyCode(row.key));
}

} // namespace

void FillLookupWindowKeys(svl::Accelerator& table) {
    Fill(table, kLookupKeys);
}

void FillWordSearchWindowKeys(svl::Accelerator& table) {
    Fill(table, kWordSearchKeys);
}
