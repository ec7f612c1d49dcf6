/*
 * Runs CFormIndexTable against real files in a temporary directory: opening and creating, merging,
 * looking up, stepping through keys, removing, and the statuses left by refused or damaged data.
 * The fixture makes the container first and then an empty index inside it. Tests put items in
 * through Merge, read them back through Forms as one flat string and compare it with a literal, so
 * order, numbers and flags are checked together. A false result has two meanings throughout: with
 * status 0 the key is merely absent, with another status the call failed.
 */
#include "dictionary/form_index_table.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"

namespace {

// Text comes first here, as in the output of Describe, whereas CTaggedText is initialised with it
// last; ListOf does the reordering.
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
    std::string text;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        const CTaggedText& item = list.GetAt(i);
        // The separator goes in front of every item but the first, so an empty list gives an empty
        // string. std::to_string prints the flags as digits even where their type is
        // character-sized.
        text += (i == 0 ? "" : ";") + std::string(item.text.GetStr()) + " " +
                std::to_string(item.number) + " " + std::to_string(item.flag1) + " " +
                std::to_string(item.flag2);
    }
    return text;
}

// A dictionary container "ENSP.CDS" with its entry table, and a form index
// made in it as the dictionary makes it when it creates its files.
class FormIndexTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        CIsamTable entries(-1, "", "", &entry_record_, EmptyTablePropertyList());
        ASSERT_TRUE(entries.Create(Path(".CDS"), Path(".CDD"), Path(".CDI"), 1));
        // The part before '!' names the container file and the part after it the member, so the
        // container has to exist by now. The last argument asks for the index to be created when
        // it is absent.
        index_ = std::make_unique<CFormIndexTable>(-1, Path(".CDS!ENSP"), kLangEnglish, true);
        ASSERT_EQ(index_->GetStatus(), 0);
        ASSERT_TRUE(index_->IsOpen());
    }

    CDynString Path(const char* suffix = "") const {
        return (dir_.Path() + "\\ENSP" + suffix).c_str();
    }

    // ASSERT_TRUE leaves just this helper: a failed merge marks the test as failed, but the
    // calling test runs on.
    void Merge(const char* key, const std::vector<Item>& items) {
        ASSERT_TRUE(index_->MergeForms(key, ListOf(items))) << key << " " << index_->GetStatus();
    }

    // The items of `key`, "missing", or the failure's status.
    std::string Forms(const char* key) { return Forms(*index_, key); }
    // Takes the index as a parameter so that a second object on the same files can be asked too.
    // The key is copied into a local string because GetForms may rewrite it to the key it found.
    static std::string Forms(CFormIndexTable& index, const char* key) {
        CDynString sought = key;
        CTaggedTextList list;
        if (!index.GetForms(sought, list)) {
            return index.GetStatus() == 0 ? "missing"
                                          : "status " + std::to_string(index.GetStatus());
        }
        return Describe(list);
    }

    // Members are destroyed in reverse order, so the index goes before the directory that holds
    // its files.
    TempDirectory dir_;
    TextRecord entry_record_;
    std::unique_ptr<CFormIndexTable> index_;
};

TEST_F(FormIndexTableTest, OpeningAndCreating) {
    // The dictionary opens the members in its container.
    Merge("WENT", {{"GO", 0, 1, 2}});
    // Gives up the creating object first, so what the next one finds has to come from the files.
    index_.reset();
    CFormIndexTable in_container(Path(), kLangEnglish);
    EXPECT_EQ(in_container.GetStatus(), 0);
    EXPECT_TRUE(in_container.IsOpen());
    EXPECT_EQ(in_container.GetTable()->GetHostFileNumber(), -1);
    EXPECT_EQ(Forms(in_container, "WENT"), "GO 0 1 2");

    // A dictionary without a form index is normal.
    TempDirectory other;
    const CDynString bare = (other.Path() + "\\BARE").c_str();
    CIsamTable entries(-1, "", "", &entry_record_, EmptyTablePropertyList());
    ASSERT_TRUE(entries.Create(bare + ".CDS", bare + ".CDD", bare + ".CDI", 1));
    CFormIndexTable missing(bare, kLangEnglish);
    // Status 0 does not mean that there is an index to use; a caller has to ask IsOpen() as well.
    EXPECT_EQ(missing.GetStatus(), 0);
    EXPECT_FALSE(missing.IsOpen());

    // Stand-alone files are made only when asked for.
    const CDynString alone = (other.Path() + "\\ALONE").c_str();
    // Has to come before the creating case below, which puts files of this name in place.
    CFormIndexTable not_made(-1, alone, kLangEnglish, false);
    EXPECT_EQ(not_made.GetStatus(), TBL_FILE_NOT_FOUND);
    EXPECT_FALSE(not_made.IsOpen());
    CFormIndexTable made(-1, alone, kLangEnglish, true);
    EXPECT_EQ(made.GetStatus(), 0);
    EXPECT_TRUE(made.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(other / "ALONE.CID"));
}

