/*
 * Packs lists of tagged texts into compact groups stored under a key, and checks both the exact
 * bytes and what they read back as. Pack and Unpack below stand in for the table, and Describe
 * turns lists into strings so that a failure shows the items. Texts are stored as differences from
 * the key, so a record can be read only under the key it was written for, in the form the table
 * keeps it. Further tests cover refused input, damaged bytes and records read through
 * CLegacyDictionaryFile.
 */
#include "dictionary/form_index_record.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/legacy_dictionary_file.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/legacy_file_writer.h"
#include "platform/tests/temp_directory.h"

namespace {

// The number must fit 15 bits, flag1 lies in 0 to 31 and flag2 in 0 to 7 for an item that can be
// written; some tests go beyond these on purpose.
struct Item {
    const char* text;
    std::int32_t number;
    std::uint8_t flag1;
    std::uint8_t flag2;
};

CTaggedTextList ListOf(const std::vector<Item>& items) {
    CTaggedTextList list;
    for (const Item& item : items) {
        list.Append(CTaggedText{item.number, item.flag1, item.flag2, item.text});
    }
    return list;
}

// "text number flag1 flag2" per item, ';' between items.
std::string Describe(const CTaggedTextList& list) {
    // Items are described in list order, so comparing two descriptions also compares the order of
    // the items.
    std::string text;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        const CTaggedText& item = list.GetAt(i);
        text += (i == 0 ? "" : ";") + std::string(item.text.GetStr()) + " " +
                std::to_string(item.number) + " " + std::to_string(item.flag1) + " " +
                std::to_string(item.flag2);
    }
    return text;
}

std::string Describe(const std::vector<Item>& items) {
    return Describe(ListOf(items));
}

// Packs the items under the key; the string written, without its zero
// byte, or "" when Pack failed.
std::string Pack(CFormIndexRecord& record, const CDynString& key, const std::vector<Item>& items) {
    // SetData replaces both key and list, while the buffer keeps what was packed before. A refused
    // Pack therefore leaves old bytes in it, which is why the status is looked at first.
    record.SetData(key, ListOf(items));
    record.Pack();
    if (record.GetStatus() != 0 || record.Length() == 0) {
        return "";
    }
    const auto* data = reinterpret_cast<const char*>(record.Data());
    // The zero byte ends the record, so none may occur inside it; the encoding avoids zeros even
    // for number 0 and for flags that are 0.
    EXPECT_EQ(data[record.Length() - 1], '\0');
    EXPECT_EQ(std::strlen(data) + 1, record.Length()) << "no zero byte inside the record";
    return std::string(data, record.Length() - 1);
}

// Reads `bytes` under `key` as the table does: the stored bytes and two zero
// bytes after them.
void Unpack(CFormIndexRecord& record, const CDynString& key, const std::string& bytes) {
    // Clear also empties the key, so the key has to be set after it. Unpack needs the key to
    // rebuild the prefixes.
    record.Clear();
    record.SetKey(key);
    unsigned char* buffer = record.Reserve(static_cast<std::uint32_t>(bytes.size()) + 2);
    ASSERT_NE(buffer, nullptr);
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    buffer[bytes.size() + 1] = 0;
    record.Unpack();
}

std::string Read(CFormIndexRecord& record) {
    CDynString key;
    CTaggedTextList list;
    record.GetData(key, list);
    return Describe(list);
}

// The field read differs from items where packing loses something: empty texts, or the numbers of
// later items in a group.
struct PackCase {
    const char* name;
    const char* key;
    std::vector<Item> items;
    std::string bytes;
    // The items as they read back; the packed ones when empty.
    std::vector<Item> read = {};
};

