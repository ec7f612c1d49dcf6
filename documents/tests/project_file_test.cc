/*
 * Checks how project files are written and read, by saving documents to a scratch directory,
 * loading them again and comparing records, header fields and raw bytes. CVmListMDF reads the
 * current form in two steps: ReadHeader opens the file and gives the languages, then ReadBody
 * takes the sentences from it. For the older text form ReadHeader returns a code of its own, and
 * ImportListDoc does the reading. CVmListDoc reads the text form and legacy list files, and keeps
 * a shadow file for the former. The last test makes a save fail in a child process.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/temp_file_name.h"
#include "documents/tests/mdf_test_support.h"
#include "documents/vm_list_doc.h"
#include "documents/vm_list_mdf.h"

namespace {

// Reads in binary so that carriage returns survive for the comparison. A file that cannot be
// opened gives an empty string and no failure of its own.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives names in no fixed order, so they are sorted to be comparable
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

// The lines of a file written with CR LF line ends.
std::string CrLf(const std::string& lines) {
    std::string text;
    for (const char c : lines) {
        // A carriage return goes in front of every line feed, whatever stands before it: "a\n"
        // becomes "a\r\n", but a text that already has CR LF would get a second carriage return.
        if (c == '\n') {
            text += '\r';
        }
        text += c;
    }
    return text;
}

// The parameters are in the order of the fields of Texts, so a sentence put in reads like the
// record expected back.
CProjectSentence Sentence(std::int32_t kind, const char* source, const char* translation,
                          const char* qa_text, const char* extra_text) {
    CProjectSentence sentence;
    sentence.kind = kind;
    sentence.source = source;
    sentence.translation = translation;
    sentence.qa_text = qa_text;
    sentence.extra_text = extra_text;
    return sentence;
}

// A record copied into plain strings, so that whole lists of records can be compared with == and
// outlive the document's cursor.
struct Texts {
    std::int32_t kind;
    std::string source;
    std::string translation;
    std::string qa_text;
    std::string extra_text;
    bool operator==(const Texts&) const = default;
};

// GoogleTest finds this operator through the namespace of Texts and uses it in failure messages;
// without it a record would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const Texts& t) {
    return out << "{" << t.kind << ", \"" << t.source << "\", \"" << t.translation << "\", \""
               << t.qa_text << "\", \"" << t.extra_text << "\"}";
}

// Every record of `document`, from record 0 on.
std::vector<Texts> Records(CSentenceDocument& document) {
    std::vector<Texts> records;
    for (std::int32_t index = 0; index < document.GetCount(); ++index) {
        // Seek moves the document's own cursor, which is not put back afterwards. A check of
        // GetIndex therefore has to come before a call of this function.
        EXPECT_TRUE(document.Seek(index));
        const CProjectSentence& s = *document.Current();
        records.push_back(
            {s.kind, Text(s.source), Text(s.translation), Text(s.qa_text), Text(s.extra_text)});
    }
    return records;
}

// The body lines of the current form, from the lone "H" on.
std::string SentenceLines(const std::string& file) {
    const std::string lone = "\r\nH\r\n";
    // The MDF header lines begin with H as well, as in H<dx0s, but there the line does not end
    // right behind the letter. If the lone line is missing, the result is empty.
    const std::size_t start = file.find(lone);
    return start == std::string::npos ? std::string() : file.substr(start + lone.size());
}

// The header of a current-form project in front of its options.
std::string HeaderLines(const char* source, const char* target) {
    // The blank line is the header text and the 0 the header number of a document on which
    // SetHeader was not called, and M2 is its format. The string breaks off inside the options
    // block, so it serves as a prefix to compare with, not as a whole header.
    return CrLf(std::string("CVmListMDF0001\n{\nHeader\n{\n\n0\n") + source + "\n" + target +
                "\nM2\nDOCUMENT_OPTIONS\n{\n");
}

class ProjectFileTest : public ScratchAreaTest {
protected:
    std::string Path(const std::string& name) const { return home_ / name; }

    // A project with three sentences behind the new document's two records.
    static void FillThreeSentences(CVmListMDF& document) {
        // A failed ASSERT leaves this function but not the test that called it. The three
        // sentences differ in kind and in having a QA text or an extra text, because these decide
        // which lines are written.
        ASSERT_TRUE(document.Append(Sentence(1, "<pa1n1024>One.", "Uno.", "", "")));
        ASSERT_TRUE(document.Append(Sentence(2, "Two.", "Dos.", "Dos!", "")));
        ASSERT_TRUE(document.Append(Sentence(3, "<pa1n1024>", "<pa1n1024>", "", "extra")));
    }

    // Reads the current-form project `path` into `document`; the result of
    // ReadHeader, with the body read after a 0.
    static std::int32_t Load(CVmListMDF& document, const std::string& path,
                             bool source_only = false) {
        // The languages are dropped here; a test that needs them asks the document through
        // GetLanguagePair.
        std::int32_t source = 0;
        std::int32_t target = 0;
        const std::int32_t result = document.ReadHeader(path.c_str(), source, target);
        if (result == 0) {
            // ASSERT_TRUE returns without a value, so it cannot be used in a function that has a
            // result.
            EXPECT_TRUE(document.ReadBody(source_only));
        }
        return result;
    }
};

TEST_F(ProjectFileTest, AProjectSavedAndLoadedAgainIsTheSame) {
    CVmListMDF document;
    FillThreeSentences(document);
    // These values differ from those of a new document, which has 1000 and 1001, no header text,
    // number 0 and format M2. A field lost on the way would otherwise still compare equal.
    document.SetLanguagePair(1001, 1000);
    document.SetHeader("header text", 7);
    document.SetFormat("RT");
    document.GetOptions().ParseLine("ENG_NAME:Tessaline");
    document.GetOptions().ParseLine("ENG_VER:4.1");
    // Set right before saving, so that the check of IsModified below shows that Save clears it.
    document.SetModified();
    ASSERT_TRUE(document.Save(Path("a.prj").c_str()));
    EXPECT_EQ(Text(document.GetName()), Path("a.prj"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(Entries(home_.Path()), std::vector<std::string>{"a.prj"}) << "no file beside it";

    CVmListMDF loaded;
    ASSERT_EQ(Load(loaded, Path("a.prj")), 0);
    // Reading leaves the cursor on record 0. This is checked first because Records moves it.
    EXPECT_EQ(loaded.GetIndex(), 0);
    EXPECT_EQ(Records(loaded), Records(document));
    std::int32_t source = 0;
    std::int32_t target = 0;
    loaded.GetLanguagePair(source, target);
    EXPECT_EQ(source, 1001);
    EXPECT_EQ(target, 1000);
    EXPECT_EQ(Text(loaded.GetHeaderText()), "header text");
    EXPECT_EQ(loaded.GetHeaderNumber(), 7);
    EXPECT_EQ(Text(loaded.GetFormat()), "RT");
    EXPECT_EQ(Text(loaded.GetOptions().GetEngineName(0)), "Tessaline");
    EXPECT_EQ(Text(loaded.GetOptions().GetEngineVersion(0)), "4.1");
    EXPECT_EQ(Text(loaded.GetName()), Path("a.prj"));

    // The second file is written from the loaded document alone, so equal bytes show that reading
    // loses nothing that Save writes.
    ASSERT_TRUE(loaded.Save(Path("b.prj").c_str()));
    EXPECT_EQ(FileBytes(Path("b.prj")), FileBytes(Path("a.prj")))
        << "header, options, MDF header and sentences come back whole";
}

TEST_F(ProjectFileTest, TheFileHoldsTheHeaderAndOneLinePerText) {
    CVmListMDF document;
    FillThreeSentences(document);
    ASSERT_TRUE(document.Seek(1)) << "the cursor returns after saving";
    ASSERT_TRUE(document.Save(Path("a.prj").c_str()));
    EXPECT_EQ(document.GetIndex(), 1);
    const std::string file = FileBytes(Path("a.prj"));
    // rfind with position 0 can match just at the very start, which makes it a test for a prefix.
    EXPECT_EQ(file.rfind(HeaderLines("English", "Spanish"), 0), 0u) << file;
    EXPECT_NE(file.find(CrLf("}\n}\nData\n{\nH<dx0s\"MDF file\">\nH<da0s\"\">\n")),
              std::string::npos)
        << file;
    // The first two pairs are the new document's own records. The source goes on a '$' line, the
    // translation on '#', a kind other than 1 on '*', the QA text on '%' and the extra text on
    // 'Q'. So "One." of kind 1 takes two lines and "Two." of kind 2 takes four. An extra text
    // without a QA text has an empty '%' line in front of it.
    EXPECT_EQ(SentenceLines(file),
              CrLf("$<sv0n0001><si0v+00032400v+00023400v+00003600v+00003600>\n#\n"
                   "$<pa1n1024>\n#\n"
                   "$<pa1n1024>One.\n#Uno.\n"
                   "$Two.\n#Dos.\n*2\n%Dos!\n"
                   "$<pa1n1024>\n#<pa1n1024>\n*3\n%\nQextra\n"
                   "}\n}\n"));
}

// An extra text without a QA text once put the translation on the '%' line,
// which reading takes as the QA text.
TEST_F(ProjectFileTest, AnExtraTextWithoutQaTextKeepsTheQaTextEmpty) {
    CVmListMDF document;
    ASSERT_TRUE(document.Append(Sentence(1, "a", "y", "", "x")));
    ASSERT_TRUE(document.Save(Path("a.prj").c_str()));
    const std::string lines = SentenceLines(FileBytes(Path("a.prj")));
    EXPECT_NE(lines.find(CrLf("$a\n#y\n%\nQx\n")), std::string::npos) << lines;
    CVmListMDF loaded;
    ASSERT_EQ(Load(loaded, Path("a.prj")), 0);
    EXPECT_EQ(Records(loaded).back(), (Texts{1, "a", "y", "", "x"}));

    // A file written before reads as it always did.
    std::string earlier = FileBytes(Path("a.prj"));
    // Rebuilds the earlier form by putting the translation on the '%' line; 3 is the length of
    // "%\r\n". Such a file looks the same as one with a real QA text, so y is expected in both
    // fields.
    earlier.replace(earlier.find(CrLf("%\n")), 3, CrLf("%y\n"));
    home_.Write("earlier.prj", earlier);
    CVmListMDF old;
    ASSERT_EQ(Load(old, Path("earlier.prj")), 0);
    EXPECT_EQ(Records(old).back(), (Texts{1, "a", "y", "y", "x"}));
}

TEST_F(ProjectFileTest, TheLanguageLinesNameBothLanguagesOrOneBesideEnglish) {
    struct Case {
        const char* line7;
        const char* line8;
        std::int32_t source;
        std::int32_t target;
    };
    const Case cases[] = {
        {"Spanish", "TRUE", 1000, 1001},   {"Spanish", "FALSE", 1001, 1000},
        {"French", "German", 1003, 1002},  {"Italian", "English", 1004, 1000},
        {"Portuguese", "true", 1005, 999},
    };
    for (const Case& c : cases) {
        // The header closes right behind the format, so this also covers files without an options
        // block.
        home_.Write("l.prj", CrLf(std::string("CVmListMDF0001\n{\nHeader\n{\n\n0\n") + c.line7 +
                                  "\n" + c.line8 + "\nM2\n}\nData\n{\nH\n$s\n}\n}\n"));
        CVmListMDF document;
        std::int32_t source = 0;
        std::int32_t target = 0;
        ASSERT_EQ(document.ReadHeader(Path("l.prj").c_str(), source, target), 0) << c.line8;
        EXPECT_EQ(source, c.source) << c.line7 << " " << c.line8;
        EXPECT_EQ(target, c.target) << c.line7 << " " << c.line8;
        ASSERT_TRUE(document.ReadBody(false));
        // A lone '$' line gives a record of kind 1 with the other texts empty. There is one record
        // in all, so the body has replaced the two of the new document.
        EXPECT_EQ(Records(document), (std::vector<Texts>{{1, "s", "", "", ""}}));
    }
}

// A line feed without a carriage return stays in a line read; written back
// it would end the line and shift every header line behind it.
TEST_F(ProjectFileTest, AHeaderTextKeepsNoLoneLineFeed) {
    // One lone line feed stands inside the header text and one between the letters of the format;
    // both must vanish while the lines around them keep their places.
    home_.Write("h.prj", "CVmListMDF0001\r\n{\r\nHeader\r\n{\r\nfirst\nsecond\r\n4\r\n"
                         "French\r\nEnglish\r\nR\nT\r\n}\r\nData\r\n{\r\nH\r\n$s\r\n}\r\n}\r\n");
    CVmListMDF document;
    ASSERT_EQ(Load(document, Path("h.prj")), 0);
    EXPECT_EQ(Text(document.GetHeaderText()), "firstsecond");
    EXPECT_EQ(Text(document.GetFormat()), "RT");
    ASSERT_TRUE(document.Save(Path("h.prj").c_str()));
    CVmListMDF again;
    ASSERT_EQ(Load(again, Path("h.prj")), 0);
    // If the line feed were written back, "second" would be read as the number and the 4 as a
    // language line, so the number and both languages are checked.
    EXPECT_EQ(again.GetHeaderNumber(), 4);
    std::int32_t source = 0;
    std::int32_t target = 0;
    again.GetLanguagePair(source, target);
    EXPECT_EQ(source, 1003);
    EXPECT_EQ(target, 1000);
}

TEST_F(ProjectFileTest, ALegacyQFileIsKnownByItsExtensionInAnyCase) {
    for (const char* name : {"notes.SQE", "notes.sqe"}) {
        home_.Write(name, CrLf("$Hola.\n#Hello.\n%Hi.\n*3\n$Adi\xf3s.\n"));
        // The name is passed to ReadHeader without a directory, so the file area is set to the
        // directory where the file was written.
        SetFileArea2(home_.Path().c_str());
        CVmListMDF document;
        std::int32_t source = 0;
        std::int32_t target = 0;
        ASSERT_EQ(document.ReadHeader(name, source, target), 0) << name;
        EXPECT_EQ(source, 1001);
        EXPECT_EQ(target, 1000);
        // The name stays empty for a legacy file, while a current-form project gets its path as
        // its name.
        EXPECT_EQ(Text(document.GetName()), "");
        ASSERT_TRUE(document.ReadBody(false));
        const std::vector<Texts> records = Records(document);
        // The sentences are added behind records 0 and 1 here, whereas a current-form body
        // replaces them. Hence the indices 2 and 3 below.
        ASSERT_EQ(records.size(), 4u) << "behind the new document's records";
        // A text that is present gets the code <pa1n0000> in front, the QA text included; one that
        // is missing stays empty, as in record 3.
        EXPECT_EQ(records[2],
                  (Texts{3, "<pa1n0000>Hola.", "<pa1n0000>Hello.", "<pa1n0000>Hi.", ""}));
        EXPECT_EQ(records[3], (Texts{1, "<pa1n0000>Adi\xf3s.", "", "", ""}));
    }
}

TEST_F(ProjectFileTest, FilesOfNoProjectAreRefusedAndClosed) {
    home_.Write("other.txt", CrLf("Some text\n"));
    home_.Write("zero.prj", CrLf("CVmListDoc0000\n{\nHeader\n"));
    // CVmListDoc accepts this extension, as a later test shows, but CVmListMDF has to refuse it.
    home_.Write("list.esi", CrLf("$not for the current reader\n"));
    for (const char* name : {"other.txt", "zero.prj", "list.esi"}) {
        CVmListMDF document;
        std::int32_t source = 0;
        std::int32_t target = 0;
        EXPECT_EQ(document.ReadHeader(Path(name).c_str(), source, target), kDocumentNotProject)
            << name;
        // The first error is taken here, so that kDocumentNoFile below is known to come from
        // ReadBody.
        EXPECT_EQ(document.ClearError(), kDocumentNotProject);
        EXPECT_FALSE(document.ReadBody(false)) << "the file is closed";
        EXPECT_EQ(document.ClearError(), kDocumentNoFile);
    }
    CVmListMDF missing;
    std::int32_t source = 0;
    std::int32_t target = 0;
    EXPECT_EQ(missing.ReadHeader(Path("missing.prj").c_str(), source, target), kDocumentNoFile);

    // The other reader tells the same two failures apart, but returns just false and leaves the
    // code to ClearError.
    CVmListDoc list;
    EXPECT_FALSE(list.Read(Path("zero.prj").c_str()));
    EXPECT_EQ(list.ClearError(), kDocumentNotProject);
    EXPECT_FALSE(list.Read(Path("missing.prj").c_str()));
    EXPECT_EQ(list.ClearError(), kDocumentNoFile);
}

TEST_F(ProjectFileTest, ASourceOnlyReadKeepsTheSourcesWhateverTheSourceLanguage) {
    for (const std::int32_t source_language : {1000, 1001}) {
        CVmListMDF document;
        // Both directions are run, so that a reader picking the texts by language instead of by
        // their place in the file would fail in one of them.
        document.SetLanguagePair(source_language, source_language == 1000 ? 1001 : 1000);
        ASSERT_TRUE(document.Append(Sentence(2, "One.", "Uno.", "Uno!", "x")));
        ASSERT_TRUE(document.Save(Path("a.prj").c_str()));
        CVmListMDF loaded;
        ASSERT_EQ(Load(loaded, Path("a.prj"), true), 0);
        // The kind is kept with the source; translation, QA text and extra text are left out.
        EXPECT_EQ(Records(loaded).back(), (Texts{2, "One.", "", "", ""})) << source_language;
        // Unlike a full read, a source-only read does not give the document the file's name.
        EXPECT_EQ(Text(loaded.GetName()), "");
    }
}

// A text-form project: two sentences in a paragraph of their own, the
// first ending in a line break (30), then a sentence with a hidden run
// (170 … 170) and a DOS character (130, 'é'); a shadow behind the body.
const std::string kTextForm = CrLf(
    "CVmListDoc0001\n{\nHeader\n{\nold header\n3\nSpanish\nEnglish\nXY\n"
    "DOCUMENT_OPTIONS\n{\nOPTION_USER100\n{\n}\n}\n}\nData\n{\n"
    "Hhead\nTtrail\n$Primera.\x1e\n#First.\n%Uno.\n$Segunda \n*2\n$Caf\x82\xaahidden\xaa.\n}\n}\n"
    "junk\\shadow\x01\n");

TEST_F(ProjectFileTest, TheTextFormIsReadWithItsShadowFile) {
    home_.Write("old.prj", kTextForm);
    CVmListDoc first;
    ASSERT_TRUE(first.Read(Path("old.prj").c_str()));
    // CVmListDoc turns the break character 30 into a carriage return but keeps the hidden run and
    // the DOS character as they are. Their conversion is part of ImportListDoc, tested further
    // down.
    EXPECT_EQ(Records(first), (std::vector<Texts>{{1, "Primera.\r", "First.", "Uno.", ""},
                                                  {2, "Segunda ", "", "", ""},
                                                  {1, "Caf\x82\xaahidden\xaa.", "", "", ""}}));
    EXPECT_EQ(Text(first.GetHeaderText()), "old header");
    EXPECT_EQ(first.GetHeaderNumber(), 3);
    EXPECT_EQ(Text(first.GetHeaderLetters()), "XY");
    EXPECT_EQ(Text(first.GetHeaderLine()), "head");
    EXPECT_EQ(Text(first.GetTrailerLine()), "trail");
    EXPECT_EQ(Text(first.GetName()), Path("old.prj"));

    CVmListDoc second;
    // The first document is still alive, so two shadow files of the same project exist at once and
    // need different names.
    ASSERT_TRUE(second.Read(Path("old.prj").c_str()));
    const std::string shadow = first.GetShadowFileName().GetStr();
    const std::string other = second.GetShadowFileName().GetStr();
    EXPECT_NE(shadow, other);
    for (const std::string& name : {shadow, other}) {
        EXPECT_EQ(std::filesystem::path(name).parent_path(), TempFileDirectory().GetStr());
        // The shadow begins at the backslash behind the body, so "junk" is not part of it.
        EXPECT_EQ(FileBytes(name), "\\shadow\x01\r\n");
    }
    // Reset deletes the document's own shadow file. That the one of `second` remains is checked in
    // the block below.
    first.Reset();
    EXPECT_FALSE(std::filesystem::exists(shadow));
    {
        CVmListDoc third;
        ASSERT_TRUE(third.Read(Path("old.prj").c_str()));
        const std::string name = third.GetShadowFileName().GetStr();
        ASSERT_TRUE(std::filesystem::exists(name));
        // The file is removed before `third` goes out of scope, so its destructor has to cope with
        // a shadow file that is already gone.
        std::filesystem::remove(name);
        EXPECT_TRUE(std::filesystem::exists(other));
    }
}

TEST_F(ProjectFileTest, ALegacyListFileHasNoHeaderNoShadowAndNoName) {
    home_.Write("l.esi", CrLf("$One.\n#Uno.\n"));
    home_.Write("l.EQS", CrLf("$One.\n%Uno.\n"));
    CVmListDoc plain;
    ASSERT_TRUE(plain.Read(Path("l.esi").c_str()));
    // Two blanks are expected behind each text that is present, while empty ones stay empty. The Q
    // form below ends its texts with a carriage return instead.
    EXPECT_EQ(Records(plain), (std::vector<Texts>{{1, "One.  ", "Uno.  ", "", ""}}));
    EXPECT_EQ(Text(plain.GetShadowFileName()), "");
    EXPECT_EQ(Text(plain.GetName()), "");
    std::int32_t source = 0;
    std::int32_t target = 0;
    plain.GetLanguagePair(source, target);
    EXPECT_EQ(source, 1000);
    EXPECT_EQ(target, 1001);

    CVmListDoc q_form;
    ASSERT_TRUE(q_form.Read(Path("l.EQS").c_str()));
    EXPECT_EQ(Records(q_form), (std::vector<Texts>{{1, "One.\r", "", "Uno.\r", ""}}));
}

TEST_F(ProjectFileTest, ATextFormProjectIsTakenIntoANewProject) {
    home_.Write("old.prj", kTextForm);
    CVmListMDF document;
    std::int32_t source = 0;
    std::int32_t target = 0;
    // The languages are already filled in, but no sentence has been read. The result tells the
    // caller to go on with ImportListDoc.
    ASSERT_EQ(document.ReadHeader(Path("old.prj").c_str(), source, target), kDocumentTextForm);
    EXPECT_EQ(source, 1001);
    EXPECT_EQ(target, 1000);
    EXPECT_EQ(Text(document.GetName()), "");
    EXPECT_EQ(document.ClearError(), kDocumentTextForm);
    EXPECT_EQ(document.GetCount(), 2) << "the new document's records, once";

    ASSERT_TRUE(document.ImportListDoc(Path("old.prj").c_str()));
    const std::vector<Texts> records = Records(document);
    // Three sentences make four records, because the first one goes into the empty record 1 of the
    // new document and the others follow it.
    ASSERT_EQ(records.size(), 4u);
    // The QA text is taken over and the translation "First." is not. The line break that ended
    // "Primera." is gone from the text and shows up as the paragraph code in front of "Segunda ".
    EXPECT_EQ(records[1], (Texts{1, "<pa1n1024>Primera.", "", "Uno.", ""}));
    EXPECT_EQ(records[2], (Texts{1, "<pa1n1024>Segunda ", "", "", ""})) << "kinds stay behind";
    // The DOS byte 0x82 becomes 0xe9, the same letter in Windows-1252, and the run between the two
    // 0xaa bytes is dropped with its marks. No paragraph code is added, because "Segunda " did not
    // end in a line break.
    EXPECT_EQ(records[3], (Texts{1, "Caf\xe9.", "", "", ""}));
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheProjectThatWasThere) {
    CVmListMDF document;
    FillThreeSentences(document);
    ASSERT_TRUE(document.Save(Path("a.prj").c_str()));
    const std::string before = FileBytes(Path("a.prj"));
    // The added sentences make the document differ from a.prj, so that an overwritten file would
    // show in its bytes.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(document.Append(Sentence(1, "A longer sentence.", "Una frase.", "", "")));
    }
    // Saved under a second name to learn the full size. This also makes larger.prj the document's
    // name, which the failed saves below must leave alone.
    ASSERT_TRUE(document.Save(Path("larger.prj").c_str()));
    const auto larger = std::filesystem::file_size(Path("larger.prj"));
    // Removed so that the listing at the end can expect a.prj alone.
    std::filesystem::remove(Path("larger.prj"));

    // A file-size limit one byte short of the whole file, in a child
    // process, makes the write of the last line fail.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The limit is set in the child, so the parent can go on writing files without it.
    if (child == 0) {
        // Passing the limit raises SIGXFSZ, which ends a process by default. With the signal
        // ignored the write fails instead, and Save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = larger - 1;
        // The soft limit may not lie above the hard one. Where the hard limit is lower than the
        // size needed, the call fails and the child ends with 2.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::_Exit(2);
        }
        const bool saved = document.Save(Path("a.prj").c_str());
        const bool kept_name = Text(document.GetName()) == Path("larger.prj");
        // _Exit ends the child here without exit handlers or static destructors; returning would
        // let the rest of the test program run in both processes.
        std::_Exit(!saved && document.ClearError() == FILE_WRITE_ERROR && kept_name ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning just for a child that ended by itself, so an end by a signal
    // is caught first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save did not fail as it should; 2: no limit";
    // The parent compares with the bytes of the three-sentence project, which must still be there
    // although a larger one was being saved over it.
    EXPECT_EQ(FileBytes(Path("a.prj")), before);
    EXPECT_EQ(Entries(home_.Path()), std::vector<std::string>{"a.prj"}) << "no partial file";

    EXPECT_FALSE(document.Save(Path("missing/a.prj").c_str()));
    // With the directory missing no file can be created at all, and the code differs from the
    // FILE_WRITE_ERROR of a write that breaks off.
    EXPECT_EQ(document.ClearError(), kDocumentWriteFailed);
    EXPECT_EQ(Text(document.GetName()), Path("larger.prj")) << "the name stays";
}

} // namespace
