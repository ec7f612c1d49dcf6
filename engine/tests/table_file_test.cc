/*
 * Loads a table file over a run directory laid out for each test and compares pair records,
 * reported messages, flags and dictionary lists. Work comes in two stages. Loading finds the
 * installed pairs and leaves their files pending; OpenPair, or opening one of the pair's
 * directions, then opens the files and marks the record open or failed. Whatever shapes the run,
 * such as removed files, "elsa.txt" or server values, has to be in place before the table is
 * loaded. Messages go to a shared list that Load empties first.
 */
#include "morphology/inflection/table_file.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/customized_dictionary.h"
#include "dictionary/dictionary_list.h"
#include "engine/directions.h"
#include "engine/tests/run_directory.h"

namespace {

const std::pair<std::int32_t, std::int32_t> kEnglishSpanish{kLangEnglish, kLangSpanish};

// An entry is shown by its first value, with "-" added when its second value is 0: {0, 1} and {1,
// 0} read "0 1-". The expected texts have no "-", so an entry with a zero there makes a test fail.
std::string Selection(const CDynPairArray& selection) {
    std::string shown;
    for (std::uint32_t i = 0; i < selection.GetCount(); ++i) {
        shown += (i == 0 ? "" : " ") + std::to_string(selection.GetAt(i).first);
        shown += selection.GetAt(i).second != 0 ? "" : "-";
    }
    return shown;
}

// A null list and a list without members both read "", so the result doesn't tell them apart.
std::string Members(CDictionaryList* list) {
    std::string shown;
    for (std::int32_t i = 0; list != nullptr && i < list->MemberCount(); ++i) {
        shown += (i == 0 ? "" : " ") + std::string(list->MemberName(i).GetStr());
    }
    return shown;
}

class TableFileTest : public ::testing::Test {
protected:
    // Loads a table file over the run directory, collecting the reports.
    CTableFile& Load() {
        // The messages are cleared after configuring, so those left belong to the table file
        // itself. A second call replaces table_, and references into the former table end with it.
        CEngineConfig& config = run_.Configure();
        ReportedMessages::Texts().clear();
        table_ = std::make_unique<CTableFile>(&config);
        return *table_;
    }
    // Loads, then opens every pair recorded, as their first use does.
    CTableFile& LoadAndOpen() {
        CTableFile& table = Load();
        for (std::uint32_t i = 0; i < table.GetPairCount(); ++i) {
            const CLanguagePairRecord& record = table.GetPairRecord(i);
            table.OpenPair(record.language_a, record.language_b);
        }
        return table;
    }
    // An ASSERT can't be used in a method that returns a value, so a missing record is noted as a
    // failure and record 0 stands in. The table must therefore hold at least one pair, which the
    // tests assert first.
    const CLanguagePairRecord& EnglishSpanish() const {
        bool forward = false;
        const CLanguagePairRecord* record =
            FindPairRecord(table_->GetPairRecords(), kLangEnglish, kLangSpanish, forward);
        EXPECT_NE(record, nullptr);
        return record != nullptr ? *record : table_->GetPairRecord(0);
    }
    std::string SelectionOf(std::int32_t source, std::int32_t target) const {
        return Selection(
            table_->PairDictionarySelection(LangIdOfLanguage(source), LangIdOfLanguage(target)));
    }
    static const std::vector<std::string>& Texts() { return ReportedMessages::Texts(); }

