/*
 * Turns a path, or an empty path for a new project, into a document with a language pair and hands
 * both to the project window maker. The header's status picks the route: a current project has its
 * body read, the text form is imported after a question, and anything else is converted through
 * ImportDocument. Where no engine matches the stored languages, the user may pick another pair.
 * Document errors pass through ReportDocumentError, which clears them as it shows them. The wait
 * pointer is ended before each dialog and begun again for the work that follows.
 */
#include <memory>
#include <new>
#include <string>

#include "core/language_table.h"
#include "core/message_hook.h"
#include "documents/project_document.h"
#include "documents/sentence_document.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "workbench/app/main_window.h"
#include "workbench/app/workbench_application.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/open_project_dialog.h"
#include "workbench/shell/translation_session.h"
#include "workbench/workspace/project_window.h"
#include "workbench/workspace/text_pane_errors.h"

namespace {

// The project statuses a file can be opened with.
constexpr std::int32_t kCurrentProject = 0;
constexpr std::int32_t kTextFormProject = kDocumentTextForm;

// The wait pointer while a project opens; each dialog and box is shown
// with it off.
class WaitScope {
public:
    WaitScope() { Begin(); }
    // Covers the early returns: leaving OpenProject halfway still takes the wait pointer off.
    ~WaitScope() { End(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

    // Does nothing when already waiting or without an application. on_ is set only after a
    // BeginWait, so BeginWait and EndWait stay paired however often Begin and End are called.
    void Begin() {
        if (!on_ && GetApplicationBase() != nullptr) {
            GetApplicationBase()->BeginWait();
            on_ = true;
        }
    }
    void End() {
        if (on_ && GetApplicationBase() != nullptr)
            GetApplicationBase()->EndWait();
        on_ = false;
    }

private:
    bool on_ = false;
};

std::int32_t Ask(MainWindow& window, std::uint16_t text) {
    return svl::QueryBox(&window, kYesNoBox, svl::GetResMgr().GetString(text)).Execute();
}

void ShowError(MainWindow& window, std::uint16_t text) {
    svl::ErrorBox(&window, kErrorBox, svl::GetResMgr().GetString(text)).Execute();
}

// Null when the running application is not a WorkbenchApplication or holds no session; the callers
// give up then.
TranslationSession* Session() {
    auto* application = dynamic_cast<WorkbenchApplication*>(svl::GetpApp());
    return application == nullptr ? nullptr : application->GetSession();
}

std::string FileNameOf(const CDynString& path) {
    // Both kinds of separator count, and the last one wins: in "docs\a.txt" it is at index 4, so
    // the name starts at 5 and is "a.txt". Without a separator the whole path is the name.
    const std::string text = path.GetStr();
    const std::size_t slash = text.find_last_of("/\\");
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// A pair chosen in a dialog, with its languages as internal codes.
struct ChosenPair {
    LanguagePairRef pair;
    std::int32_t source = 0;
    std::int32_t target = 0;
};

// Called after the dialog was accepted, while it still exists. The dialog answers with language
// identifiers, which become internal codes here.
ChosenPair TakeChoice(PairDialogBase& dialog) {
    ChosenPair chosen;
    chosen.pair = dialog.GetSelectedPair();
    chosen.source = LanguageOfLangId(dialog.GetSelectedSource());
    chosen.target = LanguageOfLangId(dialog.GetSelectedTarget());
    return chosen;
}

ChosenPair ChoosePair(MainWindow& window, std::int32_t sourceFilter) {
    TranslationSession* session = Session();
    if (session == nullptr)
        return {};
    LanguagePairDialog dialog(&window, {svl::ResType::kModalDialog, LanguagePairDialog::kResource},
                              *session, sourceFilter);
    CenterWindowOnScreen(dialog);
    // Any answer but 1 counts as cancelled and gives an empty pair, which the callers test for.
    if (dialog.Execute() != 1)
        return {};
    return TakeChoice(dialog);
}

} // namespace

bool MainWindow::ReportDocumentError(CProjectDocument& document) {
    if (!document.HasError())
        return false;
    // ClearError hands back the status while removing it. The conversion's own code is taken only
    // when the filter failed; otherwise 0 goes to the error box.
    const std::int32_t status = document.ClearError();
    const std::int32_t conversion =
        status == kDocumentFilterFailed ? document.TakeConversionError() : 0;
    ShowDocumentError(status, conversion);
    return status != 0;
}

LanguagePairRef MainWindow::PickLanguagePair(std::int32_t sourceFilter) {
    return ChoosePair(*this, sourceFilter).pair;
}

MdiChildBase* MainWindow::FindProjectWindow(const CDynString& path) const {
    for (MdiChildBase* window : LiveDocWindows())
        if (window->GetWindowKind() == kProjectWindowKind &&
            window->GetDocumentPath().Compare(path.GetStr(), CDynString::kIgnoreCase) ==
                CDynString::kEqual)
            return window;
    return nullptr;
}

MdiChildBase* MainWindow::GetLastProjectWindow() const {
    // The stored pointer may outlive its window, so it is checked against the live windows before
    // it is handed out.
    return IsLiveDocWindow(last_project_window_) ? last_project_window_ : nullptr;
}

bool MainWindow::ImportDocument(const CDynString& path, CProjectDocument& document,
                                const LanguagePairRef& pair) {
    WaitScope wait;
    // The owner is set for the import alone and emptied after it; emptying the name leaves the
    // document unnamed.
    document.SetOwner(pair);
    document.ImportFile(path);
    document.SetName(CDynString());
    document.SetOwner(LanguagePairRef());
    wait.End();
    // A failed conversion fails the import; any other error is shown and
    // the document kept.
    const bool converted = !document.HasError() || !document.HasConversionError();
    // Comes after `converted` is worked out, because reporting clears the error that it depends
    // on.
    ReportDocumentError(document);
    return converted;
}

bool MainWindow::OpenProject(std::int32_t source, std::int32_t target, const CDynString& path) {
    WaitScope wait;
    // A failed allocation gives null here instead of an exception, so it can be answered with the
    // low memory warning.
    std::unique_ptr<CProjectDocument> document(new (std::nothrow) CProjectDocument);
    if (document == nullptr) {
        wait.End();
        WarnLowMemory();
        return false;
    }
    if (document->HasError()) {
        wait.End();
        ReportDocumentError(*document);
        return false;
    }
    TranslationSession* session = Session();
    if (session == nullptr)
        return false;
    LanguagePairRef pair;
    bool quick = false;
    bool imported = false;
    if (path.GetLength() == 0) {
        wait.End();
        ChosenPair chosen = ChoosePair(*this, 0);
        if (chosen.pair.IsEmpty())
            return false;
        document->SetLanguagePair(chosen.source, chosen.target);
        document->GetOptions().InitEntryFromPair(0, chosen.pair);
        pair = chosen.pair;
    } else {
        // ReadHeader may overwrite both codes. A 0 found afterwards falls back to the caller's
        // value: with `source` 1000 and a header that leaves 0, the project's source is 1000.
        std::int32_t file_source = source;
        std::int32_t file_target = target;
        const std::int32_t status = document->ReadHeader(path, file_source, file_target);
        if (file_source == 0)
            file_source = source;
        if (file_target == 0)
            file_target = target;
        if (status != kCurrentProject && status != kTextFormProject) {
            // Not a project: the document is imported.
            document->ClearError();
            wait.End();
            OpenProjectDialog dialog(
                this, {svl::ResType::kModalDialog, OpenProjectDialog::kResource}, *session);
            dialog.SetText(svl::String(svl::GetResMgr().GetString(kOpenTitleString).Bytes() + ": " +
                                       FileNameOf(path)));
            CenterWindowOnScreen(dialog);
            if (dialog.Execute() != 1)
                return false;
            ChosenPair chosen = TakeChoice(dialog);
            if (chosen.pair.IsEmpty())
                return false;
            document->SetLanguagePair(chosen.source, chosen.target);
            document->SetName(CDynString());
            document->SetModified(false);
            // ImportDocument has already shown its error, so false ends the opening without
            // another box. A lesser error was cleared with its report and does not stop the
            // opening further down.
            if (!ImportDocument(path, *document, chosen.pair))
                return false;
            document->GetOptions().InitEntryFromPair(0, chosen.pair);
            pair = chosen.pair;
            quick = dialog.IsQuickTranslation();
            imported = true;
        } else {
            // Both stay empty for the text form, so that its pair is searched for with the
            // languages alone.
            CDynString engine;
            CDynString version;
            std::int32_t project_source = file_source;
            std::int32_t project_target = file_target;
            if (status == kCurrentProject) {
                const OptionSet& options = document->GetOptions();
                engine = options.GetEngineName(0);
                version = options.GetEngineVersion(0);
                // The option block keeps the engine's language identifiers
                // (9 English), the file and the document internal codes.
                if (options.GetSourceLanguage(0) != 0 && options.GetTargetLanguage(0) != 0) {
                    // The stored languages are taken only together: with identifiers 9 and 0 both
                    // codes from the file stand.
                    project_source = LanguageOfLangId(options.GetSourceLanguage(0));
                    project_target = LanguageOfLangId(options.GetTargetLanguage(0));
                }
            } else {
                // The text form's status is no failure on this route; cleared here, it cannot
                // reach the report at the end.
                document->ClearError();
                document->SetModified();
            }
            pair = session->FindLanguagePair(
                static_cast<std::int16_t>(LangIdOfLanguage(project_source)),
                static_cast<std::int16_t>(LangIdOfLanguage(project_target)),
                CWideString(engine.GetStr()), CWideString(version.GetStr()));
            if (!pair.IsEmpty()) {
                // A current project brings its own options to the pair, while the text form gets
                // its first entry from the pair.
                if (status == kCurrentProject) {
                    document->ReadBody(false);
                    document->GetOptions().ApplyToSession(pair);
                } else {
                    wait.End();
                    if (Ask(*this, kParlomateProjectString) != kAnswerYes)
                        return false;
                    wait.Begin();
                    document->ImportListDoc(path);
                    document->GetOptions().InitEntryFromPair(0, pair);
                }
                document->SetLanguagePair(project_source, project_target);
            } else {
                const std::int32_t source_id = LangIdOfLanguage(project_source);
                wait.End();
                // The filter answers how many pairs have this source. It changes the session
                // itself, so it is put back to 0 on both ways out before the next box appears.
                if (session->FilterBySource(source_id) < 1) {
                    session->FilterBySource(0);
                    ShowError(*this, kNoCompatibleString);
                    return false;
                }
                session->FilterBySource(0);
                if (Ask(*this, status == kCurrentProject ? kEngineGoneString
                                                         : kParlomateNoEngineString) != kAnswerYes)
                    return false;
                // Filtered by the project's source; the languages of the pair chosen here then
                // replace the stored ones.
                ChosenPair chosen = ChoosePair(*this, source_id);
                if (chosen.pair.IsEmpty())
                    return false;
                wait.Begin();
                if (status == kCurrentProject)
                    document->ReadBody(true);
                else
                    document->ImportListDoc(path);
                document->GetOptions().InitEntryFromPair(0, chosen.pair);
                document->SetLanguagePair(chosen.source, chosen.target);
                pair = chosen.pair;
            }
        }
        wait.End();
        // An error from reading the body or importing the text form ends the opening before a
        // window exists, and the document is freed on return.
        if (ReportDocumentError(*document))
            return false;
    }
    wait.End();
    if (!make_project_window_)
        return false;
    // Taken before the move empties `document`. The pointer is used again only after a window was
    // made, which then owns the document.
    CProjectDocument* shown = document.get();
    MdiChildBase* window = make_project_window_(*this, pair, std::move(document));
    if (window == nullptr) {
        WarnLowMemory();
        return false;
    }
    last_project_window_ = window;
    if (imported)
        if (auto* project = dynamic_cast<ProjectWindow*>(window))
            project->ShowImportedName(FileNameOf(path));
    if (quick) {
        // The command goes to the new window directly, and the document is marked modified after
        // it, so the project counts as changed once the translation was asked for.
        window->Command(kTranslateDocumentCommand);
        shown->SetModified();
    }
    return true;
}
