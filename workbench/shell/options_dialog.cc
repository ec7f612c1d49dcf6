/*
 * Runs a three-page options dialog over a working copy that the pages edit in place. The
 * constructor picks the copy from the active window or the settings, prepares and fills the pages,
 * and only then selects the start page. Choosing a pair updates the current pair first and then
 * the pages that depend on it. OK validates the pages, saves to the settings if asked, and updates
 * a window that has only a pair.
 */
#include "workbench/shell/options_dialog.h"

#include <algorithm>

#include "documents/services/option_set.h"
#include "platform/ui/sound.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/option_set_windows.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/tool_window.h"
#include "workbench/shell/translation_session.h"

namespace {

using A = LayoutAttachment;

constexpr std::uint16_t kUnknownString = 15555;
constexpr std::uint16_t kPairTitleString = 15558;
constexpr std::uint16_t kProjectTitleString = 15559;
constexpr std::uint16_t kDefaultsTitleString = 15560;

// The help topics of the pages, in page order.
constexpr std::int32_t kPageHelpTopics[] = {16, 13, 17};

// The room around a tab's label.
constexpr std::int32_t kTabExtraWidth = 20;
constexpr std::int32_t kTabExtraHeight = 10;

svl::String Text(std::uint16_t id) {
    return svl::String(ResourceText(id).GetStr());
}

// The part of a path after its last separator.
svl::String FileNamePart(const svl::String& path) {
    const std::string& bytes = path.Bytes();
    const std::size_t slash = bytes.find_last_of("/\\");
    return svl::String(slash == std::string::npos ? bytes : bytes.substr(slash + 1));
}

svl::String OrUnknown(const svl::String& text) {
    return text.Bytes().empty() ? Text(kUnknownString) : text;
}

} // namespace

// The pages are built while working_ is still null, so their constructors must not read the
// options; Prepare is the first step that may.
OptionsDialog::OptionsDialog(svl::Window* parent, TranslationSession* session,
                             std::int16_t startPage)
    : TabDlgSheet(parent, {svl::ResType::kModalDialog, kResource}), session_(session),
      translate_tab_(this, {svl::ResType::kControl, 7}),
      dictionaries_tab_(this, {svl::ResType::kControl, 6}),
      general_tab_(this, {svl::ResType::kControl, 8}),
      pair_group_(this, {svl::ResType::kGroupBox, kPairGroupId}),
      pair_name_(this, {svl::ResType::kFixedText, kPairNameId}),
      select_(this, {svl::ResType::kPushButton, kSelectPairId}), translate_(*this),
      dictionaries_(*this), general_(*this) {
    LoadOptions();
    // Set before Prepare, because the Dictionaries page may show entry 0 there and reads the
    // current pair for it.
    if (working_->PairCount() < 2) {
        current_pair_ = SinglePair();
    }
    translate_.Prepare();
    dictionaries_.Prepare();
    general_.Prepare();
    LayOut();
    AddPage(&translate_, &translate_tab_);
    AddPage(&dictionaries_, &dictionaries_tab_);
    AddPage(&general_, &general_tab_);
    translate_.Fill();
    dictionaries_.Fill();
    general_.Fill();
    // All pages start hidden; SelectPage below brings up the chosen one.
    translate_.Hide();
    dictionaries_.Hide();
    general_.Hide();

    TabButton* tabs[] = {&translate_tab_, &dictionaries_tab_, &general_tab_};
    // A window with only a pair has no use for the other two pages or for saving defaults, so the
    // requested start page is overridden too.
    if (pair_only_) {
        default_box_.Check(false);
        default_box_.Disable();
        translate_tab_.Disable();
        general_tab_.Disable();
        startPage = kDictionariesPage;
    }
    // The flag is set before the start page shows: the General page locks
    // the box from it.
    SetSaveAsDefault(IsApplicationDefaults());
    default_box_.Check(IsApplicationDefaults());
    // When the defaults themselves are edited, OK has to save them, so the box stays checked and
    // cannot be changed.
    if (IsApplicationDefaults()) {
        default_box_.Disable();
    }
    // A start page outside 0 to 2 is moved to the nearer end: -1 opens the first page and 7 the
    // last.
    TabButton* start = tabs[std::clamp<std::int16_t>(startPage, 0, 2)];
    start->Enable();
    SelectPage(start);
    if (IsApplicationDefaults()) {
        select_.GrabFocus();
    }
    default_box_.SetClickHdl([this](void*) {
        SetSaveAsDefault(default_box_.IsChecked());
        return 0L;
    });
    select_.SetClickHdl([this](void*) {
        SelectLanguagePair();
        return 0L;
    });
}

OptionsDialog::~OptionsDialog() = default;

