/*
 * Starts a browser as a child process and answers the program's calls from the pages it reports at
 * that moment. Pages asks for the list, and showing, naming and saving a page build on it; until
 * Initialize has succeeded that list is empty. SaveFile tries the DOM of a shown page, then a
 * shown local file, then a fetch. The first two finish within the call, while a fetch goes on
 * through ProcessEvents, which turns loop_ and so brings TakePiece and at last FinishFetch. The
 * flags notifying_ and cancel_requested_ settle what a call made from inside a notification may
 * do.
 */
#include "web/pvies/chromium_bridge.h"

#include <algorithm>
#include <cstdlib>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/file_names.h"
#include "core/whole_file.h"
#include "platform/file_system.h"
#include "platform/registry_store.h"
#include "platform/user_directories.h"
#include "platform/viewer_process.h"
#include "web/ascii_text.h"
#include "web/file_uri.h"

namespace {

// Caps both the local copy and the fetch, which each hold a whole page in memory. FetchFailureText
// shows it divided by 1024 * 1024, so a cap that is no whole number of MiB would appear rounded
// down.
constexpr std::int64_t kMaxPageBytes = platform::HttpFetchLimits().max_bytes;
constexpr std::chrono::milliseconds kDefaultFetchTimeout{120'000};
constexpr char kDomExpression[] = "document.documentElement.outerHTML";

// A value that cannot be read and an empty one both give the fallback, so an empty setting counts
// as none.
std::string Setting(const char* name, const std::string& fallback) {
    std::string value;
    if (platform::ReadRegistryValue(platform::RegistryRoot::kCurrentUser,
                                    CChromiumBridge::kSettingsKey, name,
                                    value) != platform::RegistryStatus::kOk ||
        value.empty()) {
        return fallback;
    }
    return value;
}

bool HasScheme(const std::string& text, const char* scheme) {
    const std::string prefix = std::string(scheme) + ":";
    return text.size() >= prefix.size() &&
           EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsWebAddress(const std::string& address) {
    return HasScheme(address, "http") || HasScheme(address, "https");
}

void DeleteTarget(const std::string& target) {
    DeleteAreaFile(AREA_AS_GIVEN, target.c_str());
}

// Why a fetch failed, in the words the program shows after "No se ha
// podido guardar la página <address>: ".
std::string FetchFailureText(platform::HttpFetchResult result, long status,
                             const std::string& reason, std::chrono::milliseconds timeout) {
    using platform::HttpFetchResult;
    // Accented letters are single bytes, as in Latin-1, not UTF-8. A \x escape takes in every hex
    // digit after it, so a following letter from a to f would need the literal split.
    std::string text;
    switch (result) {
    // Returns by itself, because the phrase of the status takes the place of the transfer's
    // reason: 404 ends in "404 (Not Found)".
    case HttpFetchResult::kHttpStatus: {
        text = "el servidor respondi\xF3 con el estado HTTP " + std::to_string(status);
        const std::string phrase = platform::HttpStatusText(status);
        return phrase.empty() ? text : text + " (" + phrase + ")";
    }
    case HttpFetchResult::kTooLarge:
        return "la p\xE1gina pasa de " + std::to_string(kMaxPageBytes / (1024 * 1024)) + " MiB";
    case HttpFetchResult::kRefused:
        text = "la direcci\xF3n, o una redirecci\xF3n, no es http ni https, o hay m\xE1s de " +
               std::to_string(platform::HttpFetchLimits::kMaxRedirects) + " redirecciones";
        break;
    case HttpFetchResult::kTimedOut:
        // Whole seconds are shown as seconds, the rest in milliseconds: 120000 gives "120 s", 1500
        // gives "1500 ms".
        text = "el servidor no ha respondido en " +
               (timeout.count() % 1000 == 0 ? std::to_string(timeout.count() / 1000) + " s"
                                            : std::to_string(timeout.count()) + " ms");
        break;
    default:
        text = "ha fallado la conexi\xF3n";
        break;
    }
    return reason.empty() ? text : text + " (" + reason + ")";
}

} // namespace

int CChromiumBridge::Initialize() {
    if (browser_.IsRunning()) {
        return 0;
    }
    // A browser that ended leaves its pipes and their reader behind.
    client_.reset();
    // The client goes before the process, since it was built on descriptors taken from browser_;
    // Uninitialize keeps the same order.
    browser_.Stop();
    const std::string profile = platform::UserDataDirectory() + "/browser-profile";
    const std::string command = platform::FindProgram(Setting("BrowserCommand", kDefaultBrowser));
    // Each step runs only when the one before succeeded: without a program no profile directory is
    // made, and without the directory nothing is started. The three failures share one last error.
    if (command.empty() || !platform::MakeUserOnlyDirectory(profile) ||
        !browser_.Start(command, {"--remote-debugging-pipe", "--user-data-dir=" + profile,
                                  "--no-first-run", "--no-default-browser-check", "about:blank"})) {
        link_.SetLastError(kBridgeCannotLoad);
        return 1;
    }
    client_ = std::make_unique<platform::DevToolsClient>(loop_, browser_.WriteDescriptor(),
                                                         browser_.ReadDescriptor());
    return 0;
}

// The fetch is dropped while fetch_ still exists, so that its unfinished target is deleted.
// windows_ is emptied but last_window_ keeps counting, so a number from the old browser does not
// name a page of the next one.
int CChromiumBridge::Uninitialize() {
    DropFetch();
    fetch_.reset();
    client_.reset();
    browser_.Stop();
    windows_.clear();
    return 0;
}

int CChromiumBridge::IsRunning() {
    return browser_.IsRunning() ? 0 : 1;
}

// The counter is raised before it is handed out, so the first page gets 1. A caller that passes 0
// therefore gets the first page from FindPage.
std::uint32_t CChromiumBridge::WindowOf(const std::string& target_id) {
    const auto known = windows_.find(target_id);
    if (known != windows_.end()) {
        return known->second;
    }
    return windows_[target_id] = ++last_window_;
}

// No client, an ended browser and a failed call all give an empty list; callers cannot tell these
// from a browser without pages.
std::vector<CChromiumBridge::Page> CChromiumBridge::Pages() {
    std::vector<Page> pages;
    if (client_ == nullptr || !browser_.IsRunning()) {
        return pages;
    }
    const auto targets = client_->GetTargets(kCallTimeout);
    if (!targets) {
        return pages;
    }
    for (const platform::DevToolsTarget& target : *targets) {
        if (target.type == "page") {
            pages.push_back({WindowOf(target.id), target});
        }
    }
    return pages;
}

// With pages 1 and 2, window 9 gives page 1. When there is no page at all, `page` is left as it
// was.
bool CChromiumBridge::FindPage(std::uint32_t window, Page& page) {
    const std::vector<Page> pages = Pages();
    if (pages.empty()) {
        return false;
    }
    const auto named = std::find_if(pages.begin(), pages.end(),
                                    [window](const Page& each) { return each.window == window; });
    page = named != pages.end() ? *named : pages.front();
    return true;
}

// The array's size is not passed, so it must have room for kMaxBridgeWindows numbers. A null array
// gives a count of 0, not the number of pages.
int CChromiumBridge::ListWindows(std::uint32_t* windows, std::int32_t* count) {
    const std::vector<Page> pages = Pages();
    const std::size_t listed = std::min<std::size_t>(pages.size(), kMaxBridgeWindows);
    for (std::size_t i = 0; i < listed && windows != nullptr; ++i) {
        windows[i] = pages[i].window;
    }
    if (count != nullptr) {
        *count = windows != nullptr ? static_cast<std::int32_t>(listed) : 0;
    }
    return 0;
}

// Both texts come from one answer of the browser and so belong together. Without a page both are
// empty, and the return is still 0.
int CChromiumBridge::GetUrl(char* address, std::int32_t address_size, char* title,
                            std::int32_t title_size, std::uint32_t window) {
    Page page;
    const bool found = FindPage(window, page);
    CopyBridgeText(found ? page.target.url : std::string(), address, address_size);
    CopyBridgeText(found ? page.target.title : std::string(), title, title_size);
    return 0;
}

int CChromiumBridge::ShowFile(const char* path_or_address, std::uint32_t window) {
    Page page;
    if (path_or_address == nullptr || !FindPage(window, page)) {
        return 0;
    }
    std::string address = path_or_address;
    if (!address.empty() && (address.front() == '/' || address.front() == '\\')) {
        address = StdText(FileUriFromPath(address.c_str()));
    }
    if (!address.empty()) {
        // client_ needs no null check here: FindPage succeeds only with a page from Pages, which
        // has none without a client.
        client_->Navigate(page.target.id, address, kCallTimeout);
    }
    return 0;
}

int CChromiumBridge::SaveFile(const char* address_text, const char* target_text) {
    // A fetch given up from inside a notification ends here at the latest.
    if (cancel_requested_ && !notifying_) {
        DropFetch();
    }
    if (fetch_ != nullptr && fetch_->Active()) {
        save_error_ = "se est\xE1 guardando otra p\xE1gina";
        return 1;
    }
    // FinishFetch takes any text in save_error_ for a failure of its own fetch, so a reason left
    // from an earlier save must be gone before a new one starts.
    save_error_.clear();
    if (address_text == nullptr || target_text == nullptr || target_text[0] == '\0') {
        save_error_ = "no hay direcci\xF3n o archivo de destino";
        return 1;
    }
    const std::string address = address_text;
    const std::string target = target_text;
    // Each of these writes the target and sends begin and end itself when it returns true; on
    // false the next way is tried.
    if (SaveDom(address, target) || CopyLocalFile(address, target)) {
        return 0;
    }
    if (IsWebAddress(address)) {
        return StartFetch(address, target) ? 0 : 1;
    }
    save_error_ = "s\xF3lo se descargan direcciones http y https, y un archivo local s\xF3lo "
                  "cuando el navegador lo muestra";
    return 1;
}

bool CChromiumBridge::SaveDom(const std::string& address, const std::string& target) {
    for (const Page& page : Pages()) {
        // The address must equal the browser's own spelling of it. The first match decides: if its
        // DOM cannot be read or written, no second page with that address is tried.
        if (page.target.url != address) {
            continue;
        }
        const auto dom = client_->EvaluateText(page.target.id, kDomExpression, kCallTimeout);
        if (!dom || !ReplaceWholeFile(AREA_AS_GIVEN, target.c_str(), *dom)) {
            return false;
        }
        // The target is complete before begin is sent. No fetch is involved, so the notifications
        // go out without Tell and its flag.
        link_.Notify(kBridgeBegin, 0);
        link_.Notify(kBridgeEnd, 0);
        return true;
    }
    return false;
}

bool CChromiumBridge::CopyLocalFile(const std::string& address, const std::string& target) {
    CDynString path;
    if (!PathFromFileUri(address.c_str(), path)) {
        return false;
    }
    // Only a page that our browser shows; the address may come from a page.
    const std::vector<Page> pages = Pages();
    if (std::none_of(pages.begin(), pages.end(),
                     [&](const Page& page) { return page.target.url == address; })) {
        return false;
    }
    // The size is checked before the cast below, where a negative one would become a huge length.
    // A file of exactly kMaxPageBytes still passes.
    const std::int32_t size = GetFileSize(AREA_AS_GIVEN, path);
    if (!platform::IsRegularFile(StdText(path)) || size < 0 || size > kMaxPageBytes) {
        return false;
    }
    std::unique_ptr<CBufferedFile> input = OpenBufferedRead(AREA_AS_GIVEN, path, 'b');
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that shrank since it was measured gives a short read, and the copy fails before the
    // target is touched.
    if (input == nullptr ||
        input->Read(bytes.data(), static_cast<std::uint32_t>(size)) !=
            static_cast<std::uint32_t>(size) ||
        !ReplaceWholeFile(AREA_AS_GIVEN, target.c_str(), bytes)) {
        return false;
    }
    link_.Notify(kBridgeBegin, 0);
    link_.Notify(kBridgeEnd, 0);
    return true;
}

bool CChromiumBridge::StartFetch(const std::string& address, const std::string& target) {
    platform::HttpFetchLimits limits;
    limits.max_bytes = kMaxPageBytes;
    // The setting is read for each fetch, so a change counts from the next save. "500" gives 500
    // ms; text without a leading number gives 0 and, like a negative value, leads to the default.
    const long timeout = std::strtol(Setting("FetchTimeout", "").c_str(), nullptr, 10);
    limits.total_timeout = timeout > 0 ? std::chrono::milliseconds(timeout) : kDefaultFetchTimeout;
    fetch_timeout_ = limits.total_timeout;
    // A new fetch each time: the limits may have changed, and the last one
    // has ended.
    fetch_ = std::make_unique<platform::HttpFetch>(loop_, limits);
    // The target, the empty body and the cleared flag must be in place before Start, as the
    // call-backs use them.
    fetch_target_ = target;
    fetch_body_.clear();
    cancel_requested_ = false;
    const bool started = fetch_->Start(
        address,
        {[this](const char* bytes, std::size_t count) { return TakePiece(bytes, count); },
         [this](platform::HttpFetchResult result, long status) { FinishFetch(result, status); }});
    if (!started) {
        save_error_ = "no se ha podido iniciar la descarga";
        return false;
    }
    // Begin is sent before SaveFile returns. A cancel made from it is only noted, and TakePiece
    // then refuses the first piece.
    Tell(kBridgeBegin, 0);
    return true;
}

void CChromiumBridge::Tell(BridgeNotification notification, std::intptr_t parameter) {
    notifying_ = true;
    link_.Notify(notification, parameter);
    notifying_ = false;
}

// The flag is looked at on entry for a cancel made earlier, and again after Tell for one made
// during this very notification. The parameter is the running total: three pieces of 3 bytes
// report 3, 6 and 9.
bool CChromiumBridge::TakePiece(const char* bytes, std::size_t count) {
    if (cancel_requested_) {
        return false;
    }
    fetch_body_.append(bytes, count);
    Tell(kBridgeProgress, static_cast<std::intptr_t>(fetch_body_.size()));
    return !cancel_requested_;
}

void CChromiumBridge::FinishFetch(platform::HttpFetchResult result, long status) {
    std::string body;
    // The swap leaves fetch_body_ empty on every way out, and the page's memory goes with the
    // local string.
    body.swap(fetch_body_);
    // A cancelled fetch ends without a notification and without a reason, whatever its result was.
    if (cancel_requested_) {
        cancel_requested_ = false;
        DeleteTarget(fetch_target_);
        return;
    }
    if (result != platform::HttpFetchResult::kDone) {
        save_error_ = FetchFailureText(result, status, fetch_->FailureReason(), fetch_timeout_);
    } else if (!ReplaceWholeFile(AREA_AS_GIVEN, fetch_target_.c_str(), body)) {
        save_error_ = "no se ha podido escribir la p\xE1gina en " + fetch_target_;
    }
    // The target goes before end is sent, so the program finds no file when it hears of a failure.
    // End comes for success and failure alike; SaveError tells them apart.
    if (!save_error_.empty()) {
        DeleteTarget(fetch_target_);
    }
    Tell(kBridgeEnd, 0);
}

int CChromiumBridge::ProcessEvents() {
    // A program that runs an event loop from a notification comes back
    // here while the transfer is in the middle of a call-back.
    if (notifying_) {
        return 0;
    }
    // What is ready, and no more than a bound of rounds, so that a fast
    // transfer leaves the program's own events their turn.
    constexpr int kMaxRounds = 64;
    // A round that handles nothing ends the loop early; what is left after 64 rounds waits for the
    // next call.
    for (int round = 0; round < kMaxRounds && loop_.RunOnce(std::chrono::milliseconds(0)) > 0;
         ++round) {
    }
    return 0;
}

int CChromiumBridge::CancelSave() {
    if (fetch_ == nullptr || !fetch_->Active()) {
        return 0;
    }
    // From inside a notification the transfer cannot be ended: its next
    // piece stops it.
    if (notifying_) {
        cancel_requested_ = true;
        return 0;
    }
    DropFetch();
    return 0;
}

// The check for an active fetch protects a finished page: once the fetch has ended its target
// belongs to the program, and a later Uninitialize must not delete it.
void CChromiumBridge::DropFetch() {
    if (fetch_ == nullptr || !fetch_->Active()) {
        return;
    }
    fetch_->Stop();
    fetch_body_.clear();
    cancel_requested_ = false;
    DeleteTarget(fetch_target_);
}
