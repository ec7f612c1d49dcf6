/*
 * Checks RunGenericCommand, which reads a command's arguments from a byte buffer, calls an engine
 * method and writes the answer back into the same buffer. Request builds such a buffer through the
 * archive classes, FakeEngine turns the call it receives into a line of text, and the helpers
 * ending in At0 decode the answer from position 0. The tests then compare the return value (0 when
 * carried out, -1 when refused), the recorded line and the buffer. Because the buffer changes in
 * place, a test that needs the request afterwards runs the command on a copy. ServerStream, the
 * stream over such a buffer, has one test of its own.
 */
#include "server/generic_command.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/interface/tests/engine_interface_stub.h"
#include "model/bin_archive.h"
#include "model/memory_archive_stream.h"
#include "model/string_node.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "server/server_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The one session that OwnSessionOnly lets through; the refusal cases use 8 (kSession + 1) and -1
// instead.
constexpr std::int32_t kSession = 7;
// The usual numeric answer of FakeEngine. It does not fit in one byte, so an answer cut down to a
// byte fails the comparison.
constexpr std::int32_t kMarked = 4242;
// The table below shows this number reaching CreateDictionary with a name, a number and a
// description. It needs a constant because the loop over all commands has to skip it.
constexpr std::int32_t kOpenUserDictionary = 69;

std::string Narrow(const CWideString& text) {
    std::string narrow;
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        // The cast keeps only the low byte of each UTF-16 unit, with no code page involved: U+00E9
        // becomes the single byte 0xE9, which is what the AddRuleGroup case expects.
        narrow.push_back(static_cast<char>(text.GetData()[i]));
    }
    return narrow;
}

CStringPairList MarkedSentence() {
    CStringPairList sentence;
    sentence.AddPair(CDynString("marked"), CDynString("m"));
    return sentence;
}

// One word at index 0 is enough, as Describe looks at that word only.
CSentenceRecordRef MarkedRecord() {
    CWordRecordRef word;
    word.SetText1(CDynString("marked"));
    CSentenceRecordRef record;
    record.SetWordRecord(0, word);
    return record;
}

CNodePathRef MarkedPath() {
    CNodePathRef path;
    path.AddStep(kPathChild, 0, 42);
    return path;
}

CEntryList MarkedEntries() {
    // 9 and 10 are the first and second language, and Describe prints them in that order: "entries
    // 9 10 marked".
    CEntryList entries(9, 10);
    CEntryForms entry;
    entry.SetForm1(CDynString("marked"));
    entries.GetEntryFormsList()->Add(entry);
    return entries;
}

// An empty sentence gives just "sentence", which is how the damaged-object cases recognise that
// nothing was read.
std::string Describe(const CStringPairList& sentence) {
    std::string text = "sentence";
    for (std::uint32_t i = 0; i < sentence.GetCount(); ++i) {
        text +=
            std::string(" ") + sentence.GetFirst(i).GetStr() + "/" + sentence.GetSecond(i).GetStr();
    }
    return text;
}

std::string Describe(const CSentenceRecordRef& record) {
    // A record without text gives "record " with its trailing space. Record then adds a separator
    // of its own, hence the two spaces before "node" in the damaged-object cases.
    return std::string("record ") + record.GetWordRecord(0).GetText1().GetStr();
}

// Takes the list apart down to the first form of each entry. A list that was never filled reads
// "entries 0 0".
std::string Describe(const CEntryList& entries) {
    std::string text = "entries " + std::to_string(entries.GetFirstLanguage()) + " " +
                       std::to_string(entries.GetSecondLanguage());
    const CEntryDataArray& records = *entries.GetEntryFormsList();
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        text += std::string(" ") + records.ElementAt(i).GetForm1().GetStr();
    }
    return text;
}

// An engine that records the last method called, with its arguments, as
// "Name session argument...", and answers kMarked or the text "marked".
class FakeEngine : public CEngineInterfaceStub {
public:
    // Two is the lowest level at which commands are carried out; a test sets 1 to have them
    // refused.
    std::int32_t apiLevel = 2;
    // Holds the last call only, since each recording replaces the text. It stays empty until a
    // recording method runs, so an empty string shows that no such method was reached.
    std::string call;

    // Leaves `call` alone, so the level may be asked for without disturbing tests that expect no
    // recorded call.
    std::int32_t APILevel() override { return apiLevel; }

