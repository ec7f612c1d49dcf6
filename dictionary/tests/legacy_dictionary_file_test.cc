/*
 * Checks the reader of an older single-file dictionary format against images that LegacyFileWriter
 * builds in memory. Keys lie in a three-level index with a fixed fan-out N, and a Position names
 * the cell taken at each level, so its ordinal is first * N * N + second * N + third. The fixture
 * writes an image to a temporary directory, opens it and compares keys, ordinals, statuses and the
 * record last read into the shared TextRecord. Later tests cut, damage or misdeclare the image to
 * see that reading fails with a status and stays within bounds.
 */
#include "dictionary/legacy_dictionary_file.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/legacy_file_writer.h"
#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"

namespace {

using Position = CLegacyDictionaryFile::Position;

// MessageHook takes a plain function, which cannot reach the fixture, so the messages are gathered
// in this static list. It outlives a single test and has to be cleared by hand.
std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}

void Collect(const char* text) {
    Reports().emplace_back(text);
}

// A record of more than 127 characters: its length takes two bytes, and it
// holds characters of the table's first half, of its second half and of
// neither.
std::string LongRecord() {
    std::string text;
    // The sentence has 35 characters, so twelve of them make 420, well above the 127 that a
    // one-byte length can give.
    for (int i = 0; i < 12; ++i) {
        text += "ZEBRA STRIPES, zebra \xE9t\xE9 'QUAGGA'. ";
    }
    return text;
}

// An entry file of six keys over two second-level blocks (fan-out 2): two
// equal keys, a pair whose first 11 characters agree across a block
// boundary, and a record of more than 127 characters.
struct Key {
    const char* key;
    std::string record;
};
// The list must stay sorted: tests use an index into it as the key's ordinal. With two keys to a
// block the blocks are ABACUS and HOUSE, HOUSE and INTERNATIONAL, INTERNATIONALE and ZEBRA, so the
// equal keys also lie on both sides of a block boundary.
const std::vector<Key>& EntryKeys() {
    static const std::vector<Key> keys = {
        {"ABACUS", "abacus record"},
        {"HOUSE", "first house"},
        {"HOUSE", "second house"},
        {"INTERNATIONAL", "international"},
        {"INTERNATIONALE", "internationale"},
        {"ZEBRA", LongRecord()},
    };
    return keys;
}

class LegacyDictionaryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reports().clear();
        MessageHook = Collect;
        // Fan-out 2 makes six keys enough to use all three index levels and more than one block on
        // the lower two.
        LegacyFileWriter writer(2, true);
        writer.description = "Old English-Spanish";
        writer.abbreviations = "etc.|Sr.";
        for (const Key& key : EntryKeys()) {
            writer.Add(key.key, key.record);
        }
        image_ = writer.Build();
    }
    // Unhooked so that messages from later tests do not go to this list.
    void TearDown() override { MessageHook = nullptr; }

    // Writes `image` as "ENSP.IDD" and opens it.
    std::unique_ptr<CLegacyDictionaryFile> Open(const LegacyFileWriter::Image& image,
                                                bool compressed = true) {
        // Replaces the file of an earlier call, so a test can open several images in turn. Every
        // file opened here reads into the same record_.
        dir_.Write("ENSP.IDD", image.bytes);
        return std::make_unique<CLegacyDictionaryFile>(Name(), &record_, compressed);
    }
    std::unique_ptr<CLegacyDictionaryFile> Open() { return Open(image_); }

    CDynString Name() const { return (dir_ / "ENSP.IDD").c_str(); }

    // The record read last, as text.
    std::string Read() const { return record_.Text(); }

    TempDirectory dir_;
    TextRecord record_;
    LegacyFileWriter::Image image_;
};

