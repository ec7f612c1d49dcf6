// The run directory after the build: every data file the engine reads at
// start-up, option files that read, dictionary sources that pass the
// loader's checks, and general dictionaries whose translations lead to
// headwords of the other direction.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "core/message_catalog.h"
#include "core/option_set.h"
#include "dictionary/isam_dictionary.h"
#include "model/simple_word_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "tools/dictsource/dictionary_loader.h"
#include "tools/dictsource/dictionary_source.h"

namespace {

// The tests below read the built run directory and write nothing to it, so they can run in any
// order, but they need the build to have filled it first.
const std::string kRun = LV_RUN_DIR;

TEST(RunDirectoryTest, HoldsEveryFileTheEngineReads) {
    for (const char* name :
         {"LVWIN.MNU",  "ES.bop",      "SE.bop",      "EF.bop",      "FE.bop",      "EG.bop",
          "GE.bop",     "EI.bop",      "IE.bop",      "EP.bop",      "PE.bop",      "IS.bop",
          "SI.bop",     "ESGEN.CDS",   "SEGEN.CDS",   "EFGEN.CDS",   "FEGEN.CDS",   "EGGEN.CDS",
          "GEGEN.CDS",  "EIGEN.CDS",   "IEGEN.CDS",   "EPGEN.CDS",   "PEGEN.CDS",   "ISGEN.CDS",
          "SIGEN.CDS",  "English.VER", "English.MOD", "Spanish.VER", "Spanish.MOD", "French.VER",
          "French.MOD", "German.VER",  "German.MOD",  "Italian.VER", "Italian.MOD", "Portug.VER",
          "Portug.MOD", "ESGEN.RUL",   "SEGEN.RUL",   "EFGEN.RUL",   "FEGEN.RUL",   "EGGEN.RUL",
          "GEGEN.RUL",  "EIGEN.RUL",   "IEGEN.RUL",   "EPGEN.RUL",   "PEGEN.RUL",   "ISGEN.RUL",
          "SIGEN.RUL",  "IF.bop",      "FI.bop",      "IFGEN.CDS",   "FIGEN.CDS",   "IFGEN.RUL",
          "FIGEN.RUL",  "IG.bop",      "GI.bop",      "IGGEN.CDS",   "GIGEN.CDS",   "IGGEN.RUL",
          "GIGEN.RUL",  "IP.bop",      "PI.bop",      "IPGEN.CDS",   "PIGEN.CDS",   "IPGEN.RUL",
          "PIGEN.RUL",  "GS.bop",      "SG.bop",      "GSGEN.CDS",   "SGGEN.CDS",   "GSGEN.RUL",
          "SGGEN.RUL",  "GF.bop",      "FG.bop",      "GFGEN.CDS",   "FGGEN.CDS",   "GFGEN.RUL",
          "FGGEN.RUL",  "GP.bop",      "PG.bop",      "GPGEN.CDS",   "PGGEN.CDS",   "GPGEN.RUL",
          "PGGEN.RUL",  "FS.bop",      "SF.bop",      "FSGEN.CDS",   "SFGEN.CDS",   "FSGEN.RUL",
          "SFGEN.RUL",  "FP.bop",      "PF.bop",      "FPGEN.CDS",   "PFGEN.CDS",   "FPGEN.RUL",
          "PFGEN.RUL",  "SP.bop",      "PS.bop",      "SPGEN.CDS",   "PSGEN.CDS",   "SPGEN.RUL",
          "PSGEN.RUL",  "engine.cfg",  "phrases.dat"}) {
        // An expectation that does not stop the test, so one run names all the missing files.
        EXPECT_TRUE(std::filesystem::is_regular_file(kRun + "/" + name)) << name;
    }
    // Binary mode keeps the carriage return on every platform. The whole file must be these seven
    // bytes, and a file that cannot be opened gives an empty text and fails as well.
    std::ifstream config(kRun + "/engine.cfg", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(config)), {});
    EXPECT_EQ(text, "BTREE\r\n");
}

