/*
 * Checks how MTApiClient turns its calls into bus calls and bus answers into return values,
 * without a bus. The fixture gives the client a fake transport that records each call in a shared
 * list and answers by method name, with answers a test can script. A test connects, opens the
 * sessions it needs, usually empties the list to drop the calls made so far, then runs an
 * operation and compares the recorded path, method and arguments or the value returned. Session
 * numbers count from 0, while the object paths of the fake count from 1, so session 0 is expected
 * at /s/1.
 */
#include "office/mtapi_client.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "office/tests/fake_transport.h"
#include "platform/registry_store.h"

namespace {

using Call = FakeTransport::RecordedCall;

// The last part is the class ID from kStoreText in lower case without braces and hyphen:
// {12AB-34CD} becomes 12ab34cd. Change the two constants together.
constexpr char kClassPath[] = "/org/varnemont/Tessaline/Class/12ab34cd";
constexpr char kStoreText[] = "[HKEY_CLASSES_ROOT\\Fake.Translator\\CLSID]\n"
                              "@=\"{12AB-34CD}\"\n";

// Gives the text a type that EXPECT_EQ can compare with a u"" literal.
std::u16string Text(const CWideString& text) {
    return std::u16string(text.GetData(), text.GetLength());
}

BusReply Answer(BusValue value) {
    return BusReply{{std::move(value)}, {}, {}};
}

// Takes a call it ignores so that it can be passed by name as the scripted answer of any method.
BusReply Failure(const Call&) {
    return BusReply::Error("org.freedesktop.DBus.Error.NoReply", "no answer in time");
}

// The client is a local of each test body, so it is gone before the fixture's registry store and
// call list are.
class MTApiClientTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a store that
    // lacks the ProgID.
    void SetUp() override { ASSERT_EQ(store_.Parse(kStoreText), platform::RegistryStatus::kOk); }

    // A client over a fake transport; `script` sets the fake's answers.
    std::unique_ptr<MTApiClient> Connect(const std::function<void(FakeTransport&)>& script = {},
                                         const char16_t* progId = u"Fake.Translator") {
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // Ownership passes to Connect, so transport_ may be used only while the client that was
        // returned is alive.
        auto transport = std::make_unique<FakeTransport>(calls_);
        transport_ = transport.get();
        // The script has to run before Connect, which already calls Introspect and LockServer;
        // answers set through transport_ later come too late for those two.
        if (script) {
            script(*transport);
        }
        return MTApiClient::Connect(CWideString(progId), store_, std::move(transport));
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const Call& call : calls_) {
            methods.push_back(call.method);
        }
        return methods;
    }

    platform::RegistryStore store_;
    // Shared by every transport a test makes, and not emptied by Connect. Tests clear it before
    // the step whose calls they count.
    std::vector<Call> calls_;
    FakeTransport* transport_ = nullptr;
};

// Connecting costs exactly two calls, both on the class object: one to learn its members, one to
// take the lock with true. Close gives the lock back with false.
TEST_F(MTApiClientTest, ConnectFindsTheClassObjectAndLocksTheServer) {
    const auto client = Connect();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].path, kClassPath);
    EXPECT_EQ(calls_[0].method, "Introspect");
    EXPECT_EQ(calls_[1].path, kClassPath);
    EXPECT_EQ(calls_[1].interfaceName, "org.varnemont.Tessaline.ClassFactory1");
    EXPECT_EQ(calls_[1].method, "LockServer");
    EXPECT_EQ(calls_[1].arguments, (std::vector<BusValue>{true}));
}