TEST_F(LegacyDictionaryFileTest, HeaderGivesCountDescriptionAndAbbreviations) {
    auto file = Open();
    EXPECT_EQ(file->GetStatus(), 0);
    EXPECT_EQ(file->Count(), 6);
    EXPECT_STREQ(file->GetDescription().GetStr(), "Old English-Spanish");
    EXPECT_STREQ(file->GetAbbreviations().GetStr(), "etc.|Sr.");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LegacyDictionaryFileTest, EveryKeyIsFoundAndItsRecordRead) {
    auto file = Open();
    for (std::size_t i = 0; i < EntryKeys().size(); ++i) {
        const Key& key = EntryKeys()[i];
        SCOPED_TRACE(key.key);
        // FindExact only places the current position; the record is read by ReadRecord below.
        ASSERT_TRUE(file->FindExact(key.key));
        EXPECT_EQ(file->GetStatus(), 0);
        EXPECT_STREQ(file->KeyAt(file->CurrentOrdinal()).GetStr(), key.key);
        // Which of the two equal keys a look-up lands on is left open, so ordinal and record are
        // compared for the other keys only.
        if (key.key != std::string("HOUSE")) {
            EXPECT_EQ(file->CurrentOrdinal(), static_cast<std::int32_t>(i));
        }
        ASSERT_TRUE(file->ReadRecord(key.key));
        EXPECT_STREQ(record_.GetKey().GetStr(), key.key);
        if (key.key != std::string("HOUSE")) {
            EXPECT_EQ(Read(), key.record);
        }
    }
    // These lie before the first key, between keys, and behind the last one. A key that is not
    // there is an ordinary answer, so the status stays 0.
    for (const char* missing : {"", "A", "HOUS", "HOUSES", "INTERNATIONALES", "ZZZ"}) {
        EXPECT_FALSE(file->FindExact(missing)) << missing;
        EXPECT_EQ(file->GetStatus(), 0) << missing;
    }
}

// "INTERNATIONAL" and the first key of the next second-level block,
// "INTERNATIONALE", share the 11 characters that the upper levels keep.
TEST_F(LegacyDictionaryFileTest, LongKeyBeforeItsShortenedBlockKeyIsFoundInTheBlockBefore) {
    auto file = Open();
    // The upper level keeps INTERNATIONALE as INTERNATION, which sorts before INTERNATIONAL.
    // Trusting that shortened key alone would lead the search into second-level block 1, while the
    // key is the last one of block 0.
    ASSERT_TRUE(file->ReadRecord("INTERNATIONAL"));
    EXPECT_EQ(file->CurrentOrdinal(), 3);
    EXPECT_EQ(Read(), "international");
    Position position;
    file->GetPosition(position);
    // With fan-out 2 this is ordinal 0 * 4 + 1 * 2 + 1 = 3, the value checked above.
    EXPECT_EQ(position, (Position{0, 1, 1}));
}

TEST_F(LegacyDictionaryFileTest, RecordOfMoreThan127CharactersDecodesWhole) {
    ASSERT_GT(LongRecord().size(), 127u);
    auto file = Open();
    ASSERT_TRUE(file->ReadRecord("ZEBRA"));
    EXPECT_EQ(Read(), LongRecord());
}

TEST_F(LegacyDictionaryFileTest, KeyAtCountAndCurrentOrdinalAgree) {
    auto file = Open();
    for (std::int32_t n = 0; n < file->Count(); ++n) {
        const CDynString key = file->KeyAt(n);
        EXPECT_STREQ(key.GetStr(), EntryKeys()[n].key) << n;
        ASSERT_TRUE(file->FindExact(key)) << n;
        // Keys are compared here, not ordinals: for the second HOUSE, n is 2 while the look-up may
        // stop at 1.
        EXPECT_EQ(file->KeyAt(file->CurrentOrdinal()), key) << n;
    }
    file->FindExact("ZEBRA");
    // Six keys have the ordinals 0 to 5, so -1 and 6 are the nearest values outside. They give an
    // empty key and no error status.
    for (const std::int32_t outside : {-1, 6, 7, 1000}) {
        EXPECT_STREQ(file->KeyAt(outside).GetStr(), "") << outside;
        EXPECT_EQ(file->GetStatus(), 0) << outside;
    }
    EXPECT_EQ(file->CurrentOrdinal(), 5) << "KeyAt keeps the current position";
}

