/*
 * Checks the byte forms of the record types that pass through a CBinArchive: sentences, sentence
 * records, node paths and small structs of texts and numbers. Each sample value is written to
 * bytes through Compose and turned into text by a Describe overload; a reader kept with it decodes
 * bytes and describes the result, so values are compared as strings. The same samples serve the
 * round trip and the test that cuts every form short. The remaining tests fix exact bytes, the
 * statuses of handles and the refusal of counts that cannot be right.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/bin_archive.h"
#include "model/contraction_map.h"
#include "model/memory_archive_stream.h"
#include "model/node_path_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "model/tests/archive_compose.h"
#include "model/tests/test_text.h"
#include "model/word_record_ref.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a T from `bytes`; the archive's status goes to `status`, and
// whether every byte was taken to `whole`.
template <typename T> T Decode(const Bytes& bytes, std::int32_t& status, bool* whole = nullptr) {
    CMemoryArchiveStream stream(bytes);
    CBinArchive archive(stream);
    // The value is returned even when the read fails, so callers must look at `status`; the tests
    // on cut and impossible input compare what a failed read leaves here.
    T value;
    archive.Read(value);
    status = archive.GetStatus();
    if (whole != nullptr) {
        *whole = stream.Tell() == bytes.size();
    }
    return value;
}

// Status, label and pairs all go into the text, since sentences are compared through it alone.
// MakeSentence gives "0 [s1] La/the casa/".
std::string Describe(const CStringPairList& sentence) {
    std::string text =
        std::to_string(sentence.GetStatus()) + " [" + Text(sentence.GetLabel()) + "]";
    for (std::uint32_t i = 0; i < sentence.GetCount(); ++i) {
        text += " " + Text(sentence.GetFirst(i)) + "/" + Text(sentence.GetSecond(i));
    }
    return text;
}

// The word "none" or "body" sets a record without a body apart from one whose text is merely
// empty.
std::string Describe(const CSentenceRecordRef& record) {
    return std::to_string(record.GetStatus()) + (record.IsEmpty() ? " none " : " body ") +
           Text(record.ToText());
}

// Each step reads op:type:index, so MakePath gives "0 body 1:0:2 2:51:0 3:0:0".
std::string Describe(const CNodePathRef& path) {
    std::string text = std::to_string(path.GetStatus()) + (path.IsNull() ? " none" : " body");
    for (std::uint32_t i = 0; i < path.GetStepCount(); ++i) {
        text += " " + std::to_string(path.GetStepOp(i)) + ":" +
                std::to_string(path.GetStepType(i)) + ":" + std::to_string(path.GetStepIndex(i));
    }
    return text;
}

std::string Describe(const CStringPair& pair) {
    return Text(pair.first) + "/" + Text(pair.second);
}

std::string Describe(const CStringCodeFlag& item) {
    return Text(item.text) + " " + std::to_string(item.code) + " " + std::to_string(item.flag);
}

std::string Describe(const CStringFlag& item) {
    return Text(item.text) + " " + std::to_string(item.flag);
}

std::string Describe(const CDictDescriptor& d) {
    // The three flags at the end stand without spaces: the descriptor in Samples gives "Users 1
    // mine 9 10 101".
    return Text(d.name) + " " + std::to_string(d.location) + " " + Text(d.description) + " " +
           std::to_string(d.sourceLanguage) + " " + std::to_string(d.targetLanguage) + " " +
           std::to_string(d.modifiable) + std::to_string(d.journal) + std::to_string(d.enabled);
}

// One object's bytes and what reading them must describe.
struct Sample {
    const char* name;
    Bytes bytes;
    std::string described;
    // Reads `bytes` and describes what was read; the status and whether
    // every byte was taken go to the arguments.
    std::function<std::string(const Bytes&, std::int32_t&, bool&)> read;
};

// The reader captures nothing and knows T only as a template argument, which lets samples of
// different types share one list. The Describe overloads must stand above this template: they are
// in an unnamed namespace, where argument-dependent lookup would not find one declared later.
template <typename T> Sample MakeSample(const char* name, const T& value) {
    return {name, Compose([&](CBinArchive& a) { a.Write(value); }), Describe(value),
            [](const Bytes& bytes, std::int32_t& status, bool& whole) {
                return Describe(Decode<T>(bytes, status, &whole));
            }};
}

CStringPairList MakeSentence() {
    CStringPairList sentence;
    sentence.AddPair(CDynString("La"), CDynString("the"));
    sentence.AddPair(CDynString("casa"), CDynString());
    sentence.SetLabel(CDynString("s1"));
    return sentence;
}

CSentenceRecordRef MakeRecord() {
    CWordRecordRef word;
    word.SetText1(CDynString("casa"));
    word.SetIndexA(3);
    word.SetPos(2, 77, true);
    CSentenceRecordRef record;
    record.SetWordRecord(1, word);
    CContractionMap map;
    map.Build(MakeSentence());
    map.AddSplit3(0, CDynString("del"), CDynString("de"), CDynString("el"), 2);
    record.SetContractionMap1(map);
    return record;
}

CNodePathRef MakePath() {
    CNodePathRef path;
    path.AddStep(kPathChild, 0, 2);
    path.AddStep(kPathChildOfType, 51, 0);
    path.AddStep(kPathParent, 0, 0);
    return path;
}

std::vector<Sample> Samples() {
    return {
        MakeSample("sentence", MakeSentence()),
        MakeSample("sentence without a body", CStringPairList()),
        MakeSample("sentence record", MakeRecord()),
        MakeSample("sentence record without a body", CSentenceRecordRef()),
        MakeSample("node path", MakePath()),
        MakeSample("node path without steps",
                   [] {
                       // MakeUnique gives the path a body although it has no steps, a form apart
                       // from the path without a body below.
                       CNodePathRef path;
                       path.MakeUnique();
                       return path;
                   }()),
        MakeSample("node path without a body", CNodePathRef()),
        MakeSample("part-of-speech names", CStringPair{CDynString("Noun"), CDynString("Nomen")}),
        MakeSample("attribute entry", CStringCodeFlag(CDynString("Gender"), 1023, 2)),
        MakeSample("look-up match", CStringFlag(CDynString("amar"), 0xFF)),
        MakeSample("dictionary descriptor",
                   CDictDescriptor(CDynString("Users"), CDynString("mine"), 9, 10, 1, 0, 1, 1)),
    };
}

} // namespace

TEST(BinArchiveRecordsTest, EachFormReadsBackWhatWasWritten) {
    for (const Sample& sample : Samples()) {
        std::int32_t status = -1;
        bool whole = false;
        // This call fills `status` and `whole`, so the two checks on them have to come after it.
        EXPECT_EQ(sample.read(sample.bytes, status, whole), sample.described) << sample.name;
        EXPECT_EQ(status, kArchiveOk) << sample.name;
        EXPECT_TRUE(whole) << sample.name << ": every byte read, none more";
    }
}

TEST(BinArchiveRecordsTest, FormsHaveTheirBytes) {
    EXPECT_EQ(Compose([](CBinArchive& a) { a.Write(CStringPairList()); }), Bytes(5, 0));
    // A body byte of 1, the status, the count of 2 pairs and four more bytes of 0 make 13 bytes.
    // Then come the texts, each behind its four-byte length, first and second of each pair in
    // turn, and the label last. The empty text of the second pair is just a length of 0.
    EXPECT_EQ(Compose([](CBinArchive& a) { a.Write(MakeSentence()); }),
              (Bytes{1,   0,   0,   0,   0, 2, 0, 0, 0,   0,   0,   0, 0,   2,  0,
                     0,   0,   'L', 'a', 3, 0, 0, 0, 't', 'h', 'e', 4, 0,   0,  0,
                     'c', 'a', 's', 'a', 0, 0, 0, 0, 2,   0,   0,   0, 's', '1'}));
    // After the nine bytes of body, status and count, a step takes six: four for the op, one for
    // the type, one for the index. The second step is 2, 0, 0, 0, then 51, then 0.
    EXPECT_EQ(
        Compose([](CBinArchive& a) { a.Write(MakePath()); }),
        (Bytes{1, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 2, 2, 0, 0, 0, 51, 0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Compose([](CBinArchive& a) { a.Write(CStringFlag(CDynString("a"), 7)); }),
              (Bytes{1, 0, 0, 0, 'a', 7}));
    EXPECT_EQ(Compose([](CBinArchive& a) { a.Write(CStringCodeFlag(CDynString(), -2, 1)); }),
              (Bytes{0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1}));
    // The location is one byte and stands between the two texts, the languages take four bytes
    // each and the flags one: 5 + 1 + 4 + 8 + 3 = 21 bytes.
    EXPECT_EQ(Compose([](CBinArchive& a) {
                  a.Write(CDictDescriptor(CDynString("n"), CDynString(), 9, 10, 1, 0, 1, 1));
              }),
              (Bytes{1, 0, 0, 0, 'n', 1, 0, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 1, 0, 1}));
}

// B8 0B 00 00, low byte first, is 0x0BB8 or 3000. The archive's own status stays kArchiveOk,
// because a handle's failure is data to be carried, not a failed read.
TEST(BinArchiveRecordsTest, HandleStatusesTravelWithTheHandles) {
    // No body and status 3000, as a handle that failed to get a body has
    // them.
    const Bytes noBody{0, 0xB8, 0x0B, 0, 0};
    std::int32_t status = -1;
    EXPECT_EQ(Decode<CStringPairList>(noBody, status).GetStatus(), 3000);
    EXPECT_EQ(Decode<CSentenceRecordRef>(noBody, status).GetStatus(), 3000);
    EXPECT_EQ(Decode<CNodePathRef>(noBody, status).GetStatus(), 3000);
    EXPECT_EQ(status, kArchiveOk);
}

// Which of the two statuses comes depends on the place of the cut. The look-up match "amar" takes
// 4 + 4 + 1 bytes: cut at 6, its length of 4 exceeds the 2 bytes left, a count too large; cut at
// 8, the text is whole and the flag is missing, a short read.
TEST(BinArchiveRecordsTest, EveryCutOfAFormFailsAndLeavesTheEmptyValue) {
    for (const Sample& sample : Samples()) {
        std::int32_t status = kArchiveOk;
        bool whole = false;
        const std::string empty = sample.read(Bytes(), status, whole);
        for (std::size_t length = 0; length < sample.bytes.size(); ++length) {
            const Bytes cut(sample.bytes.begin(), sample.bytes.begin() + length);
            const std::string read = sample.read(cut, status, whole);
            EXPECT_TRUE(status == kArchiveShortRead || status == kArchiveCountTooLarge)
                << sample.name << " cut at " << length;
            EXPECT_EQ(read, empty) << sample.name << " cut at " << length;
        }
    }
}

TEST(BinArchiveRecordsTest, OversizedAndImpossibleCountsFailBeforeAllocating) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::int32_t status;
        std::function<std::string(const Bytes&, std::int32_t&)> read;
    };
    auto sentence = [](const Bytes& b, std::int32_t& s) {
        return Describe(Decode<CStringPairList>(b, s));
    };
    auto record = [](const Bytes& b, std::int32_t& s) {
        return Describe(Decode<CSentenceRecordRef>(b, s));
    };
    auto path = [](const Bytes& b, std::int32_t& s) {
        return Describe(Decode<CNodePathRef>(b, s));
    };
    // The first count, FF FF FF 7F, is 2147483647 pairs with two bytes left to hold them.
    const Case cases[] = {
        {"2^31-1 pairs",
         {1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 'a', 'b'},
         kArchiveCountTooLarge,
         sentence},
        {"a label longer than the stream",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 'a'},
         kArchiveCountTooLarge,
         sentence},
        {"a record text longer than the stream",
         {1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, '0'},
         kArchiveCountTooLarge,
         record},
        {"a record body without its text",
         {1, 0, 0, 0, 0, 0, 0, 0, 0},
         kArchiveBadStructure,
         record},
        {"13 steps",
         [] {
             // 13 * 6 = 78 bytes follow the count, enough for 13 steps, so the stream's length
             // gives no reason to refuse them; the number of steps itself must.
             Bytes b{1, 0, 0, 0, 0, 13, 0, 0, 0};
             b.resize(b.size() + 13 * 6, 1);
             return b;
         }(),
         kArchiveBadStructure, path},
        {"2^32-1 steps",
         {1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0},
         kArchiveCountTooLarge,
         path},
    };
    for (const Case& c : cases) {
        std::int32_t status = kArchiveOk;
        std::int32_t emptyStatus = kArchiveOk;
        EXPECT_EQ(c.read(c.bytes, status), c.read(Bytes(), emptyStatus)) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }
}