    // Members are destroyed in reverse order: the table file goes first, while the run directory
    // it was loaded over still exists, and the message collector goes last.
    ReportedMessages reports_;
    RunDirectory run_;
    std::unique_ptr<CTableFile> table_;
};

TEST_F(TableFileTest, ACompletePairGivesOneRecordAndTwoDirections) {
    run_.LayOut({kEnglishSpanish});
    CTableFile& table = Load();
    EXPECT_EQ(table.GetError(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>());
    ASSERT_EQ(table.GetPairCount(), 1u);
    const CLanguagePairRecord& record = table.GetPairRecord(0);
    EXPECT_EQ(record.language_a, kLangEnglish);
    EXPECT_EQ(record.language_b, kLangSpanish);
    EXPECT_EQ(record.files, CLanguagePairRecord::Files::kPending);
    EXPECT_EQ(record.dictionaries_ab, nullptr) << "nothing is opened before it is used";
    EXPECT_EQ(table.GetDictionaryNames().GetCount(), 0u);

    CDirectionList directions;
    CUnlistedDirections unlisted;
    MakeDirections(table, directions, unlisted);
    ASSERT_EQ(directions.GetCount(), 2u);
    EXPECT_EQ(unlisted.GetCount(), 0u);
    EXPECT_EQ(directions.GetAt(0).source_lang_id, LangIdOfLanguage(kLangEnglish));
    EXPECT_EQ(directions.GetAt(1).source_lang_id, LangIdOfLanguage(kLangSpanish));
    // Only the direction from Spanish is opened, yet the lists of both directions are filled,
    // because the files belong to the pair. record refers into the table, so it shows the change
    // from pending to open.
    OpenDirection(table, directions.EntryAt(1));
    EXPECT_NE(directions.GetAt(1).direction.translator, nullptr);
    EXPECT_EQ(record.files, CLanguagePairRecord::Files::kOpen);
    EXPECT_EQ(Members(record.dictionaries_ab), "ESGEN");
    EXPECT_EQ(Members(record.dictionaries_ba), "SEGEN");
    EXPECT_EQ(record.options_ab.GetOptionCount(), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>());
}

// English-French is installed too, but its general dictionary is damaged:
// start-up does not notice, English-Spanish opens, and English-French fails
// when it is first used, with one report.
TEST_F(TableFileTest, APairsFilesAreOpenedWhenItIsFirstUsed) {
    run_.LayOut({kEnglishSpanish, {kLangEnglish, kLangFrench}});
    run_.Dir().Write("EFGEN.CDS", std::string(4096, 'x'));
    CTableFile& table = Load();
    EXPECT_EQ(table.GetPairCount(), 2u);
    EXPECT_EQ(Texts(), std::vector<std::string>());
    EXPECT_TRUE(table.OpenPair(kLangSpanish, kLangEnglish));
    EXPECT_EQ(Texts(), std::vector<std::string>());
    EXPECT_FALSE(table.OpenPair(kLangFrench, kLangEnglish));
    // Only EFGEN is damaged, but the message names the dictionaries of both directions. The
    // failure is remembered for the pair, so the second call, with the languages swapped, answers
    // false without another message.
    EXPECT_EQ(Texts(), std::vector<std::string>{"Couldn't open the dictionaries EFGEN and FEGEN"});
    EXPECT_FALSE(table.OpenPair(kLangEnglish, kLangFrench)) << "a failed pair stays failed";
    EXPECT_EQ(Texts().size(), 1u) << "and is reported once";
    EXPECT_FALSE(table.OpenPair(kLangEnglish, kLangGerman)) << "no record holds it";
}

// Each case removes one file of a complete English-Spanish set.
struct BrokenFile {
    const char* name;
    const char* removed;
    // The pairs recorded, the error field and the reports of loading.
    std::uint32_t pairs;
    std::int32_t error;
    std::vector<std::string> reports; // "<home>" stands for the home directory
    // Whether English-Spanish then opens, with the reports of opening.
    bool opens;
    std::vector<std::string> openingReports;
};

class BrokenFileTest : public TableFileTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_F(TableFileTest, WithoutADictionaryDirectoryTheProgramDirectoryServes) {
    run_.LayOut({kEnglishSpanish});
    MakeDictionary(run_.Dir() / "ESMEDIC", kLangEnglish, kLangSpanish, {});
    // The current directory holds a dictionary the pair could take too.
    TempDirectory elsewhere;
    MakeDictionary(elsewhere / "ESEXTRA", kLangEnglish, kLangSpanish, {});
    // The current directory belongs to the whole process, so it is restored before the first
    // assertion that could leave the test early.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    // Load isn't used because the dictionary directory has to be emptied between configuring and
    // loading.
    CEngineConfig& config = run_.Configure();
    SetFileArea6("");
    table_ = std::make_unique<CTableFile>(&config);
    EXPECT_TRUE(table_->OpenPair(kLangEnglish, kLangSpanish));
    std::filesystem::current_path(before);
    ASSERT_EQ(table_->GetPairCount(), 1u);
    // ESEXTRA is absent, so an empty dictionary directory isn't read as the current one.
    EXPECT_EQ(Members(EnglishSpanish().dictionaries_ab), "ESGEN ESMEDIC");
    EXPECT_EQ(Members(EnglishSpanish().dictionaries_ba), "SEGEN");
}

TEST_P(BrokenFileTest, DropsThePairOrFailsAsItSays) {
    const BrokenFile& broken = GetParam();
    run_.LayOut({kEnglishSpanish});
    run_.Remove(broken.removed);
    // Works on a copy and replaces the first "<home>", 6 characters, in each text. Home() has to
    // end in a separator, as the expected texts put the file name straight after it.
    const auto inHome = [this](std::vector<std::string> texts) {
        for (std::string& text : texts) {
            if (const std::size_t at = text.find("<home>"); at != std::string::npos) {
                text.replace(at, 6, run_.Home());
            }
        }
        return texts;
    };
    CTableFile& table = Load();
    EXPECT_EQ(table.GetPairCount(), broken.pairs);
    EXPECT_EQ(table.GetError(), broken.error);
    EXPECT_EQ(Texts(), inHome(broken.reports));
    ReportedMessages::Texts().clear();
    EXPECT_EQ(table.OpenPair(kLangEnglish, kLangSpanish), broken.opens);
    EXPECT_EQ(Texts(), inHome(broken.openingReports));
}

// The cases fail at different stages. Without the option file or the general dictionary no pair is
// recorded and nothing is reported. Without the coded strings the pair is recorded but can't be
// opened. Without the catalogue the error is 1 and loading reports it, yet the pair opens.
INSTANTIATE_TEST_SUITE_P(
    OneFileOfTheSet, BrokenFileTest,
    ::testing::Values(BrokenFile{"OptionFile", "SE.bop", 0, 0, {}, false, {}},
                      BrokenFile{"GeneralDictionary", "ESGEN.", 0, 0, {}, false, {}},
                      BrokenFile{"CodedStrings",
                                 "Spanish.MOD",
                                 1,
                                 0,
                                 {},
                                 false,
                                 {"Couldn't open <home>Spanish.MOD",
                                  "Couldn't load the tables of English and Spanish"}},
                      BrokenFile{
                          "Catalogue",
                          "LVWIN.MNU",
                          1,
                          1,
                          {"Couldn't load String resources", "Couldn't open <home>LVWIN.MNU"},
                          true,
                          {}},
                      // Its direction is not offered; the engine reports the file when the
                      // direction is asked for.
                      BrokenFile{"RuleBase", "ESGEN.RUL", 1, 0, {}, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFileTest, TablesOfAnotherVersionDropThePair) {
    run_.LayOut({kEnglishSpanish});
    const std::string path = run_.Dir() / "Spanish.VER";
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The version text differs from the engine's in the case of one letter.
    std::size_t letter = 1;
    // The search starts after the first byte, which stays as it is, and relies on a letter being
    // there. The cast matters because isalpha takes no negative values other than EOF.
    while (std::isalpha(static_cast<unsigned char>(bytes[letter])) == 0) {
        ++letter;
    }
    // Upper and lower case ASCII letters differ in bit 0x20, so "V" (0x56) would become "v"
    // (0x76), and the length stays the same.
    bytes[letter] = static_cast<char>(bytes[letter] ^ 0x20);
    run_.Dir().Write("Spanish.VER", bytes);
    CTableFile& table = LoadAndOpen();
    ASSERT_EQ(table.GetPairCount(), 1u);
    // The pair isn't removed from the table; its record stays and is marked failed.
    EXPECT_EQ(table.GetPairRecord(0).files, CLanguagePairRecord::Files::kFailed);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Table Version mismatch!",
                                        "Couldn't load the tables of English and Spanish"}));
}

TEST_F(TableFileTest, AnUnreadableCodedStringTableNamesItsPath) {
    run_.LayOut({kEnglishSpanish});
    // The length is given because the second byte is zero and would otherwise end the text after
    // one byte.
    run_.Dir().Write("Spanish.MOD", std::string("\x05\x00\x38", 3));
    CTableFile& table = LoadAndOpen();
    EXPECT_EQ(table.GetError(), 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "File I/O error", "Couldn't read " + run_.Home() + "Spanish.MOD",
                           "Couldn't load the tables of English and Spanish"}));
}

