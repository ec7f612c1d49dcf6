// Runs under a private session bus (dbus-run-session): an in-process server
// on a test name and clients on connections of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/dbus/bus_connection.h"
#include "platform/tests/temp_directory.h"
#include "server/automation_bus_names.h"
#include "server/automation_bus_server.h"
#include "server/tests/bus/bus_client.h"
#include "server/tests/bus/served_engine.h"
#include "server/tests/recording_engine.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBusName = "org.varnemont.Tessaline.Test";

BusReply Call(BusConnection& client, const std::string& path, const char* interfaceName,
              const char* method, std::vector<BusValue> arguments = {},
              const std::string& outSignature = "") {
    return client.Call(kBusName, path, interfaceName, method, arguments, outSignature);
}

// Calls a member of the automation interface, which sessions and the class object both serve, so
// the path alone decides which of them answers.
BusReply Member(BusConnection& client, const std::string& path, const char* method,
                std::vector<BusValue> arguments = {}, const std::string& outSignature = "") {
    return Call(client, path, kMtApiInterface, method, std::move(arguments), outSignature);
}

// A failed reply is recorded as a failure but does not end the test. The -999 avoids reading a
// result that an error reply need not have.
std::int32_t Number(const BusReply& reply) {
    EXPECT_TRUE(reply.ok()) << reply.errorName;
    return reply.ok() ? std::get<std::int32_t>(reply.results[0]) : -999;
}

class AutomationBusTest : public ::testing::Test {
protected:
    // The scratch directory is made the only document root before the server starts, as the limits
    // are handed over when it is built. The other limits keep their defaults, which the tests of
    // session counts and text sizes rely on.
    void SetUp() override {
        scratch_ = scratchDirectory_.Path();
        AutomationBusLimits limits;
        limits.documentRoots = {scratch_.string()};
        served_.emplace(kBusName, engine_, locks_, limits);
        ASSERT_TRUE(served_->ok());
        client_ = Connect();
        ASSERT_NE(client_, nullptr);
    }

    // The client goes first, while the server is still there, and the server goes before the
    // engine and the lock count it was given.
    void TearDown() override {
        client_.reset();
        served_.reset();
    }

