// Runs the built lexsrv in the run directory under a private session bus
// (dbus-run-session), whose bus starts it from the activation file that an
// install writes into $XDG_DATA_HOME: the test sets XDG_DATA_HOME and
// XDG_CONFIG_HOME for the bus and for itself.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dbus/bus_connection.h"
#include "platform/dbus/bus_text.h"
#include "platform/registry_store.h"
#include "platform/tests/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryRoot;
using platform::RegistryStatus;
using platform::RegistryStore;

constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
constexpr char kBusName[] = "org.varnemont.Tessaline";
constexpr char kServerClassPath[] =
    "/org/varnemont/Tessaline/Class/096146a7a2a711cfa0a700aa006db52a";
constexpr char kEnglishSpanishPath[] =
    "/org/varnemont/Tessaline/Class/096146a8a2a711cfa0a700aa006db52a";
constexpr char kMtApi[] = "org.varnemont.Tessaline.MTApi1";

std::string Program() {
    return fs::canonical(TEST_PROGRAM).string();
}

fs::path ServiceFile() {
    return fs::path(std::getenv("XDG_DATA_HOME")) /
           "dbus-1/services/org.varnemont.Tessaline.service";
}

std::string FileText(const fs::path& name) {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// In a child process: becomes `program` with `arguments`.
[[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

pid_t Start(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        Exec(Program(), arguments);
    }
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunServer(const std::vector<std::string>& arguments) {
    return Wait(Start(arguments));
}

// Waits for `child` to end within `limit`: its status as Wait gives it, or
// -1 when it is still running.
int WaitWithin(pid_t child, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// What a run of a program printed and how it ended.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string errors;
};

// Runs `program` with `arguments`, `input` as its standard input, and the
// variable `variable` of the environment set to `value` when one is given.
ProgramRun RunCapturing(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& input = "", const char* variable = nullptr,
                        const char* value = nullptr) {
    const TempDirectory directory;
    const std::string in = directory.Path() + "/in";
    const std::string out = directory.Path() + "/out";
    const std::string errors = directory.Path() + "/errors";
    std::ofstream(in, std::ios::binary) << input;
    const pid_t child = ::fork();
    if (child == 0) {
        if (variable != nullptr) {
            ::setenv(variable, value, 1);
        }
        if (!std::freopen(in.c_str(), "r", stdin) || !std::freopen(out.c_str(), "w", stdout) ||
            !std::freopen(errors.c_str(), "w", stderr)) {
            ::_exit(127);
        }
        Exec(program, arguments);
    }
    ProgramRun run;
    run.status = Wait(child);
    run.out = FileText(out);
    run.errors = FileText(errors);
    return run;
}

// In a client process of its own: a new English-Spanish session of the
// server, whose path goes into `session`, and `text` translated in it.
// "text:" and the translation, or the failed call's error name.
std::string TranslateInNewSession(BusConnection* bus, const std::string& text, std::string& session,
                                  const std::function<void()>& onSession = {}) {
    const BusReply made =
        bus ? bus->Call(kBusName, kEnglishSpanishPath, "org.varnemont.Tessaline.ClassFactory1",
                        "CreateInstance", {}, "o")
            : BusReply::Error("no session bus", "");
    if (!made.ok()) {
        return made.errorName;
    }
    session = std::get<BusObjectPath>(made.results[0]).path;
    if (onSession) {
        onSession();
    }
    const BusReply translated = bus->Call(kBusName, session, kMtApi, "Translate",
                                          {Utf16FromUtf8(text)}, "s", std::chrono::minutes(30));
    return translated.ok()
               ? "text:" + Utf8FromUtf16(std::get<std::u16string>(translated.results[0]))
               : translated.errorName;
}

// The run directory's lvtrans, beside the server.
std::string Lvtrans() {
    return (fs::path(Program()).parent_path() / "lvtrans").string();
}

std::string StoreValue(const std::string& key) {
    RegistryStore store;
    std::string value;
    if (store.Load() != RegistryStatus::kOk ||
        store.Read(kClasses, key, "", value) != RegistryStatus::kOk) {
        return "(missing)";
    }
    return value;
}

class LexsrvProgramTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);
        ASSERT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
        fs::remove_all(std::getenv("XDG_DATA_HOME"));
        fs::remove_all(std::getenv("XDG_CONFIG_HOME"));
        fs::create_directories(std::getenv("XDG_DATA_HOME"));
        fs::create_directories(std::getenv("XDG_CONFIG_HOME"));
        std::string error;
        client_ = BusConnection::OpenSessionBus(error);
        ASSERT_NE(client_, nullptr) << error;
    }

    bool NameOwned() {
        const BusReply reply =
            client_->Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", {std::u16string(u"org.varnemont.Tessaline")}, "b");
        return reply.ok() && std::get<bool>(reply.results[0]);
    }

    // True when the name's ownership reaches `owned` within `limit`.
    bool WaitForName(bool owned, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (NameOwned() == owned) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return NameOwned() == owned;
    }

    // The server's idle time, shortened for the test.
    static void SetIdleSeconds(const char* seconds) {
        RegistryStore store;
        ASSERT_TRUE(store.LockForUpdate());
        ASSERT_EQ(store.Load(), RegistryStatus::kOk);
        const std::string key = "MTAPI\\Servers\\" + fs::path(Program()).parent_path().string() +
                                "/tessaline\\IdleExitSeconds";
        store.Write(kClasses, key, "", seconds);
        ASSERT_EQ(store.Save(), RegistryStatus::kOk);
    }

    std::unique_ptr<BusConnection> client_;
};

