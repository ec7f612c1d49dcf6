#pragma once

#include <cstdint>

#include "documents/services/option_set.h"
#include "platform/ui/controls.h"
#include "workbench/shell/bitmap_button.h"
#include "workbench/shell/tab_page.h"

class OptionsDialog;

// The bitmaps of a dictionary's line: local or shared, inactive or active.
constexpr std::uint16_t kLocalInactiveBitmap = 996;
constexpr std::uint16_t kSharedInactiveBitmap = 997;
constexpr std::uint16_t kLocalActiveBitmap = 998;
constexpr std::uint16_t kSharedActiveBitmap = 999;
std::uint16_t DictionaryBitmap(const DictionaryChoice& choice);

// The options dialog's "~Diccionarios" page: the current pair's
// dictionaries in their search order, each with the bitmap of its place
// and state; moving them up and down, switching them on and off ("GEN"
// is never switched off) and creating a new user dictionary. It edits the
// dictionary list of the dialog's current entry; Cancel is disabled while
// it is shown, since a dictionary it created stays.
class OptionsDictionariesPage : public OptionsPage {
public:
    static constexpr std::uint16_t kGroupId = 50;
    static constexpr std::uint16_t kOrderLabelId = 51;
    static constexpr std::uint16_t kListId = 52;
    static constexpr std::uint16_t kNewId = 53;
    static constexpr std::uint16_t kToggleId = 54;
    static constexpr std::uint16_t kUpId = 56;
    static constexpr std::uint16_t kDownId = 57;
    static constexpr std::uint16_t kDescriptionId = 59;
    static constexpr std::uint16_t kActivateString = 15490;
    static constexpr std::uint16_t kDeactivateString = 15491;

    explicit OptionsDictionariesPage(OptionsDialog& dialog);

    void Prepare() override;
    void Fill() override;
    void Show() override;
    void Hide() override;
    void ApplyAsDefault() override;

    // Shows entry `k`'s dictionaries, synchronised with the current pair.
    void ShowEntry(std::int32_t k);
    void OnSelect();
    void OnMove(bool up);
    void OnToggle();
    void OnNew();

    svl::ListBox& GetList() { return list_; }
    svl::FixedText& GetDescription() { return description_; }
    svl::PushButton& GetToggle() { return toggle_; }

private:
    // A line for the item, new at `position` or in place of the one there.
    void InsertLine(const DictionaryChoice& choice, std::uint16_t position);
    void SetLine(const DictionaryChoice& choice, std::uint16_t position);
    void UpdateMoveButtons();
    void ShowDescription(const CDynString& text);

    OptionsDialog& options_;
    svl::GroupBox group_;
    svl::FixedText order_label_;
    svl::ListBox list_;
    BitmapButton up_;
    BitmapButton down_;
    svl::FixedText description_;
    svl::PushButton new_;
    svl::PushButton toggle_;
};