    std::int32_t AddRuleGroup(std::int32_t s, const CWideString& group) override {
        return Record("AddRuleGroup", s, {Narrow(group)});
    }
    CWideString NextRuleSetOfGroup(std::int32_t s, const CWideString& group,
                                   const CWideString& ruleSet) override {
        Record("NextRuleSetOfGroup", s, {Narrow(group), Narrow(ruleSet)});
        return CWideString(u"marked");
    }
    std::int32_t UpdateRuleSet(std::int32_t s, const CWideString& group, const CWideString& ruleSet,
                               const CWideString& text, std::int32_t kind) override {
        return Record("UpdateRuleSet", s,
                      {Narrow(group), Narrow(ruleSet), Narrow(text), std::to_string(kind)});
    }
    std::int32_t CompileRuleSet(std::int32_t s, const CWideString& ruleSet,
                                std::int32_t debug) override {
        return Record("CompileRuleSet", s, {Narrow(ruleSet), std::to_string(debug)});
    }
    std::int32_t GetCompileErrorLine(std::int32_t s) override {
        return Record("GetCompileErrorLine", s, {});
    }
    CWideString NextKeyOfGroup(std::int32_t s, const CWideString& group,
                               const CWideString& key) override {
        // The brackets make an empty key visible: a request that ends after the group "g" is
        // recorded as "NextKeyOfGroup 7 g []".
        Record("NextKeyOfGroup", s, {Narrow(group), "[" + Narrow(key) + "]"});
        return CWideString(u"marked");
    }
    CDynStringArray GetPofSNames(std::int32_t s) override {
        Record("GetPofSNames", s, {});
        CDynStringArray names;
        names.Add(CDynString("marked"));
        return names;
    }
    std::int32_t DebugStep(std::int32_t s, char command) override {
        // The request carries the command as a 32-bit number. 's' is written as its character code
        // and must arrive here as the same character.
        return Record("DebugStep", s, {std::string(1, command)});
    }
    std::int32_t GetLanguageFlag(std::int32_t langId) override {
        // Builds the line itself because this method has no session, and Record would always put
        // one after the name.
        call = "GetLanguageFlag " + std::to_string(langId);
        return kMarked;
    }
    std::int32_t LookUpWithKind(std::int32_t s, const CWideString& word, std::int32_t pos,
                                std::int32_t kind) override {
        return Record("LookUpWithKind", s,
                      {Narrow(word), std::to_string(pos), std::to_string(kind)});
    }
    std::int32_t ApplySpellingRule(std::int32_t s, const CWideString& word, std::int32_t pos,
                                   std::int32_t kind) override {
        Record("ApplySpellingRule", s, {Narrow(word), std::to_string(pos), std::to_string(kind)});
        // Too large for a byte on purpose: the low byte of 0x1FF is 0xFF, which the test expects
        // at position 0. An answer reduced to 0 or 1 would fail there.
        return 0x1FF;
    }
    std::int32_t InflectionCount(std::int32_t s, const CWideString& word, std::int32_t pos,
                                 std::uint8_t inflection, const CAttrSpecList* specs) override {
        // Only the presence of the list is recorded, not its contents. The number shown for the
        // inflection is what is left after narrowing to std::uint8_t.
        return Record("InflectionCount", s,
                      {Narrow(word), std::to_string(pos), std::to_string(inflection),
                       specs != nullptr ? "codes" : "null"});
    }
    CWideString GetInflection(std::int32_t s, const CWideString& word, std::int32_t pos,
                              std::uint8_t inflection, const CAttrSpecList* specs,
                              std::int32_t index) override {
        Record("GetInflection", s,
               {Narrow(word), std::to_string(pos), std::to_string(inflection),
                specs != nullptr ? "codes" : "null", std::to_string(index)});
        return CWideString(u"marked");
    }
    std::int32_t CreateDictionary(std::int32_t s, const CWideString& name, std::int32_t shared,
                                  const CWideString& description) override {
        return Record("CreateDictionary", s,
                      {Narrow(name), std::to_string(shared), Narrow(description)});
    }
    std::int32_t SetDictionarySelection(std::int32_t s, CDynPairArray selection) override {
        // The pairs are joined without a separator, so (3,1) and (5,0) appear as "3:15:0".
        std::string pairs;
        for (std::uint32_t i = 0; i < selection.GetCount(); ++i) {
            pairs += std::to_string(selection.ElementAt(i).first) + ":" +
                     std::to_string(selection.ElementAt(i).second);
        }
        return Record("SetDictionarySelection", s, {pairs});
    }
    std::int32_t IsBaseForm(std::int32_t s, const CWideString& word) override {
        Record("IsBaseForm", s, {Narrow(word)});
        // As a single byte this is 0xFF, which differs from the first byte of a request for
        // session 7, so the test can see exactly which byte was overwritten.
        return -1;
    }
    CWideString GetFirstAbbreviation(std::int32_t s) override {
        Record("GetFirstAbbreviation", s, {});
        return CWideString(u"marked");
    }
    void SetSentence(std::int32_t s, const CStringPairList& input, const CSentenceRecordRef& record,
                     const CNodeRef& node) override {
        // A node that is missing from the request still answers GetText with an empty string, so
        // the line then ends in "node " and a space.
        Record("SetSentence", s,
               {Describe(input), Describe(record), "node " + std::string(node.GetText().GetStr())});
    }
    void GetTranslatedSentence(std::int32_t s, CStringPairList& output) override {
        Record("GetTranslatedSentence", s, {});
        // Replaces whatever the caller passed in; the answer travels back through the reference
        // because the method returns nothing.
        output = MarkedSentence();
    }
    void GetSentenceRecord(std::int32_t s, CSentenceRecordRef& record) override {
        Record("GetSentenceRecord", s, {});
        record = MarkedRecord();
    }
    CWideString AnalyzeWordForms(std::int32_t s, const CTransChoiceRef& reading) override {
        // Tells a reading that was decoded from one that stayed without a body, as happens when
        // the request is damaged.
        Record("AnalyzeWordForms", s, {reading.GetBody() != nullptr ? "reading" : "none"});
        return CWideString(u"marked");
    }
    CNodePathRef GetDebugNode1(std::int32_t s) override {
        Record("GetDebugNode1", s, {});
        return MarkedPath();
    }
    CNodePathRef GetDebugNode2(std::int32_t s) override {
        Record("GetDebugNode2", s, {});
        return MarkedPath();
    }
    CStringPair GetPofSName(std::int32_t s, std::int32_t pos) override {
        Record("GetPofSName", s, {std::to_string(pos)});
        return {CDynString("marked"), CDynString("m")};
    }
    CStringCodeFlag GetPofSAttribute(std::int32_t s, std::int32_t pos,
                                     std::int32_t index) override {
        Record("GetPofSAttribute", s, {std::to_string(pos), std::to_string(index)});
        return {CDynString("marked"), kMarked, 1};
    }
    CStringFlag GetLookUpMatch(std::int32_t s, const CWideString& word, std::int32_t pos,
                               std::int32_t kind, std::int32_t index) override {
        Record("GetLookUpMatch", s,
               {Narrow(word), std::to_string(pos), std::to_string(kind), std::to_string(index)});
        return {CDynString("marked"), 1};
    }
    CDictDescriptor GetDictionaryInfo(std::int32_t s, std::int32_t member) override {
        Record("GetDictionaryInfo", s, {std::to_string(member)});
        return {CDynString("marked"), CDynString("d"), 9, 10, 1, 0, 1, 1};
    }
    CEntryList GetEntries(std::int32_t s, std::int32_t member, const CWideString& word) override {
        Record("GetEntries", s, {std::to_string(member), Narrow(word)});
        return MarkedEntries();
    }
    CEntryList GetEntriesForEdit(std::int32_t s, std::int32_t member,
                                 const CWideString& word) override {
        Record("GetEntriesForEdit", s, {std::to_string(member), Narrow(word)});
        return MarkedEntries();
    }
    std::int32_t StoreEntryArgs(std::int32_t s, std::int32_t member, const CWideString& word,
                                CEntryList entries) override {
        // StoreEntryArgs, StoreEntry and StoreEntryVariant take identical arguments, so the name
        // in the recorded line is the only thing that shows a mix-up between their commands.
        return Record("StoreEntryArgs", s,
                      {std::to_string(member), Narrow(word), Describe(entries)});
    }
    std::int32_t StoreEntry(std::int32_t s, std::int32_t member, const CWideString& word,
                            CEntryList entries) override {
        return Record("StoreEntry", s, {std::to_string(member), Narrow(word), Describe(entries)});
    }
    std::int32_t StoreEntryVariant(std::int32_t s, std::int32_t member, const CWideString& word,
                                   CEntryList entries) override {
        return Record("StoreEntryVariant", s,
                      {std::to_string(member), Narrow(word), Describe(entries)});
    }

private:
    // Puts a space before each argument, even an empty one. Three empty texts and a 0 therefore
    // give "UpdateRuleSet 7    0" with four spaces, and the expected strings must keep that
    // spacing. Returning kMarked lets numeric methods record and answer in one statement.
    std::int32_t Record(const char* name, std::int32_t session,
                        const std::vector<std::string>& arguments) {
        call = std::string(name) + " " + std::to_string(session);
        for (const std::string& argument : arguments) {
            call += " " + argument;
        }
        return kMarked;
    }
};

