// Runs under a private session bus (dbus-run-session) with configuration
// and data directories of its own (XDG_CONFIG_HOME, XDG_DATA_HOME, set for
// the bus too): the built lexsrv is installed there, writing the registry
// tree and the activation file, and the bus starts it for the clients.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "office/mtapi_client.h"
#include "platform/registry_store.h"
#include "platform/system_name.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryRoot;
using platform::RegistryStatus;
using platform::RegistryStore;

// Clients connect by the name without a version; the expected values are read from the key whose
// name ends in .1.
constexpr char kEnglishSpanish[] = "Tessaline.English.Spanish";
constexpr char kEnglishSpanishKey[] = "MTAPI\\Translators\\Tessaline.English.Spanish.1";
constexpr char kSentence[] = "The black cat sleeps.";

// The status starts at -1, which no exit code can be, so a run that never got under way fails a
// test's check for 0 or 2.
struct ProgramRun {
    int status = -1;
    std::string out;
};

// Runs `program` with `arguments`, `input` on its standard input, the
// variables of `setting` set (an empty value unsets one), and gathers its
// standard output.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::pair<std::string, std::string>>& setting = {},
                      const std::string& input = {}) {
    // In each pair, index 0 is the end to read from and index 1 the end to write to.
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(toChild[0], 0);
        ::dup2(fromChild[1], 1);
        ::close(toChild[1]);
        ::close(fromChild[0]);
        // This runs in the child after the fork, so the test process keeps its own environment.
        for (const auto& [name, value] : setting) {
            if (value.empty()) {
                ::unsetenv(name.c_str());
            } else {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
        }
        // The pointers borrow from `program` and `arguments`, which stay alive until execv
        // replaces the process. execv returns only on failure; the child then leaves with 127
        // through _exit, which skips the exit handlers and stream buffers copied from the test.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The input goes out whole before any output is read, so callers pass short texts. Closing the
    // write end afterwards is what gives the child its end of file, with or without input.
    if (!input.empty()) {
        (void)!::write(toChild[1], input.data(), input.size());
    }
    ::close(toChild[1]);
    ProgramRun run;
    char buffer[4096];
    // The read returns 0 once no process holds the write end any more. Waiting for the child
    // before draining the pipe could hang, as a child blocked on a full pipe does not exit.
    for (ssize_t n; (n = ::read(fromChild[0], buffer, sizeof buffer)) > 0;) {
        run.out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fromChild[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit code is kept as it is; death by a signal is 128 plus its number, as shells report
    // it, so SIGKILL gives 128 + 9 = 137.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Loads the store anew on each call, so it sees what the installed server has written by then. A
// store that does not load and a value that is not there both give an empty string, so a test that
// relies on a value has to check that it is not empty.
std::string StoreValue(const std::string& key) {
    RegistryStore store;
    std::string value;
    if (store.Load() != RegistryStatus::kOk ||
        store.Read(RegistryRoot::kClassesRoot, key, "", value) != RegistryStatus::kOk) {
        return {};
    }
    return value;
}

// A standard string that the test macros can compare, taken by length rather than up to the first
// zero.
std::u16string Text(const CWideString& text) {
    return std::u16string(text.GetData(), text.GetLength());
}

// Gives each test an emptied configuration directory, a fresh installation of the server and one
// directory in which documents may be translated. The static helpers find the paths and the server
// process that the tests work on.
class MTApiClientBusTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once and the test body is skipped, so the deletion below
        // is not reached with an unset variable.
        ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);
        ASSERT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
        fs::remove_all(std::getenv("XDG_CONFIG_HOME"));
        fs::create_directories(std::getenv("XDG_DATA_HOME"));
        fs::create_directories(std::getenv("XDG_CONFIG_HOME"));
        // Installing comes before the document root is set, because it writes the registry tree
        // into which the root is then added.
        ASSERT_EQ(RunProgram(TEST_SERVER, {"/install"}).status, 0);
        AllowDocumentsIn(Documents());
    }

    // The one directory in which the servers of this bus translate
    // documents, set before any of them starts.
    static void AllowDocumentsIn(const fs::path& root) {
        // The directory has to exist before fs::canonical below, which throws for a missing path.
        fs::create_directories(root);
        RegistryStore store;
        // The lock is taken before loading and the value is saved last, so that the change is made
        // to the tree as it stands under the lock.
        ASSERT_TRUE(store.LockForUpdate());
        ASSERT_EQ(store.Load(), RegistryStatus::kOk);
        // Backslashes separate the parts of a key, so the directory's slashes stay within one
        // part: a server in /b/bin has the key MTAPI\Servers\/b/bin/tessaline\DocumentRoots. The
        // last name is fixed, whatever the program file is called.
        const std::string key = "MTAPI\\Servers\\" + fs::path(TEST_SERVER).parent_path().string() +
                                "/tessaline\\DocumentRoots";
        store.Write(RegistryRoot::kClassesRoot, key, "", fs::canonical(root).string());
        ASSERT_EQ(store.Save(), RegistryStatus::kOk);
    }

    // The process id keeps test runs that share a temporary directory apart.
    static fs::path Scratch() {
        return fs::temp_directory_path() / ("mtapi_client_bus_test-" + std::to_string(::getpid()));
    }
    static fs::path Documents() { return Scratch() / "documents"; }

    // The server that our bus started: the built program with our bus's
    // address in its environment; 0 when there is none.
    static pid_t ServerProcess() {
        // The variable must be set, since a std::string cannot be made from a null pointer.
        const std::string address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        const fs::path program = fs::canonical(TEST_SERVER);
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            std::error_code error;
            // Process directories in /proc have purely numeric names. With an error code,
            // read_symlink gives an empty path for a process that has ended or may not be
            // inspected, and the search passes over it instead of throwing.
            if (name.find_first_not_of("0123456789") != std::string::npos ||
                fs::read_symlink(entry.path() / "exe", error) != program) {
                continue;
            }
            std::ifstream file(entry.path() / "environ", std::ios::binary);
            std::string variable;
            // The entries of environ end in zero bytes, not newlines.
            while (std::getline(file, variable, '\0')) {
                // The same program may be running for another bus, so the bus address decides. It
                // is compared as a whole variable, under the name the bus sets for programs it
                // starts or under the ordinary one.
                if (variable == "DBUS_STARTER_ADDRESS=" + address ||
                    variable == "DBUS_SESSION_BUS_ADDRESS=" + address) {
                    return static_cast<pid_t>(std::stoi(name));
                }
            }
        }
        return 0;
    }

    static fs::path ServiceFile() {
        return fs::path(std::getenv("XDG_DATA_HOME")) /
               "dbus-1/services/org.varnemont.Tessaline.service";
    }
};

