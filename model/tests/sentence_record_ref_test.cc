/*
 * Exercises two value handles: a word record with texts, indices, marked positions and flags, and
 * a sentence record holding numbered word records, two contraction maps and two tree tables.
 * Record and SplitDel make small parts, FullRecord joins them, and the copy, tree and round-trip
 * tests start from that filled record. Copies must behave as separate values even while they share
 * storage. The text form is checked from both ends: by writing, reading and writing again, and by
 * assembling the fields by hand in the order the reader expects.
 */
#include "model/sentence_record_ref.h"

#include <string>

#include <gtest/gtest.h>

#include "model/string_node.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The same key stores the tree in table 1 and finds it again after a copy or a round trip, so a
// table that changed its key mapping while being read back would fail here.
const CTreeKey kHe(kValueThirdPerson, kValueNumSingular, kValueGenMasculine, kValueHuman);

// Sets text 1 and index A alone; the other members keep their defaults, such as index B at -1,
// which the field order test reads back from the text.
CWordRecordRef Record(const char* text, std::int32_t index) {
    CWordRecordRef record;
    record.SetText1(text);
    record.SetIndexA(index);
    return record;
}

// Building from two words and then splitting "del" into "de" and "el" leaves three entries, the
// count the copy test expects.
CContractionMap SplitDel() {
    CStringPairList words;
    words.AddPair("del", "");
    words.AddPair("libro", "");
    CContractionMap map;
    map.Build(words);
    map.AddSplit3(0, "del", "de", "el", 2);
    return map;
}

// A record of two words, a tree in table 1 and both maps.
CSentenceRecordRef FullRecord() {
    CSentenceRecordRef record;
    // The first record gets distinct values in many members, so a round trip that mixed two of
    // them up would change the text.
    CWordRecordRef first = Record("del", 0);
    first.SetText2("de");
    first.SetText3("of");
    first.SetText4("four");
    first.SetKind(7);
    first.SetIndexB(3);
    first.SetPos0(12, true);
    // 0x7fff is the largest position without bit 0x8000, and that bit would mark the position even
    // though the argument says false.
    first.SetPos8(0x7fff, false);
    first.SetPos10(9, true);
    first.SetFlag1(true);
    first.SetFlag4(true);
    record.SetWordRecord(0, first);
    record.SetWordRecord(1, Record("libro", 1));
    record.SetContractionMap1(SplitDel());
    CContractionMap target;
    // The second map starts as a copy made through the text form; changing word 1 then makes it
    // differ from the first, so maps read back in the wrong order would be noticed.
    target.FromText(SplitDel().ToText());
    target.SetWordText(1, "book", CStringPairList());
    record.SetContractionMap2(target);
    const CNodeRef tree = MakeStringNode("el hombre");
    // The attribute lets the round trip show that a stored tree keeps more than its text.
    tree.SetSynthAttr(CAccessPath(), kAttrNumber, CAttrValue(kValueNumSingular));
    // The Edit call reaches the record's own table, whereas a table fetched with the Get call is a
    // separate value whose changes stay outside.
    record.EditTreeTable1()->SetTree(kHe, tree);
    record.EditTreeTable2()->SetTree(CTreeKey(), MakeStringNode("todo"));
    return record;
}

} // namespace

// A handle without a body still answers getters. The indices answer -1 because 0 is a real index;
// numbers and flags answer 0 or false, and texts are empty.
TEST(WordRecordRefTest, EmptyHandleAnswersNeutralValues) {
    const CWordRecordRef record;
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_EQ(Text(record.GetText1()), "");
    EXPECT_EQ(record.GetIndexA(), -1);
    EXPECT_EQ(record.GetIndexB(), -1);
    EXPECT_EQ(record.GetKind(), 0);
    EXPECT_EQ(record.GetPos9(), 0u);
    EXPECT_FALSE(record.IsMarkedPos10());
    EXPECT_FALSE(record.HasFlag2());
    EXPECT_EQ(Text(record.ToText()), "");
}

TEST(WordRecordRefTest, SlotsKeepTheValueUnmaskedAndFlagsSetAndClear) {
    CWordRecordRef record;
    // 0x8005 is bit 0x8000 plus 5: the high bit marks the position even with false passed, and the
    // getter strips it, leaving 5.
    record.SetPos3(0x8005, false);
    EXPECT_TRUE(record.IsMarkedPos3());
    EXPECT_EQ(record.GetPos3(), 5u);
    // Here the mark comes from the argument instead, and the value 6 reads back unchanged.
    record.SetPos4(6, true);
    EXPECT_TRUE(record.IsMarkedPos4());
    EXPECT_EQ(record.GetPos4(), 6u);
    EXPECT_FALSE(record.IsMarkedPos5());

    record.SetFlag2(true);
    record.SetFlag1(true);
    // Clearing flag 2 after flag 1 was set shows that a clear takes away its own bit and leaves
    // the neighbour.
    record.SetFlag2(false);
    EXPECT_TRUE(record.HasFlag1());
    EXPECT_FALSE(record.HasFlag2());

    // The copy is taken before index A changes, so it must still answer -1 after the original is
    // set to 4 and released.
    const CWordRecordRef copy = record;
    record.SetIndexA(4);
    record.Release();
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_EQ(copy.GetIndexA(), -1) << "the copy kept its own body";
    EXPECT_TRUE(copy.HasFlag1());
}

