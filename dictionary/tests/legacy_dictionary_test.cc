#include "dictionary/legacy_dictionary.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "dictionary/legacy_dictionary_cursor.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/legacy_file_writer.h"
#include "dictionary/tests/legacy_test_records.h"
#include "model/word_base_ref.h"
#include "model/word_ext_ref.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}

void Collect(const char* text) {
    Reports().emplace_back(text);
}

// A note long enough to make the record's compressed length take two bytes.
std::string LongNote() {
    return std::string(150, 'z');
}

std::vector<std::string> RootsOf(const CWordRef& word) {
    std::vector<std::string> roots;
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        roots.emplace_back(word.GetEntryRoot(i).GetStr());
    }
    return roots;
}

// An English-Spanish dictionary of five headwords over two second-level
// blocks (fan-out 2), and a form file of four keys, one of them equal to a
// headword.
class LegacyDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reports().clear();
        MessageHook = Collect;

        LegacyFileWriter entries(2, true);
        entries.description = "Old English-Spanish";
        entries.abbreviations = "etc.| Dr. ";
        entries.Add("ABACUS", LegacyEntryBytes({{.root = "abacus",
                                                 .partOfSpeech = kPosNoun,
                                                 .altText = "\xE1"
                                                            "baco"}}));
        entries.Add("HOUSE", LegacyEntryBytes(
                                 {{.root = "house", .partOfSpeech = kPosNoun, .altText = "casa"},
                                  {.root = "House",
                                   .partOfSpeech = kPosNoun,
                                   .tag = 4,
                                   .altText = "C\xE1mara",
                                   .attrSpecs = "+Animate",
                                   .formText = "Houses",
                                   .noteText = "parliament"},
                                  {.root = "house",
                                   .partOfSpeech = kPosVerb,
                                   .tag = 2,
                                   .altText = "alojar",
                                   .formText = "housed"}}));
        entries.Add("HOUSEBOAT", LegacyEntryBytes({{.root = "houseboat",
                                                    .partOfSpeech = kPosNoun,
                                                    .altText = "casa flotante"}}));
        entries.Add("RUN", LegacyEntryBytes(
                               {{.root = "run", .partOfSpeech = kPosVerb, .altText = "correr"}}));
        entries.Add("ZEBRA", LegacyEntryBytes({{.root = "zebra",
                                                .partOfSpeech = kPosNoun,
                                                .altText = "cebra",
                                                .noteText = LongNote().c_str()}}));
        entry_image_ = entries.Build();

        LegacyFileWriter forms(2, false);
        forms.Add("HOUSE", FormRecordBytes("HOUSE", {{1, 1, 1, "house"}}));
        forms.Add("HOUSES", FormRecordBytes("HOUSES", {{2, 1, 3, "house"}}));
        forms.Add("RAN", FormRecordBytes("RAN", {{3, 5, 1, "run"}}));
        forms.Add("RUNS", FormRecordBytes("RUNS", {{4, 3, 1, "run"}}));
        form_image_ = forms.Build();

        WriteFiles(entry_image_.bytes, form_image_.bytes);
    }
    void TearDown() override { MessageHook = nullptr; }

    void WriteFiles(const std::string& entries, const std::string& forms) const {
        dir_.Write("ENSPOLD.IDD", entries);
        dir_.Write("ENSPOLD.IID", forms);
    }
    CDynString Path() const { return (dir_ / "ENSPOLD.DIC").c_str(); }
    std::unique_ptr<CLegacyDictionary> Open() const {
        return std::make_unique<CLegacyDictionary>(kLangEnglish, kLangSpanish, Path());
    }
    std::string EntryFileBytes() const {
        std::ifstream in(dir_ / "ENSPOLD.IDD", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDirectory dir_;
    LegacyFileWriter::Image entry_image_;
    LegacyFileWriter::Image form_image_;
};

TEST_F(LegacyDictionaryTest, HeaderGivesCountAbbreviationsAndDescriptor) {
    auto dictionary = Open();
    EXPECT_EQ(dictionary->GetStatus(), 0);
    EXPECT_EQ(dictionary->Count(), 5);
    EXPECT_FALSE(dictionary->IsModifiable());
    EXPECT_TRUE(dictionary->HasFormIndex());
    EXPECT_TRUE(dictionary->GetAbbreviations().Contains("etc."));
    EXPECT_TRUE(dictionary->GetAbbreviations().Contains("Dr."));
    EXPECT_FALSE(dictionary->GetAbbreviations().Contains("ABACUS"));
    EXPECT_TRUE(Reports().empty());

    const CDictDescriptor info = dictionary->GetInfo();
    EXPECT_STREQ(info.name.GetStr(), "SPOLD.DIC");
    EXPECT_STREQ(info.description.GetStr(), "Old English-Spanish");
    EXPECT_EQ(info.sourceLanguage, LangIdOfLanguage(kLangEnglish));
    EXPECT_EQ(info.targetLanguage, LangIdOfLanguage(kLangSpanish));
    EXPECT_EQ(info.modifiable, 0);
    EXPECT_EQ(info.journal, 0);
    EXPECT_EQ(info.location, 0);
    EXPECT_EQ(info.enabled, 1);
    CDictDescriptorArray descriptors;
    EXPECT_TRUE(dictionary->FillInfo(descriptors));
    ASSERT_EQ(descriptors.GetCount(), 1u);
    EXPECT_STREQ(descriptors.GetAt(0).name.GetStr(), "SPOLD.DIC");
}

TEST_F(LegacyDictionaryTest, EntriesAreFoundByKey) {
    auto dictionary = Open();
    const struct {
        const char* key;
        std::vector<std::string> roots;
    } cases[] = {
        {"ABACUS", {"abacus"}},       {"HOUSE", {"house", "house", "House"}},
        {"HOUSEBOAT", {"houseboat"}}, {"RUN", {"run"}},
        {"ZEBRA", {"zebra"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        CSimpleWordRef word;
        ASSERT_TRUE(dictionary->FindEntry(cases[i].key, &word));
        EXPECT_EQ(dictionary->GetStatus(), 0);
        EXPECT_EQ(RootsOf(word), cases[i].roots);
        EXPECT_EQ(dictionary->CurrentOrdinal(), static_cast<std::int32_t>(i));
        EXPECT_STREQ(dictionary->KeyAtPosition(static_cast<std::int32_t>(i)).GetStr(),
                     cases[i].key);
        EXPECT_TRUE(dictionary->Contains(CDynString(cases[i].key).Lower()));
    }
    CSimpleWordRef zebra;
    ASSERT_TRUE(dictionary->FindEntry("ZEBRA", &zebra));
    EXPECT_STREQ(zebra.GetEntryAt(0).GetNoteText().GetStr(), LongNote().c_str());

    for (const char* missing : {"", "A", "HOUS", "HOUSES", "ZZZ"}) {
        CSimpleWordRef word;
        EXPECT_FALSE(dictionary->FindEntry(missing, &word)) << missing;
        EXPECT_FALSE(dictionary->Contains(missing)) << missing;
        EXPECT_EQ(dictionary->GetStatus(), 0) << missing;
    }
    EXPECT_STREQ(dictionary->KeyAtPosition(5).GetStr(), "");
    EXPECT_EQ(dictionary->GetStatus(), 0);
    EXPECT_FALSE(dictionary->FindEntry("RUN", nullptr));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_RECNOTFOUND);
}

// ReadNearest takes the file's neighbour for a missing key. A simple-word
// handle shares the record's word; any other handle gets its entries.
TEST_F(LegacyDictionaryTest, ReadNearestFillsEveryKindOfHandle) {
    auto dictionary = Open();
    CSimpleWordRef word;
    ASSERT_TRUE(dictionary->ReadNearest("RUNNER", &word));
    EXPECT_EQ(RootsOf(word), std::vector<std::string>{"run"});
    CWordBaseRef plain(kLangEnglish, kLangSpanish);
    plain.AddEntryFromText("stale");
    ASSERT_TRUE(dictionary->ReadNearest("HOUSE", &plain));
    EXPECT_EQ(RootsOf(plain), (std::vector<std::string>{"house", "house", "House"}));
    EXPECT_STREQ(plain.GetEntryAt(2).GetAltText().GetStr(), "C\xE1mara");
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

TEST_F(LegacyDictionaryTest, FindLongestPrefix) {
    auto dictionary = Open();
    const struct {
        const char* text;
        int length; // 0: not found
        const char* root;
    } cases[] = {
        {"HOUSEBOATS", 9, "houseboat"}, {"HOUSEHOLD", 5, "house"}, {"RUNNING", 3, "run"},
        {"ZEBRAS", 5, "zebra"},         {"AARDVARK", 0, ""},       {"MOUSE", 0, ""},
    };
    for (const auto& c : cases) {
        CSimpleWordRef word;
        std::uint8_t length = 0;
        EXPECT_EQ(dictionary->FindLongestPrefix(c.text, &length, &word), c.length != 0) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
        if (c.length != 0) {
            EXPECT_STREQ(word.GetEntryRoot(0).GetStr(), c.root) << c.text;
        }
        EXPECT_EQ(dictionary->GetStatus(), 0) << c.text;
    }
}

TEST_F(LegacyDictionaryTest, FormsAndKnownWords) {
    auto dictionary = Open();
    CTaggedTextList forms;
    ASSERT_TRUE(dictionary->GetForms("HOUSES", forms));
    ASSERT_EQ(forms.GetCount(), 1u);
    EXPECT_STREQ(forms.GetAt(0).text.GetStr(), "house");
    EXPECT_EQ(forms.GetAt(0).number, 2);
    EXPECT_EQ(forms.GetAt(0).flag2, 3);
    EXPECT_TRUE(dictionary->GetForms("HOUSES'", forms)) << "English possessive";
    EXPECT_FALSE(dictionary->GetForms("HOUSEBOATS", forms));
    EXPECT_EQ(dictionary->GetStatus(), 0);

    const struct {
        const char* word;
        bool known;
        std::uint8_t headword;
    } cases[] = {
        {"house", true, 1}, {"Houses", true, 0},  {"ran", true, 0},
        {"zebra", true, 1}, {"runner", false, 9},
    };
    for (const auto& c : cases) {
        std::uint8_t headword = 9;
        EXPECT_EQ(dictionary->IsKnownWord(c.word, &headword), c.known) << c.word;
        EXPECT_EQ(headword, c.headword) << c.word;
        EXPECT_EQ(dictionary->GetStatus(), 0) << c.word;
    }
}

// Headwords ABACUS HOUSE HOUSEBOAT RUN ZEBRA; forms HOUSE HOUSES RAN RUNS.
TEST_F(LegacyDictionaryTest, BrowsingMixesHeadwordsAndForms) {
    auto dictionary = Open();
    const struct {
        const char* word;
        const char* next;
        std::uint8_t next_flag;
        const char* previous;
        std::uint8_t previous_flag;
        const char* nearest;
        std::uint8_t nearest_flag;
    } cases[] = {
        // The next form key equals the next headword: the headword wins.
        {"abacus", "HOUSE", 1, "", 9, "HOUSE", 1},
        {"house", "HOUSEBOAT", 1, "ABACUS", 1, "ABACUS", 1},
        {"houseboat", "HOUSES", 0, "HOUSE", 1, "HOUSE", 1},
        {"houses", "RAN", 0, "HOUSEBOAT", 1, "HOUSEBOAT", 1},
        {"ran", "RUN", 1, "HOUSES", 0, "HOUSES", 0},
        {"run", "RUNS", 0, "RAN", 0, "RAN", 0},
        {"runs", "ZEBRA", 1, "RUN", 1, "RUN", 1},
        {"zebra", "", 9, "RUNS", 0, "RUNS", 0},
        {"zzz", "", 9, "ZEBRA", 1, "ZEBRA", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        std::uint8_t flag = 9;
        EXPECT_STREQ(dictionary->NextHeadword(c.word, &flag).GetStr(), c.next);
        EXPECT_EQ(flag, c.next_flag);
        flag = 9;
        EXPECT_STREQ(dictionary->PreviousHeadword(c.word, &flag).GetStr(), c.previous);
        EXPECT_EQ(flag, c.previous_flag);
        flag = 9;
        EXPECT_STREQ(dictionary->NearestHeadword(c.word, &flag).GetStr(), c.nearest);
        EXPECT_EQ(flag, c.nearest_flag);
        EXPECT_EQ(dictionary->GetStatus(), 0);
    }
}

TEST_F(LegacyDictionaryTest, StepHeadwordFiltersByTheFirstEntrysPartOfSpeech) {
    auto dictionary = Open();
    const struct {
        const char* from;
        std::int32_t direction;
        std::uint8_t partOfSpeech;
        const char* to; // "": none
    } cases[] = {
        {"house", 1, 0, "houseboat"},
        {"house", 1, kPosVerb, "run"},
        {"run", 0, 0, "houseboat"},
        {"zebra", -1, kPosVerb, "run"},
        // HOUSE has a verb entry, but its first entry is a noun.
        {"run", -1, kPosVerb, ""},
        {"zebra", 1, 0, ""},
        {"house", 1, kPosAdverb, ""},
        {"housing", 1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.direction));
        CWordExtRef word;
        word.SetExtText(c.from);
        EXPECT_EQ(dictionary->StepHeadword(c.direction, c.partOfSpeech, &word), *c.to != '\0');
        if (*c.to != '\0') {
            EXPECT_STREQ(word.GetExtText().GetStr(), c.to);
            EXPECT_STREQ(word.GetEntryRoot(0).GetStr(), c.to);
        }
        EXPECT_EQ(dictionary->GetStatus(), 0);
    }
    // A simple word has no text of its own: the step starts from its first
    // entry's root.
    CSimpleWordRef word;
    ASSERT_TRUE(dictionary->FindEntry("RUN", &word));
    ASSERT_TRUE(dictionary->StepHeadword(1, 0, &word));
    EXPECT_STREQ(word.GetEntryRoot(0).GetStr(), "zebra");
    EXPECT_FALSE(dictionary->StepHeadword(1, 0, nullptr));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_RECNOTFOUND);
}

TEST_F(LegacyDictionaryTest, CursorWalksTheHeadwordsOnItsOwnPosition) {
    auto dictionary = Open();
    std::unique_ptr<CDictionaryCursor> cursor = dictionary->CreateCursor();
    ASSERT_NE(cursor, nullptr);
    CSimpleWordRef word;
    ASSERT_TRUE(cursor->SeekNearest(&word, "HOUSE"));
    EXPECT_STREQ(word.GetEntryRoot(0).GetStr(), "house");
    std::vector<std::string> forward;
    while (cursor->Next(&word)) {
        forward.emplace_back(word.GetEntryRoot(0).GetStr());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"houseboat", "run", "zebra"}));
    EXPECT_EQ(cursor->GetStatus(), 0);

    // A look-up elsewhere moves the file, not the cursor.
    ASSERT_TRUE(dictionary->FindEntry("ABACUS", &word));
    EXPECT_EQ(dictionary->CurrentOrdinal(), 0);
    ASSERT_TRUE(cursor->Reread(&word));
    EXPECT_STREQ(word.GetEntryRoot(0).GetStr(), "zebra");
    std::vector<std::string> backward;
    while (cursor->Previous(&word)) {
        backward.emplace_back(word.GetEntryRoot(0).GetStr());
    }
    EXPECT_EQ(backward, (std::vector<std::string>{"run", "houseboat", "house", "abacus"}));
    EXPECT_EQ(cursor->GetStatus(), 0);

    EXPECT_TRUE(cursor->Seek(&word, "RUN"));
    EXPECT_FALSE(cursor->Seek(&word, "RUNNER"));
    EXPECT_EQ(word.GetEntryCount(), 0) << "a neighbour is no answer to Seek";
    EXPECT_FALSE(cursor->Next(nullptr));
    EXPECT_EQ(cursor->GetStatus(), TBL_RECNOTFOUND);

    CLegacyDictionaryCursor orphan(nullptr);
    EXPECT_EQ(orphan.GetStatus(), CLegacyDictionaryCursor::kInvalid);
    EXPECT_FALSE(orphan.Next(&word));
    EXPECT_EQ(orphan.GetStatus(), CLegacyDictionaryCursor::kInvalid);
}

