// lvdata dictionary: a dictionary built from a small source through the
// word analyzer, what look-ups find in it, and the sources it refuses
// without touching the dictionary that was there.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "dictionary/isam_dictionary.h"
#include "model/analyzed_word_ref.h"
#include "model/simple_word_ref.h"
#include "model/tagged_text_list.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "tools/datatool/commands.h"
#include "tools/datatool/tests/english_analyzer.h"
#include "tools/datatool/tests/run_program.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

class DictionaryCommandTest : public ::testing::Test {
protected:
    int Build(const std::string& source, const std::vector<std::string>& options = {}) {
        std::vector<std::string> arguments = {"dictionary", source, dictionary_, "--tables",
                                              LV_RUN_DIR};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunProgram(arguments, work_ / "errors.txt", errors_);
    }

    // The built dictionary, opened as the engine opens its general one.
    std::unique_ptr<CIsamDictionary> Open() const {
        return std::make_unique<CIsamDictionary>(kLangEnglish, kLangSpanish,
                                                 CDynString(dictionary_.c_str()),
                                                 CIsamDictionary::kOpenExisting, CDynString());
    }

    // The readings of `word` as "root/part of speech/translation", joined by
    // blanks; empty when the dictionary lacks it.
    static std::string Readings(CIsamDictionary& dictionary, const char* word) {
        CSimpleWordRef found;
        if (!dictionary.FindEntry(MakeEntryKey(word, kLangEnglish), &found)) {
            return "";
        }
        std::string shown;
        for (std::uint8_t i = 0; i < found.GetEntryCount(); ++i) {
            const CDictEntryRef& entry = found.GetEntryAt(i);
            shown += (i == 0 ? "" : " ") + Text(found.GetEntryRoot(i)) + "/" +
                     Text(PosTagName(found.GetEntryPartOfSpeech(i, false))) + "/" +
                     Text(entry.GetAltText());
        }
        return shown;
    }

    // The root keys that the form index gives for the form `form`, each
    // once (a form may stand in several places of a class).
    static std::string RootsOfForm(CIsamDictionary& dictionary, const char* form) {
        CTaggedTextList items;
        if (!dictionary.GetForms(MakeEntryKey(form, kLangEnglish), items)) {
            return "";
        }
        std::set<std::string> roots;
        for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
            roots.insert(Text(items.GetAt(i).text));
        }
        std::string shown;
        for (const std::string& root : roots) {
            shown += (shown.empty() ? "" : " ") + root;
        }
        return shown;
    }

    // The stored tag of the first reading of `word`; -1 when there is none.
    static int StoredTag(CIsamDictionary& dictionary, const char* word) {
        CSimpleWordRef found;
        if (!dictionary.FindEntry(MakeEntryKey(word, kLangEnglish), &found) ||
            found.GetEntryCount() == 0) {
            return -1;
        }
        return found.GetEntryTag(0);
    }

    TempDirectory work_;
    const std::string dictionary_ = work_ / "ESGEN";
    std::string errors_;
};

TEST_F(DictionaryCommandTest, BuildsTheDictionaryThroughTheAnalyzer) {
    ASSERT_EQ(Build(DICTIONARY_FIXTURE), 0) << errors_;
    EXPECT_EQ(errors_, "");
    const auto dictionary = Open();
    ASSERT_EQ(dictionary->GetStatus(), 0);
    EXPECT_EQ(Text(dictionary->GetInfo().description), "ESGEN");

    // Both senses of "cat", the second from further down the file, under
    // one headword, in the order of the file.
    EXPECT_EQ(Readings(*dictionary, "cat"), "cat/Noun/gato cat/Verb/azotar");
    EXPECT_EQ(Readings(*dictionary, "post office"), "post office/Noun/oficina* de correos");
    EXPECT_EQ(Readings(*dictionary, "caf\xE9"), "caf\xE9/Noun/caf\xE9");
    EXPECT_EQ(RootsOfForm(*dictionary, "cats"), "CAT");
    // "stop" had no tag: the spelling rules gave it the class that doubles
    // its last consonant.
    EXPECT_EQ(RootsOfForm(*dictionary, "stopped"), "STOP");
    EXPECT_EQ(RootsOfForm(*dictionary, "stopping"), "STOP");
    EXPECT_EQ(RootsOfForm(*dictionary, "stoped"), "");
    // "news" does not inflect (255): the tag is stored as given and the
    // spelling rules' plural is no form of it.
    EXPECT_EQ(StoredTag(*dictionary, "news"), 0xFF);
    EXPECT_EQ(RootsOfForm(*dictionary, "newses"), "");
    EXPECT_EQ(StoredTag(*dictionary, "stop"), 0) << "the rules choose again at look-up";
    EXPECT_EQ(StoredTag(*dictionary, "cat"), 1);
    EXPECT_TRUE(dictionary->GetAbbreviations().Contains("DR."));
    EXPECT_FALSE(dictionary->GetAbbreviations().Contains("CAT"));

    // Nothing is left of the directory it was built in.
    for (const auto& file : std::filesystem::directory_iterator(work_.Path())) {
        EXPECT_FALSE(file.is_directory()) << file.path();
    }
}