    // Waits until the server has seen `count` calls starting with `prefix`.
    bool WaitForCalls(const std::string& prefix, std::size_t count) {
        // 500 rounds of 10 ms give the server about five seconds. It is needed where no reply
        // tells the client that the work is done, such as after a disconnection.
        for (int i = 0; i < 500; ++i) {
            if (engine_.CountCalls(prefix) >= count) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    RecordingEngine engine_;
    std::atomic<int> quits_{0};
    // The callback increments quits_, which is declared earlier and therefore outlives the lock
    // count.
    ServerLockCount locks_{1, [this] { ++quits_; }};
    TempDirectory scratchDirectory_;
    fs::path scratch_;
    std::optional<ServedEngine> served_;
    std::unique_ptr<BusConnection> client_;
};

TEST_F(AutomationBusTest, SessionsBelongToTheirClient) {
    const std::string session = CreateInstance(*client_, kBusName);
    ASSERT_EQ(session.rfind(kSessionPathPrefix, 0), 0u);
    const BusReply translated =
        Member(*client_, session, "Translate", {std::u16string(u"h\u00e9llo \u20ac")}, "s");
    ASSERT_TRUE(translated.ok()) << translated.errorName;
    EXPECT_EQ(std::get<std::u16string>(translated.results[0]), u"<h\u00e9llo \u20ac>");

    // The emoji comes back unchanged and outside the brackets, so it is not part of the text the
    // engine translated. The unpaired surrogate has no valid UTF-8 form and returns as U+FFFD.
    const BusReply astral =
        Member(*client_, session, "Translate", {std::u16string(u"\U0001F600 a \xD800")}, "s");
    ASSERT_TRUE(astral.ok());
    EXPECT_EQ(std::get<std::u16string>(astral.results[0]), u"\U0001F600 <a> \uFFFD");

    const BusReply duplicated = Member(*client_, session, "Duplicate", {}, "o");
    ASSERT_TRUE(duplicated.ok());
    const std::string copy = std::get<BusObjectPath>(duplicated.results[0]).path;
    EXPECT_NE(copy, session);
    Member(*client_, copy, "Translate", {std::u16string(u"x")}, "s");
    EXPECT_EQ(engine_.CountCalls("Duplicate 1"), 1u);
    // The two translations above went to engine session 1 and the last one to session 2, so the
    // copy's path leads to an engine session of its own.
    EXPECT_EQ(engine_.CountCalls("Translate 1"), 2u);
    EXPECT_EQ(engine_.CountCalls("Translate 2"), 1u);

    EXPECT_TRUE(Call(*client_, session, kSessionInterface, "Release").ok());
    EXPECT_EQ(engine_.CountCalls("CloseSession 1"), 1u);
    // Once released, a path is unknown even to the client that owned it, and a second Release
    // fails the same way and closes nothing twice.
    EXPECT_EQ(Member(*client_, session, "Translate", {std::u16string(u"x")}, "s").errorName,
              kUnknownObjectError);
    EXPECT_EQ(Call(*client_, session, kSessionInterface, "Release").errorName, kUnknownObjectError);

    // Another client's live session answers with access denied, unlike a released one, which is
    // unknown. The class object stays open to all clients.
    auto stranger = Connect();
    EXPECT_EQ(Member(*stranger, copy, "Translate", {std::u16string(u"x")}, "s").errorName,
              kAccessDeniedError);
    EXPECT_EQ(Call(*stranger, copy, kSessionInterface, "Release").errorName, kAccessDeniedError);
    EXPECT_EQ(Member(*stranger, kClassPath, "APILevel", {}, "i").results.size(), 1u);

    // The copy was never released. Losing the connection has to close it and give back its lock,
    // and the server learns of that in its own time, hence the wait.
    client_.reset();
    EXPECT_TRUE(WaitForCalls("CloseSession 2", 1));
    EXPECT_EQ(locks_.count(), 1);
}

TEST_F(AutomationBusTest, TheServedInterfacesAreThoseOfTheInterfaceFile) {
    // Reduces an introspection text to a set of lines of the form interface.method(in)out, so that
    // CreateInstance ends in "CreateInstance()o". Two texts then compare equal whatever the order
    // of their methods or the names of their arguments.
    auto methodsOf = [](const std::string& xml, const std::set<std::string>& interfaces) {
        std::set<std::string> methods;
        // [\s\S] is used because a dot does not match a line break, and the lazy repeat stops at
        // the first closing tag, so one match does not swallow the next interface.
        const std::regex interfacePattern(
            R"re(<interface name="([^"]+)">([\s\S]*?)</interface>)re");
        // A method without arguments may be written as a self-closing tag. Group 3 is then empty
        // and both signatures stay empty.
        const std::regex methodPattern(R"re(<method name="([^"]+)"\s*(/>|>([\s\S]*?)</method>))re");
        // The type has to stand before the direction within the tag. An argument written the other
        // way round would be missing from the signature.
        const std::regex argPattern(R"re(<arg[^>]*type="([^"]+)"[^>]*direction="([^"]+)")re");
        for (std::sregex_iterator i(xml.begin(), xml.end(), interfacePattern), end; i != end; ++i) {
            if (interfaces.count((*i)[1]) == 0) {
                continue;
            }
            // The match is copied into a named string because the regex iterators point into the
            // text they search, and a temporary would be gone after the first step. The same holds
            // for args below.
            const std::string body = (*i)[2];
            for (std::sregex_iterator m(body.begin(), body.end(), methodPattern); m != end; ++m) {
                std::string in;
                std::string out;
                const std::string args = (*m)[3];
                for (std::sregex_iterator a(args.begin(), args.end(), argPattern); a != end; ++a) {
                    ((*a)[2] == "in" ? in : out) += (*a)[1];
                }
                methods.insert(std::string((*i)[1]) + "." + std::string((*m)[1]) + "(" + in + ")" +
                               out);
            }
        }
        return methods;
    };
    std::ifstream file(LV_INTERFACE_XML);
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string declared = contents.str();

    const std::string session = CreateInstance(*client_, kBusName);
    for (const auto& [path, interfaces] :
         {std::pair{std::string(kClassPath),
                    std::set<std::string>{kClassFactoryInterface, kMtApiInterface}},
          std::pair{session, std::set<std::string>{kMtApiInterface, kSessionInterface}}}) {
        const BusReply served =
            Call(*client_, path, "org.freedesktop.DBus.Introspectable", "Introspect", {}, "s");
        ASSERT_TRUE(served.ok()) << served.errorName;
        const std::u16string xml16 = std::get<std::u16string>(served.results[0]);
        // Narrowing unit by unit keeps the text intact as long as it is ASCII.
        const std::string xml(xml16.begin(), xml16.end());
        EXPECT_EQ(methodsOf(xml, interfaces), methodsOf(declared, interfaces)) << path;
        // The fixed count keeps the comparison above from passing on two empty sets, as would
        // happen if the interface file could not be opened.
        EXPECT_EQ(methodsOf(declared, interfaces).size(), 26u);
    }
}

TEST_F(AutomationBusTest, ArgumentsAndVariants) {
    const std::string session = CreateInstance(*client_, kBusName);
    // The first argument must be a number on the bus, so the text "10" is refused here, although a
    // variant holding the same text is converted further down.
    EXPECT_EQ(Member(*client_, session, "LangName",
                     {std::u16string(u"10"), std::vector<BusVariant>{}}, "s")
                  .errorName,
              kInvalidArgsError);
    // An optional argument travels as an array of variants: empty when omitted, one element when
    // given. Two elements are an error.
    EXPECT_EQ(Member(*client_, session, "Name",
                     {std::vector<BusVariant>{std::int32_t{1}, std::int32_t{2}}}, "s")
                  .errorName,
              kInvalidArgsError);
    engine_.ClearCalls();
    Member(*client_, session, "Name", {std::vector<BusVariant>{}}, "s");
    Member(*client_, session, "SetDirection",
           {std::int32_t{9}, std::vector<BusVariant>{std::u16string(u"10")}});
    EXPECT_EQ(engine_.Calls(),
              (std::vector<std::string>{"Name 0", "Direction 9 10", "SetDirection 1 1"}));

    const BusReply byName =
        Member(*client_, session, "GetOption", {BusVariant{std::u16string(u"STYLE")}}, "av");
    ASSERT_TRUE(byName.ok());
    EXPECT_EQ(std::get<std::vector<BusVariant>>(byName.results[0]),
              (std::vector<BusVariant>{std::u16string(u"current")}));
    // 1e12 does not fit in 32 bits and so names no option. That is not an error for GetOption: the
    // reply succeeds with an empty array.
    const BusReply empty = Member(*client_, session, "GetOption", {BusVariant{1e12}}, "av");
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(std::get<std::vector<BusVariant>>(empty.results[0]).empty());
    const auto setOption = [&](const char16_t* option, const char16_t* value) {
        return Member(*client_, session, "SetOption",
                      {BusVariant{std::u16string(option)}, BusVariant{std::u16string(value)}});
    };
    // The refusals below quote the caller's own spelling of the option and the value, while a
    // number appears without quotes.
    EXPECT_TRUE(setOption(u"style", u"TWO").ok());
    const BusReply bogus = setOption(u"Style", u"bogus");
    EXPECT_EQ(bogus.errorName, kInvalidArgsError);
    EXPECT_EQ(bogus.errorMessage, "the option \"Style\" has no value \"bogus\"");
    const BusReply colour = setOption(u"Colour", u"One");
    EXPECT_EQ(colour.errorName, kInvalidArgsError);
    EXPECT_EQ(colour.errorMessage, "the translation direction has no option \"Colour\"");
    const BusReply numbered =
        Member(*client_, session, "SetOption", {BusVariant{std::int32_t{7}}, BusVariant{2.0}});
    EXPECT_EQ(numbered.errorMessage, "the translation direction has no option 7");
    // Of the four attempts only the first reached a setter; the count goes by prefix and so
    // includes SetOptionValueName.
    EXPECT_EQ(engine_.CountCalls("SetOptionValue"), 1u);

    // The session answers -1 for true, which arrives on the bus as a proper boolean.
    const BusReply abbreviation =
        Member(*client_, session, "IsAbbr", {std::u16string(u"etc.")}, "b");
    ASSERT_TRUE(abbreviation.ok());
    EXPECT_TRUE(std::get<bool>(abbreviation.results[0]));

    // One letter more than 1,048,576, and as each letter is one byte in UTF-8, one byte too many.
    // The size is checked for members of the class object as well as for those of a session.
    const std::u16string huge((1 << 20) + 1, u'a');
    EXPECT_EQ(Member(*client_, session, "Translate", {huge}, "s").errorName, kTooLargeError);
    EXPECT_EQ(Member(*client_, kClassPath, "GuessLang", {huge}, "i").errorName, kTooLargeError);
    EXPECT_EQ(Member(*client_, session, "IsAbbr", {huge}, "b").errorName, kTooLargeError);
    EXPECT_EQ(Number(Member(*client_, kClassPath, "Error", {}, "i")), 1);
    EXPECT_EQ(Member(*client_, "/org/varnemont/Tessaline/Session/999", "Error", {}, "i").errorName,
              kUnknownObjectError);
}

TEST_F(AutomationBusTest, LocksAndSessionsAreCountedPerClient) {
    auto stranger = Connect();
    // Unlocking without having locked must not take away a lock that someone else holds, so the
    // count stays at 1.
    EXPECT_TRUE(Call(*stranger, kClassPath, kClassFactoryInterface, "LockServer", {false}).ok());
    // A second round trip: messages of one connection arrive in order, so once this is answered
    // the server has taken the LockServer call before it.
    Member(*stranger, kClassPath, "APILevel", {}, "i");
    EXPECT_EQ(locks_.count(), 1);
    EXPECT_TRUE(Call(*stranger, kClassPath, kClassFactoryInterface, "LockServer", {true}).ok());
    Member(*stranger, kClassPath, "APILevel", {}, "i");
    EXPECT_EQ(locks_.count(), 2);
    // The client leaves without unlocking, and its lock has to be given back for it. Otherwise the
    // count would stay at 2 and the server could not end.
    stranger.reset();
    for (int i = 0; i < 500 && locks_.count() != 1; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(locks_.count(), 1);

    engine_.newSessionResult = -1;
    EXPECT_EQ(
        Call(*client_, kClassPath, kClassFactoryInterface, "CreateInstance", {}, "o").errorName,
        kOutOfMemoryError);
    EXPECT_EQ(locks_.count(), 1);
    engine_.newSessionResult = 0;

    // 64 is the default number of sessions for one client. The next one is refused with the same
    // error as a failing engine, and the count is 65: the initial lock and 64 sessions.
    for (int i = 0; i < 64; ++i) {
        ASSERT_FALSE(CreateInstance(*client_, kBusName).empty()) << i;
    }
    EXPECT_EQ(
        Call(*client_, kClassPath, kClassFactoryInterface, "CreateInstance", {}, "o").errorName,
        kOutOfMemoryError);
    EXPECT_EQ(locks_.count(), 65);
    // The limit is counted for each client separately, so a new connection can still create a
    // session.
    auto other = Connect();
    EXPECT_FALSE(CreateInstance(*other, kBusName).empty());
}

TEST_F(AutomationBusTest, DocumentPathsStayInsideTheRoots) {
    const std::string session = CreateInstance(*client_, kBusName);
    const fs::path source = scratch_ / "source.txt";
    // The source exists with content, so the refusals below come from the form or kind of the path
    // and not from a missing file. The stream is a temporary and closes at the end of the
    // statement.
    std::ofstream(source) << "text";
    const fs::path fifo = scratch_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = scratch_ / "link.txt";
    fs::create_symlink(source, link);
    const fs::path target = scratch_ / "target.txt";
    auto text = [](const fs::path& path) {
        const std::string name = path.string();
        return std::u16string(name.begin(), name.end());
    };
    struct Row {
        std::u16string source;
        std::u16string target;
        std::int32_t error;
    };
    // The first five rows have a bad source and give 513, the last four a bad target and give 568.
    // A path must be absolute and free of "..", even where it would lead back inside the root, as
    // "sub/../source.txt" does. A link is refused although its file lies within the root, and so
    // are a pipe and a directory.
    const Row rows[] = {
        {u"source.txt", text(target), 513},
        {text(scratch_ / "sub" / ".." / "source.txt"), text(target), 513},
        {text(fifo), text(target), 513},
        {text(link), text(target), 513},
        {u"/etc/hostname", text(target), 513},
        {text(source), text(link), 568},
        {text(source), text(scratch_ / ".." / "target.txt"), 568},
        {text(source), u"/target.txt", 568},
        {text(source), text(scratch_), 568},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Number(Member(*client_, session, "TransDocStart", {row.source, row.target}, "i")),
                  -1);
        EXPECT_EQ(Number(Member(*client_, session, "Error", {}, "i")), row.error);
    }
    // The refused paths were all stopped before the engine. The plain pair that follows shows that
    // the same session still works, with a target that does not exist yet.
    EXPECT_EQ(engine_.CountCalls("TransDocStart"), 0u);
    EXPECT_EQ(Number(Member(*client_, session, "TransDocStart", {text(source), text(target)}, "i")),
              0);
    EXPECT_EQ(engine_.CountCalls("TransDocStart"), 1u);
}

} // namespace