bool OptionsDialog::IsApplicationDefaults() const {
    return working_->GetKind() == OptionSet::kApplicationKind;
}

ToolWindow* OptionsDialog::ActiveWindow() const {
    const ApplicationBase* application = GetApplicationBase();
    return application != nullptr ? dynamic_cast<ToolWindow*>(application->GetActiveDocWindow())
                                  : nullptr;
}

// Chooses the working copy in order of preference: the window's own options, then the window's
// pair, then the settings. Later code tells the cases apart by the set's kind and by pair_only_,
// so both must match the copy made here.
void OptionsDialog::LoadOptions() {
    ToolWindow* window = ActiveWindow();
    if (window != nullptr && window->HasOptions()) {
        working_ = std::make_unique<OptionSet>(OptionSet::kProjectKind);
        *working_ = *window->GetOptions();
        const svl::String kind = window->GetKindName();
        const svl::String title = kind.Bytes().empty() ? Text(kProjectTitleString) : kind;
        SetText(ReplaceMarkerInSvString(title, '%',
                                        OrUnknown(FileNamePart(window->GetDocumentName()))));
        return;
    }
    if (window != nullptr && window->HasLanguagePair()) {
        pair_only_ = true;
        window_pair_ = window->GetLanguagePair();
        working_ = std::make_unique<OptionSet>(OptionSet::kProjectKind);
        // Assigned from an empty set, it counts as filled: its entry is the
        // pair's, with the dictionaries the window's session selects.
        *working_ = OptionSet(OptionSet::kProjectKind);
        // The entry is tied to the pair before the dictionary list is read from that pair's
        // session.
        working_->InitEntryFromPair(0, window_pair_);
        working_->SetOwnerPair(&window_pair_);
        working_->SyncDictionaryList(0, &window_pair_);
        SetText(
            ReplaceMarkerInSvString(Text(kPairTitleString), '%', OrUnknown(window->GetFileName())));
        return;
    }
    // The object made here is a ConfigFile held through an OptionSet pointer; OK relies on that
    // type when it copies the defaults back. Without settings to copy, the dialog edits a newly
    // constructed ConfigFile.
    auto settings = std::make_unique<ConfigFile>();
    const ApplicationBase* application = GetApplicationBase();
    if (const ConfigFile* own = application != nullptr ? application->GetConfigFile() : nullptr) {
        *settings = *own;
    }
    working_ = std::move(settings);
    SetText(Text(kDefaultsTitleString));
}

LanguagePairRef OptionsDialog::SinglePair() const {
    LanguagePairRef owner = working_->GetOwnerPair();
    // Without a session, or when it counts other than one pair, the owner's pair is returned even
    // if empty, so callers must be ready for an empty pair.
    if (!owner.IsEmpty() || session_ == nullptr || session_->CountAllLanguagePairs() != 1) {
        return owner;
    }
    return session_->GetLanguagePair(0);
}

// Sizes the controls first and attaches them afterwards, since the arrangement and the dialog's
// own size follow from the control sizes.
void OptionsDialog::LayOut() {
    // All tabs share the largest label's size plus the extra room: labels 40, 60 and 50 wide give
    // tabs of 60 + 20 = 80.
    svl::Size tab;
    for (TabButton* button : {&translate_tab_, &dictionaries_tab_, &general_tab_}) {
        const svl::Size text = button->GetCtrlTextSize(button->GetText());
        tab.width = std::max(tab.width, text.width + kTabExtraWidth);
        tab.height = std::max(tab.height, text.height + kTabExtraHeight);
    }
    for (TabButton* button : {&translate_tab_, &dictionaries_tab_, &general_tab_}) {
        button->SetSizePixel(tab);
    }
    TabPageFrame& frame = GetPageFrame();
    const svl::Size area = frame.GetSizePixel();
    // The frame must span the three tabs and the margin of 8 before the first one: tabs of 80 need
    // at least 3 * 80 + 8 = 248.
    frame.SetSizePixel({std::max(area.width, 3 * tab.width + 8), area.height});
    ControlSizer buttons(0, 3);
    for (svl::Window* button :
         {static_cast<svl::Window*>(&ok_), static_cast<svl::Window*>(&cancel_),
          static_cast<svl::Window*>(&help_)}) {
        buttons.Measure(button, 3, 3);
    }
    buttons.Apply();
    const svl::Size box = default_box_.CalcMinimumSize();
    default_box_.SetSizePixel(
        {std::max(box.width, default_box_.GetSizePixel().width), std::max(box.height, 16)});

    // The four attachments of a control are its left, right, top and bottom. The tabs run in a row
    // from the left, the frame hangs below them and the box below the frame; the buttons are
    // chained from the right, Help first, then Cancel, then OK.
    LayoutManager& layout = Layout();
    layout.Add({&translate_tab_, 0, A::InitMargin(AttachOwner, 8), A::Init(AttachFree),
                A::Init(AttachOwner), A::Init(AttachFree)});
    layout.Add({&dictionaries_tab_, 0, A::InitMarginTo(AttachNextTo, &translate_tab_, 0),
                A::Init(AttachFree), A::InitTo(AttachAlign, &translate_tab_), A::Init(AttachFree)});
    layout.Add({&general_tab_, 0, A::InitMarginTo(AttachNextTo, &dictionaries_tab_, 0),
                A::Init(AttachFree), A::InitTo(AttachAlign, &translate_tab_), A::Init(AttachFree)});
    layout.Add({&frame, 0, A::Init(AttachOwner), A::Init(AttachFree),
                A::InitMarginTo(AttachNextTo, &translate_tab_, 0), A::Init(AttachFree)});
    layout.Add({&default_box_, 0, A::InitTo(AttachAlign, &frame), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &frame), A::Init(AttachFree)});
    layout.Add({&help_, 0, A::Init(AttachFree), A::InitTo(AttachAlign, &frame),
                A::InitTo(AttachNextTo, &default_box_), A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::Init(AttachFree), A::InitTo(AttachNextTo, &help_),
                A::InitTo(AttachAlign, &help_), A::Init(AttachFree)});
    layout.Add({&ok_, 0, A::Init(AttachFree), A::InitTo(AttachNextTo, &cancel_),
                A::InitTo(AttachAlign, &help_), A::Init(AttachFree)});
    // The first Arrange yields the extent that sizes the window; the second places the controls
    // again within the new size.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}