struct FlagCase {
    const char* name;
    const char* elsa; // null: no "elsa.txt"
    // The flags of EF, FE, GF, FG and ES, as '1' and '0'.
    const char* flags;
};

class PairFlagTest : public TableFileTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(PairFlagTest, ElsaTxtSetsAndClearsTheFlags) {
    run_.LayOut();
    if (GetParam().elsa != nullptr) {
        run_.Dir().Write("elsa.txt", GetParam().elsa);
    }
    CTableFile& table = Load();
    ASSERT_EQ(table.GetPairCount(), 3u);
    std::string flags;
    for (const auto& [source, target] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{kLangEnglish, kLangFrench},
                                                            {kLangFrench, kLangEnglish},
                                                            {kLangGerman, kLangFrench},
                                                            {kLangFrench, kLangGerman},
                                                            {kLangEnglish, kLangSpanish}}) {
        flags += static_cast<char>('0' + table.PairFlag(source, target));
    }
    EXPECT_EQ(flags, GetParam().flags);
}

// Without the file the first four flags are on; with it, even empty, only its lines count. "EF: 1"
// sets nothing because the character right after the colon is a blank, and "EFX1" has no colon in
// third place. In "fg:1\ngf:y" the last line counts without a line end, so GF and FG give "00110".
INSTANTIATE_TEST_SUITE_P(
    Lines, PairFlagTest,
    ::testing::Values(FlagCase{"Absent", nullptr, "11110"}, FlagCase{"Empty", "", "00000"},
                      FlagCase{"LowerCaseYes", "ef:y\r\n", "10000"},
                      FlagCase{"ZeroClears", "  FE:0  \nEF:1\nES:Y\n", "10001"},
                      FlagCase{"BlankAfterColon", "EF: 1\n", "00000"},
                      FlagCase{"TooShortOrNoColon", "EF\nE:F1\nEFX1\n", "00000"},
                      FlagCase{"BothWays", "fg:1\ngf:y", "00110"}),
    [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
    const char* name;
    // The value; "<dir>" stands for the dictionary directory. Null: none.
    const char* value;
    const char* englishSpanish;
    const char* spanishEnglish;
};

class DictionaryOrderTest : public TableFileTest,
                            public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DictionaryOrderTest, PiecesSelectTheMembersTheyName) {
    run_.LayOut({kEnglishSpanish});
    MakeDictionary(run_.Dir() / "ESMEDIC", kLangEnglish, kLangSpanish, {});
    run_.Dir().Write("ES.bop", OptionFileText({{"Unfound Word Marker", {"None"}}}));
    if (GetParam().value != nullptr) {
        std::string value = GetParam().value;
        // Replaces every "<dir>", 5 characters each, searching from the beginning again after each
        // one. It relies on the directory's own path not containing the mark.
        for (std::size_t at = value.find("<dir>"); at != std::string::npos;
             at = value.find("<dir>")) {
            value.replace(at, 5, run_.Home());
        }
        run_.SetServerValue("DictionaryOrder", value);
    }
    CTableFile& table = LoadAndOpen();
    ASSERT_EQ(table.GetPairCount(), 1u);
    EXPECT_EQ(Members(EnglishSpanish().dictionaries_ab), "ESGEN ESMEDIC");
    EXPECT_EQ(SelectionOf(kLangEnglish, kLangSpanish), GetParam().englishSpanish);
    EXPECT_EQ(SelectionOf(kLangSpanish, kLangEnglish), GetParam().spanishEnglish);
}