// The bytes of a request, written as the archive writes them.
class Request {
public:
    // Like the other writers, returns the object itself so that fields can be chained. The order
    // of the chain is the order of the bytes, and it has to match the order in which the command
    // reads its arguments.
    Request& Number(std::int32_t number) {
        archive_.WriteInt32(number);
        return *this;
    }
    Request& Byte(std::uint8_t byte) {
        // Writes a raw byte with no framing, which the damaged-object cases use to start an object
        // by hand.
        archive_.WriteByte(byte);
        return *this;
    }
    Request& Text(const char16_t* text) {
        archive_.WriteWideString(CWideString(text));
        return *this;
    }
    Request& Selection(const CDynPairArray& selection) {
        archive_.Write(selection);
        return *this;
    }
    Request& Codes() {
        // An empty list is enough here, because FakeEngine records only whether it was handed a
        // list.
        archive_.Write(CAttrSpecList());
        return *this;
    }
    // An object in its archive form.
    template <typename T> Request& Object(const T& value) {
        // The archive form depends on the type: nodes go through WriteObject, entry lists save
        // themselves, and the rest use Write. The comparison is exact, so a type merely derived
        // from CNodeRef would take the last branch.
        if constexpr (std::is_same_v<T, CNodeRef>) {
            archive_.WriteObject(value);
        } else if constexpr (std::is_same_v<T, CEntryList>) {
            value.Save(archive_);
        } else {
            archive_.Write(value);
        }
        return *this;
    }
    // Returns a copy, so the bytes outlive the temporary Request they usually come from.
    Bytes bytes() const { return stream_.GetBytes(); }

private:
    // Must stay declared before archive_, whose initialiser takes this stream; members are
    // initialised in the order of their declaration.
    CMemoryArchiveStream stream_;
    CBinArchive archive_{stream_};
};

