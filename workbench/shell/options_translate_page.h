#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/controls.h"
#include "workbench/shell/tab_page.h"

class OptionsDialog;

// The options dialog's "~Traducir" page: the pair (shared with the
// Dictionaries page) and one label and list per translation option the
// engine offers the user. An option the engine does not offer keeps an
// empty slot, so slot i always belongs to engine option i. Choosing a
// value stores its English name in the current entry.
class OptionsTranslatePage : public OptionsPage {
public:
    static constexpr std::uint16_t kOptionsGroupId = 33;
    // The text shown when the pair's engine has no options at all.
    static constexpr std::uint16_t kNoOptionsId = 34;
    // The labels and lists of the options, one number each from these.
    static constexpr std::uint16_t kFirstLabelId = 100;
    static constexpr std::uint16_t kFirstListId = 120;
    static constexpr std::int32_t kMaxOptions = 20;

    explicit OptionsTranslatePage(OptionsDialog& dialog);

    void Fill() override;
    void Show() override;
    void Hide() override;
    void Apply() override;

    // Builds the labels and lists anew for the current pair; none when it
    // has no engine.
    void BuildOptionControls();
    // The list of engine option `option`; null when it is not offered.
    svl::ListBox* OptionList(std::int32_t option) const;
    svl::FixedText* OptionLabel(std::int32_t option) const;
    std::int32_t OptionSlotCount() const { return static_cast<std::int32_t>(lists_.size()); }

private:
    void OnValueSelected(std::int32_t option);
    void ShowOptionControls(bool show);

    OptionsDialog& options_;
    svl::GroupBox group_;
    svl::FixedText no_options_;
    bool built_ = false;
    std::vector<std::unique_ptr<svl::FixedText>> labels_;
    std::vector<std::unique_ptr<svl::ListBox>> lists_;
};