// With --phrases a headword of several words is also a phrase reading of
// its longest word (its pattern the headword), by which sentences join the
// words; without it only the senses that carry a pattern are.
TEST_F(DictionaryCommandTest, GivesAHeadwordOfSeveralWordsAPhraseReadingOnRequest) {
    ASSERT_EQ(Build(DICTIONARY_FIXTURE), 0) << errors_;
    EXPECT_EQ(Readings(*Open(), "office"), "");
    ASSERT_EQ(Build(DICTIONARY_FIXTURE, {"--phrases"}), 0) << errors_;
    const auto dictionary = Open();
    EXPECT_EQ(Readings(*dictionary, "office"), "office/Noun/oficina* de correos");
    EXPECT_EQ(Readings(*dictionary, "post office"), "post office/Noun/oficina* de correos");
    CSimpleWordRef office;
    ASSERT_TRUE(dictionary->FindEntry(MakeEntryKey("office", kLangEnglish), &office));
    EXPECT_EQ(Text(office.GetEntryAt(0).GetNoteText()), "post office");
    EXPECT_EQ(office.GetEntryTag(0), 0xFF);
    EXPECT_EQ(Build(DICTIONARY_FIXTURE, {"--phrase"}), 2);
}

TEST_F(DictionaryCommandTest, LookUpLeavesAWordThatDoesNotInflectAndClassesAnEmptyTag) {
    ASSERT_EQ(Build(DICTIONARY_FIXTURE), 0) << errors_;
    const EnglishAnalyzer english(LV_RUN_DIR, dictionary_);
    ASSERT_TRUE(english.IsReady());
    const CWordAnalyzer& analyzer = english.Get();

    CAnalyzedWordRef news(kLangEnglish, kLangSpanish);
    ASSERT_TRUE(analyzer.GetBody()->LookUpExact(CDynString("news"), news, true));
    ASSERT_EQ(news.GetEntryCount(), 1);
    EXPECT_EQ(news.GetEntryTag(0), 0xFF) << "no class chosen for it at look-up";
    EXPECT_FALSE(analyzer.IsKnownWord(CDynString("newses"), 0, 0));

    CAnalyzedWordRef stop(kLangEnglish, kLangSpanish);
    ASSERT_TRUE(analyzer.GetBody()->LookUpExact(CDynString("stop"), stop, true));
    ASSERT_EQ(stop.GetEntryCount(), 1);
    EXPECT_EQ(stop.GetEntryTag(0), analyzer.ApplySpellingRule(CDynString("stop"), kPosVerb, 0))
        << "the spelling rules' class";
    EXPECT_NE(stop.GetEntryTag(0), 0);
    EXPECT_NE(stop.GetEntryTag(0), 0xFF);
    EXPECT_TRUE(analyzer.IsKnownWord(CDynString("stopped"), 0, 0));
}

TEST_F(DictionaryCommandTest, RefusesABadSourceAndKeepsTheDictionaryThere) {
    ASSERT_EQ(Build(DICTIONARY_FIXTURE), 0) << errors_;
    const std::string good = ReadAll(dictionary_ + ".CDS");

    struct Case {
        const char* line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"dog\tNuon\t\tperro", "\"Nuon\" is no part of speech"},
        {"dog\tNoun\t200\tperro", "no class Noun 200 in "},
        {"dog\tNoun", "the line has 2 fields"},
        {"dog\tNoun\t\tperro\tFeminine", "the specification \"Feminine\""},
        {"dog\tNoun\t\tperro\t+Masculine +Femenine", "+Femenine: unknown; did you mean +Feminine?"},
        {"dog\tNoun\t\tperro\t+Feminine=2", "+Feminine=2: takes no value"},
        {"dog\tAdj.\t\tperro\t+TPofS=Nuon",
         "+TPofS=Nuon: unknown value \"Nuon\"; did you mean Noun?"},
        {"dog\tVerb\t\tperro\t+Feminine", "+Feminine: no Verb of English or Spanish carries it"},
        {"dog\tNoun\t\tperro\t+ReflexiveVerb",
         "+ReflexiveVerb: no Noun of English or Spanish carries it"},
        {"dog\tNoun\tone\tperro", "the tag \"one\" is no number"},
        {"dog\tNoun\t\t", "the translation is empty"},
        {"\xE2\x82\xAC\xE2\x82\xB9\tNoun\t\teuro", "not UTF-8 of characters that Windows-1252"},
        {"\xFF\tNoun\t\teuro", "not UTF-8 of characters that Windows-1252"},
        {"wordier than any headword the dictionaries key\tNoun\t\tx", "longer than 40"},
        {"source: Spanish", "the line has 1 fields"},
    };
    const std::string fixture = ReadAll(DICTIONARY_FIXTURE);
    // The bad line comes after the fixture's lines.
    const std::string where =
        work_ / "bad.txt:" + std::to_string(std::count(fixture.begin(), fixture.end(), '\n') + 1) +
        ": ";
    for (const Case& c : cases) {
        work_.Write("bad.txt", fixture + c.line + "\n");
        EXPECT_EQ(Build(work_ / "bad.txt"), 1) << c.line;
        EXPECT_NE(errors_.find(where), std::string::npos) << errors_;
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
        EXPECT_TRUE(ReadAll(dictionary_ + ".CDS") == good) << c.line;
    }
    for (const auto& file : std::filesystem::directory_iterator(work_.Path())) {
        EXPECT_FALSE(file.is_directory()) << file.path();
    }
}

