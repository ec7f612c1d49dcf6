// Inputs far larger than anyone types, through the translation server and
// lvtrans of the run directory, English to Spanish:
//
//   dbus-run-session -- bench_long_inputs [--quick]
//
// The server part needs a session bus of its own (dbus-run-session), on
// which the benchmark starts the run directory's lexsrv. It prints, beside
// the goals, never checking them:
//
// - one word ("Qzmark" and x's) of 100 KB and of 1 MiB, the most the server
//   takes: the server's mean Translate time over at least ten calls and two
//   seconds, and lvtrans's least time of ten less its least start-up of
//   ten, and for each the ratio of the two (goal: at most 12, the length's
//   10 and a little);
// - the server translating 1 MiB of sentences and sent SIGTERM: the time
//   from the signal to its end (goal: under a second);
// - lvtrans over one line of sentences of 1 MB and of 10 MB, over 200,000
//   and 2,000,000 lines of one letter each, and over a run of 10,000 and of
//   100,000 '!': each pair's processor times and their ratio (goal near 10);
// - lvtrans --document over an RTF document of 70,000 fonts, more than a
//   document holds: the time until it is refused.
//
// "--quick" leaves out the largest of each pair (and the ratios), which
// take minutes.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/scratch_directory.h"
#include "platform/child_process.h"
#include "platform/dbus/bus_connection.h"
#include "platform/dbus/bus_text.h"

namespace {

constexpr char kBusName[] = "org.varnemont.Tessaline";
constexpr char kEnglishSpanishPath[] =
    "/org/varnemont/Tessaline/Class/096146a8a2a711cfa0a700aa006db52a";
constexpr char kServerClassPath[] =
    "/org/varnemont/Tessaline/Class/096146a7a2a711cfa0a700aa006db52a";
constexpr char kFactory[] = "org.varnemont.Tessaline.ClassFactory1";
constexpr char kMtApi[] = "org.varnemont.Tessaline.MTApi1";
constexpr std::size_t kServerLargest = 1024 * 1024;
// The runs of each word: the server's mean and lvtrans's least count.
constexpr int kRuns = 10;
// The server's clock counts in ticks of 10 ms: a short call is repeated
// until its calls have taken this much of the server's processor time.
constexpr double kLeastServerSeconds = 2.0;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Program(const char* name) {
    return std::string(LV_RUN_DIR) + "/" + name;
}

std::string LongWord(std::size_t bytes) {
    return "Qzmark" + std::string(bytes - 6, 'x');
}

std::string Repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() + piece.size() <= bytes) {
        text += piece;
    }
    return text;
}

class Lvtrans {
public:
    explicit Lvtrans(const std::string& directory) : directory_(directory) {
        const std::string one = Write("one.txt", "The cat sleeps.\n");
        for (int run = 0; run < kRuns; ++run) {
            const double seconds = Seconds({"--from", "en", "--to", "es", one});
            startUp_ = run == 0 ? seconds : std::min(startUp_, seconds);
        }
    }

    // The processor time of lvtrans translating `text` less its start-up's,
    // the least of `runs`; -1 when it could not run or failed.
    double Text(const std::string& text, int runs = 1) {
        const std::string input = Write("in.txt", text);
        double best = -1;
        for (int run = 0; run < runs; ++run) {
            const double seconds = Seconds({"--from", "en", "--to", "es", input});
            if (seconds < 0) {
                return -1;
            }
            best = best < 0 ? seconds : std::min(best, seconds);
        }
        return std::max(best - startUp_, 1e-6);
    }

    // The time of lvtrans --document over `document` (an RTF text), and
    // its exit status.
    double Document(const std::string& document, int& status) {
        const std::string source = Write("in.rtf", document);
        const std::string target = directory_ + "/out.rtf";
        platform::ChildRun run;
        if (!platform::RunMeasured(Program("lvtrans"),
                                   {"--from", "en", "--to", "es", "--document", source, target},
                                   directory_ + "/out.txt", run)) {
            status = -1;
            return -1;
        }
        status = run.exitStatus;
        return run.seconds;
    }

