/*
 * Checks how CIsamDictionary creates, opens, changes and describes its files. Most tests build a
 * dictionary in one open mode, close it by leaving a block, and open it again, so that what they
 * see comes from the files and not from memory. Properties stored in the entry table carry the
 * version, the journal switch, the abbreviations and the description from one opening to the next.
 * Some tests reach under the dictionary with a CIsamTable to prepare files that it would not write
 * itself. Others set file areas that outlive the test object and have to be cleared again at the
 * end.
 */
#include "dictionary/isam_dictionary.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "dictionary/entry_key.h"
#include "dictionary/journal_table.h"
#include "dictionary/table_property.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "dictionary/tests/text_record.h"

namespace {

using IsamDictionaryTest = IsamDictionaryFixture;

// Adding Sr. files a headword and also puts SR. among the abbreviations, whereas casa adds nothing
// there. The abbreviations are kept as a table property, which is how they come back after
// reopening.
TEST_F(IsamDictionaryTest, CreatedDictionaryKeepsItsHeadwordsAbbreviationsAndProperties) {
    {
        const auto dictionary = Make(CIsamDictionary::kCreate);
        ASSERT_EQ(dictionary->GetStatus(), 0);
        EXPECT_TRUE(dictionary->HasFormIndex());
        EXPECT_EQ(dictionary->Count(), 0);
        Add(*dictionary, {"casa", 1, "house"});
        Add(*dictionary, {"Sr.", 1, "Mr."});
        EXPECT_TRUE(dictionary->GetAbbreviations().Contains("SR."));
    }
    // The first dictionary is gone by now, so the checks below depend on what was written to the
    // files.
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    ASSERT_EQ(dictionary->GetStatus(), 0);
    CSimpleWordRef word;
    ASSERT_TRUE(dictionary->FindEntry("CASA", &word));
    EXPECT_EQ(Describe(word), "casa/house");
    EXPECT_EQ(dictionary->Count(), 2);
    EXPECT_TRUE(dictionary->GetAbbreviations().Contains("SR."));
    EXPECT_FALSE(dictionary->GetAbbreviations().Contains("CASA"));
    EXPECT_TRUE(dictionary->HasFormIndex());
    EXPECT_FALSE(dictionary->HasJournal());

    const CIsamTable* table = dictionary->GetEntryTable();
    EXPECT_STREQ(table->GetPropertyValue(CIsamDictionary::kPropertyVersion).GetStr(),
                 CIsamDictionary::kVersionText);
    EXPECT_STREQ(table->GetPropertyValue(CIsamDictionary::kPropertyJournal).GetStr(), "");
    EXPECT_STREQ(table->GetPropertyValue(CIsamDictionary::kPropertyAbbreviations).GetStr(), "SR.");
    EXPECT_STREQ(table->GetPropertyValue(CIsamDictionary::kPropertyDescription).GetStr(),
                 "test dictionary");
}

TEST_F(IsamDictionaryTest, OpenModesOnPresentAndAbsentFiles) {
    Create({{"casa"}, {"perro"}});
    {
        // Create mode refuses files that are present. The count of 2 below shows that the refused
        // attempt left the records alone.
        const auto again = Make(CIsamDictionary::kCreate);
        EXPECT_EQ(again->GetStatus(), TBL_FILE_ALREADY_EXISTS);
    }
    EXPECT_EQ(Make(CIsamDictionary::kOpenExisting)->Count(), 2);

    const auto missing = Make(CIsamDictionary::kOpenExisting, "ESNONE");
    EXPECT_EQ(missing->GetStatus(), TBL_FILE_NOT_FOUND);
    CSimpleWordRef word;
    // Look-ups on a dictionary that failed to open are misses, and they must not bring the missing
    // file into being.
    EXPECT_FALSE(missing->FindEntry("CASA", &word));
    EXPECT_FALSE(missing->ReadNearest("CASA", &word));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ESNONE.CDS"));
}

// A dictionary that is absent in this mode counts as open and empty: the status is 0, look-ups
// miss, and it may be modified. Reading leaves the disk untouched; the first added entry creates
// the files, form index included.
TEST_F(IsamDictionaryTest, AbsentDictionaryInModeTwoIsCreatedByTheFirstWrite) {
    {
        const auto dictionary =
            Make(CIsamDictionary::kOpenOrCreateLater, "ESUSER", "Customization");
        EXPECT_EQ(dictionary->GetStatus(), 0);
        EXPECT_TRUE(dictionary->IsModifiable());
        EXPECT_FALSE(dictionary->HasFormIndex());
        CSimpleWordRef word;
        EXPECT_FALSE(dictionary->FindEntry("CASA", &word));
        EXPECT_FALSE(dictionary->Contains("CASA"));
        EXPECT_FALSE(dictionary->ReadNearest("CASA", &word));
        EXPECT_EQ(dictionary->GetStatus(), 0);
        EXPECT_FALSE(std::filesystem::exists(dir_ / "ESUSER.CDS"));

        Add(*dictionary, {"casa", 1, "house"});
        EXPECT_TRUE(std::filesystem::exists(dir_ / "ESUSER.CDS"));
        EXPECT_TRUE(dictionary->HasFormIndex());
        EXPECT_TRUE(dictionary->FindEntry("CASA", &word));
    }
    const auto dictionary = Make(CIsamDictionary::kOpenExisting, "ESUSER");
    ASSERT_EQ(dictionary->GetStatus(), 0);
    EXPECT_EQ(dictionary->Count(), 1);
    EXPECT_TRUE(dictionary->HasFormIndex());
    const CIsamTable* table = dictionary->GetEntryTable();
    EXPECT_STREQ(table->GetPropertyValue(CIsamDictionary::kPropertyVersion).GetStr(),
                 CIsamDictionary::kVersionText);
    // The description was given to the constructor before there was a file, so it had to be kept
    // until the first write.
    EXPECT_STREQ(table->GetPropertyValue(CIsamDictionary::kPropertyDescription).GetStr(),
                 "Customization");
    EXPECT_STREQ(dictionary->GetInfo().description.GetStr(), "Customization");
}

// Two ways to fail the version check: ESOTHER carries a different version text, and ESBARE has no
// version property at all.
TEST_F(IsamDictionaryTest, FilesWithoutTheVersionTextAreRefused) {
    struct Case {
        const char* name;
        bool withVersion;
    };
    for (const Case& c : {Case{"ESOTHER", true}, Case{"ESBARE", false}}) {
        {
            CTablePropertyList properties;
            if (c.withVersion) {
                properties.Append(
                    CTableProperty(CIsamDictionary::kPropertyVersion, "version", "Other 1.0", 1));
            }
            TextRecord record;
            // The table starts without file names and gets them from Create below. It is closed at
            // the end of the block, before the dictionary tries the same files.
            CIsamTable table(-1, "", "", &record, properties);
            ASSERT_TRUE(table.Create(Path(c.name) + ".CDS", Path(c.name) + ".CDD",
                                     Path(c.name) + ".CDI", 1));
        }
        const auto dictionary = Make(CIsamDictionary::kOpenExisting, c.name);
        EXPECT_EQ(dictionary->GetStatus(), TBL_BAD_VERSION) << c.name;
        CSimpleWordRef word;
        EXPECT_FALSE(dictionary->FindEntry("CASA", &word)) << c.name;
        // The look-up leaves 0 and not TBL_BAD_VERSION, so a caller who wants to know why the
        // opening failed must ask before looking anything up.
        EXPECT_EQ(dictionary->TakeStatus(), 0) << c.name;
    }
}

// The path asked for does not exist, so its directory part is dropped and the bare name is tried
// in the program directory: elsewhere\ESGEN becomes ESGEN under home. The backslash has to count
// as a separator for this to work.
TEST_F(IsamDictionaryTest, ModeZeroLooksInTheProgramDirectoryForAPlainName) {
    const std::string home = dir_ / "home";
    std::filesystem::create_directories(home);
    InitFileAreas((home + "/").c_str());
    Create({{"casa"}}, "home/ESGEN");

    const auto found =
        std::make_unique<CIsamDictionary>(kLangSpanish, kLangEnglish, Path("elsewhere\\ESGEN"),
                                          CIsamDictionary::kOpenOrProgramDirectory, "");
    EXPECT_EQ(found->GetStatus(), 0);
    EXPECT_EQ(found->Count(), 1);
    // The path reported is that of the files really opened, not the one asked for.
    EXPECT_STREQ(found->GetPath().GetStr(), (home + "/ESGEN").c_str());

    // No name to put into the program directory.
    const auto nameless =
        std::make_unique<CIsamDictionary>(kLangSpanish, kLangEnglish, Path("elsewhere\\"),
                                          CIsamDictionary::kOpenOrProgramDirectory, "");
    EXPECT_EQ(nameless->GetStatus(), TBL_FILE_NOT_FOUND);
    // The program directory is not part of the fixture, so it is cleared here for the tests that
    // follow.
    InitFileAreas("");
}

// A record holds the whole list of entries for a key. Both casa and Casa have the key CASA, so
// they share one record, the count stays 1, and the earlier meaning house is gone instead of being
// joined to the new list.
TEST_F(IsamDictionaryTest, AddEntryReplacesTheHeadwordsRecord) {
    const auto dictionary = Make(CIsamDictionary::kCreate);
    Add(*dictionary, {"casa", 1, "house"});
    CSimpleWordRef word = WordOf({{"casa", 1, "home"}, {"Casa", 2, "Casa"}});
    ASSERT_TRUE(dictionary->AddEntry(&word));
    EXPECT_EQ(dictionary->Count(), 1);
    CSimpleWordRef found;
    ASSERT_TRUE(dictionary->FindEntry("CASA", &found));
    ASSERT_EQ(found.GetEntryCount(), 2);
    EXPECT_EQ(Describe(found), "casa/home");
    EXPECT_STREQ(found.GetEntryRoot(1).GetStr(), "Casa");
}

TEST_F(IsamDictionaryTest, AddEntryRefusesAWordWithoutEntries) {
    const auto dictionary = Make(CIsamDictionary::kCreate);
    Add(*dictionary, {"casa", 1, "house"});
    CSimpleWordRef word;
    // The record read last must not be overwritten by an empty one.
    ASSERT_TRUE(dictionary->FindEntry("CASA", &word));
    // This word has a kind and languages but no entries. It is refused with a different code than
    // a null pointer.
    CSimpleWordRef empty(CEntryRecord::kWordKind, kLangSpanish, kLangEnglish);
    EXPECT_FALSE(dictionary->AddEntry(&empty));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_FALSE(dictionary->AddEntry(nullptr));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_RECNOTFOUND);
    ASSERT_TRUE(dictionary->FindEntry("CASA", &word));
    EXPECT_EQ(Describe(word), "casa/house");
}

