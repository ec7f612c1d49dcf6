#include "workbench/workspace/project_window.h"

#include <string>
#include <utility>

#include "core/dyn_string.h"
#include "documents/project_document.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/file_filters.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/workbench_command_line.h"
#include "workbench/workspace/text_pane_errors.h"

namespace {

constexpr svl::ResId kWindowId{svl::ResType::kMDIWindow, ProjectWindow::kResource};

constexpr svl::ResId Child(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kWindowId);
}

// The splitter's height between the panes.
constexpr std::int32_t kSplitterHeight = 6;

// One running number for every unnamed project of the program.
std::int32_t untitled_counter = 0;

std::string FileNameOf(const std::string& name) {
    const std::size_t cut = name.find_last_of("/\\:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

bool IsDeveloper() {
    const ApplicationBase* application = GetApplicationBase();
    return application != nullptr && application->GetCommandLine() != nullptr &&
           application->GetCommandLine()->IsSet(WorkbenchCommandLine::kDevelop);
}

} // namespace

ProjectWindow::ProjectWindow(svl::WorkWindow* frame, const LanguagePairRef& pair,
                             std::unique_ptr<CProjectDocument> document)
    : ToolWindow(frame, kWindowId), document_(std::move(document)) {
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
    document_->GetOptions().SetOwnerPair(&forward_);
    document_->SetOwner(forward_);
    fields_ = std::make_unique<SentenceFields>(
        document_->GetPaneFormat(), forward_,
        [this](const CTextPosition& position) { return source_->AttributesAt(position); });
    if (ApplicationBase* application = GetApplicationBase()) {
        if (const ConfigFile* settings = application->GetConfigFile()) {
            const svl::Size stored = settings->GetWindowSize(ConfigFile::kProjectWindow);
            if (stored.width > 0 && stored.height > 0)
                SetOutputSizePixel(stored);
        }
        application->SetMenuBar(kMenuBar);
        application->SetAccelerators(kAccelerators);
    }
    split_ = GetOutputSizePixel().height / 2 - 4;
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
    horizontal_bar_->SetScrollHdl([this](void*) -> long {
        OnHorizontalScroll();
        return 0;
    });
    Arrange();
    svl::SetWindowEventHandler(*this, this);
    active_pane_ = source_.get();
    source_->GrabFocus();
    UpdateCaption();
}

ProjectWindow::~ProjectWindow() {
    svl::SetWindowEventHandler(*this, nullptr);
    Hide();
    fields_.reset();
    translation_.reset();
    source_.reset();
    document_->GetOptions().SetOwnerPair(nullptr);
    document_.reset();
}

bool ProjectWindow::SetCurrentSentence(std::int32_t number) {
    return fields_->SetCurrentSentence(*document_, number);
}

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
    current_sentence_ = active.GetSelectionRange().anchor.sentence;
    active.GetPartner()->GoToSentence(current_sentence_);
    CheckQaSentence();
}

void ProjectWindow::CheckQaSentence() {
    if (!IsDeveloper() || !document_->Seek(current_sentence_))
        return;
    const std::string status = document_->TranslationEqualsQa() ? kQaPassed : kQaFailed;
    std::string title = GetText().Bytes();
    const std::size_t length = status.size();
    if (title.size() >= length) {
        const std::string tail = title.substr(title.size() - length);
        if (tail == kQaPassed || tail == kQaFailed)
            title.erase(title.size() - length);
    }
    SetText(svl::String(title + status));
}

void ProjectWindow::UpdateCaption() {
    std::string title = WideToDynString(forward_.GetName()).GetStr();
    title += ' ';
    const std::string name = document_->GetName().GetStr();
    if (!name.empty())
        title += FileNameOf(name);
    else
        title += svl::GetResMgr().GetString(kUntitledString).Bytes() + " " +
                 std::to_string(++untitled_counter);
    SetText(svl::String(title));
}

void ProjectWindow::ResetPanes() {
    source_->Reset();
    translation_->Reset();
}

bool ProjectWindow::Command(std::uint16_t command) {
    switch (command) {
    case kFirstSentenceCommand:
        MoveBySentences(-2);
        return true;
    case TextPane::kPreviousCommand:
        MoveBySentences(-1);
        return true;
    case kCurrentSentenceCommand:
        MoveBySentences(0);
        return true;
    case TextPane::kNextCommand:
        MoveBySentences(1);
        return true;
    case kLastSentenceCommand:
        MoveBySentences(2);
        return true;
    case kSaveCommand:
        Save();
        return true;
    case kSaveAsCommand:
        SaveAs();
        return true;
    case kTranslateDocumentCommand:
        RunTranslation(false);
        return true;
    case kTranslateSentenceCommand:
        if (source_->IsSingleSentenceSelection())
            TranslateSentence();
        else
            RunTranslation(true);
        return true;
    default:
        return false;
    }
}

