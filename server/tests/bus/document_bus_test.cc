// Runs under a private session bus (dbus-run-session): document
// translations of an in-process server over the real English-Spanish
// engine, through the test filter selector of documents/ (plain text in and
// out), asked for by a client on a connection of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documents/tests/conversion_test_support.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/dbus/bus_connection.h"
#include "platform/dbus/bus_text.h"
#include "server/automation_bus_names.h"
#include "server/automation_bus_server.h"
#include "server/document_path_guard.h"
#include "server/tests/bus/bus_client.h"
#include "server/tests/bus/served_engine.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBusName = "org.varnemont.Tessaline.DocumentTest";

std::u16string BusName(const fs::path& path) {
    return Utf16FromUtf8(path.string());
}

bool IsProgress(std::int32_t answer) {
    return (answer >= 10 && answer <= 90) || answer == 100;
}

class DocumentBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TEMP", temp_.Path().c_str(), 1);
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        fs::copy_file(kTestSelector + "/libfltsel32.so", run_.Dir() / "libfltsel32.so");
        engine_.Initialize(CWideString());
        root_ = fs::path(files_.Path()) / "root";
        outside_ = fs::path(files_.Path()) / "outside";
        fs::create_directories(root_);
        fs::create_directories(outside_);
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
    std::int32_t Start(const fs::path& source, const fs::path& target) {
        return Member("TransDocStart", {BusName(source), BusName(target)});
    }
    // The answers of TransDocContinue up to the first that ends the run.
    std::vector<std::int32_t> RunToEnd() {
        std::vector<std::int32_t> answers;
        do {
            answers.push_back(Member("TransDocContinue"));
        } while (answers.back() >= 10 && answers.back() <= 90 && answers.size() < 100);
        return answers;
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

// The names are checked at the start and the files opened there: a client
// that then puts a link to a file outside the roots in the source's place,
// and a link to a directory outside in place of the target's directory,
// gets the checked source translated into the checked directory, and
// nothing outside is read or written.
TEST_F(DocumentBusTest, TheFilesCheckedAtTheStartAreTheFilesUsed) {
    std::ofstream(root_ / "in.txt") << "The cat sleeps.\n";
    fs::create_directory(root_ / "out");
    std::ofstream(outside_ / "secret.txt") << "Smith sleeps.\n";
    ASSERT_EQ(Start(root_ / "in.txt", root_ / "out" / "translated.txt"), 0);

    fs::rename(root_ / "in.txt", root_ / "in.old");
    fs::create_symlink(outside_ / "secret.txt", root_ / "in.txt");
    fs::rename(root_ / "out", root_ / "out.old");
    fs::create_directory_symlink(outside_, root_ / "out");

    EXPECT_EQ(RunToEnd().back(), 100);
    EXPECT_EQ(DirectoryEntries(outside_.string()), std::vector<std::string>{"secret.txt"});
    const std::string written = FileContents((root_ / "out.old" / "translated.txt").string());
    EXPECT_NE(written.find("El gato duerme."), std::string::npos) << written;
    EXPECT_EQ(written.find("Smith"), std::string::npos) << written;
    EXPECT_EQ(DirectoryEntries((root_ / "out.old").string()),
              std::vector<std::string>{"translated.txt"});
}

// A run that fails answers -1, or 7501 when there is none, never a
// number of the progress; Error then names the cause.
TEST_F(DocumentBusTest, AFailedRunAnswersNoProgressNumber) {
    EXPECT_EQ(Member("TransDocContinue"), 7501);

    std::ofstream(root_ / "in.txt") << "The cat sleeps.\n";
    EXPECT_EQ(Start(root_ / "missing.txt", root_ / "out.txt"), -1);
    EXPECT_EQ(Member("Error"), kRefusedDocumentSource);

    // The target's directory is gone when the translation is written.
    fs::create_directory(root_ / "out");
    ASSERT_EQ(Start(root_ / "in.txt", root_ / "out" / "out.txt"), 0);
    EXPECT_EQ(Member("TransDocContinue"), 10);
    fs::remove_all(root_ / "out");
    const std::vector<std::int32_t> answers = RunToEnd();
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) {
        EXPECT_TRUE(IsProgress(answers[i])) << answers[i];
    }
    EXPECT_EQ(answers.back(), -1);
    EXPECT_FALSE(IsProgress(answers.back()));
    EXPECT_EQ(Member("Error"), kDocumentWriteFailed);
    EXPECT_EQ(Member("TransDocContinue"), 7501);
}

// A name whose characters Windows-1252 has leads to its file; one with a
// character it lacks, which would lead to another file once in the
// engine's text, is refused.
TEST_F(DocumentBusTest, ANameWithACharacterTheEnginesTextLacksIsRefused) {
    const fs::path source = root_ / "caf\xC3\xA9 \xE2\x82\xAC.txt";
    const fs::path lacking = root_ / "\xF0\x9F\x90\x88.txt";
    std::ofstream(source) << "The cat sleeps.\n";
    std::ofstream(lacking) << "The cat sleeps.\n";

    EXPECT_EQ(Start(lacking, root_ / "out.txt"), -1);
    EXPECT_EQ(Member("Error"), kRefusedDocumentSource);
    EXPECT_EQ(Start(source, root_ / "out \xE2\x86\x92.txt"), -1);
    EXPECT_EQ(Member("Error"), kRefusedDocumentTarget);

    ASSERT_EQ(Start(source, root_ / "out.txt"), 0);
    EXPECT_EQ(RunToEnd().back(), 100);
    const std::string written = FileContents((root_ / "out.txt").string());
    EXPECT_NE(written.find("El gato duerme."), std::string::npos) << written;
}

} // namespace