TEST_F(LexsrvProgramTest, InstallWritesTheTreeAndTheActivationFileTheSameEachTime) {
    ASSERT_EQ(RunServer({"/install"}), 0);
    EXPECT_EQ(StoreValue("MTAPI\\Translators\\Tessaline.English.Spanish.1\\9to10"),
              "English/Spanish");
    RegistryStore store;
    ASSERT_EQ(store.Load(), RegistryStatus::kOk);
    std::vector<std::string> pairKeys;
    std::string name;
    const std::string pairKey = "MTAPI\\Translators\\Tessaline.English.Spanish.1\\9to10";
    for (std::size_t i = 0; store.EnumerateKey(kClasses, pairKey, i, name) == RegistryStatus::kOk;
         ++i) {
        pairKeys.push_back(name);
    }
    EXPECT_EQ(pairKeys, (std::vector<std::string>{"10", "12", "16", "22", "7"}));
    EXPECT_EQ(store.EnumerateKey(kClasses, "MTAPI\\Translators\\Tessaline.English.Spanish.1\\Name",
                                 0, name),
              RegistryStatus::kNotFound);
    EXPECT_EQ(StoreValue("CLSID\\{096146a8-a2a7-11cf-a0a7-00aa006db52a}\\LocalServer32"),
              Program() + " /Automation");
    EXPECT_EQ(FileText(ServiceFile()), "[D-BUS Service]\nName=org.varnemont.Tessaline\nExec=\"" +
                                           Program() + "\" /Automation\n");

    const std::string first = FileText(platform::RegistryStoreFileName());
    ASSERT_EQ(RunServer({"/INSTALL"}), 0);
    EXPECT_EQ(FileText(platform::RegistryStoreFileName()), first);
}

TEST_F(LexsrvProgramTest, UninstallKeepsAnotherVersionOfATranslator) {
    ASSERT_EQ(RunServer({"/install"}), 0);
    {
        RegistryStore store;
        ASSERT_TRUE(store.LockForUpdate());
        ASSERT_EQ(store.Load(), RegistryStatus::kOk);
        store.Write(kClasses, "Tessaline.English.Spanish.2\\CLSID", "", "{second}");
        ASSERT_EQ(store.Save(), RegistryStatus::kOk);
    }
    EXPECT_EQ(RunServer({"/uninstall"}), 1);
    EXPECT_EQ(StoreValue("Tessaline.English.Spanish\\CurVer"), "Tessaline.English.Spanish.2");
    EXPECT_EQ(StoreValue("Tessaline.English.Spanish\\CLSID"), "{second}");
    EXPECT_EQ(StoreValue("Tessaline.Spanish.English\\CLSID"), "(missing)");
    EXPECT_FALSE(fs::exists(ServiceFile()));
}