// The cases follow the stages of connecting. The three bad ProgIDs fail before any call, a missing
// server or member stops after Introspect, and only a refused lock gets as far as LockServer.
TEST_F(MTApiClientTest, ConnectFailsWithoutClassMembersOrLock) {
    struct Case {
        const char* name;
        const char16_t* progId;
        std::function<void(FakeTransport&)> script;
        std::vector<std::string> methodsCalled;
    };
    // Introspection data with every member the client asks for except TransDocAbort. If the client
    // comes to need a further member, add it here too; otherwise the case would still pass, but no
    // longer because of TransDocAbort.
    const std::string withoutAbort = [] {
        std::string xml = "<node><interface name=\"org.varnemont.Tessaline.MTApi1\">";
        for (const char* name : {"Duplicate",
                                 "SetDirection",
                                 "LangName",
                                 "GuessLang",
                                 "Translate",
                                 "IsAbbr",
                                 "Name",
                                 "Copyright",
                                 "Version",
                                 "APILevel",
                                 "DirectionCount",
                                 "SourceLang",
                                 "TargetLang",
                                 "Direction",
                                 "OptionCount",
                                 "OptionName",
                                 "Error",
                                 "GetInterfaceLang",
                                 "SetInterfaceLang",
                                 "GetOption",
                                 "SetOption",
                                 "TransDocStart",
                                 "TransDocContinue"}) {
            xml += std::string("<method name=\"") + name + "\"/>";
        }
        return xml + "</interface></node>";
    }();
    const std::vector<Case> cases = {
        {"unregistered ProgID", u"Other.Translator", {}, {}},
        {"empty ProgID", u"", {}, {}},
        {"ProgID naming another key", u"Fake.Translator\\CLSID\\..", {}, {}},
        {"no server",
         u"Fake.Translator",
         [](FakeTransport& t) { t.On("Introspect", Failure); },
         {"Introspect"}},
        {"a member missing",
         u"Fake.Translator",
         [&](FakeTransport& t) {
             // The XML is plain ASCII, so widening it character by character gives the right
             // UTF-16 text. The captured string stays in scope for as long as the cases run.
             t.On("Introspect", [&](const Call&) {
                 return Answer(std::u16string(withoutAbort.begin(), withoutAbort.end()));
             });
         },
         {"Introspect"}},
        {"lock refused",
         u"Fake.Translator",
         [](FakeTransport& t) { t.On("LockServer", Failure); },
         {"Introspect", "LockServer"}},
    };
    for (const Case& c : cases) {
        // Each case has its own transport, but all of them record into the same list.
        calls_.clear();
        EXPECT_EQ(Connect(c.script, c.progId), nullptr) << c.name;
        EXPECT_EQ(Methods(), c.methodsCalled) << c.name;
    }
}

// With 0, 1 and 2 open, closing 1 leaves a gap that the next session fills; only then does the
// numbering go on with 3.
TEST_F(MTApiClientTest, NewSessionReusesTheLowestFreeNumber) {
    const auto client = Connect();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->NewSession(), 0);
    EXPECT_EQ(client->NewSession(), 1);
    EXPECT_EQ(client->NewSession(), 2);
    calls_.clear();
    client->CloseSession(1);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].path, "/s/2");
    // Release belongs to the session interface, while the translation operations on the same
    // object go through MTApi1.
    EXPECT_EQ(calls_[0].interfaceName, "org.varnemont.Tessaline.Session1");
    EXPECT_EQ(calls_[0].method, "Release");
    EXPECT_EQ(client->NewSession(), 1);
    EXPECT_EQ(client->NewSession(), 3);
}

// When the table is full it grows to the number of sessions needed plus five: the first session
// needs 1 and gives 6 places, the seventh needs 7 and gives 12. Nothing is allocated before the
// first session.
TEST_F(MTApiClientTest, TheSessionTableGrowsToNeededPlusFive) {
    const auto client = Connect();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->SessionCapacity(), 0u);
    for (std::int32_t session = 0; session < 6; ++session) {
        ASSERT_EQ(client->NewSession(), session);
        EXPECT_EQ(client->SessionCapacity(), 6u);
    }
    EXPECT_EQ(client->NewSession(), 6);
    EXPECT_EQ(client->SessionCapacity(), 12u);
    // The sessions moved to the new table still answer.
    calls_.clear();
    client->SetDirection(0, 1);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].path, "/s/1");
}

