/*
 * Holds the state shared across the process and sets it up on first use: the program's own path
 * gives its directory, from which the documentation, string table and help file are located. The
 * server connection is made only on request, through a replaceable connector, and at most one
 * dialog session is remembered on it. The cache count is loaded from and saved to the machine-wide
 * product settings.
 */
#include "web/core/web_core_app.h"

#include <charconv>
#include <string>
#include <utility>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "office/mtapi_client.h"
#include "platform/file_system.h"
#include "platform/ui/mfc/help_table.h"
#include "web/core/registry_key.h"
#include "web/page_cache_location.h"

namespace {

// The help page of the page dialog's "A&yuda".
constexpr std::uint32_t kTranslatePageHelp = 3;

std::unique_ptr<MTDocApi> ConnectOverBus() {
    return MTApiClient::Connect(CWideString("Tessaline"));
}

// Blanks at both ends, then one double quote at either end, are dropped.
std::string TrimProgramPath(std::string path) {
    const auto trim = [&path] {
        const std::size_t first = path.find_first_not_of(' ');
        const std::size_t last = path.find_last_not_of(' ');
        path = first == std::string::npos ? std::string() : path.substr(first, last - first + 1);
    };
    trim();
    // Blanks are trimmed again after each quote, so those just inside the quotes go too. The two
    // quotes are tested separately, so an unpaired one is also dropped.
    if (!path.empty() && path.front() == '"') {
        path.erase(0, 1);
        trim();
    }
    if (!path.empty() && path.back() == '"') {
        path.pop_back();
        trim();
    }
    return path;
}

} // namespace

// The first call runs the constructor and with it InitInstance. Nothing reached from there may
// call Get, since re-entering the initialisation of a local static is undefined.
CWebCoreApp& CWebCoreApp::Get() {
    static CWebCoreApp application;
    return application;
}

CWebCoreApp::CWebCoreApp() : mfc::CWinApp("Pagevox"), connector_(ConnectOverBus) {
    InitInstance();
}

void CWebCoreApp::InitInstance() {
    std::string path = TrimProgramPath(platform::ModuleFileName());
    std::string directory;
    if (path.empty()) {
        ReportMessage("unable to find strings!!");
        directory = platform::CurrentDirectory();
    } else {
        const std::size_t separator = path.find_last_of("/\\:");
        directory = separator == std::string::npos ? std::string(".") : path.substr(0, separator);
    }
    program_directory_ = CDynString(directory.c_str());
    InitFileAreas(program_directory_);
    page_cache_.SetDirectory(PageCacheDirectory());

    // The documentation is installed beside the programs' directory, in
    // share/doc/pagevox.
    const std::size_t parent = directory.find_last_of('/');
    // A program directory "/opt/pagevox/bin" gives "/opt/pagevox/share/doc/pagevox"; "/bin" has an
    // empty parent and gives "/share/doc/pagevox".
    const std::string documentation =
        (parent == std::string::npos ? std::string() : directory.substr(0, parent)) +
        "/share/doc/pagevox";
    // Must come before the help file path, whose name is read from this table.
    strings_ = std::make_unique<CWebCoreStrings>(CDynString(documentation.c_str()));
    const std::string help_file = directory + "/" + strings_->Get(kStrHelpFile).GetStr();
    SetHelpFilePath(help_file);
    mfc::SetHelpPage(help_file, kTranslatePageHelp, documentation + "/translate-page.html");
}

bool CWebCoreApp::Connect() {
    if (connection_ == nullptr)
        connection_ = connector_();
    return connection_ != nullptr;
}

void CWebCoreApp::Disconnect() {
    if (connection_ == nullptr)
        return;
    connection_->Close();
    connection_.reset();
    // The number belonged to the ended connection; kept, it would make KeepDialogSession close a
    // session of that number on the next one.
    dialog_session_ = -1;
}

void CWebCoreApp::SetConnector(Connector connector) {
    // Calling an empty std::function throws, so Connect must always find a usable one here.
    connector_ = connector ? std::move(connector) : Connector(ConnectOverBus);
}

void CWebCoreApp::KeepDialogSession(std::int32_t session) {
    // The same session kept again is still in use and must not be closed. With 4 kept, passing 7
    // closes 4 and keeps 7.
    if (dialog_session_ == session)
        return;
    if (dialog_session_ >= 0 && connection_ != nullptr)
        connection_->CloseSession(dialog_session_);
    dialog_session_ = session;
}

void LoadCoreSettings() {
    std::string text;
    if (!ReadProductSetting(platform::RegistryRoot::kLocalMachine, "CacheCount", text))
        return;
    std::int32_t count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // The whole text must be the number: "12x" parses as 12 but stops before the end, and an empty
    // or overflowing value sets the error.
    if (error != std::errc() || stop != end)
        return;
    if (count >= CPageCache::kMinCacheCount && count <= CPageCache::kMaxCacheCount)
        CPageCache::SetCacheCount(count);
}

void SaveCacheCount(std::int32_t count) {
    WriteProductSetting(platform::RegistryRoot::kLocalMachine, "CacheCount", std::to_string(count));
}
