// The records of a rule file's tables: their bytes, their round trips
// through the table's reading protocol, and damaged records from a file.

#include "rules/rule_records.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "dictionary/table_status.h"

namespace {

// Checks the record classes in memory, with no table opened. Pack turns a record's fields into the
// bytes that Data and Length expose, and Unpack turns such bytes back into fields, with GetStatus
// telling whether either worked. Numbers are stored in two bytes, low byte first, and texts end
// with a zero byte, while an image follows its own length. ReadAsTable plays the table's part, so
// sound and damaged bytes take the same path.
std::string Packed(CTableRecord& record) {
    record.Pack();
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length());
}

// Hands `bytes` to the record as the table does when it reads a record:
// Clear, SetKey, Reserve of the length plus two, the bytes and two zero
// bytes, Unpack. The record's status afterwards.
std::int32_t ReadAsTable(CTableRecord& record, const std::string& bytes) {
    record.Clear();
    record.SetKey("KEY");
    const auto length = static_cast<std::uint32_t>(bytes.size());
    unsigned char* buffer = record.Reserve(length + 2);
    EXPECT_NE(buffer, nullptr);
    std::memcpy(buffer, bytes.data(), length);
    // These two bytes are not part of the record. A text that lacks its own zero byte must still
    // be reported as damaged, although a zero follows it in the buffer.
    buffer[length] = 0;
    buffer[length + 1] = 0;
    record.Unpack();
    return record.GetStatus();
}

// Takes the length from the block, as an image may hold zero bytes and has no closing one.
std::string Bytes(const CBlockDyn& block) {
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

CRuleRef Ref(const char* name, std::int32_t type) {
    CRuleRef ref;
    ref.name = name;
    ref.type = type;
    return ref;
}

TEST(RuleRecordsTest, RecordsPackToTheirLayouts) {
    CRuleGroupRecord group;
    EXPECT_EQ(Packed(group), std::string(1, '\0')) << "the workbench's group record";
    group.SetText("Syntax");
    EXPECT_EQ(Packed(group), std::string("Syntax\0", 7));

    CRuleSourceRecord source;
    // A value with two different bytes shows the order: 0x0110 is stored as 10 01. The empty group
    // and the empty source add one zero byte each.
    source.SetKind(0x0110);
    EXPECT_EQ(Packed(source), std::string("\x10\x01\0\0", 4));
    source.SetKind(10);
    source.SetGroup("core");
    source.SetSource("rule;");
    EXPECT_EQ(Packed(source), std::string("\x0A\0core\0rule;\0", 13));
    // The first 4 is two bytes of kind and two closing zeros; then come 4 for "core" and 5 for the
    // source.
    EXPECT_EQ(source.Length(), 4u + 4u + 5u);

    CRuleImageRecord image;
    image.SetKind(17);
    image.SetCompiledCode(101);
    // Seven bytes is the smallest image record: two each for kind, code and image length, and one
    // for the empty group.
    EXPECT_EQ(Packed(image), std::string("\x11\0\x65\0\0\0\0", 7));
    image.SetGroup("g");
    image.SetImage(CBlockDyn("\x01\0\x02", 3));
    EXPECT_EQ(Packed(image), std::string("\x11\0\x65\0g\0\x03\0\x01\0\x02", 11));

    CKeyedRuleRecord keyed;
    EXPECT_EQ(Packed(keyed), std::string("\0\0", 2));
    keyed.References().Add(Ref("first", 3));
    // The type has a bit above the lower sixteen, which is lost in packing: 0x10002 is stored as
    // 2. The whole list takes 2 bytes for the count, 8 for "first" and 4 for "b".
    keyed.References().Add(Ref("b", 0x10002));
    EXPECT_EQ(Packed(keyed), std::string("\x02\0\x03\0first\0\x02\0b\0", 14))
        << "types are stored in 16 bits";
}

TEST(RuleRecordsTest, WhatPackWroteReadsBackThroughTheTable) {
    CRuleGroupRecord group;
    group.SetText("text of the group");
    const std::string groupBytes = Packed(group);
    CRuleGroupRecord groupRead;
    ASSERT_EQ(ReadAsTable(groupRead, groupBytes), 0);
    EXPECT_EQ(groupRead.GetText(), "text of the group");
    // The key is set before Unpack and is no part of the packed bytes, so unpacking must leave it
    // alone.
    EXPECT_EQ(groupRead.GetKey(), "KEY");

    CRuleSourceRecord source;
    source.SetKind(13);
    source.SetGroup("reduce");
    source.SetSource("IF NP THEN\n  ok;\n");
    const std::string sourceBytes = Packed(source);
    CRuleSourceRecord sourceRead;
    ASSERT_EQ(ReadAsTable(sourceRead, sourceBytes), 0);
    EXPECT_EQ(sourceRead.GetKind(), 13);
    EXPECT_EQ(sourceRead.GetGroup(), "reduce");
    EXPECT_EQ(sourceRead.GetSource(), "IF NP THEN\n  ok;\n");

    CRuleImageRecord image;
    image.SetKind(14);
    image.SetCompiledCode(102);
    image.SetGroup("top");
    // An image of zeros can be read back by its length alone, and 300 needs both bytes of the
    // length field.
    const std::string imageBytes(300, '\0');
    image.SetImage(CBlockDyn(imageBytes.data(), 300));
    CRuleImageRecord imageRead;
    ASSERT_EQ(ReadAsTable(imageRead, Packed(image)), 0);
    EXPECT_EQ(imageRead.GetKind(), 14);
    EXPECT_EQ(imageRead.GetCompiledCode(), 102);
    EXPECT_EQ(imageRead.GetGroup(), "top");
    EXPECT_EQ(Bytes(imageRead.GetImage()), imageBytes);

    CKeyedRuleRecord keyed;
    // Neither sorted nor free of duplicates: the list has to come back in the order of adding,
    // with both "alpha" entries.
    for (const char* name : {"zeta", "alpha", "mid", "alpha"}) {
        keyed.References().Add(Ref(name, static_cast<std::int32_t>(std::strlen(name))));
    }
    CKeyedRuleRecord keyedRead;
    ASSERT_EQ(ReadAsTable(keyedRead, Packed(keyed)), 0);
    const CRuleRefList& read = keyedRead.GetReferences();
    ASSERT_EQ(read.GetCount(), 4u);
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(read.GetAt(i).name, keyed.GetReferences().GetAt(i).name) << i;
        EXPECT_EQ(read.GetAt(i).type, keyed.GetReferences().GetAt(i).type) << i;
    }
    ASSERT_EQ(ReadAsTable(keyedRead, Packed(keyed)), 0);
    EXPECT_EQ(keyedRead.GetReferences().GetCount(), 4u) << "the table clears before each read";
}