// Connect itself succeeds, as it creates no session. After the refusal number 0 still names
// nothing, so translating with it gives an empty text.
TEST_F(MTApiClientTest, ARefusedSessionUsesNoNumber) {
    const auto client = Connect([](FakeTransport& t) { t.On("CreateInstance", Failure); });
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->NewSession(), -1);
    EXPECT_EQ(client->Translate(0, CWideString(u"x")).GetLength(), 0u);
}

TEST_F(MTApiClientTest, AFailedDuplicateUsesNoNumber) {
    const auto client = Connect();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->NewSession(), 0);
    // Two ways to fail: an error, and a reply that succeeds but carries the path "/". That is a
    // valid object path, so the client has to recognise it as no session by its value.
    for (const auto& answer : std::vector<FakeTransport::Answer>{
             [](const Call&) { return Answer(BusObjectPath{"/"}); }, Failure}) {
        transport_->On("Duplicate", answer);
        EXPECT_EQ(client->Duplicate(0), -1);
    }
    // This answer replaces the failing one. The copy gets number 1, which shows that neither
    // failure used it up, and its calls go to the path the server returned.
    transport_->On("Duplicate", [](const Call&) { return Answer(BusObjectPath{"/copy"}); });
    EXPECT_EQ(client->Duplicate(0), 1);
    calls_.clear();
    client->SetDirection(1, 2);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].path, "/copy");
    EXPECT_EQ(client->NewSession(), 2);
}

// Every session operation with a session number that names no session, or
// whose call fails: what each answers.
struct SessionOperation {
    const char* name;
    // Just one of number and text is set in each entry, by the operation's return type;
    // ExpectFailureValues chooses by whether number is empty.
    std::function<std::int32_t(MTApiClient&, std::int32_t)> number;
    std::function<CWideString(MTApiClient&, std::int32_t)> text;
    // Read only for operations that return a number; the others are expected to return an empty
    // text. It is mostly -1, but IsAbbr fails with 0 (not an abbreviation) and Error with 1 (an
    // error).
    std::int32_t failure;
};

// The lambdas capture word by value because they are called after this function has returned.
// Operations without a return value are not listed, as they have no failure value to compare.
std::vector<SessionOperation> SessionOperations() {
    const CWideString word(u"word");
    return {
        {"GetInterfaceLang",
         [](MTApiClient& c, std::int32_t s) { return c.GetInterfaceLang(s); },
         {},
         -1},
        {"SessionSourceLang",
         [](MTApiClient& c, std::int32_t s) { return c.SessionSourceLang(s); },
         {},
         -1},
        {"SessionTargetLang",
         [](MTApiClient& c, std::int32_t s) { return c.SessionTargetLang(s); },
         {},
         -1},
        {"OptionCount", [](MTApiClient& c, std::int32_t s) { return c.OptionCount(s); }, {}, -1},
        {"OptionValueCount",
         [](MTApiClient& c, std::int32_t s) { return c.OptionValueCount(s, 1); },
         {},
         -1},
        {"GetOptionValue",
         [](MTApiClient& c, std::int32_t s) { return c.GetOptionValue(s, 1); },
         {},
         -1},
        {"Duplicate", [](MTApiClient& c, std::int32_t s) { return c.Duplicate(s); }, {}, -1},
        {"IsAbbr", [word](MTApiClient& c, std::int32_t s) { return c.IsAbbr(s, word); }, {}, 0},
        {"Error", [](MTApiClient& c, std::int32_t s) { return c.Error(s); }, {}, 1},
        {"TransDocStart",
         [word](MTApiClient& c, std::int32_t s) { return c.TransDocStart(s, word, word); },
         {},
         -1},
        {"TransDocContinue",
         [](MTApiClient& c, std::int32_t s) { return c.TransDocContinue(s); },
         {},
         -1},
        {"TransDocAbort",
         [](MTApiClient& c, std::int32_t s) { return c.TransDocAbort(s); },
         {},
         -1},
        {"OptionName", {}, [](MTApiClient& c, std::int32_t s) { return c.OptionName(s, 1); }, 0},
        {"OptionValueName",
         {},
         [](MTApiClient& c, std::int32_t s) { return c.OptionValueName(s, 1, 2); },
         0},
        {"GetOptionValueName",
         {},
         [](MTApiClient& c, std::int32_t s) { return c.GetOptionValueName(s, 1); },
         0},
        {"Translate",
         {},
         [word](MTApiClient& c, std::int32_t s) { return c.Translate(s, word); },
         0},
    };
}

