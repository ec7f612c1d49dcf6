/*
 * Tests the converter from source text to LIF file, report and messages. Most tests go through the
 * fixture's Convert, which writes a source into a temporary directory, runs the converter, checks
 * what holds for each run and returns the fields. Tests of refused paths or of the callback build
 * the converter themselves. Messages arrive through the global hook in one shared list, which
 * SetUp clears and loops clear again for each case.
 */
#include "dicttools/foreign_dict_converter.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "dicttools/lif_importer.h"
#include "platform/tests/temp_directory.h"

namespace {

using Fields = std::vector<std::string>;

// Messages in the order reported. A test that runs several cases must clear the list between them,
// or the exact comparisons see the messages of earlier cases.
std::vector<std::string> g_messages;

void CaptureMessage(const char* text) {
    g_messages.emplace_back(text);
}

// Binary mode keeps CR LF as written, so the tests can check line ends on any platform. A file
// that is not there reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps empty pieces, also the one after a final separator: "a\r\n" gives "a" and "". Callers use
// that last empty piece as proof that the text ended with a line end. An empty text gives one
// empty piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos;
         end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Whole seconds, cut and not rounded, so a time stamp in seconds taken during the run cannot fall
// below the value read before it.
std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class ForeignDictConverterTest : public ::testing::Test {
protected:
    struct Outcome {
        bool made = false;
        // The LIF lines' fields, the time stamp left out.
        std::vector<Fields> lines;
        std::uint32_t rejected = 0;
    };

    void SetUp() override {
        InitFileAreas(dir_.Path().c_str());
        g_messages.clear();
        MessageHook = CaptureMessage;
    }
    // The hook is global and would outlive the test, so it is taken out again here.
    void TearDown() override { MessageHook = nullptr; }

    std::string Lif() const { return dir_ / "out.LIF"; }
    std::string ReportFile() const { return dir_ / "report.txt"; }

    // Converts `source`, written to the file `name`, into Lif(). The lines
    // must each have nine fields, the origin "PMCONV" and a time stamp of
    // the run's time.
    Outcome Convert(const std::string& source, const std::string& name = "dict.ESA",
                    OemCodePage page = OemCodePage::Cp850, bool report = true) {
        dir_.Write(name, source);
        ForeignDictConverter converter(CDynString((dir_ / name).c_str()), CDynString(Lif().c_str()),
                                       CDynString(ReportFile().c_str()), report, page);
        Outcome outcome;
        const std::int64_t before = SecondsNow();
        outcome.made = converter.Run();
        const std::int64_t after = SecondsNow();
        outcome.rejected = converter.RejectedCount();
        // Closed before anything reads the report, so that its lines are on disk by then.
        converter.CloseReport();
        // Holds for failed runs too: the partial output must be gone whichever way the run ended.
        EXPECT_FALSE(std::filesystem::exists(Lif() + ".part"));
        if (!outcome.made) {
            return outcome;
        }
        std::vector<std::string> lines = Split(ReadBytes(Lif()), "\r\n");
        // The last line must end in CR LF as well; the empty piece after it is then dropped.
        EXPECT_EQ(lines.back(), "");
        lines.pop_back();
        for (const std::string& line : lines) {
            Fields fields = Split(line, "\t");
            EXPECT_EQ(fields.size(), 9u) << line;
            // The checks below index fields 8 and 9, so a line of another length is left out after
            // its failure is noted. The line count at the end then differs too.
            if (fields.size() != 9) {
                continue;
            }
            EXPECT_EQ(fields[7], "PMCONV");
            const std::int64_t time = std::stoll(fields[8]);
            EXPECT_GE(time, before);
            EXPECT_LE(time, after);
            // The time stamp changes from run to run. Without it each line has eight fields, and
            // tests can compare them with fixed values.
            fields.pop_back();
            outcome.lines.push_back(fields);
        }
        EXPECT_EQ(converter.LineCount(), outcome.lines.size());
        return outcome;
    }

    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines = Split(ReadBytes(ReportFile()), "\r\n");
        // The header: title, date, source, LIF file and an empty line.
        EXPECT_GE(lines.size(), 6u);
        // Drops the five header lines and the empty piece after the last CR LF, which leaves only
        // the exceptions.
        return std::vector<std::string>(lines.begin() + 5, lines.end() - 1);
    }

    TempDirectory dir_;
};