TEST_F(DictionaryCommandTest, ADirectoryOfDomainFilesIsOneDictionary) {
    const std::string header = "source: English\ntarget: Spanish\ndescription: ESGEN\n";
    std::filesystem::create_directory(work_ / "en-es");
    work_.Write("en-es/everyday.txt", header + "cat\tNoun\t1\tgato\n");
    work_.Write("en-es/computing.txt", header + "\nfolder\tNoun\t\tcarpeta\t+Feminine\n");
    ASSERT_EQ(Build(work_ / "en-es"), 0) << errors_;
    {
        const auto dictionary = Open();
        EXPECT_EQ(Readings(*dictionary, "cat"), "cat/Noun/gato");
        EXPECT_EQ(Readings(*dictionary, "folder"), "folder/Noun/carpeta");
        EXPECT_EQ(RootsOfForm(*dictionary, "folders"), "FOLDER");
    }
    const std::string good = ReadAll(dictionary_ + ".CDS");

    // A headword of two files, with both places; a header that differs;
    // a fault of a later file, with its own name and line.
    struct Case {
        const char* file;
        std::string content;
        std::string message;
    };
    const Case cases[] = {
        {"en-es/home.txt", header + "\n\ncat\tVerb\t\tazotar\n",
         work_ / "en-es/home.txt:6: cat: also given in " + work_ / "en-es/everyday.txt:4"},
        {"en-es/home.txt",
         "source: English\ntarget: French\ndescription: ESGEN\nchat\tNoun\t\tchat\n",
         work_ / "en-es/home.txt: the header differs from that of " +
             work_ / "en-es/computing.txt"},
        {"en-es/home.txt", header + "dog\tNoun\t200\tperro\n",
         work_ / "en-es/home.txt:4: no class Noun 200 in "},
    };
    for (const Case& c : cases) {
        work_.Write(c.file, c.content);
        EXPECT_EQ(Build(work_ / "en-es"), 1) << c.content;
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
        EXPECT_TRUE(ReadAll(dictionary_ + ".CDS") == good) << c.content;
    }
}

TEST_F(DictionaryCommandTest, ADictionaryInUseStaysAndAStaleLogGoes) {
    ASSERT_EQ(Build(DICTIONARY_FIXTURE), 0) << errors_;
    {
        const auto reader = Open();
        ASSERT_EQ(reader->GetStatus(), 0);
        EXPECT_EQ(Build(DICTIONARY_FIXTURE), 1);
        EXPECT_NE(errors_.find("is open in another program"), std::string::npos) << errors_;
        EXPECT_EQ(Readings(*reader, "cat"), "cat/Noun/gato cat/Verb/azotar");
    }
    // A log that a writer killed before its checkpoint left beside the old
    // file would be read as the new file's own.
    const std::string log = dictionary_ + ".CDS-wal";
    std::filesystem::copy_file(DICTIONARY_FIXTURE, log,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(Build(DICTIONARY_FIXTURE), 0) << errors_;
    EXPECT_FALSE(std::filesystem::exists(log));
    const auto rebuilt = Open();
    ASSERT_EQ(rebuilt->GetStatus(), 0);
    EXPECT_EQ(Readings(*rebuilt, "cat"), "cat/Noun/gato cat/Verb/azotar");
}

TEST_F(DictionaryCommandTest, RefusesAWrongCommandLineAndMissingFiles) {
    EXPECT_EQ(
        RunProgram({"dictionary", DICTIONARY_FIXTURE, dictionary_}, work_ / "errors.txt", errors_),
        2);
    EXPECT_EQ(Build(work_ / "missing.txt"), 1);
    EXPECT_NE(errors_.find("missing.txt: cannot be opened"), std::string::npos) << errors_;
    EXPECT_EQ(RunProgram({"dictionary", DICTIONARY_FIXTURE, dictionary_, "--tables", work_.Path()},
                         work_ / "errors.txt", errors_),
              1);
    EXPECT_NE(errors_.find("English.VER: the inflection tables cannot be read"), std::string::npos)
        << errors_;
    EXPECT_FALSE(std::filesystem::exists(dictionary_ + ".CDS"));
}

TEST_F(DictionaryCommandTest, AHostKeepsItsMessageHook) {
    // A test program or tool that runs the command in its own process.
    const MessageHookFn host = [](const char*) {};
    MessageHook = host;
    const std::string missing = work_ / "missing.txt";
    const std::string tables = LV_RUN_DIR;
    const char* arguments[] = {missing.c_str(), dictionary_.c_str(), "--tables", tables.c_str()};
    EXPECT_EQ(RunDictionaryCommand(4, arguments), 1);
    EXPECT_EQ(MessageHook, host);
    MessageHook = nullptr;
}

} // namespace
