/*
 * Checks how one token of running text becomes a list of choices, one for each word it stands for.
 * A token such as "DEL" is split into parts, each part is looked up in the cache or the
 * dictionary, its readings are narrowed, and marks for capitals and unknown words are set. The
 * tests write the resulting list as one string and compare that. Tables, languages and pair record
 * are set up before the analyzer is made; dictionary entries and cached words can follow. A
 * dictionary failure must leave an empty list and a status, not unknown words.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "engine/pairs/language_pair_record.h"
#include "model/access_path.h"
#include "model/trans_choice.h"
#include "model/trans_entry.h"
#include "morphology/tests/analyzer_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The words of a choice list: per choice its candidates' source roots with
// their parts of speech ("de/6", "el/9+el/14"; "!" after the part of speech
// of a literal "Proper", "-" for an excluded candidate), then the attribute
// marks in braces.
std::string Show(const CTransChoiceArray& choices) {
    // The order of this table is the order of the names inside the braces. The numbers after the
    // slash are the kPos values: in the strings below 1 is a noun, 3 a verb, 4 an adjective, 5 an
    // adverb, 6 a preposition, 9 an article and 14 a personal pronoun.
    const struct {
        std::int32_t attribute;
        const char* name;
    } marks[] = {
        {kAttrLiteralWord, "Literal"},
        {kAttrUnknownWord, "Unknown"},
        {kAttrCapitalized, "Cap"},
        {kAttrAllCaps, "AllCaps"},
    };
    std::string shown;
    for (std::uint32_t i = 0; i < choices.GetCount(); ++i) {
        const CTransChoiceRef& choice = choices.GetAt(i);
        shown += i == 0 ? "" : " ";
        for (std::int32_t c = 0; c < choice.GetCandidateCount(CAccessPath()); ++c) {
            // An excluded candidate still takes its place in the string, so "-+lo/14" means that
            // the first of two is excluded and the second is left.
            if (choice.GetBody()->IsExcluded(static_cast<std::uint32_t>(c))) {
                shown += c == 0 ? "-" : "+-";
                continue;
            }
            CAccessPath path;
            // The selector counts candidates from 1, while IsExcluded above counts from 0.
            path.SetTransSelector(c + 1);
            const CTransEntryRef entry = choice.GetEntry(path);
            shown += (c == 0 ? "" : "+") + Text(entry.GetRoot()) + "/" +
                     std::to_string(entry.GetPartOfSpeech());
            if ((entry.GetFeatures().GetMask() & CTransEntry::kLiteralNounFeature) != 0) {
                shown += "!";
            }
        }
        std::string set;
        for (const auto& mark : marks) {
            // A mark counts as set when its attribute has a value of whatever kind; the value
            // itself is not compared.
            const CAttrValue value = choice.GetSynthAttr(CAccessPath(), mark.attribute);
            if (value.GetKind() != CAttrValue::kKindEmpty) {
                set += std::string(set.empty() ? "" : " ") + mark.name;
            }
        }
        shown += "{" + set + "}";
    }
    return shown;
}

// The table source of a language: one noun class that nothing here uses,
// so that every test word is read as it stands.
std::vector<std::string> Source(const char* language) {
    return {std::string("language ") + language, "paradigm n.a stem $ : - - s - - -",
            "class Noun 2 casa", "  g1 n.a"};
}

class TokenAnalysisTest : public AnalyzerFixture {
protected:
    // An analyzer of `language` (named `name` in the tables) for the
    // direction to English, building choice lists when `listMode`.
    void Use(std::int32_t language, const char* name, bool listMode = false) {
        UseTables(language, Source(name), listMode);
    }
    void UseTables(std::int32_t language, const std::vector<std::string>& tables,
                   bool listMode = false) {
        UseLanguages(language, kLangEnglish);
        Build(tables, language);
        if (listMode) {
            // This pair record with flag_ab set is the whole difference between list mode and
            // single mode. It goes into the table file before Make, so the analyzer is made with
            // it in place. If adding it fails, ASSERT_TRUE leaves only this helper, and analyzer_
            // keeps what it held before.
            CLanguagePairRecord pair(language, kLangEnglish);
            pair.flag_ab = 1;
            ASSERT_TRUE(table_file_.AddPairRecord(pair));
        }
        analyzer_ = Make();
    }
    // Hides the fixture's Body, which takes an analyzer, so the call inside has to name the
    // fixture.
    CWordAnalyzerBody& Body() { return AnalyzerFixture::Body(analyzer_); }
    std::string Analyze(const char* token, std::uint8_t initialPosition = 0) {
        return Show(analyzer_.AnalyzeToken(CDynString(token), initialPosition, nullptr));
    }
    // Puts a prepared analysis of `text` into the look-up cache.
    void Cache(const char* text, const CAnalyzedWordRef& word) {
        // The two zeros belong to the key along with the text. A look-up finds the word only under
        // the same spelling and values, so "DE" and "de" are put in separately.
        ASSERT_TRUE(Body().GetLookupCache().Insert(CDynString(text), 0, 0, word));
    }

    CWordAnalyzer analyzer_;
};

TEST_F(TokenAnalysisTest, TheSplitPartsInOrderWithTheirMarks) {
    Use(kLangSpanish, "Spanish");
    AddEntry("de", kPosPreposition, 0, "of");
    AddEntry("el", kPosArticle, 0, "the");
    AddEntry("el", kPosPersonalPronoun, 0, "he");
    AddEntry("casa", kPosNoun, 0, "house");
    // "DEL" is looked up as de and el. Both parts come from an all-capitals token and get AllCaps,
    // but only the first can be Cap. The two entries for el become two candidates of one choice.
    EXPECT_EQ(Analyze("DEL"), "de/6{Literal Cap AllCaps} el/9+el/14{Literal AllCaps}");
    EXPECT_EQ(Analyze("Del"), "de/6{Literal Cap} el/9+el/14{Literal}");
    EXPECT_EQ(Analyze("Del", 1), "de/6{Literal} el/9+el/14{Literal}")
        << "at the start the dictionary's small initial takes the capital back";
    // The initial position takes back only the capital: AllCaps stays, unlike Cap.
    EXPECT_EQ(Analyze("DEL", 1), "de/6{Literal AllCaps} el/9+el/14{Literal AllCaps}");
    EXPECT_EQ(Analyze("casa"), "casa/1{Literal}");
    // The parts are judged one by one: "a" has no entry and becomes an unknown noun, while el
    // beside it is found.
    EXPECT_EQ(Analyze("al"), "a/1{Unknown} el/9+el/14{Literal}");
    EXPECT_EQ(Analyze("conmigo"), "con/1{Unknown} mí/1{Unknown}") << "no capital, no full stop";
    EXPECT_EQ(Analyze("CONTIGO"), "CON/1!{Unknown Cap AllCaps} ti/1{Unknown AllCaps}")
        << "a later part is never proper nor capitalised";
    EXPECT_EQ(Analyze("Xyz"), "Xyz/1!{Unknown Cap}");
    // A full stop inside the word is enough for a proper noun, even without a capital.
    EXPECT_EQ(Analyze("s.a"), "s.a/1!{Unknown}");
}

TEST_F(TokenAnalysisTest, ItalianElisionGivesThreeParts) {
    Use(kLangItalian, "Italian");
    AddEntry("di", kPosPreposition, 0, "of");
    AddEntry("l'", kPosArticle, 0, "the");
    AddEntry("uomo", kPosNoun, 0, "man");
    AddEntry("gli", kPosPersonalPronoun, 0, "to him");
    AddEntry("lo", kPosPersonalPronoun, 0, "it");
    // The parts are dictionary words, not slices of the token: "dell'" gives di and l', and the e
    // of "glielo" belongs to neither gli nor lo.
    EXPECT_EQ(Analyze("dell'uomo"), "di/6{Literal} l'/9{Literal} uomo/1{Literal}");
    EXPECT_EQ(Analyze("glielo"), "gli/14{Literal} lo/14{Literal}");
}

TEST_F(TokenAnalysisTest, ThePartsCodesNarrowTheirReadings) {
    Use(kLangGerman, "German");
    AddEntry("bei", kPosPreposition, 0, "at");
    AddEntry("bei", kPosAdverb, 0, "nearby");
    AddEntry("dem", kPosArticle, 0, "the");
    AddEntry("dem", kPosRelative, 0, "whom");
    AddEntry("der", kPosArticle, 0, "the");
    AddEntry("der", kPosRelative, 0, "who");
    AddEntry("jenige", kPosNoun, 0, "one");
    AddEntry("es", kPosPersonalPronoun, 0, "it");
    AddEntry("über", kPosPreposition, 0, "about");
    // Only dem is narrowed to its article; bei keeps both readings. The relative reading is
    // missing from the choice altogether, for an excluded one would show as "-".
    EXPECT_EQ(Analyze("beim"), "bei/6+bei/5{Literal} dem/9{Literal}");
    // Here it is the first part that is narrowed to the article.
    EXPECT_EQ(Analyze("derjenige"), "der/9{Literal} jenige/1{Literal}");
    // The preposition comes first and the pronoun second, although "dar" stands before "über" in
    // the token.
    EXPECT_EQ(Analyze("darüber"), "über/6{Literal} es/14{Literal}")
        << "no article reading: all are kept";
}

TEST_F(TokenAnalysisTest, ALaterPartsCodeMarksTheOtherReadingsOfItsLastGroup) {
    Use(kLangGerman, "German");
    AddEntry("bei", kPosPreposition, 0, "at");
    CAnalyzedWordRef dem(kLangGerman, kLangEnglish);
    // The entries are numbered 0 noun, 1 relative, 2 article, 3 phrase, 4 relative. The last group
    // holds 1 to 3, so only entry 1 gets the mark that Roots shows as "*". Entry 4 is a relative
    // too, but it lies outside the group and stays unmarked.
    for (const std::uint8_t partOfSpeech :
         {kPosNoun, kPosRelative, kPosArticle, kPosPhrase, kPosRelative}) {
        dem.AddEntry(CEntryHandle("dem", partOfSpeech, 0, CAttrValues(), CFeatureBits(), "x",
                                  CDynString(), ""));
    }
    dem.AddPair(Group(0, 1, 0, 1).first, Group(0, 1, 0, 1).second);
    dem.AddPair(Group(1, 2, 1, 3).first, Group(1, 2, 1, 3).second);
    Cache("dem", dem);
    analyzer_.AnalyzeToken(CDynString("beim"), 0, nullptr);
    // The prototype word still holds the part looked up last, here dem, which is why its readings
    // can be checked after the call.
    EXPECT_EQ(Roots(Body().GetPrototypeWord()), "dem dem* dem dem dem")
        << "only the last group, and only its articles and slots stay";
    // Reading the cache again shows that narrowing worked on a separate copy. Marks on the cached
    // word would carry over into later look-ups of dem.
    CAnalyzedWordRef cached(kLangGerman, kLangEnglish);
    ASSERT_TRUE(Body().GetLookupCache().Lookup(CDynString("dem"), 0, 0, cached));
    EXPECT_EQ(Roots(cached), "dem dem dem dem dem") << "the cached readings are not marked";
}

TEST_F(TokenAnalysisTest, UnknownWholeTokensInListMode) {
    Use(kLangGerman, "German");
    EXPECT_EQ(Analyze("xyz"), "xyz/1{Unknown}") << "single mode";

    // Sets everything up anew with the pair record. In list mode a small unknown word turns from
    // noun (1) into adjective (4), while a capitalised one stays a proper noun.
    Use(kLangGerman, "German", true);
    AddEntry("Haus", kPosNoun, 0, "house");
    EXPECT_EQ(Analyze("xyz"), "xyz/4{Unknown}") << "a literal adjective";
    EXPECT_EQ(Analyze("Xyz"), "Xyz/1!{Unknown Cap}");
    EXPECT_EQ(Analyze("Haus"), "Haus/1{Literal Cap}");
}

TEST_F(TokenAnalysisTest, TheExpansionTextAddsItsWordsAsPronouns) {
    Use(kLangSpanish, "Spanish");
    AddEntry("dar", kPosVerb, 0, "give");
    AddEntry("me", kPosPersonalPronoun, 0, "me");
    AddEntry("lo", kPosArticle, 0, "the");
    AddEntry("lo", kPosPersonalPronoun, 0, "it");
    CAnalyzedWordRef stripped(kLangSpanish, kLangEnglish);
    stripped.AddEntry(
        CEntryHandle("dar", kPosVerb, 0, CAttrValues(), CFeatureBits(), "give", CDynString(), ""));
    stripped.SetExtText(CDynString("DÁMELO"));
    // Two spaces make an empty piece between me and lo, and xyz has no entry, so four pieces give
    // two words.
    stripped.SetExtText2(CDynString("me  lo xyz"));
    Cache("DÁMELO", stripped);
    // With this hint the article reading of lo does not reach the choice. With 0 below it does,
    // and is then excluded, which gives "-+lo/14". The added words take AllCaps from the token but
    // neither Literal nor Cap.
    Body().SetPartOfSpeechHint(kPosPersonalPronoun);
    EXPECT_EQ(Analyze("DÁMELO"), "dar/3{Literal Cap AllCaps} me/14{AllCaps} lo/14{AllCaps}")
        << "an empty piece and an unknown one add nothing";

    Body().SetPartOfSpeechHint(0);
    EXPECT_EQ(Analyze("DÁMELO"), "dar/3{Literal Cap AllCaps} me/14{AllCaps} -+lo/14{AllCaps}")
        << "every piece is narrowed to a personal pronoun";
}

TEST_F(TokenAnalysisTest, AVerbWithEncliticPronounsGivesTheVerbAndThePronouns) {
    // No analysis is put into the cache here; the split has to come from the tables. Without its
    // ar, dar leaves the stem d, and the ending a in ar.imp makes "da", which is what remains of
    // "dámelo" without me, lo and the accent.
    UseTables(kLangSpanish, {
                                "language Spanish",
                                "paradigm ar.nf stem ar$ : ando ado ada ados adas -",
                                "paradigm ar.imp stem ar$ : ! a ! ! ad !",
                                "class Verb 1 dar",
                                "  g1 ar.nf",
                                "  g9 ar.imp",
                            });
    AddEntry("dar", kPosVerb, 1, "give");
    AddEntry("me", kPosPersonalPronoun, 0, "me");
    AddEntry("lo", kPosArticle, 0, "the");
    AddEntry("lo", kPosPersonalPronoun, 0, "it");
    EXPECT_EQ(Analyze("dámelo"), "dar/3{Literal} me/14{} -+lo/14{}");
}

TEST_F(TokenAnalysisTest, AFailedLookUpLeavesNothingAndKeepsTheStatus) {
    Use(kLangSpanish, "Spanish");
    AddEntry("de", kPosPreposition, 0, "of");
    AddEntry("el", kPosArticle, 0, "the");
    member_->Fail(17);
    EXPECT_EQ(analyzer_.AnalyzeToken(CDynString("DEL"), 0, nullptr).GetCount(), 0u);
    EXPECT_EQ(Body().GetStatus(), 17);
    // A token that is not split fails in the same way as one that is.
    EXPECT_EQ(analyzer_.AnalyzeToken(CDynString("casa"), 0, nullptr).GetCount(), 0u);
    EXPECT_EQ(Body().GetStatus(), 17);

    // The first part comes from the cache; the second fails: nothing is
    // kept of the first.
    CAnalyzedWordRef de(kLangSpanish, kLangEnglish);
    de.AddEntry(CEntryHandle("de", kPosPreposition, 0, CAttrValues(), CFeatureBits(), "of",
                             CDynString(), ""));
    // The key is "DE" because the part is looked up in the token's own capitals.
    Cache("DE", de);
    EXPECT_EQ(analyzer_.AnalyzeToken(CDynString("DEL"), 0, nullptr).GetCount(), 0u);
    EXPECT_EQ(Body().GetStatus(), 17);

    // This calls the body itself, not the handle, so the 17 from the look-up before is still set
    // when the analysis begins.
    EXPECT_EQ(Show(Body().AnalyzeToken(CDynString("de"), 0, nullptr)), "")
        << "a status set on entry";
    member_->Fail(0);
    // el is found now, so the failed look-ups before were not stored in the cache as misses.
    EXPECT_EQ(Analyze("DEL"), "de/6{Literal Cap AllCaps} el/9{Literal AllCaps}")
        << "the handle clears the status";
}

} // namespace