TEST(WordRecordRefTest, TextRoundTripsInItsFieldOrder) {
    CWordRecordRef record = Record("del", -2);
    record.SetText3("of");
    // 0x8001 carries its mark inside the value, and the mark has to survive writing and reading.
    record.SetPos10(0x8001, false);
    record.SetFlag4(true);
    CDynString text = record.ToText();
    CWordRecordRef copy;
    copy.FromText(text);
    EXPECT_EQ(Text(copy.ToText()), Text(text));
    EXPECT_EQ(copy.GetIndexA(), -2);
    EXPECT_TRUE(copy.IsMarkedPos10());

    // PopField takes the first field off the text, so these checks must come after FromText has
    // read it. The order seen is text 3, index A, index B, two fields passed over, then text 1.
    EXPECT_EQ(Text(text.PopField()), "of");
    EXPECT_EQ(Text(text.PopField()), "-2");
    EXPECT_EQ(Text(text.PopField()), "-1");
    text.PopField();
    text.PopField();
    EXPECT_EQ(Text(text.PopField()), "del");

    // Reading an empty text drops the body the handle had and leaves it empty, not filled with
    // default values.
    copy.FromText(CDynString());
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(SentenceRecordRefTest, WordRecordsGrowOnDemand) {
    CSentenceRecordRef record;
    EXPECT_EQ(record.GetWordRecordCount(), 0u);
    EXPECT_TRUE(record.GetWordRecord(0).IsEmpty());
    // Storing at index 5 in an empty record raises the count to 6; the slots 0 to 4 that nobody
    // set answer empty records.
    record.SetWordRecord(5, Record("x", 5));
    EXPECT_EQ(record.GetWordRecordCount(), 6u);
    for (std::uint32_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(record.GetWordRecord(i).IsEmpty()) << i;
    }
    EXPECT_EQ(record.GetWordRecord(5).GetIndexA(), 5);
    // Reading one past the end answers an empty record and does not grow the list: the count is
    // still 6 after the next store.
    EXPECT_TRUE(record.GetWordRecord(6).IsEmpty());
    record.SetWordRecord(2, Record("y", 2));
    EXPECT_EQ(record.GetWordRecordCount(), 6u);
    // Index 40 lies far beyond the current count, so the storage must grow and carry the earlier
    // records along.
    record.SetWordRecord(40, Record("z", 40));
    EXPECT_EQ(Text(record.GetWordRecord(5).GetText1()), "x") << "kept across a growth";
    EXPECT_EQ(record.GetRecordStatus(), 0);
}

TEST(SentenceRecordRefTest, ACopyChangedThroughOneHandleLeavesTheOther) {
    CSentenceRecordRef record = FullRecord();
    const CSentenceRecordRef copy = record;
    // Changing through one handle must first separate it from the copy; otherwise the copy would
    // show "al" and lose its map entries.
    record.SetWordRecord(0, Record("al", 0));
    record.SetContractionMap1(CContractionMap());
    EXPECT_EQ(Text(copy.GetWordRecord(0).GetText1()), "del");
    EXPECT_EQ(copy.GetContractionMap1().GetEntryCount(), 3u);
    EXPECT_EQ(Text(record.GetWordRecord(0).GetText1()), "al");
    EXPECT_EQ(Text(record.GetWordRecord(1).GetText1()), "libro") << "records shared by the copy";
}

TEST(SentenceRecordRefTest, TreesStoredInTheRecordStayWithIt) {
    CSentenceRecordRef record = FullRecord();
    const CSentenceRecordRef copy = record;
    // The edit pointer leads to storage the copy still shared, so asking for it has to detach this
    // record's table before the new tree goes in.
    record.EditTreeTable1()->SetTree(kHe, MakeStringNode("otro"));
    EXPECT_EQ(Text(record.GetTreeTable1().GetTree(kHe).GetText()), "otro");
    EXPECT_EQ(Text(copy.GetTreeTable1().GetTree(kHe).GetText()), "el hombre");
    // The fetched table is a value of its own: "fuera" goes into it and the record keeps "otro".
    CTreeTable shared = record.GetTreeTable1();
    shared.SetTree(kHe, MakeStringNode("fuera"));
    EXPECT_EQ(Text(record.GetTreeTable1().GetTree(kHe).GetText()), "otro");
    EXPECT_TRUE(CSentenceRecordRef().GetTreeTable2().IsEmpty());
}

TEST(SentenceRecordRefTest, TextRoundTrips) {
    const CSentenceRecordRef record = FullRecord();
    const CDynString text = record.ToText();
    CSentenceRecordRef copy;
    copy.FromText(text);
    EXPECT_EQ(Text(copy.ToText()), Text(text));
    EXPECT_EQ(copy.GetWordRecordCount(), 2u);
    EXPECT_EQ(Text(copy.GetWordRecord(0).ToText()), Text(record.GetWordRecord(0).ToText()));
    EXPECT_EQ(Text(copy.GetContractionMap1().ToText()), Text(record.GetContractionMap1().ToText()));
    EXPECT_EQ(Text(copy.GetContractionMap2().ToText()), Text(record.GetContractionMap2().ToText()));
    const CTreeTable table = copy.GetTreeTable1();
    // One tree was stored in table 1, so its counter stands at 1, and reading back must restore
    // that number, not count afresh.
    EXPECT_EQ(table.GetStampCounter(), 1u);
    EXPECT_EQ(Text(table.GetTree(kHe).GetText()), "el hombre");
    EXPECT_EQ(table.GetTree(kHe).GetSynthAttr(CAccessPath(), kAttrNumber).AsNumber(),
              kValueNumSingular);
    // Table 2 holds a single tree, stored under the default key; its stamp is found at slot 35.
    EXPECT_EQ(copy.GetTreeTable2().GetSlotStamp(35), 1u);

    copy.FromText(CDynString());
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetWordRecordCount(), 0u);
}