void OptionsDialog::ShowPair(const LanguagePairRef& pair) {
    current_pair_ = pair;
    pair_name_.SetText(ToSvString(current_pair_.GetName()));
    // Only the application's defaults are applied here, by the entry that matches the pair; a
    // project's set is left alone.
    if (IsApplicationDefaults()) {
        ShowRefusedSelection(working_->ApplyMatchingEntry(current_pair_));
    }
}

void OptionsDialog::SelectLanguagePair() {
    if (session_ == nullptr) {
        svl::Sound::Beep();
        return;
    }
    LanguagePairDialog dialog(this, {svl::ResType::kModalDialog, LanguagePairDialog::kResource},
                              *session_, 0);
    // Leaving the pair dialog with any result but 1 keeps the current pair and the pages as they
    // are.
    if (dialog.Execute() != 1) {
        return;
    }
    const LanguagePairRef pair = dialog.GetSelectedPair();
    if (pair.IsEmpty()) {
        return;
    }
    // ShowPair has to come first: the entry index is looked up from the current pair, and
    // ShowEntry reads that pair's dictionaries.
    ShowPair(pair);
    dictionaries_.ShowEntry(working_->EntryIndexFor(current_pair_));
    translate_.BuildOptionControls();
}

std::int32_t OptionsDialog::HelpContext() const {
    // The index is not checked here and must be 0 to 2; Help tests the page before it goes on to
    // the base class.
    return kPageHelpTopics[GetSelectedPageIndex()];
}

void OptionsDialog::Help() {
    const std::int16_t page = GetSelectedPageIndex();
    if (page < kTranslatePage || page > kGeneralPage) {
        svl::Sound::Beep();
        return;
    }
    TabDlgSheet::Help();
}

void OptionsDialog::OK() {
    // A page that fails validation keeps the dialog open, with nothing saved or applied yet.
    if (!ValidatePages()) {
        return;
    }
    const ApplicationBase* application = GetApplicationBase();
    ConfigFile* settings = application != nullptr ? application->GetConfigFile() : nullptr;
    if (IsSaveAsDefault()) {
        if (settings != nullptr) {
            // The defaults replace the settings as a whole, and the cast holds because LoadOptions
            // made a ConfigFile for this kind. A project's set only updates an entry, leaving the
            // replacement of the whole file to the defaults.
            if (IsApplicationDefaults()) {
                *settings = static_cast<const ConfigFile&>(*working_);
            } else {
                settings->UpdateEntryFrom(*working_);
            }
            settings->Save();
        }
        general_.ApplyAsDefault();
    } else {
        general_.Apply();
    }
    ToolWindow* window = ActiveWindow();
    // The set is applied to the dialog's own reference to the pair, which the window then gets
    // back.
    if (pair_only_ && window != nullptr) {
        ShowRefusedSelection(working_->ApplyToSession(window_pair_));
        window->SetLanguagePair(window_pair_);
    }
    EndDialog(0);
}
