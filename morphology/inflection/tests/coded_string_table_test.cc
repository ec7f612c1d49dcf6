/*
 * Builds coded-string files byte by byte, loads them through the table file and checks what the
 * handle then finds. A load happens in the handle's constructor, so the image must be on disk
 * before the handle is made; errors end up in the table file and in the reported messages, while
 * the handle keeps a usable empty body. Lookup goes either by class code or by running the
 * records' conditions on a word. The last test covers the result list that matching appends to.
 */
#include "morphology/inflection/coded_string_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/heap_seam.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "morphology/inflection/coded_string_format.h"
#include "morphology/inflection/table_file.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// One record before encoding. The class code has 16 bits so that a test can give a code above 255.
struct Record {
    std::uint8_t part_of_speech;
    std::uint16_t class_code;
    std::string text;
    std::string condition;
};

// Stores the low byte first: 0x102 becomes 02 01. Both bytes must already exist in the string.
void Put16(std::string& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A ".MOD" image of the records, with the header's count and size.
std::string ModImage(const std::vector<Record>& records) {
    // The header starts zeroed and gets the record count at 0 and the byte size of the records at
    // 2. Five records of 56 bytes give 280.
    std::string out(kCodedStringHeaderSize, '\0');
    Put16(out, 0, static_cast<std::uint32_t>(records.size()));
    Put16(out, 2, static_cast<std::uint32_t>(records.size() * kCodedStringRecordSize));
    for (const Record& record : records) {
        std::string bytes(kCodedStringRecordSize, '\0');
        bytes[0] = static_cast<char>(record.part_of_speech);
        // No field of Record supplies this byte. Being nonzero, it would spoil the part of speech
        // if that were read as two bytes.
        bytes[1] = '\x5A';
        Put16(bytes, kRecordClassOffset, record.class_code);
        // Texts are stored as a length byte followed by the characters, and the rest of the field
        // stays zero. Replacing as many bytes as are written keeps the record's size fixed,
        // provided the text fits its field: 21 characters here, 29 for the condition.
        bytes[kRecordTextOffset] = static_cast<char>(record.text.size());
        bytes.replace(kRecordTextOffset + 1, record.text.size(), record.text);
        bytes[kRecordConditionOffset] = static_cast<char>(record.condition.size());
        bytes.replace(kRecordConditionOffset + 1, record.condition.size(), record.condition);
        out += bytes;
    }
    return out;
}

// The order matters to the tests: verb class 1 occurs twice to show which record wins, and 0x102
// shares its low byte with noun class 2.
const std::vector<Record>& SpanishRecords() {
    static const std::vector<Record> records = {
        {kPosVerb, 1, "hablar (-ar)", "+ar,&car"}, {kPosVerb, 4, "buscar (-car)", "+car"},
        {kPosVerb, 1, "second name of 1", ""},     {kPosNoun, 2, "casa (-a)", "F:+a"},
        {kPosNoun, 0x102, "above 255", ""},
    };
    return records;
}

class CodedStringTableTest : public TableFileFixture {
protected:
    // The file is written first because constructing the handle reads it.
    CCodedStringTable Spanish(const std::string& bytes) {
        home_.Write("Spanish.MOD", bytes);
        return CCodedStringTable(&table_file_, kLangSpanish);
    }
};

TEST_F(CodedStringTableTest, FindGivesTheFirstRecordOfAClass) {
    const CCodedStringTable table = Spanish(ModImage(SpanishRecords()));
    EXPECT_EQ(table.GetStatus(), 0);
    EXPECT_EQ(table_file_.GetError(), 0);
    EXPECT_EQ(table.GetBody()->GetRecordCount(), 5);
    EXPECT_EQ(Text(table.Find(kPosVerb, 1)), "hablar (-ar)");
    EXPECT_EQ(Text(table.Find(kPosVerb, 4)), "buscar (-car)");
    EXPECT_EQ(Text(table.Find(kPosNoun, 4)), "") << "another part of speech";
    EXPECT_EQ(Text(table.Find(kPosNoun, 2)), "casa (-a)") << "0x102 is never found as 2";
    EXPECT_EQ(Text(CCodedStringTable().Find(kPosVerb, 1)), "") << "an empty handle";
}

// The answer is the length of the whole list, not the number of new matches: two earlier items and
// two matches give 4. "buscar" fails "+ar,&car" because it ends in "car".
TEST_F(CodedStringTableTest, FindMatchesAppendsEveryMatchInFileOrder) {
    const CCodedStringTable table = Spanish(ModImage(SpanishRecords()));
    CWordAnalyzerResults results;
    results.Append(CStringCode("earlier", 9));
    results.Append(CStringCode("items", 8));
    EXPECT_EQ(table.FindMatches("buscar", kPosVerb, CFeatureBits(), results), 4)
        << "buscar (-car) and the record without a condition";
    EXPECT_EQ(Text(results.At(2).text), "buscar (-car)");
    EXPECT_EQ(results.At(2).code, 4);
    EXPECT_EQ(Text(results.At(3).text), "second name of 1");

    CWordAnalyzerResults two;
    two.Append(CStringCode("a", 1));
    two.Append(CStringCode("b", 2));
    EXPECT_EQ(table.FindMatches("hablar", kPosVerb, CFeatureBits(), two), 4);
    CWordAnalyzerResults nouns;
    EXPECT_EQ(table.FindMatches("casa", kPosNoun, CFeatureBits::CFeatureBitsOf(0x1000), nouns), 2);
    EXPECT_EQ(nouns.At(1).code, 2) << "the low 8 bits of 0x102";
    // Only the 0x102 record, which has no condition, is added to the two items already there.
    EXPECT_EQ(table.FindMatches("casa", kPosNoun, CFeatureBits::CFeatureBitsOf(0x800), nouns), 3)
        << "a masculine noun fails F:";
    // An empty handle answers 0 rather than the list's length, and leaves the three items in
    // place.
    EXPECT_EQ(CCodedStringTable().FindMatches("casa", kPosNoun, CFeatureBits(), nouns), 0);
    EXPECT_EQ(nouns.GetCount(), 3u);
}

TEST_F(CodedStringTableTest, CopiesShareTheBody) {
    const CCodedStringTable table = Spanish(ModImage(SpanishRecords()));
    {
        // The copy is destroyed at the end of this block; the lookup after it shows that the
        // shared body outlives one of its handles.
        const CCodedStringTable copy = table;
        EXPECT_EQ(copy.GetBody(), table.GetBody());
        EXPECT_EQ(Text(copy.Find(kPosVerb, 4)), "buscar (-car)");
    }
    EXPECT_EQ(Text(table.Find(kPosVerb, 4)), "buscar (-car)");
}

TEST_F(CodedStringTableTest, TextsLongerThanTheirFieldsAreCut) {
    std::string bytes = ModImage({{kPosVerb, 1, std::string(21, 't'), std::string(29, 'c')}});
    // The length bytes now claim 200 and 255 characters although the fields hold 21 and 29, so the
    // reader has to limit the length to the field.
    bytes[kCodedStringHeaderSize + kRecordTextOffset] = static_cast<char>(200);
    bytes[kCodedStringHeaderSize + kRecordConditionOffset] = static_cast<char>(255);
    const CCodedStringTable table = Spanish(bytes);
    const CCodedStringRecord& record = table.GetBody()->GetRecords().GetAt(0);
    EXPECT_EQ(Text(record.text), std::string(21, 't'));
    EXPECT_EQ(Text(record.condition), std::string(29, 'c'));
}

TEST_F(CodedStringTableTest, BadFilesLeaveAnEmptyTable) {
    const std::string good = ModImage(SpanishRecords());
    // Changes the header alone and leaves the records intact, so a rejection is due to the two
    // numbers. As signed 16-bit values 0xFFFF is -1 and 0x8000 is -32768; six records would need
    // 336 bytes where 280 are declared.
    auto with_header = [&good](std::uint32_t count, std::uint32_t size) {
        std::string bytes = good;
        Put16(bytes, 0, count);
        Put16(bytes, 2, size);
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"more records than the byte size holds", with_header(6, 5 * 56)},
        {"a negative count", with_header(0xFFFF, 5 * 56)},
        {"a negative byte size", with_header(0, 0x8000)},
        {"records cut short", good.substr(0, good.size() - 1)},
        {"a byte size past the end", with_header(5, 5 * 56 + 1)},
        {"a header cut short", good.substr(0, 3)},
    };
    const std::string path = Text(GetFileArea0()) + "Spanish.MOD";
    for (const auto& c : cases) {
        // Reports and the error outlast a load, so they are cleared to let each case show its own.
        Reports().clear();
        table_file_.ClearError();
        const CCodedStringTable table = Spanish(c.bytes);
        // Loading is all or nothing: the image cut by one byte still holds four whole records, yet
        // none is kept.
        EXPECT_EQ(table.GetBody()->GetRecordCount(), 0) << c.what;
        EXPECT_EQ(table.GetBody()->GetRecords().GetCount(), 0u) << c.what;
        EXPECT_EQ(Text(table.Find(kPosVerb, 1)), "") << c.what;
        EXPECT_EQ(table_file_.GetError(), 3) << c.what;
        EXPECT_EQ(Reports(), (std::vector<std::string>{"File I/O error", "Couldn't read " + path}))
            << c.what;
    }
}

