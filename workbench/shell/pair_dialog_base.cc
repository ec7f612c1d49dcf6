/*
 * Lets the user pick a language pair, either with two radio buttons or from a list, for dialogs
 * that supply their own control numbers and buttons. ShowPairs fills one of the two forms, hides
 * the controls of the other and then arranges the window around the result. Every choice passes
 * through Select, which records the index and the pair's source and target; the pair itself is
 * fetched from the session only in GetSelectedPair. List positions and radio numbers serve
 * directly as the session's pair indexes.
 */
#include "workbench/shell/pair_dialog_base.h"

#include <algorithm>

#include "platform/ui/help.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/translation_session.h"

namespace {

using A = LayoutAttachment;

// The room a radio button's circle and the group's frame take beside the
// longer pair name.
constexpr std::int32_t kGroupExtraWidth = 38;
// The room of the list's frame and scroll bar beside the longest name.
constexpr std::int32_t kListExtraWidth = 40;

} // namespace

// The handlers capture the dialog itself, which owns the controls they are attached to; the help
// number is copied because the parameter is gone by the time help is clicked.
PairDialogBase::PairDialogBase(svl::Window* parent, svl::ResId id, TranslationSession& session,
                               const PairDialogControls& controls, std::int32_t helpId)
    : DialogBase(parent, id), ok_(this, {svl::ResType::kOKButton, controls.ok}),
      cancel_(this, {svl::ResType::kCancelButton, controls.cancel}),
      help_(this, {svl::ResType::kHelpButton, controls.help}), session_(session),
      first_radio_(this, {svl::ResType::kRadioButton, controls.first_radio}),
      second_radio_(this, {svl::ResType::kRadioButton, controls.second_radio}),
      prompt_(this, {svl::ResType::kFixedText, controls.prompt}),
      list_(this, {svl::ResType::kListBox, controls.list}),
      group_(this, {svl::ResType::kGroupBox, controls.group}) {
    help_.SetClickHdl([this, helpId](void*) {
        svl::Help::Start(this, "LVWIN.HLP", helpId);
        return 0L;
    });
    first_radio_.SetClickHdl([this](void*) {
        Select(0);
        return 0L;
    });
    second_radio_.SetClickHdl([this](void*) {
        Select(1);
        return 0L;
    });
    list_.SetSelectHdl([this](void*) {
        const std::uint16_t entry = list_.GetSelectEntryPos();
        // Without a selected line the earlier choice stands, so the not-found value never reaches
        // Select as an index.
        if (entry != svl::kListBoxEntryNotFound) {
            Select(entry);
        }
        return 0L;
    });
    list_.SetDoubleClickHdl([this](void*) {
        const std::uint16_t entry = list_.GetSelectEntryPos();
        if (entry != svl::kListBoxEntryNotFound) {
            // The choice is recorded before the dialog ends, so a caller that sees result 1 can
            // ask for this pair.
            Select(entry);
            EndDialog(1);
        }
        return 0L;
    });
}

// Gives an empty reference while nothing has been selected. The wait state surrounds only the
// session's lookup and is skipped when there is no application object.
LanguagePairRef PairDialogBase::GetSelectedPair() {
    if (selected_ < 0) {
        return LanguagePairRef();
    }
    ApplicationBase* application = GetApplicationBase();
    if (application != nullptr) {
        application->BeginWait();
    }
    LanguagePairRef pair = session_.GetLanguagePair(selected_);
    if (application != nullptr) {
        application->EndWait();
    }
    return pair;
}

// Keeps the index, source and target in step; setting the index alone would leave the languages of
// the previous pair. The index must be one the session knows, as it is not checked here.
void PairDialogBase::Select(std::int32_t index) {
    selected_ = index;
    source_ = session_.GetPairSource(index);
    target_ = session_.GetPairTarget(index);
}

// Filling comes before arranging, because it sets the texts and sizes from which the layout is
// computed. The stored mode tells Arrange which set of controls to place.
void PairDialogBase::ShowPairs(bool radio, bool details, const std::vector<svl::Window*>& buttons) {
    radio_mode_ = radio;
    if (radio) {
        FillRadios();
    } else {
        FillList(details);
    }
    Arrange(buttons);
}