CommandPolicy OwnSessionOnly() {
    CommandPolicy policy;
    // Sets the session check and leaves the rest of the policy at its defaults.
    policy.allowsSession = [](std::int32_t session) { return session == kSession; };
    return policy;
}

std::int32_t NumberAt0(const Bytes& bytes) {
    // ServerStream works directly on the vector it is given and can write to it, so the const
    // response is copied first.
    Bytes copy = bytes;
    ServerStream stream(copy);
    CBinArchive archive(stream);
    // A starting value that no test expects: if the read leaves the number untouched, the
    // comparison fails instead of passing by chance.
    std::int32_t number = -99;
    archive.ReadInt32(number);
    return number;
}

// The object of type T at position 0.
template <typename T> T ObjectAt0(const Bytes& bytes) {
    Bytes copy = bytes;
    ServerStream stream(copy);
    CBinArchive archive(stream);
    T value;
    // Mirrors the choice in Request::Object: a list written with Save has to be read with Load.
    if constexpr (std::is_same_v<T, CEntryList>) {
        value.Load(archive);
    } else {
        archive.Read(value);
    }
    // A response that ends too early fails here, even if the part that was read happens to look
    // right.
    EXPECT_EQ(archive.GetStatus(), kArchiveOk);
    return value;
}

// Reads the text in the same form that Request::Text writes, so text answers and text arguments
// share one encoding.
CWideString TextAt0(const Bytes& bytes) {
    Bytes copy = bytes;
    ServerStream stream(copy);
    CBinArchive archive(stream);
    CWideString text;
    archive.ReadWideString(text);
    return text;
}

