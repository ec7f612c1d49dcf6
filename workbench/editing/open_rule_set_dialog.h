#pragma once

#include <cstdint>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"

// "Abrir conjunto de reglas" (resource 1700): the user finds a rule set by
// its group or by one of its keys, sees its source, and chooses it.
// Without the DEVELOP switch only the group "User Keyed Rules" and its
// rule sets' keys are offered; the phrase assistant's groups and rule sets
// are never listed. Without an engine nothing of the rule base is asked.
class OpenRuleSetDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 1700;
    static constexpr std::int32_t kHelpId = 26;

    OpenRuleSetDialog(svl::Window* parent, const LanguagePairRef& pair);

    // The rule set chosen with OK; empty after Cancel.
    const svl::String& GetRuleSetName() const { return chosen_; }

private:
    // Empties both lists and the preview, disables OK and fills the upper
    // list with the groups or the keys.
    void FillUpperList();
    void ShowRuleSetsOfUpperChoice();
    void TakeRuleSetChoice();
    // Sizes the controls to their texts and places them.
    void ArrangeControls();
    bool HasEngine() const { return !pair_.IsEmpty(); }

    svl::RadioButton by_group_;
    svl::RadioButton by_key_;
    svl::FixedText rule_set_label_;
    svl::ListBox upper_;
    svl::ListBox rule_sets_;
    svl::MultiLineEdit preview_;
    svl::OKButton ok_;
    svl::CancelButton cancel_;
    svl::HelpButton help_;
    LanguagePairRef pair_;
    svl::String chosen_;
};