// Tags are read as hexadecimal: "1a" gives 26 in field 7, and "fF1" gives 255. Parts of speech
// match in any case, and an unknown one such as "Xyz." gives 0 and no rejection. The text before a
// colon is the phrase, its "~" replaced by the headword: "~ up" under "give" becomes "give up",
// while field 6 stays "give". A semicolon makes a further line with the same phrase, and text in
// parentheses moves to field 5. An attribute list without its "]" is still taken.
TEST_F(ForeignDictConverterTest, SenseLinesGiveTheirLifFields) {
    const struct {
        const char* headword;
        const char* senseLine;
        std::vector<Fields> lines;
    } cases[] = {
        {"casa", "Noun 1a house", {{"casa", "house", "1", "", "", "casa", "26", "PMCONV"}}},
        {"casa", "noun 1 house", {{"casa", "house", "1", "", "", "casa", "1", "PMCONV"}}},
        {"casa", "Xyz. 1 house", {{"casa", "house", "0", "", "", "casa", "1", "PMCONV"}}},
        {"  casa ",
         "  NOUN   fF1   house  \\",
         {{"casa", "house", "1", "", "", "casa", "255", "PMCONV"}}},
        {"perro",
         "Noun 1 dog [ Animate+]",
         {{"perro", "dog", "1", "+<Slot 0>+Animate", "", "perro", "1", "PMCONV"}}},
        {"give",
         "Verb 0 (comment) ~ up: a; b",
         {{"give up", "a", "3", "", "comment", "give", "0", "PMCONV"},
          {"give up", "b", "3", "", "comment", "give", "0", "PMCONV"}}},
        {"casa",
         "Noun 1 ~ de campo: (old) country house",
         {{"casa de campo", "country house", "1", "", "old", "casa", "1", "PMCONV"}}},
        {"casa",
         "Noun 1 house [ Human+\"+Gen=f\"]",
         {{"casa", "house", "1", "+Gen=f+Human", "", "casa", "1", "PMCONV"}}},
        {"Haus",
         "Noun 1 house [ Neuter+=5",
         {{"Haus", "house", "1", "+Neuter+GerNounPl=5", "", "Haus", "1", "PMCONV"}}},
        // The empty item names all 56 separable prefixes, which have no
        // names: nothing is written for them.
        {"geben",
         "Verb 1 give [ Separable+=",
         {{"geben", "give", "3", "+Separable", "", "geben", "1", "PMCONV"}}},
        {"geben", "Verb 1 give []", {{"geben", "give", "3", "", "", "geben", "1", "PMCONV"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.senseLine);
        const Outcome outcome = Convert(std::string(c.headword) + "\r\n" + c.senseLine + "\r\n");
        EXPECT_TRUE(outcome.made);
        EXPECT_EQ(outcome.lines, c.lines);
        EXPECT_EQ(outcome.rejected, 0u);
    }
}

TEST_F(ForeignDictConverterTest, EntriesEndAtABackslashAfterFiftyNineLinesAndAtTheEnd) {
    // Blank lines between entries are skipped.
    std::string source = "uno\nNoun 1 one\\\r\n\r\n  \r\ndos\r\nNoun 1 two\r\nVerb 2 deux \\\r\n";
    source += "tres\r\n";
    // One sense line more than an entry takes: t1 to t59 belong to "tres", and t60 is left over.
    for (int i = 1; i <= 60; ++i) {
        source += "Noun 1 t" + std::to_string(i) + "\r\n";
    }
    source += "cuatro\r\nNoun 1 four";
    const Outcome outcome = Convert(source);
    // One line of "uno", two of "dos", 59 of "tres" and one after the cut. So "tres" fills indexes
    // 3 to 61, and index 62 is the last. The assertion stops the test before a shorter result is
    // indexed.
    ASSERT_EQ(outcome.lines.size(), 2u + 1u + 59u + 1u);
    EXPECT_EQ(outcome.lines[0], (Fields{"uno", "one", "1", "", "", "uno", "1", "PMCONV"}));
    EXPECT_EQ(outcome.lines[2], (Fields{"dos", "deux", "3", "", "", "dos", "2", "PMCONV"}));
    EXPECT_EQ(outcome.lines[61][1], "t59");
    // The sixtieth line is the headword of the next entry, whose first
    // sense line, the true headword, lacks its tokens.
    EXPECT_EQ(outcome.lines[62],
              (Fields{"Noun 1 t60", "four", "1", "", "", "Noun 1 t60", "1", "PMCONV"}));
    // The rejected line is "cuatro", read as a sense line under the headword "Noun 1 t60".
    EXPECT_EQ(outcome.rejected, 1u);
}

TEST_F(ForeignDictConverterTest, TheOemCodePageOfTheSettingConvertsTheText) {
    // Byte A2 is the same letter in both code pages and byte 9B is not, so only the translation
    // can show which page was used.
    const std::string source = "cami\xA2n\r\nNoun 1 \x9B\r\n";
    const Outcome page850 = Convert(source, "dict.ESA", OemCodePage::Cp850);
    ASSERT_EQ(page850.lines.size(), 1u);
    EXPECT_EQ(page850.lines[0][0], "camión");
    EXPECT_EQ(page850.lines[0][1], "ø");
    const Outcome page437 = Convert(source, "dict.ESA", OemCodePage::Cp437);
    ASSERT_EQ(page437.lines.size(), 1u);
    EXPECT_EQ(page437.lines[0][0], "camión");
    EXPECT_EQ(page437.lines[0][1], "¢");
}

TEST_F(ForeignDictConverterTest, LinesEndAtLfAndTheFileAtTheDosEndOfText) {
    // The literal is split after \x1A because the "d" of "dos" is a hexadecimal digit and would be
    // taken into the escape. The second entry is well formed, so only the end mark can keep it
    // out.
    const Outcome outcome = Convert("uno\nNoun 1 one\n\x1A"
                                    "dos\nNoun 1 two\n");
    EXPECT_EQ(outcome.lines,
              (std::vector<Fields>{{"uno", "one", "1", "", "", "uno", "1", "PMCONV"}}));
}

TEST_F(ForeignDictConverterTest, SourceExtensionsAreTheEightLanguagePairsInAnyCase) {
    // The names mix upper and lower case on purpose. Each round overwrites the same LIF file.
    for (const char* name :
         {"d.ESA", "d.sea", "d.EfA", "d.fea", "d.EIA", "d.iea", "d.EGA", "d.Gea"}) {
        SCOPED_TRACE(name);
        g_messages.clear();
        EXPECT_TRUE(Convert("uno\r\nNoun 1 one\r\n", name).made);
        EXPECT_TRUE(g_messages.empty());
    }
}

// Two messages are expected in this order: the exact cause with the path, then the general one.
// "x.ESA.bak" shows that only the last extension counts.
TEST_F(ForeignDictConverterTest, ASourceThatCannotBeOpenedIsReportedAndNothingIsWritten) {
    const struct {
        std::string name;
        bool exists;
        std::string first;
    } cases[] = {
        {"x.TXT", true, "Sufijo incorrecto para " + (dir_ / "x.TXT") + "."},
        {"x.ESA.bak", true, "Sufijo incorrecto para " + (dir_ / "x.ESA.bak") + "."},
        {"missing.ESA", false, "No fue posible abrir " + (dir_ / "missing.ESA") + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_messages.clear();
        if (c.exists) {
            // The content is good, so only the name can be the cause of the refusal.
            dir_.Write(c.name, "uno\r\nNoun 1 one\r\n");
        }
        // The report is off, so no message about a report can join the two that are compared.
        ForeignDictConverter converter(CDynString((dir_ / c.name).c_str()),
                                       CDynString(Lif().c_str()), "", false);
        EXPECT_FALSE(converter.Run());
        EXPECT_EQ(g_messages,
                  (std::vector<std::string>{c.first, "Error al abrir diccionario de Parlomate."}));
        EXPECT_FALSE(std::filesystem::exists(Lif()));
        EXPECT_FALSE(std::filesystem::exists(Lif() + ".part"));
    }
}

TEST_F(ForeignDictConverterTest, ASourceWithoutAnEntryIsReportedAndTheOldLifFileStays) {
    // Three sources without a complete entry: an empty file, a headword with no sense line, and an
    // end mark before the first entry. The last literal is split because the "c" of "casa" would
    // otherwise belong to the escape.
    for (const char* source : {"", "casa\r\n",
                               "\x1A"
                               "casa\r\nNoun 1 house\r\n"}) {
        SCOPED_TRACE(source);
        g_messages.clear();
        // Written anew in each round; finding it unchanged proves that a failed run neither
        // empties nor replaces the target.
        dir_.Write("out.LIF", "old");
        EXPECT_FALSE(Convert(source).made);
        EXPECT_EQ(g_messages,
                  (std::vector<std::string>{"Error al leer " + (dir_ / "dict.ESA") + "."}));
        EXPECT_EQ(ReadBytes(Lif()), "old");
    }
}

// The two paths differ only in case and must count as one file, even where the file system would
// keep them apart. Otherwise the output could replace its own source.
TEST_F(ForeignDictConverterTest, TheLifFileMayNotBeTheSource) {
    dir_.Write("dict.ESA", "uno\r\nNoun 1 one\r\n");
    ForeignDictConverter converter(CDynString((dir_ / "dict.ESA").c_str()),
                                   CDynString((dir_ / "DICT.esa").c_str()), "", false);
    EXPECT_FALSE(converter.Run());
    EXPECT_EQ(g_messages,
              (std::vector<std::string>{"No fue posible crear " + (dir_ / "DICT.esa")}));
    EXPECT_EQ(ReadBytes(dir_ / "dict.ESA"), "uno\r\nNoun 1 one\r\n");
}

TEST_F(ForeignDictConverterTest, AnEntryOfMoreThanSixtyTranslationsKeepsSixtyAndIsReported) {
    // Together with the loop this gives 61 translations, t0 to t60, one above the limit. The last
    // one kept is therefore t59.
    std::string translations = "t0";
    for (int i = 1; i <= 60; ++i) {
        translations += "; t" + std::to_string(i);
    }
    const Outcome outcome = Convert("casa\r\nNoun 1 " + translations + "\r\n");
    ASSERT_EQ(outcome.lines.size(), 60u);
    EXPECT_EQ(outcome.lines.back()[1], "t59");
    // The cut counts as one rejection and gives one report line, though sixty lines of the entry
    // were written.
    EXPECT_EQ(outcome.rejected, 1u);
    EXPECT_EQ(ReportLines(),
              (std::vector<std::string>{
                  "casa: más de 60 acepciones; sólo se convirtieron las 60 primeras."}));
}

TEST_F(ForeignDictConverterTest, SenseLinesWithoutAGoodTagAreReportedNotWritten) {
    const Outcome outcome = Convert("casa\r\nNoun\r\nNoun 1 house\r\nNoun zz home\r\nNoun 1\r\n"
                                    "Noun 2 hut\r\n  Noun\\\r\nperro\r\nNoun 1 dog\r\n");
    EXPECT_EQ(outcome.lines, (std::vector<Fields>{
                                 {"casa", "house", "1", "", "", "casa", "1", "PMCONV"},
                                 {"casa", "hut", "1", "", "", "casa", "2", "PMCONV"},
                                 {"perro", "dog", "1", "", "", "perro", "1", "PMCONV"},
                             }));
    EXPECT_EQ(outcome.rejected, 4u);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "Línea 2 (casa): falta la categoría o la etiqueta: Noun",
                                 "Línea 4 (casa): etiqueta incorrecta: Noun zz home",
                                 "Línea 5 (casa): falta la categoría o la etiqueta: Noun 1",
                                 "Línea 7 (casa): falta la categoría o la etiqueta:   Noun\\",
                             }));
}

