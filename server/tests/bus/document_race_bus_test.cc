// Runs under a private session bus (dbus-run-session): RTF documents
// translated by an in-process server over the real English-Spanish engine
// and the shipped filter selector and filters, while a second thread puts
// links in the place of every file and directory that the translation
// makes on its way, the moment each appears: the export's work directory
// beside the target, the files in it, the scratch directories under the
// temporary area, the work document, its partial file and the filters'
// scratch files. Nothing outside the roots may be made, changed or
// removed, the outside file never takes the target's place, and the
// server holds on to no more descriptors for it.
// LV_RACE_SECONDS makes the run as long as asked (the short run
// of the test suite translates a few documents).
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "documents/tests/conversion_test_support.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/dbus/bus_connection.h"
#include "platform/dbus/bus_text.h"
#include "server/automation_bus_names.h"
#include "server/automation_bus_server.h"
#include "server/tests/bus/bus_client.h"
#include "server/tests/bus/served_engine.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBusName = "org.varnemont.Tessaline.DocumentRaceTest";
constexpr const char* kTargetName = "translated.rtf";
constexpr const char* kVictimText = "the file outside the roots";

// A document with a footnote, so that the RTF writer makes its scratch
// file for footnotes too.
constexpr const char* kSource =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n"
    "\\pard The cat sleeps.{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} The dog "
    "runs.}\\par\n"
    "\\pard The black cat eats the fish.\\par\n}\n";

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsRealDirectory(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

bool IsRealFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// How many descriptors the process has open.
std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// What lies outside the roots: every entry's name, kind and contents.
std::map<std::string, std::string> Snapshot(const fs::path& directory) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        const fs::path path = entry.path();
        entries[path.string()] = entry.is_symlink()     ? "link"
                                 : entry.is_directory() ? "directory"
                                                        : FileContents(path.string());
    }
    return entries;
}

// Watches the target's directory and the temporary area, and every
// directory of the translation's making that appears in them, and puts a
// link in the place of what appears: a directory goes elsewhere under
// another name and a link to the outside directory takes its name; a file
// is moved away and a link to the outside file takes its name, by turns a
// symbolic and a hard one; beside a work document a link to the outside
// file, by turns of either kind, waits under its partial name.
class LinkRacer {
public:
    LinkRacer(fs::path targetDirectory, fs::path temporary, fs::path outside, fs::path victim)
        : targetDirectory_(std::move(targetDirectory)), temporary_(std::move(temporary)),
          outside_(std::move(outside)), victim_(std::move(victim)) {
        notify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        Watch(targetDirectory_);
        Watch(temporary_);
        for (const auto& entry : fs::directory_iterator(temporary_)) {
            Appeared(temporary_, entry.path().filename().string());
        }
        thread_ = std::thread([this] { Run(); });
    }
    LinkRacer(const LinkRacer&) = delete;
    LinkRacer& operator=(const LinkRacer&) = delete;
    ~LinkRacer() {
        Stop();
        ::close(notify_);
    }

    void Stop() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    int directoriesSwapped = 0;
    int filesSwapped = 0;
    int linksPlanted = 0;
    int hardLinks = 0;

private:
    void Watch(const fs::path& directory) {
        const int watch = ::inotify_add_watch(notify_, directory.c_str(), IN_CREATE | IN_MOVED_TO);
        if (watch >= 0) {
            watched_[watch] = directory;
        }
    }

    // A directory in its place elsewhere, watched there; a link to the
    // outside directory under its name.
    void SwapDirectory(const fs::path& directory, const std::string& name) {
        const fs::path moved = directory / (name + "-moved");
        std::error_code error;
        fs::rename(directory / name, moved, error);
        if (error) {
            return;
        }
        Watch(moved);
        fs::create_directory_symlink(outside_, directory / name, error);
        ++directoriesSwapped;
        for (const auto& entry : fs::directory_iterator(moved, error)) {
            Appeared(moved, entry.path().filename().string());
        }
    }

    // A link to the outside file under `path`: a hard one every other
    // time.
    bool PutLink(const fs::path& path) {
        std::error_code error;
        if (++links_ % 2 == 0) {
            fs::create_hard_link(victim_, path, error);
            hardLinks += error ? 0 : 1;
        } else {
            fs::create_symlink(victim_, path, error);
        }
        return !error;
    }

    void SwapFile(const fs::path& directory, const std::string& name) {
        std::error_code error;
        fs::rename(directory / name, directory / (name + "-moved"), error);
        if (error) {
            return;
        }
        filesSwapped += PutLink(directory / name) ? 1 : 0;
    }

    void Appeared(const fs::path& directory, const std::string& name) {
        const fs::path path = directory / name;
        if (EndsWith(name, "-moved")) {
            return;
        }
        if (IsRealDirectory(path)) {
            if (StartsWith(name, std::string(".") + kTargetName + ".part-") ||
                (directory == temporary_ && StartsWith(name, "lv"))) {
                SwapDirectory(directory, name);
            }
            return;
        }
        if (!IsRealFile(path) || directory == targetDirectory_) {
            return;
        }
        if (StartsWith(name, "TEMP") && EndsWith(name, ".$$$")) {
            // Every other work document waits with a link under its
            // partial name; the others are swapped themselves.
            if (++seen_ % 2 == 0) {
                linksPlanted += PutLink(path.string() + ".part") ? 1 : 0;
            } else {
                SwapFile(directory, name);
            }
            return;
        }
        if (name == ".work-directory") {
            return;
        }
        SwapFile(directory, name);
    }

