/*
 * Takes a page saved from the browser through to its translated file. TranslatePage gets its
 * choices from a dialog or from the caller's options, has the links rewritten into a temporary
 * file, and runs the progress dialog from that file into a reserved cache name or the caller's
 * path. The outcome then decides which files, cache entry and session are kept. Once the choice is
 * made, each way out must settle the dialog's session, and once a cache name is reserved, it must
 * be committed or dropped.
 */
#include "web/core/page_translation.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/file_names.h"
#include "core/message_hook.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/win_app.h"
#include "web/core/page_language.h"
#include "web/core/translate_page_dlg.h"
#include "web/core/translate_progress_dlg.h"
#include "web/core/web_core_app.h"
#include "web/link_rewriting.h"

namespace {

constexpr std::int32_t kSpanish = 10;

CDynString Text(const char* text) {
    return CDynString(text == nullptr ? "" : text);
}

// The choice of the call: from the dialog, or 3 for a non-interactive one.
struct Choice {
    int choice = CTranslatePageDlg::kChoiceTranslate;
    // A negative session means that there is none to close.
    std::int32_t session = -1;
    std::int32_t source = 0;
    std::int32_t target = 0;
    // Tells whose session it is: one from the dialog is closed or handed on here, one from the
    // caller's options is left alone.
    bool from_dialog = false;
};

// Makes the temporary file from the saved page with its links rewritten;
// deletes the saved page once that is done. Empty, with the reason shown
// and the temporary file deleted, on failure.
CDynString RewriteIntoTemporaryFile(CPageCache& cache, const CDynString& saved_path,
                                    const CDynString& address, TranslatePageOptions& options) {
    const CDynString temporary = cache.MakeTempName();
    std::unique_ptr<CBufferedFile> input = OpenBufferedRead(AREA_HOME, saved_path, 'b');
    // Without a temporary name no output is opened, and the null pointer leads into the failure
    // branch below.
    std::unique_ptr<CBufferedFile> output =
        temporary.GetLength() == 0 ? nullptr : OpenBufferedWrite(AREA_HOME, temporary, 'b');
    if (input == nullptr || output == nullptr || input->GetError() != 0 ||
        output->GetError() != 0) {
        // Both files are let go before the temporary one is deleted.
        input.reset();
        output.reset();
        mfc::MessageBox(nullptr, "Error accessing intermediate files", "Error", mfc::MB_OK);
        if (temporary.GetLength() > 0)
            DeleteAreaFile(AREA_HOME, temporary);
        return {};
    }
    const bool rewritten = RewritePage(input.get(), output.get(), address, options);
    // The output has to be finished with before the translation reads it by name, and the input
    // before the saved page is deleted.
    input.reset();
    output.reset();
    if (!rewritten) {
        mfc::MessageBox(nullptr, "This file is not a valid HTML file.", "Error", mfc::MB_OK);
        DeleteAreaFile(AREA_HOME, temporary);
        return {};
    }
    DeleteAreaFile(AREA_HOME, saved_path);
    return temporary;
}

// The record's targetPath up to its terminator or its end.
CDynString TargetPath(const TranslatePageOptions& options) {
    // The search is bounded by the array, because a path that fills it has no terminator and a
    // plain string copy would run past its end.
    const void* end = std::memchr(options.targetPath, '\0', sizeof options.targetPath);
    const std::size_t length = end == nullptr ? sizeof options.targetPath
                                              : static_cast<const char*>(end) - options.targetPath;
    CDynString path;
    for (std::size_t index = 0; index < length; ++index)
        path.AppendChar(options.targetPath[index]);
    return path;
}

} // namespace