TEST_F(ForeignDictConverterTest, SensesThatWouldBreakTheirLineAreReportedNotWritten) {
    for (const char breaking : {'\t', '\0'}) {
        SCOPED_TRACE(static_cast<int>(breaking));
        // Joined as std::string, which counts its length and so keeps the zero byte; a plain
        // literal passed as a C string would end there.
        const std::string translation = std::string("a") + breaking + "b";
        const Outcome outcome = Convert("casa\r\nNoun 1 " + translation + "; house\r\n");
        // Only the bad translation is lost: "house" from the same sense line is still written.
        EXPECT_EQ(outcome.lines,
                  (std::vector<Fields>{{"casa", "house", "1", "", "", "casa", "1", "PMCONV"}}));
        EXPECT_EQ(outcome.rejected, 1u);
    }
    // Read after the loop, so this is the report of the last round, the one with the zero byte.
    // The translation is shown only up to that byte, as "a".
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"casa: acepción con un tabulador o un "
                                                       "carácter nulo, no convertida: a"}));
}

TEST_F(ForeignDictConverterTest, TheReportHasItsHeader) {
    // "perro" has no sense lines and so gives the one exception that is needed for a report to be
    // made at all.
    Convert("casa\r\nNoun 1 house\\\r\nperro");
    const std::vector<std::string> lines = Split(ReadBytes(ReportFile()), "\r\n");
    // Five header lines, one exception and the empty piece after the final CR LF.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Parlomate -> Informe de excepción de conversión Dispatchon");
    // Date and time vary, so only their fixed labels are checked.
    EXPECT_TRUE(lines[1].starts_with("Fecha: ")) << lines[1];
    EXPECT_NE(lines[1].find("  Hora: "), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "Archivo origen: " + (dir_ / "dict.ESA"));
    EXPECT_EQ(lines[3], "Archivo LIF: " + Lif());
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "perro: el archivo termina antes de las acepciones.");
}