void ProjectWindow::Activate() {
    MdiChildBase::Activate();
    if (ApplicationBase* application = GetApplicationBase(); application && IsActiveMdiChild()) {
        application->SetMenuBar(kMenuBar);
        application->SetAccelerators(kAccelerators);
    }
    active_pane_->GrabFocus();
}

void ProjectWindow::Deactivate() {
    active_pane_ = translation_->HasFocus() ? translation_.get() : source_.get();
    if (ApplicationBase* application = GetApplicationBase())
        application->SetAccelerators(kRemoveAccelerators);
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

void ProjectWindow::SetLanguagePair(const LanguagePairRef& pair) {
    forward_ = pair;
    reverse_ = pair;
    reverse_.ReverseDirection();
    if (ApplicationBase* application = GetApplicationBase())
        if (ConfigFile* settings = application->GetConfigFile())
            settings->ApplyMatchingEntry(reverse_);
}

void ProjectWindow::Resize() {
    if (svl::IsWindowMinimized(*this))
        return;
    Arrange();
    const svl::Size size = GetOutputSizePixel();
    if (ApplicationBase* application = GetApplicationBase())
        if (ConfigFile* settings = application->GetConfigFile())
            settings->SetProjectWindowSize(static_cast<std::uint32_t>(size.width) |
                                           static_cast<std::uint32_t>(size.height) << 16);
}

void ProjectWindow::Arrange() {
    const svl::Size size = GetOutputSizePixel();
    const std::int32_t bar = horizontal_bar_->GetSizePixel().height;
    const std::int32_t bar_width = source_bar_->GetSizePixel().width;
    const std::int32_t width = size.width - bar_width;
    const std::int32_t lower = split_ + kSplitterHeight;
    source_->SetPosSizePixel({0, 0}, {width, split_});
    source_bar_->SetPosSizePixel({width, 0}, {bar_width, split_});
    translation_->SetPosSizePixel({0, lower}, {width, size.height - bar - lower});
    translation_bar_->SetPosSizePixel({width, lower}, {bar_width, size.height - bar - lower});
    horizontal_bar_->SetPosSizePixel({0, size.height - bar}, {width, bar});
    active_pane_ = active_pane_ == nullptr ? source_.get() : active_pane_;
    active_pane_->FitHorizontalScrollBar(*horizontal_bar_);
}

void ProjectWindow::OnSelect(TextPane& pane) {
    pane.GetPartner()->FollowPartnerScroll(pane);
    horizontal_bar_->SetThumbPos(pane.GetLayout().GetContext().GetScrollOffset().x);
}

void ProjectWindow::OnHorizontalScroll() {
    const std::int32_t x = horizontal_bar_->GetThumbPos();
    source_->ScrollHorizontallyTo(x);
    translation_->ScrollHorizontallyTo(x);
}

bool ProjectWindow::Save() {
    const CDynString name = document_->GetName();
    if (name.GetLength() == 0)
        return SaveAs();
    ApplicationBase* application = GetApplicationBase();
    if (application != nullptr)
        application->BeginWait();
    const bool saved = document_->Save(name);
    if (application != nullptr)
        application->EndWait();
    if (!saved) {
        const std::int32_t status = document_->ClearError();
        ShowDocumentError(status == 0 ? kDocumentWriteFailed : status, 0);
    }
    return saved;
}

bool ProjectWindow::SaveAs() {
    svl::FileDialog dialog(this, svl::kWbSaveAs);
    AddSaveFilters(dialog);
    dialog.SetPath(svl::String(document_->GetName().GetStr()));
    if (dialog.Execute() != 1)
        return false;
    const CDynString old_name = document_->GetName();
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
    const std::string name = document_->GetName().GetStr();
    const std::string text = (name.empty() ? GetText().Bytes() : FileNameOf(name)) +
                             svl::GetResMgr().GetString(kChangedString).Bytes();
    switch (svl::QueryBox(this, kYesNoCancelBox, svl::String(text)).Execute()) {
    case kAnswerYes:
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
    if (!QuerySaveClose(true) || !ToolWindow::Close())
        return false;
    closed_ = true;
    if (closed_handler_)
        closed_handler_(this);
    return true;
}
