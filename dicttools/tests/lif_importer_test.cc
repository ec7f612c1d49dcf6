/*
 * Checks how LIF text becomes records, at two levels. The first tests hand single lines to the
 * static functions ParseRecord and NextField, with no file involved. The later ones write small
 * files, open them with OpenLif and call ReadRecord until the end, looking at the current line,
 * the line number and the guess about UTF-8 on the way. A record carries a filled sense only if
 * its kind is kSense; the other kinds leave the sense empty.
 */
#include "dicttools/lif_importer.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/tests/temp_directory.h"

namespace {

// Takes the length from the string itself, so a zero byte inside would be kept and show up in a
// comparison.
std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// One row of the parser table: the line, the filter switch and the result expected. The fields
// after the rejection are compared for accepted lines only.
struct Case {
    std::string line;
    bool filter = false;
    LifLineKind kind = LifLineKind::kSense;
    LifRejection rejection = LifRejection::kNone;
    // For accepted lines:
    std::string root;
    // The text of a phrase such as "give up", which the sense keeps as its note text; empty if the
    // line is the headword itself.
    std::string phrase;
    int partOfSpeech = 0;
    int tag = 0;
    std::int32_t time = 0;
};

// The last arguments default to 0, the values that empty tag and time fields give.
Case Accepted(std::string line, bool filter, std::string root, std::string phrase, int partOfSpeech,
              int tag = 0, std::int32_t time = 0) {
    return Case{std::move(line),
                filter,
                LifLineKind::kSense,
                LifRejection::kNone,
                std::move(root),
                std::move(phrase),
                partOfSpeech,
                tag,
                time};
}

// The expected texts and numbers stay empty, as a refused line has no sense to compare them with.
Case Refused(std::string line, bool filter, LifRejection rejection) {
    return Case{std::move(line), filter, LifLineKind::kRejected, rejection, "", "", 0, 0, 0};
}

// A line of the given fields joined by TAB.
std::string Line(const std::vector<std::string>& fields) {
    // Empty fields keep their TABs, so {"give up", "", "3"} becomes "give up", two TABs and "3",
    // and the part of speech stays in field 3.
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : "\t") + fields[i];
    }
    return line;
}

// A single-word noun line "casa" with field `number` (3, 7 or 9) set.
std::string CasaWith(std::size_t number, const std::string& value) {
    // Nine fields are laid down whatever the number, so the line has its eight TABs and cannot be
    // refused for lacking one. Fields are counted from 1, hence the index number - 1.
    std::vector<std::string> fields(9);
    fields[0] = "casa";
    fields[number - 1] = value;
    return Line(fields);
}