// Every interface names the parts of speech and the features in its own
// language, so the workbench shows no "***" for them.
TEST(RunDirectoryTest, TheCatalogueNamesPartsOfSpeechAndFeaturesInEveryInterfaceLanguage) {
    CMessageCatalog catalog;
    // Nothing below can be looked up without the catalogue, so a failure here ends the test.
    ASSERT_TRUE(catalog.Open(CDynString((kRun + "/LVWIN.MNU").c_str())));
    // The number picks the term and the group picks the language: 170 is "Noun" in group 9,
    // "Sustantivo" in group 10 and "Substantiv" in group 7. The accented letters are single bytes,
    // such as F3 for the o with an acute accent, because the catalogue text is compared without
    // conversion.
    const struct {
        std::int32_t number;
        std::int32_t group;
        const char* text;
    } rows[] = {{170, 9, "Noun"},           {170, 10, "Sustantivo"},
                {176, 10, "Verbo"},         {55, 10, "Animado"},
                {123, 10, "Separable"},     {184, 10, "Preposici\xF3n"},
                {170, 7, "Substantiv"},     {184, 7, "Pr\xE4position"},
                {99, 7, "Unpers\xF6nlich"}, {170, 12, "Nom"},
                {137, 12, "Avant le nom"},  {97, 12, "Troisi\xE8me personne"},
                {170, 16, "Sostantivo"},    {71, 16, "Citt\xE0"},
                {170, 22, "Substantivo"},   {232, 22, "N\xE3o gramatical"}};
    for (const auto& row : rows) {
        CDynString text;
        ASSERT_TRUE(catalog.Lookup(row.number, row.group, text)) << row.number;
        // Both sides become character comparisons through std::string; two plain character
        // pointers would compare addresses.
        EXPECT_EQ(std::string(text.GetStr()), row.text) << row.number << " in " << row.group;
    }
    // A spot check across the five groups other than 9: it doesn't fix the wording, just that a
    // name stands there. A successful lookup alone would not show this, since "***" is itself a
    // text that can be returned.
    for (const std::int32_t group : {7, 10, 12, 16, 22}) {
        for (const std::int32_t number : {166, 240, 55, 165}) {
            CDynString text;
            ASSERT_TRUE(catalog.Lookup(number, group, text)) << number << " in " << group;
            EXPECT_NE(std::string(text.GetStr()), "***") << number << " in " << group;
        }
    }
}