TEST(ServerStreamTest, ReadsWholeFieldsOnlyAndGrowsOnWrites) {
    Bytes bytes{1, 2, 3};
    ServerStream stream(bytes);
    std::uint8_t field[4] = {9, 9, 9, 9};
    // Four bytes are asked for and three are there. The read gives nothing at all: it returns 0,
    // leaves the field at 9 and keeps the position at 0, so the next read of two bytes still
    // starts at the first byte.
    EXPECT_EQ(stream.Read(field, 4), 0u);
    EXPECT_EQ(field[0], 9);
    EXPECT_EQ(stream.Tell(), 0u);
    EXPECT_EQ(stream.Read(field, 2), 2u);
    EXPECT_EQ(field[1], 2);
    EXPECT_EQ(stream.Tell(), 2u);

    const std::uint8_t more[3] = {7, 8, 9};
    // Writing starts where reading stopped, at position 2. The 7 replaces the old 3, while 8 and 9
    // lengthen the vector from 3 to 5 bytes.
    EXPECT_EQ(stream.Write(more, 3), 3u);
    EXPECT_EQ(bytes, (Bytes{1, 2, 7, 8, 9}));
    // Position 7 lies beyond the 5 bytes present. The seek is accepted, and the next write fills
    // positions 5 and 6 with zeros before storing its byte at 7, for a length of 8.
    stream.Seek(7);
    EXPECT_EQ(stream.Write(more, 1), 1u);
    EXPECT_EQ(bytes, (Bytes{1, 2, 7, 8, 9, 0, 0, 7}));
    EXPECT_EQ(stream.GetLength(), 8u);
}

TEST(GenericCommandTest, AnEngineBelowLevelTwoRefusesEveryCommand) {
    FakeEngine engine;
    engine.apiLevel = 1;
    // Uses the permitted session, so the engine's level is what causes the refusal.
    const Bytes request = Request().Number(kSession).Text(u"group").bytes();
    // The range runs past both ends of the commands used elsewhere here, so numbers without a
    // method are refused too.
    for (std::int32_t command = -1; command <= 96; ++command) {
        Bytes stream = request;
        EXPECT_EQ(RunGenericCommand(engine, command, stream, OwnSessionOnly()), -1) << command;
        EXPECT_EQ(stream, request) << command;
    }
    EXPECT_EQ(engine.call, "");
}