TEST(SentenceRecordRefTest, OlderTextWithoutContractionMaps) {
    CDynString text;
    text.AppendField("");
    text.AppendField("");
    // The third field is a number here. In the layout with maps, the word "contract" and two map
    // fields come before the count, so this field tells the reader which layout it has.
    text.AppendField("1");
    text.AppendField(Record("casa", 0).ToText());
    CSentenceRecordRef record;
    record.FromText(text);
    EXPECT_EQ(record.GetContractionMap1().GetEntryCount(), 0u);
    EXPECT_EQ(record.GetContractionMap2().GetStatus(), 0);
    ASSERT_EQ(record.GetWordRecordCount(), 1u);
    EXPECT_EQ(Text(record.GetWordRecord(0).GetText1()), "casa");
    EXPECT_TRUE(record.GetTreeTable1().IsEmpty());
}

TEST(SentenceRecordRefTest, ARecordCountBeyondTheFieldsIsCutToThem) {
    CDynString text;
    text.AppendField("");
    text.AppendField("");
    text.AppendField("contract");
    text.AppendField("");
    text.AppendField("");
    // The count fits in 32 unsigned bits but only one record follows. The reader goes by the
    // fields present, giving a count of 1 and status 0, not a huge allocation that fails.
    text.AppendField("4000000000");
    text.AppendField(Record("a", 0).ToText());
    CSentenceRecordRef record;
    record.FromText(text);
    EXPECT_EQ(record.GetWordRecordCount(), 1u);
    EXPECT_EQ(Text(record.GetWordRecord(0).GetText1()), "a");
    EXPECT_EQ(record.GetRecordStatus(), 0);

    CSentenceRecordRef empty;
    EXPECT_EQ(Text(empty.ToText().PopField()), "") << "an empty record writes empty parts";
}

// A field header whose stated length runs past the end ("~9#" alone, or
// after the records) is not a field: counting the records stops there.
TEST(SentenceRecordRefTest, AFieldLongerThanTheTextEndsTheRecords) {
    // The text promises three records, holds one whole field, and then a header stating 9
    // characters with just "b" behind it, so the count must come out as 1.
    CDynString tail;
    tail.AppendField("");
    tail.AppendField("");
    tail.AppendField("contract");
    tail.AppendField("");
    tail.AppendField("");
    tail.AppendField("3");
    tail.AppendField(Record("a", 0).ToText());
    // Append adds the raw characters, whereas AppendField would wrap them in a valid header of
    // their own and spoil the case.
    tail.Append("~9#b");
    const struct {
        const char* what;
        CDynString text;
        std::uint32_t count;
    } cases[] = {
        {"a header alone", CDynString("~9#"), 0},
        {"after the records", tail, 1},
    };
    for (const auto& c : cases) {
        CSentenceRecordRef record;
        record.FromText(c.text);
        EXPECT_EQ(record.GetWordRecordCount(), c.count) << c.what;
        EXPECT_EQ(record.GetRecordStatus(), 0) << c.what;
    }
}