// The report is made at its first line, here the one of "Noun".
TEST_F(ForeignDictConverterTest, AReportThatCannotBeMadeIsReportedAndTheRunGoesOn) {
    const std::string source = "casa\r\nNoun\r\nNoun 1 house\r\n";
    // Four paths that cannot serve: a directory that does not exist, the source itself in other
    // case, the LIF file, and an empty path. The conversion must succeed with each of them.
    for (const std::string& report :
         {dir_ / "no/such/report.txt", dir_ / "DICT.ESA", Lif(), std::string()}) {
        SCOPED_TRACE(report);
        g_messages.clear();
        // Restored in each round, so damage done in one case cannot show up in the next.
        dir_.Write("dict.ESA", source);
        ForeignDictConverter converter(CDynString((dir_ / "dict.ESA").c_str()),
                                       CDynString(Lif().c_str()), CDynString(report.c_str()), true);
        EXPECT_TRUE(converter.Run());
        EXPECT_FALSE(converter.HasOpenReport());
        EXPECT_EQ(g_messages,
                  (std::vector<std::string>{
                      "No fue posible crear archivo de informe.\nLa exportación continuará."}));
        // The report must not have been written over the source, nor over the LIF file, whose
        // first 11 bytes are the two fields and their tabs.
        EXPECT_EQ(ReadBytes(dir_ / "dict.ESA"), source);
        EXPECT_EQ(ReadBytes(Lif()).substr(0, 11), "casa\thouse\t");
    }
}

