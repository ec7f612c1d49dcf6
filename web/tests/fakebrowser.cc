// A stand-in browser for the Navigator-role bridge's tests: it owns the
// browser's bus name and answers the "WWW_" topics there.
//
//   fakebrowser --ready FILE --log FILE [--page FILE] [--no-end] [--end-twice]
//               [--window ID ADDRESS TITLE]... [--page-for ADDRESS FILE]...
//
// --ready is written once the name is owned; --log receives "TOPIC ITEM",
// one request a line, and after "WWW_OpenURL" the line "caller NAME" with the
// caller's unique bus name, and "saved" once the save and its calls to the
// bridge are done. "WWW_ListWindows" answers the window ids ended by 0,
// "WWW_GetWindowInfo" a window's address and title (the first window's for
// an unknown id), "WWW_ShowFile" the first window. "WWW_OpenURL" answers
// the first window (0 when there is none, and then nothing is saved), then
// writes the --page file (the --page-for file of the item's address, when
// one is given) into the item's target in
// three pieces, calling the bridge named by the item ("WWW_BeginProgress",
// "WWW_MakingProgress" per piece, then a poke of "WWW_EndProgress": never
// with --no-end, twice with --end-twice).

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "platform/dbus/bus_connection.h"
#include "platform/dbus/bus_text.h"
#include "web/bridge/dde_arguments.h"

namespace {

constexpr const char* kInterface = "org.varnemont.WwwTopics";

struct Window {
    std::uint32_t id;
    std::string address;
    std::string title;
};

struct Options {
    std::string ready;
    std::string log;
    std::string page;
    int ends = 1;
    std::vector<Window> windows;
    std::map<std::string, std::string> pages;
};

// A save to carry out after the answer to "WWW_OpenURL" has gone.
struct Save {
    std::string address;
    std::string bridge;
    std::string path;
    std::string target;
};

std::string Text(const BusValue& value) {
    const auto* text = std::get_if<std::u16string>(&value);
    return text == nullptr ? std::string() : Utf8FromUtf16(*text);
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const int left = argc - i - 1;
        if (option == "--ready" && left >= 1) {
            options.ready = argv[++i];
        } else if (option == "--log" && left >= 1) {
            options.log = argv[++i];
        } else if (option == "--page" && left >= 1) {
            options.page = argv[++i];
        } else if (option == "--no-end") {
            options.ends = 0;
        } else if (option == "--end-twice") {
            options.ends = 2;
        } else if (option == "--window" && left >= 3) {
            options.windows.push_back(
                {static_cast<std::uint32_t>(std::stoul(argv[i + 1])), argv[i + 2], argv[i + 3]});
            i += 3;
        } else if (option == "--page-for" && left >= 2) {
            options.pages[argv[i + 1]] = argv[i + 2];
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (options.ready.empty() || options.log.empty()) {
        return std::nullopt;
    }
    return options;
}

class FakeBrowser {
public:
    FakeBrowser(BusConnection& bus, Options options) : bus_(bus), options_(std::move(options)) {}

    BusReply Request(const BusCall& call) {
        const std::string topic = Text(call.arguments[0]);
        const std::string item = Text(call.arguments[1]);
        {
            std::ofstream log(options_.log, std::ios::app);
            log << topic << ' ' << item << '\n';
            if (topic == "WWW_OpenURL") {
                log << "caller " << call.sender << '\n';
            }
        }
        const std::uint32_t first = options_.windows.empty() ? 0 : options_.windows[0].id;
        std::string reply;
        if (topic == "WWW_ListWindows") {
            std::vector<DdeValue> words;
            for (const Window& window : options_.windows) {
                words.emplace_back(window.id);
            }
            words.emplace_back(std::uint32_t{0});
            for (const DdeValue& word : words) {
                reply += BuildDdeReply("DW", {word});
            }
        } else if (topic == "WWW_GetWindowInfo") {
            const auto values = ReadDdeArguments("DW", item);
            const Window* found = options_.windows.empty() ? nullptr : &options_.windows[0];
            for (const Window& window : options_.windows) {
                if (values && std::get<std::uint32_t>((*values)[0]) == window.id) {
                    found = &window;
                }
            }
            if (found != nullptr) {
                reply = BuildDdeReply("QCS,QCS", {found->address, found->title});
            }
        } else if (topic == "WWW_ShowFile") {
            reply = BuildDdeReply("DW", {first});
        } else if (topic == "WWW_OpenURL") {
            const auto values = ReadDdeArguments("QCS,QCS,DW,DW,QCS,QCS,CS", item);
            reply = BuildDdeReply("DW", {first});
            if (values && first != 0) {
                const std::lock_guard<std::mutex> lock(mutex_);
                saves_.push({std::get<std::string>((*values)[0]), call.sender,
                             "/org/varnemont/WwwTopics/" + std::get<std::string>((*values)[6]),
                             std::get<std::string>((*values)[1])});
                wake_.notify_one();
            }
        }
        return BusReply{{Bytes(reply)}, {}, {}};
    }

    // Carries out the saves, one after another, for ever.
    void RunSaves() {
        for (;;) {
            Save save;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return !saves_.empty(); });
                save = saves_.front();
                saves_.pop();
            }
            Carry(save);
        }
    }

private:
    void Call(const Save& save, const char* method, const char* topic, const std::string& data) {
        bus_.Call(save.bridge, save.path, kInterface, method,
                  {Utf16FromUtf8(topic), Utf16FromUtf8(data)},
                  method == std::string("Poke") ? "" : "ay");
    }

    void Carry(const Save& save) {
        Call(save, "Request", "WWW_BeginProgress",
             BuildDdeArguments("DW,QCS", {1u, std::string("Loading")}));
        const auto own = options_.pages.find(save.address);
        const std::string page =
            ReadFile(own != options_.pages.end() ? own->second : options_.page);
        std::ofstream target(save.target, std::ios::binary | std::ios::trunc);
        const std::size_t piece = page.size() / 3 + 1;
        for (std::size_t at = 0; at < page.size(); at += piece) {
            target << page.substr(at, piece) << std::flush;
            Call(save, "Request", "WWW_MakingProgress",
                 BuildDdeArguments("DW,QCS,DW", {1u, std::string("Loading"), std::uint32_t(at)}));
        }
        target.close();
        for (int end = 0; end < options_.ends; ++end) {
            Call(save, "Poke", "WWW_EndProgress", BuildDdeArguments("DW", {1u}));
        }
        std::ofstream(options_.log, std::ios::app) << "saved\n";
    }

    BusConnection& bus_;
    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::queue<Save> saves_;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        return 2;
    }
    std::string error;
    std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    if (bus == nullptr || !bus->RequestName("org.varnemont.WwwTopics.NETSCAPE", error)) {
        return 1;
    }
    FakeBrowser browser(*bus, *options);
    std::vector<BusMethod> methods = {{kInterface, "Request", "ss", "ay",
                                       [&](const BusCall& call) { return browser.Request(call); }}};
    if (!bus->AddObject("/org/varnemont/WwwTopics/NETSCAPE", std::move(methods), error)) {
        return 1;
    }
    bus->ServeInBackground();
    std::ofstream(options->ready) << "ready\n";
    browser.RunSaves();
}
