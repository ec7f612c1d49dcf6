/*
 * Ties one project document to two text panes, one showing the source and one the translation, and
 * keeps the panes, scroll bars, sentence fields, title and menus in step with it. The constructor
 * builds the children, links the panes as partners and routes their select, focus, scroll and
 * splitter events into private handlers. Those handlers, like the editing and word check calls,
 * work through active_pane_, which must point at a live pane whenever Arrange or a forwarded call
 * runs. The document's options are given the address of forward_, so a document is detached from
 * it before being given up. Saving, reopening and closing leave the current project in place when
 * a step fails or is cancelled.
 */
#include "workbench/workspace/project_window.h"

#include <new>
#include <string>
#include <utility>

#include "core/dyn_string.h"
#include "core/message_hook.h"
#include "documents/project_document.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/file_filters.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/option_set_windows.h"
#include "workbench/shell/workbench_command_line.h"
#include "workbench/workspace/text_pane_errors.h"

namespace {

constexpr svl::ResId kWindowId{svl::ResType::kMDIWindow, ProjectWindow::kResource};

// The number is scoped to the window's resource and told apart by type, so 3 can name both the
// source scroll bar and the translation pane.
constexpr svl::ResId Child(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kWindowId);
}

// The menu items a project window enables whenever a popup opens: the
// new-window, translation, check, print-setting and tool commands on the
// project.
constexpr std::uint16_t kProjectItems[] = {1215, 1203, 1601, 1602, 1618, 1617, 1613,
                                           1619, 1620, 1606, 1712, 1501, 1502};
constexpr std::uint16_t kUndoItem = 1301;
constexpr std::uint16_t kSelectionItems[] = {1302, 1303, 1305};
constexpr std::uint16_t kPasteItem = 1304;
constexpr std::uint16_t kRevertItem = 1207;

// One running number for every unnamed project of the program.
std::int32_t untitled_counter = 0;