TEST(FormIndexRecordTest, PacksGroupsByteForByteAndReadsThemBack) {
    // The first byte is the shared prefix length plus 1, with 0x80 added when no tail follows. The
    // last tail character also carries 0x80. Then come number, count and one byte per item, flag1
    // * 8 + flag2. HOUSES under HOUSE with number 0 and flags 2 and 1 gives 06, D3 for S, FF 80,
    // 01, 11. An extended group starts with 0x80, gives its tail a length byte and stores each
    // flag plus 1 in its own byte.
    const PackCase cases[] = {
        {"a text equal to the key is the prefix byte alone",
         "HOUSE",
         {{"HOUSE", 5, 1, 2}},
         "\x86\x05\xFF\x01\x0A"},
        {"number 0 and a one-character tail",
         "HOUSE",
         {{"HOUSES", 0, 2, 1}},
         "\x06\xD3\xFF\x80\x01\x11"},
        {"number 256 and a shared prefix of two",
         "HOUSE",
         {{"HOT", 256, 1, 0}},
         "\x03\xD4\xFF\x81\x01\x08"},
        {"no shared prefix, both number bytes",
         "HOUSE",
         {{"MOUSE", 0x1234, 3, 3}},
         "\x01MOUS\xC5\x34\x12\x01\x1B"},
        {"highest numbers",
         "A",
         {{"A", 0x7FFF, 31, 7}, {"B", 0x7E00, 1, 0}, {"C", 255, 0, 1}},
         "\x82\xFF\x7F\x01\xFF,\x01\xC2\xFF\xFE\x01\x08,\x01\xC3\xFF\xFF\x01\x01"},
        {"items of one text share the group and its first number",
         "HOUSE",
         {{"HOUSES", 7, 1, 1}, {"HOUSES", 9, 2, 2}},
         "\x06\xD3\x07\xFF\x02\x09\x12",
         {{"HOUSES", 7, 1, 1}, {"HOUSES", 7, 2, 2}}},
        {"groups are separated by commas, empty texts left out",
         "HOUSE",
         {{"", 3, 1, 1}, {"HOUSE", 5, 1, 2}, {"", 4, 1, 1}, {"HOT", 256, 1, 0}},
         "\x86\x05\xFF\x01\x0A,\x03\xD4\xFF\x81\x01\x08",
         {{"HOUSE", 5, 1, 2}, {"HOT", 256, 1, 0}}},
        {"a text that returns after another starts a group of its own",
         "GO",
         {{"WENT", 1, 1, 1}, {"GONE", 2, 1, 2}, {"WENT", 3, 1, 3}},
         "\x01WEN\xD4\x01\xFF\x01\x09,\x03N\xC5\x02\xFF\x01\x0A,\x01WEN\xD4\x03\xFF\x01\x0B"},
        {"both flags 0 make an extended group",
         "HOUSE",
         {{"HOUSE", 0, 0, 0}},
         "\x80\x86\xFF\x80\x01\x01\x01"},
        {"one item with both flags 0 extends its whole group",
         "HOUSE",
         {{"HOUSES", 1, 2, 3}, {"HOUSES", 1, 0, 0}, {"HOT", 2, 4, 5}},
         "\x80\x06\x01S\x01\xFF\x02\x03\x04\x01\x01,\x03\xD4\x02\xFF\x01\x25"},
        {"an accented tail makes an extended group",
         "CAFE",
         {{"CAF\xC9", 1, 1, 0}},
         "\x80\x04\x01\xC9\x01\xFF\x01\x02\x01"},
        {"accents anywhere in the tail, and commas in it",
         "ECOLE",
         {{"\xC9"
           "COLE,S",
           0, 2, 2}},
         std::string("\x80\x01\x07\xC9"
                     "COLE,S\xFF\x80\x01\x03\x03")},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFormIndexRecord record;
        EXPECT_EQ(Pack(record, c.key, c.items), c.bytes);
        EXPECT_EQ(record.GetStatus(), 0);

        // The expected bytes, not the packed ones, are read, so a writing error cannot hide a
        // reading error.
        CFormIndexRecord reader;
        Unpack(reader, c.key, c.bytes);
        EXPECT_EQ(reader.GetStatus(), 0);
        EXPECT_EQ(Read(reader), Describe(c.read.empty() ? c.items : c.read));
    }
}

