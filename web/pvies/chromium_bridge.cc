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

constexpr std::int64_t kMaxPageBytes = platform::HttpFetchLimits().max_bytes;
constexpr std::chrono::milliseconds kDefaultFetchTimeout{120'000};
constexpr char kDomExpression[] = "document.documentElement.outerHTML";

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

} // namespace

int CChromiumBridge::Initialize() {
    if (browser_.IsRunning()) {
        return 0;
    }
    // A browser that ended leaves its pipes and their reader behind.
    client_.reset();
    browser_.Stop();
    const std::string profile = platform::UserDataDirectory() + "/browser-profile";
    const std::string command = platform::FindProgram(Setting("BrowserCommand", kDefaultBrowser));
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

int CChromiumBridge::Uninitialize() {
    client_.reset();
    browser_.Stop();
    windows_.clear();
    return 0;
}

int CChromiumBridge::IsRunning() {
    return browser_.IsRunning() ? 0 : 1;
}

std::uint32_t CChromiumBridge::WindowOf(const std::string& target_id) {
    const auto known = windows_.find(target_id);
    if (known != windows_.end()) {
        return known->second;
    }
    return windows_[target_id] = ++last_window_;
}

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
        client_->Navigate(page.target.id, address, kCallTimeout);
    }
    return 0;
}

int CChromiumBridge::SaveFile(const char* address_text, const char* target_text) {
    if (address_text == nullptr || target_text == nullptr || target_text[0] == '\0') {
        return 1;
    }
    const std::string address = address_text;
    const std::string target = target_text;
    if (SaveDom(address, target) || CopyLocalFile(address, target)) {
        return 0;
    }
    if (IsWebAddress(address)) {
        return Fetch(address, target) ? 0 : 1;
    }
    return 1;
}

bool CChromiumBridge::SaveDom(const std::string& address, const std::string& target) {
    for (const Page& page : Pages()) {
        if (page.target.url != address) {
            continue;
        }
        const auto dom = client_->EvaluateText(page.target.id, kDomExpression, kCallTimeout);
        if (!dom || !ReplaceWholeFile(AREA_AS_GIVEN, target.c_str(), *dom)) {
            return false;
        }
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
    const std::int32_t size = GetFileSize(AREA_AS_GIVEN, path);
    if (!platform::IsRegularFile(StdText(path)) || size < 0 || size > kMaxPageBytes) {
        return false;
    }
    std::unique_ptr<CBufferedFile> input = OpenBufferedRead(AREA_AS_GIVEN, path, 'b');
    std::string bytes(static_cast<std::size_t>(size), '\0');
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

bool CChromiumBridge::Fetch(const std::string& address, const std::string& target) {
    platform::HttpFetchLimits limits;
    limits.max_bytes = kMaxPageBytes;
    const long timeout = std::strtol(Setting("FetchTimeout", "").c_str(), nullptr, 10);
    limits.total_timeout = timeout > 0 ? std::chrono::milliseconds(timeout) : kDefaultFetchTimeout;
    platform::HttpFetch fetch(loop_, limits);
    std::string body;
    bool done = false;
    bool fetched = false;
    const bool started = fetch.Start(address, {[&](const char* bytes, std::size_t count) {
                                                   body.append(bytes, count);
                                                   link_.Notify(kBridgeProgress, 0);
                                                   return true;
                                               },
                                               [&](platform::HttpFetchResult result, long) {
                                                   done = true;
                                                   fetched =
                                                       result == platform::HttpFetchResult::kDone;
                                               }});
    if (!started) {
        return false;
    }
    link_.Notify(kBridgeBegin, 0);
    // The transfer runs on this thread's loop; the program waits for end.
    loop_.RunUntil([&] { return done; }, limits.total_timeout + limits.connect_timeout);
    fetched = fetched && ReplaceWholeFile(AREA_AS_GIVEN, target.c_str(), body);
    if (!fetched) {
        DeleteTarget(target);
    }
    link_.Notify(kBridgeEnd, 0);
    return true;
}
