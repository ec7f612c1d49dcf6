/*
 * Tests where CTableFile finds the Italian files, how it answers language-pair look-ups, and who
 * owns the translators of a pair. The loading tests put the bytes of two small builders into
 * temporary directories or a pack; LoadsItalian then reads them through the fixture's table file
 * and compares known texts. The shared directory, the pack registry and the message hook are
 * global, so TearDown resets them after each fixture test.
 */
#include "morphology/inflection/table_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "core/pack_file.h"
#include "core/pack_file_registry.h"
#include "core/pack_writer.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/tests/inflection_image.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "platform/tests/temp_directory.h"

namespace {

// Italian tables of the one class (Unk., 1) and a .MOD of one record.
std::string ItalianTables() {
    InflectionImage image;
    image.group_offsets = {0};
    image.group_table = {0};
    image.stem_rules = {image.Text("are$")};
    return image.Build();
}

std::string ItalianCodedStrings() {
    // The header, low byte first: 1 record, then its size of 56 bytes. In the record, 3 and 7 are
    // the keys that Find(3, 7) looks for, and 4 is the length of "amar", which starts at byte 5.
    std::string bytes = {1, 0, 56, 0};
    std::string record(56, '\0');
    record[0] = 3;
    record[2] = 7;
    record[4] = 4;
    record.replace(5, 4, "amar");
    return bytes + record;
}

class TableFileTest : public TableFileFixture {
protected:
    void TearDown() override {
        TableFileFixture::TearDown();
        SetFileArea7("");
        // The registry holds plain pointers, so the packs are deleted before RemoveAll drops them.
        // A pack left here would still serve its Italian files to the next test.
        CPackFileArray& registry = CPackFileRegistry();
        for (std::uint32_t i = 0; i < registry.GetCount(); ++i) {
            delete registry.GetAt(i);
        }
        registry.RemoveAll();
    }

    // True when both Italian files load.
    bool LoadsItalian() {
        // Both objects are built before anything is compared, so both files are tried even when
        // the first one fails. The status is tested before GetAt(0), which needs a loaded rule.
        const CInflector inflector(&table_file_, nullptr, kLangItalian);
        const CCodedStringTable table(&table_file_, kLangItalian);
        return inflector.GetStatus() == 0 &&
               Text(inflector.GetStemRules().GetAt(0).text) == "are$" &&
               Text(table.Find(3, 7)) == "amar" && table_file_.GetError() == 0;
    }
};

TEST_F(TableFileTest, FilesComeFromTheHomeThenTheSharedDirectory) {
    TempDirectory shared;
    shared.Write("Italian.VER", ItalianTables());
    shared.Write("Italian.MOD", ItalianCodedStrings());
    EXPECT_FALSE(LoadsItalian()) << "no shared directory set";
    // The failed load leaves its error in the table file, and LoadsItalian wants that error to be
    // 0, so the next call would fail without this.
    table_file_.ClearError();
    Reports().clear();

    SetFileArea7(shared.Path().c_str());
    EXPECT_TRUE(LoadsItalian());

    // The upper-case name and the unusable contents prove the order: the load can only fail now if
    // this file hides the good one in the shared directory.
    home_.Write("ITALIAN.VER", "not tables");
    EXPECT_FALSE(LoadsItalian()) << "the home directory's file, in any case, comes first";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TableFileTest, AnUnsetSharedDirectoryIsNotTheCurrentDirectory) {
    TempDirectory current;
    current.Write("Italian.VER", ItalianTables());
    current.Write("Italian.MOD", ItalianCodedStrings());
    // The working directory belongs to the whole process, so the result is kept in a variable and
    // the old path restored before any check.
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(current.Path());
    const bool loaded = LoadsItalian();
    std::filesystem::current_path(saved);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(table_file_.GetError(), CTableFile::kErrorCodedStrings);
    // One message for each file, naming the home directory only, in the order in which
    // LoadsItalian builds its two readers.
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"Couldn't open " + Text(GetFileArea0()) + "Italian.VER",
                                        "Couldn't open " + Text(GetFileArea0()) + "Italian.MOD"}));
}