TEST(FormIndexRecordTest, AnEmptyListPacksAsTheZeroByteAlone) {
    CFormIndexRecord record;
    // The helper returns "" for a failure as well as for an empty record, so the status and the
    // length of 1 are what tell them apart.
    EXPECT_EQ(Pack(record, "HOUSE", {{"", 1, 1, 1}}), "");
    EXPECT_EQ(record.GetStatus(), 0);
    EXPECT_EQ(record.Length(), 1u);
}

TEST(FormIndexRecordTest, RefusesWhatTheFormatCannotHold) {
    const std::string long_accented(256, '\xE9');
    // The number's low byte comes first. A zero low byte is written as FF with 0x80 added to the
    // high byte, and a zero high byte is otherwise written as FF. So 0x7F00 would give FF FF, the
    // same as 255, while 0x7E00 gives FF FE and stays distinct.
    const struct {
        const char* name;
        std::vector<Item> items;
    } cases[] = {
        {"negative number", {{"HOUSES", -1, 1, 1}}},
        {"number above 15 bits", {{"HOUSES", 0x8000, 1, 1}}},
        {"number 0x7F00, which would read as 255", {{"HOUSES", 0x7F00, 1, 1}}},
        {"first flag above 31", {{"HOUSES", 1, 32, 1}}},
        {"second flag above 7", {{"HOUSES", 1, 1, 8}}},
        {"a bad flag on a later item of a group", {{"HOUSES", 1, 1, 1}, {"HOUSES", 1, 1, 9}}},
        {"an extended tail over 255 characters", {{long_accented.c_str(), 1, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFormIndexRecord record;
        // A valid record goes in first, so the checks below can show that a refusal leaves the
        // buffer and its length untouched.
        const std::string before = Pack(record, "HOUSE", {{"HOUSE", 1, 1, 1}});
        ASSERT_FALSE(before.empty());
        const std::uint32_t length = record.Length();

        record.SetData("HOUSE", ListOf(c.items));
        record.Pack();
        EXPECT_EQ(record.GetStatus(), TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(record.Length(), length) << "nothing was written";
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.Data())), before);
    }
}

TEST(FormIndexRecordTest, LongRunsAreSplitAndKeepTheirFirstNumber) {
    std::vector<Item> items;
    // flag2 runs from 1 to 7 and is never 0, so no item forces an extended group and each takes
    // one flag byte.
    for (int i = 0; i < 300; ++i) {
        items.push_back({"HOUSES", 10 + i, static_cast<std::uint8_t>(i % 32),
                         static_cast<std::uint8_t>(1 + i % 7)});
    }
    CFormIndexRecord record;
    const std::string bytes = Pack(record, "HOUSE", items);
    ASSERT_EQ(record.GetStatus(), 0);
    // Two groups: 255 items, then 45, both under number 10.
    EXPECT_EQ(bytes.substr(0, 5), "\x06\xD3\x0A\xFF\xFF");
    // The first group is 5 bytes of head and 255 flag bytes, so the comma stands at offset 260.
    // The count is a single byte, which makes 255 the limit; 0x2D is the remaining 45. The second
    // group repeats number 10, not the 265 of its own first item.
    EXPECT_EQ(bytes.substr(5 + 255, 6), ",\x06\xD3\x0A\xFF\x2D");

    CFormIndexRecord reader;
    Unpack(reader, "HOUSE", bytes);
    ASSERT_EQ(reader.GetStatus(), 0);
    for (Item& item : items) {
        item.number = 10;
    }
    EXPECT_EQ(Read(reader), Describe(items));
}

// The writer must measure prefixes against the trimmed, shortened key. With 45 letters A the
// prefix counts 40 and the rest goes into the tail; counting 45 would make the record unreadable
// under the 40 characters handed back.
TEST(FormIndexRecordTest, PrefixesAreTakenAgainstTheKeyAsTheTableKeepsIt) {
    // The table keeps 40 characters of a key, without the blanks around it,
    // and hands that back when the record is read.
    const std::string long_key(45, 'A');
    const std::string long_text = long_key + "S";
    const struct {
        std::string key;
        std::string stored;
        std::string text;
    } cases[] = {
        {long_key, long_key.substr(0, 40), long_text},
        {long_key, long_key.substr(0, 40), long_key},
        {"  HOUSE ", "HOUSE", "HOUSES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " / " + c.text);
        CFormIndexRecord record;
        const std::string bytes = Pack(record, c.key.c_str(), {{c.text.c_str(), 1, 1, 1}});
        ASSERT_EQ(record.GetStatus(), 0);
        EXPECT_STREQ(record.GetKey().GetStr(), c.key.c_str()) << "the key itself is kept";

        CFormIndexRecord reader;
        Unpack(reader, c.stored.c_str(), bytes);
        EXPECT_EQ(reader.GetStatus(), 0);
        EXPECT_EQ(Read(reader), c.text + " 1 1 1");
    }
}

// One bad group spoils the whole record: in the case of the second group cut short, the first is
// complete, yet no item is returned. The prefix byte 8A asks for 9 characters of a key that has 5.
TEST(FormIndexRecordTest, DamagedRecordsReadAsCorruptWithoutItems) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"ends after the prefix byte", "\x06"},
        {"ends inside the tail", "\x01WE"},
        {"ends inside the number", "\x06\xD3\xFF"},
        {"fewer flag bytes than the count", "\x06\xD3\xFF\x80\x02\x11"},
        {"a second group cut short", "\x86\x05\xFF\x01\x0A,\x06"},
        {"a prefix longer than the key", "\x8A\x05\xFF\x01\x0A"},
        {"a tail byte 0x80", std::string("\x06\x80\x05\xFF\x01\x0A")},
        {"an extended tail shorter than its length", "\x80\x06\x03"
                                                     "AB"},
        {"an extended group missing a second flag", "\x80\x86\xFF\x80\x01\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFormIndexRecord record;
        Unpack(record, "HOUSE", c.bytes);
        EXPECT_EQ(record.GetStatus(), TBL_CORRUPT_FILE);
        EXPECT_EQ(Read(record), "");
    }
}