TEST_F(LegacyDictionaryFileTest, SteppingVisitsEachKeyOnceOnTheFirstOfEqualKeys) {
    auto file = Open();
    Position position{};
    // GoTo reads the record as well, so the first key is collected before the loop starts
    // stepping.
    ASSERT_TRUE(file->GoTo(position));
    std::vector<std::string> forward = {Read()};
    std::vector<std::int32_t> ordinals = {file->CurrentOrdinal()};
    while (file->Next(position)) {
        forward.push_back(Read());
        ordinals.push_back(file->CurrentOrdinal());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"abacus record", "first house", "international",
                                                 "internationale", LongRecord()}));
    // Ordinal 2, the second HOUSE, is left out: a step passes over the rest of a run of equal
    // keys.
    EXPECT_EQ(ordinals, (std::vector<std::int32_t>{0, 1, 3, 4, 5}));
    EXPECT_EQ(position, (Position{1, 0, 1})) << "a failed step keeps the position";

    std::vector<std::string> backward;
    // Goes on from the last key, where the failed step left the position, so ZEBRA itself is not
    // visited again.
    while (file->Previous(position)) {
        backward.push_back(Read());
    }
    EXPECT_EQ(backward, (std::vector<std::string>{"internationale", "international", "first house",
                                                  "abacus record"}));
    EXPECT_EQ(position, (Position{0, 0, 0}));
    EXPECT_EQ(file->GetStatus(), 0);
}

TEST_F(LegacyDictionaryFileTest, StepsFromWithinARunOfEqualKeysLeaveIt) {
    auto file = Open();
    Position second_house{0, 1, 0};
    // GoTo takes the exact cell it is given, even the second of two equal keys, which stepping
    // does not stop on.
    ASSERT_TRUE(file->GoTo(second_house));
    EXPECT_EQ(Read(), "second house");

    // A successful step overwrites its argument, so each step starts from a fresh copy.
    Position position = second_house;
    ASSERT_TRUE(file->Next(position));
    EXPECT_EQ(Read(), "international");
    position = second_house;
    // Previous leaves the whole run, so it gives ABACUS and not the first HOUSE.
    ASSERT_TRUE(file->Previous(position));
    EXPECT_EQ(Read(), "abacus record");

    ASSERT_TRUE(file->GoTo(Position{0, 1, 1}));
    file->GetPosition(position);
    // The cell just before is the second HOUSE at {0, 1, 0}. The step goes on to the first one at
    // {0, 0, 1}, in the block before.
    ASSERT_TRUE(file->Previous(position));
    EXPECT_EQ(position, (Position{0, 0, 1}));
    EXPECT_EQ(Read(), "first house");
    EXPECT_EQ(file->CurrentOrdinal(), 1);
}

TEST_F(LegacyDictionaryFileTest, PositionsBehindTheLastKey) {
    auto file = Open();
    // {1, 1, 0} would be ordinal 6, one behind the last key. {2, 0, 0} is outside the fan-out
    // altogether.
    EXPECT_FALSE(file->GoTo(Position{1, 1, 0}));
    EXPECT_FALSE(file->GoTo(Position{2, 0, 0}));
    Position position{1, 1, 1};
    EXPECT_FALSE(file->Next(position)) << "counts as the last key";
    EXPECT_EQ(position, (Position{1, 1, 1}));
    // Since {1, 1, 1} is taken as ZEBRA, the key before it is INTERNATIONALE and not ZEBRA.
    ASSERT_TRUE(file->Previous(position));
    EXPECT_EQ(Read(), "internationale");
    EXPECT_EQ(file->GetStatus(), 0);
}