    double StartUp() const { return startUp_; }

private:
    std::string Write(const char* name, const std::string& text) const {
        const std::string path = directory_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    double Seconds(const std::vector<std::string>& arguments) const {
        platform::ChildRun run;
        if (!platform::RunMeasured(Program("lvtrans"), arguments, directory_ + "/out.txt", run) ||
            run.exitStatus != 0) {
            return -1;
        }
        return run.cpuSeconds;
    }

    std::string directory_;
    double startUp_ = 0;
};

// The run directory's lexsrv on the session bus, and a session of its
// English-Spanish translator. The registration it writes at its start goes
// into `directory`, not into the user's settings.
class Server {
public:
    explicit Server(const std::string& directory)
        : program_(Program("lexsrv"), {},
                   {"XDG_CONFIG_HOME=" + directory + "/config",
                    "XDG_DATA_HOME=" + directory + "/data"}) {
        std::string error;
        bus_ = BusConnection::OpenSessionBus(error);
        if (!bus_ || !program_.IsRunning()) {
            std::fprintf(stderr, "no session bus or no lexsrv (%s): run under dbus-run-session\n",
                         error.c_str());
            return;
        }
        const auto end = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < end) {
            const BusReply made =
                bus_->Call(kBusName, kEnglishSpanishPath, kFactory, "CreateInstance", {}, "o");
            if (made.ok()) {
                session_ = std::get<BusObjectPath>(made.results[0]).path;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    bool IsReady() const { return !session_.empty(); }

    // The server's processor time for one Translate call of `text`, the
    // mean of at least kRuns calls and of as many as take
    // kLeastServerSeconds, after one call that fills the caches; -1 when
    // one failed.
    double Translate(const std::string& text) {
        const std::u16string clientText = Utf16FromUtf8(text);
        if (!Call(clientText)) {
            return -1;
        }
        const double before = program_.CpuSeconds();
        int runs = 0;
        while (runs < kRuns || program_.CpuSeconds() - before < kLeastServerSeconds) {
            if (!Call(clientText)) {
                return -1;
            }
            ++runs;
        }
        return (program_.CpuSeconds() - before) / runs;
    }

    // Sends SIGTERM while a Translate of `text` is under way, from a
    // client of its own: the seconds from the signal to the server's end,
    // -1 when it did not end within a minute.
    double StopDuring(const std::string& text) {
        std::atomic<bool> answered{false};
        std::thread client([&] {
            std::string error;
            auto bus = BusConnection::OpenSessionBus(error);
            if (bus) {
                const BusReply made =
                    bus->Call(kBusName, kEnglishSpanishPath, kFactory, "CreateInstance", {}, "o");
                if (made.ok()) {
                    bus->Call(kBusName, std::get<BusObjectPath>(made.results[0]).path, kMtApi,
                              "Translate", {Utf16FromUtf8(text)}, "s", std::chrono::hours(1));
                }
            }
            answered = true;
        });
        // The server serves one call at a time: a short call left without
        // an answer shows the long one under way.
        while (!answered && bus_->Call(kBusName, kServerClassPath, kMtApi, "Version", {}, "s",
                                       std::chrono::milliseconds(100))
                                .ok()) {
        }
        const auto start = Clock::now();
        program_.Terminate();
        const int status = program_.WaitFor(60);
        const double seconds = SecondsSince(start);
        client.join();
        return status == 0 ? seconds : -1;
    }

private:
    bool Call(const std::u16string& text) {
        return bus_
            ->Call(kBusName, session_, kMtApi, "Translate", {text}, "s", std::chrono::hours(1))
            .ok();
    }

    platform::RunningProgram program_;
    std::unique_ptr<BusConnection> bus_;
    std::string session_;
};

void PrintPair(const char* what, double small, double large, const char* goal) {
    std::printf("%-58s %9.3f s  %9.3f s  ratio %6.1f  (%s)\n", what, small, large,
                small > 0 && large > 0 ? large / small : 0.0, goal);
}

std::string FontDocument(int fonts) {
    std::string text = "{\\rtf1\\ansi{\\fonttbl";
    for (int f = 0; f < fonts; ++f) {
        text += "{\\f" + std::to_string(f) + "\\fnil Font" + std::to_string(f) + ";}";
    }
    return text + "}\\f1 The cat sleeps.\\par}";
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    const ScratchDirectory scratch("bench_long_inputs_");
    if (scratch.path.empty()) {
        std::fprintf(stderr, "no scratch directory could be made\n");
        return 1;
    }
    Lvtrans lvtrans(scratch.path);
    std::printf("lvtrans start-up: %.3f s of processor time (taken off the lvtrans times below)\n",
                lvtrans.StartUp());

    const std::string word100k = LongWord(100 * 1000);
    const std::string word1m = LongWord(kServerLargest);
    {
        Server server(scratch.path);
        if (server.IsReady()) {
            PrintPair("server Translate, one word of 100 KB and of 1 MiB",
                      server.Translate(word100k), server.Translate(word1m), "goal at most 12");
            std::printf("%-58s %9.3f s  (goal under 1 s)\n",
                        "server ended after SIGTERM during 1 MiB of sentences",
                        server.StopDuring(
                            Repeated("The black cat sleeps in the garden. ", kServerLargest)));
        }
    }
    PrintPair("lvtrans, one word of 100 KB and of 1 MiB", lvtrans.Text(word100k + "\n", kRuns),
              lvtrans.Text(word1m + "\n", kRuns), "goal at most 12");

    const std::string sentences = "The black cat sleeps in the garden. Where do you live? ";
    const struct {
        const char* what;
        std::string piece;
        std::size_t small;
        std::size_t large;
    } pairs[] = {
        {"lvtrans, one line of sentences of 1 MB and of 10 MB", sentences, 1'000'000, 10'000'000},
        {"lvtrans, 200,000 and 2,000,000 lines of one letter", "a\n", 400'000, 4'000'000},
        {"lvtrans, a run of 10,000 and of 100,000 '!'", "!", 10'000, 100'000},
    };
    for (const auto& pair : pairs) {
        const double small = lvtrans.Text(Repeated(pair.piece, pair.small) + "\n");
        const double large = quick ? 0 : lvtrans.Text(Repeated(pair.piece, pair.large) + "\n");
        PrintPair(pair.what, small, large, "goal near 10");
    }

    int status = 0;
    const double fonts = lvtrans.Document(FontDocument(70'000), status);
    std::printf("%-58s %9.3f s  (exit status %d; more fonts than a document holds)\n",
                "lvtrans --document, an RTF document of 70,000 fonts", fonts, status);
    return 0;
}