// A group of empty texts (no prefix, no tail) is never written; read, it
// would part two groups of one text, which the next write joins under the
// first number. It is read over, so that a record read and written is
// written again byte for byte.
TEST(FormIndexRecordTest, AGroupOfEmptyTextsIsReadOver) {
    // Byte 82 takes one letter, H, with number 0x012E = 302 and flags 0D = 1 * 8 + 5. Byte 81
    // shares nothing and has no tail, so its text is empty. The third group is H again with 0x022C
    // = 556.
    const std::string stored = "\x82\x2E\x01\x01\x0D,\x81\xFF\x02\x01\xFF,\x82\x2C\x02\x01\xFF";
    CFormIndexRecord record;
    Unpack(record, "HOUSE", stored);
    ASSERT_EQ(record.GetStatus(), 0);
    EXPECT_EQ(Read(record), "H 302 1 5;H 556 31 7");

    CDynString key;
    CTaggedTextList list;
    record.GetData(key, list);
    record.SetData("HOUSE", list);
    record.Pack();
    // The first write joins the two H items under 302 and so differs from the stored bytes. What
    // must hold is that a second read and write repeats this first write.
    const std::string written(reinterpret_cast<const char*>(record.Data()), record.Length() - 1);
    Unpack(record, "HOUSE", written);
    record.GetData(key, list);
    record.SetData("HOUSE", list);
    record.Pack();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.Data()), record.Length() - 1),
              written);
}

