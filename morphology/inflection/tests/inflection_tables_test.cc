/*
 * Checks how inflection tables are loaded, by writing a small English table file into a temporary
 * directory and constructing an inflector over it. Loading happens in the constructor, so the file
 * has to be in place first, and the outcome is read from the status, the tables and the collected
 * messages. One test compares the loaded tables with the parts they were written from. Others
 * change, cut or damage that same good image and expect a refusal.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/heap_seam.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/table_file.h"
#include "morphology/inflection/tests/inflection_image.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// English tables of two classes, (Unk., 1) without groups and (Verb, 1)
// with a paradigm of five endings over the stem rule "$", one spelling
// rule and two attribute records.
InflectionImage EnglishTables() {
    InflectionImage image;
    image.further_value = 7;
    // One class comes before the verbs, so verb class 1 is class 2 of the table.
    image.rows[kPosVerb].class_base = 1;
    image.rows[kPosVerb].labels = "Inf|Past";
    image.rows[kPosNote].class_base = 2;
    // One offset for each class, counted from 0 into the group table: class 2 begins at entry 1,
    // which names paradigm 1.
    image.group_offsets = {0, 1};
    image.group_table = {0, 1, 255};
    const std::uint16_t stem = image.Text("$");
    image.stem_rules = {stem};
    // A braced list is evaluated from left to right, so the texts enter the pool in this order.
    // The explicit length 4 is needed to carry the zero byte of "ab\0c" into the pool; without it
    // the string would end at "ab". The last ending has neither a stem rule nor a text.
    image.endings = {
        {16, 1, image.Text("s")},
        {0, 1, image.Text("XY{A||B}")},
        {0, 1, image.Text("`ed")},
        {4, 1, image.Text(",ing")},
        {0, 1, static_cast<std::uint16_t>(image.Text(std::string("ab\0c", 4)))},
        {0, 0, 0},
    };
    // Stem rule 1, then endings 1 to 5, an unused ending slot and no parent.
    image.paradigms = {{1, 1, 2, 3, 4, 5, kNoReference, kNoReference}};
    image.spelling_rules = {InflectionImage::Rule("-@", kPosVerb, 1, 1)};
    image.attributes = {{}, {}};
    // Only the second record gets a value other than zero, so that a mix-up of the records would
    // show.
    image.attributes[1][1] = 32;
    return image;
}

// Adds a one-step load to the fixture, whose temporary directory, table file and message list the
// tests share.
class InflectionTablesTest : public TableFileFixture {
protected:
    // Writes `bytes` as the English tables and loads them.
    std::int32_t Load(const std::string& bytes) {
        home_.Write("English.VER", bytes);
        // The inflector lives only for this call; tests that look at its tables construct their
        // own.
        const CInflector inflector(&table_file_, nullptr, kLangEnglish);
        return inflector.GetStatus();
    }
};

TEST_F(InflectionTablesTest, LoadsEveryTableAndBuildsTheTextLists) {
    InflectionImage image = EnglishTables();
    home_.Write("English.VER", image.Build());
    const CInflector inflector(&table_file_, nullptr, kLangEnglish);
    ASSERT_EQ(inflector.GetStatus(), 0);
    EXPECT_TRUE(Reports().empty());

    const CInflectionCounts& counts = inflector.GetCounts();
    EXPECT_EQ(counts.classes, 2);
    EXPECT_EQ(counts.paradigms, 1);
    EXPECT_EQ(counts.further_value, 7);
    EXPECT_EQ(inflector.GetHeader()[kHeaderRowsOffset + kPosVerb * kHeaderRowSize], 1);
    // Classes are numbered from 1, so class 2 has the second offset. A number past the last class
    // gives 0 and not a read outside the table.
    EXPECT_EQ(inflector.GetGroupOffset(2), 1);
    EXPECT_EQ(inflector.GetGroupOffset(3), 0) << "outside the classes";
    EXPECT_EQ(inflector.GetGroupEntry(1), 1);
    EXPECT_EQ(inflector.GetGroupEntry(2), 255);
    // Index 26 lies past the three entries, yet it can be read and gives 0.
    EXPECT_EQ(inflector.GetGroupEntry(3 + 23), 0) << "the margin after the group table";
    EXPECT_EQ(inflector.GetParadigmSlot(1, 0), 1u);
    // Paradigms count from 1 but their slots from 0: slot 7 is the parent, and kNoReference is
    // kept as it was written.
    EXPECT_EQ(inflector.GetParadigmSlot(1, 7), kNoReference);
    EXPECT_EQ(inflector.GetParadigmSlot(2, 0), 0u) << "outside the paradigms";

    ASSERT_EQ(inflector.GetStemRules().GetCount(), 1u);
    EXPECT_EQ(Text(inflector.GetStemRules().GetAt(0).text), "$");
    EXPECT_EQ(Text(inflector.GetStemRules().GetAt(0).key), "$");

    const CDynArray<CMorphTableEntry>& endings = inflector.GetEndings();
    ASSERT_EQ(endings.GetCount(), 6u);
    EXPECT_EQ(endings.GetAt(0).flags, 16);
    EXPECT_EQ(endings.GetAt(0).stem_rule, 1);
    // Keys are in capitals, while the text keeps its spelling.
    EXPECT_EQ(Text(endings.GetAt(0).key), "S");
    const CMorphTableEntry& braced = endings.GetAt(1);
    EXPECT_EQ(Text(braced.text), "XY{A||B}");
    EXPECT_EQ(Text(braced.key), "XY");
    // The brace stands after "XY", at position 2, and the key stops there. Two bars inside the
    // braces make three alternatives, the middle one empty.
    EXPECT_EQ(braced.brace_position, 2);
    ASSERT_EQ(braced.alternatives.GetCount(), 3u);
    EXPECT_EQ(Text(braced.alternatives.GetAt(0)), "A");
    EXPECT_EQ(Text(braced.alternatives.GetAt(1)), "");
    EXPECT_EQ(Text(braced.alternatives.GetAt(2)), "B");
    EXPECT_EQ(Text(endings.GetAt(2).text), "`ed");
    // The leading backquote stays in the text but is left out of the key.
    EXPECT_EQ(Text(endings.GetAt(2).key), "ED");
    // The text is split at its comma; nothing stands before it in ",ing", so the first part is
    // empty.
    EXPECT_EQ(Text(endings.GetAt(3).first_part), "");
    EXPECT_EQ(Text(endings.GetAt(3).second_part), "ING");
    EXPECT_EQ(Text(endings.GetAt(4).text), "ab") << "a text ends at a zero byte";
    EXPECT_EQ(Text(endings.GetAt(5).text), "") << "a reference of length 0";
    EXPECT_EQ(Text(endings.GetAt(6).text), "") << "outside the list: the shared empty item";

    ASSERT_EQ(inflector.GetSpellingRules().GetCount(), 1u);
    const CSpellingRuleRecord& rule = inflector.GetSpellingRules().GetAt(0);
    EXPECT_EQ(Text(rule.text), "-@");
    EXPECT_EQ(rule.part_of_speech, kPosVerb);
    EXPECT_EQ(rule.result, 1);
    EXPECT_EQ(rule.suffix_length, 1);

    ASSERT_EQ(inflector.GetClassAttributes().GetCount(), 2u);
    EXPECT_EQ(inflector.GetClassAttributes().GetAt(0).GetAt(1), 0);
    EXPECT_EQ(inflector.GetClassAttributes().GetAt(1).GetAt(1), 32);
    EXPECT_EQ(inflector.GetClassAttributes().GetAt(2).GetAt(1), 0) << "a class without a record";
}

// A length byte beyond the rule's 11-character field reads only the field.
TEST_F(InflectionTablesTest, ASpellingRuleTextIsCutToItsField) {
    InflectionImage image = EnglishTables();
    image.spelling_rules = {InflectionImage::Rule("!abcdefghij", kPosVerb, 1, 11),
                            InflectionImage::Rule("-@", kPosVerb, 2, 1)};
    // The text already fills its 11 characters, so a longer read would take in the part of speech
    // behind it. The second rule shows that the next record is still found at its place.
    image.spelling_rules[0][0] = static_cast<char>(255);
    home_.Write("English.VER", image.Build());
    const CInflector inflector(&table_file_, nullptr, kLangEnglish);
    ASSERT_EQ(inflector.GetStatus(), 0);
    EXPECT_EQ(Text(inflector.GetSpellingRules().GetAt(0).text), "!abcdefghij");
    EXPECT_EQ(inflector.GetSpellingRules().GetAt(0).result, 1);
    EXPECT_EQ(Text(inflector.GetSpellingRules().GetAt(1).text), "-@");
}

TEST_F(InflectionTablesTest, ZeroAttributeRecordsLoadAnEmptyList) {
    InflectionImage image = EnglishTables();
    // The file still holds the record count, now 0. That is a valid table and not a cut one, so
    // the load succeeds.
    image.attributes.clear();
    home_.Write("English.VER", image.Build());
    const CInflector inflector(&table_file_, nullptr, kLangEnglish);
    EXPECT_EQ(inflector.GetStatus(), 0);
    EXPECT_EQ(inflector.GetClassAttributes().GetCount(), 0u);
}

TEST_F(InflectionTablesTest, AnotherVersionIsRefusedWithAMessage) {
    const std::string good = EnglishTables().Build();
    // The length byte takes part in the comparison: 37 is one too short and 39 one too long for
    // the version text. Upper and lower case count as different.
    const struct {
        const char* what;
        std::size_t at;
        char byte;
    } cases[] = {
        {"the right characters under a shorter length byte", 0, 37},
        {"the right characters and one more", 0, 39},
        {"a character in another case", 1, 'v'},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        bytes[c.at] = c.byte;
        // Messages add up over the loads, so the list is emptied to show that this load reports
        // exactly one.
        Reports().clear();
        EXPECT_EQ(Load(bytes), CInflector::kStatusNoTables) << c.what;
        EXPECT_EQ(Reports(), std::vector<std::string>{"Table Version mismatch!"}) << c.what;
    }
}

TEST_F(InflectionTablesTest, WithoutATableFileOrAFileNothingLoads) {
    // Without a table file there is nothing to open, so no message is expected. A file that cannot
    // be opened is reported with its full path.
    const CInflector without(nullptr, nullptr, kLangEnglish);
    EXPECT_EQ(without.GetStatus(), CInflector::kStatusNoTables);
    EXPECT_TRUE(Reports().empty());

    const CInflector missing(&table_file_, nullptr, kLangGerman);
    EXPECT_EQ(missing.GetStatus(), CInflector::kStatusNoTables);
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"Couldn't open " + Text(GetFileArea0()) + "German.VER"});
}

// Damaged files, each a change of the good image: every one is refused
// and nothing outside the tables read is touched (AddressSanitizer).
TEST_F(InflectionTablesTest, DamagedTablesAreRefused) {
    using Change = std::function<void(InflectionImage&)>;
    // References count from 1, so with one stem rule, six endings and one paradigm the first bad
    // numbers are 2, 7 and 2. The group entry 2 is refused as well, although the good image loads
    // with a 255 in that table.
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"a stem-rule text past the pool",
         [](InflectionImage& i) {
             // The offset is the pool's size, so even a text of one character lies outside.
             i.stem_rules[0] = static_cast<std::uint16_t>(i.pool.size() | (1 << 12));
         }},
        {"an ending text ending past the pool",
         [](InflectionImage& i) {
             // Starts two bytes before the pool's end but claims three, so the start is valid and
             // only the end is not.
             i.endings[0].text = static_cast<std::uint16_t>((i.pool.size() - 2) | (3 << 12));
         }},
        {"a paradigm naming stem rule S + 1", [](InflectionImage& i) { i.paradigms[0][0] = 2; }},
        {"a paradigm naming ending E + 1", [](InflectionImage& i) { i.paradigms[0][6] = 7; }},
        {"a parent past the paradigms", [](InflectionImage& i) { i.paradigms[0][7] = 2; }},
        {"a group offset past the group table", [](InflectionImage& i) { i.group_offsets[1] = 4; }},
        {"a negative group offset", [](InflectionImage& i) { i.group_offsets[0] = -1; }},
        {"a group entry past the paradigms", [](InflectionImage& i) { i.group_table[1] = 2; }},
        {"a negative group entry", [](InflectionImage& i) { i.group_table[0] = -1; }},
        {"an ending naming stem rule S + 1",
         [](InflectionImage& i) { i.endings[1].stem_rule = 2; }},
        {"a label list longer than its field",
         [](InflectionImage& i) { i.rows[21].labels = std::string(126, 'x'); }},
    };
    for (const auto& c : cases) {
        // Each case begins with a good image, so that its own change is the sole reason for the
        // refusal.
        InflectionImage image = EnglishTables();
        c.change(image);
        Reports().clear();
        EXPECT_EQ(Load(image.Build()), CInflector::kStatusNoTables) << c.what;
        // Damage is refused without a message, unlike another version or a file that cannot be
        // opened.
        EXPECT_TRUE(Reports().empty()) << c.what;
    }

    InflectionImage image = EnglishTables();
    const std::string good = image.Build();
    const std::size_t counts[] = {
        kClassCountOffset,  kGroupEntryCountOffset, kParadigmCountOffset,    kStemRuleCountOffset,
        kEndingCountOffset, kTextPoolSizeOffset,    kSpellingRuleCountOffset};
    for (const std::size_t at : counts) {
        std::string bytes = good;
        // As a signed 16-bit number 0xFFFF is -1, while 0x7FFF is the largest positive one and
        // promises far more data than the file holds. The second value overwrites both bytes of
        // the first, so one copy of the image serves for the two.
        InflectionImage::Put16(bytes, at, 0xFFFF);
        EXPECT_EQ(Load(bytes), CInflector::kStatusNoTables) << "a count of -1 at " << at;
        InflectionImage::Put16(bytes, at, 0x7FFF);
        EXPECT_EQ(Load(bytes), CInflector::kStatusNoTables) << "a count of 32767 at " << at;
    }
}

TEST_F(InflectionTablesTest, EveryCutFileIsRefused) {
    InflectionImage image = EnglishTables();
    const std::string good = image.Build();
    std::vector<std::size_t> cuts = {0, 1, 40, kInflectionHeaderSize - 1};
    // From the end of the header on, each length is tried up to one byte short of the whole file,
    // so cuts fall inside and between the tables.
    for (std::size_t cut = kInflectionHeaderSize; cut < good.size(); ++cut) {
        cuts.push_back(cut);
    }
    for (const std::size_t cut : cuts) {
        EXPECT_EQ(Load(good.substr(0, cut)), CInflector::kStatusNoTables) << cut;
    }
    // The whole file loads, which shows that the refusals above come from the cuts.
    EXPECT_EQ(Load(good), 0);
}

TEST_F(InflectionTablesTest, ARefusedAllocationFailsTheLoad) {
    home_.Write("English.VER", EnglishTables().Build());
    // Armed after the file is written, so that the failure falls into the load, and reset right
    // after it so that later allocations work again.
    FailNextHeapAllocations(1);
    const CInflector inflector(&table_file_, nullptr, kLangEnglish);
    FailNextHeapAllocations(0);
    EXPECT_EQ(inflector.GetStatus(), CInflector::kStatusNoTables);
    // A failed load leaves no partly filled list of endings behind.
    EXPECT_EQ(inflector.GetEndings().GetCount(), 0u);
}

} // namespace