TEST(GenericCommandTest, EachSignatureReachesItsMethodWithTheRequestFields) {
    CDynPairArray selection;
    selection.Add(3, 1);
    selection.Add(5, 0);
    CTransChoiceRef reading;
    // Only the presence of a body matters to the recorded line; the values serve to give the
    // object something to carry through the archive.
    reading.Reset({CDynString("w"), kPosNoun, 0, CDynString("t"), 1001, 1000});
    // One row holds the command number, the request bytes, the line FakeEngine should record and a
    // check of the buffer afterwards.
    struct Case {
        std::int32_t command;
        Bytes request;
        std::string call;
        std::function<void(const Bytes&)> checkResponse;
    };
    auto number = [](const Bytes& r) { EXPECT_EQ(NumberAt0(r), kMarked); };
    auto text = [](const Bytes& r) { EXPECT_EQ(TextAt0(r), CWideString(u"marked")); };
    auto path = [](const Bytes& r) {
        EXPECT_TRUE(ObjectAt0<CNodePathRef>(r).Equals(MarkedPath()));
    };
    auto entries = [](const Bytes& r) {
        EXPECT_EQ(Describe(ObjectAt0<CEntryList>(r)), "entries 9 10 marked");
    };
    // Some rows test conversions as well as order. Command 65 sends 300 as the inflection and
    // expects 44, since 300 - 256 = 44 remains in a byte. Command 28 leaves out its last text and
    // expects an empty key. Command 38 has no answer, so its check does nothing.
    const Case cases[] = {
        {20, Request().Number(kSession).bytes(), "GetCompileErrorLine 7", number},
        {93, Request().Number(kSession).bytes(), "GetFirstAbbreviation 7", text},
        {45, Request().Number(kSession).bytes(), "GetPofSNames 7",
         [](const Bytes& r) {
             // The 14 bytes are a 4-byte count of 1, a 4-byte length of 6 and the six characters
             // of "marked", numbers lowest byte first. Comparing raw bytes pins the layout itself,
             // which reading back through the archive would not.
             EXPECT_EQ(Bytes(r.begin(), r.begin() + 14),
                       (Bytes{1, 0, 0, 0, 6, 0, 0, 0, 'm', 'a', 'r', 'k', 'e', 'd'}));
         }},
        {0, Request().Number(kSession).Text(u"g\u00e9").bytes(), "AddRuleGroup 7 g\xE9", number},
        {13, Request().Number(kSession).Text(u"g").Text(u"r").bytes(), "NextRuleSetOfGroup 7 g r",
         text},
        {11, Request().Number(kSession).Text(u"g").Text(u"r").Text(u"t").Number(3).bytes(),
         "UpdateRuleSet 7 g r t 3", number},
        {17, Request().Number(kSession).Text(u"r").Number(1).bytes(), "CompileRuleSet 7 r 1",
         number},
        {28, Request().Number(kSession).Text(u"g").bytes(), "NextKeyOfGroup 7 g []", text},
        {49, Request().Number(kSession).Number('s').bytes(), "DebugStep 7 s", number},
        {62, Request().Number(kSession).Text(u"w").Number(2).Number(4).bytes(),
         "LookUpWithKind 7 w 2 4", number},
        {64, Request().Number(kSession).Text(u"w").Number(2).Number(4).bytes(),
         "ApplySpellingRule 7 w 2 4", [](const Bytes& r) { EXPECT_EQ(r[0], 0xFF); }},
        {65, Request().Number(kSession).Text(u"w").Number(2).Number(300).Codes().bytes(),
         "InflectionCount 7 w 2 44 codes", number},
        {66, Request().Number(kSession).Text(u"w").Number(2).Number(1).Codes().Number(5).bytes(),
         "GetInflection 7 w 2 1 codes 5", text},
        {69, Request().Number(kSession).Text(u"mine.dic").Number(1).Text(u"d").bytes(),
         "CreateDictionary 7 mine.dic 1 d", number},
        {71, Request().Number(kSession).Selection(selection).bytes(),
         "SetDictionarySelection 7 3:15:0", number},
        {88, Request().Number(kSession).Text(u"w").bytes(), "IsBaseForm 7 w",
         [](const Bytes& r) { EXPECT_EQ(r[0], 0xFF); }},
        // Objects, in their archive forms.
        {38,
         Request()
             .Number(kSession)
             .Object(MarkedSentence())
             .Object(MarkedRecord())
             .Object(MakeStringNode(CDynString("x")))
             .bytes(),
         "SetSentence 7 sentence marked/m record marked node x", [](const Bytes&) {}},
        {40, Request().Number(kSession).bytes(), "GetTranslatedSentence 7",
         [](const Bytes& r) {
             EXPECT_EQ(Describe(ObjectAt0<CStringPairList>(r)), "sentence marked/m");
         }},
        {41, Request().Number(kSession).bytes(), "GetSentenceRecord 7",
         [](const Bytes& r) {
             EXPECT_EQ(Describe(ObjectAt0<CSentenceRecordRef>(r)), "record marked");
         }},
        {44, Request().Number(kSession).Object(reading).bytes(), "AnalyzeWordForms 7 reading",
         text},
        {53, Request().Number(kSession).bytes(), "GetDebugNode1 7", path},
        {54, Request().Number(kSession).bytes(), "GetDebugNode2 7", path},
        {58, Request().Number(kSession).Number(3).bytes(), "GetPofSName 7 3",
         [](const Bytes& r) {
             const CStringPair names = ObjectAt0<CStringPair>(r);
             EXPECT_STREQ(names.first.GetStr(), "marked");
             EXPECT_STREQ(names.second.GetStr(), "m");
         }},
        {60, Request().Number(kSession).Number(3).Number(2).bytes(), "GetPofSAttribute 7 3 2",
         [](const Bytes& r) {
             const CStringCodeFlag entry = ObjectAt0<CStringCodeFlag>(r);
             EXPECT_STREQ(entry.text.GetStr(), "marked");
             EXPECT_EQ(entry.code, kMarked);
             EXPECT_EQ(entry.flag, 1);
         }},
        {63, Request().Number(kSession).Text(u"w").Number(1).Number(2).Number(3).bytes(),
         "GetLookUpMatch 7 w 1 2 3",
         [](const Bytes& r) {
             const CStringFlag match = ObjectAt0<CStringFlag>(r);
             EXPECT_STREQ(match.text.GetStr(), "marked");
             EXPECT_EQ(match.flag, 1);
         }},
        {68, Request().Number(kSession).Number(4).bytes(), "GetDictionaryInfo 7 4",
         [](const Bytes& r) {
             const CDictDescriptor info = ObjectAt0<CDictDescriptor>(r);
             EXPECT_STREQ(info.name.GetStr(), "marked");
             EXPECT_STREQ(info.description.GetStr(), "d");
             EXPECT_EQ(info.sourceLanguage, 9);
             EXPECT_EQ(info.targetLanguage, 10);
             EXPECT_EQ(info.location, 1);
         }},
        {74, Request().Number(kSession).Number(1).Text(u"w").bytes(), "GetEntries 7 1 w", entries},
        {75, Request().Number(kSession).Number(1).Text(u"w").bytes(), "GetEntriesForEdit 7 1 w",
         entries},
        {76, Request().Number(kSession).Number(1).Text(u"w").Object(MarkedEntries()).bytes(),
         "StoreEntryArgs 7 1 w entries 9 10 marked", number},
        {77, Request().Number(kSession).Number(1).Text(u"w").Object(MarkedEntries()).bytes(),
         "StoreEntry 7 1 w entries 9 10 marked", number},
        {78, Request().Number(kSession).Number(1).Text(u"w").Object(MarkedEntries()).bytes(),
         "StoreEntryVariant 7 1 w entries 9 10 marked", number},
    };
    for (const Case& c : cases) {
        // A new engine per row keeps a line recorded by the previous row from satisfying this one.
        FakeEngine engine;
        Bytes stream = c.request;
        EXPECT_EQ(RunGenericCommand(engine, c.command, stream, OwnSessionOnly()), 0) << c.command;
        EXPECT_EQ(engine.call, c.call) << c.command;
        c.checkResponse(stream);
    }
}