TEST_F(MTApiClientBusTest, ProbeListsTheEnglishSpanishPairInTheUsersLanguage) {
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are unset for LANG to decide the
    // language.
    const ProgramRun run = RunProgram(
        TEST_PROBE, {"list"}, {{"LANG", "es_ES.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}});
    ASSERT_EQ(run.status, 0);
    const std::string pairName = StoreValue(std::string(kEnglishSpanishKey) + "\\9to10\\10");
    ASSERT_FALSE(pairName.empty());
    // The Spanish name must differ from the default one, or a probe that ignored the language
    // would pass as well.
    ASSERT_NE(pairName, StoreValue(std::string(kEnglishSpanishKey) + "\\9to10"));
    const std::string pairLine = "\t" + platform::SystemText(pairName) + "\t9\t10\n";
    const std::size_t pair = run.out.find(pairLine);
    ASSERT_NE(pair, std::string::npos) << run.out;

    // Every translator of the server is one record, named in Spanish.
    std::string name = StoreValue(std::string(kEnglishSpanishKey) + "\\Name\\10");
    // Without a Spanish name of its own, the translator is expected under its default name.
    if (name.empty()) {
        name = StoreValue(std::string(kEnglishSpanishKey) + "\\Name");
    }
    const std::string record = platform::SystemText(name) + "\t" +
                               StoreValue(std::string(kEnglishSpanishKey) + "\\Version") + "\t" +
                               StoreValue(std::string(kEnglishSpanishKey) + "\\APILevel") + "\n";
    // The search runs backwards from the pair's line, because a translator's record stands above
    // the indented lines of its pairs.
    EXPECT_NE(run.out.rfind(record, pair), std::string::npos) << run.out;
}

TEST_F(MTApiClientBusTest, ProbeTranslatesAsLvtransDoes) {
    const ProgramRun probe = RunProgram(TEST_PROBE, {"translate", kEnglishSpanish, kSentence});
    const ProgramRun lvtrans =
        RunProgram(TEST_LVTRANS, {"--from", "en", "--to", "es"}, {}, std::string(kSentence) + "\n");
    ASSERT_EQ(probe.status, 0);
    ASSERT_EQ(lvtrans.status, 0);
    // A lone newline from both programs would be equal too, so the output has to be longer than
    // that.
    EXPECT_GT(probe.out.size(), 1u);
    EXPECT_EQ(probe.out, lvtrans.out);
}

TEST_F(MTApiClientBusTest, ProbeCommandPrintsTheFirstAbbreviation) {
    const ProgramRun run = RunProgram(TEST_PROBE, {"command", "93"});
    ASSERT_EQ(run.status, 0);
    ASSERT_GT(run.out.size(), 1u);
    // Cuts off the final newline; the size check above guarantees that at least one character
    // remains.
    const std::string abbreviation = run.out.substr(0, run.out.size() - 1);
    const auto client = MTApiClient::Connect(CWideString("Tessaline"));
    ASSERT_NE(client, nullptr);
    const std::int32_t session = client->NewSession();
    ASSERT_EQ(session, 0);
    EXPECT_EQ(client->IsAbbr(session, CWideString(abbreviation.c_str())), 1) << abbreviation;
    // A superfluous argument has to end the probe with status 2.
    EXPECT_EQ(RunProgram(TEST_PROBE, {"command", "93", "extra"}).status, 2);
}

TEST_F(MTApiClientBusTest, AClientReachesTheServersMembers) {
    const auto client = MTApiClient::Connect(CWideString(kEnglishSpanish));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(Text(client->Version()),
              Text(CWideString(StoreValue(std::string(kEnglishSpanishKey) + "\\Version").c_str())));
    EXPECT_GE(client->DirectionCount(), 2);
    // Asking twice must give the same answer, and the next check rules out -1.
    EXPECT_EQ(client->Direction(9, 10), client->Direction(9, 10));
    EXPECT_NE(client->Direction(9, 10), -1);
    const std::int32_t session = client->NewSession();
    ASSERT_EQ(session, 0);
    EXPECT_EQ(client->SessionSourceLang(session), 9);
    EXPECT_EQ(client->SessionTargetLang(session), 10);
    client->SetInterfaceLang(session, 10);
    EXPECT_EQ(client->GetInterfaceLang(session), 10);
    const CWideString translation = client->Translate(session, CWideString(kSentence));
    EXPECT_GT(translation.GetLength(), 0u);
    EXPECT_EQ(client->Error(session), 0);
    // Session 0 is still open, so the copy is expected to get the next number, 1, and to translate
    // exactly as the original does.
    const std::int32_t copy = client->Duplicate(session);
    ASSERT_EQ(copy, 1);
    EXPECT_EQ(Text(client->Translate(copy, CWideString(kSentence))), Text(translation));
    EXPECT_GT(client->OptionCount(session), 0);
    EXPECT_GT(client->OptionName(session, 0).GetLength(), 0u);
    client->CloseSession(session);
    // The copy still holds number 1, while 0 was freed by the close and is expected to be given
    // out again.
    EXPECT_EQ(client->NewSession(), 0);
}

TEST_F(MTApiClientBusTest, AStoppedServerFailsWithinTheTimeout) {
    // A client started the server and holds it; a second client, with a
    // short timeout, made a session before the server stopped.
    const auto holder = MTApiClient::Connect(CWideString(kEnglishSpanish));
    ASSERT_NE(holder, nullptr);
    // The holder's session opens the direction, so that the short-wait
    // client's own session is quick even on a loaded machine.
    ASSERT_GE(holder->NewSession(), 0);
    const MTApiClientSettings shortWait{std::chrono::milliseconds(500)};
    const auto client = MTApiClient::Connect(CWideString(kEnglishSpanish), shortWait);
    ASSERT_NE(client, nullptr);
    const std::int32_t session = client->NewSession();
    ASSERT_GE(session, 0);
    // Running, the server answers that no document is being translated.
    const std::int32_t noRun = client->TransDocContinue(session);
    // The positive answer here shows that the -1 expected later comes from the stopped server and
    // not from the missing document.
    ASSERT_GT(noRun, 0);

    const pid_t server = ServerProcess();
    ASSERT_GT(server, 0);

    // With the activation file gone, the bus has nothing to start another server from. SIGSTOP
    // rather than SIGKILL keeps the process connected and owning its name while it answers
    // nothing, so that calls must run into their timeout. SetUp installs the file again for the
    // next test.
    fs::remove(ServiceFile());
    ASSERT_EQ(::kill(server, SIGSTOP), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->TransDocContinue(session), -1);
    EXPECT_EQ(MTApiClient::Connect(CWideString(kEnglishSpanish), shortWait), nullptr);
    const auto waited = std::chrono::steady_clock::now() - start;
    // Ten seconds leave ample room for several waits of 500 ms on a slow machine, yet lie below
    // the default of 30 seconds, so a call that ignored the short setting would be noticed.
    EXPECT_LT(waited, std::chrono::seconds(10));
    ::kill(server, SIGKILL);
    ::kill(server, SIGCONT);
}

// Translates `source` into `target` through `client`'s session: polls
// until the server says 100, and gives the last answer.
std::int32_t TranslateDocument(MTApiClient& client, std::int32_t session, const fs::path& source,
                               const fs::path& target) {
    std::int32_t answer =
        client.TransDocStart(session, CWideString(source.c_str()), CWideString(target.c_str()));
    // Answers from 0 to 99 mean more polling: 0, 40, 100 takes two polls. A negative answer ends
    // the loop as a failure. The cap of 10000 polls keeps a translation that makes no progress
    // from hanging the test; the answer is then still below 100 and fails the caller's check.
    for (int polls = 0; answer >= 0 && answer < 100 && polls < 10000; ++polls) {
        answer = client.TransDocContinue(session);
    }
    return answer;
}

// Binary mode keeps the bytes as written. A missing file reads as empty, so the search for the
// expected pieces reports it.
std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// RTF, HTML and plain text come back through the server in their own
// format, with their formatting and the Spanish text; a target outside the
// allowed directories is refused before the engine sees it.
TEST_F(MTApiClientBusTest, TranslatesDocumentsKeepingTheirFormatting) {
    const auto client = MTApiClient::Connect(CWideString(kEnglishSpanish));
    ASSERT_NE(client, nullptr);
    const std::int32_t session = client->NewSession();
    ASSERT_EQ(session, 0);
    // The allowed root was stored in canonical form, so the documents are named in the same form
    // even if the temporary directory is reached through a symbolic link.
    const fs::path documents = fs::canonical(Documents());
    // Holds a translatable sentence and the characters <, > and &, and has to come back byte for
    // byte, as it is also one of the expected pieces.
    const std::string script = "<SCRIPT>if (a<b && c>d) { s = \"The cat sleeps.\"; }</SCRIPT>";
    // Each piece is looked for on its own, so neither their order nor the text between them is
    // checked. The bold RTF word must stay bold although Spanish moves it behind the noun.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"input.rtf",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard The {\\b black} cat sleeps."
         "{\\footnote The dog eats.}\\par\n"
         "\\trowd\\cellx2000\\cellx4000\\intbl The house is big.\\cell The cat sleeps.\\cell"
         "\\row\n\\pard The dog eats.\\par}",
         {"{\\rtf1", "{\\b negro", "{\\footnote El perro come.}", "\\trowd",
          "La casa es grande.\\cell", "El gato duerme.\\cell", "\\row"}},
        {"input.htm",
         "<html><head><title>Cats</title>" + script +
             "</head><body>\n<p>The black cat sleeps.</p>\n"
             "<p><a href=\"house.htm\">The house is big.</a></p>\n"
             "<table><tr><td>The dog eats.</td><td>The cat sleeps.</td></tr></table>\n"
             "</body></html>\n",
         {script, "El gato negro duerme.", "<a href=\"house.htm\">La casa es grande.</a>",
          "El perro come.", "El gato duerme.", "<td>", "</table>"}},
        {"input.txt",
         "The black cat sleeps.\r\n\r\nThe dog eats.\r\n\r\nThe house is big.\r\n",
         {"El gato negro duerme.\r\n\r\nEl perro come.\r\n\r\nLa casa es grande.\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = documents / c.name;
        const fs::path target = documents / (std::string("translated-") + c.name);
        std::ofstream(source, std::ios::binary) << c.text;
        // A failure ends the whole test, so later formats are not tried; the trace names the file
        // concerned.
        ASSERT_EQ(TranslateDocument(*client, session, source, target), 100)
            << "error " << client->Error(session);
        const std::string written = FileText(target);
        for (const std::string& piece : c.pieces) {
            EXPECT_NE(written.find(piece), std::string::npos) << piece << " in\n" << written;
        }
    }

    // This directory exists beside the allowed one, so the target is not refused merely because
    // its directory is missing.
    const fs::path elsewhere = Scratch() / "elsewhere";
    fs::create_directories(elsewhere);
    EXPECT_EQ(client->TransDocStart(session, CWideString((documents / "input.rtf").c_str()),
                                    CWideString((elsewhere / "out.rtf").c_str())),
              -1);
    // The answer -1 alone could stand for other failures; the error number pins down this one.
    EXPECT_EQ(client->Error(session), 568);
    EXPECT_FALSE(fs::exists(elsewhere / "out.rtf"));
    fs::remove_all(Scratch());
}

} // namespace
