/*
 * Checks how tables are created and opened: which file a name leads to, how stored properties meet
 * the ones asked for, and which status a failure leaves. CreateDictionary writes a container with
 * one record and a stored property list, and OpenDictionary opens it again with a list of the
 * test's choice, so that stored and requested values can differ. A constructor cannot return a
 * failure, so the tests read the result from IsOpen and GetStatus afterwards. The last tests cover
 * a failing allocation and files that may only be read.
 */
#include "dictionary/isam_table.h"

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "dictionary/tests/as_user_who_cannot_write.h"
#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"

namespace {

constexpr const char* kVersion = "Varnemont Dictionary Ver. CT1.01";

// The four properties a dictionary declares.
CTablePropertyList DictionaryProperties(const char* version, const char* description) {
    CTablePropertyList list;
    // The last argument makes a property required when it is 1: opening a file that lacks it then
    // fails, while a missing property with 0 is accepted. Of these four only version is required.
    list.Append(CTableProperty(66000, "version", version, 1));
    list.Append(CTableProperty(66001, "journal", "", 0));
    list.Append(CTableProperty(66002, "abbr", "", 0));
    list.Append(CTableProperty(66003, "desc", description, 0));
    return list;
}

class IsamTableOpenTest : public ::testing::Test {
protected:
    CDynString Name(const char* file) const { return (dir_.Path() + "\\" + file).c_str(); }

    // Creates the container "ENSP.CDS" with the dictionary's properties and
    // one record under HOT.
    void CreateDictionary() {
        // The table is a local, so this object is gone before a test opens the container through
        // another one.
        CIsamTable table(-1, "", "", &record_, DictionaryProperties(kVersion, "General"));
        ASSERT_TRUE(table.Create(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), 1))
            << table.GetStatus();
        record_.Set("HOT", "caliente");
        table.WriteRecord();
        ASSERT_EQ(table.GetStatus(), 0);
    }

    // The fixture owns the result, and the next call replaces it, so a pointer from an earlier
    // call must not be used after that. The new table is built before the old one is destroyed,
    // and for that moment both are on the same files and share record_.
    CIsamTable* OpenDictionary(const CTablePropertyList& properties) {
        table_ = std::make_unique<CIsamTable>(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"),
                                              &record_, properties);
        return table_.get();
    }

    // Members are destroyed in reverse order, so table_ goes first, while the record it was given
    // and the directory with its files still exist.
    TempDirectory dir_;
    TextRecord record_;
    std::unique_ptr<CIsamTable> table_;
};

TEST_F(IsamTableOpenTest, OpeningTakesStoredValuesAndChecksFixedOnes) {
    CreateDictionary();
    CIsamTable* table = OpenDictionary(DictionaryProperties(kVersion, "ignored"));
    ASSERT_TRUE(table->IsOpen()) << table->GetStatus();
    EXPECT_EQ(table->GetStatus(), 0);
    EXPECT_FALSE(table->IsReadOnly());
    EXPECT_EQ(table->GetName(), CDynString("ENSP.CDD"));
    // A table inside a container answers a host number of 0 or more; a stand-alone table answers
    // -1.
    EXPECT_GE(table->GetHostFileNumber(), 0) << "opened in its container";
    EXPECT_EQ(table->GetPropertyValue(66003), CDynString("General")) << "desc comes from the file";
    EXPECT_EQ(table->GetPropertyValue(66000), CDynString(kVersion));
    table->FindExact("HOT");
    table->ReadRecord();
    EXPECT_EQ(record_.Text(), "caliente");

    struct Case {
        const char* what;
        CTableProperty property;
        std::int32_t status;
    };
    // Ids 66010 and 66020 are not stored in the file, so those rows test a missing property. A
    // required one named version gives TBL_BAD_VERSION even under the id 66010, while modifiable
    // gives TBL_BAD_RESOURCES. The journal row asks for 1 where an empty value is stored.
    const Case cases[] = {
        {"another version", CTableProperty(66000, "version", "Other Ver. 2", 1), TBL_BAD_VERSION},
        {"missing version", CTableProperty(66010, "version", kVersion, 0), 0},
        {"required version missing", CTableProperty(66010, "version", kVersion, 1),
         TBL_BAD_VERSION},
        {"another fixed value", CTableProperty(66001, "journal", "1", 0), TBL_BAD_RESOURCES},
        {"required missing", CTableProperty(66020, "modifiable", "", 1), TBL_BAD_RESOURCES},
        {"optional missing", CTableProperty(66020, "modifiable", "", 0), 0},
    };
    for (const Case& c : cases) {
        // One property in each list leaves a single cause for the status. The rows with status 0
        // also show that stored properties which the caller does not list are no hindrance to
        // opening.
        CTablePropertyList list;
        list.Append(c.property);
        table = OpenDictionary(list);
        EXPECT_EQ(table->GetStatus(), c.status) << c.what;
        EXPECT_EQ(table->IsOpen(), c.status == 0) << c.what;
    }
}