TEST_F(FormIndexTableTest, ItemsComeBackAsMergedWhateverTheirFlagsAndAccents) {
    // The numbers run 0, 0, 256, 5, 32767, so a list that came back sorted by number would fail.
    // The first two items differ in one flag alone, so merging them into one would fail as well.
    const std::vector<Item> items = {
        {"GO", 0, 0, 0},    {"GO", 0, 1, 0},         {"\xC9TRE", 256, 3, 4},
        {"GOING", 5, 0, 0}, {"WENT", 0x7FFF, 31, 7},
    };
    Merge("WENT", items);
    index_.reset();
    CFormIndexTable reopened(Path(), kLangEnglish);
    EXPECT_EQ(Forms(reopened, "WENT"), Describe(ListOf(items)));
}

// New items go in as one block, in the order given. The walk over the stored list ends at the
// first item with the text of the first new item, or at the first item numbered above the smallest
// new number, whichever comes first.
TEST_F(FormIndexTableTest, MergeInsertsNextToItsTextOrByNumber) {
    const std::vector<Item> existing = {
        {"A", 1, 1, 1}, {"B", 3, 1, 1}, {"B", 3, 2, 2}, {"C", 7, 1, 1}};
    const struct {
        const char* name;
        // In the first case B 9 joins the stored run of B and takes over its number 3, while Z
        // keeps 9 although C 7 follows it. In the second the smallest number is 2, so Y 5 and X 2
        // both land before B 3, still with Y first.
        std::vector<Item> added;
        const char* expected;
    } cases[] = {
        {"after the run of the first new item's text",
         {{"B", 9, 3, 3}, {"Z", 9, 1, 1}},
         "A 1 1 1;B 3 1 1;B 3 2 2;B 3 3 3;Z 9 1 1;C 7 1 1"},
        {"before the first item numbered above the smallest new number",
         {{"Y", 5, 1, 1}, {"X", 2, 1, 1}},
         "A 1 1 1;Y 5 1 1;X 2 1 1;B 3 1 1;B 3 2 2;C 7 1 1"},
        {"a higher number ends the walk before the same text is reached",
         {{"C", 2, 1, 1}},
         "A 1 1 1;C 2 1 1;B 3 1 1;B 3 2 2;C 7 1 1"},
        {"at the end when no item is numbered higher",
         {{"Y", 8, 1, 1}},
         "A 1 1 1;B 3 1 1;B 3 2 2;C 7 1 1;Y 8 1 1"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh key per case, KEY1 to KEY4, keeps one case's merges out of the next one's list.
        const std::string key = "KEY" + std::to_string(++n);
        Merge(key.c_str(), existing);
        Merge(key.c_str(), c.added);
        EXPECT_EQ(Forms(key.c_str()), c.expected);
    }
}

TEST_F(FormIndexTableTest, EnglishKeysEndingInAnApostropheFindTheKeyWithoutIt) {
    Merge("DOGS", {{"DOG", 0, 1, 1}});
    // Not a constant, because GetForms writes back the key under which it found the list.
    CDynString key = "DOGS'";
    CTaggedTextList list;
    ASSERT_TRUE(index_->GetForms(key, list));
    EXPECT_STREQ(key.GetStr(), "DOGS") << "the key as stored";
    EXPECT_EQ(Describe(list), "DOG 0 1 1");

    // The language belongs to the object, not to the files: the same index opened as Spanish does
    // not drop the apostrophe.
    CFormIndexTable spanish(Path(), kLangSpanish);
    EXPECT_EQ(Forms(spanish, "DOGS'"), "missing");
    EXPECT_EQ(Forms(spanish, "DOGS"), "DOG 0 1 1");
}

TEST_F(FormIndexTableTest, AMissingKeyIsNoError) {
    Merge("WENT", {{"GO", 0, 1, 2}});
    CDynString key = "GONE";
    CTaggedTextList list;
    EXPECT_FALSE(index_->GetForms(key, list));
    EXPECT_EQ(index_->GetStatus(), 0);
    EXPECT_STREQ(key.GetStr(), "GONE");

    // RemoveForms also returns false for an absent key, so a caller has to look at the status
    // before treating that as a failure.
    EXPECT_FALSE(index_->RemoveForms("GONE", ListOf({{"GO", 0, 1, 2}})));
    EXPECT_EQ(index_->GetStatus(), 0);
}

TEST_F(FormIndexTableTest, NextFormKeyStepsFromWhereTheKeyWouldStand) {
    Merge("BEEN", {{"BE", 0, 1, 1}});
    Merge("WENT", {{"GO", 0, 1, 2}});
    const struct {
        const char* key;
        // An empty key gives the first one. GONE is not stored, but it sorts between BEEN and
        // WENT, so the step from it leads to WENT.
        const char* next;
    } cases[] = {{"", "BEEN"}, {"BEEN", "WENT"}, {"GONE", "WENT"}};
    for (const auto& c : cases) {
        CDynString next;
        EXPECT_TRUE(index_->NextFormKey(c.key, next)) << c.key;
        EXPECT_STREQ(next.GetStr(), c.next) << c.key;
    }
    CDynString next;
    EXPECT_FALSE(index_->NextFormKey("WENT", next));
    // Running off the end sets a status, unlike the absent key of GetForms, which leaves 0.
    EXPECT_EQ(index_->GetStatus(), TBL_ENDOFTABLE);
}

TEST_F(FormIndexTableTest, RemoveTakesMatchingItemsAndDeletesAnEmptiedKey) {
    Merge("WAS", {{"BE", 0, 2, 0}, {"BE", 0, 2, 1}, {"IS", 0, 2, 0}});
    // Text and both flags must match; the number does not count.
    ASSERT_TRUE(
        index_->RemoveForms("WAS", ListOf({{"BE", 9, 2, 1}, {"BE", 0, 3, 0}, {"IS", 0, 2, 1}})));
    // Of the three requests one matches: BE 9 2 1 takes out BE 0 2 1 in spite of its number. BE 0
    // 3 0 differs in the first flag and IS 0 2 1 in the second, yet the call still succeeds.
    EXPECT_EQ(Forms("WAS"), "BE 0 2 0;IS 0 2 0");

    ASSERT_TRUE(index_->RemoveForms("WAS", ListOf({{"BE", 0, 2, 0}, {"IS", 0, 2, 0}})));
    EXPECT_EQ(Forms("WAS"), "missing");
    // The record itself is gone; no key with an empty list stays behind.
    EXPECT_EQ(index_->GetTable()->Count(), 0);
}

TEST_F(FormIndexTableTest, MergeOfUnstorableItemsKeepsTheStoredList) {
    Merge("WENT", {{"GO", 0, 1, 2}});
    // Not a plain upper limit on the number, since 0x7FFF is stored in the test of flags and
    // accents above.
    EXPECT_FALSE(index_->MergeForms("WENT", ListOf({{"GONE", 0x7F00, 1, 1}})));
    EXPECT_EQ(index_->GetStatus(), TBL_BAD_WRITE_PARAMETERS);
    // The first flag is what is refused here: 40 does not fit, while 31 is stored above.
    EXPECT_FALSE(index_->MergeForms("WENT", ListOf({{"GONE", 1, 40, 1}})));
    EXPECT_EQ(index_->GetStatus(), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(Forms("WENT"), "GO 0 1 2");

    // Items without a text file nothing, not even an empty key.
    EXPECT_TRUE(index_->MergeForms("GONE", ListOf({{"", 1, 1, 1}})));
    EXPECT_EQ(index_->GetTable()->Count(), 1);
}

TEST_F(FormIndexTableTest, ADamagedRecordIsReportedAndNotOverwritten) {
    // A record whose only group breaks off after its tail.
    {
        TextRecord raw;
        // Writes through a plain table on the member's two files, past the encoding done by
        // CFormIndexTable, while index_ stays open on the same files.
        CIsamTable table(-1, Path(".CDS!ENSP.CID"), Path(".CDS!ENSP.CII"), &raw,
                         EmptyTablePropertyList());
        ASSERT_TRUE(table.IsOpen());
        raw.Set("WENT", "\x01GO\xCE");
        table.WriteRecord();
        ASSERT_EQ(table.GetStatus(), 0);
    }
    EXPECT_EQ(Forms("WENT"), "status " + std::to_string(TBL_CORRUPT_FILE));
    // A merge has to combine the new items with the stored list, so it stops when that list cannot
    // be read instead of replacing it.
    EXPECT_FALSE(index_->MergeForms("WENT", ListOf({{"GO", 0, 1, 2}})));
    EXPECT_EQ(index_->GetStatus(), TBL_CORRUPT_FILE);
    EXPECT_FALSE(index_->RemoveForms("WENT", ListOf({{"GO", 0, 1, 2}})));
    EXPECT_EQ(index_->GetStatus(), TBL_CORRUPT_FILE);
    EXPECT_EQ(index_->GetTable()->Count(), 1);

    // Browsing still passes over the key.
    CDynString next;
    EXPECT_TRUE(index_->NextFormKey("A", next));
    EXPECT_STREQ(next.GetStr(), "WENT");
}

} // namespace