// Cuts after the last slash, backslash or colon: "C:\work\a.prj" and "C:a.prj" both give "a.prj".
// A name without any of them comes back whole, and one ending in a separator gives an empty
// string.
std::string FileNameOf(const std::string& name) {
    const std::size_t cut = name.find_last_of("/\\:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Answers false while there is no application object or no command line, so callers need no checks
// of their own.
bool IsDeveloper() {
    const ApplicationBase* application = GetApplicationBase();
    return application != nullptr && application->GetCommandLine() != nullptr &&
           application->GetCommandLine()->IsSet(WorkbenchCommandLine::kDevelop);
}

} // namespace

ProjectWindow::ProjectWindow(svl::WorkWindow* frame, const LanguagePairRef& pair,
                             std::unique_ptr<CProjectDocument> document)
    : ToolWindow(frame, kWindowId), document_(std::move(document)) {
    // Must come before the panes are made, because they are constructed with forward_ and
    // reverse_.
    SetLanguagePair(pair);
    horizontal_bar_ =
        std::make_unique<svl::ScrollBar>(this, Child(svl::ResType::kScrollBar, kHorizontalBarId));
    source_bar_ =
        std::make_unique<svl::ScrollBar>(this, Child(svl::ResType::kScrollBar, kSourceBarId));
    translation_bar_ =
        std::make_unique<svl::ScrollBar>(this, Child(svl::ResType::kScrollBar, kTranslationBarId));
    source_ = std::make_unique<TextPane>(this, Child(svl::ResType::kControl, kSourcePaneId),
                                         forward_, *document_, kTextSource);
    translation_ =
        std::make_unique<TextPane>(this, Child(svl::ResType::kControl, kTranslationPaneId),
                                   reverse_, *document_, kTextTranslation);
    splitter_ = std::make_unique<Splitter>(this, Child(svl::ResType::kControl, kSplitterId));
    // Starts the splitter just above the middle: an output height of 400 puts its top at 196.
    splitter_->SetPosPixel({0, GetOutputSizePixel().height / 2 - 4});
    active_pane_ = source_.get();
    BuildLayout();
    layout_->ShowAll();
    // The options receive the address of the member forward_, not a copy. The destructor and
    // Reopen pass null before a document is given up, so that no document keeps a pointer into
    // this window.
    document_->GetOptions().SetOwnerPair(&forward_);
    document_->SetOwner(forward_);
    MakeFields();
    SetIcon({svl::ResType::kIcon, kIcon});
    if (ApplicationBase* application = GetApplicationBase()) {
        if (const ConfigFile* settings = application->GetConfigFile()) {
            const svl::Size stored = settings->GetWindowSize(ConfigFile::kProjectWindow);
            // A width or height of zero or less counts as no stored size, and the window then
            // keeps the size it has.
            if (stored.width > 0 && stored.height > 0)
                SetOutputSizePixel(stored);
        }
        application->SetMenuBar(kMenuBar);
        application->SetAccelerators(kAccelerators);
    }
    source_->SetVerticalScrollBar(source_bar_.get());
    translation_->SetVerticalScrollBar(translation_bar_.get());
    source_->SetPartner(translation_.get());
    translation_->SetPartner(source_.get());
    source_->SetSelectHdl([this](void*) -> long {
        OnSelect(*source_);
        return 0;
    });
    translation_->SetSelectHdl([this](void*) -> long {
        OnSelect(*translation_);
        return 0;
    });
    source_->SetFocusHdl([this](void*) -> long {
        OnPaneFocus(*source_);
        return 0;
    });
    translation_->SetFocusHdl([this](void*) -> long {
        OnPaneFocus(*translation_);
        return 0;
    });
    horizontal_bar_->SetScrollHdl([this](void*) -> long {
        OnHorizontalScroll();
        return 0;
    });
    // The second limit leaves room for the horizontal bar as well: with a bar 16 pixels high the
    // limits are 64 and 80.
    splitter_->SetLimits(kSplitterLimit, kSplitterLimit + horizontal_bar_->GetSizePixel().height);
    splitter_->SetMovedHdl([this](void*) -> long {
        OnSplitterMoved();
        return 0;
    });
    Arrange();
    // Registered once the layout and the active pane exist, because Resize uses both without
    // checking them.
    svl::SetWindowEventHandler(*this, this);
    active_pane_ = source_.get();
    source_->GrabFocus();
    UpdateCaption();
}

ProjectWindow::~ProjectWindow() {
    // Taken off first, so that no Resize arrives while the members it uses are being destroyed.
    svl::SetWindowEventHandler(*this, nullptr);
    Hide();
    // The fields hold a callback that reads source_, and the layout was given pointers to the
    // child windows, so both go before the panes.
    fields_.reset();
    layout_.reset();
    // Destroying a focused pane can move the focus to the other one. With empty handlers that no
    // longer reaches OnPaneFocus, which would store a pointer to a pane about to go.
    source_->SetFocusHdl({});
    translation_->SetFocusHdl({});
    // The panes were given the document by reference, so they are destroyed before it.
    translation_.reset();
    source_.reset();
    document_->GetOptions().SetOwnerPair(nullptr);
    document_.reset();
}

// Fills the sentence fields and leaves current_sentence_ as it was; SetSentenceBoth and
// MoveBySentences are what change that number.
bool ProjectWindow::SetCurrentSentence(std::int32_t number) {
    return fields_->SetCurrentSentence(*document_, number);
}

// The layout is renewed from the sentence on before it is selected, so the selection lands on the
// new layout. current_sentence_ is not changed here.
void ProjectWindow::GoToSentence(std::int32_t number) {
    translation_->RelayoutFrom(number);
    translation_->GoToSentence(number);
    document_->Seek(number);
}

void ProjectWindow::SetSentenceBoth(std::int32_t number) {
    current_sentence_ = number;
    source_->GoToSentence(number);
    translation_->GoToSentence(number);
}

void ProjectWindow::MoveBySentences(int step) {
    TextPane& active = *active_pane_;
    active.SelectSentenceRelative(step);
    // The number is read back from the selection instead of being computed from the step, so the
    // partner and the QA check follow the sentence the pane really reached.
    current_sentence_ = active.GetSelectionRange().anchor.sentence;
    active.GetPartner()->GoToSentence(current_sentence_);
    CheckQaSentence();
}

void ProjectWindow::CheckQaSentence() {
    // The seek makes the sentence the document's current one, which the comparison below works on.
    // If it fails, the title stays as it is.
    if (!IsDeveloper() || !document_->Seek(current_sentence_))
        return;
    const std::string status = document_->TranslationEqualsQa() ? kQaPassed : kQaFailed;
    std::string title = GetText().Bytes();
    const std::size_t length = status.size();
    // Removes the marker of an earlier check so that markers do not pile up: "x   OK" is cut to
    // "x" and then becomes "x fail". Both markers must keep the same length, since the tail is cut
    // to the length of the new one and compared with both.
    if (title.size() >= length) {
        const std::string tail = title.substr(title.size() - length);
        if (tail == kQaPassed || tail == kQaFailed)
            title.erase(title.size() - length);
    }
    SetText(svl::String(title + status));
}

// Builds the whole title anew, so a marker added by CheckQaSentence disappears. A call that finds
// neither a document name nor an imported name raises the running number, the first one showing 1.
void ProjectWindow::UpdateCaption() {
    std::string title = WideToDynString(forward_.GetName()).GetStr();
    title += ' ';
    const std::string name = document_->GetName().GetStr();
    if (!name.empty())
        title += FileNameOf(name);
    else if (!imported_name_.empty())
        title += imported_name_;
    else
        title += svl::GetResMgr().GetString(kUntitledString).Bytes() + " " +
                 std::to_string(++untitled_counter);
    SetText(svl::String(title));
}

// The name shows only while the document has none, because UpdateCaption looks at the document's
// own name first.
void ProjectWindow::ShowImportedName(const std::string& file_name) {
    imported_name_ = file_name;
    UpdateCaption();
}

void ProjectWindow::ResetPanes() {
    source_->Reset();
    translation_->Reset();
}

bool ProjectWindow::Reopen(const CDynString& path) {
    // The new document is built and read completely before document_ is touched, which is what
    // lets a failure leave the window unchanged. The nothrow form turns an allocation failure of
    // the object into null, handled together with a document that reports an error after
    // construction.
    std::unique_ptr<CProjectDocument> fresh(new (std::nothrow) CProjectDocument);
    if (fresh == nullptr || fresh->HasError()) {
        WarnLowMemory();
        return false;
    }
    ApplicationBase* application = GetApplicationBase();
    if (application != nullptr)
        application->BeginWait();
    fresh->GetOptions().SetOwnerPair(&forward_);
    fresh->SetOwner(forward_);
    bool read = true;
    if (path.GetLength() != 0) {
        std::int32_t source = 0;
        std::int32_t target = 0;
        // ReadHeader answers 0 on success and fills in both languages; the body is not read when
        // the header fails.
        read = fresh->ReadHeader(path, source, target) == 0 && fresh->ReadBody(false);
        if (read) {
            // With either language 0 the header's pair is not applied.
            if (source != 0 && target != 0)
                fresh->SetLanguagePair(source, target);
            fresh->GetOptions().ApplyToSession(forward_);
            fresh->GetOptions().ApplyToSession(reverse_);
        }
    }
    if (!read) {
        // The project in the window stays rather than giving way to one
        // that could not be read.
        if (application != nullptr)
            application->EndWait();
        // The new document is dropped on return, so its link to forward_ is cut first.
        fresh->GetOptions().SetOwnerPair(nullptr);
        // A project of the text form reads on only through an import.
        const std::int32_t status = fresh->ClearError();
        // A conversion code is fetched for a failed filter alone; other errors are shown with 0.
        const std::int32_t conversion =
            status == kDocumentFilterFailed ? fresh->TakeConversionError() : 0;
        ShowDocumentError(status == kDocumentTextForm ? kDocumentNotProject : status, conversion);
        return false;
    }
    document_->GetOptions().SetOwnerPair(nullptr);
    // The old document lives on in this local until the function returns, so it still exists while
    // the panes and fields are moved to the new one.
    const std::unique_ptr<CProjectDocument> old = std::exchange(document_, std::move(fresh));
    source_->SetDocument(*document_);
    translation_->SetDocument(*document_);
    // The fields are built from the document's pane format, so they must be made again after the
    // exchange.
    MakeFields();
    current_sentence_ = 0;
    active_pane_ = source_.get();
    source_->GrabFocus();
    ResetPanes();
    if (application != nullptr)
        application->EndWait();
    return true;
}

void ProjectWindow::Activate() {
    MdiChildBase::Activate();
    // The menu bar and accelerators belong to the whole application, so they are set only if this
    // window really is the active child.
    if (ApplicationBase* application = GetApplicationBase(); application && IsActiveMdiChild()) {
        application->SetMenuBar(kMenuBar);
        application->SetAccelerators(kAccelerators);
    }
    active_pane_->GrabFocus();
}

void ProjectWindow::Deactivate() {
    // Remembers the pane that Activate will focus again; when neither has the focus, that is the
    // source pane.
    active_pane_ = translation_->HasFocus() ? translation_.get() : source_.get();
    if (ApplicationBase* application = GetApplicationBase())
        application->SetAccelerators(kRemoveAccelerators);
}

void ProjectWindow::UpdateMenus() {
    ApplicationBase* application = GetApplicationBase();
    if (application == nullptr)
        return;
    application->EnableSaveItems(true);
    application->EnablePrint(true);
    for (const std::uint16_t item : kProjectItems)
        application->EnableMenuItem(item, true);
    application->EnableMenuItem(kPasteItem, svl::Clipboard::GetDataLen() != 0);
    application->EnableMenuItem(kUndoItem, document_->CanUndo());
    const bool selected = active_pane_->HasSelection();
    for (const std::uint16_t item : kSelectionItems)
        application->EnableMenuItem(item, selected);
    application->EnableMenuItem(kRevertItem, document_->GetName().GetLength() != 0);
}

// The layout's minimum covers the output area, so the frame's share is added. With a minimum of
// 200 by 150, a window of 408 by 330 and an output area of 400 by 300, the result is 208 by 180.
svl::Size ProjectWindow::GetMinimumSize() const {
    const svl::Size minimum = layout_->GetMinSize();
    const svl::Size whole = GetSizePixel();
    const svl::Size output = GetOutputSizePixel();
    return {minimum.width + whole.width - output.width,
            minimum.height + whole.height - output.height};
}

CDynString ProjectWindow::GetDocumentPath() const {
    return document_->GetName();
}

svl::String ProjectWindow::GetSelectedText() const {
    return svl::String(active_pane_->GetSelectedText().GetStr());
}

void ProjectWindow::FocusText() {
    active_pane_->GrabFocus();
}

CharacterFormat ProjectWindow::GetFontAtCaret() const {
    return active_pane_->GetFontAtCaret();
}

bool ProjectWindow::ApplyCharacterFormat(const CharacterFormat& format) {
    return active_pane_->ApplyCharacterFormat(format);
}

bool ProjectWindow::SyncWordCheck(WordCheckRequest& request) {
    active_pane_->SyncWordCheck(request);
    return true;
}

void ProjectWindow::BeginWordCheck(WordCheckRequest& request) {
    active_pane_->BeginWordCheck(request);
}

void ProjectWindow::NextUnknownWord(WordCheckRequest& request) {
    active_pane_->NextUnknownWord(request);
}

void ProjectWindow::ChangeWord(WordCheckRequest& request) {
    active_pane_->ChangeWord(request);
}

void ProjectWindow::ChangeWordAll(WordCheckRequest& request) {
    active_pane_->ChangeWordAll(request);
}

void ProjectWindow::RestartWordCheck(WordCheckRequest& request) {
    active_pane_->BeginWordCheck(request);
}

// The caller owns a separate copy to edit; SetOptions assigns the result back to the document.
std::unique_ptr<OptionSet> ProjectWindow::GetOptions() const {
    return std::make_unique<OptionSet>(document_->GetOptions());
}

void ProjectWindow::SetOptions(const OptionSet& options) {
    document_->GetOptions() = options;
}

svl::String ProjectWindow::GetKindName() const {
    return svl::GetResMgr().GetString(kKindNameString);
}

svl::String ProjectWindow::GetDocumentName() const {
    return svl::String(document_->GetName().GetStr());
}

// Both references are assigned in place, so the address of forward_ held by the document's options
// stays valid. The second is turned round before the stored options are applied to it.
void ProjectWindow::SetLanguagePair(const LanguagePairRef& pair) {
    forward_ = pair;
    reverse_ = pair;
    reverse_.ReverseDirection();
    ApplyStoredOptions(reverse_);
}

void ProjectWindow::Resize() {
    // Returns before the minimum size is enforced, which would otherwise work against a minimised
    // window.
    if (svl::IsWindowMinimized(*this))
        return;
    layout_->EnsureMinOutputSize();
    Arrange();
    // A maximised window is arranged like any other, but its size is not stored, so the last
    // normal size is kept.
    if (svl::IsWindowMaximized(*this))
        return;
    const svl::Size size = GetOutputSizePixel();
    if (ApplicationBase* application = GetApplicationBase())
        if (ConfigFile* settings = application->GetConfigFile())
            settings->SetProjectWindowSize(static_cast<std::uint32_t>(size.width) |
                                           static_cast<std::uint32_t>(size.height) << 16);
}

// The splitter across the whole width, its top scaled with the window;
// the source pane from the top and left borders to the splitter and its
// bar, which stands at the right border; the translation pane from the
// splitter to the horizontal bar and its own bar at the right border; the
// horizontal bar along the bottom up to the translation pane's bar. Edges
// at a border lie beyond it, edges against another child overlap it.
void ProjectWindow::BuildLayout() {
    using Edge = LayoutAttachment;
    const Edge border = Edge::Init(AttachBeyondOwner);
    const Edge own = Edge::Init(AttachFree);
    const auto against = [](svl::Window& other) { return Edge::InitTo(AttachAbut, &other); };
    layout_ = std::make_unique<LayoutManager>(this, 6);
    // The four edges are given in the order left, right, top, bottom. The splitter's bottom is
    // free, so it follows from the top and the splitter's own height.
    layout_->Add({splitter_.get(), 0, border, border, Edge::Init(AttachScaled), own});
    layout_->Add({source_bar_.get(), 0, own, border, border, against(*splitter_)});
    layout_->Add({source_.get(), 0, border, against(*source_bar_), border, against(*splitter_)});
    layout_->Add(
        {translation_bar_.get(), 0, own, border, against(*splitter_), against(*horizontal_bar_)});
    layout_->Add({translation_.get(), 0, border, against(*translation_bar_), against(*splitter_),
                  against(*horizontal_bar_)});
    layout_->Add({horizontal_bar_.get(), 0, border, against(*translation_bar_), own, border});
    // Runs after the last Add, because an entry may name a window added later, as the translation
    // bar does with the horizontal bar.
    layout_->ResolveLinks();
}

// The callback looks up source_ at each call, so it depends on this window outliving the fields.
void ProjectWindow::MakeFields() {
    fields_ = std::make_unique<SentenceFields>(
        document_->GetPaneFormat(), forward_,
        [this](const CTextPosition& position) { return source_->AttributesAt(position); });
}

// The shared bar is fitted after the layout has run, since the active pane's size may have
// changed. active_pane_ must not be null.
void ProjectWindow::Arrange() {
    layout_->Arrange();
    active_pane_->FitHorizontalScrollBar(*horizontal_bar_);
}

// Both panes share one horizontal bar, so its thumb is moved to the offset of the pane that takes
// the focus.
void ProjectWindow::OnPaneFocus(TextPane& pane) {
    active_pane_ = &pane;
    horizontal_bar_->SetThumbPos(pane.GetLayout().GetContext().GetScrollOffset().x);
}

void ProjectWindow::OnSelect(TextPane& pane) {
    pane.GetPartner()->FollowPartnerScroll(pane);
    horizontal_bar_->SetThumbPos(pane.GetLayout().GetContext().GetScrollOffset().x);
}

// Both panes go to the same offset, whichever is active.
void ProjectWindow::OnHorizontalScroll() {
    const std::int32_t x = horizontal_bar_->GetThumbPos();
    source_->ScrollHorizontallyTo(x);
    translation_->ScrollHorizontallyTo(x);
}

void ProjectWindow::OnSplitterMoved() {
    splitter_->SetPosPixel({0, splitter_->GetNewTop()});
    Arrange();
    active_pane_->GrabFocus();
}

bool ProjectWindow::Save() {
    const CDynString name = document_->GetName();
    // SaveAs gives the document a name before calling back here, so the two do not call each other
    // in circles.
    if (name.GetLength() == 0)
        return SaveAs();
    ApplicationBase* application = GetApplicationBase();
    if (application != nullptr)
        application->BeginWait();
    const bool saved = document_->Save(name);
    if (application != nullptr)
        application->EndWait();
    if (!saved) {
        // Reading the error also clears it, so it is not reported again later. A failed save that
        // left no error code is shown as a write failure.
        const std::int32_t status = document_->ClearError();
        ShowDocumentError(status == 0 ? kDocumentWriteFailed : status, 0);
    }
    return saved;
}

bool ProjectWindow::SaveAs() {
    svl::FileDialog dialog(this, svl::kWbSaveAs);
    std::string title = svl::GetResMgr().GetString(kSaveAsTitleString).Bytes();
    // Only the first "%%" is replaced; a title text without it is used as it stands.
    if (const std::size_t mark = title.find("%%"); mark != std::string::npos)
        title.replace(mark, 2, GetText().Bytes());
    dialog.SetText(svl::String(title));
    AddSaveFilters(dialog);
    dialog.SetPath(svl::String(document_->GetName().GetStr()));
    if (dialog.Execute() != 1)
        return false;
    const CDynString old_name = document_->GetName();
    // Save writes under the document's own name, so the chosen one must be set beforehand. On
    // failure the old name, possibly empty, is put back.
    document_->SetName(CDynString(dialog.GetPath().GetBuffer()));
    if (!Save()) {
        document_->SetName(old_name);
        return false;
    }
    UpdateCaption();
    return true;
}

bool ProjectWindow::QuerySaveClose(bool ask) {
    if (!ask || !document_->IsModified())
        return true;
    // An unnamed project is called by the window's title in the question.
    const std::string name = document_->GetName().GetStr();
    const std::string text = (name.empty() ? GetText().Bytes() : FileNameOf(name)) +
                             svl::GetResMgr().GetString(kChangedString).Bytes();
    switch (svl::QueryBox(this, kYesNoCancelBox, svl::String(text)).Execute()) {
    case kAnswerYes:
        // The result of Save decides: for an unnamed project this opens the save dialog, and
        // cancelling that keeps the window open too.
        return Save();
    case kAnswerNo:
        return true;
    default:
        // Cancelled, or the box could not be shown: the project stays open
        // rather than going unsaved.
        return false;
    }
}

bool ProjectWindow::Close() {
    if (closed_)
        return true;
    // Checked before the question, so the user is not asked about saving when the window cannot
    // close anyway.
    if (interactive_dialog_ != nullptr)
        return false;
    if (!QuerySaveClose(true) || !ToolWindow::Close())
        return false;
    // Set before the handler runs, so a Close called from within it returns true at once and the
    // handler is not called twice. No member is used after the handler returns.
    closed_ = true;
    if (closed_handler_)
        closed_handler_(this);
    return true;
}