// Covers how root and phrase are found. With field 6 empty the root is the first word: "give up"
// gives "give", and " casa" gives nothing before the blank and is refused. If field 6 is filled,
// it must occur in the phrase in the same case, so "Make" does not fit "make up"; a "~" in the
// phrase also satisfies this.
TEST(LifImporterTest, LinesGiveSensesOrRejections) {
    using R = LifRejection;
    // The second argument is the filter. With it on, a phrase is refused as a verb (3) but passes
    // as a noun (1), and part of speech 2 is refused while 5 passes. The limits are tested from
    // both sides: 23 and 24, 255 and 300, 255 and 256 characters, and the two ends of 32 bits. The
    // lowest number is written -2147483647 - 1 because 2147483648 does not fit an int before the
    // minus applies.
    const std::vector<Case> cases = {
        Accepted("casa", false, "casa", "", 1),
        Accepted(Line({"give up", "", "3", "", "", "give"}), false, "give", "give up", 3),
        Refused(Line({"give up", "", "3", "", "", "give"}), true, R::kVerbPhraseFiltered),
        Accepted(Line({"give up", "", "1", "", "", "give"}), true, "give", "give up", 1),
        Accepted(Line({"~ up", "", "3", "", "", "give"}), false, "give", "~ up", 3),
        Accepted(Line({"give up", "", "3"}), false, "give", "give up", 3),
        // Field 6 equal to field 1 is the headword itself, of several words
        // too; a root of several words may head a phrase.
        Accepted(Line({"ice cream", "helado", "1", "", "", "ice cream"}), false, "ice cream", "",
                 1),
        Accepted(Line({"ice cream cone", "", "1", "", "", "ice cream"}), false, "ice cream",
                 "ice cream cone", 1),
        Accepted(Line({"give up", "", "3", "", "", "give up"}), false, "give up", "", 3),
        Refused(Line({"give up", "", "3", "", "", "give up"}), true, R::kVerbPhraseFiltered),
        Refused(Line({"make up", "", "3", "", "", "make it"}), false, R::kRootNotInPhrase),
        Refused(Line({"make up", "", "3", "", "", "take"}), false, R::kRootNotInPhrase),
        Refused(Line({"make up", "", "3", "", "", "Make"}), false, R::kRootNotInPhrase),
        Refused(Line({"casa", "", "", "", "", "Casa"}), false, R::kRootDiffers),
        Accepted(Line({"casa", "", "", "", "", "casa"}), false, "casa", "", 1),
        // Field 3: digits only, up to 23; 0 and empty are nouns.
        Accepted(CasaWith(3, "01"), false, "casa", "", 1),
        Accepted(CasaWith(3, "0"), false, "casa", "", 1),
        Accepted(CasaWith(3, "23"), false, "casa", "", 23),
        Refused(CasaWith(3, "-1"), false, R::kPartOfSpeechNotDigits),
        Refused(CasaWith(3, "n"), false, R::kPartOfSpeechNotDigits),
        Refused(CasaWith(3, " 1"), false, R::kPartOfSpeechNotDigits),
        Refused(CasaWith(3, "24"), false, R::kPartOfSpeechTooLarge),
        Refused(CasaWith(3, "256"), false, R::kPartOfSpeechTooLarge),
        Refused(CasaWith(3, "99999999999999999999999"), false, R::kPartOfSpeechTooLarge),
        Refused(CasaWith(3, "2"), true, R::kPartOfSpeechFiltered),
        Accepted(CasaWith(3, "5"), true, "casa", "", 5),
        // Field 7: the number rule, 0 to 255.
        Accepted(CasaWith(7, "x"), false, "casa", "", 1, 0),
        Accepted(CasaWith(7, " 2"), false, "casa", "", 1, 2),
        Accepted(CasaWith(7, "+7"), false, "casa", "", 1, 7),
        Accepted(CasaWith(7, "255"), false, "casa", "", 1, 255),
        Refused(CasaWith(7, "300"), false, R::kTagOutOfRange),
        Refused(CasaWith(7, "-1"), false, R::kTagOutOfRange),
        // Field 9: digits with an optional "-", 32 bits.
        Refused(CasaWith(9, "123a"), false, R::kTimeNotNumber),
        Refused(CasaWith(9, "1 2"), false, R::kTimeNotNumber),
        Refused(CasaWith(9, "-"), false, R::kTimeNotNumber),
        Refused(CasaWith(9, "+5"), false, R::kTimeNotNumber),
        Accepted(CasaWith(9, ""), false, "casa", "", 1, 0, 0),
        Accepted(CasaWith(9, "2147483647"), false, "casa", "", 1, 0, 2147483647),
        Accepted(CasaWith(9, "-2147483648"), false, "casa", "", 1, 0, -2147483647 - 1),
        Refused(CasaWith(9, "2147483648"), false, R::kTimeOutOfRange),
        Refused(CasaWith(9, "-2147483649"), false, R::kTimeOutOfRange),
        Refused(CasaWith(9, "99999999999999999999999"), false, R::kTimeOutOfRange),
        // Text after the ninth field is ignored.
        Accepted(CasaWith(9, "5") + "\tmore\t1", false, "casa", "", 1, 0, 5),
        // Empty lines are skipped; an empty first field is a rejection.
        Case{"", false, LifLineKind::kEmpty, LifRejection::kNone, "", "", 0, 0, 0},
        Refused(Line({"", "house", "1"}), false, R::kEmptyEntryText),
        Refused("\t", false, R::kEmptyEntryText),
        Refused(Line({" casa", "", "1"}), false, R::kEmptyRoot),
        // Without a TAB a line is one word: words not separated by TABs are
        // no fields.
        Refused(" casa", false, R::kWordsWithoutTab),
        Refused("this is no entry", false, R::kWordsWithoutTab),
        Refused("casa house 1  casa 0  0", false, R::kWordsWithoutTab),
        // What an entry keeps of a text is 255 characters; attribute
        // specifications may be longer.
        Accepted(Line({std::string(255, 'a'), std::string(255, 'b'), "1", "", std::string(255, 'c'),
                       "", "", std::string(255, 'd')}),
                 false, std::string(255, 'a'), "", 1),
        Refused(Line({std::string(256, 'a')}), false, R::kFieldTooLong),
        Refused(Line({"casa", std::string(256, 'b')}), false, R::kFieldTooLong),
        Refused(Line({"casa", "", "", "", std::string(256, 'c')}), false, R::kFieldTooLong),
        Refused(Line({"casa", "", "", "", "", std::string(256, 'a')}), false, R::kFieldTooLong),
        Refused(Line({"casa", "", "", "", "", "", "", std::string(256, 'd')}), false,
                R::kFieldTooLong),
        Accepted(Line({"casa", "", "", "+Human=" + std::string(300, 'x')}), false, "casa", "", 1),
        Accepted(Line({" casa", "", "", "", "", "casa"}), false, "casa", " casa", 1),
    };
    for (const Case& c : cases) {
        // Names the line in a failure message; otherwise the rows could not be told apart.
        SCOPED_TRACE("line \"" + c.line + "\"" + (c.filter ? " filtered" : ""));
        const LifRecord record = LifImporter::ParseRecord(c.line.c_str(), c.filter);
        EXPECT_EQ(record.kind, c.kind);
        EXPECT_EQ(record.rejection, c.rejection);
        // Rejected and empty lines end here. Their sense has to be empty, and its getters are not
        // called.
        if (c.kind != LifLineKind::kSense) {
            EXPECT_TRUE(record.sense.IsEmpty());
            continue;
        }
        ASSERT_FALSE(record.sense.IsEmpty());
        EXPECT_EQ(Text(record.sense.GetRoot()), c.root);
        // The surface form is set from the root, not from the phrase: for "give up" both are
        // "give".
        EXPECT_EQ(Text(record.sense.GetSurface()), c.root);
        EXPECT_EQ(Text(record.sense.GetNoteText()), c.phrase);
        EXPECT_EQ(record.sense.GetPartOfSpeech(), c.partOfSpeech);
        EXPECT_EQ(record.sense.GetTag(), c.tag);
        // The time of field 9, compared as a signed 32-bit number.
        EXPECT_EQ(record.sense.GetExNumber2(), c.time);
    }
}

