/*
 * Checks how one sense becomes a LIF line, how the lines of a headword reach a file, and that the
 * importer reads them back with equal fields. Senses are described by plain SenseFields rows,
 * which the helpers turn into entry handles and words. The file tests write through a real
 * buffered file in a temporary directory and then read the raw bytes or open the file with
 * LifImporter.
 */
#include "dicttools/lif_exporter.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "dicttools/lif_importer.h"
#include "model/entry_handle.h"
#include "model/simple_word_ref.h"
#include "platform/tests/temp_directory.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The cases fill this by position, so the order of the members matters. {"casa"} alone gives part
// of speech 1, tag 0, time 0 and empty texts. The pointers are not owned: the strings must outlive
// the row, as literals and kLongRoot do.
struct SenseFields {
    const char* root;
    const char* phrase = "";
    const char* translation = "";
    std::uint8_t partOfSpeech = 1;
    const char* specs = "";
    const char* comment = "";
    std::uint8_t tag = 0;
    const char* origin = "";
    std::int32_t time = 0;
};

// The constructor takes the phrase last, unlike the row, where it is second. Specifications,
// origin and time have to be set afterwards.
CEntryHandle MakeSense(const SenseFields& f) {
    CEntryHandle sense(f.root, f.partOfSpeech, f.tag, CAttrValues(), CFeatureBits(), f.translation,
                       f.comment, f.phrase);
    sense.AttrSpecsRef().Parse(f.specs);
    sense.SetExText(f.origin);
    sense.SetExNumber2(f.time);
    return sense;
}

CSimpleWordRef MakeWord(const std::vector<SenseFields>& senses) {
    CSimpleWordRef word(1, 1000, 1001);
    for (const SenseFields& f : senses) {
        word.AddEntry(MakeSense(f));
    }
    return word;
}

// Binary mode keeps CR LF as two bytes on platforms that translate line ends.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A root that a phrase holding it twice would take past 255 characters.
const std::string kLongRoot(200, 'r');