TEST(GenericCommandTest, TheResponseIsWrittenOverTheRequestsStart) {
    FakeEngine engine;
    const Bytes request = Request().Number(kSession).Text(u"word").bytes();

    Bytes stream = request;
    ASSERT_EQ(RunGenericCommand(engine, 88, stream, OwnSessionOnly()), 0);
    ASSERT_EQ(stream.size(), request.size());
    EXPECT_EQ(stream[0], 0xFF);
    // The answer to command 88 is one byte, and the buffer is neither cleared nor shortened. All
    // bytes after the first are still those of the request, so a reader has to know the length of
    // the answer from the command.
    EXPECT_EQ(Bytes(stream.begin() + 1, stream.end()), Bytes(request.begin() + 1, request.end()));

    // For command 56 the first number is a language, not a session. It runs under a default
    // policy, because OwnSessionOnly accepts only the number 7 as a session.
    Bytes language = Request().Number(9).bytes();
    EXPECT_EQ(RunGenericCommand(engine, 56, language, CommandPolicy()), 0);
    EXPECT_EQ(engine.call, "GetLanguageFlag 9");
    EXPECT_EQ(NumberAt0(language), kMarked);

    // The request holds just the session number, fewer bytes than the text answer needs, so the
    // buffer has to grow while the answer is written.
    Bytes shortResponse = Request().Number(kSession).bytes();
    ASSERT_EQ(RunGenericCommand(engine, 93, shortResponse, OwnSessionOnly()), 0);
    EXPECT_EQ(TextAt0(shortResponse), CWideString(u"marked"));
}

TEST(GenericCommandTest, CommandsWithoutAMethodReadTheirNumbersAndWriteNothing) {
    // These numbers count as carried out, with 0 and not -1, although no call is recorded and no
    // byte changes. A caller cannot tell them from a real command by the return value.
    for (const std::int32_t command : {85, 86, 87, 95, -3}) {
        FakeEngine engine;
        const Bytes request = Request().Number(kSession).Number(1).Number(2).bytes();
        Bytes stream = request;
        EXPECT_EQ(RunGenericCommand(engine, command, stream, OwnSessionOnly()), 0) << command;
        EXPECT_EQ(stream, request) << command;
        EXPECT_EQ(engine.call, "") << command;
    }
}

TEST(GenericCommandTest, ShortAndOversizedRequestsGiveZerosAndEmptyTexts) {
    FakeEngine engine;
    Bytes missing = Request().Number(kSession).bytes();
    EXPECT_EQ(RunGenericCommand(engine, 11, missing, OwnSessionOnly()), 0);
    // Once the bytes run out, the remaining fields take their empty values: three empty texts and
    // a kind of 0. The method is still called.
    EXPECT_EQ(engine.call, "UpdateRuleSet 7    0");

    // The count claims 2^31-1 characters with 6 bytes left.
    Bytes huge = Request().Number(kSession).Number(0x7FFFFFFF).bytes();
    // The three characters that follow are complete, yet the group arrives empty and not as "abc":
    // a text is taken whole or not at all.
    huge.insert(huge.end(), {'a', 0, 'b', 0, 'c', 0});
    EXPECT_EQ(RunGenericCommand(engine, 0, huge, OwnSessionOnly()), 0);
    EXPECT_EQ(engine.call, "AddRuleGroup 7 ");
    EXPECT_EQ(NumberAt0(huge), kMarked);
    // 4 bytes of session, 4 of count and 6 of characters make 14. The numeric answer fits over the
    // first four, so the size stays the same.
    EXPECT_EQ(huge.size(), 14u);
}