// Fills the nine fields with different values, so two fields that were swapped would show. Field 2
// arrives as the alternative text, 4 as attributes, 5 as the form text, 8 as the extra text and 9
// as the second extra number.
TEST(LifImporterTest, FieldsFillTheSense) {
    const LifRecord record = LifImporter::ParseRecord(
        "perro\tdog\t1\t+Human+Count=1,2\ta pet\tperro\t5\tPMCONV\t77", false);
    ASSERT_EQ(record.kind, LifLineKind::kSense);
    const CEntryHandle& sense = record.sense;
    EXPECT_EQ(Text(sense.GetAltText()), "dog");
    EXPECT_EQ(Text(sense.GetFormText()), "a pet");
    EXPECT_EQ(Text(sense.GetAttrSpecs().ToString()), "+Human+Count=1,2");
    EXPECT_EQ(Text(sense.GetExText()), "PMCONV");
    // No field of the line holds 999; the parser sets it by itself.
    EXPECT_EQ(sense.GetLanguage(), 999);
    EXPECT_EQ(record.sense.GetExNumber2(), 77);

    // A line that stops early is complete: fields it does not reach count as empty.
    const LifRecord bare = LifImporter::ParseRecord("casa", false);
    EXPECT_EQ(Text(bare.sense.GetAltText()), "");
    EXPECT_EQ(bare.sense.GetAttrSpecs().GetCount(), 0u);
}

// The line has four fields: "a", an empty one, "b" and the empty one after the last TAB. The fifth
// call asks past the end and must give an empty text with the position left at the length, 5, so a
// caller may ask for nine fields of a short line.
TEST(LifImporterTest, NextFieldSplitsAtEveryTab) {
    const CDynString line("a\t\tb\t");
    std::uint32_t position = 0;
    std::vector<std::string> fields;
    for (int i = 0; i < 5; ++i) {
        fields.push_back(Text(LifImporter::NextField(line, position)));
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "", "b", "", ""}));
    EXPECT_EQ(position, line.GetLength());
}

// Holds one importer for the whole test, so reading a second file also checks that OpenLif starts
// afresh.
class LifFileTest : public ::testing::Test {
protected:
    // The file areas are pointed at the test directory before a file is opened. The tests
    // themselves pass full paths with AREA_AS_GIVEN.
    void SetUp() override { InitFileAreas(dir_.Path().c_str()); }

    // Opens a file of `content` and reads it to its end: per line the kind
    // and, for rejections, the reason, with CurrentLine.
    std::vector<std::string> ReadAll(const std::string& content) {
        dir_.Write("in.lif", content);
        EXPECT_TRUE(importer_.OpenLif(AREA_AS_GIVEN, (dir_ / "in.lif").c_str()));
        std::vector<std::string> seen;
        // The limit ends the loop if the importer should never report the end. Test content
        // therefore has to stay below 100 lines, or the list is cut short.
        for (int guard = 0; guard < 100; ++guard) {
            const LifRecord record = importer_.ReadRecord(false);
            // CurrentLine belongs to the record just read, so it is fetched after ReadRecord and
            // before the next call.
            const std::string line = Text(importer_.CurrentLine());
            switch (record.kind) {
            case LifLineKind::kSense:
                seen.push_back("sense " + Text(record.sense.GetRoot()) + " [" + line + "]");
                break;
            case LifLineKind::kRejected:
                seen.push_back(std::string("rejected ") + LifRejectionText(record.rejection));
                break;
            case LifLineKind::kEmpty:
                seen.push_back("empty");
                break;
            case LifLineKind::kEnd:
                return seen;
            case LifLineKind::kReadError:
                seen.push_back("read error");
                // A read error ends the list as the end of the file does, but leaves its own mark
                // in it.
                return seen;
            }
        }
        return seen;
    }

