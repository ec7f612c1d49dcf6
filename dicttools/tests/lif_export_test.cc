/*
 * Checks the export of a dictionary to tab-separated LIF lines at two levels. Whole runs create a
 * dictionary file in the fixture's directory, run the exporter on it and compare the output bytes,
 * counts, messages and report. Two tests instead call ExportHeadwords with an in-memory table and
 * dictionary, which can repeat a key or fail a read on demand. The last test sends about 200
 * generated lines through import and export twice, so it relies on the importer as well.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/table.h"
#include "dicttools/lif_export_request.h"
#include "dicttools/lif_exporter.h"
#include "dicttools/lif_importer.h"
#include "dicttools/lif_tool_texts.h"
#include "dicttools/tests/tool_run_fixture.h"
#include "model/entry_handle.h"
#include "model/simple_word_ref.h"

namespace {

// The lines of a LIF text, each without its CR LF.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // A last line without CR LF still counts: its end is the end of the text, and the step of
        // 2 below then passes the size and ends the loop. "a\r\nb" gives "a" and "b".
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Field `index` (from 0) of a LIF line.
std::string Field(const std::string& line, int index) {
    std::istringstream in(line);
    std::string field;
    // Reads index + 1 fields and keeps the last one. The line must have that many: once the stream
    // has ended, getline leaves the string as it was, so the last field would come back instead.
    for (int i = 0; i <= index; ++i) {
        std::getline(in, field, '\t');
    }
    return field;
}

// Part of speech 3, tag 0, origin "PMCONV" and number 42 are fixed, so the expected lines below
// end in the root followed by "0", "PMCONV" and "42".
CEntryHandle Sense(const char* root, const char* translation, const char* phrase = "") {
    CEntryHandle sense(root, 3, 0, CAttrValues(), CFeatureBits(), translation, "", phrase);
    sense.SetExText("PMCONV");
    sense.SetExNumber2(42);
    return sense;
}

CSimpleWordRef WordOf(std::initializer_list<CEntryHandle> senses) {
    CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
    for (const CEntryHandle& sense : senses) {
        word.AddEntry(sense);
    }
    return word;
}

class LifExportTest : public ToolRunFixture {
protected:
    // Creates the dictionary `base` (a path without extension in the
    // directory) holding the words.
    void Create(const std::string& base, std::initializer_list<CSimpleWordRef> words) const {
        // The dictionary object lives only inside this method, so it is destroyed before a test
        // exports the file it made.
        CIsamDictionary dictionary(kLangEnglish, kLangSpanish, CDynString(Path(base).c_str()),
                                   CIsamDictionary::kCreate, CDynString());
        ASSERT_EQ(dictionary.GetStatus(), 0);
        // The word is copied because AddEntry takes a pointer to a non-const word, while the
        // elements of an initializer_list are const.
        for (CSimpleWordRef word : words) {
            ASSERT_TRUE(dictionary.AddEntry(&word));
        }
    }

    // Prepares and runs one export and hands the exporter back, so that the caller can still read
    // its counts or close its report. The result is null when the request is refused; `ran` then
    // keeps the value the caller gave it.
    std::unique_ptr<LifExporter> Export(const std::string& dictionary, const std::string& lif,
                                        bool* ran = nullptr) {
        LifExportRequest request;
        request.dictionaryPath = CDynString(Path(dictionary).c_str());
        request.lifPath = CDynString(Path(lif).c_str());
        request.reportPath = CDynString(Path("export.txt").c_str());
        std::unique_ptr<LifExporter> exporter = PrepareLifExport(request);
        if (exporter != nullptr) {
            // The clock has to be in place before Run, since the head of a report carries the date
            // and time.
            exporter->SetReportClock(FixedClock);
            const bool result = exporter->Run();
            if (ran != nullptr) {
                *ran = result;
            }
        }
        return exporter;
    }

    // Imports the LIF file `lif` into the dictionary file `dictionary`.
    void Import(const std::string& lif, const std::string& dictionary) {
        LifImporter importer(CDynString(Path(dictionary).c_str()), CDynString(Path(lif).c_str()),
                             CDynString(Path("import.txt").c_str()), true, kLangEnglish,
                             kLangSpanish, CDynString());
        // A failed import prints the first message posted, if there is one, which tells more than
        // the bare false.
        ASSERT_TRUE(importer.Run(false)) << (Messages().empty() ? "" : Messages().front());
    }
};

// No headwords still means a successful run: out.lif is created with zero bytes, and no report is
// left open because nothing had to be reported.
TEST_F(LifExportTest, AnEmptyDictionaryGivesAnEmptyFile) {
    Create("es", {});
    bool ran = false;
    const auto exporter = Export("es.cds", "out.lif", &ran);
    ASSERT_TRUE(ran);
    EXPECT_EQ(exporter->GetReadCount(), 0);
    EXPECT_EQ(exporter->GetExportedCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("out.lif")));
    EXPECT_EQ(ReadBytes("out.lif"), "");
    EXPECT_FALSE(exporter->HasOpenReport());
}

// The expected line shows the nine fields: entry, translation, part of speech, specifications,
// comment, root, tag, origin and time. The three tabs after "3" enclose the empty specifications
// and comment.
TEST_F(LifExportTest, NamesOfNoLanguageExportWithoutAMessage) {
    Create("xx", {WordOf({Sense("take", "tomar")})});
    bool ran = false;
    const auto exporter = Export("xx.cds", "out.lif", &ran);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ReadBytes("out.lif"), "take\ttomar\t3\t\t\ttake\t0\tPMCONV\t42\r\n");
}

// The counts are of headwords, not lines: "take" has two senses, so three lines come from two
// headwords. "dog" is written first although it was added last, because the export follows key
// order.
TEST_F(LifExportTest, APhraseGetsItsRootInPlaceOfTheMark) {
    Create("es", {WordOf({Sense("take", "tomar"), Sense("take", "despegar", "~ off")}),
                  WordOf({Sense("dog", "perro")})});
    const auto exporter = Export("es.cds", "out.lif");
    EXPECT_EQ(exporter->GetReadCount(), 2);
    EXPECT_EQ(exporter->GetExportedCount(), 2);
    EXPECT_EQ(LinesOf(ReadBytes("out.lif")),
              (std::vector<std::string>{"dog\tperro\t3\t\t\tdog\t0\tPMCONV\t42",
                                        "take\ttomar\t3\t\t\ttake\t0\tPMCONV\t42",
                                        "take off\tdespegar\t3\t\t\ttake\t0\tPMCONV\t42"}));
}

TEST_F(LifExportTest, AnExistingFileIsReplacedButKeptWhenTheDictionaryCannotBeOpened) {
    dir_.Write("out.lif", "old lines\r\n");
    // Export leaves `ran` alone when no exporter is made. Starting from true, a false afterwards
    // shows that an exporter existed and that its Run failed.
    bool ran = true;
    Export("none.cds", "out.lif", &ran);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Messages(), std::vector<std::string>{kLifTextCannotOpen + Path("none.cds") + "."});
    EXPECT_EQ(ReadBytes("out.lif"), "old lines\r\n");

    Create("es", {WordOf({Sense("dog", "perro")})});
    Export("es.cds", "out.lif", &ran);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ReadBytes("out.lif"), "dog\tperro\t3\t\t\tdog\t0\tPMCONV\t42\r\n");
    // Sorted so that the order of the listing does not matter. The two names also show that
    // neither a temporary file nor export.txt remains after the runs.
    std::vector<std::string> names = Entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"es.CDS", "out.lif"}));
}

// Here the request itself is refused, so there is no exporter to run; a named but missing
// dictionary, as in the test before, gets as far as Run. The message has no path after it because
// the field is empty.
TEST_F(LifExportTest, AnEmptyDictionaryFieldGives807Alone) {
    EXPECT_EQ(PrepareLifExport(LifExportRequest()), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{kLifTextCannotOpen});
}

// An entry table over a list of keys, which may repeat: FindKey stands on
// the first key equal to the one sought, else the last before it, else the
// first; NextKey steps on through the list.
class KeyListTable : public CTable {
public:
    explicit KeyListTable(std::vector<std::string> keys)
        : CTable(nullptr), keys_(std::move(keys)) {}

    // The keys must be in rising byte order for the fallback to be the nearest one before. With
    // ALPHA, BETA, BETA, GAMMA, seeking "BETA" stops at index 1, the first of the two; "BLUE"
    // passes both and stands at index 2; "AAA" stays at 0.
    void FindKey(CDynString key) override {
        const std::string sought = Trimmed(key);
        position_ = 0;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] == sought) {
                position_ = static_cast<std::int64_t>(i);
                break;
            }
            if (keys_[i] < sought) {
                position_ = static_cast<std::int64_t>(i);
            }
        }
        Stand();
    }
    // Steps by position, not by key value, so a repeated key is met a second time. The position
    // may run past the list; Stand turns that into the end of the table.
    void NextKey() override {
        ++position_;
        Stand();
    }

    // The remaining overrides store nothing and give neutral answers, except that LockFile reports
    // success and Count gives the length of the list, repeats included: 4 for ALPHA, BETA, BETA,
    // GAMMA.
    CDynString Reserved1() override { return {}; }
    std::int32_t Count() override { return static_cast<std::int32_t>(keys_.size()); }
    void SetName(CDynString) override {}
    CDynString GetName() override { return {}; }
    bool LockFile() override { return true; }
    void UnlockFile() override {}
    bool Create(CDynString, CDynString, CDynString, std::uint8_t) override { return false; }
    void ReadRecord() override {}
    void LockRecord() override {}
    void UnlockRecord() override {}
    void Reserved2() override {}
    void WriteRecord() override {}
    void DeleteRecord() override {}
    std::int32_t Reserved3() override { return 0; }
    void FindExact(CDynString) override {}
    void PrevKey() override {}
    void FirstKey() override {}
    void LastKey() override {}
    std::int32_t Reserved4() override { return 0; }
    CDynString PositionAtPercent(std::int32_t) override { return {}; }

private:
    // Cuts blanks at both ends, so a padded key compares equal to a listed one. For "  BETA " the
    // first letter is at 2 and the last at 5, which makes a length of 5 + 1 - 2 = 4; a key of
    // blanks gives an empty string.
    static std::string Trimmed(const CDynString& key) {
        std::string text(key.GetStr(), key.GetLength());
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos
                   ? ""
                   : text.substr(first, text.find_last_not_of(' ') + 1 - first);
    }
    // Publishes the position to the users of the table. Past the end, or with an empty list, it
    // sets the end-of-table status and leaves current_key_ on the key before.
    void Stand() {
        if (keys_.empty() || position_ >= static_cast<std::int64_t>(keys_.size())) {
            status_ = TBL_ENDOFTABLE;
            return;
        }
        current_key_ = CDynString(keys_[static_cast<std::size_t>(position_)].c_str());
    }

    std::vector<std::string> keys_;
};

// A dictionary of one sense per key; the read of `failing` fails and leaves
// the word as the read before left it.
class OneSenseDictionary : public CDictionary {
public:
    explicit OneSenseDictionary(std::string failing)
        : CDictionary(kLangEnglish, kLangSpanish), failing_(std::move(failing)) {}

    // A good read makes a word whose root is the key in lower case, so "BETA" gives "beta" with
    // the translation "t". The failing read returns false but still fills `word` with the previous
    // senses: an exporter that ignored the result would write "alpha" a second time.
    bool FindEntry(CDynString key, CWordRef* word) override {
        // Each read starts from status 0, so the error of a failed read lasts until the next one.
        SetStatus(0);
        if (std::string(key.GetStr()) == failing_) {
            Fill(*word);
            SetStatus(TBL_CORRUPT_FILE);
            return false;
        }
        std::string root(key.GetStr());
        std::transform(root.begin(), root.end(), root.begin(), ::tolower);
        last_ = WordOf({Sense(root.c_str(), "t")});
        Fill(*word);
        return true;
    }
    bool ReadNearest(CDynString, CWordRef*) override { return false; }
    bool FindLongestPrefix(CDynString, std::uint8_t*, CWordRef*) override { return false; }
    bool Contains(CDynString) override { return true; }
    bool StepHeadword(std::int32_t, std::uint8_t, CWordRef*) override { return false; }

private:
    // `word` gets the senses of the word read last.
    void Fill(CWordRef& word) const {
        // The caller may pass the same word for several keys, so the old senses go first;
        // otherwise they would pile up.
        word.ClearEntries();
        for (std::uint8_t i = 0; i < last_.GetEntryCount(); ++i) {
            word.AddEntry(last_.GetEntryAt(i));
        }
    }

    std::string failing_;
    CSimpleWordRef last_;
};

// Four table entries must give three lines and a read count of 3: the second BETA is passed over
// without being counted.
TEST_F(LifExportTest, AKeyGivenTwiceIsExportedOnce) {
    KeyListTable table({"ALPHA", "BETA", "BETA", "GAMMA"});
    OneSenseDictionary dictionary("");
    // Run is not called, so the path given here is not opened; the keys and words come from the
    // two objects above.
    LifExporter exporter(CDynString("es.cds"), CDynString(Path("out.lif").c_str()),
                         CDynString(Path("export.txt").c_str()), true, kLangEnglish, kLangSpanish,
                         CDynString());
    auto lif = OpenBufferedWrite(AREA_AS_GIVEN, CDynString(Path("out.lif").c_str()), 't');
    exporter.ExportHeadwords(table, dictionary, *lif);
    // Destroying the file writes out what it has buffered; the bytes are compared only after that.
    lif.reset();
    EXPECT_EQ(LinesOf(ReadBytes("out.lif")),
              (std::vector<std::string>{"alpha\tt\t3\t\t\talpha\t0\tPMCONV\t42",
                                        "beta\tt\t3\t\t\tbeta\t0\tPMCONV\t42",
                                        "gamma\tt\t3\t\t\tgamma\t0\tPMCONV\t42"}));
    EXPECT_EQ(exporter.GetReadCount(), 3);
}

TEST_F(LifExportTest, AFailedReadIsReportedAloneAndNotCounted) {
    KeyListTable table({"ALPHA", "BETA", "GAMMA"});
    OneSenseDictionary dictionary("BETA");
    LifExporter exporter(CDynString(Path("es.cds").c_str()), CDynString(Path("out.lif").c_str()),
                         CDynString(Path("export.txt").c_str()), true, kLangEnglish, kLangSpanish,
                         CDynString());
    exporter.SetReportClock(FixedClock);
    int calls = 0;
    // The callback returns false, and the export goes on after it. Its three calls show that the
    // failed key BETA counts as progress too.
    exporter.SetProgressCallback([&calls](std::int32_t, std::int32_t) {
        ++calls;
        return false;
    });
    auto lif = OpenBufferedWrite(AREA_AS_GIVEN, CDynString(Path("out.lif").c_str()), 't');
    exporter.ExportHeadwords(table, dictionary, *lif);
    lif.reset();
    // The report must be closed before its bytes are read below.
    exporter.CloseReport();
    EXPECT_EQ(LinesOf(ReadBytes("out.lif")),
              (std::vector<std::string>{"alpha\tt\t3\t\t\talpha\t0\tPMCONV\t42",
                                        "gamma\tt\t3\t\t\tgamma\t0\tPMCONV\t42"}));
    // The failed key is in the read count but not in the exported count: 3 keys, 2 lines. The
    // status ends at 0 because the read of GAMMA came after the failure.
    EXPECT_EQ(exporter.GetReadCount(), 3);
    EXPECT_EQ(exporter.GetExportedCount(), 2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(dictionary.GetStatus(), 0);
    // The title is taken without the last two bytes of its array.
    const std::string title(kExportTextReportTitle, sizeof kExportTextReportTitle - 2);
    // The date and time are written without leading zeros, as in "9:5". After the head comes one
    // line for BETA, with nothing after the colon.
    EXPECT_EQ(ReadBytes("export.txt"),
              title + "\r\nFecha: 3/7/2026  Hora: 9:5\r\nDiccionario: " + Path("es.cds") +
                  "\r\nArchivo LIF: " + Path("out.lif") + "\r\n\r\nBETA : \r\n");
}

// The tab inside "pe\trro" would split the translation into two fields, so "dog" is left out whole
// while "cat" is still written. Run returns true all the same; the loss shows in the message, the
// report and the counts, 2 read and 1 exported.
TEST_F(LifExportTest, AHeadwordThatCannotBeWrittenIsReportedWith809) {
    Create("es", {WordOf({Sense("dog", "pe\trro")}), WordOf({Sense("cat", "gato")})});
    bool ran = false;
    const auto exporter = Export("es.cds", "out.lif", &ran);
    ASSERT_TRUE(ran);
    EXPECT_EQ(exporter->GetReadCount(), 2);
    EXPECT_EQ(exporter->GetExportedCount(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{kExportTextWriteError + Path("out.lif") + "."});
    EXPECT_EQ(ReadBytes("out.lif"), "cat\tgato\t3\t\t\tcat\t0\tPMCONV\t42\r\n");
    exporter->CloseReport();
    const std::string report = ReadBytes("export.txt");
    EXPECT_NE(report.find("\r\n\r\nDOG : \r\n"), std::string::npos) << report;
}

// About 200 lines: every part of speech 0 to 23, several senses per root, a
// root that comes back after others, phrases (some with "~"),
// specifications with values, comments, tags 0 to 255, origins and time
// stamps to the ends of 32 bits, two rejected lines.
std::string RoundTripFixture() {
    static const char* const kSpecs[] = {"", "+Human", "+GerSepVerb=ab,an",
                                         "+Human+GerSepVerb=ab,an"};
    static const char* const kOrigins[] = {"", "PMCONV", "LEXEDIT"};
    static const char* const kTimes[] = {"0", "1", "2147483647", "-2147483648", "977000000"};
    std::string text;
    for (int i = 0; i < 196; ++i) {
        // Two lines in a row share a root: 0 and 1 give "waa", 2 and 3 give "wab", and the last,
        // 195, gives headword 97 and "wdt". The 98 headwords take the parts of speech 0 to 23 four
        // times over.
        const int headword = i / 2;
        const std::string root = std::string("w") + static_cast<char>('a' + headword / 26 % 26) +
                                 static_cast<char>('a' + headword % 26);
        const int partOfSpeech = headword % 24;
        // Tag 255 only where English inflects: elsewhere it reads back as 0.
        const int tag = (partOfSpeech == 1 || partOfSpeech == 3) ? (i * 37) % 256 : (i * 37) % 255;
        std::string entry = root;
        if (i % 10 == 3) {
            entry = root + " up";
        } else if (i % 10 == 7) {
            entry = "~ down";
        }
        text += entry + "\tt" + std::to_string(i) + "\t" + std::to_string(partOfSpeech) + "\t" +
                kSpecs[i % 4] + "\t" + (i % 3 == 0 ? "c" + std::to_string(i) : "") + "\t" +
                (i % 5 == 0 ? "" : root) + "\t" + std::to_string(tag) + "\t" + kOrigins[i % 3] +
                "\t" + kTimes[i % 5] + "\r\n";
        // "waa" returns here after "wby", far from its first two senses, and "zebra" and "zoom"
        // come before later roots that sort ahead of them. The export has to bring both cases into
        // key order.
        if (i == 100) {
            text += "waa\tagain\t1\t\t\twaa\t4\t\t7\r\n";
            text += "zebra\tcebra\t1\t\t\tzebra\t255\tPMCONV\t-1\r\n";
            text += "zoom\tzumbar\t3\t\t\tzoom\t255\t\t0\r\n";
            text += "tree\t\xE1rbol\t99\t\t\ttree\t0\t\t0\r\n";
        }
    }
    // This line has an empty entry field and is not accepted.
    text += "\tno entry\t1\r\n";
    return text;
}

// The line an accepted line is exported as: part of speech 0 reads as a
// noun, "~" becomes the root, an empty field 6 the root.
std::string Exported(const std::string& line) {
    std::vector<std::string> fields;
    for (int i = 0; i < 9; ++i) {
        fields.push_back(Field(line, i));
    }
    // The root must be known before the "~" is replaced below. Without field 6 it is the first
    // word of the entry, or the whole entry if that has no blank.
    if (fields[5].empty()) {
        fields[5] = fields[0].substr(0, fields[0].find(' '));
    }
    if (fields[2] == "0") {
        fields[2] = "1";
    }
    // One replacement is enough, as a fixture line has one "~" at most: "~ down" with the root
    // "wad" becomes "wad down".
    if (const std::size_t mark = fields[0].find('~'); mark != std::string::npos) {
        fields[0].replace(mark, 1, fields[5]);
    }
    std::string out = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        out += "\t" + fields[i];
    }
    return out;
}

TEST_F(LifExportTest, ImportThenExportGivesTheAcceptedLinesInKeyOrder) {
    const std::string fixture = RoundTripFixture();
    dir_.Write("in.lif", fixture);
    Import("in.lif", "es.cds");
    bool ran = false;
    Export("es.cds", "out.lif", &ran);
    ASSERT_TRUE(ran);

    std::vector<std::string> expected;
    for (const std::string& line : LinesOf(fixture)) {
        // The importer's own parser decides which lines count as accepted, so the expectation
        // follows its rules instead of repeating them.
        if (LifImporter::ParseRecord(CDynString(line.c_str()), false).kind == LifLineKind::kSense) {
            expected.push_back(Exported(line));
        }
    }
    // Guards against a comparison of next to nothing, should the parser begin to refuse lines: 201
    // lines less the two rejected leave 199.
    ASSERT_GT(expected.size(), 190u);
    const std::vector<std::string> written = LinesOf(ReadBytes("out.lif"));
    // Compares the keys of neighbouring roots, field 6 of the line. Equal keys are allowed because
    // a headword with several senses has several lines.
    for (std::size_t i = 1; i < written.size(); ++i) {
        EXPECT_LE(CompareEntryKeys(MakeEntryKey(Field(written[i - 1], 5).c_str(), kLangEnglish),
                                   MakeEntryKey(Field(written[i], 5).c_str(), kLangEnglish)),
                  0)
            << written[i];
    }
    // The expected lines are in input order and the written ones in key order, so both are sorted;
    // this checks the content, and the loop above the order.
    std::vector<std::string> sortedExpected = expected;
    std::vector<std::string> sortedWritten = written;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    std::sort(sortedWritten.begin(), sortedWritten.end());
    EXPECT_EQ(sortedWritten, sortedExpected);

    // A second cycle gives the same file.
    Import("out.lif", "es2.cds");
    Export("es2.cds", "out2.lif", &ran);
    ASSERT_TRUE(ran);
    // The first export has already filled in the roots and replaced the "~", so nothing is left to
    // normalize and the files must agree byte for byte, the order of the senses included.
    EXPECT_EQ(ReadBytes("out2.lif"), ReadBytes("out.lif"));
}

} // namespace