TEST_F(IsamTableOpenTest, TheLatestPropertyWrittenWinsOnTheNextOpen) {
    CreateDictionary();
    CIsamTable* table = OpenDictionary(DictionaryProperties(kVersion, ""));
    ASSERT_TRUE(table->IsOpen());
    // AddProperty writes to the file and leaves the list of the open table alone, so a second open
    // is needed to see the result. Two values go in under the id 66002, and the later one must
    // come back.
    EXPECT_TRUE(table->AddProperty(CTableProperty(66002, "abbr", "CF.", 0)));
    EXPECT_TRUE(table->AddProperty(CTableProperty(66002, "abbr", "CF.|ETC.", 0)));
    EXPECT_TRUE(table->AddProperty(CTableProperty(66009, "", "unnamed", 0)));
    EXPECT_EQ(table->GetPropertyValue(66002).GetLength(), 0u) << "the open list is not changed";
    table = OpenDictionary(DictionaryProperties(kVersion, ""));
    EXPECT_EQ(table->GetPropertyValue(66002), CDynString("CF.|ETC."));
}

TEST_F(IsamTableOpenTest, ContainersHoldSeveralTablesAndStandAloneFilesAreFoundFirst) {
    CreateDictionary();
    // The form index of a dictionary: members of the same container,
    // addressed as "container!member".
    TextRecord forms;
    // The container exists but this member does not, so opening fails; the same object can still
    // create the member afterwards.
    CIsamTable index(-1, Name("ENSP.CDS!ENSP.CID"), Name("ENSP.CDS!ENSP.CII"), &forms,
                     EmptyTablePropertyList());
    EXPECT_EQ(index.GetStatus(), TBL_FILE_NOT_FOUND);
    ASSERT_TRUE(index.CreateStandalone("", Name("ENSP.CDS!ENSP.CID"), Name("ENSP.CDS!ENSP.CII"), 1))
        << index.GetStatus();
    forms.Set("HOT", "forms");
    index.WriteRecord();
    ASSERT_EQ(index.GetStatus(), 0);
    EXPECT_FALSE(
        index.CreateStandalone("", Name("ENSP.CDS!ENSP.CID"), Name("ENSP.CDS!ENSP.CII"), 0));
    EXPECT_EQ(index.GetStatus(), TBL_FILE_ALREADY_EXISTS);

    // The same member is reached here with the container as the first argument and plain member
    // names, without the "container!member" form.
    CIsamTable reopened(Name("ENSP.CDS"), Name("ENSP.CID"), Name("ENSP.CII"), &forms,
                        EmptyTablePropertyList());
    ASSERT_TRUE(reopened.IsOpen()) << reopened.GetStatus();
    EXPECT_EQ(reopened.Count(), 1);
    EXPECT_EQ(OpenDictionary(DictionaryProperties(kVersion, ""))->Count(), 1)
        << "each table counts its own keys";

    // A stand-alone table of the data name wins over the container.
    CIsamTable alone(-1, "", "", &forms, EmptyTablePropertyList());
    // With an empty container name, Create makes files of their own under the names that the
    // container uses for its members. This table stays empty, so a count of 0 below proves that it
    // was opened and not the member, which holds one record.
    ASSERT_TRUE(alone.Create("", Name("ENSP.CDD"), Name("ENSP.CDI"), 0));
    CIsamTable found(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), &forms,
                     EmptyTablePropertyList());
    ASSERT_TRUE(found.IsOpen());
    EXPECT_EQ(found.Count(), 0);
    EXPECT_EQ(found.GetHostFileNumber(), -1);
}

