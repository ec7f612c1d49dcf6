// Runs under a private session bus (dbus-run-session): the generic command
// and the text translation of an in-process server over the real
// English-Spanish engine, called by two clients on connections of their
// own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "model/bin_archive.h"
#include "model/memory_archive_stream.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "platform/dbus/bus_connection.h"
#include "server/automation_bus_names.h"
#include "server/automation_bus_server.h"
#include "server/server_stream.h"
#include "server/tests/bus/bus_client.h"
#include "server/tests/bus/served_engine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kBusName = "org.varnemont.Tessaline.CommandTest";
// The three sentence commands build on each other within one engine session: 38 hands over the
// words, 39 translates them and 40 fetches the result.
constexpr std::int32_t kSetSentence = 38;
constexpr std::int32_t kTranslateSentence = 39;
constexpr std::int32_t kGetTranslatedSentence = 40;
constexpr std::int32_t kFirstAbbreviation = 93;
// Engine session numbers tried when looking for a client's own.
constexpr std::int32_t kSessionsTried = 64;

// The request is just the engine session number. That is the whole stream for commands 39, 40 and
// 93, while command 38 starts with the same number and writes more after it.
Bytes SessionRequest(std::int32_t engineSession) {
    CMemoryArchiveStream stream;
    CBinArchive archive(stream);
    archive.WriteInt32(engineSession);
    return stream.GetBytes();
}

// `stream` is a BusValue rather than Bytes so that a test can also send an argument of the wrong
// type. A good reply has the signature "iay": results[0] is the command's own result, results[1]
// the answering stream.
BusReply Command(BusConnection& client, const std::string& session, std::int32_t command,
                 BusValue stream) {
    return client.Call(kBusName, session, kSessionInterface, "Command",
                       {command, std::move(stream)}, "iay");
}

// The engine session of `session`: the one number whose request is
// carried out; -1 when there is none.
std::int32_t OwnEngineSession(BusConnection& client, const std::string& session) {
    // CreateInstance returns only the bus name of a session, so the engine's number for it is
    // found by trying 0 to 63. A number of 64 or more would not be found.
    for (std::int32_t engineSession = 0; engineSession < kSessionsTried; ++engineSession) {
        const BusReply reply =
            Command(client, session, kFirstAbbreviation, SessionRequest(engineSession));
        // The bus call succeeds for a wrong number too, with -1 as its result, so both the call
        // and the result are checked, the call first because results[0] is read only from a good
        // reply.
        if (reply.ok() && std::get<std::int32_t>(reply.results[0]) == 0) {
            return engineSession;
        }
    }
    return -1;
}

// Members are destroyed in reverse order, so `served_`, which is built on `engine_` and `locks_`,
// has to stay declared after both.
class EngineBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        engine_.Initialize(CWideString());
        // No limits are passed here, unlike in the document tests.
        served_.emplace(kBusName, engine_, locks_);
        ASSERT_TRUE(served_->ok());
        first_ = Connect();
        second_ = Connect();
        ASSERT_NE(first_, nullptr);
        ASSERT_NE(second_, nullptr);
    }

    void TearDown() override {
        // Both clients let go of their connections before the server goes.
        first_.reset();
        second_.reset();
        served_.reset();
    }

    RunDirectory run_;
    CTranslationEngine engine_;
    ServerLockCount locks_{1, [] {}};
    std::optional<ServedEngine> served_;
    std::unique_ptr<BusConnection> first_;
    std::unique_ptr<BusConnection> second_;
};