TEST_F(LegacyDictionaryTest, EntryFormsOfOneSpelling) {
    auto dictionary = Open();
    EXPECT_TRUE(dictionary->HasEntryText(0, "house"));
    EXPECT_TRUE(dictionary->HasEntryText(0, "House"));
    EXPECT_FALSE(dictionary->HasEntryText(0, "HOUSE"));
    EXPECT_FALSE(dictionary->HasEntryText(0, "mouse"));

    const CEntryList lower = dictionary->GetEntryForms(0, "house");
    EXPECT_EQ(lower.GetFirstLanguage(), LangIdOfLanguage(kLangEnglish));
    EXPECT_EQ(lower.GetSecondLanguage(), LangIdOfLanguage(kLangSpanish));
    ASSERT_EQ(lower.GetEntryFormsList()->GetCount(), 2u);
    EXPECT_EQ(lower.GetEntryFormsList()->GetAt(0).GetPartOfSpeech(), kPosNoun);
    EXPECT_EQ(lower.GetEntryFormsList()->GetAt(1).GetPartOfSpeech(), kPosVerb);
    EXPECT_STREQ(lower.GetEntryFormsList()->GetAt(1).GetForm3().GetStr(), "housed");

    const CEntryList upper = dictionary->GetEntryFormsForUpdate(0, "House");
    ASSERT_EQ(upper.GetEntryFormsList()->GetCount(), 1u);
    const CEntryForms& house = upper.GetEntryFormsList()->GetAt(0);
    EXPECT_STREQ(house.GetForm1().GetStr(), "House");
    EXPECT_EQ(house.GetTag(), 4);
    EXPECT_STREQ(house.GetFeatures().ToString().GetStr(), "+Animate");
    EXPECT_STREQ(house.GetForm2().GetStr(), "C\xE1mara");
    EXPECT_STREQ(house.GetForm3().GetStr(), "Houses");
    EXPECT_STREQ(house.GetForm4().GetStr(), "parliament");
    EXPECT_EQ(dictionary->GetStatus(), 0);

    EXPECT_EQ(dictionary->GetEntryForms(0, "mouse").GetEntryFormsList()->GetCount(), 0u);
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

TEST_F(LegacyDictionaryTest, EveryWritingOperationIsRefused) {
    auto dictionary = Open();
    CEntryList entries = dictionary->GetEntryForms(0, "house");
    CTaggedPairList add;
    add.Append(CTaggedTextPair{1, 1, 1, "HOUSES", "house"});
    CTaggedPairList remove = add;
    EXPECT_EQ(dictionary->AppendEntry(0, "house", &entries, add), CLegacyDictionary::kReadOnly);
    EXPECT_EQ(dictionary->StoreEntry(0, "house", &entries, add, remove), -1);
    EXPECT_EQ(dictionary->StoreEntryAndRelease(0, "house", &entries, add, remove), -1);
    EXPECT_EQ(dictionary->RemoveEntry(0, "house", remove), -1);
    CSimpleWordRef word;
    ASSERT_TRUE(dictionary->FindEntry("RUN", &word));
    EXPECT_FALSE(dictionary->AddEntry(&word));
    EXPECT_FALSE(dictionary->DeleteEntry("RUN"));
    EXPECT_EQ(add.GetCount(), 1u);
    EXPECT_EQ(remove.GetCount(), 1u);
    EXPECT_EQ(EntryFileBytes(), entry_image_.bytes);
    EXPECT_TRUE(dictionary->FindEntry("HOUSE", &word));
    EXPECT_EQ(word.GetEntryCount(), 3);
}

TEST_F(LegacyDictionaryTest, RootsStepInKeyThenSpellingOrder) {
    auto dictionary = Open();
    // Under one key the spellings follow the exact comparison: lower case
    // first.
    const std::vector<std::string> order = {"abacus",    "house", "House",
                                            "houseboat", "run",   "zebra"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const std::string next = i + 1 < order.size() ? order[i + 1] : "";
        const std::string previous = i > 0 ? order[i - 1] : "";
        EXPECT_EQ(dictionary->NextRoot(0, order[i].c_str()).GetStr(), next);
        EXPECT_EQ(dictionary->PreviousRootOf(order[i].c_str()).GetStr(), previous);
        EXPECT_EQ(dictionary->GetStatus(), 0);
    }
    EXPECT_STREQ(dictionary->NextRootOf("housing").GetStr(), "run");
    EXPECT_STREQ(dictionary->PreviousRoot(0, "housing").GetStr(), "houseboat");
    EXPECT_STREQ(dictionary->NextRoot(0, "").GetStr(), "abacus");
}

TEST_F(LegacyDictionaryTest, MissingOrEmptyFormFileLeavesOnlyHeadwords) {
    LegacyFileWriter::Image empty = form_image_;
    empty.Put(16, 0, 4);
    for (const std::string& forms : {std::string(), empty.bytes}) {
        SCOPED_TRACE(forms.empty() ? "missing" : "empty");
        dir_.Write("ENSPOLD.IDD", entry_image_.bytes);
        std::remove((dir_ / "ENSPOLD.IID").c_str());
        if (!forms.empty()) {
            dir_.Write("ENSPOLD.IID", forms);
        }
        auto dictionary = Open();
        EXPECT_EQ(dictionary->GetStatus(), 0);
        EXPECT_FALSE(dictionary->HasFormIndex());
        CTaggedTextList list;
        EXPECT_FALSE(dictionary->GetForms("HOUSES", list));
        std::uint8_t flag = 9;
        EXPECT_FALSE(dictionary->IsKnownWord("houses", &flag));
        EXPECT_STREQ(dictionary->NextHeadword("houseboat", &flag).GetStr(), "RUN");
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(dictionary->GetStatus(), 0);
    }
}

TEST_F(LegacyDictionaryTest, FilesThatCannotBeOpened) {
    LegacyFileWriter other(2, true);
    other.signature = "6.00 Dictionary";
    other.Add("RUN", LegacyEntryBytes({{.root = "run"}}));
    const std::string name = Path().ChangeExtension("IDD").GetStr();
    const struct {
        const char* what;
        std::string bytes; // "": no file
        std::vector<std::string> reports;
    } cases[] = {
        {"missing", "", {}},
        {"another version", other.Build().bytes, {name + " is wrong version"}},
        {"header cut short", entry_image_.bytes.substr(0, 200), {"Error reading " + name}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reports().clear();
        std::remove(name.c_str());
        if (!c.bytes.empty()) {
            dir_.Write("ENSPOLD.IDD", c.bytes);
        }
        auto dictionary = Open();
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(dictionary->GetStatus(), CLegacyDictionaryFile::kCantOpen);
        EXPECT_EQ(dictionary->Count(), 0);
        EXPECT_FALSE(dictionary->GetAbbreviations().Contains("etc."));
        CSimpleWordRef word;
        EXPECT_FALSE(dictionary->FindEntry("RUN", &word));
        EXPECT_EQ(dictionary->GetStatus(), CLegacyDictionaryFile::kCantOpen);
        EXPECT_FALSE(dictionary->ReadNearest("RUN", &word));
        EXPECT_STREQ(dictionary->NextRoot(0, "run").GetStr(), "");
        EXPECT_TRUE(dictionary->HasError());
        std::unique_ptr<CDictionaryCursor> cursor = dictionary->CreateCursor();
        ASSERT_NE(cursor, nullptr);
        EXPECT_FALSE(cursor->Next(&word));
        EXPECT_EQ(cursor->GetStatus(), CLegacyDictionaryFile::kCantOpen);
    }
}

// Each row damages the entry file in one place; whatever reaches the damage
// fails with a status and never reads out of bounds.
TEST_F(LegacyDictionaryTest, DamagedFilesGiveAStatus) {
    using Image = LegacyFileWriter::Image;
    const struct {
        const char* what;
        void (*damage)(Image&);
        std::int32_t status;
    } cases[] = {
        // HOUSEBOAT opens the second third-level block.
        {"key length 0", [](Image& i) { i.bytes[i.blocks[1]] = 0; },
         CLegacyDictionaryFile::kDamaged},
        {"key longer than its cell", [](Image& i) { i.bytes[i.blocks[1]] = 60; },
         CLegacyDictionaryFile::kDamaged},
        {"block offset past the end",
         [](Image& i) { i.Put(i.second_level + 16 + 12, 0xFFFFFF, 4); },
         CLegacyDictionaryFile::kReadFailed},
        {"record offset past the end", [](Image& i) { i.Put(i.blocks[1] + 2 + 9, 0xFFFFFF, 3); },
         CLegacyDictionaryFile::kReadFailed},
        {"record longer than its buffer", [](Image& i) { i.Put(i.records[2], 0xFFFF, 2); },
         CLegacyDictionaryFile::kDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image image = entry_image_;
        c.damage(image);
        WriteFiles(image.bytes, form_image_.bytes);
        auto dictionary = Open();
        ASSERT_EQ(dictionary->GetStatus(), 0);
        CSimpleWordRef word;
        EXPECT_FALSE(dictionary->FindEntry("HOUSEBOAT", &word));
        EXPECT_EQ(dictionary->TakeStatus(), c.status);
        EXPECT_FALSE(dictionary->ReadNearest("HOUSEBOAT", &word));
        EXPECT_EQ(dictionary->TakeStatus(), c.status);

        std::unique_ptr<CDictionaryCursor> cursor = dictionary->CreateCursor();
        ASSERT_NE(cursor, nullptr);
        ASSERT_TRUE(cursor->SeekNearest(&word, "HOUSE"));
        EXPECT_FALSE(cursor->Next(&word));
        EXPECT_EQ(cursor->GetStatus(), c.status);
        // The files are read again after a failure: the first block still
        // answers.
        EXPECT_TRUE(dictionary->FindEntry("ABACUS", &word));
        EXPECT_EQ(dictionary->GetStatus(), 0);
    }
}

// The file decodes the record, but its entry record claims more bytes than
// it has.
TEST_F(LegacyDictionaryTest, ARecordThatDoesNotDecodeIsAnError) {
    std::string damaged = LegacyEntryBytes({{.root = "houseboat", .partOfSpeech = kPosNoun}});
    damaged[0] = '\xFF';
    damaged[1] = '\x7F';
    LegacyFileWriter writer(2, true);
    writer.Add("HOUSE", LegacyEntryBytes({{.root = "house", .partOfSpeech = kPosNoun}}));
    writer.Add("HOUSEBOAT", damaged);
    writer.Add("RUN", LegacyEntryBytes({{.root = "run", .partOfSpeech = kPosVerb}}));
    WriteFiles(writer.Build().bytes, form_image_.bytes);
    auto dictionary = Open();
    CWordExtRef word;
    EXPECT_TRUE(dictionary->Contains("HOUSEBOAT"));
    EXPECT_FALSE(dictionary->FindEntry("HOUSEBOAT", &word));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_CORRUPT_FILE);
    word.SetExtText("house");
    EXPECT_FALSE(dictionary->StepHeadword(1, 0, &word));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_CORRUPT_FILE);
    std::unique_ptr<CDictionaryCursor> cursor = dictionary->CreateCursor();
    ASSERT_TRUE(cursor->SeekNearest(&word, "RUN"));
    EXPECT_FALSE(cursor->Previous(&word));
    EXPECT_EQ(cursor->GetStatus(), TBL_CORRUPT_FILE);
    EXPECT_TRUE(dictionary->FindEntry("RUN", &word));
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

// HOUSEBOAT's record states the total of two entries but holds one: the
// rest of the buffer still holds BOATHOUSE's record, whose first entry has
// the same length, and its second entry must not be read as HOUSEBOAT's.
TEST_F(LegacyDictionaryTest, ARecordShorterThanItsTotalNeverShowsTheRecordBefore) {
    const EntryFieldsForTest stale{.root = "", .partOfSpeech = kPosNoun, .altText = "stale"};
    const std::string full =
        LegacyEntryBytes({{.root = "houseboat", .partOfSpeech = kPosNoun}, stale});
    const std::string one = LegacyEntryBytes({{.root = "houseboat", .partOfSpeech = kPosNoun}});
    LegacyFileWriter writer(2, true);
    writer.Add("BOATHOUSE",
               LegacyEntryBytes({{.root = "boathouse", .partOfSpeech = kPosNoun}, stale}));
    writer.Add("HOUSEBOAT", full.substr(0, one.size() - 1));
    WriteFiles(writer.Build().bytes, form_image_.bytes);
    auto dictionary = Open();
    CWordExtRef word;
    ASSERT_TRUE(dictionary->FindEntry("BOATHOUSE", &word));
    ASSERT_EQ(word.GetEntryCount(), 2);
    EXPECT_FALSE(dictionary->FindEntry("HOUSEBOAT", &word));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_CORRUPT_FILE);
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        EXPECT_STRNE(word.GetEntryAltText(i).GetStr(), "stale");
    }
}