TEST(RunDirectoryTest, OptionFilesDeclareTheOptionsTheEngineActsOn) {
    // The order of the addresses matters: a name's position in the list is the value number that
    // the file must give it. In EG.bop, "Familiar Plural" must be value 2.
    struct Case {
        const char* file;
        std::vector<const char*> addresses;
        const char* defaultAddress;
    };
    // English to Spanish says "tú" unless asked otherwise.
    const std::vector<Case> cases = {
        {"ES.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"SE.bop", {"Familiar", "Formal"}, "Formal"},
        {"EF.bop", {"Familiar", "Formal"}, "Familiar"},
        {"FE.bop", {"Familiar", "Formal"}, "Formal"},
        {"EG.bop", {"Familiar", "Formal", "Familiar Plural"}, "Familiar"},
        {"GE.bop", {"Familiar", "Formal"}, "Formal"},
        {"EI.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"IE.bop", {"Familiar", "Formal"}, "Formal"},
        {"EP.bop", {"Familiar", "Formal"}, "Familiar"},
        {"PE.bop", {"Familiar", "Formal"}, "Formal"},
        {"IS.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"SI.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"IF.bop", {"Familiar", "Formal"}, "Familiar"},
        {"FI.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"IG.bop", {"Familiar", "Formal", "Familiar Plural"}, "Familiar"},
        {"GI.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"IP.bop", {"Familiar", "Formal"}, "Familiar"},
        {"PI.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"GS.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"SG.bop", {"Familiar", "Formal", "Familiar Plural"}, "Familiar"},
        {"GF.bop", {"Familiar", "Formal"}, "Familiar"},
        {"FG.bop", {"Familiar", "Formal", "Familiar Plural"}, "Familiar"},
        {"GP.bop", {"Familiar", "Formal"}, "Familiar"},
        {"PG.bop", {"Familiar", "Formal", "Familiar Plural"}, "Familiar"},
        {"FS.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
        {"SF.bop", {"Familiar", "Formal"}, "Familiar"},
        {"FP.bop", {"Familiar", "Formal"}, "Familiar"},
        {"PF.bop", {"Familiar", "Formal"}, "Familiar"},
        {"SP.bop", {"Familiar", "Formal"}, "Familiar"},
        {"PS.bop", {"Familiar", "Formal", "Familiar Plural", "Formal Plural"}, "Familiar"},
    };
    // The three options other than Address are the same in all files, so their checks are written
    // once here, and just the addresses and their default come from the table.
    for (const Case& c : cases) {
        const COptionSet options(CDynString((kRun + "/" + c.file).c_str()));
        // Stops at the first file that does not read, since the lookups below would say nothing
        // about it.
        ASSERT_EQ(options.GetError(), 0) << c.file;
        EXPECT_EQ(options.GetOptionCount(), 4) << c.file;
        // The value numbers are positions within the option, counted from 0, and the defaults
        // checked further down use the same numbers. A default of 0 for this option therefore
        // means "None".
        EXPECT_EQ(options.FindValue("Unfound Word Marker", "None", kLangEnglish), 0);
        EXPECT_EQ(options.FindValue("Unfound Word Marker", "*", kLangEnglish), 1);
        EXPECT_EQ(options.FindValue("Unfound Word Marker", "[]", kLangEnglish), 2);
        EXPECT_EQ(options.FindValue("Author Gender", "Feminine", kLangEnglish), 1);
        EXPECT_EQ(options.FindValue("Audience", "Direct Audience", kLangEnglish), 1);
        // The other interface languages fall back to the English names.
        EXPECT_EQ(options.FindValue("Audience", "Direct Audience", kLangSpanish), 1);
        // The option is found by name, and a negative result means that it is missing. The index
        // is then used for the value lookups, so it has to be checked first.
        const std::int32_t address = options.FindOption("Address", kLangEnglish);
        ASSERT_GE(address, 0) << c.file;
        // With the count equal to the list's length, the loop below also proves that the file has
        // no address beyond those listed.
        EXPECT_EQ(options.GetValueCount(address), static_cast<std::int32_t>(c.addresses.size()));
        for (std::size_t i = 0; i < c.addresses.size(); ++i) {
            EXPECT_EQ(options.FindValueOf(address, c.addresses[i], kLangEnglish),
                      static_cast<std::int32_t>(i))
                << c.file << " " << c.addresses[i];
        }
        // Defaults: no marker, masculine author, indirect audience, the
        // file's address.
        const CDynUIntArray& defaults = options.GetDefaults();
        // One default for each of the four options. The count must hold before the reads at 0 to
        // 3.
        ASSERT_EQ(defaults.GetCount(), 4u);
        EXPECT_EQ(defaults.GetAt(0), 0u);
        EXPECT_EQ(defaults.GetAt(1), 0u);
        EXPECT_EQ(defaults.GetAt(2), 0u);
        // The default is a value number, so it is turned back into a name before comparing. For
        // SE.bop the expected "Formal" is the second address, so the stored number has to be 1;
        // for ES.bop "Familiar" is the first, so it has to be 0. This reads the fourth default, so
        // Address must stay the last of the four options in the files.
        EXPECT_EQ(options.GetValueName(address, defaults.GetAt(3), kLangEnglish), c.defaultAddress)
            << c.file;
    }
}

// Every source in data/dictionaries passes the checks that lvdata
// dictionary makes before it builds (formats, tags, specifications), also
// one that the build does not name yet.
TEST(RunDirectoryTest, EveryShippedDictionarySourcePassesTheLoadersChecks) {
    std::vector<std::string> sources;
    // The sources are found by scanning the directory, so a new one is checked without being added
    // here. The scan does not descend: a subdirectory counts as one source, and other files
    // without the .txt extension are passed over.
    for (const auto& file :
         std::filesystem::directory_iterator(LV_SOURCE_DIR "/data/dictionaries")) {
        // A source is a directory of domain files, or one file.
        if (file.is_directory() || file.path().extension() == ".txt") {
            sources.push_back(file.path().string());
        }
    }
    // Without this, an empty directory would pass, because the loop below would have nothing to
    // check.
    EXPECT_GE(sources.size(), 2u);
    for (const std::string& source : sources) {
        // New objects for each source, so that neither headwords nor an error carry over from the
        // one before.
        DictionarySource parsed;
        DictionaryLoadError error;
        // Goes on after a failure, so one run reports every source that is refused.
        EXPECT_TRUE(CheckDictionarySource(source, kRun, parsed, error)) << error.Text();
    }
}

// Every translation of one general dictionary's source stands on a
// headword of the other direction's built dictionary with the same part of
// speech.
void ExpectTranslationsResolve(const char* source, std::int32_t target, const char* other) {
    DictionarySource parsed;
    DictionaryLoadError error;
    // An ASSERT in a helper returns from the helper alone, so the caller goes on to the remaining
    // directions. The parsed source has to be complete before its language is used to open the
    // dictionary.
    ASSERT_TRUE(ReadDictionarySource(std::string(LV_SOURCE_DIR "/data/dictionaries/") + source,
                                     parsed, error))
        << error.Text();
    // The languages are swapped against the source: its translations are the headwords here. For
    // "en-es" the dictionary opened is SEGEN, with Spanish first and the source's English second.
    CIsamDictionary dictionary(target, parsed.sourceLanguage,
                               CDynString((kRun + "/" + other).c_str()),
                               CIsamDictionary::kOpenExisting, CDynString());
    // A dictionary that did not open would make each translation look unresolved, so this ends the
    // check with one message.
    ASSERT_EQ(dictionary.GetStatus(), 0) << other;
    for (const DictionarySource::Headword& headword : parsed.headwords) {
        for (const DictionarySource::Sense& sense : headword.senses) {
            // Just the head of the translation is looked up, not its whole text. A translation
            // without a head has nothing to find and is skipped, not counted as an error.
            const std::string head = TranslationHead(sense.translation);
            if (head.empty()) {
                continue;
            }
            CSimpleWordRef word;
            bool found = false;
            // The key is made for the target language, because the head is a word of that
            // language. Finding the key is only the first step: one record can hold several
            // entries, and these are compared next.
            if (dictionary.FindEntry(MakeEntryKey(head.c_str(), target), &word)) {
                for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
                    // Root and part of speech must match in the same entry. If a head is
                    // translated as a verb and its record holds a noun with that root and a verb
                    // with another root, it stays unresolved. Once found is true, later entries
                    // cannot reset it.
                    found = found || (word.GetEntryRoot(i) == head.c_str() &&
                                      word.GetEntryPartOfSpeech(i, false) == sense.partOfSpeech);
                }
            }
            // Names the source file and line of the translation, which is where the text can be
            // corrected; the other way is to add the headword to the opposite source. All
            // unresolved translations are reported, not just the first.
            EXPECT_TRUE(found) << sense.file << ":" << sense.line << ": " << head << " ("
                               << PosTagName(sense.partOfSpeech).GetStr() << ") is no headword of "
                               << other;
        }
    }
}

// Thirty calls cover both directions of the fifteen language pairs. The three arguments must
// agree: for "de-pt" the target is Portuguese and the dictionary is PGGEN, whose first letter is
// that of the target. A wrong language or dictionary would test the words against headwords of
// another language.
TEST(RunDirectoryTest, TranslationsOfOneDirectionAreHeadwordsOfTheOther) {
    ExpectTranslationsResolve("en-es", kLangSpanish, "SEGEN");
    ExpectTranslationsResolve("es-en", kLangEnglish, "ESGEN");
    ExpectTranslationsResolve("en-fr", kLangFrench, "FEGEN");
    ExpectTranslationsResolve("fr-en", kLangEnglish, "EFGEN");
    ExpectTranslationsResolve("en-de", kLangGerman, "GEGEN");
    ExpectTranslationsResolve("de-en", kLangEnglish, "EGGEN");
    ExpectTranslationsResolve("en-it", kLangItalian, "IEGEN");
    ExpectTranslationsResolve("it-en", kLangEnglish, "EIGEN");
    ExpectTranslationsResolve("en-pt", kLangPortuguese, "PEGEN");
    ExpectTranslationsResolve("pt-en", kLangEnglish, "EPGEN");
    ExpectTranslationsResolve("it-es", kLangSpanish, "SIGEN");
    ExpectTranslationsResolve("es-it", kLangItalian, "ISGEN");
    ExpectTranslationsResolve("it-fr", kLangFrench, "FIGEN");
    ExpectTranslationsResolve("fr-it", kLangItalian, "IFGEN");
    ExpectTranslationsResolve("it-de", kLangGerman, "GIGEN");
    ExpectTranslationsResolve("de-it", kLangItalian, "IGGEN");
    ExpectTranslationsResolve("it-pt", kLangPortuguese, "PIGEN");
    ExpectTranslationsResolve("pt-it", kLangItalian, "IPGEN");
    ExpectTranslationsResolve("de-es", kLangSpanish, "SGGEN");
    ExpectTranslationsResolve("es-de", kLangGerman, "GSGEN");
    ExpectTranslationsResolve("de-fr", kLangFrench, "FGGEN");
    ExpectTranslationsResolve("fr-de", kLangGerman, "GFGEN");
    ExpectTranslationsResolve("de-pt", kLangPortuguese, "PGGEN");
    ExpectTranslationsResolve("pt-de", kLangGerman, "GPGEN");
    ExpectTranslationsResolve("fr-es", kLangSpanish, "SFGEN");
    ExpectTranslationsResolve("es-fr", kLangFrench, "FSGEN");
    ExpectTranslationsResolve("fr-pt", kLangPortuguese, "PFGEN");
    ExpectTranslationsResolve("pt-fr", kLangFrench, "FPGEN");
    ExpectTranslationsResolve("es-pt", kLangPortuguese, "PSGEN");
    ExpectTranslationsResolve("pt-es", kLangSpanish, "SPGEN");
}

} // namespace
