/*
 * Serves the C entry points that a host loads and calls, as thin steps over the single CWebCoreApp
 * that holds the connection, the strings and the last translated page. PVInit must have connected
 * before PVTranslatePage can translate, and PVClose drops that connection, after which PVInit may
 * connect again. The address getters and the cache count work without a connection. Texts go
 * through CopyToCallerBuffer into memory that the caller owns.
 */
#include "web/core/pv_exports.h"

#include "core/message_hook.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/wait_cursor.h"
#include "platform/ui/mfc/win_app.h"
#include "web/core/page_translation.h"
#include "web/core/web_core_app.h"
#include "web/core/web_core_dialogs.h"

namespace {

std::int32_t CopyPageAddress(PageRole role, char* buffer, std::int32_t length,
                             std::uint32_t lang_id) {
    const CWebCoreStrings& strings = CWebCoreApp::Get().Strings();
    CopyToCallerBuffer(strings.Get(CWebCoreStrings::PageStringId(role, lang_id)), buffer, length);
    return 0;
}

} // namespace

extern "C" {

std::int32_t PVInit() {
    CWebCoreApp& application = CWebCoreApp::Get();
    // Runs before the connection test, so a second PVInit still picks up settings changed since
    // the first.
    LoadCoreSettings();
    if (application.Connection() != nullptr)
        return 0;
    // Lives to the end of the function because both the wait box and the failure box need the
    // toolkit.
    const mfc::CToolkitScope toolkit;
    if (!toolkit.IsReady()) {
        // Neither the wait box nor the reason of a failure could show, and
        // no page could be translated: the host is told no, and goes on.
        ReportMessage(kNoDisplayMessage);
        return -1;
    }
    bool connected = false;
    {
        // The inner scope ends the wait cursor, and the wait box is destroyed, before the failure
        // box opens.
        mfc::CWaitCursor wait;
        mfc::CDialog wait_box(WaitDialogTemplate(), nullptr);
        wait_box.Create();
        connected = application.Connect();
        wait_box.DestroyWindow();
    }
    if (!connected) {
        mfc::MessageBox(nullptr, ServerNotFoundText(application.ProgramDirectory()).GetStr(),
                        "Error", mfc::MB_OK);
        return -1;
    }
    return 0;
}

std::int32_t PVClose() {
    CWebCoreApp::Get().Disconnect();
    return 0;
}

std::int32_t PVTranslatePage(const char* address, const char* title, const char*,
                             const char* saved_path, TranslatePageOptions* options) {
    // Checked here because TranslatePage takes a reference, which cannot stand for a null pointer.
    if (options == nullptr)
        return kPageFailed;
    return TranslatePage(CWebCoreApp::Get(), address, title, saved_path, *options);
}

std::int32_t PVAbout() {
    const mfc::CToolkitScope toolkit;
    if (!toolkit.IsReady()) {
        ReportMessage(kNoDisplayMessage);
        return 0;
    }
    CWebCoreAboutDlg dialog;
    dialog.DoModal();
    return 0;
}

std::int32_t PVGetPageURL(char* buffer, std::int32_t length) {
    CopyToCallerBuffer(CWebCoreApp::Get().LastTranslatedPage(), buffer, length);
    return 0;
}

std::int32_t PVSetCacheCount(std::int32_t count) {
    // Both ends are allowed: 3 and 999 pass, while 2 and 1000 answer 1 and leave the count and the
    // settings as they were.
    if (count < CPageCache::kMinCacheCount || count > CPageCache::kMaxCacheCount)
        return 1;
    CPageCache::SetCacheCount(count);
    SaveCacheCount(count);
    return 0;
}

std::int32_t PVGetCacheCount(std::int32_t* count) {
    if (count == nullptr)
        return 1;
    *count = CPageCache::GetCacheCount();
    return 0;
}

std::int32_t PVGetAboutURL(char* buffer, std::int32_t length, std::uint32_t lang_id) {
    return CopyPageAddress(PageRole::kAbout, buffer, length, lang_id);
}

std::int32_t PVGetResourcesURL(char* buffer, std::int32_t length, std::uint32_t lang_id) {
    return CopyPageAddress(PageRole::kResources, buffer, length, lang_id);
}

std::int32_t PVGetVarnemontURL(char* buffer, std::int32_t length, std::uint32_t lang_id) {
    return CopyPageAddress(PageRole::kMaker, buffer, length, lang_id);
}

std::int32_t PVGetHomePageURL(char* buffer, std::int32_t length, std::uint32_t lang_id) {
    return CopyPageAddress(PageRole::kHome, buffer, length, lang_id);
}

std::int32_t PVListTranslated() {
    return 0;
}
}