TEST_F(EngineBusTest, ARequestReachesOnlyTheCallersOwnEngineSessions) {
    const std::string mine = CreateInstance(*first_, kBusName);
    const std::string theirs = CreateInstance(*second_, kBusName);

    // Each client's request is answered for exactly one engine session
    // number: that of its own session.
    std::vector<std::int32_t> accepted;
    // The loop goes on after a match, so that a second accepted number would show up in the count
    // checked below.
    for (std::int32_t engineSession = 0; engineSession < kSessionsTried; ++engineSession) {
        const Bytes request = SessionRequest(engineSession);
        const BusReply reply = Command(*first_, mine, kFirstAbbreviation, request);
        ASSERT_TRUE(reply.ok()) << reply.errorName;
        if (std::get<std::int32_t>(reply.results[0]) == 0) {
            accepted.push_back(engineSession);
            Bytes response = std::get<Bytes>(reply.results[1]);
            ServerStream stream(response);
            CBinArchive archive(stream);
            CWideString abbreviation;
            archive.ReadWideString(abbreviation);
            EXPECT_GT(abbreviation.GetLength(), 0u);
        } else {
            // A number that is not the caller's own is refused inside a successful reply: the
            // result is -1 and the request's bytes come back unchanged.
            EXPECT_EQ(std::get<std::int32_t>(reply.results[0]), -1);
            EXPECT_EQ(std::get<Bytes>(reply.results[1]), request);
        }
    }
    ASSERT_EQ(accepted.size(), 1u);

    // These are the very bytes that were accepted from the first client; sent through the second
    // client's own session they must be refused.
    const Bytes foreign = SessionRequest(accepted[0]);
    const BusReply refused = Command(*second_, theirs, kFirstAbbreviation, foreign);
    ASSERT_TRUE(refused.ok()) << refused.errorName;
    EXPECT_EQ(std::get<std::int32_t>(refused.results[0]), -1);
    EXPECT_EQ(std::get<Bytes>(refused.results[1]), foreign);

    // Here the engine number does belong to the session named, but the caller does not own that
    // session, so the bus call itself fails instead of answering -1.
    EXPECT_EQ(Command(*second_, mine, kFirstAbbreviation, foreign).errorName, kAccessDeniedError);
    // A string stands where the byte array belongs.
    EXPECT_EQ(Command(*first_, mine, kFirstAbbreviation, std::u16string(u"\u0001")).errorName,
              kInvalidArgsError);
    Bytes oversized = SessionRequest(accepted[0]);
    // Resizing keeps the valid session number at the front and adds zero bytes behind it, so the
    // length, one byte over the limit, is all that is wrong with the request.
    oversized.resize(AutomationBusLimits().maxTextBytes + 1);
    EXPECT_EQ(Command(*first_, mine, kFirstAbbreviation, oversized).errorName, kTooLargeError);
}

TEST_F(EngineBusTest, ASentenceSetThroughTheStreamIsTranslated) {
    const std::string mine = CreateInstance(*first_, kBusName);
    const std::int32_t engineSession = OwnEngineSession(*first_, mine);
    ASSERT_GE(engineSession, 0);

    CStringPairList sentence;
    // The full stop is a pair of its own, like a word, and the second text of each pair stays
    // empty.
    for (const char* word : {"The", "house", "is", "big", "."}) {
        sentence.AddPair(CDynString(word), CDynString());
    }
    CMemoryArchiveStream request;
    CBinArchive archive(request);
    // Fields carry no names in the stream, so their order matters: session number, word pairs,
    // then a default sentence record and node reference.
    archive.WriteInt32(engineSession)
        .Write(sentence)
        .Write(CSentenceRecordRef())
        .WriteObject(CNodeRef());
    const BusReply set = Command(*first_, mine, kSetSentence, request.GetBytes());
    ASSERT_TRUE(set.ok()) << set.errorName;
    EXPECT_EQ(std::get<std::int32_t>(set.results[0]), 0);

    const BusReply translated =
        Command(*first_, mine, kTranslateSentence, SessionRequest(engineSession));
    ASSERT_TRUE(translated.ok()) << translated.errorName;
    // Success is told twice: this 0 says that the command was carried out, and the number in the
    // answering stream, 1, that the translation succeeded.
    EXPECT_EQ(std::get<std::int32_t>(translated.results[0]), 0);
    Bytes answer = std::get<Bytes>(translated.results[1]);
    ServerStream answerStream(answer);
    CBinArchive answerArchive(answerStream);
    // Starting from 0 makes the check below fail if nothing is read.
    std::int32_t succeeded = 0;
    answerArchive.ReadInt32(succeeded);
    EXPECT_EQ(succeeded, 1);

    const BusReply got =
        Command(*first_, mine, kGetTranslatedSentence, SessionRequest(engineSession));
    ASSERT_TRUE(got.ok()) << got.errorName;
    EXPECT_EQ(std::get<std::int32_t>(got.results[0]), 0);
    Bytes response = std::get<Bytes>(got.results[1]);
    ServerStream stream(response);
    CBinArchive reader(stream);
    CStringPairList translation;
    reader.Read(translation);
    ASSERT_EQ(reader.GetStatus(), kArchiveOk);
    // The same words as the engine's own translation of the text, which
    // puts blanks between them by its rules.
    std::string words;
    for (std::uint32_t i = 0; i < translation.GetCount(); ++i) {
        words += translation.GetFirst(i).GetStr();
    }
    // The comparison runs in a new engine session, apart from the client's, so it does not touch
    // the sentence set there.
    const std::int32_t direct = engine_.NewSession();
    const CWideString text = engine_.Translate(direct, CWideString(u"The house is big."));
    std::string expected;
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        // Blanks are dropped because the pairs were joined without any: "a b." becomes "ab.". The
        // cast keeps only the low eight bits of a character, which suits a sentence whose
        // translation is plain ASCII.
        if (text.GetData()[i] != u' ') {
            expected.push_back(static_cast<char>(text.GetData()[i]));
        }
    }
    EXPECT_EQ(words, expected);
    EXPECT_EQ(std::string(translation.GetFirst(0).GetStr()), "El");
}