TEST_F(LexsrvProgramTest, TheBusStartsTheServerWhichEndsWhenIdle) {
    ASSERT_EQ(RunServer({"/install"}), 0);
    SetIdleSeconds("1");
    const BusReply version = client_->Call(kBusName, kServerClassPath, kMtApi, "Version", {}, "s");
    ASSERT_TRUE(version.ok()) << version.errorName << ": " << version.errorMessage;
    EXPECT_EQ(std::get<std::u16string>(version.results[0]), u"2.0.0, VC5.0, 0, 0");
    EXPECT_TRUE(WaitForName(false, std::chrono::seconds(15)));
}

TEST_F(LexsrvProgramTest, AnActivatedServerEndsWithItsLastSession) {
    ASSERT_EQ(RunServer({"/install"}), 0);
    for (const bool killClient : {false, true}) {
        SCOPED_TRACE(killClient ? "client killed" : "session released");
        // The session is made by a client of its own, so that killing it
        // shows the server a peer leaving the bus.
        int toParent[2];
        ASSERT_EQ(::pipe(toParent), 0);
        const pid_t client = ::fork();
        if (client == 0) {
            ::close(toParent[0]);
            std::string error;
            const auto bus = BusConnection::OpenSessionBus(error);
            std::string path;
            std::string answer = TranslateInNewSession(bus.get(), "The black cat sleeps.", path);
            if (!path.empty() && !killClient) {
                bus->Call(kBusName, path, "org.varnemont.Tessaline.Session1", "Release", {}, "");
            }
            answer += '\n';
            static_cast<void>(::write(toParent[1], answer.data(), answer.size()));
            ::pause();
            ::_exit(0);
        }
        ::close(toParent[1]);
        std::string answer;
        char c = 0;
        while (::read(toParent[0], &c, 1) == 1 && c != '\n') {
            answer += c;
        }
        ::close(toParent[0]);
        EXPECT_EQ(answer, "text:El gato negro duerme.");
        if (killClient) {
            EXPECT_TRUE(NameOwned());
            ::kill(client, SIGKILL);
        }
        EXPECT_TRUE(WaitForName(false, std::chrono::seconds(15)));
        ::kill(client, SIGKILL);
        Wait(client);
    }
}

TEST_F(LexsrvProgramTest, AUserStartedServerRunsUntilSigterm) {
    const pid_t server = Start({});
    ASSERT_TRUE(WaitForName(true, std::chrono::seconds(30)));
    std::string error;
    const BusReply made =
        client_->Call(kBusName, kEnglishSpanishPath, "org.varnemont.Tessaline.ClassFactory1",
                      "CreateInstance", {}, "o");
    ASSERT_TRUE(made.ok()) << made.errorName;
    client_->Call(kBusName, std::get<BusObjectPath>(made.results[0]).path,
                  "org.varnemont.Tessaline.Session1", "Release", {}, "");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(NameOwned());
    // A second server finds the name taken and leaves it to the first.
    EXPECT_EQ(RunServer({}), 0);
    EXPECT_TRUE(NameOwned());
    ::kill(server, SIGTERM);
    EXPECT_EQ(Wait(server), 0);
    EXPECT_FALSE(NameOwned());
}