std::int32_t TranslatePage(CWebCoreApp& application, const char* address_text,
                           const char* title_text, const char* saved_path_text,
                           TranslatePageOptions& options) {
    // The dialogs' event loops serve the caller's windows: a second page may
    // be asked for while one is under way.
    if (application.IsTranslating())
        return kPageFailed;
    // The scope has a name so that it lives until the function returns and covers both dialogs; an
    // unnamed object would be gone at the end of this line.
    const CWebCoreApp::TranslatingScope translating(application);
    CDynString& last_page = application.LastTranslatedPage();
    // Emptied before the exits below, so that a failed or cancelled run does not leave the
    // previous page's path behind. A call refused above leaves the path of the run under way
    // untouched.
    last_page.Empty();
    MTDocApi* connection = application.Connection();
    if (connection == nullptr)
        return kPageFailed;
    // Every way on may show a window; without a display none can, and the
    // saved page stays.
    const mfc::CToolkitScope toolkit;
    // Tested before the first dialog or message box; this failure is reported without a window.
    if (!toolkit.IsReady()) {
        ReportMessage(kNoDisplayMessage);
        return kPageFailed;
    }
    const CDynString address = Text(address_text);
    const CDynString title = Text(title_text);
    const CDynString saved_path = Text(saved_path_text);
    CPageCache& cache = application.PageCache();
    const bool interactive = options.nonInteractive == 0;

    Choice choice;
    if (interactive) {
        CTranslatePageDlg dialog(connection, cache, address, title, SavedPageLanguage(saved_path));
        // The session and languages are read from the dialog after it closes, but before the
        // object goes at the end of this block.
        choice.choice = dialog.DoModal();
        choice.session = dialog.Session();
        choice.source = dialog.Source();
        choice.target = dialog.Target();
        choice.from_dialog = true;
    } else {
        choice.session = options.session;
        choice.source = options.sourceLanguage;
        choice.target = options.targetLanguage;
    }
    connection->SetInterfaceLang(choice.session, kSpanish);

    // Only a translated page keeps the dialog's session: its frames use it.
    const auto release_session = [&] {
        // A session that came in through the options fails the first test, so calling this is
        // harmless in a non-interactive run.
        if (choice.from_dialog && choice.session >= 0)
            connection->CloseSession(choice.session);
    };
    switch (choice.choice) {
    case CTranslatePageDlg::kChoiceCancel:
        release_session();
        DeleteAreaFile(AREA_HOME, saved_path);
        return kPageCancelled;
    case CTranslatePageDlg::kChoiceShowCached: {
        // The lookup may find nothing; the break then leads on to a fresh translation with the
        // same languages and session.
        const CDynString cached = cache.Lookup(address, choice.source, choice.target);
        if (cached.GetLength() > 0) {
            release_session();
            DeleteAreaFile(AREA_HOME, saved_path);
            last_page = cached;
            return kPageTranslated;
        }
        break;
    }
    case CTranslatePageDlg::kChoiceTranslate:
        break;
    default:
        release_session();
        return kPageCancelled;
    }

    const CDynString temporary = RewriteIntoTemporaryFile(cache, saved_path, address, options);
    if (temporary.GetLength() == 0) {
        release_session();
        return kPageFailed;
    }
    connection->SetDirection(choice.session, connection->Direction(choice.source, choice.target));

    CDynString output;
    if (interactive) {
        // From here on the name is reserved in the cache: CommitEntry settles it on success,
        // DropReservation on each failing way out.
        output = cache.ReserveName();
        // The dialog's choices are written back into the caller's record, which holds them in 16
        // bits.
        options.session = static_cast<std::int16_t>(choice.session);
        options.sourceLanguage = static_cast<std::int16_t>(choice.source);
        options.targetLanguage = static_cast<std::int16_t>(choice.target);
    } else {
        output = TargetPath(options);
    }
    // Catches an empty path from the caller as well as a cache that could not reserve a name; the
    // cache's error is tested in both kinds of run.
    if (output.GetLength() == 0 || cache.GetError() != 0) {
        const CWebCoreStrings& strings = application.Strings();
        mfc::MessageBox(nullptr, strings.Get(kStrCacheFileFailed).GetStr(),
                        strings.Get(kStrErrorCaption).GetStr(), mfc::MB_OK);
        // A name may have been reserved although the cache reports an error, and it would
        // otherwise stay among the pending ones.
        if (interactive && output.GetLength() > 0)
            cache.DropReservation(output, FrameFiles(options));
        DeleteAreaFile(AREA_HOME, temporary);
        release_session();
        return kPageFailed;
    }

    // A file that stood at the caller's path before the run is not ours to
    // delete when the run fails.
    const bool output_existed = !interactive && FileExists(AREA_HOME, output);
    CTranslateProgressDlg progress(connection, choice.session, temporary, output, address, title);
    progress.DoModal();
    // The dialog's word is not enough: without the file, the cache would get an entry that leads
    // nowhere and the caller a path to nothing.
    const bool translated = progress.GetOutcome() == CTranslateProgressDlg::Outcome::kTranslated &&
                            FileExists(AREA_HOME, output);
    if (translated) {
        if (interactive)
            cache.CommitEntry(output, choice.source, choice.target, address, title,
                              FrameFiles(options));
        last_page = output;
    } else if (interactive) {
        // The frame files named by the options are passed along with the reservation, as they are
        // when the entry is committed.
        cache.DropReservation(output, FrameFiles(options));
    } else if (!output_existed) {
        // A partial page must not pass for the translation.
        DeleteAreaFile(AREA_HOME, output);
    }
    // The temporary file is needed only while the progress dialog runs, so it goes whatever the
    // outcome.
    DeleteAreaFile(AREA_HOME, temporary);
    if (translated && interactive) {
        // Hands the session over to the application instead of closing it, because the page's
        // frames are translated with it later.
        application.KeepDialogSession(choice.session);
    } else {
        release_session();
    }
    if (translated)
        return kPageTranslated;
    // A run reported as translated whose file is missing ends up here too and counts as failed,
    // not as cancelled.
    return progress.GetOutcome() == CTranslateProgressDlg::Outcome::kCancelled ? kPageCancelled
                                                                               : kPageFailed;
}
