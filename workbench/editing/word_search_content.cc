/*
 * Runs the inside of a dictionary window: a word goes through the current pair's analysis, the
 * first reading is kept in reading_, and Rebuild turns that reading into the list of forms, the
 * view's subject and the state of the reverse button. Typed words, changes in the panel, outside
 * calls and a switch of direction all end in Rebuild. It reads the panel's current word, so the
 * panel has to be set before it runs. form_map_ ties list positions to form numbers, and
 * list_shown_ picks which of two layouts arranges the shared controls.
 */
#include "workbench/editing/word_search_content.h"

#include <algorithm>
#include <string>

#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/combo_field.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "platform/ui/sound.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"

namespace {

using A = LayoutAttachment;

constexpr std::uint8_t kLayoutRoom = 10;
// Help compares this with the engine's interface language to choose between the grammar help files
// and the general one.
constexpr std::int32_t kEnglishInterface = 9;
constexpr std::uint8_t kVerb = 3;
// In pixels; short form names still get a list this wide.
constexpr std::int32_t kNarrowestFormsList = 80;

// The pictures of each button: normal, pressed, disabled and, for the
// search button that stays on, the face shown while on.
struct ButtonPictures {
    std::uint16_t normal;
    std::uint16_t pressed;
    std::uint16_t disabled;
    // Zero for three of the buttons; MakeButton passes it on for the search button alone.
    std::uint16_t face;
};
constexpr ButtonPictures kPictures[4] = {
    {610, 611, 612, 613}, {620, 621, 622, 0}, {614, 615, 616, 0}, {588, 589, 590, 0}};

std::string Bytes(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

svl::String UiText(const CDynString& text) {
    return svl::String(Bytes(text));
}

// Goes through a zero-terminated string, so the text ends at its first zero byte.
CDynString Dyn(const svl::String& text) {
    return CDynString(text.Bytes().c_str());
}

// Tells a translation of several words, which SwitchLanguages refuses and for which Rebuild
// disables the reverse button.
bool HasBlank(const CDynString& text) {
    return Bytes(text).find(' ') != std::string::npos;
}

// The number is the button's resource number inside the host and, less one, its index into
// kPictures, so it has to stay within 1 to 4.
std::unique_ptr<BitmapButton> MakeButton(svl::Window* host, std::uint16_t number) {
    const svl::ResId id = svl::ResId{svl::ResType::kFixedBitmap, number}.In(host->GetResId());
    const ButtonPictures& pictures = kPictures[number - 1];
    std::unique_ptr<BitmapButton> button;
    if (number == WordSearchContent::kSearchButton)
        button = std::make_unique<ToolButton>(host, id, pictures.normal, pictures.pressed,
                                              pictures.disabled, pictures.face);
    else if (number == WordSearchContent::kHelpButton)
        button = std::make_unique<ReleasingBitmapButton>(host, id, pictures.normal,
                                                         pictures.pressed, pictures.disabled);
    else
        button = std::make_unique<BitmapButton>(host, id, pictures.normal, pictures.pressed,
                                                pictures.disabled);
    if (const svl::WindowResource* resource = svl::GetResMgr().FindWindow(id))
        button->SetHint(resource->title);
    return button;
}

// Takes the selected text out of the combo box's field, onto the clipboard
// first when asked.
void RemoveFieldSelection(svl::ComboBox& box, bool to_clipboard) {
    const svl::FieldSelection selection = svl::GetFieldSelection(box);
    if (selection.IsEmpty())
        return;
    std::string text = box.GetText().Bytes();
    // A selection made backwards has its start after its end, so the two are put in order and the
    // end is held to the text's length. With "hello" and a selection from 4 to 1, start is 1 and
    // end is 4: "ell" is taken out, "ho" remains and the caret goes to 1.
    const auto start = static_cast<std::size_t>(std::min(selection.start, selection.end));
    const auto end =
        std::min(text.size(), static_cast<std::size_t>(std::max(selection.start, selection.end)));
    if (start >= end)
        return;
    if (to_clipboard)
        svl::Clipboard::CopyString(svl::String(text.substr(start, end - start)));
    text.erase(start, end - start);
    box.SetText(svl::String(text));
    const auto caret = static_cast<std::int32_t>(start);
    svl::SetFieldSelection(box, {caret, caret});
}

svl::ResId ChildId(svl::Window* host, svl::ResType type, std::uint16_t number) {
    return svl::ResId{type, number}.In(host->GetResId());
}

} // namespace

// The layouts are built before the first ShowWord because Rebuild may arrange them when it sizes
// the forms list. The handlers capture this, so the object has to stay at its address while its
// controls can call them.
WordSearchContent::WordSearchContent(svl::Window* host, const LanguagePairRef& pair, Host callbacks)
    : host_(host), callbacks_(std::move(callbacks)),
      words_(host, CDynString(), kWordSearchWordListIds),
      forms_(host, ChildId(host, svl::ResType::kListBox, kFormsList)),
      view_(host, ChildId(host, svl::ResType::kControl, kInflectionView)),
      with_list_(host, kLayoutRoom), alone_(host, kLayoutRoom), current_(pair), first_(pair),
      second_(pair) {
    for (std::uint16_t number = 1; number <= 4; ++number)
        buttons_[number - 1] = MakeButton(host, number);
    // After a failure the buttons exist, but no layout is filled, no handler is set and no word is
    // shown.
    if (with_list_.Failed() || alone_.Failed()) {
        WarnLowMemory();
        return;
    }
    BuildLayouts();
    // second_ starts as a copy of the pair and is turned into the other direction before the
    // settings apply their matching entry to it; first_ and current_ stay as given.
    second_.ReverseDirection();
    if (ApplicationBase* application = GetApplicationBase())
        if (ConfigFile* settings = application->GetConfigFile())
            settings->ApplyMatchingEntry(second_);
    words_.SetLanguagePair(&current_);

    // The ring's order is the Tab order. Command relies on the list view following the search box
    // and on the inflection view being last.
    for (svl::Window* member :
         {static_cast<svl::Window*>(&words_.GetSearchBox()),
          static_cast<svl::Window*>(&words_.GetListView()), static_cast<svl::Window*>(&forms_),
          static_cast<svl::Window*>(&view_)})
        ring_.Add(member);

    // Runs parallel to buttons_, so the order has to follow the Button numbers less one.
    const std::function<void()> actions[4] = {
        [this] { ToggleWordList(); },
        [this] { Copy(); },
        [this] { SwitchLanguages(); },
        [this] { Help(); },
    };
    for (std::uint16_t index = 0; index < 4; ++index) {
        buttons_[index]->SetClickHdl([action = actions[index]](void*) {
            action();
            return 0L;
        });
    }
    forms_.SetSelectHdl([this](void*) {
        OnFormSelected();
        return 0L;
    });
    view_.SetSelectLink(
        [this] { words_.GetSearchBox().AddEntry(UiText(ReadingRoot(reading_, 0))); });
    // The word comes from the panel itself, so ShowWord is told not to set it there again.
    words_.SetChangeLink([this](void*) {
        ShowWord(words_.GetCurrentWord(), false);
        return 0L;
    });

    UpdateTitle();
    ShowWord(SourceLanguageName(), true);
    GetButton(kSearchButton).SetButtonState(kButtonToggled);
    ShowLayout();
}

// Fills both layouts with the same controls: the buttons in a row from the left edge, and at the
// bottom the forms list with the view to its right. That bottom part hangs below the panel in
// with_list_ and directly below the buttons in alone_.
void WordSearchContent::BuildLayouts() {
    for (LayoutManager* layout : {&with_list_, &alone_}) {
        svl::Window* previous = nullptr;
        for (auto& button : buttons_) {
            const A left = previous == nullptr ? A::InitMargin(AttachOwner, 0)
                                               : A::InitMarginTo(AttachNextTo, previous, 0);
            layout->Add({button.get(), 0, left, A::Init(AttachFree), A::InitMargin(AttachOwner, 0),
                         A::Init(AttachFree)});
            previous = button.get();
        }
    }
    svl::Window* row = buttons_[0].get();
    with_list_.Add({&words_.GetFrame(), 0, A::InitMargin(AttachOwner, 0),
                    A::InitMargin(AttachOwner, 0), A::InitMarginTo(AttachNextTo, row, 0),
                    A::Init(AttachFree)});
    svl::Window* above[2] = {&words_.GetFrame(), row};
    LayoutManager* layouts[2] = {&with_list_, &alone_};
    for (int k = 0; k < 2; ++k) {
        layouts[k]->Add({&forms_, 0, A::InitMargin(AttachOwner, 0), A::Init(AttachFree),
                         A::InitMarginTo(AttachNextTo, above[k], 0),
                         A::InitMargin(AttachOwner, 0)});
        layouts[k]->Add({&view_, 0, A::InitMarginTo(AttachNextTo, &forms_, 0),
                         A::InitMargin(AttachOwner, 0), A::InitMarginTo(AttachNextTo, above[k], 0),
                         A::InitMargin(AttachOwner, 0)});
        // Comes last, when the windows named by the attachments have been added.
        layouts[k]->ResolveLinks();
    }
}

// list_shown_ has to be set beforehand, as CurrentLayout reads it too. The panel's own buttons are
// hidden in both cases, since this window has its own row.
void WordSearchContent::ShowLayout() {
    if (list_shown_)
        words_.Show();
    else
        words_.Hide();
    words_.HideButtons();
    CurrentLayout().Arrange();
    for (auto& button : buttons_)
        button->Show();
    forms_.Show();
    view_.Show();
}

void WordSearchContent::UpdateTitle() {
    const CDynString title = ReplaceMarker(ResourceText(kWordSearchTitleString), '%',
                                           WideToDynString(current_.GetName()));
    if (callbacks_.set_title)
        callbacks_.set_title(UiText(title));
}

// The source language is passed twice, as the language to name and as the one to name it in. An
// empty pair gives an empty string without asking an engine.
CDynString WordSearchContent::SourceLanguageName() const {
    if (current_.IsEmpty())
        return CDynString();
    CEngineInterface* engine = current_.GetEngine();
    const std::int32_t source = engine->SessionSourceLang(current_.GetSession());
    return WideToDynString(engine->LangName(source, source));
}

bool WordSearchContent::LookUpWord(const CDynString& word, bool message) {
    if (callbacks_.to_top)
        callbacks_.to_top();
    // LookUp reads word_, and falls back on the panel's current word, so both are set before it is
    // called.
    word_ = word;
    words_.SetWord(word, false);
    return LookUp(message);
}

bool WordSearchContent::LookUp(bool message) {
    if (current_.IsEmpty())
        return false;
    CTransChoiceArray readings = current_.LookUpEntries(word_);
    const bool found = readings.GetCount() > 0;
    if (!found) {
        if (message)
            ShowErrorIdArg(kWordNotKnownString, word_);
        // Second try, with the headword the panel settled on for the unknown word. found keeps the
        // result of the first try, so the caller gets false even though a reading is then shown.
        word_ = word_.GetLength() > 0 ? words_.GetCurrentWord() : SourceLanguageName();
        words_.SetWord(word_, false);
        readings = current_.LookUpEntries(word_);
    }
    if (readings.GetCount() > 0) {
        reading_ = {readings.GetAt(0), 1};
        Rebuild();
    }
    return found;
}

void WordSearchContent::ShowWord(const CDynString& word, bool update_search) {
    if (update_search)
        words_.SetWord(word, false);
    if (current_.IsEmpty())
        return;
    CTransChoiceArray readings;
    current_.LookUp(word, readings);
    if (readings.GetCount() == 0)
        return;
    reading_ = {readings.GetAt(0), 1};
    Rebuild();
}

void WordSearchContent::ShowReading(const CTransChoiceRef& reading, std::uint16_t candidate,
                                    bool update_search) {
    // reading_ changes first because the root is taken from it, and the panel is set before
    // Rebuild, which matches the forms against the panel's current word.
    reading_ = {reading, candidate};
    if (update_search)
        words_.SetWord(ReadingRoot(reading_, 0), false);
    Rebuild();
}

void WordSearchContent::SetLanguagePair(const LanguagePairRef& pair) {
    // Assigned in place, so the address the panel was given stays the same; the panel is still
    // told again, as the pair behind it has changed. first_ and second_ are left alone until the
    // next switch.
    current_ = pair;
    words_.SetLanguagePair(&current_);
    UpdateTitle();
    // reading_ still comes from the previous pair here; its root merely serves as the text to
    // analyse in the new one.
    ShowWord(ReadingRoot(reading_, 0), true);
}

void WordSearchContent::LoadPartOfSpeechNames() {
    CEngineInterface* engine = current_.GetEngine();
    part_of_speech_names_ = engine->GetPofSNames(current_.GetSession());
    // Records which language the names belong to, so that Rebuild can tell when they are out of
    // date.
    names_language_ = engine->SessionSourceLang(current_.GetSession());
}

CDynString WordSearchContent::PartOfSpeechName(std::uint8_t part_of_speech) const {
    return part_of_speech < part_of_speech_names_.GetCount()
               ? part_of_speech_names_.GetAt(part_of_speech)
               : CDynString();
}

void WordSearchContent::Rebuild() {
    if (current_.IsEmpty())
        return;
    // names_language_ starts at -1, so the first call loads the names; later calls do so after a
    // change of source language.
    const bool reload =
        current_.GetEngine()->SessionSourceLang(current_.GetSession()) != names_language_;
    if (reload)
        LoadPartOfSpeechNames();
    const InflectionForms table(current_, reading_);
    const std::uint8_t part_of_speech = table.PartOfSpeech();
    forms_.Clear();
    // The list and form_map_ are filled in the same order and have to stay parallel: if
    // ListedForms gives 0, 2 and 5, position 1 of the list stands for form 2.
    form_map_ = table.ListedForms();
    for (std::int32_t form : form_map_)
        forms_.InsertEntry(UiText(table.FormName(form)));
    forms_.SelectEntryPos(0);
    if (reload || part_of_speech != last_part_of_speech_) {
        last_part_of_speech_ = part_of_speech;
        SizeFormsList();
    }
    view_.SetSubject(
        {&current_, reading_, PartOfSpeechName(part_of_speech), words_.GetCurrentWord()});
    SelectMatchingForm();
    // Read after SetSubject, so that the translation belongs to the new reading. An empty one has
    // no blank and leaves the button enabled; SwitchLanguages answers it with a beep.
    const bool switchable = !HasBlank(view_.GetTranslation());
    GetButton(kReverseButton).SetButtonState(switchable ? kButtonNormal : kButtonDisabled);
}

// Fits the list to its measured entries: a measured width of 64 becomes 80, one of 120 stays. The
// layout runs again when the width changes because the view's left edge is attached to the list.
void WordSearchContent::SizeFormsList() {
    ControlSizer sizer(0, 1);
    sizer.Measure(&forms_, 8, 1);
    const svl::Size before = forms_.GetSizePixel();
    const std::int32_t width = std::max(sizer.GetSize().width, kNarrowestFormsList);
    if (width != before.width) {
        forms_.SetSizePixel({width, before.height});
        CurrentLayout().Arrange();
    }
}

void WordSearchContent::SelectMatchingForm() {
    const InflectionForms table(current_, reading_);
    const FormMatch match = table.MatchingForm(words_.GetCurrentWord());
    // Without a match the first listed form is shown, or form 0 when no form is listed.
    view_.SetForm(match.found ? match.form : form_map_.empty() ? 0 : form_map_[0]);
    forms_.SelectEntryPos(match.position);
    view_.SelectItem(static_cast<std::uint8_t>(match.row), false);
}

void WordSearchContent::OnFormSelected() {
    words_.GetSearchBox().AddEntry(UiText(ReadingRoot(reading_, 0)));
    const std::uint16_t position = forms_.GetSelectEntryPos();
    // Keeps a position past the end of form_map_, as with an empty list, from being used as an
    // index.
    if (position < form_map_.size())
        view_.SetForm(form_map_[position]);
}

void WordSearchContent::ToggleWordList() {
    list_shown_ = !list_shown_;
    // Taken before the layouts change places and set again afterwards, so the window keeps its
    // size with or without the list.
    const svl::Size size = host_->GetOutputSizePixel();
    ShowLayout();
    host_->SetOutputSizePixel(size);
    if (list_shown_)
        words_.GetSearchBox().GrabFocus();
    GetButton(kSearchButton).SetButtonState(list_shown_ ? kButtonToggled : kButtonNormal);
}

// With the focus in the search box its whole text is copied, whatever part is selected.
void WordSearchContent::Copy() {
    if (SearchBoxHasFocus())
        svl::Clipboard::CopyString(words_.GetSearchBox().GetText());
    else
        svl::Clipboard::CopyString(UiText(view_.GetSelectedForm()));
}

void WordSearchContent::SwitchLanguages() {
    // Copied before the pair changes, since ShowWord may give the view a new subject.
    const CDynString translation = view_.GetTranslation();
    if (translation.GetLength() == 0 || HasBlank(translation)) {
        svl::Sound::Beep();
        return;
    }
    CEngineInterface* engine = current_.GetEngine();
    // The source language alone tells the direction. If first_ goes from English to German and
    // current_ starts from English, current_ is stored in first_ and second_ takes over; the next
    // switch stores it in second_ and returns to first_. Storing before switching keeps a pair
    // that came in through SetLanguagePair.
    const bool forward = engine->SessionSourceLang(current_.GetSession()) ==
                         engine->SessionSourceLang(first_.GetSession());
    if (forward) {
        first_ = current_;
        current_ = second_;
    } else {
        second_ = current_;
        current_ = first_;
    }
    // The panel gets the new pair before the word, which has to be sought in the new source
    // language.
    words_.SetLanguagePair(&current_);
    words_.SetWord(translation, true);
    ShowWord(translation, false);
    UpdateTitle();
}

void WordSearchContent::Help() {
    if (current_.IsEmpty())
        return;
    CEngineInterface* engine = current_.GetEngine();
    const std::int32_t session = current_.GetSession();
    if (engine->GetInterfaceLang(session) != kEnglishInterface) {
        svl::Help::Start(host_, UiText(GetFileArea0() + "LVWIN.HLP"), svl::kHelpIndex);
        return;
    }
    const std::int32_t source = LanguageOfLangId(engine->SessionSourceLang(session));
    const svl::String file = UiText(GetFileArea0() + GetLanguageAbbrev(source) + "GRAM.HLP");
    const InflectionForms table(current_, reading_);
    // For a verb the keyword is the name of the form on show, for other words the name of their
    // part of speech. Without a keyword the file opens at its index.
    const CDynString keyword = last_part_of_speech_ == kVerb
                                   ? table.FormName(view_.GetForm())
                                   : engine->GetPofSName(session, last_part_of_speech_).first;
    if (keyword.GetLength() == 0)
        svl::Help::Start(host_, file, svl::kHelpIndex);
    else
        svl::Help::StartKeyword(host_, file, UiText(keyword));
}

bool WordSearchContent::SearchBoxHasFocus() {
    return words_.GetSearchBox().HasFocus();
}

// The editing commands count as taken even when the search box lacks the focus and nothing
// happens; copying then takes the form selected in the view.
bool WordSearchContent::Command(std::uint16_t id) {
    switch (id) {
    case kWordSearchSearchCommand:
        ToggleWordList();
        return true;
    case 1303:
    case kWordSearchCopyCommand:
        Copy();
        return true;
    case 1302:
    case kWordSearchCutCommand:
        if (SearchBoxHasFocus())
            RemoveFieldSelection(words_.GetSearchBox(), true);
        return true;
    case 1304:
    case kWordSearchPasteCommand:
        if (SearchBoxHasFocus())
            words_.SetWord(Dyn(svl::Clipboard::PasteString()), false);
        return true;
    // Removes the selection as cutting does, but leaves the clipboard as it was.
    case 1305:
        if (SearchBoxHasFocus())
            RemoveFieldSelection(words_.GetSearchBox(), false);
        return true;
    case kWordSearchHelpCommand:
        Help();
        return true;
    case kWordSearchTabCommand:
        if (SearchBoxHasFocus())
            words_.GetListView().GrabFocus();
        else
            ring_.FocusNext();
        return true;
    case kWordSearchBackTabCommand:
        // Going back from the first member of the ring leads to its last, the inflection view.
        if (SearchBoxHasFocus())
            view_.GrabFocus();
        else
            ring_.FocusPrev();
        return true;
    case kWordSearchReturnCommand: {
        const svl::String text = words_.GetSearchBox().GetText();
        words_.GetSearchBox().AddEntry(text);
        words_.SetWord(Dyn(text), false);
        // Analyses the headword the panel settled on, which may differ from the typed text.
        ShowWord(words_.GetCurrentWord(), false);
        return true;
    }
    default:
        return false;
    }
}

void WordSearchContent::Activate() {
    for (auto& button : buttons_)
        button->EnableHint(true);
    words_.GetSearchBox().GrabFocus();
}

void WordSearchContent::Deactivate() {
    for (auto& button : buttons_)
        button->EnableHint(false);
}

void WordSearchContent::Resize() {
    CurrentLayout().Arrange();
}

// Computed for the layout in use, so the minimum can change when the word list is toggled.
svl::Size WordSearchContent::GetMinimumSize() {
    LayoutManager& layout = CurrentLayout();
    layout.ComputeMinSize();
    return layout.GetMinSize();
}