// "~ it ~" shows that both marks are replaced, and "a~b" with "~ c" that a "~" brought in by the
// root is not replaced again. The long root would need 200 + 1 + 200 = 401 characters, over the
// 255 an entry keeps, so "~ ~" stays.
TEST(LifExporterTest, LinesHaveTheNineFieldsWithTheRootPutIntoThePhrase) {
    const struct {
        SenseFields sense;
        std::string line;
    } cases[] = {
        {{"casa"}, "casa\t\t1\t\t\tcasa\t0\t\t0"},
        {{"take", "~ off", "despegar", 3, "+Sep", "avión", 255, "PMCONV", -5},
         "take off\tdespegar\t3\t+Sep\tavión\ttake\t255\tPMCONV\t-5"},
        {{"take", "~ it ~"}, "take it take\t\t1\t\t\ttake\t0\t\t0"},
        {{"a~b", "~ c"}, "a~b c\t\t1\t\t\ta~b\t0\t\t0"},
        {{"give", "give up", "rendirse", 3}, "give up\trendirse\t3\t\t\tgive\t0\t\t0"},
        {{"casa", "", "", 1, "", "", 0, "", 2147483647}, "casa\t\t1\t\t\tcasa\t0\t\t2147483647"},
        // A root of several words is field 1 and field 6 alike.
        {{"ice cream", "", "helado"}, "ice cream\thelado\t1\t\t\tice cream\t0\t\t0"},
        // A phrase that the root would make longer than an entry keeps stays
        // as it is.
        {{kLongRoot.c_str(), "~ ~"}, "~ ~\t\t1\t\t\t" + kLongRoot + "\t0\t\t0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(LifExporter::LifLine(MakeSense(c.sense))), c.line);
    }
}

class LifExporterFileTest : public ::testing::Test {
protected:
    // The file areas must be set up before a test opens a file.
    void SetUp() override { InitFileAreas(dir_.Path().c_str()); }

    // Writes the words to a new file opened in `mode`; the bytes written.
    std::string Write(const std::vector<CSimpleWordRef>& words, char mode,
                      std::vector<bool>& results) {
        const std::string path = dir_ / "out.lif";
        {
            std::unique_ptr<CBufferedFile> file =
                OpenBufferedWrite(AREA_AS_GIVEN, path.c_str(), mode);
            // EXPECT and not ASSERT, because googletest allows ASSERT only in functions returning
            // void.
            EXPECT_NE(file, nullptr);
            for (const CSimpleWordRef& word : words) {
                results.push_back(LifExporter::WriteHeadword(*file, word));
            }
            // Flushed first, so that GetError also covers bytes that were still in the buffer. The
            // end of this block then closes the file before it is read.
            file->Flush();
            EXPECT_EQ(file->GetError(), FILE_OK);
        }
        return ReadBytes(path);
    }

    TempDirectory dir_;
};

// Both modes must give the same bytes: a text-mode file may not add a second CR, nor a binary one
// lose it.
TEST_F(LifExporterFileTest, EveryLineEndsWithCrLfInEitherMode) {
    const std::vector<CSimpleWordRef> words = {
        MakeWord({{"take", "~ off", "despegar", 3}, {"take", "", "tomar", 3}}),
        MakeWord({{"casa", "", "house"}}),
    };
    for (const char mode : {'t', 'b'}) {
        std::vector<bool> results;
        EXPECT_EQ(Write(words, mode, results), "take off\tdespegar\t3\t\t\ttake\t0\t\t0\r\n"
                                               "take\ttomar\t3\t\t\ttake\t0\t\t0\r\n"
                                               "casa\thouse\t1\t\t\tcasa\t0\t\t0\r\n")
            << mode;
        EXPECT_EQ(results, (std::vector<bool>{true, true}));
    }
}

// Tab, LF and CR are tried in turn. The first sense, "house", would be a valid line, yet it is not
// written either: a headword goes out whole or not at all, and the next word is unaffected.
TEST_F(LifExporterFileTest, AWordWithAFieldThatWouldBreakTheLineWritesNothing) {
    for (const char* translation : {"a\tb", "a\nb", "a\rb"}) {
        SCOPED_TRACE(translation);
        const std::vector<CSimpleWordRef> words = {
            MakeWord({{"casa", "", "house"}, {"casa", "", translation}}),
            MakeWord({{"perro", "", "dog"}}),
        };
        std::vector<bool> results;
        EXPECT_EQ(Write(words, 't', results), "perro\tdog\t1\t\t\tperro\t0\t\t0\r\n");
        EXPECT_EQ(results, (std::vector<bool>{false, true}));
    }
}

// The phrases are ones that the line carries unchanged. "~ off" would not do, since it is written
// with its root and would read back as "take off". The "~ ~" of the long root is too long to fill
// in and so returns as it was.
TEST_F(LifExporterFileTest, WrittenSensesReadBackEqual) {
    const std::vector<SenseFields> senses = {
        {"Mann", "", "man", 1, "+Human", "adult", 7, "PMCONV", 946684800},
        {"Mann", "Mann und Maus", "all hands", 11, "", "idiom", 255, "", -42},
        {"Mann", "", "husband", 1, "+Human+GerSepVerb=ab,an", "", 0, "LEXEXP", 0},
        {"ice cream", "", "helado", 1, "+Masculine"},
        {"ice cream", "ice cream cone", "cucurucho", 1},
        {kLongRoot.c_str(), "~ ~", "largo"},
    };
    std::vector<bool> results;
    // The returned bytes are not needed; the importer opens the same out.lif below.
    Write({MakeWord(senses)}, 't', results);
    ASSERT_EQ(results, std::vector<bool>{true});

    LifImporter importer;
    ASSERT_TRUE(importer.OpenLif(AREA_AS_GIVEN, (dir_ / "out.lif").c_str()));
    for (const SenseFields& f : senses) {
        SCOPED_TRACE(f.translation);
        // Relies on the lines being in the order of the senses, one record for each row.
        const LifRecord record = importer.ReadRecord(false);
        ASSERT_EQ(record.kind, LifLineKind::kSense);
        const CEntryHandle expected = MakeSense(f);
        const CEntryHandle& read = record.sense;
        EXPECT_EQ(Text(read.GetRoot()), f.root);
        EXPECT_EQ(Text(read.GetNoteText()), f.phrase);
        EXPECT_EQ(Text(read.GetAltText()), f.translation);
        EXPECT_EQ(read.GetPartOfSpeech(), f.partOfSpeech);
        EXPECT_TRUE(read.GetAttrSpecs().Equals(expected.GetAttrSpecs()));
        EXPECT_EQ(Text(read.GetAttrSpecs().ToString()), f.specs);
        EXPECT_EQ(Text(read.GetFormText()), f.comment);
        EXPECT_EQ(read.GetTag(), f.tag);
        EXPECT_EQ(Text(read.GetExText()), f.origin);
        EXPECT_EQ(read.GetExNumber2(), f.time);
    }
    // The end right after the last row shows that no extra line was written.
    EXPECT_EQ(importer.ReadRecord(false).kind, LifLineKind::kEnd);
}

} // namespace