TEST_F(ForeignDictConverterTest, TheCallbackSeesTheCountsAndCanStopTheRun) {
    dir_.Write("dict.ESA",
               "uno\r\nNoun 1 one\\\r\ndos\r\nNoun 1 two\\\r\ntres\r\nNoun 1 three\r\n");
    ForeignDictConverter converter(CDynString((dir_ / "dict.ESA").c_str()),
                                   CDynString(Lif().c_str()), "", false);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> calls;
    converter.SetProgressCallback([&](std::uint32_t read, std::uint32_t written) {
        calls.emplace_back(read, written);
        // Asks for the stop at the second of three entries. The entry just read is already counted
        // in both numbers, so the calls are 1, 1 and 2, 2, and no third call follows.
        return read == 2;
    });
    // A stop asked for by the callback is no failure: the run returns true and keeps the lines
    // written so far.
    EXPECT_TRUE(converter.Run());
    EXPECT_EQ(calls, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 1}, {2, 2}}));
    // Two lines and the empty piece after the last CR LF.
    EXPECT_EQ(Split(ReadBytes(Lif()), "\r\n").size(), 3u);
}

TEST_F(ForeignDictConverterTest, TheOutputIsAcceptedByTheLifReader) {
    const Outcome outcome =
        Convert("casa\r\nNoun 1a (old) house; home [ Human+\"+Gen=f\"]\r\nVerb 3 ~ up: a; b\r\n"
                "Xyz. 0 thing\r\nAdj. ff big\\\r\nHaus\r\nNoun 1 house [ Neuter+=5\\\r\n"
                "geben\r\nVerb 1 ~ auf: give up [ Separable+=\\\r\n");
    // The entry "casa" gives six lines: "house", "home", "a", "b", "thing" and "big". "Haus" and
    // "geben" add one each.
    ASSERT_EQ(outcome.lines.size(), 8u);
    EXPECT_EQ(outcome.rejected, 0u);
    LifImporter importer;
    ASSERT_TRUE(importer.OpenLif(AREA_AS_GIVEN, CDynString(Lif().c_str())));
    // Counted so that a reader that reaches its end too early is noticed; the loop alone would
    // pass with no record read.
    std::size_t senses = 0;
    for (LifRecord record = importer.ReadRecord(false); record.kind != LifLineKind::kEnd;
         record = importer.ReadRecord(false)) {
        EXPECT_EQ(record.kind, LifLineKind::kSense)
            << std::string(importer.CurrentLine().GetStr(), importer.CurrentLine().GetLength());
        ++senses;
    }
    EXPECT_EQ(senses, 8u);
}

} // namespace