    // Declared before the importer because members are destroyed in reverse order: the importer
    // goes first, the directory with its file after it.
    TempDirectory dir_;
    LifImporter importer_;
};

// A carriage return is dropped wherever it stands, so the one inside "ga\rto" gives "gato". Only
// the line feed ends a line, and a last line without one is still read.
TEST_F(LifFileTest, LinesEndAtLineFeedsWithCarriageReturnsDropped) {
    EXPECT_EQ(ReadAll("casa\r\nperro\tdog\r\n\r\n\nga\rto\ncielo"),
              (std::vector<std::string>{"sense casa [casa]", "sense perro [perro\tdog]", "empty",
                                        "empty", "sense gato [gato]", "sense cielo [cielo]"}));
    EXPECT_EQ(importer_.CurrentLineNumber(), 6u) << "empty lines and a last line without LF count";
    EXPECT_EQ(ReadAll(""), std::vector<std::string>{});
    // Opening the empty file has set the count back from 6 to 0.
    EXPECT_EQ(importer_.CurrentLineNumber(), 0u);
}

// A line that is refused must be used up as a whole. If the rest of the overlong line, or the part
// after the zero byte, came out as a line of its own, there would be more than four results.
TEST_F(LifFileTest, OverlongLinesAndZeroBytesAreRejectedWithoutHarmingTheNext) {
    const std::string longLine(LifImporter::kMaxLineLength + 10, 'a');
    // A line of the most bytes a line takes, most of them attribute
    // specifications, which are not cut to what an entry's texts hold.
    const std::string fitting = "bb\t\t\t" + std::string(LifImporter::kMaxLineLength - 5, 'b');
    // The length 6 is given for the line with the zero byte, since a plain literal would end at
    // that byte and lose "sa" and the line feed.
    const std::vector<std::string> seen =
        ReadAll(longLine + "\n" + fitting + "\n" + std::string("ca\0sa\n", 6) + "perro\n");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::string("rejected ") + LifRejectionText(LifRejection::kLineTooLong));
    EXPECT_EQ(seen[1].substr(0, 8), "sense bb");
    EXPECT_EQ(seen[2], std::string("rejected ") + LifRejectionText(LifRejection::kZeroByte));
    EXPECT_EQ(seen[3], "sense perro [perro]");
}

// Reading without an open file counts as the end and not as a read error, both before the first
// OpenLif and after one that failed.
TEST_F(LifFileTest, UnopenedOrMissingFileReadsNothing) {
    EXPECT_EQ(importer_.ReadRecord(false).kind, LifLineKind::kEnd);
    EXPECT_FALSE(importer_.OpenLif(AREA_AS_GIVEN, (dir_ / "missing.lif").c_str()));
    EXPECT_EQ(importer_.ReadRecord(false).kind, LifLineKind::kEnd);
}

TEST_F(LifFileTest, Utf8FilesAreNoticedButReadAsBytes) {
    // A file counts as UTF-8 only if it has some character beyond ASCII and each such character is
    // well formed. One Windows-1252 line is enough to decide against it, as the third case shows.
    const struct {
        std::string content;
        bool utf8;
    } cases[] = {
        {"ni\xC3\xB1o\tchild\ncasa\n", true},  // UTF-8 "niño"
        {"ni\xF1o\tchild\n", false},           // Windows-1252 "niño"
        {"ni\xC3\xB1o\nca\xF1\xF3n\n", false}, // one line of each
        {"casa\thouse\n", false},              // ASCII alone proves nothing
        {"\xC0\xAF\n", false},                 // an overlong form
        {"\xED\xA0\x80\n", false},             // a surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // A new importer per case, so that no finding is carried over from the file before.
        LifImporter importer;
        dir_.Write("enc.lif", c.content);
        ASSERT_TRUE(importer.OpenLif(AREA_AS_GIVEN, (dir_ / "enc.lif").c_str()));
        CDynString first;
        while (importer.ReadRecord(false).kind != LifLineKind::kEnd) {
            // Keeps the first line that is not empty, while the loop reads on to the end.
            if (first.GetLength() == 0) {
                first = importer.CurrentLine();
            }
        }
        // Asked after the last record, because a later line can still overturn the guess.
        EXPECT_EQ(importer.LooksLikeUtf8(), c.utf8);
        // The bytes come as they are, whatever the file looks like.
        EXPECT_EQ(Text(first), c.content.substr(0, c.content.find('\n')));
    }
}

} // namespace