// Deleting a key that is not there is an error, unlike looking one up. The abbreviation stays
// listed after its headword is gone, so the list must not be read as proof that a record exists.
TEST_F(IsamDictionaryTest, DeleteEntryRemovesTheRecordButNotTheAbbreviation) {
    Create({{"casa"}, {"Sr."}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    EXPECT_TRUE(dictionary->DeleteEntry("CASA"));
    EXPECT_FALSE(dictionary->Contains("CASA"));
    EXPECT_EQ(dictionary->Count(), 1);

    EXPECT_FALSE(dictionary->DeleteEntry("CASA"));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_RECNOTFOUND);

    EXPECT_TRUE(dictionary->DeleteEntry("SR."));
    EXPECT_EQ(dictionary->Count(), 0);
    EXPECT_TRUE(dictionary->GetAbbreviations().Contains("SR."));
}

TEST_F(IsamDictionaryTest, JournalKeepsTheEntriesBeforeEachChange) {
    Create({{"casa", 1, "house"}});
    {
        // The dictionary never switches its journal on itself.
        TextRecord record;
        // The switch is set through a plain table and stored in the file before the dictionary
        // opens, since the dictionary is expected to find it there.
        CIsamTable table(Path() + ".CDS", Path() + ".CDD", Path() + ".CDI", &record,
                         EmptyTablePropertyList());
        ASSERT_TRUE(table.AddPropertyResource(
            CTableProperty(CIsamDictionary::kPropertyJournal, "journal", "1", 0)));
    }
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    ASSERT_EQ(dictionary->GetStatus(), 0);
    ASSERT_TRUE(dictionary->HasJournal());
    EXPECT_EQ(dictionary->GetInfo().journal, 1);

    Add(*dictionary, {"perro", 1, "dog"}); // new: nothing to keep
    Add(*dictionary, {"casa", 1, "home"});
    // This makes the second journal record. Adding perro kept nothing, replacing casa kept its old
    // entries, and this deletion keeps those of perro.
    EXPECT_TRUE(dictionary->DeleteEntry("PERRO"));

    CJournalTable journal(Path(), kLangSpanish, kLangEnglish);
    CIsamTable* table = journal.GetTable();
    ASSERT_TRUE(table->IsOpen());
    EXPECT_EQ(table->Count(), 2);
    table->FirstKey();
    // Just the start of the key is compared: a journal key begins with the entry key, and the test
    // leaves open what comes after it.
    EXPECT_EQ(std::string(table->GetCurrentKey().GetStr()).substr(0, 4), "CASA");
    table->NextKey();
    EXPECT_EQ(std::string(table->GetCurrentKey().GetStr()).substr(0, 5), "PERRO");
}

// The stored root keeps its own spelling while its key has SS, so a text that writes Strasse still
// finds it. Contains gets the finished key, MakeEntryKey builds the same one, and IsKnownWord
// starts from the plain word.
TEST_F(IsamDictionaryTest, GermanKeysSpellSharpSAsDoubleS) {
    const auto dictionary = std::make_unique<CIsamDictionary>(
        kLangGerman, kLangEnglish, Path("DEGEN"), CIsamDictionary::kCreate, "");
    CSimpleWordRef word(CEntryRecord::kWordKind, kLangGerman, kLangEnglish);
    // The root is in two pieces because e is a hex digit and would otherwise be read as part of
    // the escape.
    word.AddEntry(MakeTestEntry({.root = "Stra\xDF"
                                         "e",
                                 .partOfSpeech = 1,
                                 .altText = "street"}));
    ASSERT_TRUE(dictionary->AddEntry(&word));
    EXPECT_TRUE(dictionary->Contains("STRASSE"));
    EXPECT_TRUE(dictionary->FindEntry(MakeEntryKey("Strasse", kLangGerman), &word));
    std::uint8_t isHeadword = 9;
    EXPECT_TRUE(dictionary->IsKnownWord("Strasse", &isHeadword));
    EXPECT_EQ(isHeadword, 1);
}

TEST_F(IsamDictionaryTest, InfoDescribesTheDictionary) {
    Create({{"casa"}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    // Switched off on purpose, so that the enabled field below can be seen to follow the setting.
    dictionary->SetEnabled(false);
    CDictDescriptorArray descriptors;
    ASSERT_TRUE(dictionary->FillInfo(descriptors));
    ASSERT_EQ(descriptors.GetCount(), 1u);
    const CDictDescriptor& info = descriptors.GetAt(0);
    // The name is the file name without its two leading language letters: ESGEN gives GEN.
    EXPECT_STREQ(info.name.GetStr(), "GEN");
    EXPECT_STREQ(info.description.GetStr(), "test dictionary");
    // The descriptor holds language identifiers converted by LangIdOfLanguage, not the
    // dictionary's own language codes.
    EXPECT_EQ(info.sourceLanguage, LangIdOfLanguage(kLangSpanish));
    EXPECT_EQ(info.targetLanguage, LangIdOfLanguage(kLangEnglish));
    EXPECT_EQ(info.modifiable, 1);
    EXPECT_EQ(info.journal, 0);
    EXPECT_EQ(info.location, 0);
    EXPECT_EQ(info.enabled, 0);
    EXPECT_EQ(dictionary->CurrentOrdinal(), 0);
}

// A dictionary is marked as shared when it lies in file area 7 and area 6 is a different folder.
// No files are needed under these paths, because the open mode accepts an absent dictionary.
TEST_F(IsamDictionaryTest, LocationFlagMarksTheSharedDirectory) {
    const CDynString shared = SetFileArea7("/srv/shared/");
    SetFileArea6("/srv/dictionaries/");
    const auto inShared = std::make_unique<CIsamDictionary>(
        kLangSpanish, kLangEnglish, "/srv/shared/ESGEN", CIsamDictionary::kOpenOrCreateLater, "");
    EXPECT_TRUE(inShared->GetLocation());
    EXPECT_EQ(inShared->GetInfo().location, 1);
    const auto elsewhere = std::make_unique<CIsamDictionary>(
        kLangSpanish, kLangEnglish, "/srv/other/ESGEN", CIsamDictionary::kOpenOrCreateLater, "");
    EXPECT_FALSE(elsewhere->GetLocation());

    // One folder for both: nothing is shared.
    SetFileArea6("/srv/shared/");
    const auto same = std::make_unique<CIsamDictionary>(
        kLangSpanish, kLangEnglish, "/srv/shared/ESGEN", CIsamDictionary::kOpenOrCreateLater, "");
    EXPECT_FALSE(same->GetLocation());
    // The areas outlive this test, so both are emptied for the next one. The text returned by
    // SetFileArea7 keeps its value all the same, as the last check shows.
    SetFileArea6("");
    SetFileArea7("");
    EXPECT_STREQ(shared.GetStr(), "/srv/shared/");
}

TEST_F(IsamDictionaryTest, KeyAtPositionGivesTheKeyAtItsShareOfTheIndex) {
    const auto dictionary = Make(CIsamDictionary::kCreate);
    // An empty index has no key to give, and here that is an error with an empty text, whereas
    // ReadNearest on an empty dictionary leaves the status at 0.
    EXPECT_STREQ(dictionary->KeyAtPosition(0).GetStr(), "");
    EXPECT_EQ(dictionary->TakeStatus(), TBL_RECNOTFOUND);
    Add(*dictionary, {"casa"});
    Add(*dictionary, {"perro"});
    CDynString key = dictionary->KeyAtPosition(1);
    // Trailing blanks are no part of the headword's key, so they are cut off before the
    // comparison.
    key.TrimRight(' ');
    EXPECT_STREQ(key.GetStr(), "PERRO");
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

} // namespace
