/*
 * Edits the ordered dictionary list of one entry in the dialog's working options. ShowEntry loads
 * the entry into the list box, and the handlers then change the working options and the matching
 * line together. A line's position serves as the dictionary's index in the entry, so both sides
 * must keep the same order and length. Toggles and moves stay in the working copy, while a new
 * dictionary is created in the engine at once.
 */
#include "workbench/shell/options_dictionaries_page.h"

#include <algorithm>

#include "core/message_hook.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/sound.h"
#include "workbench/shell/new_dictionary_dialog.h"
#include "workbench/shell/option_set_windows.h"
#include "workbench/shell/options_dialog.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/table_error.h"
#include "workbench/shell/translation_session.h"

namespace {

using A = LayoutAttachment;

constexpr std::uint16_t kUpBitmaps[] = {990, 992, 991};
constexpr std::uint16_t kDownBitmaps[] = {993, 995, 994};
// The dictionary that is never switched off.
constexpr char kGeneralDictionary[] = "GEN";
// The characters that replace the end of a description that does not fit.
constexpr char kEllipsis[] = "...";
// One more than the length of the ellipsis, so the shortened text ends up one character shorter
// than the part that fitted.
constexpr std::size_t kEllipsisRoom = 4;

svl::String Text(std::uint16_t id) {
    return svl::String(ResourceText(id).GetStr());
}

// Compared in upper case, so "gen" and "Gen" count as well.
bool IsGeneral(const DictionaryChoice& choice) {
    return choice.name.Upper() == CDynString(kGeneralDictionary);
}

} // namespace

std::uint16_t DictionaryBitmap(const DictionaryChoice& choice) {
    if (choice.active) {
        return choice.shared ? kSharedActiveBitmap : kLocalActiveBitmap;
    }
    return choice.shared ? kSharedInactiveBitmap : kLocalInactiveBitmap;
}

OptionsDictionariesPage::OptionsDictionariesPage(OptionsDialog& dialog)
    : OptionsPage(dialog, OptionsDialog::kDictionariesPage, 10), options_(dialog),
      group_(&dialog, {svl::ResType::kGroupBox, kGroupId}),
      order_label_(&dialog, {svl::ResType::kFixedText, kOrderLabelId}),
      list_(&dialog, {svl::ResType::kListBox, kListId}),
      up_(&dialog, {svl::ResType::kFixedBitmap, kUpId}, kUpBitmaps[0], kUpBitmaps[1],
          kUpBitmaps[2]),
      down_(&dialog, {svl::ResType::kFixedBitmap, kDownId}, kDownBitmaps[0], kDownBitmaps[1],
            kDownBitmaps[2]),
      description_(&dialog, {svl::ResType::kFixedText, kDescriptionId}),
      new_(&dialog, {svl::ResType::kPushButton, kNewId}),
      toggle_(&dialog, {svl::ResType::kPushButton, kToggleId}) {
    // Both stay off until ShowEntry has an entry to work on.
    new_.Disable();
    toggle_.Disable();
    list_.SetSelectHdl([this](void*) {
        OnSelect();
        return 0L;
    });
    list_.SetDoubleClickHdl([this](void*) {
        OnToggle();
        return 0L;
    });
    toggle_.SetClickHdl([this](void*) {
        OnToggle();
        return 0L;
    });
    up_.SetClickHdl([this](void*) {
        OnMove(true);
        return 0L;
    });
    down_.SetClickHdl([this](void*) {
        OnMove(false);
        return 0L;
    });
    new_.SetClickHdl([this](void*) {
        OnNew();
        return 0L;
    });
}

void OptionsDictionariesPage::Prepare() {
    if (TranslationSession* session = options_.GetSession()) {
        session->CountAllLanguagePairs();
    }
    // A single entry needs no choice of pair, so its list is loaded right away; the dialog has set
    // the current pair by then.
    if (options_.GetWorkingOptions().PairCount() == 1) {
        ShowEntry(0);
    }
}

