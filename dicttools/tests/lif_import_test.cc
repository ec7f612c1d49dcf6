/*
 * Runs whole LIF imports inside a test directory and judges them by what they leave behind:
 * messages, files, the bytes of the report and the dictionary opened again. Many tests go through
 * one helper that writes the LIF text, asks PrepareLifImport for an importer and runs it; the
 * others build the request or the LifImporter themselves, where they need a refusal, a callback or
 * a path the helper does not offer. The clock and the callback are set before Run, while counts,
 * report and dictionary are checked after it. The messages are a shared list that grows, so tests
 * that import more than once clear it in between.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dicttools/lif_import_request.h"
#include "dicttools/lif_importer.h"
#include "dicttools/lif_tool_texts.h"
#include "dicttools/tests/tool_run_fixture.h"
#include "model/simple_word_ref.h"
#include "model/tagged_text_list.h"
#include "platform/work_directory.h"

namespace {

// Twenty lines of English to Spanish: nouns, the irregular verb "be", a
// phrase of "take", the abbreviation "Dr.", an adjective compared with
// "more" and two rejected lines (no entry text; part of speech 99).
constexpr char kTwentyLines[] = "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n"
                                "house\thogar\t1\t\t\thouse\t0\t\t0\r\n"
                                "be\tser\t3\t\t\tbe\t0\t\t0\r\n"
                                "be\testar\t3\t\t\tbe\t0\t\t0\r\n"
                                "take off\tdespegar\t3\t\t\ttake\t0\t\t0\r\n"
                                "take\ttomar\t3\t\t\ttake\t0\t\t0\r\n"
                                "Dr.\tDr.\t19\t\t\tDr.\t255\t\t0\r\n"
                                "dog\tperro\t1\t\t\t\t0\t\t0\r\n"
                                "\tvac\xEDo\t1\t\t\t\t0\t\t0\r\n"
                                "cat\tgato\t1\t\t\tcat\t0\t\t0\r\n"
                                "cat\tgata\t1\t\t\tcat\t0\t\t0\r\n"
                                "expensive\tcaro\t4\t\t\texpensive\t0\t\t0\r\n"
                                "quickly\tr\xE1pidamente\t5\t\t\tquickly\t0\t\t0\r\n"
                                "tree\t\xE1rbol\t99\t\t\ttree\t0\t\t0\r\n"
                                "book\tlibro\t1\t\t\tbook\t0\t\t0\r\n"
                                "and\ty\t7\t\t\tand\t0\t\t0\r\n"
                                "city\tciudad\t1\t\t\tcity\t0\t\t0\r\n"
                                "child\tni\xF1o\t1\t\t\tchild\t0\t\t0\r\n"
                                "run\tcorrer\t3\t\t\trun\t0\t\t0\r\n"
                                "sheep\toveja\t1\t\t\tsheep\t0\t\t0\r\n";

// Adds the import and the reopening of its result to ToolRunFixture. The tests rely on the file
// names used here, "in.lif" and "report.txt", when they compare the content of the directory.
class LifImportTest : public ToolRunFixture {
protected:
    // Imports `lif` (written to "in.lif") into `dictionary` of the
    // directory, with the report "report.txt" when `report` is set.
    std::unique_ptr<LifImporter> Import(const std::string& lif, const std::string& dictionary,
                                        bool report = true, bool* ran = nullptr) {
        // The LIF file is written before the request is judged, so a request that is refused still
        // leaves "in.lif" in the directory.
        dir_.Write("in.lif", lif);
        LifImportRequest request;
        request.dictionaryPath = CDynString(Path(dictionary).c_str());
        request.lifPath = CDynString(Path("in.lif").c_str());
        request.reportPath = CDynString(Path("report.txt").c_str());
        request.description = "prueba";
        request.report = report;
        // The question about replacing a dictionary is answered with yes, so a second import under
        // the same name goes ahead. Tests of the answer no call PrepareLifImport themselves.
        std::unique_ptr<LifImporter> importer = PrepareLifImport(request, [] { return true; });
        if (importer != nullptr) {
            // The report holds the date and time of the run; a clock that stands still lets a test
            // compare the report byte for byte.
            importer->SetReportClock(FixedClock);
            const bool result = importer->Run(false);
            // `ran` is written only if there was an importer to run. The caller's starting value
            // therefore shows through when PrepareLifImport gives null, and should be the opposite
            // of the result expected.
            if (ran != nullptr) {
                *ran = result;
            }
        }
        return importer;
    }

    // `base` is the name without extension, such as "es" for "es.cds". The languages are set to
    // English and Spanish, so a Spanish to English dictionary has to be opened by the test itself.
    // The caller checks GetStatus, where 0 means that the dictionary opened.
    std::unique_ptr<CIsamDictionary> Open(const std::string& base) const {
        return std::make_unique<CIsamDictionary>(kLangEnglish, kLangSpanish,
                                                 CDynString(Path(base).c_str()),
                                                 CIsamDictionary::kOpenExisting, CDynString());
    }
};

// The roots whose keys hold `form` in the form index.
std::vector<std::string> RootsOfForm(CIsamDictionary& dictionary, const char* form) {
    // A form that is not in the index gives an empty list, the same as a lookup that finds no
    // roots. The form goes through MakeEntryKey first, so rows may be written in small letters
    // while the roots come back as keys: "houses" gives "HOUSE".
    CTaggedTextList forms;
    std::vector<std::string> roots;
    if (dictionary.GetForms(MakeEntryKey(CDynString(form), kLangEnglish), forms)) {
        for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
            roots.emplace_back(forms.GetAt(i).text.GetStr());
        }
    }
    return roots;
}

// Follows the twenty lines through all that an import fills: entries, form index, abbreviations
// and description. Neighbouring lines with the same root make one headword, which is why "house",
// "be", "take" and "cat", with two lines each, count once.
TEST_F(LifImportTest, TwentyLinesGiveTheirHeadwordsFormsAndAbbreviation) {
    bool ran = false;
    const auto importer = Import(kTwentyLines, "es.cds", true, &ran);
    ASSERT_NE(importer, nullptr);
    ASSERT_TRUE(ran) << (Messages().empty() ? "" : Messages().front());
    // 14 headwords, each read and imported once; the two rejected lines are
    // read only.
    EXPECT_EQ(importer->GetReadCount(), 16);
    // 20 lines less 2 rejected are 18 senses; four headwords take two of them each, and 18 - 4
    // gives 14.
    EXPECT_EQ(importer->GetImportedCount(), 14);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Entries().size(), 3u) << "in.lif, report.txt and the dictionary only";

    // The dictionary is opened anew from its file, so the checks see what was written and not what
    // the importer held in memory.
    const auto dictionary = Open("es");
    ASSERT_EQ(dictionary->GetStatus(), 0);
    for (const char* root : {"house", "be", "take", "Dr.", "dog", "cat", "expensive", "quickly",
                             "book", "and", "city", "child", "run", "sheep"}) {
        CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
        EXPECT_TRUE(dictionary->FindEntry(MakeEntryKey(CDynString(root), kLangEnglish), &word))
            << root;
    }
    // The line "take off" names "take" in its sixth field and is stored as a sense of that
    // headword beside the line "take" itself, hence 2. The key is given here in its stored form,
    // in capitals.
    CSimpleWordRef take(1, kLangEnglish, kLangSpanish);
    ASSERT_TRUE(dictionary->FindEntry(CDynString("TAKE"), &take));
    EXPECT_EQ(take.GetEntryCount(), 2);

    // Each row asks for an inflected form and names the keys that must answer. Regular forms
    // ("cities"), irregular ones ("took", "children") and the several forms of "be" are covered,
    // and an empty list means that the form must not be found.
    const struct {
        const char* form;
        std::vector<std::string> roots;
    } kForms[] = {
        {"houses", {"HOUSE"}},
        {"are", {"BE"}},
        {"is", {"BE"}},
        {"was", {"BE"}},
        {"were", {"BE"}},
        {"took", {"TAKE"}},
        {"cities", {"CITY"}},
        {"children", {"CHILD"}},
        // A form equal to its root, and forms with a blank, are not indexed.
        {"sheep", {}},
        {"more expensive", {}},
        // Nouns give only their first two forms.
        {"house's", {}},
    };
    for (const auto& row : kForms) {
        EXPECT_EQ(RootsOfForm(*dictionary, row.form), row.roots) << row.form;
    }
    // Abbreviations are listed by key as well, so "Dr." is looked for as "DR.".
    EXPECT_TRUE(dictionary->GetAbbreviations().Contains(CDynString("DR.")));
    EXPECT_STREQ(dictionary->GetInfo().description.GetStr(), "prueba");
}

// The language pair is read from the name of the dictionary file. A refused name must give one
// message and a null importer, and must create neither a dictionary nor a report.
TEST_F(LifImportTest, NamesThatAreNoLanguagePairCreateNothing) {
    for (const char* name : {"xs.cds", "e.cds", "sx.cds"}) {
        // Messages add up over the loop; without clearing them the second name would be compared
        // with two messages.
        Messages().clear();
        EXPECT_EQ(Import(kTwentyLines, name), nullptr) << name;
        EXPECT_EQ(Messages(), std::vector<std::string>{kImportTextNotLanguagePair}) << name;
        EXPECT_EQ(Entries(), std::vector<std::string>{"in.lif"}) << name;
    }
}

// The four lines are one without entry text, an empty one, one with part of speech 24, where 23 is
// the highest, and one with tag 256, where 255 is the highest. An import that stores nothing still
// succeeds and leaves a dictionary that opens.
TEST_F(LifImportTest, OnlyRejectedLinesGiveAnEmptyDictionary) {
    bool ran = false;
    const auto importer =
        Import("\tx\r\n\r\ny\tz\t24\r\nw\tv\t1\t\t\t\t256\r\n", "es.cds", true, &ran);
    ASSERT_TRUE(ran);
    // The empty line is skipped and not counted, so four lines give three read.
    EXPECT_EQ(importer->GetReadCount(), 3);
    EXPECT_EQ(importer->GetImportedCount(), 0);
    const auto dictionary = Open("es");
    ASSERT_EQ(dictionary->GetStatus(), 0);
    EXPECT_EQ(dictionary->Count(), 0);
}

// Compares the whole report, so a change in its header, its line ends or the order of its lines
// shows here. The number of a line is its place in the LIF file, not its place among the rejected
// ones: 9 and 14.
TEST_F(LifImportTest, ReportHoldsTheHeaderAndEachRejectedLineAsReadWithItsNumber) {
    // A hex escape in a literal takes in the hex digits that follow it, so the next character
    // after "\xED" must not be a digit or a letter from a to f. The "o" here ends it.
    const std::string rejected1 = "\tvac\xEDo\t1\t\t\t\t0\t\t0";
    const std::string rejected2 = "tree\t\xE1rbol\t99\t\t\ttree\t0\t\t0";
    Import(kTwentyLines, "es.cds");
    // The length sizeof - 2 leaves out the terminating zero and the last character of the title,
    // after which the line end is written out. Hours, minutes, days and months stand without
    // leading zeros, so five minutes past nine is "9:5".
    const std::string expected =
        std::string(kImportTextReportTitle, sizeof kImportTextReportTitle - 2) +
        "\r\nFecha: 3/7/2026  Hora: 9:5\r\n" + "Archivo LIF: " + Path("in.lif") + "\r\n\r\n" +
        "Diccionario: " + Path("es.cds") + "\r\n" + "L\xEDnea 9: " + rejected1 + "\r\n" +
        "L\xEDnea 14: " + rejected2 + "\r\n";
    EXPECT_EQ(ReadBytes("report.txt"), expected);
}

// No line is rejected here, so the note alone is enough to make a report. The name "se.cds" turns
// the languages round, Spanish to English, to suit the line.
TEST_F(LifImportTest, AFileThatLooksLikeUtf8EndsTheReportWithANote) {
    Import("cami\xC3\xB3n\tlorry\t1\t\t\tcami\xC3\xB3n\t0\t\t0\r\n", "se.cds");
    const std::string report = ReadBytes("report.txt");
    // The tail is the notice and its two line end characters. As sizeof counts the terminating
    // zero, a notice of 10 characters gives 11, and 11 + 1 is the 12 characters wanted.
    EXPECT_EQ(report.substr(report.size() - sizeof kLifUtf8Notice - 1),
              std::string(kLifUtf8Notice) + "\r\n");
}

// The report path is still part of the request, so it is the flag alone that keeps the file from
// being made. The count of 16 shows that rejected lines are read and counted all the same.
TEST_F(LifImportTest, NoReportFileWhenTheReportIsOff) {
    const auto importer = Import(kTwentyLines, "es.cds", false);
    EXPECT_EQ(importer->GetReadCount(), 16);
    EXPECT_FALSE(std::filesystem::exists(Path("report.txt")));
    EXPECT_FALSE(importer->HasOpenReport());
}

// Tries two targets, one in a directory that does not exist and one in a directory without write
// permission. Both must end in the same message with the full path of the dictionary, and the
// locked directory must stay empty.
TEST_F(LifImportTest, ADirectoryThatTakesNoFilesGives807AndLeavesNothing) {
    const std::string locked = Path("locked");
    std::filesystem::create_directory(locked);
    for (const std::string& target : {Path("missing/es.cds"), locked + "/es.cds"}) {
        if (target.rfind(locked, 0) == 0) {
            // This call replaces the permissions as a whole. Reading and entering stay allowed
            // because Entries has to list the directory afterwards; only writing is taken away.
            std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
            if (::geteuid() == 0) {
                continue; // the superuser writes anywhere
            }
        }
        Messages().clear();
        dir_.Write("in.lif", kTwentyLines);
        // Built directly, without PrepareLifImport, so that it is Run itself that meets the target
        // it cannot write.
        LifImporter importer(CDynString(target.c_str()), CDynString(Path("in.lif").c_str()),
                             CDynString(Path("report.txt").c_str()), true, kLangEnglish,
                             kLangSpanish, CDynString());
        EXPECT_FALSE(importer.Run(false)) << target;
        EXPECT_EQ(Messages(), std::vector<std::string>{kLifTextCannotOpen + target + "."});
        EXPECT_TRUE(Entries(locked).empty());
    }
    // Nothing can be created or removed in a directory without write permission, so the owner gets
    // it back before the test ends.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// An import killed on the way leaves its build directory beside the
// dictionary: the next import into that directory removes it, and leaves
// the build directory of an import still running alone.
TEST_F(LifImportTest, TheNextImportRemovesWhatAKilledImportLeft) {
    // The child ends with _exit, which runs no destructors, so the directory held by `killed`
    // stays on disk. The temporary stream is destroyed at the end of its statement, so its text
    // has reached the file by then.
    if (::fork() == 0) {
        // A process that ends without cleaning up, as a killed import does.
        const platform::WorkDirectory killed(dir_.Path(), ".es-");
        std::ofstream(killed.Path() + "/es.CDS") << "half a dictionary";
        ::_exit(0);
    }
    ::wait(nullptr);
    // Checks the starting point: no LIF file has been written yet, so the one entry is the
    // directory the child left.
    ASSERT_EQ(Entries().size(), 1u);
    // Has the same prefix as the leftover but belongs to this process, which is still running. The
    // import has to tell the two apart by something other than their names.
    const platform::WorkDirectory live(dir_.Path(), ".es-");
    const std::string liveName = std::filesystem::path(live.Path()).filename().string();

    bool ran = false;
    ASSERT_NE(Import(kTwentyLines, "es.cds", true, &ran), nullptr);
    EXPECT_TRUE(ran);
    std::vector<std::string> entries = Entries();
    std::sort(entries.begin(), entries.end());
    // The live directory comes first in the sorted list because its name begins with a dot, which
    // sorts before the letters. The child's directory is missing from the list, so it was removed.
    EXPECT_EQ(entries, (std::vector<std::string>{liveName, "es.cds", "in.lif", "report.txt"}));
}

// The old dictionary must survive a run that fails at its source. The single entry at the end
// shows that neither a report nor a build directory stays behind, although the report was switched
// on.
TEST_F(LifImportTest, AMissingLifFileGives807AndLeavesTheOldDictionary) {
    dir_.Write("es.cds", "old bytes");
    LifImporter importer(CDynString(Path("es.cds").c_str()), CDynString(Path("none.lif").c_str()),
                         CDynString(Path("report.txt").c_str()), true, kLangEnglish, kLangSpanish,
                         CDynString());
    EXPECT_FALSE(importer.Run(false));
    EXPECT_EQ(Messages(), std::vector<std::string>{kLifTextCannotOpen + Path("none.lif") + "."});
    EXPECT_EQ(ReadBytes("es.cds"), "old bytes");
    EXPECT_EQ(Entries(), std::vector<std::string>{"es.cds"});
}

// A name with another extension is written as ".CDS", so "es.dic" stands for "es.CDS". No file
// "es.dic" exists here; a check of the name as given would ask nothing and replace the old file
// unasked.
TEST_F(LifImportTest, TheQuestionConcernsTheFileTheRunReplaces) {
    dir_.Write("es.CDS", "old bytes");
    LifImportRequest request;
    request.dictionaryPath = CDynString(Path("es.dic").c_str());
    int asked = 0;
    EXPECT_EQ(PrepareLifImport(request,
                               [&asked] {
                                   ++asked;
                                   return false;
                               }),
              nullptr);
    // The answer no gives a null importer, and the question comes once.
    EXPECT_EQ(asked, 1);
}

// Takes the same request twice, first with the answer no and then with yes. The refusal must leave
// the old bytes as they were, and the consent must end in a dictionary that opens.
TEST_F(LifImportTest, AnExistingDictionaryIsReplacedOnlyWhenTheUserSaysYes) {
    dir_.Write("es.cds", "old bytes");
    dir_.Write("in.lif", kTwentyLines);
    LifImportRequest request;
    request.dictionaryPath = CDynString(Path("es.cds").c_str());
    request.lifPath = CDynString(Path("in.lif").c_str());
    int asked = 0;
    EXPECT_EQ(PrepareLifImport(request,
                               [&asked] {
                                   ++asked;
                                   return false;
                               }),
              nullptr);
    EXPECT_EQ(asked, 1);
    // "old bytes" is no dictionary at all, so the question depends on a file being there and not
    // on its content.
    EXPECT_EQ(ReadBytes("es.cds"), "old bytes");

    const auto importer = PrepareLifImport(request, [] { return true; });
    ASSERT_NE(importer, nullptr);
    ASSERT_TRUE(importer->Run(false));
    EXPECT_NE(ReadBytes("es.cds"), "old bytes");
    EXPECT_EQ(Open("es")->GetStatus(), 0);
}

// An import must not pull a dictionary away from someone who has it open. The first import makes a
// real dictionary, `held` keeps it open, and the second import has to fail with one message and
// leave the entries as they were.
TEST_F(LifImportTest, ADictionaryOpenElsewhereStaysAndGives817) {
    Import("dog\tperro\t1\t\t\tdog\t0\t\t0\r\n", "es.cds");
    const auto held = Open("es");
    ASSERT_EQ(held->GetStatus(), 0);
    CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
    ASSERT_TRUE(held->FindEntry(CDynString("DOG"), &word));
    Messages().clear();
    // Starts as true so that false can only come from Run; a missing importer would leave it true
    // and fail the check.
    bool ran = true;
    Import("cat\tgato\t1\t\t\tcat\t0\t\t0\r\n", "es.cds", true, &ran);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Messages(), std::vector<std::string>{kImportTextCannotDelete + Path("es.cds") + "."});
    // The object opened before the failed import still answers, with the old entry and without the
    // new one.
    EXPECT_TRUE(held->FindEntry(CDynString("DOG"), &word));
    EXPECT_FALSE(held->FindEntry(CDynString("CAT"), &word));
    // Nothing of the run is left beside them (the open dictionary keeps its
    // log files).
    for (const std::string& name : Entries()) {
        // "report.txt" is not among the names allowed, so the failed run must not leave a report
        // either.
        EXPECT_TRUE(name == "in.lif" || name.rfind("es.cds", 0) == 0) << name;
    }
}

TEST_F(LifImportTest, ARootMetAgainJoinsItsEntryWithoutRepeatingEqualSenses) {
    // "house" comes back after "dog": counted twice, merged into one entry,
    // its sense equal to a stored one kept once. "House", another spelling
    // of the key, keeps both its equal senses: neither was stored before.
    bool ran = false;
    const auto importer = Import("house\tcasa\t1\t\t\thouse\t0\t\t0\r\n"
                                 "dog\tperro\t1\t\t\tdog\t0\t\t0\r\n"
                                 "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n"
                                 "house\thogar\t1\t\t\thouse\t0\t\t0\r\n"
                                 "House\tCasa\t1\t\t\tHouse\t0\t\t0\r\n"
                                 "House\tCasa\t1\t\t\tHouse\t0\t\t0\r\n",
                                 "es.cds", true, &ran);
    ASSERT_TRUE(ran);
    // A headword is a run of neighbouring lines with the same root in the same spelling. The six
    // lines form four runs: "house", "dog", "house" again with two lines, and "House" with two
    // lines.
    EXPECT_EQ(importer->GetReadCount(), 4);
    EXPECT_EQ(importer->GetImportedCount(), 4);
    const auto dictionary = Open("es");
    CSimpleWordRef house(1, kLangEnglish, kLangSpanish);
    ASSERT_TRUE(dictionary->FindEntry(CDynString("HOUSE"), &house));
    // Each sense is written as its own root and its translation. The root is kept per sense, which
    // is how "house" and "House" remain distinct inside the one entry "HOUSE".
    std::vector<std::string> senses;
    for (std::uint8_t i = 0; i < house.GetEntryCount(); ++i) {
        senses.push_back(std::string(house.GetEntryRoot(i).GetStr()) + "/" +
                         house.GetEntryAt(i).GetAltText().GetStr());
    }
    EXPECT_EQ(senses,
              (std::vector<std::string>{"house/casa", "house/hogar", "House/Casa", "House/Casa"}));
    // The form is listed once for the key, although the root came up in three runs.
    EXPECT_EQ(RootsOfForm(*dictionary, "houses"), std::vector<std::string>{"HOUSE"});
    // The report was switched on, but a dropped repeat is no rejection, and without anything to
    // tell no report file is made.
    EXPECT_FALSE(std::filesystem::exists(Path("report.txt")));
}

// An entry holds at most 255 senses. With 200 stored, 255 - 200 leaves room for 55, so "Perro0" to
// "Perro54" are kept and the five from "Perro55" on are reported.
TEST_F(LifImportTest, SensesThatFindNoRoomInTheJoinedEntryGoToTheReport) {
    // 200 senses of "dog", then 60 of "Dog" under the same key: 55 fit.
    std::string lif;
    for (int i = 0; i < 200; ++i) {
        lif += "dog\tperro" + std::to_string(i) + "\t1\t\t\tdog\t0\t\t0\r\n";
    }
    for (int i = 0; i < 60; ++i) {
        lif += "Dog\tPerro" + std::to_string(i) + "\t1\t\t\tDog\t0\t\t0\r\n";
    }
    Import(lif, "es.cds");
    const auto dictionary = Open("es");
    CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
    ASSERT_TRUE(dictionary->FindEntry(CDynString("DOG"), &word));
    EXPECT_EQ(word.GetEntryCount(), 255);
    const std::string report = ReadBytes("report.txt");
    // The TAB ends the number, and the capital letter keeps the search apart from the "perro54" of
    // the first group.
    EXPECT_EQ(report.find("Perro54\t"), std::string::npos);
    for (int i = 55; i < 60; ++i) {
        const std::string line = "L\xEDnea " + std::to_string(201 + i) + ": Dog\tPerro" +
                                 std::to_string(i) + "\t1\t\t\tDog\t0\t\t0\r\n";
        EXPECT_NE(report.find(line), std::string::npos) << line;
    }
}

// A line that holds words but no TAB is no entry: it goes to the report
// with its number, and nothing of it is stored. A single word alone is a
// noun without a translation.
TEST_F(LifImportTest, LinesWithoutATabAreOneWordOrGoToTheReport) {
    // Row order matters: the place of a row in this table is its line number in the LIF text,
    // counted from 1 and used again to find it in the report.
    const struct {
        const char* line;
        const char* stored; // the key stored, or null
    } kLines[] = {
        {"this is no entry", nullptr},
        {"casa", "CASA"},
        {"perro dog 1  perro 0  0", nullptr},
        {"gato\tcat\t1\t\t\tgato\t0\t\t0", "GATO"},
        {" leading", nullptr},
    };
    std::string lif;
    for (const auto& row : kLines) {
        lif += std::string(row.line) + "\r\n";
    }
    bool ran = false;
    const auto importer = Import(lif, "se.cds", true, &ran);
    ASSERT_TRUE(ran);
    EXPECT_EQ(importer->GetImportedCount(), 2);
    // Opened without the helper Open, which is bound to English to Spanish.
    CIsamDictionary dictionary(kLangSpanish, kLangEnglish, CDynString(Path("se").c_str()),
                               CIsamDictionary::kOpenExisting, CDynString());
    ASSERT_EQ(dictionary.GetStatus(), 0);
    EXPECT_EQ(dictionary.Count(), 2);
    const std::string report = ReadBytes("report.txt");
    int number = 0;
    for (const auto& row : kLines) {
        ++number;
        SCOPED_TRACE(row.line);
        const std::string reported =
            "L\xEDnea " + std::to_string(number) + ": " + row.line + "\r\n";
        // Checks both directions at once: a line is in the report exactly when it has no stored
        // key. A line must not be both stored and reported, nor lost without a trace.
        EXPECT_EQ(report.find(reported) != std::string::npos, row.stored == nullptr);
        if (row.stored != nullptr) {
            CSimpleWordRef word(1, kLangSpanish, kLangEnglish);
            EXPECT_TRUE(dictionary.FindEntry(CDynString(row.stored), &word));
        }
    }
    CSimpleWordRef word(1, kLangSpanish, kLangEnglish);
    // The first words of rejected lines must not have become headwords of their own.
    EXPECT_FALSE(dictionary.FindEntry(CDynString("THIS"), &word));
    EXPECT_FALSE(dictionary.FindEntry(CDynString("PERRO"), &word));
}

// The file the import writes is the one the user named, in the case of
// letters given, or the existing file of that name in another case.
TEST_F(LifImportTest, TheDictionaryFileKeepsTheNameGivenOrTheExistingOne) {
    // The rows hold three rules. An extension that is "cds" in some mix of cases is kept as given;
    // another extension, or none, becomes ".CDS"; and an existing file whose name differs only in
    // case wins over both.
    const struct {
        const char* given;
        const char* existing; // a file there before, or null
        const char* written;
    } kNames[] = {
        {"es.cds", nullptr, "es.cds"},  {"ES.CDS", nullptr, "ES.CDS"},
        {"es.Cds", nullptr, "es.Cds"},  {"es.dic", nullptr, "es.CDS"},
        {"es", nullptr, "es.CDS"},      {"es.cds", "es.CDS", "es.CDS"},
        {"es.CDS", "es.cds", "es.cds"}, {"es.dic", "es.cds", "es.cds"},
    };
    for (const auto& row : kNames) {
        SCOPED_TRACE(std::string(row.given) +
                     (row.existing ? std::string(" over ") + row.existing : ""));
        // Each row needs an empty directory, as a dictionary left by the row before would count as
        // an existing one.
        for (const std::string& name : Entries()) {
            std::filesystem::remove(Path(name));
        }
        if (row.existing != nullptr) {
            // Makes the existing file a real dictionary with the entry "cat", so that the checks
            // below can tell replaced content from content added to.
            Import("cat\tgato\t1\t\t\tcat\t0\t\t0\r\n", row.existing);
            std::filesystem::remove(Path("in.lif"));
            // An import without rejected lines leaves no report; removing a file that is not there
            // just returns false.
            std::filesystem::remove(Path("report.txt"));
        }
        int asked = 0;
        dir_.Write("in.lif", "dog\tperro\t1\t\t\tdog\t0\t\t0\r\n");
        LifImportRequest request;
        request.dictionaryPath = CDynString(Path(row.given).c_str());
        request.lifPath = CDynString(Path("in.lif").c_str());
        request.report = false;
        const auto importer = PrepareLifImport(request, [&asked] {
            ++asked;
            return true;
        });
        ASSERT_NE(importer, nullptr);
        // The question comes once for a file that exists, in the other case of letters too, and
        // not at all for a new one.
        EXPECT_EQ(asked, row.existing != nullptr ? 1 : 0);
        ASSERT_TRUE(importer->Run(false));
        std::vector<std::string> entries = Entries();
        std::sort(entries.begin(), entries.end());
        std::vector<std::string> expected = {"in.lif", row.written};
        std::sort(expected.begin(), expected.end());
        // Just one dictionary file may remain. A second one that differs only in case would show
        // as a third entry.
        EXPECT_EQ(entries, expected);
        // Opening by the base name "es" has to find the file in each spelling of the table,
        // "ES.CDS" included.
        const auto dictionary = Open("es");
        ASSERT_EQ(dictionary->GetStatus(), 0);
        CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
        EXPECT_TRUE(dictionary->FindEntry(CDynString("DOG"), &word));
        EXPECT_FALSE(dictionary->FindEntry(CDynString("CAT"), &word)) << "the old one replaced";
    }
}

// Here one run of lines goes over the limit by itself, without joining a stored entry. Of "perro0"
// to "perro256" the first 255 are kept, up to "perro254", and the last two are reported; the
// headword still counts as one.
TEST_F(LifImportTest, SensesPastTheMostAWordHoldsGoToTheReport) {
    std::string lif;
    for (int i = 0; i < 257; ++i) {
        lif += "dog\tperro" + std::to_string(i) + "\t1\t\t\tdog\t0\t\t0\r\n";
    }
    const auto importer = Import(lif, "es.cds");
    EXPECT_EQ(importer->GetImportedCount(), 1);
    const auto dictionary = Open("es");
    CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
    ASSERT_TRUE(dictionary->FindEntry(CDynString("DOG"), &word));
    EXPECT_EQ(word.GetEntryCount(), 255);
    const std::string report = ReadBytes("report.txt");
    EXPECT_NE(report.find("perro255\t"), std::string::npos);
    EXPECT_NE(report.find("perro256\t"), std::string::npos);
    EXPECT_EQ(report.find("perro254\t"), std::string::npos);
}

// Tag 255 marks a word that is not inflected. The conjunction, part of speech 7, has no forms and
// is stored with 0; the noun keeps 255, and its plural stays out of the form index.
TEST_F(LifImportTest, TagNotInflectedBecomesZeroWhereThePartOfSpeechHasNoForms) {
    Import("and\ty\t7\t\t\tand\t255\t\t0\r\n"
           "dog\tperro\t1\t\t\tdog\t255\t\t0\r\n",
           "es.cds");
    const auto dictionary = Open("es");
    CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
    ASSERT_TRUE(dictionary->FindEntry(CDynString("AND"), &word));
    EXPECT_EQ(word.GetEntryAt(0).GetTag(), 0);
    ASSERT_TRUE(dictionary->FindEntry(CDynString("DOG"), &word));
    EXPECT_EQ(word.GetEntryAt(0).GetTag(), 255);
    EXPECT_TRUE(RootsOfForm(*dictionary, "dogs").empty());
}

// The callback cancels by returning true. A cancelled run still counts as a success, and the
// dictionary holds the headwords finished so far.
TEST_F(LifImportTest, CancellingKeepsWhatWasRead) {
    dir_.Write("in.lif", kTwentyLines);
    LifImporter importer(CDynString(Path("es.cds").c_str()), CDynString(Path("in.lif").c_str()),
                         CDynString(Path("report.txt").c_str()), true, kLangEnglish, kLangSpanish,
                         CDynString());
    int calls = 0;
    // Says stop at the third call. "house" and "be" have been imported by then, and the count of
    // calls staying at 3 shows that the importer does not ask again.
    importer.SetProgressCallback([&calls](std::int32_t, std::int32_t) { return ++calls == 3; });
    ASSERT_TRUE(importer.Run(false));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(importer.GetImportedCount(), 2);
    const auto dictionary = Open("es");
    EXPECT_EQ(dictionary->Count(), 2);
}

} // namespace
