/*
 * Exercises the constant table of a rule program, which keeps access paths and attribute values in
 * two separate lists, interns equal entries and hands out 16-bit indexes. The tests fill a table
 * through AddAccessPath and AddValue, turn it into a byte image with Save, and feed sound and
 * broken images back through Load. Index 0 of either list stands for the empty path or value, so
 * stored entries count from 1. Both lists share one error word: once it is set, adding returns 0,
 * so a test needs a fresh table to go on storing.
 */
#include "rulelang/program/rule_const_table.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The length is passed explicitly because images contain zero bytes, at which a plain C string
// would end.
std::string Bytes(const CBlockDyn& block) {
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

// Hands raw bytes and their size to Load, so a test can try images that Save would not produce,
// such as broken records or more than 0xffff bytes.
bool LoadBytes(CRuleConstTable& table, const std::string& bytes) {
    return table.Load(reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<std::uint32_t>(bytes.size()));
}

// The path of the image format's example: first child of a node type, the
// first candidate pair.
CAccessPath FirstPairOfChild() {
    CAccessPath path;
    path.NodePath().AddStep(kPathChildOfType, 0, 0);
    path.SetPairSelector(CAccessPath::kSelectFirst);
    return path;
}

// Gives a value to each field that InterningComparesEveryFieldOfAPath changes later, so that a
// changed copy differs from this path in one field only.
CAccessPath EveryField() {
    CAccessPath path;
    path.NodePath().AddStep(kPathParent, 0, 0);
    path.NodePath().AddStep(kPathChild, 107, 2);
    path.SetAccessMode(CAccessPath::kAccessReferents);
    path.SetPairSelector(3);
    path.SetTransSelector(CAccessPath::kSelectByPartOfSpeech);
    path.SetPartOfSpeech(kPosVerb);
    path.SetSide(1);
    return path;
}

// The example path's record with its length.
const std::string kExamplePathRecord("\x0B\x00\x10\x80\x02\x00\x00\x83\xFF\xFF\xFF\xFF\x86", 13);

class RuleConstTableTest : public ::testing::Test {
protected:
    // A failure still armed when a test ends early would hit the allocations of the next test, so
    // the count goes back to 0.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(RuleConstTableTest, EntriesAreInternedFromIndexOne) {
    CRuleConstTable table;
    EXPECT_EQ(table.AddAccessPath(CAccessPath()), 0) << "the empty path is index 0";
    EXPECT_EQ(table.AddValue(CAttrValue()), 0) << "so is the empty value";
    // The reserved entry is counted only once a real one is stored: the count is 0 here, but 3
    // below with two paths at indexes 1 and 2.
    EXPECT_EQ(table.GetAccessPathCount(), 0u);
    EXPECT_EQ(table.GetValueCount(), 0u);

    EXPECT_EQ(table.AddAccessPath(FirstPairOfChild()), 1);
    EXPECT_EQ(table.AddAccessPath(CAccessPath::OnSide(1)), 2) << "the target side is no default";
    EXPECT_EQ(table.AddAccessPath(FirstPairOfChild()), 1);
    EXPECT_EQ(table.GetAccessPathCount(), 3u);

    // Four distinct values take indexes 1 to 4 and the repeated 1000 finds 1 again, so the count
    // ends at 5 with the reserved entry.
    EXPECT_EQ(table.AddValue(CAttrValue(1000)), 1);
    EXPECT_EQ(table.AddValue(CAttrValue(CDynString("1000"))), 2) << "a text is no number";
    EXPECT_EQ(table.AddValue(CAttrValue(CDynString("abc"))), 3);
    EXPECT_EQ(table.AddValue(CAttrValue(CDynString("ABC"))), 4) << "texts compare exactly";
    EXPECT_EQ(table.AddValue(CAttrValue(1000)), 1);
    EXPECT_EQ(table.GetValueCount(), 5u);

    EXPECT_EQ(Text(table.AccessPath(1).ToText()), "CurNode.Child(0).CPair[First].Source");
    EXPECT_EQ(table.Value(3).GetKind(), CAttrValue::kKindText);
    EXPECT_EQ(Text(table.Value(3).ToText()), "abc");
    EXPECT_EQ(table.GetError(), 0);
}

TEST_F(RuleConstTableTest, InterningComparesEveryFieldOfAPath) {
    CRuleConstTable table;
    ASSERT_EQ(table.AddAccessPath(EveryField()), 1);
    const struct {
        const char* what;
        void (*change)(CAccessPath&);
    } changes[] = {
        {"step", [](CAccessPath& p) { p.NodePath().AddStep(kPathChild, 0, 1); }},
        {"mode", [](CAccessPath& p) { p.SetAccessMode(CAccessPath::kAccessPrimary); }},
        {"pair", [](CAccessPath& p) { p.SetPairSelector(4); }},
        {"trans", [](CAccessPath& p) { p.SetTransSelector(CAccessPath::kSelectLast); }},
        {"part of speech", [](CAccessPath& p) { p.SetPartOfSpeech(kPosNoun); }},
        {"side", [](CAccessPath& p) { p.SetSide(0); }},
    };
    // Each changed path differs from the stored one and from the other changed ones, so the six
    // rows get indexes 2 to 7. A field left out of the comparison would make its row return 1.
    std::uint16_t expected = 2;
    for (const auto& c : changes) {
        // Every row starts from a new path; otherwise the changes would add up and hide a field
        // that is not compared.
        CAccessPath path = EveryField();
        c.change(path);
        EXPECT_EQ(table.AddAccessPath(path), expected++) << c.what;
    }
    CAccessPath empty_steps;
    empty_steps.NodePath().MakeUnique();
    EXPECT_EQ(table.AddAccessPath(empty_steps), 0) << "a body without steps is still empty";
}

TEST_F(RuleConstTableTest, IndexesOutOfRangeSetError3002) {
    CRuleConstTable table;
    table.AddAccessPath(FirstPairOfChild());
    table.AddValue(CAttrValue(7));
    EXPECT_EQ(table.AccessPath(0).GetNodePath().GetStepCount(), 0u);
    EXPECT_EQ(table.Value(0).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(table.GetError(), 0) << "index 0 is no error";

    // Indexes 0 and 1 exist, so 2 is the first out of range. The caller still receives an empty
    // path and learns of the failure only through GetError.
    EXPECT_EQ(table.AccessPath(2).GetNodePath().GetStepCount(), 0u);
    EXPECT_EQ(table.GetError(), CRuleConstTable::kErrorBadIndex);

    // The value list needs a table of its own, since the error set above would still be there and
    // prove nothing.
    CRuleConstTable values;
    values.AddValue(CAttrValue(7));
    EXPECT_EQ(values.Value(2).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(values.GetError(), CRuleConstTable::kErrorBadIndex);
    EXPECT_EQ(values.AddValue(CAttrValue(8)), 0) << "nothing is stored after an error";
    // After an error Save returns no bytes at all, unlike an empty table's four. Load accepts such
    // an empty block as an empty table, so a caller has to look at the error before keeping the
    // result.
    EXPECT_EQ(values.Save().GetLength(), 0u);
}

TEST_F(RuleConstTableTest, ImagesHoldTheRecordsByteForByte) {
    CRuleConstTable empty;
    // Two 16-bit counts, no paths and no values, make up the four bytes.
    EXPECT_EQ(Bytes(empty.Save()), std::string(4, '\0'));

    CRuleConstTable one_path;
    one_path.AddAccessPath(FirstPairOfChild());
    // The stored count is 1, although GetAccessPathCount would say 2: the reserved entry is not
    // written.
    EXPECT_EQ(Bytes(one_path.Save()),
              std::string("\x01\x00", 2) + kExamplePathRecord + std::string(2, '\0'));

    CRuleConstTable values;
    values.AddValue(CAttrValue(CDynString("abc")));
    values.AddValue(CAttrValue(1000));
    values.AddValue(CAttrValue(CDynString("")));
    // A record is a 16-bit length, low byte first, then a kind byte and its data. For "abc" the
    // length is 5: kind 2, three letters and a zero byte. The number 1000 is 0x3E8, written E8 03
    // 00 00 after kind 1. The literal is split before "abc" because those letters are hex digits
    // and would be taken into the escape.
    EXPECT_EQ(Bytes(values.Save()), std::string("\0\0\x03\x00"
                                                "\x05\x00\x02"
                                                "abc\0"
                                                "\x05\x00\x01\xE8\x03\x00\x00"
                                                "\x02\x00\x02\x00",
                                                22));
}

TEST_F(RuleConstTableTest, ImagesLoadBackAsEqualEntries) {
    CRuleConstTable table;
    table.AddAccessPath(FirstPairOfChild());
    table.AddAccessPath(EveryField());
    table.AddValue(CAttrValue(-5));
    table.AddValue(CAttrValue(CDynString("d\xE9j\xE0")));
    const CBlockDyn image = table.Save();

    CRuleConstTable loaded;
    ASSERT_TRUE(loaded.Load(image));
    EXPECT_EQ(loaded.GetError(), 0);
    ASSERT_EQ(loaded.GetAccessPathCount(), 3u);
    ASSERT_EQ(loaded.GetValueCount(), 3u);
    EXPECT_EQ(Text(loaded.AccessPath(2).ToText()), Text(EveryField().ToText()));
    // A loaded path that differed in any compared field would be stored anew at index 3.
    EXPECT_EQ(loaded.AddAccessPath(EveryField()), 2) << "the loaded path equals the original";
    EXPECT_EQ(loaded.AddAccessPath(FirstPairOfChild()), 1);
    EXPECT_EQ(loaded.Value(1).AsNumber(), -5);
    EXPECT_EQ(Text(loaded.Value(2).ToText()), "d\xE9j\xE0");
    // The two adds above found existing entries, so the table still saves to the same bytes.
    EXPECT_EQ(Bytes(loaded.Save()), Bytes(image));

    // Load replaces what the table held: both counts fall from 3 to 0.
    EXPECT_TRUE(loaded.Load(CBlockDyn())) << "an empty image is the empty table";
    EXPECT_EQ(loaded.GetAccessPathCount(), 0u);
    EXPECT_EQ(loaded.GetValueCount(), 0u);
}

TEST_F(RuleConstTableTest, ReadingKeepsWhatTheRecordsSayAndSkipsTheRest) {
    // Old kinds 3 and 4 read as numbers and texts; unknown kinds and empty
    // records as the empty value; unknown path codes are skipped.
    const std::string image("\x01\x00"
                            "\x06\x00\x10\x7F\x81\x01\x86\xEE"
                            "\x04\x00"
                            "\x05\x00\x03\x09\x00\x00\x00"
                            "\x03\x00\x04z\0"
                            "\x01\x00\x09"
                            "\x00\x00",
                            29);
    CRuleConstTable table;
    // In the path record 7F is skipped, 81 01 gives Primary, and EE after the closing 86 has no
    // effect. The value of unknown kind 9 and the record of length 0 still take indexes 3 and 4;
    // dropping them would shift the indexes of entries behind them.
    ASSERT_TRUE(LoadBytes(table, image));
    EXPECT_EQ(Text(table.AccessPath(1).ToText()), "Primary.Source");
    EXPECT_EQ(table.Value(1).GetKind(), CAttrValue::kKindNumber);
    EXPECT_EQ(table.Value(1).AsNumber(), 9);
    EXPECT_EQ(table.Value(2).GetKind(), CAttrValue::kKindText);
    EXPECT_EQ(Text(table.Value(2).ToText()), "z");
    EXPECT_EQ(table.Value(3).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(table.Value(4).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(table.GetError(), 0);
}

TEST_F(RuleConstTableTest, MalformedImagesAreRefused) {
    // One text record of 3 bytes. Cut to 6 bytes below, the list still announces 3 but holds only
    // 2 of them.
    const std::string value_list("\x01\x00\x03\x00\x02z\0", 7);
    const struct {
        const char* what;
        std::string image;
        // Broken counts, lengths and value records leave the error at 0; only a malformed path
        // record sets a code. A caller therefore has to test the result of Load, not GetError
        // alone.
        std::int32_t error;
    } cases[] = {
        {"count cut short", std::string("\x01", 1), 0},
        {"record length past the table",
         std::string("\x01\x00\x0C\x00", 4) + kExamplePathRecord.substr(2), 0},
        {"no value list", std::string("\x01\x00", 2) + kExamplePathRecord, 0},
        {"path record not starting with 0x10", std::string("\x01\x00\x02\x00\x11\x86\x00\x00", 8),
         CRuleConstTable::kErrorMalformedPath},
        {"path record without 0x86", std::string("\x01\x00\x01\x00\x10\x00\x00", 7),
         CRuleConstTable::kErrorMalformedPath},
        {"path step broken off", std::string("\x01\x00\x03\x00\x10\x80\x01\x00\x00", 9),
         CRuleConstTable::kErrorMalformedPath},
        {"pair selector broken off", std::string("\x01\x00\x04\x00\x10\x83\xFF\xFF\x00\x00", 10),
         CRuleConstTable::kErrorMalformedPath},
        {"value text without zero byte", std::string("\0\0\x01\x00\x02\x00\x02z", 8), 0},
        {"value number broken off", std::string("\0\0\x01\x00\x03\x00\x01\x01\x02", 9), 0},
        {"value list cut short", std::string("\0\0", 2) + value_list.substr(0, 6), 0},
    };
    for (const auto& c : cases) {
        CRuleConstTable table;
        EXPECT_FALSE(LoadBytes(table, c.image)) << c.what;
        EXPECT_EQ(table.GetError(), c.error) << c.what;
    }

    // Every prefix of a sound image is malformed.
    CRuleConstTable sound;
    sound.AddAccessPath(EveryField());
    sound.AddValue(CAttrValue(CDynString("abc")));
    const std::string image = Bytes(sound.Save());
    // Length 0 is left out because an empty image loads as the empty table.
    for (std::size_t length = 1; length < image.size(); ++length) {
        CRuleConstTable table;
        EXPECT_FALSE(LoadBytes(table, image.substr(0, length))) << length;
    }

    CRuleConstTable failed;
    failed.AccessPath(9);
    EXPECT_FALSE(failed.Load(sound.Save())) << "a table with an error reads nothing";
    EXPECT_EQ(failed.GetAccessPathCount(), 0u);
}

TEST_F(RuleConstTableTest, ImagesThatDoNotFitSixteenBitsAreNotMade) {
    CRuleConstTable long_text;
    // The text alone takes 0xFFFF bytes; its kind byte and zero byte bring the record to 0x10001.
    long_text.AddValue(CAttrValue(CDynString('x', 0xFFFF)));
    EXPECT_EQ(long_text.Save().GetLength(), 0u) << "a record longer than 0xffff";

    CRuleConstTable many;
    // The appended number keeps the texts distinct, or interning would store just one. Each record
    // fits by itself, but takes at least 1004 bytes with its length, so 70 of them exceed 70000,
    // past the limit of 65535.
    for (std::int32_t i = 1; i <= 70; ++i) {
        CDynString text('x', 1000);
        text.Append(CDynString::FromLong(i, 0, 0, 0));
        many.AddValue(CAttrValue(text));
    }
    // Adding does not check the image size; the limit shows only in Save.
    EXPECT_EQ(many.GetError(), 0);
    EXPECT_EQ(many.Save().GetLength(), 0u) << "an image longer than 0xffff";
}

TEST_F(RuleConstTableTest, IndexesStopAtSixteenBits) {
    // A read image may hold more entries than the 16-bit indexes of code
    // reach: 0xffff empty values after the reserved one.
    std::string image("\0\0\xFF\xFF", 4);
    // Each empty value is a record of length 0, thus two zero bytes. Load keeps all these equal
    // values as separate entries, because interning happens only when adding.
    image.append(2 * 0xFFFF, '\0');
    CRuleConstTable table;
    ASSERT_TRUE(LoadBytes(table, image));
    ASSERT_EQ(table.GetValueCount(), 0x10000u);
    // The next index would be 0x10000, which 16 bits cannot hold. The list stays as it was, unlike
    // after a memory failure.
    EXPECT_EQ(table.AddValue(CAttrValue(1)), 0);
    EXPECT_EQ(table.GetError(), CRuleConstTable::kErrorTooMany);
    EXPECT_EQ(table.GetValueCount(), 0x10000u);
}

TEST_F(RuleConstTableTest, MemoryFailureDropsTheListThatFailed) {
    CRuleConstTable table;
    table.AddAccessPath(FirstPairOfChild());
    table.AddValue(CAttrValue(1));
    FailNextHeapAllocations(1);
    // The list may have spare room, so one add need not allocate; the loop adds distinct values
    // until the refusal is met.
    for (std::int32_t i = 2; i < 10 && table.GetError() == 0; ++i) {
        table.AddValue(CAttrValue(i));
    }
    EXPECT_EQ(table.GetError(), kStatusOutOfMemory);
    EXPECT_EQ(table.GetValueCount(), 0u);
    EXPECT_EQ(table.GetAccessPathCount(), 2u);
    // The paths survive and can be read, but the shared error word stops further adding to them
    // too.
    EXPECT_EQ(table.AddAccessPath(EveryField()), 0);

    CRuleConstTable copy(table);
    EXPECT_EQ(copy.GetError(), kStatusOutOfMemory) << "copies carry the error word";
    EXPECT_EQ(copy.GetAccessPathCount(), 2u);
}

} // namespace
