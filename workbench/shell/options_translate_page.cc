/*
 * Builds one label and list for each option the current pair's engine offers, and records the
 * user's choices in the working options. Fill lays out the page and then calls
 * BuildOptionControls, which needs the group's final position and size because it places the rows
 * itself. The label and list vectors run parallel and are indexed by engine option number, with
 * null slots for options not offered. Show and Hide switch the rows through ShowOptionControls,
 * and a selection goes to OnValueSelected, which stores names instead of positions.
 */
#include "workbench/shell/options_translate_page.h"

#include <algorithm>

#include "documents/services/option_set.h"
#include "engine/interface/mt_api.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/option_set_windows.h"
#include "workbench/shell/options_dialog.h"
#include "workbench/shell/sv_strings.h"

namespace {

using A = LayoutAttachment;

constexpr std::uint16_t kNoTranslatorString = 15556;
constexpr std::uint16_t kNoOptionsString = 15557;
// The interface language the option names are stored in.
constexpr std::int32_t kEnglishInterface = 9;
// The room between the group's frame and its rows, and between rows.
constexpr std::int32_t kGroupInset = 10;
constexpr std::int32_t kRowGap = 4;

svl::String Text(std::uint16_t id) {
    return svl::String(ResourceText(id).GetStr());
}

} // namespace

OptionsTranslatePage::OptionsTranslatePage(OptionsDialog& dialog)
    : OptionsPage(dialog, OptionsDialog::kTranslatePage, 15), options_(dialog),
      group_(&dialog, {svl::ResType::kGroupBox, kOptionsGroupId}),
      no_options_(&dialog, {svl::ResType::kFixedText, kNoOptionsId}) {}

// The order matters: Arrange must have placed the group before the option rows are computed from
// it, and the current entry must be settled before the pair's name is read.
void OptionsTranslatePage::Fill() {
    AddPageFrame();
    svl::Window* frame = &Dialog().GetPageFrame();
    svl::GroupBox& pair_group = options_.GetPairGroup();
    svl::FixedText& pair_name = options_.GetPairName();
    svl::PushButton& select = options_.GetSelectButton();
    SizeControlToText(&select);
    // The pair group's bottom edge wraps around the select button, so its height follows the
    // button, and the options group takes the rest of the frame below it.
    AddControl({&pair_group, 0, A::InitMarginTo(AttachInside, frame, 10),
                A::InitMarginTo(AttachInside, frame, 10), A::InitMarginTo(AttachInside, frame, 12),
                A::InitTo(AttachAround, &select)});
    AddControl({&select, 0, A::Init(AttachFree), A::InitTo(AttachInside, &pair_group),
                A::InitTo(AttachInside, &pair_group), A::Init(AttachFree)});
    AddControl({&pair_name, 0, A::InitTo(AttachInside, &pair_group),
                A::InitTo(AttachNextTo, &select), A::InitTo(AttachAlign, &select),
                A::InitTo(AttachAlign, &select)});
    AddControl({&group_, 0, A::InitTo(AttachAlign, &pair_group),
                A::InitTo(AttachAlign, &pair_group), A::InitTo(AttachNextTo, &pair_group),
                A::InitMarginTo(AttachInside, frame, 10)});
    Arrange();

    const OptionSet& working = options_.GetWorkingOptions();
    // With fewer than two pairs there is nothing to choose between, so the button is disabled and
    // entry 0 becomes current.
    if (working.PairCount() < 2) {
        select.Disable();
        options_.SetCurrentEntry(0);
    }
    if (options_.GetCurrentPair().IsEmpty()) {
        pair_name.SetText(Text(kNoTranslatorString));
    } else {
        pair_name.SetText(ToSvString(options_.GetCurrentPair().GetName()));
    }
    // A negative entry means none is current, and a list would then have nowhere to store its
    // choice.
    if (options_.GetCurrentEntry() >= 0) {
        BuildOptionControls();
    }
}