TEST_F(LexsrvProgramTest, APlainStartLeavesActivationWithAnotherExistingProgram) {
    fs::create_directories(ServiceFile().parent_path());
    const std::string other = "[D-BUS Service]\nName=org.varnemont.Tessaline\nExec=\"/bin/true\" "
                              "/Automation\n";
    std::ofstream(ServiceFile()) << other;
    {
        RegistryStore store;
        store.Write(kClasses, "CLSID\\{096146a7-a2a7-11cf-a0a7-00aa006db52a}\\LocalServer32", "",
                    "/bin/true /Automation");
        ASSERT_EQ(store.Save(), RegistryStatus::kOk);
    }
    const pid_t server = Start({});
    ASSERT_TRUE(WaitForName(true, std::chrono::seconds(30)));
    ::kill(server, SIGTERM);
    EXPECT_EQ(Wait(server), 0);
    EXPECT_EQ(FileText(ServiceFile()), other);
    EXPECT_EQ(StoreValue("CLSID\\{096146a7-a2a7-11cf-a0a7-00aa006db52a}\\LocalServer32"),
              "/bin/true /Automation");
    EXPECT_EQ(StoreValue("CLSID\\{096146a8-a2a7-11cf-a0a7-00aa006db52a}\\LocalServer32"),
              "/bin/true /Automation");
    EXPECT_EQ(StoreValue("MTAPI\\Translators\\Tessaline.English.Spanish.1\\9to10"),
              "English/Spanish");

    ASSERT_EQ(RunServer({"/install"}), 0);
    EXPECT_EQ(StoreValue("CLSID\\{096146a7-a2a7-11cf-a0a7-00aa006db52a}\\LocalServer32"),
              Program() + " /Automation");
}

// The server translates a text as lvtrans translates it, with the same
// data: the same sentences, punctuation and case, and every character
// (those that Windows-1252 has as themselves, the others untranslated in
// their places). It refuses an option value that the direction lacks.
TEST_F(LexsrvProgramTest, TranslatesAsLvtransDoes) {
    const pid_t server = Start({});
    ASSERT_TRUE(WaitForName(true, std::chrono::seconds(30)));
    const BusReply made =
        client_->Call(kBusName, kEnglishSpanishPath, "org.varnemont.Tessaline.ClassFactory1",
                      "CreateInstance", {}, "o");
    ASSERT_TRUE(made.ok()) << made.errorName;
    const std::string session = std::get<BusObjectPath>(made.results[0]).path;
    const std::string texts[] = {
        "Where do you live? I don't know.",
        "The caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x90\x88 is near the station.",
        "It costs 5 \xE2\x82\xAC \xE2\x80\xA6 \xE2\x80\x9Creally\xE2\x80\x9D. The cat sleeps.",
    };
    for (const std::string& text : texts) {
        const ProgramRun lvtrans = RunCapturing(Lvtrans(), {"--from", "en", "--to", "es"}, text);
        ASSERT_EQ(lvtrans.status, 0) << lvtrans.errors;
        const BusReply translated =
            client_->Call(kBusName, session, kMtApi, "Translate", {Utf16FromUtf8(text)}, "s");
        ASSERT_TRUE(translated.ok()) << translated.errorName;
        EXPECT_EQ(Utf8FromUtf16(std::get<std::u16string>(translated.results[0])), lvtrans.out);
    }
    const BusReply where =
        client_->Call(kBusName, session, kMtApi, "Translate", {Utf16FromUtf8(texts[0])}, "s");
    ASSERT_TRUE(where.ok()) << where.errorName;
    EXPECT_EQ(std::get<std::u16string>(where.results[0]), u"\u00BFD\u00F3nde vives? No s\u00E9.");

    const BusReply bogus = client_->Call(
        kBusName, session, kMtApi, "SetOption",
        {BusVariant{std::u16string(u"Address")}, BusVariant{std::u16string(u"bogus")}}, "");
    EXPECT_EQ(bogus.errorName, "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(bogus.errorMessage, "the option \"Address\" has no value \"bogus\"");
    ::kill(server, SIGTERM);
    EXPECT_EQ(Wait(server), 0);
}