void OptionsDictionariesPage::Fill() {
    for (svl::PushButton* button : {&new_, &toggle_}) {
        const svl::Size least = button->CalcMinimumSize();
        const svl::Size now = button->GetSizePixel();
        button->SetSizePixel(
            {std::max(least.width, now.width), std::max(least.height, now.height)});
    }
    // The button's label changes with the selected dictionary, so it is made wide enough for the
    // deactivate text plus 24 in advance, and the layout need not change later.
    const svl::Size widest = toggle_.GetCtrlTextSize(Text(kDeactivateString));
    toggle_.SetSizePixel(
        {std::max(toggle_.GetSizePixel().width, widest.width + 24), toggle_.GetSizePixel().height});
    new_.SetSizePixel(toggle_.GetSizePixel());
    const svl::Size label = order_label_.CalcMinimumSize();
    order_label_.SetSizePixel({std::max(label.width, order_label_.GetSizePixel().width),
                               std::max(label.height, order_label_.GetSizePixel().height)});

    // The frame is added first because the controls below attach to it.
    AddPageFrame();
    svl::Window* frame = &Dialog().GetPageFrame();
    svl::GroupBox& pair_group = options_.GetPairGroup();
    svl::FixedText& pair_name = options_.GetPairName();
    svl::PushButton& select = options_.GetSelectButton();
    // The pair controls are the dialog's own, placed here for this page: the group spans the
    // frame's width and is as tall as the Select button requires, with the name filling the space
    // to the button's left.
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
    AddControl({&order_label_, 0, A::InitTo(AttachInside, &group_), A::Init(AttachFree),
                A::InitTo(AttachInside, &group_), A::Init(AttachFree)});
    AddControl({&new_, 0, A::Init(AttachFree), A::InitTo(AttachInside, &group_),
                A::InitTo(AttachAlign, &order_label_), A::Init(AttachFree)});
    AddControl({&toggle_, 0, A::Init(AttachFree), A::InitTo(AttachInside, &group_),
                A::InitTo(AttachNextTo, &new_), A::Init(AttachFree)});
    AddControl({&up_, 0, A::Init(AttachFree), A::InitTo(AttachNextTo, &new_),
                A::InitTo(AttachNextTo, &order_label_), A::Init(AttachFree)});
    AddControl({&down_, 0, A::InitTo(AttachAlign, &up_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &up_), A::Init(AttachFree)});
    // The description is held at the bottom of the group and the list takes the height left
    // between the order label and the description, so the list is what grows with the group.
    AddControl({&description_, 0, A::InitTo(AttachAlign, &order_label_),
                A::InitTo(AttachInside, &group_), A::Init(AttachFree),
                A::InitTo(AttachInside, &group_)});
    AddControl({&list_, 0, A::InitTo(AttachAlign, &order_label_), A::InitTo(AttachNextTo, &up_),
                A::InitTo(AttachNextTo, &order_label_), A::InitTo(AttachNextTo, &description_)});
    Arrange();

    const OptionSet& working = options_.GetWorkingOptions();
    // With fewer than two entries there is no pair to choose, so Select is switched off and entry
    // 0 is the current one. With more, a text stands in for the name until a pair is chosen.
    if (working.PairCount() < 2) {
        select.Disable();
        options_.SetCurrentEntry(0);
    } else if (options_.GetCurrentPair().IsEmpty()) {
        pair_name.SetText(Text(15556));
    }
    description_.SetText(svl::String());
}

void OptionsDictionariesPage::InsertLine(const DictionaryChoice& choice, std::uint16_t position) {
    list_.InsertEntry(svl::String(choice.name.GetStr()), DictionaryBitmap(choice), position);
}

void OptionsDictionariesPage::SetLine(const DictionaryChoice& choice, std::uint16_t position) {
    list_.SetEntry(position, svl::String(choice.name.GetStr()), DictionaryBitmap(choice));
}

// Makes entry `k` current and rebuilds the list from it, after the working options have matched
// their dictionaries with the current pair. The current pair must therefore be set before the
// call.
void OptionsDictionariesPage::ShowEntry(std::int32_t k) {
    new_.Enable();
    // Showing the same entry again keeps the lines and the selection; an empty list is still
    // rebuilt.
    if (k == options_.GetCurrentEntry() && list_.GetEntryCount() > 0) {
        return;
    }
    options_.SetCurrentEntry(static_cast<std::int16_t>(k));
    list_.Clear();
    OptionSet& working = options_.GetWorkingOptions();
    working.SyncDictionaryList(k, &options_.GetCurrentPair());
    const std::int32_t count = working.DictionaryCountOf(k);
    // Lines are appended in index order, because the selection handlers pass a line's position
    // straight to GetDictionary.
    for (std::int32_t j = 0; j < count; ++j) {
        DictionaryChoice choice;
        if (working.GetDictionary(k, j, choice)) {
            InsertLine(choice, svl::kListBoxAppend);
        }
    }
    UpdateMoveButtons();
    toggle_.Enable(list_.GetSelectEntryPos() != svl::kListBoxEntryNotFound);
}

void OptionsDictionariesPage::UpdateMoveButtons() {
    // Both arrows share one state, even on the first or last line; OnMove itself ignores a step
    // past either end.
    const bool movable =
        list_.GetEntryCount() >= 2 && list_.GetSelectEntryPos() != svl::kListBoxEntryNotFound;
    up_.SetButtonState(movable ? 1 : 3);
    down_.SetButtonState(movable ? 1 : 3);
}

void OptionsDictionariesPage::ShowDescription(const CDynString& description) {
    std::string text = description.GetStr();
    const std::int32_t room = description_.GetSizePixel().width;
    if (description_.GetCtrlTextSize(svl::String(text)).width > room) {
        // Characters are dropped from the end until the text fits, then four more make room for
        // the ellipsis: if 20 characters fit, 16 are kept and the result is 19 long. With four or
        // fewer left, only the ellipsis is shown.
        while (!text.empty() && description_.GetCtrlTextSize(svl::String(text)).width > room) {
            text.pop_back();
        }
        text.resize(text.size() > kEllipsisRoom ? text.size() - kEllipsisRoom : 0);
        text += kEllipsis;
    }
    description_.SetText(svl::String(text));
}

