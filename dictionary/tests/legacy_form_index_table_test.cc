/*
 * Builds small form files in the old format with LegacyFileWriter, writes them to a temporary
 * directory and reads them back through the LegacyFormat constructor of CFormIndexTable. The
 * fixture writes one good file before each test and keeps its image, so that a test can compare
 * the file with it or derive an empty or damaged copy. The tests cover lookup, the English
 * apostrophe rule, stepping to the next key, refused writes, and the status left behind when a
 * file is missing, empty or broken.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/form_index_table.h"
#include "dictionary/legacy_dictionary_file.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/legacy_file_writer.h"
#include "dictionary/tests/legacy_test_records.h"
#include "platform/tests/temp_directory.h"

namespace {

// A key with the single form expected for it. The two flags differ within each row, so that
// swapped fields would show, and the number 300 does not fit in one byte.
struct Form {
    const char* key;
    std::int32_t number;
    std::uint8_t flag1;
    std::uint8_t flag2;
    const char* text;
};

// Five keys over two second-level blocks (fan-out 2).
const std::vector<Form>& Forms() {
    // Keep the keys in ascending order, since the writer lays them out as given. With fan-out 2,
    // five keys take (5 + 1) / 2 = 3 third-level blocks, and these take (3 + 1) / 2 = 2
    // second-level blocks; the spare last cell repeats WAS.
    static const std::vector<Form> forms = {
        {"BEEN", 4, 2, 1, "be"},   {"HOUSES", 2, 1, 3, "house"}, {"IS", 7, 3, 2, "be"},
        {"RAN", 300, 5, 1, "run"}, {"WAS", 8, 6, 4, "be"},
    };
    return forms;
}

class LegacyFormIndexTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        LegacyFileWriter writer(2, false);
        for (const Form& form : Forms()) {
            writer.Add(form.key, FormRecordBytes(
                                     form.key, {{form.number, form.flag1, form.flag2, form.text}}));
        }
        // The image stays in memory because its block offsets let a test patch a chosen byte.
        image_ = writer.Build();
        dir_.Write("ENSP.IID", image_.bytes);
    }

    CDynString Name() const { return (dir_ / "ENSP.IID").c_str(); }
    std::string FileBytes() const {
        std::ifstream in(dir_ / "ENSP.IID", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDirectory dir_;
    LegacyFileWriter::Image image_;
};

TEST_F(LegacyFormIndexTableTest, EveryKeyGivesItsForms) {
    CFormIndexTable index(CFormIndexTable::LegacyFormat{}, Name(), kLangSpanish);
    EXPECT_EQ(index.GetStatus(), 0);
    EXPECT_TRUE(index.IsOpen());
    EXPECT_EQ(index.GetTable(), nullptr);
    ASSERT_NE(index.GetLegacyFile(), nullptr);
    EXPECT_EQ(index.GetLegacyFile()->Count(), 5);
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.key);
        CDynString key = form.key;
        CTaggedTextList list;
        ASSERT_TRUE(index.GetForms(key, list));
        EXPECT_EQ(index.GetStatus(), 0);
        EXPECT_STREQ(key.GetStr(), form.key);
        ASSERT_EQ(list.GetCount(), 1u);
        EXPECT_STREQ(list.GetAt(0).text.GetStr(), form.text);
        EXPECT_EQ(list.GetAt(0).number, form.number);
        EXPECT_EQ(list.GetAt(0).flag1, form.flag1);
        EXPECT_EQ(list.GetAt(0).flag2, form.flag2);
    }
    // These fall before the first key, after the last, and one character short of or beyond
    // HOUSES. A plain miss is no error: the status stays 0 and the key is left as it was. Under
    // Spanish the trailing apostrophe gets no special treatment.
    for (const char* missing : {"A", "HOUSE", "HOUSESS", "ZZZ", "HOUSES'"}) {
        CDynString key = missing;
        CTaggedTextList list;
        EXPECT_FALSE(index.GetForms(key, list)) << missing;
        EXPECT_EQ(index.GetStatus(), 0) << missing;
        EXPECT_STREQ(key.GetStr(), missing);
    }
}

TEST_F(LegacyFormIndexTableTest, EnglishPossessiveFindsTheFormWithoutItsApostrophe) {
    CFormIndexTable index(CFormIndexTable::LegacyFormat{}, Name(), kLangEnglish);
    CDynString key = "HOUSES'";
    CTaggedTextList list;
    // The key is also an output: when the form is found without its apostrophe, the caller's key
    // is changed to the one that matched.
    ASSERT_TRUE(index.GetForms(key, list));
    EXPECT_STREQ(key.GetStr(), "HOUSES");
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_STREQ(list.GetAt(0).text.GetStr(), "house");
}

TEST_F(LegacyFormIndexTableTest, NextFormKeyStepsThroughTheFile) {
    CFormIndexTable index(CFormIndexTable::LegacyFormat{}, Name(), kLangEnglish);
    const struct {
        const char* key;
        const char* next; // "": none
    } cases[] = {{"", "BEEN"},   {"BEEN", "HOUSES"}, {"HOUSE", "HOUSES"},
                 {"RAN", "WAS"}, {"WAS", ""},        {"ZZZ", ""}};
    for (const auto& c : cases) {
        // The step goes to the first key greater than the given one, which need not exist itself:
        // HOUSE leads to HOUSES, and the empty key to BEEN. With nothing greater, the output
        // string stays untouched and the status tells why.
        CDynString next = "unchanged";
        EXPECT_EQ(index.NextFormKey(c.key, next), *c.next != '\0') << c.key;
        if (*c.next != '\0') {
            EXPECT_STREQ(next.GetStr(), c.next) << c.key;
            EXPECT_EQ(index.GetStatus(), 0) << c.key;
        } else {
            EXPECT_STREQ(next.GetStr(), "unchanged") << c.key;
            EXPECT_EQ(index.GetStatus(), TBL_ENDOFTABLE) << c.key;
        }
    }
}

TEST_F(LegacyFormIndexTableTest, TheFormFileIsNeverWritten) {
    CFormIndexTable index(CFormIndexTable::LegacyFormat{}, Name(), kLangEnglish);
    CTaggedTextList items;
    items.Append(CTaggedText{1, 1, 1, "house"});
    EXPECT_FALSE(index.MergeForms("HOUSES", items));
    EXPECT_EQ(index.GetStatus(), TBL_WRITE_ERROR);
    EXPECT_FALSE(index.RemoveForms("HOUSES", items));
    EXPECT_EQ(index.GetStatus(), TBL_WRITE_ERROR);
    // Both refusals must leave the file byte for byte as built, not merely report an error.
    EXPECT_EQ(FileBytes(), image_.bytes);

    CDynString key = "HOUSES";
    CTaggedTextList list;
    EXPECT_TRUE(index.GetForms(key, list));
    EXPECT_EQ(list.GetCount(), 1u);
}

TEST_F(LegacyFormIndexTableTest, MissingAndEmptyFilesHoldNoForms) {
    LegacyFileWriter::Image empty = image_;
    // Build puts the key count in the four header bytes from offset 16. Zeroing it leaves the
    // index and records in place, so only the count says that the file has no keys.
    empty.Put(16, 0, 4);
    dir_.Write("EMPTY.IID", empty.bytes);
    const struct {
        const char* what;
        std::string name;
        std::int32_t status;
    } cases[] = {
        {"missing", dir_ / "NONE.IID", CLegacyDictionaryFile::kCantOpen},
        {"no keys", dir_ / "EMPTY.IID", 0},
    };
    for (const auto& c : cases) {
        CFormIndexTable index(CFormIndexTable::LegacyFormat{}, c.name.c_str(), kLangEnglish);
        // The constructor reports no error even for a missing file. The open failure first shows
        // in the status after a lookup, while a file without keys still answers 0 there.
        EXPECT_EQ(index.GetStatus(), 0) << c.what;
        EXPECT_FALSE(index.IsOpen()) << c.what;
        CDynString key = "HOUSES";
        CTaggedTextList list;
        EXPECT_FALSE(index.GetForms(key, list)) << c.what;
        EXPECT_EQ(index.GetStatus(), c.status) << c.what;
        EXPECT_EQ(list.GetCount(), 0u) << c.what;
    }
}

// A group whose shared prefix is longer than the key breaks the record; a
// damaged key block stops the search.
TEST_F(LegacyFormIndexTableTest, DamageGivesAStatus) {
    LegacyFileWriter writer(2, false);
    // The literal holds no zero byte, so the conversion to std::string keeps all five bytes; the
    // writer adds the closing zero.
    writer.Add("BE", "\x90\x01\xFF\x01\x09");
    writer.Add("GO", FormRecordBytes("GO", {{5, 1, 1, "go"}}));
    dir_.Write("BAD.IID", writer.Build().bytes);
    CFormIndexTable index(CFormIndexTable::LegacyFormat{}, (dir_ / "BAD.IID").c_str(),
                          kLangEnglish);
    CDynString key = "BE";
    CTaggedTextList list;
    EXPECT_FALSE(index.GetForms(key, list));
    EXPECT_EQ(index.GetStatus(), TBL_CORRUPT_FILE);
    // GO shares its key block with BE, and that block is intact, so the bad record of BE must not
    // spoil this lookup.
    key = "GO";
    EXPECT_TRUE(index.GetForms(key, list)) << "the record status does not stay behind";
    EXPECT_EQ(index.GetStatus(), 0);

    LegacyFileWriter::Image damaged = image_;
    // In a form file a third-level block opens with a 3-byte base offset, so byte 3 is the key
    // length of its first cell. This turns the 4 of BEEN into 0, and HOUSES is the second cell of
    // the same block.
    damaged.bytes[damaged.blocks[0] + 3] = 0;
    dir_.Write("ENSP.IID", damaged.bytes);
    CFormIndexTable broken(CFormIndexTable::LegacyFormat{}, Name(), kLangEnglish);
    key = "HOUSES";
    EXPECT_FALSE(broken.GetForms(key, list));
    EXPECT_EQ(broken.GetStatus(), CLegacyDictionaryFile::kDamaged);
}

} // namespace