// Uses EXPECT rather than ASSERT, so one wrong value doesn't hide the operations after it; the
// message names the operation and the situation.
void ExpectFailureValues(MTApiClient& client, std::int32_t session, const char* why) {
    for (const SessionOperation& operation : SessionOperations()) {
        if (operation.number) {
            EXPECT_EQ(operation.number(client, session), operation.failure)
                << operation.name << ", " << why;
        } else {
            EXPECT_EQ(operation.text(client, session).GetLength(), 0u)
                << operation.name << ", " << why;
        }
    }
}

TEST_F(MTApiClientTest, ASessionNumberThatNamesNoSessionMakesNoCall) {
    const auto client = Connect();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->NewSession(), 0);
    ASSERT_EQ(client->NewSession(), 1);
    client->CloseSession(1);
    calls_.clear();
    // One number below the range, one closed, one inside the table's six places but not opened
    // yet, and one beyond the table.
    for (const std::int32_t session : {-1, 1, 2, 40}) {
        ExpectFailureValues(*client, session, "no session");
        // These return nothing, so the empty call list at the end is the only sign that they
        // stopped at the number.
        client->SetDirection(session, 1);
        client->SetInterfaceLang(session, 10);
        client->SetOptionValue(session, 1, 1);
        client->SetOptionValueName(session, 1, CWideString(u"v"));
        client->CloseSession(session);
    }
    EXPECT_EQ(calls_.size(), 0u);
}

TEST_F(MTApiClientTest, AFailedCallGivesTheFailureValue) {
    const auto client = Connect();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->NewSession(), 0);
    // These are bus method names, and one can serve several operations: SourceLang the class and
    // the session form, OptionCount also OptionValueCount, and GetOption both GetOptionValue and
    // GetOptionValueName.
    for (const char* method :
         {"GetInterfaceLang", "SourceLang", "TargetLang",     "OptionCount",   "GetOption",
          "Duplicate",        "IsAbbr",     "Error",          "TransDocStart", "TransDocContinue",
          "TransDocAbort",    "OptionName", "Translate",      "Name",          "Copyright",
          "Version",          "APILevel",   "DirectionCount", "Direction",     "LangName",
          "GuessLang"}) {
        transport_->On(method, Failure);
    }
    // Duplicate is among the operations run here. Its failure takes no number, which is why the
    // new session at the end gets 1.
    ExpectFailureValues(*client, 0, "failed call");
    EXPECT_EQ(client->Name(9).GetLength(), 0u);
    EXPECT_EQ(client->Version().GetLength(), 0u);
    EXPECT_EQ(client->APILevel(), -1);
    EXPECT_EQ(client->DirectionCount(), -1);
    EXPECT_EQ(client->SourceLang(0), -1);
    EXPECT_EQ(client->Direction(9, 10), -1);
    EXPECT_EQ(client->GuessLang(CWideString(u"x")), -1);
    EXPECT_EQ(client->LangName(9, 9).GetLength(), 0u);
    // A session number whose call failed is still the client's.
    EXPECT_EQ(client->NewSession(), 1);
}