TEST_F(LegacyDictionaryTest, LocationFlagNamesTheSharedFolder) {
    const CDynString old6 = GetFileArea6();
    const CDynString old7 = GetFileArea7();
    SetFileArea6((dir_ / "dictionaries").c_str());
    const CDynString shared = SetFileArea7(dir_.Path().c_str());
    const struct {
        const char* what;
        CDynString path;
        bool location;
    } cases[] = {
        {"in the shared area", shared + "ENSPOLD", true},
        {"elsewhere", (dir_ / "other/ENSPOLD").c_str(), false},
        {"the shared folder in other case", CDynString(dir_.Path().c_str()).Upper() + "/ENSPOLD",
         false},
    };
    for (const auto& c : cases) {
        CLegacyDictionary dictionary(kLangEnglish, kLangSpanish, c.path);
        EXPECT_EQ(dictionary.GetLocation(), c.location) << c.what;
        EXPECT_EQ(dictionary.GetInfo().location, c.location ? 1 : 0) << c.what;
    }
    // A shared area that ends with '/' names the same folder.
    const CDynString slashed = SetFileArea7((dir_.Path() + "/").c_str());
    CLegacyDictionary slash(kLangEnglish, kLangSpanish, slashed + "ENSPOLD");
    EXPECT_TRUE(slash.GetLocation()) << slashed.GetStr();
    SetFileArea7(dir_.Path().c_str());
    SetFileArea6(dir_.Path().c_str());
    CLegacyDictionary same(kLangEnglish, kLangSpanish, shared + "ENSPOLD");
    EXPECT_FALSE(same.GetLocation()) << "the shared area is the dictionary area";
    SetFileArea6(old6);
    SetFileArea7(old7);
}

} // namespace
