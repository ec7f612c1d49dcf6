#pragma once

#include <cstdint>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"

// "Agregar conjunto de reglas" (resource 1600): the name and group of a new
// rule set, or of a rule set saved under a new name. With the DEVELOP
// switch the user picks the group; without it the group is "User Keyed
// Rules". OK stays disabled while no group is chosen or the name is
// empty; a name longer than 38 characters, or one that a rule set of the
// group has already (case counts), keeps the dialog open with its message.
class AddRuleSetDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 1600;
    static constexpr std::int32_t kHelpId = 25;
    static constexpr std::size_t kMaxNameLength = 38;

    AddRuleSetDialog(svl::Window* parent, const LanguagePairRef& pair);

    // After OK: the name and the group; after Cancel the name is empty.
    const svl::String& GetName() const { return name_; }
    svl::String GetGroup() const;

private:
    void UpdateOk();
    // True when no rule set of the group has the name.
    bool IsNewInGroup() const;
    void Accept();
    // Sizes the controls to their texts and places them.
    void ArrangeControls();

    svl::FixedText group_label_;
    svl::ListBox groups_;
    svl::FixedText name_label_;
    svl::Edit name_field_;
    svl::OKButton ok_;
    svl::CancelButton cancel_;
    svl::HelpButton help_;
    LanguagePairRef pair_;
    svl::String name_;
    bool developer_;
    bool group_chosen_;
};