// Can be called again whenever the pair changes: the old controls are destroyed first, and their
// handlers go with them.
void OptionsTranslatePage::BuildOptionControls() {
    labels_.clear();
    lists_.clear();
    // Stays false when the pair has no engine, which keeps the no-options text hidden in that
    // case.
    built_ = false;
    no_options_.Hide();
    const LanguagePairRef& pair = options_.GetCurrentPair();
    CEngineInterface* engine = pair.GetEngine();
    if (engine == nullptr) {
        return;
    }
    built_ = true;
    const std::int32_t session = pair.GetSession();
    // The cap keeps the control numbers apart: labels use 100 to 119 and lists 120 to 139, so a
    // twenty-first label would take the first list's number.
    const std::int32_t count = std::min(engine->OptionCount(session), kMaxOptions);
    const svl::Point origin = group_.GetPosPixel();
    const std::int32_t line = std::max(group_.GetCtrlTextSize("Wg").height, 1);
    std::int32_t y = origin.y + line + kGroupInset;
    std::int32_t label_width = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        // An option with a zero default is not offered. It still gets a null in both vectors, so
        // later options keep their own index.
        if (engine->GetOptionDefault(session, i) == 0) {
            labels_.push_back(nullptr);
            lists_.push_back(nullptr);
            continue;
        }
        const auto number = static_cast<std::uint16_t>(i);
        auto label = std::make_unique<svl::FixedText>(
            &Dialog(), svl::ResId{svl::ResType::kFixedText,
                                  static_cast<std::uint16_t>(kFirstLabelId + number)});
        auto list = std::make_unique<svl::ListBox>(
            &Dialog(),
            svl::ResId{svl::ResType::kListBox, static_cast<std::uint16_t>(kFirstListId + number)});
        label->SetText(ToSvString(engine->OptionName(session, i)));
        const std::int32_t values = engine->OptionValueCount(session, i);
        for (std::int32_t v = 0; v < values; ++v) {
            list->InsertEntry(ToSvString(engine->OptionValueName(session, i, v)));
        }
        // Values are inserted in the engine's order, so a value's number is also its position in
        // the list.
        list->SelectEntryPos(static_cast<std::uint16_t>(engine->GetOptionValue(session, i)));
        list->SetSelectHdl([this, i](void*) {
            OnValueSelected(i);
            return 0L;
        });
        label_width = std::max(label_width, label->CalcMinimumSize().width);
        labels_.push_back(std::move(label));
        lists_.push_back(std::move(list));
    }
    // The lists start beyond the widest label, which is why rows are placed in a second pass. With
    // the group at x 10 and 300 wide, and labels 80 wide, the lists start at 110 and are 190 wide;
    // they never go below 64.
    const std::int32_t list_x = origin.x + kGroupInset + label_width + kGroupInset;
    const std::int32_t list_width =
        std::max(group_.GetPosPixel().x + group_.GetSizePixel().width - kGroupInset - list_x, 64);
    // A line height of 16 gives a row of 38, and the next row starts 42 further down.
    const std::int32_t row = 2 * line + 6;
    bool any = false;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i] == nullptr) {
            continue;
        }
        any = true;
        labels_[i]->SetPosSizePixel({origin.x + kGroupInset, y}, {label_width, line + 4});
        lists_[i]->SetPosSizePixel({list_x, y}, {list_width, row});
        y += row + kRowGap;
    }
    if (!any) {
        no_options_.SetText(Text(kNoOptionsString));
        no_options_.SetPosSizePixel({origin.x + kGroupInset, origin.y + line + kGroupInset},
                                    no_options_.CalcMinimumSize());
    }
    // A rebuild may happen while another page is selected, and the new rows must not appear on top
    // of it.
    const bool shown =
        Dialog().GetSelectedPageIndex() == GetIndex() && Dialog().GetSelectedSlot() >= 0;
    ShowOptionControls(shown);
}

void OptionsTranslatePage::ShowOptionControls(bool show) {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i] != nullptr) {
            labels_[i]->Enable(show);
            lists_[i]->Enable(show);
            if (show) {
                labels_[i]->Show();
                lists_[i]->Show();
            } else {
                labels_[i]->Hide();
                lists_[i]->Hide();
            }
        }
    }
    // none_of is also true for an empty vector, so an engine with no options at all and one that
    // offers none of them both lead to the text.
    const bool none = built_ && std::none_of(lists_.begin(), lists_.end(),
                                             [](const auto& list) { return list != nullptr; });
    if (show && none) {
        no_options_.Show();
    } else {
        no_options_.Hide();
    }
}

// Null has two causes: a number outside the slots, or an empty slot for an option not offered.
// Callers need one test for both.
svl::ListBox* OptionsTranslatePage::OptionList(std::int32_t option) const {
    return option >= 0 && option < OptionSlotCount() ? lists_[option].get() : nullptr;
}

svl::FixedText* OptionsTranslatePage::OptionLabel(std::int32_t option) const {
    return option >= 0 && option < OptionSlotCount() ? labels_[option].get() : nullptr;
}

// Focus goes to the first offered option's list, or to the select button when there is no list or
// the application's defaults are being edited.
void OptionsTranslatePage::Show() {
    TabPage::Show();
    ShowOptionControls(true);
    svl::ListBox* first = nullptr;
    for (const auto& list : lists_) {
        if (list != nullptr) {
            first = list.get();
            break;
        }
    }
    if (options_.IsApplicationDefaults() || first == nullptr) {
        options_.GetSelectButton().GrabFocus();
    } else {
        first->GrabFocus();
    }
}

void OptionsTranslatePage::Hide() {
    TabPage::Hide();
    ShowOptionControls(false);
}

// Stores the choice under the engine's English names, so what is saved does not depend on the
// language the interface is shown in. It does nothing without an engine, a list, a current entry
// or a selected line.
void OptionsTranslatePage::OnValueSelected(std::int32_t option) {
    const LanguagePairRef& pair = options_.GetCurrentPair();
    CEngineInterface* engine = pair.GetEngine();
    svl::ListBox* list = OptionList(option);
    const std::int16_t entry = options_.GetCurrentEntry();
    if (engine == nullptr || list == nullptr || entry < 0) {
        return;
    }
    const std::uint16_t chosen = list->GetSelectEntryPos();
    if (chosen == svl::kListBoxEntryNotFound) {
        return;
    }
    const std::int32_t session = pair.GetSession();
    const std::int32_t language = engine->GetInterfaceLang(session);
    // The names below are read in whichever language the session has now, so this must come before
    // them. The former language is put back at the end; an early return added in between would
    // leave the session in English.
    engine->SetInterfaceLang(session, kEnglishInterface);
    OptionSet& working = options_.GetWorkingOptions();
    const CDynString name = WideToDynString(engine->OptionName(session, option));
    // The value is written only if the entry's option at this index has the engine's name for it,
    // so a set with different options is not given a value that belongs to another one.
    if (working.GetOptionName(entry, option) == name) {
        working.SetOptionValue(entry, option,
                               WideToDynString(engine->OptionValueName(session, option, chosen)));
    }
    engine->SetInterfaceLang(session, language);
}

void OptionsTranslatePage::Apply() {
    ApplyToActiveWindow(options_.GetWorkingOptions());
}