// Each operation makes exactly one call. Those that take no session number go to the class object,
// the others to the path of their session.
TEST_F(MTApiClientTest, EachOperationSendsItsMemberAndArguments) {
    const auto client = Connect();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->NewSession(), 0);
    using Variants = std::vector<BusVariant>;
    // The arguments are compared by type as well as by value: a plain 10, a variant holding 10 and
    // a list holding one variant are three different arguments.
    struct Case {
        const char* name;
        std::function<void(MTApiClient&)> operation;
        std::string path;
        std::string method;
        std::vector<BusValue> arguments;
    };
    // Variants stands for optional arguments sent as a list, empty when left out. That list alone
    // tells some operations apart: OptionCount(0) sends an empty one, while OptionValueCount(0, 2)
    // calls the same method with [2]. Likewise SourceLang(1) sends [1] to the class object and
    // SessionSourceLang(0) an empty list to the session. GetOptionValueName asks for option n as
    // -1-n, so option 0 becomes -1 and option 3 becomes -4; a mere change of sign would leave 0
    // the same as in GetOptionValue.
    const std::vector<Case> cases = {
        {"Name", [](MTApiClient& c) { c.Name(10); }, kClassPath, "Name", {Variants{10}}},
        {"Copyright",
         [](MTApiClient& c) { c.Copyright(7); },
         kClassPath,
         "Copyright",
         {Variants{7}}},
        {"Version", [](MTApiClient& c) { c.Version(); }, kClassPath, "Version", {}},
        {"SourceLang",
         [](MTApiClient& c) { c.SourceLang(1); },
         kClassPath,
         "SourceLang",
         {Variants{1}}},
        {"Direction",
         [](MTApiClient& c) { c.Direction(9, 10); },
         kClassPath,
         "Direction",
         {Variants{9}, Variants{10}}},
        {"LangName",
         [](MTApiClient& c) { c.LangName(12, 10); },
         kClassPath,
         "LangName",
         {12, Variants{10}}},
        {"GuessLang",
         [](MTApiClient& c) { c.GuessLang(CWideString(u"hola")); },
         kClassPath,
         "GuessLang",
         {std::u16string(u"hola")}},
        {"SetInterfaceLang",
         [](MTApiClient& c) { c.SetInterfaceLang(0, 10); },
         "/s/1",
         "SetInterfaceLang",
         {10}},
        {"GetInterfaceLang",
         [](MTApiClient& c) { c.GetInterfaceLang(0); },
         "/s/1",
         "GetInterfaceLang",
         {}},
        {"SetDirection",
         [](MTApiClient& c) { c.SetDirection(0, 3); },
         "/s/1",
         "SetDirection",
         {3, Variants{}}},
        {"SessionSourceLang",
         [](MTApiClient& c) { c.SessionSourceLang(0); },
         "/s/1",
         "SourceLang",
         {Variants{}}},
        {"OptionCount",
         [](MTApiClient& c) { c.OptionCount(0); },
         "/s/1",
         "OptionCount",
         {Variants{}}},
        {"OptionName",
         [](MTApiClient& c) { c.OptionName(0, 2); },
         "/s/1",
         "OptionName",
         {BusVariant(2), Variants{}}},
        {"OptionValueCount",
         [](MTApiClient& c) { c.OptionValueCount(0, 2); },
         "/s/1",
         "OptionCount",
         {Variants{2}}},
        {"OptionValueName",
         [](MTApiClient& c) { c.OptionValueName(0, 2, 1); },
         "/s/1",
         "OptionName",
         {BusVariant(2), Variants{1}}},
        {"GetOptionValueName of option 0",
         [](MTApiClient& c) { c.GetOptionValueName(0, 0); },
         "/s/1",
         "GetOption",
         {BusVariant(-1)}},
        {"GetOptionValueName of option 3",
         [](MTApiClient& c) { c.GetOptionValueName(0, 3); },
         "/s/1",
         "GetOption",
         {BusVariant(-4)}},
        {"GetOptionValue",
         [](MTApiClient& c) { c.GetOptionValue(0, 3); },
         "/s/1",
         "GetOption",
         {BusVariant(3)}},
        {"SetOptionValueName",
         [](MTApiClient& c) { c.SetOptionValueName(0, 3, CWideString(u"On")); },
         "/s/1",
         "SetOption",
         {BusVariant(3), BusVariant(std::u16string(u"On"))}},
        {"SetOptionValue",
         [](MTApiClient& c) { c.SetOptionValue(0, 3, 1); },
         "/s/1",
         "SetOption",
         {BusVariant(3), BusVariant(1)}},
        {"Translate of an empty text",
         [](MTApiClient& c) { c.Translate(0, CWideString()); },
         "/s/1",
         "Translate",
         {std::u16string()}},
        {"TransDocStart",
         [](MTApiClient& c) { c.TransDocStart(0, CWideString(u"/a"), CWideString(u"/b")); },
         "/s/1",
         "TransDocStart",
         {std::u16string(u"/a"), std::u16string(u"/b")}},
    };
    for (const Case& c : cases) {
        calls_.clear();
        c.operation(*client);
        // A fatal check, because the lines after it index the first call.
        ASSERT_EQ(calls_.size(), 1u) << c.name;
        EXPECT_EQ(calls_[0].path, c.path) << c.name;
        EXPECT_EQ(calls_[0].interfaceName, "org.varnemont.Tessaline.MTApi1") << c.name;
        EXPECT_EQ(calls_[0].method, c.method) << c.name;
        EXPECT_EQ(calls_[0].arguments, c.arguments) << c.name;
    }
}

