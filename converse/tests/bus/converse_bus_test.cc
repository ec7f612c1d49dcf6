// Runs under a private session bus (dbus-run-session) with configuration
// and data directories of its own: the built lexsrv is installed there and
// the bus starts it for the conversation window's client, whose calls a
// recording transport notes. Everyday phrases come from the shipped phrase
// book without a call to Translate; other sentences from the server.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converse/conversation_dialog.h"
#include "converse/conversation_strings.h"
#include "core/file_area.h"
#include "office/mtapi_client.h"
#include "office/translator_directory.h"
#include "platform/registry_store.h"
#include "platform/system_name.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

namespace fs = std::filesystem;
using svl::ResId;
using svl::ResType;

// The test's connector asks for the server by this name and ignores the record number it is
// handed.
constexpr char kEnglishSpanish[] = "Tessaline.English.Spanish";
constexpr char kSentence[] = "The black cat sleeps.";

// Runs `program` with `arguments` and `input` on its standard input;
// answers its standard output, or "failed".
std::string Output(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& input = {}) {
    // In each pair, element 0 is the reading end and element 1 the writing end.
    int to_child[2];
    int from_child[2];
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0)
        return "failed";
    const pid_t child = ::fork();
    // The child puts its pipe ends on descriptors 0 and 1 and closes the parent's ends; holding
    // to_child[1] open would keep it from ever seeing the end of its input. If execv fails, _exit
    // ends the child without running the parent's exit handlers, and 127 is reported as "failed".
    if (child == 0) {
        ::dup2(to_child[0], 0);
        ::dup2(from_child[1], 1);
        ::close(to_child[1]);
        ::close(from_child[0]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    // The input is written before any output is read, so it must be short enough for the pipe to
    // hold. Closing the pipe afterwards tells the child that the input is complete.
    if (!input.empty())
        (void)!::write(to_child[1], input.data(), input.size());
    ::close(to_child[1]);
    std::string out;
    char buffer[4096];
    // The loop ends when no writing end is left open, which is why the parent closed its own copy
    // first. Reading comes before waitpid, so that a child with much output does not block on a
    // full pipe.
    for (ssize_t n; (n = ::read(from_child[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(from_child[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Success without output gives an empty string, which the install step below accepts.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "failed";
}

// The bus transport, with the name of every method called noted.
class RecordingTransport final : public MTApiTransport {
public:
    RecordingTransport(std::unique_ptr<MTApiTransport> inner, std::vector<std::string>& methods)
        : inner_(std::move(inner)), methods_(methods) {}

    BusReply Call(const std::string& path, const std::string& interfaceName,
                  const std::string& method, const std::vector<BusValue>& arguments,
                  const std::string& outSignature) override {
        // Noted before the call goes on, so a call that fails counts too.
        methods_.push_back(method);
        return inner_->Call(path, interfaceName, method, arguments, outSignature);
    }

private:
    std::unique_ptr<MTApiTransport> inner_;
    // Belongs to the caller and must outlive the transport.
    std::vector<std::string>& methods_;
};

TEST(ConverseBusTest, PhrasesComeFromThePhraseBookAndTheRestFromTheServer) {
    ASSERT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
    // Deletes the whole configuration directory, so the variable must point to one made for this
    // test. It has to happen before the install step, whose registration the connector loads
    // later.
    fs::remove_all(std::getenv("XDG_CONFIG_HOME"));
    fs::create_directories(std::getenv("XDG_CONFIG_HOME"));
    fs::create_directories(std::getenv("XDG_DATA_HOME"));
    ASSERT_NE(Output(TEST_SERVER, {"/install"}), "failed");
    std::string expected;
    // The expected translation comes from running the command-line translator on the same
    // sentence, so the test holds no fixed Spanish text. It is converted to Windows-1252 because
    // the log is compared byte by byte.
    ASSERT_TRUE(platform::Windows1252Text(
        Output(TEST_LVTRANS, {"--from", "en", "--to", "es"}, std::string(kSentence) + "\n"),
        expected));
    ASSERT_FALSE(expected.empty());
    // Drops the final line end; the check above matters, as pop_back on an empty string is
    // undefined.
    expected.pop_back();

    svl::Application application;
    mfc::CWinApp app("Conversaci\xF3n");
    svl::testing::UiDriver driver;
    std::vector<std::string> methods;
    ConversationServices services{
        [] { return TranslatorDirectory::Create(); },
        [&methods](TranslatorDirectory&, std::int32_t) -> std::unique_ptr<MTDocApi> {
            // The registry is loaded at connection time, after the install step. A null client
            // stands for failure, which ConnectSingle's assertion below is to catch.
            platform::RegistryStore store;
            std::string error;
            std::unique_ptr<MTApiTransport> bus = OpenBusTransport({}, error);
            if (store.Load() != platform::RegistryStatus::kOk || bus == nullptr)
                return nullptr;
            return MTApiClient::Connect(
                CWideString(kEnglishSpanish), store,
                std::make_unique<RecordingTransport>(std::move(bus), methods));
        }};
    ConversationTranslator translator(services);
    ASSERT_TRUE(translator.ConnectSingle(nullptr));
    MTDocApi& client = *translator.Client();
    client.SetDirection(translator.Session(), client.Direction(9, 10));
    const PhraseBook book(AREA_AS_GIVEN, CDynString(LV_RUN_DIR "/phrases.dat"));
    ASSERT_TRUE(book.IsLoaded());

    const ResId window_key{ResType::kModalDialog, kConversationDialog};
    const auto control = [&](ResType type, int id) {
        return ResId{type, static_cast<std::uint16_t>(id)}.In(window_key);
    };
    ConversationDialog window(translator, StartMode::kPairs, book);
    std::string phrase_log;
    std::string server_log;
    // Starts at 1 so that the check for 0 fails if the callback never runs.
    std::size_t translates_after_phrase = 1;
    // Must be registered before DoModal, which returns only once the callback has ended the
    // dialog. The log is read straight after each click, so the answer has to be there when Click
    // returns.
    driver.WhenShown(window_key, [&] {
        driver.TypeText(control(ResType::kEdit, kInputBox), "Good morning.");
        driver.Click(control(ResType::kPushButton, kTranslateButton));
        phrase_log = driver.GetText(control(ResType::kMultiLineEdit, kLogBox)).Bytes();
        translates_after_phrase = static_cast<std::size_t>(
            std::count(methods.begin(), methods.end(), std::string("Translate")));
        driver.TypeText(control(ResType::kEdit, kInputBox), kSentence);
        driver.Click(control(ResType::kPushButton, kTranslateButton));
        server_log = driver.GetText(control(ResType::kMultiLineEdit, kLogBox)).Bytes();
        window.EndDialog(mfc::IDOK);
    });
    window.DoModal();
    // The literal is split because the 'a' after \xED would be read as part of the escape. Each
    // entry is the numbered sentence, a line end, and the numbered answer with a blank; two line
    // ends separate entries.
    EXPECT_EQ(phrase_log, "1: Good morning.\n1: Buenos d\xED"
                          "as. ");
    EXPECT_EQ(translates_after_phrase, 0u);
    EXPECT_EQ(server_log, phrase_log + "\n\n2: " + kSentence + "\n2: " + expected + " ");
    // Exactly one call in all: the second sentence reached the server and the first did not.
    EXPECT_EQ(std::count(methods.begin(), methods.end(), std::string("Translate")), 1);
    translator.Close();
}

} // namespace
