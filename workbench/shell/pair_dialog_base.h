#pragma once

#include <cstdint>
#include <vector>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"

class TranslationSession;

// The numbers of a pair dialog's controls within its resource.
struct PairDialogControls {
    std::uint16_t ok;
    std::uint16_t cancel;
    std::uint16_t help;
    std::uint16_t first_radio;
    std::uint16_t second_radio;
    std::uint16_t prompt;
    std::uint16_t list;
    std::uint16_t group;
};

// What the dialogs that let the user choose a language pair share: either
// two radio buttons in a group (radio mode) or a list of every pair of the
// session (list mode), the OK, cancel and help buttons, and the selected
// pair with its languages. A double-click on a list entry selects it and
// ends the dialog with OK.
class PairDialogBase : public DialogBase {
public:
    // The selected pair's overall index; -1 when the list is empty.
    std::int32_t GetSelectedIndex() const { return selected_; }
    std::int16_t GetSelectedSource() const { return source_; }
    std::int16_t GetSelectedTarget() const { return target_; }
    bool IsRadioMode() const { return radio_mode_; }
    const svl::ListBox& GetPairList() const { return list_; }
    // A reference on a new session of the selected pair, made under the
    // wait pointer; empty without a selection.
    LanguagePairRef GetSelectedPair();

protected:
    // "A~yuda" shows the workbench's help file at `helpId`.
    PairDialogBase(svl::Window* parent, svl::ResId id, TranslationSession& session,
                   const PairDialogControls& controls, std::int32_t helpId);

    // Radio mode: pairs 0 and 1 by name, pair 0 selected; list mode: every
    // pair (with its engine when `details`), entry 0 selected. Then lays
    // the dialog out with `buttons` in a column on the right.
    void ShowPairs(bool radio, bool details, const std::vector<svl::Window*>& buttons);
    TranslationSession& Session() { return session_; }

    svl::OKButton ok_;
    svl::CancelButton cancel_;
    svl::HelpButton help_;

private:
    void Select(std::int32_t index);
    void FillRadios();
    void FillList(bool details);
    void Arrange(const std::vector<svl::Window*>& buttons);

    TranslationSession& session_;
    svl::RadioButton first_radio_;
    svl::RadioButton second_radio_;
    svl::FixedText prompt_;
    svl::ListBox list_;
    svl::GroupBox group_;
    bool radio_mode_ = false;
    std::int32_t selected_ = -1;
    std::int16_t source_ = -1;
    std::int16_t target_ = -1;
};