TEST(GenericCommandTest, OtherSessionsAndForeignDictionaryPathsAreRefused) {
    struct Case {
        std::int32_t command;
        Bytes request;
    };
    // The first two rows fail on the session. The others use the permitted session and fail on the
    // dictionary name: an absolute path, a path through the parent directory, the parent directory
    // itself and an empty name. The plain name "mine.dic" is accepted in the table above.
    const Case cases[] = {
        {93, Request().Number(kSession + 1).bytes()},
        {0, Request().Number(-1).Text(u"g").bytes()},
        {69, Request().Number(kSession).Text(u"/etc/passwd").Number(0).Text(u"").bytes()},
        {69, Request().Number(kSession).Text(u"../up.dic").Number(0).Text(u"").bytes()},
        {69, Request().Number(kSession).Text(u"..").Number(0).Text(u"").bytes()},
        {69, Request().Number(kSession).Text(u"").Number(0).Text(u"").bytes()},
    };
    for (const Case& c : cases) {
        FakeEngine engine;
        Bytes stream = c.request;
        EXPECT_EQ(RunGenericCommand(engine, c.command, stream, OwnSessionOnly()), -1) << c.command;
        // A refusal leaves the request bytes as they were, so the return value is the only sign of
        // it.
        EXPECT_EQ(stream, c.request) << c.command;
        EXPECT_EQ(engine.call, "") << c.command;
    }
}

TEST(GenericCommandTest, ASentenceCommandWithoutResponseLeavesTheStreamAsItWas) {
    FakeEngine engine;
    // The node is left out at the end, so this also covers an object missing altogether: the
    // engine gets a node with empty text.
    const Bytes request =
        Request().Number(kSession).Object(MarkedSentence()).Object(MarkedRecord()).bytes();
    Bytes stream = request;
    EXPECT_EQ(RunGenericCommand(engine, 38, stream, OwnSessionOnly()), 0);
    EXPECT_EQ(engine.call, "SetSentence 7 sentence marked/m record marked node ");
    EXPECT_EQ(stream, request);
}

// Damage does not refuse the command: it returns 0 and the method is called. Fields read before
// the damaged object keep their values, such as "marked/m" in the second row, while that object
// and those after it arrive empty. In the entry list, 9 and 10 precede the bad count of -1, yet
// the result is "entries 0 0", so no half-read list gets through.
TEST(GenericCommandTest, DamagedObjectsEndTheRequestWithoutAllocating) {
    struct Case {
        std::int32_t command;
        Bytes request;
        std::string call;
    };
    // Each object has a body whose count claims more than the bytes that
    // follow.
    const Case cases[] = {
        {38, Request().Number(kSession).Byte(1).Number(0).Number(0x7FFFFFFF).bytes(),
         "SetSentence 7 sentence record  node "},
        {38,
         Request()
             .Number(kSession)
             .Object(MarkedSentence())
             .Byte(1)
             .Number(0)
             .Number(0x7FFFFFF0)
             .bytes(),
         "SetSentence 7 sentence marked/m record  node "},
        {76,
         Request()
             .Number(kSession)
             .Number(1)
             .Text(u"w")
             .Number(0)
             .Number(9)
             .Number(10)
             .Number(-1)
             .bytes(),
         "StoreEntryArgs 7 1 w entries 0 0"},
        {44, Request().Number(kSession).Byte(1).Number(0).Number(0).Number(0x7FFFFFFF).bytes(),
         "AnalyzeWordForms 7 none"},
    };
    // The buffer is not compared here, since commands 76 and 44 write an answer over it.
    for (const Case& c : cases) {
        FakeEngine engine;
        Bytes stream = c.request;
        EXPECT_EQ(RunGenericCommand(engine, c.command, stream, OwnSessionOnly()), 0) << c.command;
        EXPECT_EQ(engine.call, c.call) << c.command;
    }
}

TEST(GenericCommandTest, EveryCommandWithAMethodIsCarriedOutForTheCallersSession) {
    // Covers numbers the table leaves out; methods FakeEngine does not override are answered by
    // CEngineInterfaceStub. Only the return value is checked, so commands 85 to 87, which reach no
    // method, pass as well.
    for (std::int32_t command = 0; command <= 94; ++command) {
        if (command == kOpenUserDictionary) {
            continue; // the empty dictionary name is refused (above)
        }
        FakeEngine engine;
        // Arguments after the session are absent and read as zeros and empty texts.
        Bytes stream = Request().Number(kSession).bytes();
        EXPECT_EQ(RunGenericCommand(engine, command, stream, OwnSessionOnly()), 0) << command;
    }
}

} // namespace