// SIGTERM stops a translation under way, so that the server ends within
// moments where the whole text would take minutes: a text of many short
// sentences, and one of sentences as long as the engine takes them (a line
// without a mark is cut into such). The call is answered, with the
// sentences not reached as they stood.
TEST_F(LexsrvProgramTest, SigtermStopsALongTranslation) {
    const std::string sentence = "The black cat sleeps in the garden.";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"many sentences", Repeated(sentence + " ", 28'000) + sentence},
        {"longest sentences", "The cat " + Repeated("and the black dog ", 50'000) + "sleep."},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        const pid_t server = Start({});
        ASSERT_TRUE(WaitForName(true, std::chrono::seconds(30)));
        // The client translates from a process of its own, whose session it
        // makes, while this one watches the server.
        int toParent[2];
        ASSERT_EQ(::pipe(toParent), 0);
        const pid_t client = ::fork();
        if (client == 0) {
            ::close(toParent[0]);
            std::string error;
            const auto bus = BusConnection::OpenSessionBus(error);
            std::string path;
            // One byte once the session is there, before the long call.
            const std::string answer = TranslateInNewSession(bus.get(), run.text, path, [&] {
                static_cast<void>(::write(toParent[1], "+", 1));
            });
            static_cast<void>(::write(toParent[1], answer.data(), answer.size()));
            ::_exit(0);
        }
        ::close(toParent[1]);
        char made = 0;
        ASSERT_EQ(::read(toParent[0], &made, 1), 1);
        ASSERT_EQ(made, '+');
        // The server serves one call at a time: short calls left without an
        // answer for two seconds show the long one under way. A shorter
        // silence may be the long call's text still on its way to the
        // server, which a signal then would stop before it starts; on a
        // loaded machine that text may take seconds to arrive.
        int unanswered = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (unanswered < 10 && std::chrono::steady_clock::now() < end) {
            const bool answered = client_
                                      ->Call(kBusName, kServerClassPath, kMtApi, "Version", {}, "s",
                                             std::chrono::milliseconds(200))
                                      .ok();
            unanswered = answered ? 0 : unanswered + 1;
        }
        EXPECT_EQ(unanswered, 10);
        ::kill(server, SIGTERM);
        const int status = WaitWithin(server, std::chrono::seconds(20));
        EXPECT_EQ(status, 0) << "-1: still running 20 s after SIGTERM";
        if (status == -1) {
            ::kill(server, SIGKILL);
            Wait(server);
        }
        std::string answer;
        char buffer[65536];
        for (ssize_t got = 0; (got = ::read(toParent[0], buffer, sizeof buffer)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(toParent[0]);
        Wait(client);
        ASSERT_EQ(answer.rfind("text:", 0), 0u) << answer.substr(0, 200);
        // The end of the text was not reached: it comes back as it stood.
        const std::string tail = run.text.substr(run.text.size() - 35);
        EXPECT_EQ(answer.substr(answer.size() - tail.size()), tail);
    }
}

// What the program cannot do it says in one line, with a status: a wrong
// switch, a session bus it cannot reach. Its usage it prints on asking,
// and does nothing else.
TEST_F(LexsrvProgramTest, UsageAndFailuresEachHaveTheirStatusAndLine) {
    const ProgramRun help = RunCapturing(Program(), {"/install", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: lexsrv [/Automation | /install | /uninstall]\n", 0), 0u)
        << help.out;
    for (const char* word : {"/Automation", "/install", "/uninstall", "--help"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(help.errors, "");
    EXPECT_FALSE(fs::exists(ServiceFile()));

    const ProgramRun unknown = RunCapturing(Program(), {"/automation", "--frob"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.errors, "lexsrv: unknown switch \"--frob\"; try \"lexsrv --help\"\n");

    const ProgramRun noBus =
        RunCapturing(Program(), {}, "", "DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    EXPECT_EQ(noBus.status, 1);
    EXPECT_EQ(noBus.out, "");
    EXPECT_EQ(noBus.errors.rfind("lexsrv: the session bus cannot be reached (", 0), 0u)
        << noBus.errors;
    EXPECT_EQ(std::count(noBus.errors.begin(), noBus.errors.end(), '\n'), 1) << noBus.errors;
}

} // namespace