TEST_F(LegacyDictionaryFileTest, KeyAfterAndKeyBefore) {
    // Both calls look for a strictly greater or smaller key, whether or not the given one exists,
    // and answer with an empty string where there is none. For HOUSE, both equal keys are passed
    // over.
    auto file = Open();
    const struct {
        const char* key;
        const char* after;
        const char* before;
    } cases[] = {
        {"", "ABACUS", ""},
        {"ABACUS", "HOUSE", ""},
        {"B", "HOUSE", "ABACUS"},
        {"HOUSE", "INTERNATIONAL", "ABACUS"},
        {"HOUSEBOAT", "INTERNATIONAL", "HOUSE"},
        {"INTERNATIONAL", "INTERNATIONALE", "HOUSE"},
        {"INTERNATIONALE", "ZEBRA", "INTERNATIONAL"},
        {"ZEBRA", "", "INTERNATIONALE"},
        {"ZZZ", "", "ZEBRA"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(file->KeyAfter(c.key).GetStr(), c.after) << c.key;
        if (*c.after != '\0') {
            // KeyAfter also moves the current position to the key it gives. This is checked only
            // where there is such a key.
            EXPECT_EQ(file->KeyAt(file->CurrentOrdinal()), c.after) << c.key;
        }
        EXPECT_STREQ(file->KeyBefore(c.key).GetStr(), c.before) << c.key;
        EXPECT_EQ(file->GetStatus(), 0) << c.key;
    }
}

TEST_F(LegacyDictionaryFileTest, FindLongestPrefix) {
    auto file = Open();
    // INTERNATIONALLY needs the walk back: the nearest key below it is INTERNATIONALE, which is
    // not a prefix, and one step further INTERNATIONAL matches with 13 characters. An empty text
    // has no prefix among the keys.
    const struct {
        const char* text;
        int length; // 0: not found
        std::string record;
    } cases[] = {
        {"ZEBRAS", 5, LongRecord()},
        {"ZEBRA", 5, LongRecord()},
        {"INTERNATIONALES", 14, "internationale"},
        {"INTERNATIONALLY", 13, "international"},
        {"ABACUSES", 6, "abacus record"},
        // The walk back stops at "ABACUS", below "HOUR".
        {"HOUR", 0, ""},
        {"AARDVARK", 0, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        std::uint8_t length = 0;
        EXPECT_EQ(file->FindLongestPrefix(c.text, length), c.length != 0) << c.text;
        // Length and record are looked at only after a match.
        if (c.length != 0) {
            EXPECT_EQ(length, c.length) << c.text;
            EXPECT_EQ(Read(), c.record) << c.text;
        }
        EXPECT_EQ(file->GetStatus(), 0) << c.text;
    }
    std::uint8_t length = 0;
    // Kept out of the table because either of the two HOUSE records may be read; key and length
    // are the same for both.
    ASSERT_TRUE(file->FindLongestPrefix("HOUSEBOAT", length));
    EXPECT_EQ(length, 5);
    EXPECT_STREQ(record_.GetKey().GetStr(), "HOUSE");
}

TEST_F(LegacyDictionaryFileTest, FormFileRecordsAreZeroTerminatedStrings) {
    LegacyFileWriter writer(3, false);
    // Form records are stored as they are and end at the first zero byte, so they may hold any
    // other byte value, up to 0xFF. Five keys at fan-out 3 spread over two third-level blocks.
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"BE", "\x82\xC1\x01\x01"},
        {"BEEN", "\x83\x05\xFF\x01\x09"},
        {"GO", "\x83\x06\xFF\x01"},
        {"IS", "\x81\x07\xFF\x01\x10"},
        {"WAS", "\x82\x08\xFF\x02\x10\x11"}};
    for (const auto& [key, record] : forms) {
        writer.Add(key, record);
    }
    auto file = Open(writer.Build(), false);
    ASSERT_EQ(file->GetStatus(), 0);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const auto& [key, record] = forms[i];
        ASSERT_TRUE(file->ReadRecord(key.c_str())) << key;
        EXPECT_EQ(Read(), record) << key;
        EXPECT_EQ(file->CurrentOrdinal(), static_cast<std::int32_t>(i)) << key;
        EXPECT_STREQ(file->KeyAt(static_cast<std::int32_t>(i)).GetStr(), key.c_str());
    }
    // HAVE would stand between GO and IS, so this is a miss inside the key range.
    EXPECT_FALSE(file->FindExact("HAVE"));
    EXPECT_STREQ(file->KeyAfter("GO").GetStr(), "IS");
}