// Scripts the raw bus answers and checks what the client makes of them, such as a boolean that
// comes back as 1 or 0.
TEST_F(MTApiClientTest, AnswersAreReadAsTheOperationWantsThem) {
    const auto client = Connect([](FakeTransport& t) {
        t.On("IsAbbr", [](const Call& call) {
            return Answer(std::get<std::u16string>(call.arguments[0]) == u"Mr.");
        });
        t.On("GetOption", [](const Call& call) {
            // Two steps, since the argument is a variant inside the bus value.
            const std::int32_t option =
                std::get<std::int32_t>(std::get<BusVariant>(call.arguments[0]));
            // A negative number asks for the name of the value, any other for the value itself.
            // For option 2 the client sends -3 and gets "On", or sends 2 and gets " 12 ", a text
            // with blanks that it has to read as the number 12.
            if (option < 0) {
                return Answer(std::vector<BusVariant>{std::u16string(u"On")});
            }
            return Answer(std::vector<BusVariant>{std::u16string(u" 12 ")});
        });
        t.On("Translate", [](const Call&) { return Answer(std::u16string(u"El gato.")); });
        t.On("DirectionCount", [](const Call&) { return Answer(4); });
        t.On("TransDocContinue", [](const Call&) { return Answer(100); });
        // 0 is the answer that differs from the failure value 1, so the check below shows that the
        // reply was really read.
        t.On("Error", [](const Call&) { return Answer(0); });
    });
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->NewSession(), 0);
    EXPECT_EQ(client->IsAbbr(0, CWideString(u"Mr.")), 1);
    EXPECT_EQ(client->IsAbbr(0, CWideString(u"cat")), 0);
    EXPECT_EQ(Text(client->GetOptionValueName(0, 2)), u"On");
    EXPECT_EQ(client->GetOptionValue(0, 2), 12);
    EXPECT_EQ(Text(client->Translate(0, CWideString(u"The cat."))), u"El gato.");
    EXPECT_EQ(client->DirectionCount(), 4);
    EXPECT_EQ(client->TransDocContinue(0), 100);
    EXPECT_EQ(client->Error(0), 0);
}

// Session 0 is closed beforehand, so Close has only session 1 at /s/2 to release. The order
// matters: sessions first, then the lock on the server.
TEST_F(MTApiClientTest, CloseReleasesTheSessionsAndTheLock) {
    auto client = Connect();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->NewSession(), 0);
    ASSERT_EQ(client->NewSession(), 1);
    client->CloseSession(0);
    calls_.clear();
    client->Close();
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].path, "/s/2");
    EXPECT_EQ(calls_[0].method, "Release");
    EXPECT_EQ(calls_[1].method, "LockServer");
    EXPECT_EQ(calls_[1].arguments, (std::vector<BusValue>{false}));
    calls_.clear();
    // After Close the operations give their failure values without calling the bus.
    EXPECT_EQ(client->NewSession(), -1);
    EXPECT_EQ(client->DirectionCount(), -1);
    // Destroying a client that is already closed must not release the sessions or the lock a
    // second time.
    client.reset();
    EXPECT_EQ(calls_.size(), 0u);
}

} // namespace