TEST_F(TableFileTest, PackageMembersLoadAsFilesOnDisk) {
    TempDirectory sources;
    sources.Write("Italian.VER", ItalianTables());
    sources.Write("Italian.MOD", ItalianCodedStrings());
    CPackWriter writer;
    ASSERT_TRUE(writer.AddFile(AREA_AS_GIVEN, (sources / "Italian.VER").c_str()));
    ASSERT_TRUE(writer.AddFile(AREA_AS_GIVEN, (sources / "Italian.MOD").c_str()));
    // The pack is the one file written to the home directory and the sources lie elsewhere, so a
    // successful load must have read the pack's members.
    ASSERT_EQ(writer.Write(AREA_HOME, "DATA.LEX"), PACK_WRITE_OK);
    ASSERT_TRUE(AddPackFile(ResolvedFileName(AREA_HOME, "DATA.LEX")));
    EXPECT_TRUE(LoadsItalian());
    EXPECT_TRUE(Reports().empty());
}

// Counts the translators a table file deletes.
class CountedTranslator : public CSentenceTranslatorBase {
public:
    // The counter is held by reference and must outlive the translator, whose destructor writes to
    // it.
    explicit CountedTranslator(int& deleted) : deleted_(deleted) {}
    ~CountedTranslator() override { ++deleted_; }

private:
    int& deleted_;
};

CLanguagePairRecord Pair(std::int32_t a, std::int32_t b, std::uint8_t forward,
                         std::uint8_t reverse) {
    // Each selection starts with the source language of its own direction, so the first pair of a
    // returned selection tells which direction was matched.
    CLanguagePairRecord record(a, b);
    record.flag_ab = forward;
    record.flag_ba = reverse;
    record.selection_ab.Add(a, b);
    record.selection_ba.Add(b, a);
    return record;
}

TEST_F(TableFileTest, PairLookUpsTestEachRecordForwardThenInReverse) {
    EXPECT_EQ(table_file_.PairFlag(kLangEnglish, kLangFrench), 0) << "no pair";
    ASSERT_TRUE(table_file_.AddPairRecord(Pair(kLangEnglish, kLangFrench, 1, 0)));
    ASSERT_TRUE(table_file_.AddPairRecord(Pair(kLangGerman, kLangFrench, 0, 1)));
    // A later record of the same languages the other way round is never
    // reached.
    ASSERT_TRUE(table_file_.AddPairRecord(Pair(kLangFrench, kLangEnglish, 1, 1)));
    // `first` is the source language expected in the selection, or -1 when no record fits. French
    // to English meets the first record in reverse, so the flag is that record's flag_ba, 0, and
    // not the 1 of the third record.
    const struct {
        std::int32_t source;
        std::int32_t target;
        std::uint8_t flag;
        std::int32_t first;
    } cases[] = {
        {kLangEnglish, kLangFrench, 1, kLangEnglish}, {kLangFrench, kLangEnglish, 0, kLangFrench},
        {kLangGerman, kLangFrench, 0, kLangGerman},   {kLangFrench, kLangGerman, 1, kLangFrench},
        {kLangEnglish, kLangGerman, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table_file_.PairFlag(c.source, c.target), c.flag) << c.source << c.target;
        const CDynPairArray& selection = table_file_.PairDictionarySelection(
            0x400 | LangIdOfLanguage(c.source), 0x400 | LangIdOfLanguage(c.target));
        EXPECT_EQ(selection.GetCount(), c.first < 0 ? 0u : 1u);
        if (c.first >= 0) {
            EXPECT_EQ(selection.GetAt(0).first, c.first);
        }
    }
    // Index 3 is one past the three records added: the answer is a placeholder with language 999
    // and no translator.
    EXPECT_EQ(table_file_.GetPairRecord(3).language_a, 999);
    EXPECT_EQ(table_file_.GetPairRecord(3).translator_ab, nullptr);
}

TEST(TableFilePairsTest, TheTableFileDeletesTheTranslatorsOfItsRecordsOnce) {
    int deleted = 0;
    {
        CTableFile tableFile;
        // `record` is a second holder of the same two pointers and dies before the table file
        // does. A count of exactly 2 shows that neither the local record nor a copy of it deletes
        // them as well.
        CLanguagePairRecord record(kLangEnglish, kLangSpanish);
        record.translator_ab = new CountedTranslator(deleted);
        record.translator_ba = new CountedTranslator(deleted);
        ASSERT_TRUE(tableFile.AddPairRecord(record));
        ASSERT_TRUE(tableFile.AddPairRecord(CLanguagePairRecord(kLangEnglish, kLangFrench)));
    }
    EXPECT_EQ(deleted, 2);
}

} // namespace