    void Run() {
        alignas(inotify_event) char buffer[8192];
        while (!stop_) {
            pollfd ready{notify_, POLLIN, 0};
            if (::poll(&ready, 1, 5) <= 0) {
                continue;
            }
            const ssize_t got = ::read(notify_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const auto directory = watched_.find(event->wd);
                if (event->len > 0 && directory != watched_.end()) {
                    Appeared(directory->second, event->name);
                }
            }
        }
    }

    fs::path targetDirectory_;
    fs::path temporary_;
    fs::path outside_;
    fs::path victim_;
    int notify_ = -1;
    std::map<int, fs::path> watched_;
    int seen_ = 0;
    int links_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class DocumentRaceBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TEMP", temp_.Path().c_str(), 1);
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        for (const char* library :
             {"libfltsel32.so", "libfltrtf32.so", "libfltasc32.so", "libflthtm32.so"}) {
            fs::copy_file(fs::path(LV_RUN_DIR) / library, run_.Dir() / library);
        }
        engine_.Initialize(CWideString());
        root_ = fs::path(files_.Path()) / "root";
        outside_ = fs::path(files_.Path()) / "outside";
        fs::create_directories(root_ / "out");
        fs::create_directories(outside_ / "inner");
        std::ofstream(outside_ / "victim.txt") << kVictimText;
        std::ofstream(root_ / "in.rtf") << kSource;
        AutomationBusLimits limits;
        limits.documentRoots = {root_.string()};
        served_.emplace(kBusName, engine_, locks_, limits);
        ASSERT_TRUE(served_->ok());
        client_ = Connect();
        ASSERT_NE(client_, nullptr);
        session_ = CreateInstance(*client_, kBusName);
        ASSERT_FALSE(session_.empty());
    }

    void TearDown() override {
        client_.reset();
        served_.reset();
    }

    std::int32_t Member(const char* method, std::vector<BusValue> arguments = {}) {
        const BusReply reply =
            client_->Call(kBusName, session_, kMtApiInterface, method, arguments, "i");
        EXPECT_TRUE(reply.ok()) << method << ": " << reply.errorName;
        return reply.ok() ? std::get<std::int32_t>(reply.results[0]) : -999;
    }

    // One translation of the source into the target; its last answer.
    std::int32_t Translate() {
        const std::int32_t started =
            Member("TransDocStart", {Utf16FromUtf8((root_ / "in.rtf").string()),
                                     Utf16FromUtf8((root_ / "out" / kTargetName).string())});
        if (started != 0) {
            return started;
        }
        std::int32_t answer;
        int steps = 0;
        do {
            answer = Member("TransDocContinue");
        } while (answer >= 10 && answer <= 90 && ++steps < 100);
        return answer;
    }

    EnvironmentGuard environment_{"TEMP"};
    TempDirectory temp_;
    TempDirectory files_;
    fs::path root_;
    fs::path outside_;
    RunDirectory run_;
    CTranslationEngine engine_;
    ServerLockCount locks_{1, [] {}};
    std::optional<ServedEngine> served_;
    std::unique_ptr<BusConnection> client_;
    std::string session_;
};

TEST_F(DocumentRaceBusTest, LinksRacedAgainstEveryWorkFileReachNothingOutside) {
    ASSERT_EQ(Translate(), 100);
    const std::string clean = FileContents((root_ / "out" / kTargetName).string());
    EXPECT_NE(clean.find("El gato duerme."), std::string::npos) << clean;

    const std::map<std::string, std::string> before = Snapshot(outside_);
    const std::size_t descriptors = OpenDescriptors();
    const char* asked = std::getenv("LV_RACE_SECONDS");
    const auto length = std::chrono::seconds(asked != nullptr ? std::atoi(asked) : 0);
    const auto start = std::chrono::steady_clock::now();
    int translations = 0;
    int written = 0;
    LinkRacer racer(root_ / "out", temp_.Path(), outside_, outside_ / "victim.txt");
    while (translations < 6 || std::chrono::steady_clock::now() - start < length) {
        written += Translate() == 100 ? 1 : 0;
        ++translations;
        ASSERT_EQ(Snapshot(outside_), before) << "after translation " << translations;
        // Nor does the outside file take the target's place.
        std::error_code error;
        ASSERT_FALSE(fs::equivalent(root_ / "out" / kTargetName, outside_ / "victim.txt", error))
            << "after translation " << translations;
    }
    racer.Stop();
    std::cout << translations << " translations, " << written << " written, "
              << racer.directoriesSwapped << " directories and " << racer.filesSwapped
              << " files swapped for links, " << racer.linksPlanted
              << " links put under partial names, " << racer.hardLinks << " of the links hard, in "
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                  start)
                     .count()
              << " s\n";
    EXPECT_GT(racer.directoriesSwapped, 0);
    EXPECT_GT(racer.filesSwapped + racer.linksPlanted, 0);
    EXPECT_GT(racer.hardLinks, 0);
    EXPECT_EQ(FileContents((outside_ / "victim.txt").string()), kVictimText);
    // The directories the run made and lost to the links are not held on
    // beyond a few (two descriptors each).
    EXPECT_LT(OpenDescriptors(), descriptors + 64);

    // The server still translates once the links are gone.
    fs::remove_all(root_ / "out");
    fs::create_directory(root_ / "out");
    EXPECT_EQ(Translate(), 100);
}

} // namespace