// Each case must fail while opening, with exactly one message. The header ends at byte 3164, so a
// cut at 3000 falls within it and a cut 20 bytes later than its end falls within the first level.
TEST_F(LegacyDictionaryFileTest, OpeningFailures) {
    LegacyFileWriter other(2, true);
    other.signature = "6.00 Dictionary";
    other.Add("A", "a");
    LegacyFileWriter::Image huge_fan_out = image_;
    // Bytes 124 and 125 hold the fan-out. 65535 cells need far more bytes than the file has, so
    // the first level cannot be read whole.
    huge_fan_out.Put(124, 0xFFFF, 2);
    const std::string name = Name().GetStr();
    const struct {
        const char* what;
        std::string bytes;
        std::string report;
    } cases[] = {
        {"another signature", other.Build().bytes, name + " is wrong version"},
        {"header cut short", image_.bytes.substr(0, 3000), "Error reading " + name},
        {"first level cut short", image_.bytes.substr(0, 3164 + 20), "Error reading " + name},
        {"first level larger than the file", huge_fan_out.bytes, "Error reading " + name},
        {"empty file", "", "Error reading " + name},
    };
    for (const auto& c : cases) {
        Reports().clear();
        dir_.Write("ENSP.IDD", c.bytes);
        CLegacyDictionaryFile file(Name(), &record_, true);
        EXPECT_EQ(file.GetStatus(), CLegacyDictionaryFile::kCantOpen) << c.what;
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report}) << c.what;
        EXPECT_EQ(file.Count(), 0) << c.what;
        EXPECT_FALSE(file.FindExact("A")) << c.what;
        // A look-up on an open file starts with a clean status, but a file that never opened keeps
        // kCantOpen.
        EXPECT_EQ(file.GetStatus(), CLegacyDictionaryFile::kCantOpen) << c.what;
    }
}

TEST_F(LegacyDictionaryFileTest, MissingFileEmptyNameAndRefusedMemory) {
    CLegacyDictionaryFile missing((dir_ / "NONE.IDD").c_str(), &record_, true);
    // Unlike a damaged file, a missing one gives no message; the check at the end of this test
    // covers all three objects.
    EXPECT_EQ(missing.GetStatus(), CLegacyDictionaryFile::kCantOpen);

    CLegacyDictionaryFile unnamed("", &record_, true);
    // An empty name is no failure: the object is simply an empty dictionary in which look-ups and
    // steps find nothing.
    EXPECT_EQ(unnamed.GetStatus(), 0);
    EXPECT_EQ(unnamed.Count(), 0);
    EXPECT_FALSE(unnamed.FindExact("A"));
    Position position{};
    EXPECT_FALSE(unnamed.Next(position));
    EXPECT_EQ(unnamed.GetStatus(), 0);

    dir_.Write("ENSP.IDD", image_.bytes);
    // Makes one allocation fail while the file is being opened. The count is set back to 0 right
    // after, so that a refusal not used up cannot hit later code.
    FailNextHeapAllocations(1);
    CLegacyDictionaryFile refused(Name(), &record_, true);
    FailNextHeapAllocations(0);
    EXPECT_EQ(refused.GetStatus(), CLegacyDictionaryFile::kCantOpen);
    EXPECT_EQ(refused.Count(), 0);
    EXPECT_TRUE(Reports().empty());
}