void OptionsDictionariesPage::OnSelect() {
    const std::uint16_t selected = list_.GetSelectEntryPos();
    DictionaryChoice choice;
    if (selected == svl::kListBoxEntryNotFound ||
        !options_.GetWorkingOptions().GetDictionary(options_.GetCurrentEntry(), selected, choice)) {
        return;
    }
    toggle_.SetText(Text(choice.active ? kDeactivateString : kActivateString));
    // The general dictionary can be switched on but not off, so the button is disabled for it only
    // while it is active.
    toggle_.Enable(!(choice.active && IsGeneral(choice)));
    ShowDescription(choice.description);
    UpdateMoveButtons();
}

void OptionsDictionariesPage::OnMove(bool up) {
    const std::uint16_t selected = list_.GetSelectEntryPos();
    if (selected == svl::kListBoxEntryNotFound) {
        return;
    }
    const std::int32_t other = up ? selected - 1 : selected + 1;
    if (other < 0 || other >= list_.GetEntryCount()) {
        return;
    }
    OptionSet& working = options_.GetWorkingOptions();
    const std::int16_t entry = options_.GetCurrentEntry();
    DictionaryChoice moving;
    DictionaryChoice passed;
    if (!working.GetDictionary(entry, selected, moving) ||
        !working.GetDictionary(entry, other, passed)) {
        return;
    }
    working.SetDictionary(entry, other, moving);
    working.SetDictionary(entry, selected, passed);
    SetLine(passed, selected);
    SetLine(moving, static_cast<std::uint16_t>(other));
    // The selection follows the moved dictionary, so repeated clicks carry the same one further.
    list_.SelectEntryPos(selected, false);
    list_.SelectEntryPos(static_cast<std::uint16_t>(other));
}

void OptionsDictionariesPage::OnToggle() {
    const std::uint16_t selected = list_.GetSelectEntryPos();
    OptionSet& working = options_.GetWorkingOptions();
    const std::int16_t entry = options_.GetCurrentEntry();
    DictionaryChoice choice;
    if (selected == svl::kListBoxEntryNotFound || !working.GetDictionary(entry, selected, choice)) {
        svl::Sound::Beep();
        return;
    }
    // Checked here too, because a double click on the list reaches this method without going
    // through the button.
    if (choice.active && IsGeneral(choice)) {
        svl::Sound::Beep();
        toggle_.Disable();
        return;
    }
    choice.active = !choice.active;
    // Once the general dictionary is on it cannot be switched off again, so the button goes dead
    // at once.
    if (choice.active && IsGeneral(choice)) {
        toggle_.Disable();
    }
    SetLine(choice, selected);
    toggle_.SetText(Text(choice.active ? kDeactivateString : kActivateString));
    working.SetDictionary(entry, selected, choice);
}

void OptionsDictionariesPage::OnNew() {
    const std::int16_t entry = options_.GetCurrentEntry();
    LanguagePairRef& pair = options_.GetCurrentPair();
    // A new dictionary needs an entry to be listed in and a pair whose engine creates it.
    if (entry < 0 || pair.IsEmpty()) {
        svl::Sound::Beep();
        return;
    }
    NewDictionaryDialog dialog(&Dialog());
    if (dialog.Execute() != 1) {
        return;
    }
    const std::int16_t status = OptionSet::CreateDictionary(
        pair, dialog.GetName(), dialog.IsShared(), dialog.GetDescription());
    // On failure neither the list nor the working options have changed.
    if (status != 0) {
        ShowTableError(kDictionarySubject, status);
        return;
    }
    // The engine lists the new dictionary last, under the name it gave it.
    CEngineInterface* engine = pair.GetEngine();
    const std::int32_t count = engine->DictionaryCount(pair.GetSession());
    const CDictDescriptor info = engine->GetDictionaryInfo(pair.GetSession(), count - 1);
    // The name comes from the engine, the description and place from the dialog. The new
    // dictionary starts active, and its engine index is the last one: with 4 dictionaries now
    // listed, it is 3.
    DictionaryChoice choice{info.name, dialog.GetDescription(), true, dialog.IsShared(),
                            static_cast<std::int16_t>(count - 1)};
    // Appended to both the list and the entry, which keeps positions and indexes in step.
    InsertLine(choice, svl::kListBoxAppend);
    options_.GetWorkingOptions().AppendDictionary(entry, choice);
    UpdateMoveButtons();
}

void OptionsDictionariesPage::Show() {
    TabPage::Show();
    // Cancel is off while this page shows; Hide turns it on again, so each Show needs its Hide.
    options_.GetCancelButton().Disable();
    if (options_.IsApplicationDefaults()) {
        options_.GetSelectButton().GrabFocus();
    } else {
        list_.GrabFocus();
    }
}

void OptionsDictionariesPage::Hide() {
    TabPage::Hide();
    options_.GetCancelButton().Enable();
}

void OptionsDictionariesPage::ApplyAsDefault() {
    // Has an effect only on a project's set, since ApplyToActiveWindow returns at once for other
    // kinds.
    ApplyToActiveWindow(options_.GetWorkingOptions());
}