TEST_F(CodedStringTableTest, EmptyAndMissingTables) {
    // A file with no records is valid and sets no error, unlike a missing file.
    const CCodedStringTable none = Spanish(ModImage({}));
    EXPECT_EQ(table_file_.GetError(), 0);
    EXPECT_EQ(Text(none.Find(kPosVerb, 1)), "");

    const CCodedStringTable missing(&table_file_, kLangPortuguese);
    EXPECT_EQ(table_file_.GetError(), CTableFile::kErrorCodedStrings);
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"Couldn't open " + Text(GetFileArea0()) + "Portug.MOD"});
    ASSERT_NE(missing.GetBody(), nullptr);
    EXPECT_EQ(missing.GetBody()->GetRecordCount(), 0);

    // Without a table file nothing is loaded and nothing fails, but the body still knows its
    // language.
    const CCodedStringTable unloaded(nullptr, kLangSpanish);
    EXPECT_EQ(unloaded.GetStatus(), 0);
    EXPECT_EQ(unloaded.GetBody()->GetLanguage(), kLangSpanish);

    // Here the body itself cannot be allocated. This is the one case in which the handle has no
    // body, so callers must look at the status before using it.
    FailNextHeapAllocations(1);
    const CCodedStringTable refused(&table_file_, kLangSpanish);
    FailNextHeapAllocations(0);
    EXPECT_EQ(refused.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(refused.GetBody(), nullptr);
}

TEST(WordAnalyzerResultsTest, AtAndSetAtOutsideTheList) {
    CWordAnalyzerResults results;
    EXPECT_EQ(Text(results.At(0).text), "");
    EXPECT_EQ(results.At(0).code, 0);
    // Setting past the end extends the list: index 2 on an empty list gives three items.
    results.SetAt(2, CStringCode("third", 3));
    EXPECT_EQ(results.GetCount(), 3u);
    EXPECT_EQ(Text(results.At(1).text), "") << "skipped items are empty";
    EXPECT_EQ(results.At(2).code, 3);
    results.SetAt(0, CStringCode("first", 1));
    EXPECT_EQ(Text(results.At(0).text), "first");
    EXPECT_EQ(results.GetCount(), 3u);
}

} // namespace