TEST(FormIndexRecordTest, ReadsNoFurtherThanTheReservedBytes) {
    // A record without its zero byte ends where the reserved size ends.
    CFormIndexRecord record;
    record.SetKey("HOUSE");
    const std::string bytes = "\x86\x05\xFF\x01\x0A,\x86\x06\xFF\x01\x0A";
    unsigned char* buffer = record.Reserve(static_cast<std::uint32_t>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    // The size is reduced while the buffer keeps its bytes. Six bytes cover the first group and
    // its comma; the second group still lies behind them in memory and must not be read.
    record.Reserve(6);
    record.Unpack();
    EXPECT_EQ(record.GetStatus(), 0);
    EXPECT_EQ(Read(record), "HOUSE 5 1 2");

    // Four bytes end after the count of 1, so the flag byte it promises is missing.
    record.Reserve(4);
    record.Unpack();
    EXPECT_EQ(record.GetStatus(), TBL_CORRUPT_FILE);
}

// SetData accepts a key with blanks around it, and GetData hands it back trimmed.
TEST(FormIndexRecordTest, GetDataTrimsTheKeyAndClearEmptiesBoth) {
    CFormIndexRecord record;
    record.SetData("  HOT  ", ListOf({{"HOT", 1, 1, 1}}));
    CDynString key;
    CTaggedTextList list;
    record.GetData(key, list);
    EXPECT_STREQ(key.GetStr(), "HOT");
    EXPECT_EQ(Describe(list), "HOT 1 1 1");

    record.Clear();
    record.GetData(key, list);
    EXPECT_STREQ(key.GetStr(), "");
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(FormIndexRecordTest, ExtendedGroupsReadThroughTheOldFormFileReader) {
    // The old form files keep each record up to its zero byte: a record with
    // both flags 0 or with accents must pass through whole.
    const struct {
        const char* key;
        std::vector<Item> items;
    } forms[] = {
        {"BE", {{"WAS", 0, 0, 0}, {"WAS", 0, 1, 0}, {"BE", 0, 0, 1}}},
        {"ETE",
         {{"\xCA"
           "TRE",
           0, 0, 0}}},
        {"GO", {{"WENT", 3, 2, 1}}},
    };
    LegacyFileWriter writer(2, false);
    for (const auto& form : forms) {
        CFormIndexRecord record;
        writer.Add(form.key, Pack(record, form.key, form.items));
        ASSERT_EQ(record.GetStatus(), 0) << form.key;
    }
    TempDirectory dir;
    dir.Write("ENSP.IID", writer.Build().bytes);
    CFormIndexRecord record;
    // The file gets a pointer to the record and fills it on each ReadRecord, so the record has to
    // live as long as the file is used.
    CLegacyDictionaryFile file((dir / "ENSP.IID").c_str(), &record, false);
    ASSERT_EQ(file.GetStatus(), 0);
    for (const auto& form : forms) {
        SCOPED_TRACE(form.key);
        ASSERT_TRUE(file.ReadRecord(form.key));
        EXPECT_EQ(record.GetStatus(), 0);
        EXPECT_EQ(Read(record), Describe(form.items));
    }
}

TEST(FormIndexRecordTest, OldFormFileRecordsReadAsBefore) {
    // Records as the old files hold them, written before extended groups.
    LegacyFileWriter writer(3, false);
    writer.Add("BEEN", "\x83\x05\xFF\x01\x09");
    // The literal is split because B would be taken as a digit of the hex escape. The first group
    // is BE with number 8 and two flag bytes, 10 = 2 * 8 + 0 and 11 = 2 * 8 + 1. The second takes
    // WA from the key, and FF 81 is number 256.
    writer.Add("WAS", "\x01"
                      "B\xC5\x08\xFF\x02\x10\x11,\x83\xFF\x81\x01\xFF");
    TempDirectory dir;
    dir.Write("ENSP.IID", writer.Build().bytes);
    CFormIndexRecord record;
    CLegacyDictionaryFile file((dir / "ENSP.IID").c_str(), &record, false);
    ASSERT_EQ(file.GetStatus(), 0);

    ASSERT_TRUE(file.ReadRecord("BEEN"));
    EXPECT_EQ(Read(record), "BE 5 1 1");
    ASSERT_TRUE(file.ReadRecord("WAS"));
    EXPECT_EQ(Read(record), "BE 8 2 0;BE 8 2 1;WA 256 31 7");
}

} // namespace
