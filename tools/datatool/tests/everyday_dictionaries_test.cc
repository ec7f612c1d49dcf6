// The everyday dictionaries as the build made them: the Spanish, French,
// German, Italian and Portuguese nouns carry their gender (between Italian
// and Spanish, and Italian and French, each language's own), the source
// analyzers over ESGEN, SEGEN, FEGEN, GEGEN, IEGEN, PEGEN, ISGEN, SIGEN,
// IFGEN and FIGEN find the words
// of the benchmark's everyday texts, and the Spanish analyzer over SEGEN
// gives a verb form its person.

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"
#include "platform/system_name.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "tools/datatool/tests/english_analyzer.h"
#include "tools/dictsource/dictionary_loader.h"
#include "tools/dictsource/dictionary_source.h"

namespace {

const std::string kRun = LV_RUN_DIR;
constexpr std::uint8_t kNoun = 1;
// The share of the coverage text's word tokens that ESGEN finds, in per
// cent; raised as the dictionaries grow.
constexpr double kCoverageGoal = 97.0;

// The noun of every sense of a gendered language has its gender: the
// headwords of the direction from it and the translations of the direction
// into it alike.
void ExpectEveryNounHasAGender(std::initializer_list<const char*> directions) {
    for (const char* direction : directions) {
        DictionarySource source;
        DictionaryLoadError error;
        ASSERT_TRUE(ReadDictionarySource(
            std::string(LV_SOURCE_DIR) + "/data/dictionaries/" + direction, source, error))
            << error.Text();
        for (const DictionarySource::Headword& headword : source.headwords) {
            for (const DictionarySource::Sense& sense : headword.senses) {
                if (sense.partOfSpeech != kNoun) {
                    continue;
                }
                const std::string& specs = sense.specifications;
                EXPECT_TRUE(specs.find("+Masculine") != std::string::npos ||
                            specs.find("+Feminine") != std::string::npos ||
                            specs.find("+Neuter") != std::string::npos)
                    << sense.file << ":" << sense.line << ": " << headword.text << " has no gender";
            }
        }
    }
}

TEST(EverydayDictionaries, EverySpanishNounHasAGender) {
    ExpectEveryNounHasAGender({"es-en", "en-es", "es-it", "es-de", "es-fr", "es-pt"});
}

TEST(EverydayDictionaries, EveryFrenchNounHasAGender) {
    ExpectEveryNounHasAGender({"fr-en", "en-fr", "fr-it", "fr-de", "fr-es", "fr-pt"});
}

TEST(EverydayDictionaries, EveryGermanNounHasAGender) {
    ExpectEveryNounHasAGender({"de-en", "en-de", "de-it", "de-es", "de-fr", "de-pt"});
}

TEST(EverydayDictionaries, EveryItalianNounHasAGender) {
    ExpectEveryNounHasAGender({"it-en", "en-it", "it-es", "it-fr", "it-de", "it-pt"});
}

TEST(EverydayDictionaries, EveryPortugueseNounHasAGender) {
    ExpectEveryNounHasAGender({"pt-en", "en-pt", "pt-it", "pt-de", "pt-fr", "pt-es"});
}

// The gender of a noun sense: 'm', 'f' or 'n', 0 for none.
char GenderOf(const DictionarySource::Sense& sense) {
    const std::string& specs = sense.specifications;
    if (specs.find("+Feminine") != std::string::npos) {
        return 'f';
    }
    if (specs.find("+Masculine") != std::string::npos) {
        return 'm';
    }
    return specs.find("+Neuter") != std::string::npos ? 'n' : 0;
}

// Between two gendered languages each dictionary gives a noun its own
// language's gender ("il latte" in it-es, "la leche" in es-it): every noun
// headword of `direction` has a gender that the same noun has as a headword
// of `reference`, the dictionary of its language into English. A noun of
// two genders there ("il fine", "la fine") may take either.
void ExpectGendersAgree(const char* direction, const char* reference) {
    DictionarySource own;
    DictionarySource other;
    DictionaryLoadError error;
    const std::string root = std::string(LV_SOURCE_DIR) + "/data/dictionaries/";
    ASSERT_TRUE(ReadDictionarySource(root + direction, own, error)) << error.Text();
    ASSERT_TRUE(ReadDictionarySource(root + reference, other, error)) << error.Text();
    std::map<std::string, std::string> genders;
    for (const DictionarySource::Headword& headword : other.headwords) {
        for (const DictionarySource::Sense& sense : headword.senses) {
            if (sense.partOfSpeech == kNoun && GenderOf(sense) != 0) {
                genders[headword.text] += GenderOf(sense);
            }
        }
    }
    int compared = 0;
    for (const DictionarySource::Headword& headword : own.headwords) {
        const auto found = genders.find(headword.text);
        if (found == genders.end()) {
            continue;
        }
        for (const DictionarySource::Sense& sense : headword.senses) {
            if (sense.partOfSpeech != kNoun) {
                continue;
            }
            ++compared;
            EXPECT_NE(found->second.find(GenderOf(sense)), std::string::npos)
                << sense.file << ":" << sense.line << ": " << headword.text << " is '"
                << GenderOf(sense) << "' here, '" << found->second << "' in " << reference;
        }
    }
    EXPECT_GT(compared, 1000) << direction;
}

TEST(EverydayDictionaries, NounsHaveTheGenderOfTheirOwnLanguage) {
    ExpectGendersAgree("it-es", "it-en");
    ExpectGendersAgree("es-it", "es-en");
    ExpectGendersAgree("it-fr", "it-en");
    ExpectGendersAgree("fr-it", "fr-en");
    ExpectGendersAgree("it-de", "it-en");
    ExpectGendersAgree("de-it", "de-en");
    ExpectGendersAgree("it-pt", "it-en");
    ExpectGendersAgree("pt-it", "pt-en");
    ExpectGendersAgree("de-es", "de-en");
    ExpectGendersAgree("es-de", "es-en");
    ExpectGendersAgree("de-fr", "de-en");
    ExpectGendersAgree("fr-de", "fr-en");
    ExpectGendersAgree("de-pt", "de-en");
    ExpectGendersAgree("pt-de", "pt-en");
    ExpectGendersAgree("fr-es", "fr-en");
    ExpectGendersAgree("es-fr", "es-en");
    ExpectGendersAgree("fr-pt", "fr-en");
    ExpectGendersAgree("pt-fr", "pt-en");
    ExpectGendersAgree("es-pt", "es-en");
    ExpectGendersAgree("pt-es", "pt-en");
}

// The words of a line: runs of letters (Windows-1252 letters included,
// "œ" and "š" among them), with the apostrophes and hyphens inside them.
template <typename Visit> void ForEachWord(const std::string& line, Visit visit) {
    const auto isLetter = [](unsigned char c) {
        return std::isalpha(c) != 0 || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A ||
               c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
    };
    std::size_t i = 0;
    bool first = true;
    while (i < line.size()) {
        if (!isLetter(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() &&
               (isLetter(static_cast<unsigned char>(line[end])) ||
                ((line[end] == '\'' || line[end] == '-') && end + 1 < line.size() &&
                 isLetter(static_cast<unsigned char>(line[end + 1]))))) {
            ++end;
        }
        visit(line.substr(i, end - i), first);
        first = false;
        i = end;
    }
}

// True when the analyzer splits the word before the look-up, as the engine
// does, and finds every piece: one that holds an apostrophe ("don't",
// "we'll", "author's", "l'homme", "qu'il"), a Spanish contraction ("al",
// "del"), a French article joined to its preposition ("au", "aux") or a
// German contraction ("im", "zum": "in dem", "zu dem"). Pieces of a
// compound that the analyzer tried because the word was not found do not
// count.
bool FindsEveryPiece(const CWordAnalyzer& analyzer, const std::string& word, bool first) {
    const CTransChoiceArray pieces =
        analyzer.AnalyzeToken(CDynString(word.c_str()), first ? 1 : 0, nullptr);
    if (pieces.GetCount() < 2) {
        return false;
    }
    for (std::uint32_t i = 0; i < pieces.GetCount(); ++i) {
        const CTransChoiceRef& piece = pieces.GetAt(i);
        if (piece.GetSynthAttr(CAccessPath(), kAttrUnknownWord).AsNumber() != 0 ||
            piece.GetSynthAttr(CAccessPath(), kAttrIsFromCompound).AsNumber() != 0) {
            return false;
        }
    }
    return true;
}

// The word tokens of some texts that a direction's source analyzer finds,
// and those it does not find with their counts.
struct Coverage {
    long words = 0;
    long found = 0;
    std::map<std::string, int> missing;

    // Counts the words of a UTF-8 text file; lines starting with "#" are
    // its notes. False when it cannot be read.
    bool Count(const CWordAnalyzer& analyzer, const std::string& file) {
        std::ifstream text(file);
        std::string line;
        while (std::getline(text, line)) {
            if (line.starts_with('#')) {
                continue;
            }
            ForEachWord(platform::EngineName(line), [&](const std::string& word, bool first) {
                ++words;
                if (analyzer.IsKnownWord(CDynString(word.c_str()), first ? 1 : 0, 0) ||
                    FindsEveryPiece(analyzer, word, first)) {
                    ++found;
                } else {
                    ++missing[platform::SystemText(word)];
                }
            });
        }
        return !text.bad() && words > 0;
    }

    // Prints the share found and the words not found; the share in per cent.
    double Print(const char* what) const {
        std::ostringstream list;
        for (const auto& [word, count] : missing) {
            list << ' ' << word << " (" << count << ')';
        }
        const double share = 100.0 * static_cast<double>(found) / static_cast<double>(words);
        std::printf("%s: %ld of %ld word tokens found (%.1f %%); not found:%s\n", what, found,
                    words, share, list.str().c_str());
        return share;
    }
};

// The source analyzer of a direction finds at least 95 per cent of the
// word tokens of the benchmark's everyday text of its language
// (bench/text/everyday.<language>.txt, about 20,000 words).
void ExpectFindsTheEverydayText(const DirectionAnalyzer& analyzer, const std::string& language,
                                long minimumWords = 19000) {
    ASSERT_TRUE(analyzer.IsReady()) << language;
    Coverage coverage;
    ASSERT_TRUE(coverage.Count(analyzer.Get(), std::string(LV_SOURCE_DIR) +
                                                   "/bench/text/everyday." + language + ".txt"));
    ASSERT_GT(coverage.words, minimumWords);
    EXPECT_GE(coverage.Print(("everyday text, " + language).c_str()), 95.0);
}

TEST(EverydayDictionaries, TheEnglishAnalyzerFindsTheEverydayText) {
    ExpectFindsTheEverydayText(EnglishAnalyzer(kRun, kRun + "/ESGEN"), "en");
}

// The French text read as French to English reads it: the French analyzer
// over FEGEN.
TEST(EverydayDictionaries, TheFrenchAnalyzerFindsTheEverydayText) {
    ExpectFindsTheEverydayText(
        DirectionAnalyzer(kRun, "French", kRun + "/FEGEN", kLangFrench, kLangEnglish), "fr");
}

// Spanish prose written for the benchmark, not from the dictionary.
TEST(EverydayDictionaries, TheSpanishAnalyzerFindsTheEverydayText) {
    ExpectFindsTheEverydayText(
        DirectionAnalyzer(kRun, "Spanish", kRun + "/SEGEN", kLangSpanish, kLangEnglish), "es");
}

// Each direction of English and German reads the text of its source
// language: the English analyzer over EGGEN, the German one over GEGEN.
TEST(EverydayDictionaries, TheEnglishAndGermanAnalyzersFindTheEverydayTexts) {
    ExpectFindsTheEverydayText(EnglishAnalyzer(kRun, kRun + "/EGGEN"), "en");
    ExpectFindsTheEverydayText(
        DirectionAnalyzer(kRun, "German", kRun + "/GEGEN", kLangGerman, kLangEnglish), "de");
}

// The Italian text read as Italian to English will read it: the Italian
// analyzer over IEGEN.
TEST(EverydayDictionaries, TheItalianAnalyzerFindsTheEverydayText) {
    ExpectFindsTheEverydayText(
        DirectionAnalyzer(kRun, "Italian", kRun + "/IEGEN", kLangItalian, kLangEnglish), "it");
}

// The Portuguese text read as Portuguese to English reads it: the
// Portuguese analyzer over PEGEN.
TEST(EverydayDictionaries, ThePortugueseAnalyzerFindsTheEverydayText) {
    ExpectFindsTheEverydayText(
        DirectionAnalyzer(kRun, "Portug", kRun + "/PEGEN", kLangPortuguese, kLangEnglish), "pt");
}

// Each direction of the pairs without English reads the text of its
// source language with its source analyzer over its own dictionary.
TEST(EverydayDictionaries, TheAnalyzersOfThePairsWithoutEnglishFindTheEverydayTexts) {
    const struct {
        const char* stem;
        const char* dictionary;
        std::int32_t source;
        std::int32_t target;
        const char* text;
    } directions[] = {
        {"Italian", "ISGEN", kLangItalian, kLangSpanish, "it"},
        {"Spanish", "SIGEN", kLangSpanish, kLangItalian, "es"},
        {"Italian", "IFGEN", kLangItalian, kLangFrench, "it"},
        {"French", "FIGEN", kLangFrench, kLangItalian, "fr"},
        {"Italian", "IGGEN", kLangItalian, kLangGerman, "it"},
        {"German", "GIGEN", kLangGerman, kLangItalian, "de"},
        {"Italian", "IPGEN", kLangItalian, kLangPortuguese, "it"},
        {"Portug", "PIGEN", kLangPortuguese, kLangItalian, "pt"},
        {"German", "GSGEN", kLangGerman, kLangSpanish, "de"},
        {"Spanish", "SGGEN", kLangSpanish, kLangGerman, "es"},
        {"German", "GFGEN", kLangGerman, kLangFrench, "de"},
        {"French", "FGGEN", kLangFrench, kLangGerman, "fr"},
        {"German", "GPGEN", kLangGerman, kLangPortuguese, "de"},
        {"Portug", "PGGEN", kLangPortuguese, kLangGerman, "pt"},
        {"French", "FSGEN", kLangFrench, kLangSpanish, "fr"},
        {"Spanish", "SFGEN", kLangSpanish, kLangFrench, "es"},
        {"French", "FPGEN", kLangFrench, kLangPortuguese, "fr"},
        {"Portug", "PFGEN", kLangPortuguese, kLangFrench, "pt"},
        {"Spanish", "SPGEN", kLangSpanish, kLangPortuguese, "es"},
        {"Portug", "PSGEN", kLangPortuguese, kLangSpanish, "pt"},
    };
    for (const auto& direction : directions) {
        SCOPED_TRACE(direction.dictionary);
        ExpectFindsTheEverydayText(DirectionAnalyzer(kRun, direction.stem,
                                                     kRun + "/" + direction.dictionary,
                                                     direction.source, direction.target),
                                   direction.text);
    }
}

// Varied prose that the dictionaries were not written from: a manual and
// licence texts (bench/text/coverage/, sources in bench/README.md).
TEST(EverydayDictionaries, TheEnglishAnalyzerFindsTheCoverageText) {
    const EnglishAnalyzer english(kRun, kRun + "/ESGEN");
    ASSERT_TRUE(english.IsReady());
    Coverage coverage;
    for (const auto& file :
         std::filesystem::directory_iterator(LV_SOURCE_DIR "/bench/text/coverage")) {
        ASSERT_TRUE(coverage.Count(english.Get(), file.path().string())) << file.path();
    }
    ASSERT_GT(coverage.words, 18000);
    EXPECT_GE(coverage.Print("coverage text"), kCoverageGoal);
}

// The Spanish analyzer over SEGEN gives a verb form the person and number
// of its ending, which the rules read to say a dropped subject ("duermo":
// "I sleep"); a form of two tenses keeps the person of both ("dormimos").
TEST(EverydayDictionaries, TheSpanishAnalyzerGivesAVerbFormItsPerson) {
    const DirectionAnalyzer spanish(kRun, "Spanish", kRun + "/SEGEN", kLangSpanish, kLangEnglish);
    ASSERT_TRUE(spanish.IsReady());
    // The forms of the rule language: "FirstSingular" to "ThirdPlural".
    constexpr std::int32_t kFirstSingular = 14;
    constexpr std::int32_t kSecondSingular = 15;
    constexpr std::int32_t kThirdSingular = 16;
    constexpr std::int32_t kFirstPlural = 17;
    constexpr std::int32_t kSecondPlural = 18;
    constexpr std::int32_t kThirdPlural = 19;
    const auto person = [](std::int32_t form) {
        return CAttrOperand(kAttrOperandForm, kPosVerb, CAttrValue(form));
    };
    const struct {
        const char* word;
        std::int32_t is;
        std::int32_t isNot;
    } cases[] = {
        {"duermo", kFirstSingular, kThirdSingular},   {"duermes", kSecondSingular, kThirdSingular},
        {"duerme", kThirdSingular, kFirstSingular},   {"dormimos", kFirstPlural, kThirdPlural},
        {"dormís", kSecondPlural, kThirdPlural},      {"duermen", kThirdPlural, kThirdSingular},
        {"durmió", kThirdSingular, kFirstSingular},   {"trabajaba", kFirstSingular, kThirdPlural},
        {"trabajaba", kThirdSingular, kSecondPlural},
    };
    for (const auto& c : cases) {
        const CTransChoiceRef choice =
            spanish.Get().AnalyzeWord(CDynString(platform::EngineName(c.word).c_str()), 0, nullptr);
        EXPECT_TRUE(choice.HasAttr(CAccessPath(), person(c.is))) << c.word << " " << c.is;
        EXPECT_FALSE(choice.HasAttr(CAccessPath(), person(c.isNot))) << c.word << " " << c.isNot;
    }
}

} // namespace