// The order of the pieces is the order of the selection: "<dir>esmedic,<dir>esgen" gives "1 0".
// Once a value is set, a direction none of whose members it names gets an empty selection, as
// Spanish-English does there. A name without a member, such as ESUSER, is passed over.
INSTANTIATE_TEST_SUITE_P(
    Values, DictionaryOrderTest,
    ::testing::Values(OrderCase{"None", nullptr, "0 1", "0"},
                      OrderCase{"WithDirectory", "<dir>ESGEN,<dir>ESMEDIC,<dir>SEGEN", "0 1", "0"},
                      OrderCase{"AnyCase", "<dir>esmedic,<dir>esgen", "1 0", ""},
                      OrderCase{"FileNames", "SEGEN,ESMEDIC", "1", "0"},
                      OrderCase{"UserNamesNoMember", "<dir>ESUSER,<dir>ESGEN", "0", ""},
                      OrderCase{"TwoLetters", "ES,,SE", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFileTest, ExtraDictionariesJoinWithTheirRole) {
    run_.LayOut({kEnglishSpanish});
    MakeDictionary(run_.Dir() / "ESMEDIC", kLangEnglish, kLangSpanish, {});
    CTableFile& table = LoadAndOpen();
    ASSERT_EQ(table.GetPairCount(), 1u);
    CDictionaryList* list = EnglishSpanish().dictionaries_ab;
    EXPECT_EQ(Members(list), "ESGEN ESMEDIC");
    EXPECT_EQ(list->MemberIndex("ESMEDIC"), 1);
    EXPECT_EQ(Members(EnglishSpanish().dictionaries_ba), "SEGEN");
    // The general member joins the user dictionary.
    EXPECT_NE(dynamic_cast<CCustomizedDictionary*>(list->FirstMember()), nullptr);
}

TEST_F(TableFileTest, LiveOpensTheGeneralDictionaryAlone) {
    run_.LayOut({kEnglishSpanish}, "BTREE LIVE");
    CTableFile& table = LoadAndOpen();
    ASSERT_EQ(table.GetPairCount(), 1u);
    CDictionaryList* list = EnglishSpanish().dictionaries_ab;
    EXPECT_EQ(Members(list), "ESGEN");
    // With LIVE the general member is not a CCustomizedDictionary, whereas the default layout
    // gives one in the same place.
    EXPECT_EQ(dynamic_cast<CCustomizedDictionary*>(list->FirstMember()), nullptr);
}

TEST_F(TableFileTest, WithoutBtreeTheGeneralDictionaryIsReadInTheOldFormat) {
    run_.LayOut({kEnglishSpanish}, "");
    EXPECT_EQ(Load().GetPairCount(), 0u);
    EXPECT_EQ(Texts(), std::vector<std::string>());
}

TEST_F(TableFileTest, ASecondPassTakesBothDirectionsFromTheSharedDirectory) {
    run_.LayOut({kEnglishSpanish});
    const TempDirectory shared;
    for (const char* name : {"ESGEN", "SEGEN"}) {
        MakeDictionary(shared / name, kLangEnglish, kLangSpanish, {});
    }
    // With SEGEN gone the home directory serves only one direction. The shared directory supplies
    // both, so ESGEN appears twice, once from each place, while the single SEGEN can only be the
    // shared one.
    run_.Remove("SEGEN.");
    run_.SetServerValue("SharedPath", shared.Path());
    CTableFile& table = LoadAndOpen();
    ASSERT_EQ(table.GetPairCount(), 1u);
    EXPECT_EQ(Members(EnglishSpanish().dictionaries_ab), "ESGEN ESGEN");
    EXPECT_EQ(Members(EnglishSpanish().dictionaries_ba), "SEGEN");
}

TEST_F(TableFileTest, EveryDictionaryIsOpenedOnceHoweverMany) {
    run_.LayOut({kEnglishSpanish, {kLangEnglish, kLangFrench}});
    // English-Spanish opens more than a hundred dictionaries before
    // English-French opens its own.
    // Empty old-format dictionaries: the signature and no keys.
    std::string empty = std::string("\x0f") + "7.00 Dictionary";
    empty.resize(3164, '\0');
    for (int i = 0; i < 49; ++i) {
        for (const std::string letters : {"ESX", "SEX"}) {
            run_.Dir().Write(letters + std::to_string(i) + ".IDD", empty);
        }
    }
    CTableFile& table = LoadAndOpen();
    ASSERT_EQ(table.GetPairCount(), 2u);
    // The sum is 106. English-Spanish has 51 names a direction but 50 members, ESGEN and ESX0 to
    // ESX48, and English-French has 2 names a direction although its list shows EFGEN alone.
    EXPECT_EQ(table.GetDictionaryNames().GetCount(), 2u * 51 + 2 * 2);
    EXPECT_EQ(EnglishSpanish().dictionaries_ab->MemberCount(), 50);
    bool forward = false;
    const CLanguagePairRecord* englishFrench =
        FindPairRecord(table.GetPairRecords(), kLangEnglish, kLangFrench, forward);
    ASSERT_NE(englishFrench, nullptr);
    EXPECT_EQ(Members(englishFrench->dictionaries_ab), "EFGEN");
}

} // namespace