// Names pairs 0 and 1 without asking for the count, so this form is for sessions with at least two
// pairs.
void PairDialogBase::FillRadios() {
    prompt_.Hide();
    list_.Hide();
    first_radio_.SetText(ToSvString(session_.GetPairName(0, false)));
    second_radio_.SetText(ToSvString(session_.GetPairName(1, false)));
    std::int32_t longer = 0;
    for (svl::RadioButton* radio : {&first_radio_, &second_radio_}) {
        ControlSizer sizer(0, 4);
        sizer.Measure(radio, 4, 0);
        sizer.Apply();
        longer = std::max(longer, radio->GetCtrlTextSize(radio->GetText()).width);
    }
    // The group is widened for the longer name but not below its own minimum: a name 120 wide asks
    // for 158. Its height is left to the layout, which wraps it around the second radio.
    const svl::Size group = group_.GetSizePixel();
    group_.SetSizePixel(
        {std::max(longer + kGroupExtraWidth, group_.CalcMinimumSize().width), group.height});
    first_radio_.Check();
    // Called directly so that the recorded pair agrees with the checked button without relying on
    // a click.
    Select(0);
}

// Lines must stay in the session's order, since the handlers use a line's position as the pair
// index. The widest name is measured along the way, with or without details as they are shown.
void PairDialogBase::FillList(bool details) {
    first_radio_.Hide();
    second_radio_.Hide();
    group_.Hide();
    const std::int32_t count = session_.CountLanguagePairs();
    std::int32_t longest = 0;
    for (std::int32_t index = 0; index < count; ++index) {
        const svl::String name = ToSvString(session_.GetPairName(index, details));
        list_.InsertEntry(name);
        longest = std::max(longest, list_.GetCtrlTextSize(name).width);
    }
    // Whole lines within the height the resource gives the list, which is
    // at least as wide as the prompt above it, so that the buttons beside
    // it stand clear of both.
    const svl::Size prompt = prompt_.CalcMinimumSize();
    prompt_.SetSizePixel({prompt.width, std::max(prompt.height, prompt_.GetSizePixel().height)});
    const std::int32_t line = std::max(list_.GetCtrlTextSize("!").height, 1);
    // Rounds down to whole lines: a height of 100 with lines of 16 gives 6 lines, so 96. The lower
    // limits of 1 prevent a division by zero and an empty list.
    const std::int32_t lines = std::max(list_.GetSizePixel().height / line, 1);
    list_.SetSizePixel({std::max(longest + kListExtraWidth, prompt.width), lines * line});
    // With no pairs nothing is selected here, and GetSelectedPair relies on the index staying
    // negative.
    if (count > 0) {
        list_.SelectEntryPos(0);
        Select(0);
    }
}

// Puts the radio group or the list on the left and stacks the given buttons in a column beside it,
// in the order of the vector.
void PairDialogBase::Arrange(const std::vector<svl::Window*>& buttons) {
    ControlSizer sizer(0, 3);
    for (svl::Window* button : buttons) {
        sizer.Measure(button, 3, 3);
    }
    sizer.Apply();
    // The three extra places cover the radio form, which adds the group and two radios; the list
    // form needs only two.
    LayoutManager layout(this, static_cast<std::uint8_t>(buttons.size() + 3));
    svl::Window* left = nullptr;
    if (radio_mode_) {
        layout.Add({&group_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                    A::InitTo(AttachAround, &second_radio_)});
        layout.Add({&first_radio_, 0, A::InitTo(AttachInside, &group_), A::Init(AttachFree),
                    A::InitTo(AttachInside, &group_), A::Init(AttachFree)});
        layout.Add({&second_radio_, 0, A::InitTo(AttachAlign, &first_radio_), A::Init(AttachFree),
                    A::InitTo(AttachNextTo, &first_radio_), A::Init(AttachFree)});
        left = &group_;
    } else {
        layout.Add({&prompt_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                    A::Init(AttachFree)});
        layout.Add({&list_, 0, A::InitTo(AttachAlign, &prompt_), A::Init(AttachFree),
                    A::InitTo(AttachNextTo, &prompt_), A::Init(AttachFree)});
        left = &list_;
    }
    svl::Window* above = nullptr;
    for (svl::Window* button : buttons) {
        // The first button is attached to the window's top and each later one to the button before
        // it, so the order passed in is the order on screen.
        layout.Add({button, 0, A::InitTo(AttachNextTo, left), A::Init(AttachFree),
                    above == nullptr ? A::Init(AttachOwner) : A::InitTo(AttachNextTo, above),
                    A::Init(AttachFree)});
        above = button;
    }
    layout.ResolveLinks();
    // The first pass yields the extent that the window is then sized to. The controls are arranged
    // again afterwards because some are attached to the window, whose size has just changed.
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}