TEST(RuleRecordsTest, DamagedRecordsAreReportedWithoutReadingPastThem) {
    struct Case {
        const char* what;
        CTableRecord* record;
        std::string bytes;
    };
    CRuleGroupRecord group;
    CRuleSourceRecord source;
    CRuleImageRecord image;
    CKeyedRuleRecord keyed;
    // The cases share four record objects, so most reads meet what an earlier damaged one left.
    // Each breaks one rule of the layout: the image case, for instance, claims 5 bytes where 4
    // follow, and the first keyed case counts 2 references where one is stored.
    const std::vector<Case> cases = {
        {"group text without its zero byte", &group, "Syntax"},
        {"an empty group record", &group, ""},
        {"source record of one byte", &source, "\x0A"},
        {"source text without its zero byte", &source, std::string("\x0A\0g\0text", 8)},
        {"group without its zero byte", &image, std::string("\x0A\0\x65\0group", 9)},
        {"image length past the end", &image, std::string("\x0A\0\x65\0\0\x05\0abcd", 11)},
        {"image length cut short", &image, std::string("\x0A\0\x65\0\0\x05", 6)},
        {"more references than stored", &keyed, std::string("\x02\0\x01\0one\0", 8)},
        {"reference name without its zero byte", &keyed, std::string("\x01\0\x01\0one", 7)},
        {"reference type cut short", &keyed, std::string("\x01\0\x01", 3)},
        {"count cut short", &keyed, std::string("\x01", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadAsTable(*c.record, c.bytes), TBL_CORRUPT_FILE);
    }
    // A failed Unpack leaves these fields empty, so a caller that overlooks the status gets no
    // half-read content.
    EXPECT_EQ(source.GetSource().GetLength(), 0u);
    EXPECT_EQ(image.GetImage().GetLength(), 0u);
    EXPECT_EQ(keyed.GetReferences().GetCount(), 0u) << "nothing of a damaged list is kept";

    ASSERT_EQ(ReadAsTable(source, std::string("\x0A\0g\0text\0", 9)), 0);
    EXPECT_EQ(source.GetSource(), "text") << "a sound record after a damaged one";
}

TEST(RuleRecordsTest, AnImageTheLengthFieldCannotHoldIsRefused) {
    CRuleImageRecord image;
    image.SetImage(CBlockDyn('x', CRuleImageRecord::kMaxImageLength));
    image.Pack();
    ASSERT_EQ(image.GetStatus(), 0);
    EXPECT_EQ(image.Length(), 7u + 0xFFFF);
    // Offset 5 is the low byte of the length, after two bytes of kind, two of code and the zero of
    // the empty group.
    EXPECT_EQ(image.Data()[4 + 1], 0xFF);

    image.SetImage(CBlockDyn('x', CRuleImageRecord::kMaxImageLength + 1));
    // One byte more would need 0x10000, which sixteen bits cannot hold. Pack reports this in the
    // status and leaves the buffer as it was, so the status must be checked before the bytes are
    // used.
    image.Pack();
    EXPECT_EQ(image.GetStatus(), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(image.Length(), 7u + 0xFFFF) << "the last packed record stays";
}

TEST(RuleRecordsTest, ABufferThatCannotGrowLeavesTheMemoryStatus) {
    CRuleSourceRecord source;
    source.SetSource("text");
    // Set after SetSource, so that the allocation which fails is the one Pack makes for its
    // buffer.
    FailNextHeapAllocations(1);
    source.Pack();
    EXPECT_EQ(source.GetStatus(), TBL_MEMORY);
    // No partly packed bytes are offered after the failure.
    EXPECT_EQ(source.Length(), 0u);
}

} // namespace