// Each row damages the built file in one place; reading the key whose path
// crosses the damage fails with the status and never reads or writes out of
// bounds.
TEST_F(LegacyDictionaryFileTest, DamagedBlocksAndRecordsGiveAStatus) {
    using Image = LegacyFileWriter::Image;
    // A third-level entry starts with the key's length and the number of characters shared with
    // the key before, one byte each. The six letters of ABACUS follow, then the three-byte record
    // offset that this points to.
    const std::uint32_t abacus_offset = image_.blocks[0] + 2 + 6;
    // The damage functions are plain pointers and cannot capture, so the offset is passed in.
    // Upper-level cells have a length byte and 11 characters, so 12 is too long and the link
    // starts at byte 12. The key ABACUS has none before it to share with. As signed 32-bit
    // numbers, the two bad block offsets are 15 below the largest value and -1, where adding to
    // them or comparing them can go wrong.
    const struct {
        const char* what;
        void (*damage)(Image&, std::uint32_t);
        const char* key;
        std::int32_t status;
    } cases[] = {
        {"key length 0", [](Image& i, std::uint32_t) { i.bytes[i.blocks[0]] = 0; }, "ABACUS",
         CLegacyDictionaryFile::kDamaged},
        {"key length 255", [](Image& i, std::uint32_t) { i.bytes[i.blocks[0]] = '\xFF'; }, "ABACUS",
         CLegacyDictionaryFile::kDamaged},
        {"key longer than its cell", [](Image& i, std::uint32_t) { i.bytes[i.blocks[2]] = 42; },
         "ZEBRA", CLegacyDictionaryFile::kDamaged},
        {"shared part longer than the key before",
         [](Image& i, std::uint32_t) { i.bytes[i.blocks[0] + 1] = 5; }, "ABACUS",
         CLegacyDictionaryFile::kDamaged},
        {"first-level key longer than its cell",
         [](Image& i, std::uint32_t) { i.bytes[i.first_level] = '\xFF'; }, "ZEBRA",
         CLegacyDictionaryFile::kDamaged},
        {"second-level block beyond the count",
         [](Image& i, std::uint32_t) { i.bytes[i.first_level + 12] = 2; }, "ABACUS",
         CLegacyDictionaryFile::kDamaged},
        {"second-level key longer than its cell",
         [](Image& i, std::uint32_t) { i.bytes[i.second_level] = 12; }, "ABACUS",
         CLegacyDictionaryFile::kDamaged},
        {"third-level offset past the end",
         [](Image& i, std::uint32_t) { i.Put(i.second_level + 12, 0x7FFFFFF0, 4); }, "ABACUS",
         CLegacyDictionaryFile::kReadFailed},
        {"third-level offset of all ones",
         [](Image& i, std::uint32_t) { i.Put(i.second_level + 12, 0xFFFFFFFF, 4); }, "ABACUS",
         CLegacyDictionaryFile::kReadFailed},
        {"record offset past the end", [](Image& i, std::uint32_t at) { i.Put(at, 0xFFFFFF, 3); },
         "ABACUS", CLegacyDictionaryFile::kReadFailed},
        {"record of length 0", [](Image& i, std::uint32_t) { i.bytes[i.records[0]] = 0; }, "ABACUS",
         CLegacyDictionaryFile::kDamaged},
        {"record longer than its buffer",
         [](Image& i, std::uint32_t) { i.Put(i.records[5], 0xFFFF, 2); }, "ZEBRA",
         CLegacyDictionaryFile::kDamaged},
        {"record cut by the end of the file",
         [](Image& i, std::uint32_t) { i.bytes.resize(i.records[5] + 10); }, "ZEBRA",
         CLegacyDictionaryFile::kReadFailed},
    };
    for (const auto& c : cases) {
        // Works on a copy, so that each row has only its own damage. The copy has the same layout,
        // which keeps abacus_offset valid.
        Image image = image_;
        c.damage(image, abacus_offset);
        auto file = Open(image);
        // Opening succeeds in every row, since the damage is met only when the index or the record
        // is read.
        ASSERT_EQ(file->GetStatus(), 0) << c.what;
        EXPECT_FALSE(file->ReadRecord(c.key)) << c.what;
        EXPECT_EQ(file->GetStatus(), c.status) << c.what;
    }
}

TEST_F(LegacyDictionaryFileTest, AfterAFailureTheNextAccessReadsAgain) {
    LegacyFileWriter::Image image = image_;
    // Spoils the record offset of ABACUS only. Its key stays readable, which is why FindExact
    // still succeeds at the end.
    image.Put(image.blocks[0] + 2 + 6, 0xFFFFFF, 3);
    auto file = Open(image);
    EXPECT_FALSE(file->ReadRecord("ABACUS"));
    EXPECT_EQ(file->GetStatus(), CLegacyDictionaryFile::kReadFailed);
    // The status of the failed read must not stick: a new access starts from 0 and reads another
    // block.
    ASSERT_TRUE(file->ReadRecord("INTERNATIONAL"));
    EXPECT_EQ(file->GetStatus(), 0);
    EXPECT_EQ(Read(), "international");
    EXPECT_TRUE(file->FindExact("ABACUS"));
}

TEST_F(LegacyDictionaryFileTest, KeyLongerThanItsCellIsDamage) {
    LegacyFileWriter writer(2, true);
    writer.Add("A", "a");
    // At fan-out 2 the long key shares a block with A. The block is unpacked as a whole, so even
    // looking up the intact A reports damage.
    writer.Add(std::string(60, 'B'), "b");
    auto file = Open(writer.Build());
    EXPECT_FALSE(file->FindExact("A"));
    EXPECT_EQ(file->GetStatus(), CLegacyDictionaryFile::kDamaged);
}