TEST_F(IsamTableOpenTest, FilesThatCannotServeAreReported) {
    dir_.Write("TEXT.CDS", "plain text, not a keyed file at all, long enough to be read");
    const CTablePropertyList& none = EmptyTablePropertyList();
    CIsamTable text(Name("TEXT.CDS"), Name("TEXT.CDD"), Name("TEXT.CDI"), &record_, none);
    EXPECT_EQ(text.GetStatus(), TBL_NOT_CTREE_FILE);
    CIsamTable missing(Name("NONE.CDS"), Name("NONE.CDD"), Name("NONE.CDI"), &record_, none);
    EXPECT_EQ(missing.GetStatus(), TBL_FILE_NOT_FOUND);

    CreateDictionary();
    CIsamTable member(Name("ENSP.CDS"), Name("ENSP.CID"), Name("ENSP.CII"), &record_, none);
    EXPECT_EQ(member.GetStatus(), TBL_FILE_NOT_FOUND) << "no such member";
    CIsamTable again(-1, "", "", &record_, none);
    // The name differs from the existing file only in case and still counts as the same file, so
    // creation is refused.
    EXPECT_FALSE(again.Create(Name("ensp.cds"), Name("ENSP.CDD"), Name("ENSP.CDI"), 0));
    EXPECT_EQ(again.GetStatus(), TBL_FILE_ALREADY_EXISTS);
    EXPECT_FALSE(again.Create(Name("NO\\SUCH\\DIR.CDS"), Name("X.CDD"), Name("X.CDI"), 0));
    EXPECT_EQ(again.GetStatus(), TBL_NOT_CREATED);
}

TEST_F(IsamTableOpenTest, AListThatCouldNotBeCopiedKeepsTheTableClosed) {
    CreateDictionary();
    // The list is built before the failure is armed, so the allocation that fails lies within
    // OpenDictionary. Its wrong version would give TBL_BAD_VERSION if the check were reached,
    // which sets the two failures apart.
    const CTablePropertyList properties = DictionaryProperties("Wrong version", "");
    FailNextHeapAllocations(1);
    CIsamTable* table = OpenDictionary(properties);
    EXPECT_EQ(table->GetStatus(), kStatusOutOfMemory);
    EXPECT_FALSE(table->IsOpen()) << "the version was never checked";
}

TEST_F(IsamTableOpenTest, AFileThatCanOnlyBeReadOpensReadOnlyAndReads) {
    CreateDictionary();
    // Both modes matter: the file cannot be written, and the directory does not let new files be
    // made beside it.
    ASSERT_EQ(::chmod((dir_ / "ENSP.CDS").c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 0555), 0);
    // The checks answer a number for the first step that failed, and the message at the end of the
    // test explains each number. The table is opened inside the callback, so opening already
    // happens without the right to write.
    const int result = AsAUserWhoCannotWrite([this] {
        TextRecord record;
        CIsamTable table(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), &record,
                         DictionaryProperties(kVersion, ""));
        if (!table.IsOpen() || table.GetStatus() != 0) {
            return 1;
        }
        if (!table.IsReadOnly()) {
            return 2;
        }
        table.FindExact("HOT");
        table.ReadRecord();
        if (table.GetStatus() != 0 || record.Text() != "caliente") {
            return 3;
        }
        if (table.GetPropertyValue(66003) != CDynString("General")) {
            return 4;
        }
        // The refused write must leave a status, and the stored text must survive it. The record
        // object holds "written" at this point, so "caliente" can only come back through a real
        // read.
        record.Set("HOT", "written");
        table.WriteRecord();
        if (table.GetStatus() == 0) {
            return 5;
        }
        table.FindExact("HOT");
        table.ReadRecord();
        return record.Text() == "caliente" ? 0 : 6;
    });
    ::chmod(dir_.Path().c_str(), 0755);
    // The checks above return 0 to 6, so 100 stands apart from them. The directory's mode was
    // restored before this test, because the skip leaves the function at once.
    if (result == 100) {
        GTEST_SKIP() << "cannot take another user's identity here";
    }
    EXPECT_EQ(result, 0) << "1 not open, 2 not read-only, 3 read failed, 4 property not read, "
                            "5 write reported success, 6 record changed";
}

} // namespace