// The server's Translate of a text of many sentences answers what the
// engine answers for each of them, one after another with what stood
// between them (blanks, line ends): each sentence starts with its capital
// and a question with its inverted mark, where one engine call for the
// whole text would have made one long sentence of it (and taken time
// growing with its square).
TEST_F(EngineBusTest, TranslateAnswersATextAsTheEngineAnswersItsSentences) {
    // The samples try the places where splitting could go wrong: a question, a full stop inside
    // quotes, the full stop of an abbreviation, and a line end in the middle of a sentence.
    const std::u16string sentences[] = {u"The cat sleeps.", u"Is it good?", u"He said \"Go.\"",
                                        u"Mr. Smith came.", u"The house\nis big!"};
    const std::int32_t direct = engine_.NewSession();
    std::u16string text;
    std::u16string expected;
    for (const std::u16string& sentence : sentences) {
        const CWideString translation = engine_.Translate(direct, CWideString(sentence.c_str()));
        ASSERT_GT(translation.GetLength(), 0u);
        // Every sentence but the first is preceded by a line end and a blank, in the text and the
        // expected answer alike, so the separator must come through unchanged.
        text += (text.empty() ? u"" : u"\n ") + sentence;
        expected += (expected.empty() ? u"" : u"\n ") +
                    std::u16string(translation.GetData(), translation.GetLength());
    }
    const std::string session = CreateInstance(*first_, kBusName);
    const auto translate = [&](const std::u16string& what) {
        const BusReply reply =
            first_->Call(kBusName, session, kMtApiInterface, "Translate", {what}, "s");
        EXPECT_TRUE(reply.ok()) << reply.errorName;
        // A failed call gives an empty string, which then fails the caller's comparison without
        // reading a missing result.
        return reply.ok() ? std::get<std::u16string>(reply.results[0]) : std::u16string();
    };
    EXPECT_EQ(translate(sentences[0]), std::u16string(u"El gato duerme."));
    EXPECT_EQ(translate(text), expected);

    // About 8 KB of the same sentences.
    std::u16string longText = text;
    std::u16string longExpected = expected;
    // The text has 79 characters and each round adds 80 with the blank, so the loop ends after 102
    // rounds at 8239. Both strings grow in step.
    while (longText.size() < 8 * 1024) {
        longText += u" " + text;
        longExpected += u" " + expected;
    }
    EXPECT_EQ(translate(longText), longExpected);
    // Error is asked last, so it also shows that the long text left no error behind.
    const BusReply error = first_->Call(kBusName, session, kMtApiInterface, "Error", {}, "i");
    ASSERT_TRUE(error.ok()) << error.errorName;
    EXPECT_EQ(std::get<std::int32_t>(error.results[0]), 0);
}

} // namespace