// The cells behind the last key are filling, whatever they hold.
TEST_F(LegacyDictionaryFileTest, LookUpsIgnoreTheFillingBehindTheLastKey) {
    LegacyFileWriter writer(2, true);
    // Five keys at fan-out 2 leave the second cell of the third block unused, and the writer fills
    // it with ZZ. Only the key count tells that it is no key.
    writer.filler = "ZZ";
    for (const char* key : {"A", "B", "C", "D", "E"}) {
        writer.Add(key, key);
    }
    auto file = Open(writer.Build());
    EXPECT_FALSE(file->FindExact("ZZ"));
    EXPECT_TRUE(file->FindExact("E"));
    EXPECT_EQ(file->CurrentOrdinal(), 4);
    EXPECT_STREQ(file->KeyAfter("E").GetStr(), "");
    // A search that took the filling for a key would answer ZZ here.
    EXPECT_STREQ(file->KeyBefore("ZZZ").GetStr(), "E");
    EXPECT_EQ(file->GetStatus(), 0);
}

TEST_F(LegacyDictionaryFileTest, FormRecordWithoutEndIsDamage) {
    LegacyFileWriter writer(2, false);
    // The reader gives up when its limit for one record is reached without a zero byte, and 17000
    // characters are beyond that limit.
    writer.Add("LONG", std::string(17000, 'x'));
    writer.Add("SHORT", "y");
    auto file = Open(writer.Build(), false);
    EXPECT_FALSE(file->ReadRecord("LONG"));
    EXPECT_EQ(file->GetStatus(), CLegacyDictionaryFile::kDamaged);
    // The key behind the bad record can still be read, so the failure does not spoil the open
    // file.
    ASSERT_TRUE(file->ReadRecord("SHORT"));
    EXPECT_EQ(Read(), "y");
}

// A count above what the index can place (N^3 = 8) is answered as given,
// while look-ups and steps stay within the index.
TEST_F(LegacyDictionaryFileTest, CountBeyondTheIndexStaysInBounds) {
    LegacyFileWriter::Image image = image_;
    // Bytes 16 to 19 of the header hold the key count.
    image.Put(16, 1000, 4);
    auto file = Open(image);
    EXPECT_EQ(file->Count(), 1000);
    // At fan-out 2, ordinal 999 would need first-level cell 249, and there are only two.
    EXPECT_STREQ(file->KeyAt(999).GetStr(), "");
    Position position{1, 0, 1};
    // Starts on ZEBRA, the last real key. The loop must end although the count promises more keys,
    // and ZEBRA must remain the current key.
    while (file->Next(position)) {
    }
    EXPECT_STREQ(file->KeyAt(file->CurrentOrdinal()).GetStr(), "ZEBRA");
    EXPECT_TRUE(file->FindExact("ZEBRA"));
}

// A header that claims sixteen million keys over an index of one block of
// three: look-ups and steps walk only the keys the index holds.
TEST_F(LegacyDictionaryFileTest, ACountBeyondWhatTheIndexAddressesIsCapped) {
    // 255 * 255 * 255 is 16581375, so the claimed count passes a check against the fan-out alone.
    // Only the number of blocks the file really has can limit the walk.
    LegacyFileWriter writer(255, true);
    for (const char* key : {"A", "B", "C"}) {
        writer.Add(key, key);
    }
    LegacyFileWriter::Image image = writer.Build();
    image.Put(16, 16000000, 4);
    auto file = Open(image);
    EXPECT_EQ(file->Count(), 16000000);
    EXPECT_TRUE(file->FindExact("C"));
    EXPECT_STREQ(file->KeyAfter("C").GetStr(), "");
    EXPECT_STREQ(file->KeyBefore("ZZ").GetStr(), "C");
    std::vector<std::string> stops;
    Position position{0, 0, 0};
    // Begins at A, so only B and C are collected. Without the limit the loop would try millions of
    // cells.
    while (file->Next(position)) {
        stops.push_back(Read());
    }
    EXPECT_EQ(stops, (std::vector<std::string>{"B", "C"}));
    // This ordinal belongs to first-level cell 246 (15999999 / 65025), far behind the one block
    // there is, and gives an empty key without an error.
    EXPECT_STREQ(file->KeyAt(15999999).GetStr(), "");
    EXPECT_EQ(file->GetStatus(), 0);
}

} // namespace
