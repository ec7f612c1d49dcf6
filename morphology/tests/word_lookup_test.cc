/*
 * Checks the look-up of single words: which marks and entries a found or unfound word gets, when
 * the cache answers in place of the dictionary, and what a failure leaves behind. A look-up asks
 * the cache first and the dictionary after it, and the outcome stays in the body's prototype word.
 * The fixture's dictionary records its look-ups, so an empty record shows that the cache answered.
 * It can also be told to fail, which must not be taken for a missing word.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/access_path.h"
#include "model/trans_choice.h"
#include "model/trans_entry.h"
#include "morphology/tests/analyzer_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The attribute marks of a choice that word analysis sets, by name ("Word"
// answers every entry's text).
std::string Marks(const CTransChoiceRef& choice) {
    const struct {
        std::int32_t attribute;
        const char* name;
    } marks[] = {
        {kAttrLiteralWord, "LiteralWord"},
        {kAttrUnknownWord, "UnknownWord"},
        {kAttrCapitalized, "Capitalized"},
        {kAttrAllCaps, "AllCaps"},
    };
    std::string shown;
    for (const auto& mark : marks) {
        // An attribute without a value has the empty kind. An empty choice gives that too, so its
        // marks are the empty text.
        if (choice.GetSynthAttr(CAccessPath(), mark.attribute).GetKind() !=
            CAttrValue::kKindEmpty) {
            shown += std::string(shown.empty() ? "" : " ") + mark.name;
        }
    }
    return shown;
}

using WordLookupTest = EnglishAnalyzerFixture;

TEST_F(WordLookupTest, UnfoundWordsBecomeLiteralNouns) {
    // A capital, a full stop inside or a length of one letter makes the noun proper: "a.b" and "x"
    // are proper without a capital. "1998" has no small letter and so counts as AllCaps, but it
    // has no capital initial and is not proper.
    const struct {
        const char* word;
        bool proper;
        const char* marks;
    } cases[] = {
        {"Xyzzy", true, "UnknownWord Capitalized"},
        {"xyzzy", false, "UnknownWord"},
        {"a.b", true, "UnknownWord"},
        {"x", true, "UnknownWord"},
        {"1998", false, "UnknownWord AllCaps"},
        {"XYZZY", true, "UnknownWord Capitalized AllCaps"},
    };
    for (const auto& c : cases) {
        const CTransChoiceRef choice = analyzer_.AnalyzeWord(CDynString(c.word), 0, nullptr);
        ASSERT_FALSE(choice.IsEmpty()) << c.word;
        EXPECT_EQ(choice.GetBody()->GetCount(), 1u) << c.word;
        const CTransEntryRef source = choice.GetEntry(CAccessPath());
        EXPECT_EQ(source.GetPartOfSpeech(), kPosNoun) << c.word;
        // A noun made up for an unfound word carries the tag 0xFF.
        EXPECT_EQ(source.GetTag(), 0xFF) << c.word;
        EXPECT_EQ((source.GetFeatures().GetMask() & CTransEntry::kLiteralNounFeature) != 0,
                  c.proper)
            << c.word;
        EXPECT_EQ(Marks(choice), c.marks) << c.word;
    }
}

TEST_F(WordLookupTest, FoundWordsAndTheDictionarysCapitals) {
    AddEntry("the", kPosNoun, 0, "el");
    AddEntry("a", kPosNoun, 0, "un");
    AddEntry("dog", kPosNoun, 0, "perro");
    // With initial set, a word that the dictionary writes small loses its capital mark. For the
    // single letter "A" AllCaps goes as well, since the initial was its only capital.
    const struct {
        const char* word;
        std::uint8_t initial;
        const char* marks;
    } cases[] = {
        {"The", 1, "LiteralWord"},  {"The", 0, "LiteralWord Capitalized"},
        {"A", 1, "LiteralWord"},    {"A", 0, "LiteralWord Capitalized AllCaps"},
        {"dogs", 0, "LiteralWord"},
    };
    for (const auto& c : cases) {
        const CTransChoiceRef choice =
            analyzer_.AnalyzeWord(CDynString(c.word), c.initial, nullptr);
        EXPECT_EQ(Marks(choice), c.marks) << c.word << " " << static_cast<int>(c.initial);
    }
    const CTransChoiceRef dogs = analyzer_.AnalyzeWord(CDynString("dogs"), 0, nullptr);
    // The attribute keeps the word as it stood in the text, "dogs", while the entry has the root
    // "dog". The path for side 1 leads to the translation.
    EXPECT_EQ(Text(dogs.GetSynthAttr(CAccessPath(), kAttrLiteralWord).ToText()), "dogs");
    ASSERT_EQ(dogs.GetBody()->GetCount(), 1u);
    EXPECT_EQ(Text(dogs.GetEntry(CAccessPath()).GetRoot()), "dog");
    EXPECT_EQ(Text(dogs.GetEntry(CAccessPath::OnSide(1)).GetRoot()), "perro");
}

TEST_F(WordLookupTest, TheCacheAnswersFindsWithoutAFilterAndMisses) {
    AddEntry("dog", kPosNoun, 0, "perro");
    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("dogs"), 0, 0));
    // Emptying the record makes the check below meaningful: whatever is in it afterwards was asked
    // after this point.
    member_->ForgetLookups();
    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("dogs"), 0, 0));
    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString("dogs"), 0, kPosVerb)) << "from the cache too";
    EXPECT_TRUE(member_->Lookups().empty()) << "answered from the cache";
    // The question for a verb was answered with false, yet the prototype word still lists dog. The
    // filter decides the answer but does not remove the reading.
    EXPECT_EQ(Roots(Body().GetPrototypeWord()), "dog");

    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("dogs"), 1, 0));
    EXPECT_FALSE(member_->Lookups().empty()) << "the other flag is another key";

    // A result found under a filter may lack the word's other readings. If it were cached, the
    // unfiltered question below would get an incomplete answer.
    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("dog"), 0, kPosNoun));
    member_->ForgetLookups();
    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("dog"), 0, 0));
    EXPECT_FALSE(member_->Lookups().empty()) << "a look-up with a filter was not cached";

    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString("cats"), 0, 0));
    member_->ForgetLookups();
    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString("cats"), 0, 0));
    // A stored miss also answers a question with a filter: a word without readings has none for a
    // noun either.
    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString("cats"), 0, kPosNoun));
    EXPECT_TRUE(member_->Lookups().empty()) << "a miss is answered from the cache";
}

TEST_F(WordLookupTest, AFailureIsNeverAnUnfoundWord) {
    AddEntry("dog", kPosNoun, 0, "perro");
    member_->Fail(17);
    // Without the failure, "Xyzzy" would become a literal noun. Here the choice stays empty and
    // the status tells why.
    const CTransChoiceRef choice = analyzer_.AnalyzeWord(CDynString("Xyzzy"), 0, nullptr);
    EXPECT_TRUE(choice.IsEmpty());
    EXPECT_EQ(Marks(choice), "");
    EXPECT_EQ(Body().GetStatus(), 17);
    // dog is in the dictionary and the answer is still false, so a caller has to read the status
    // before taking false for an unknown word.
    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString("dog"), 0, 0));
    EXPECT_EQ(Body().GetStatus(), 17);
}

TEST_F(WordLookupTest, ExactLookUpThroughTheObjectModel) {
    AddEntry("go", kPosVerb, 0, "ir");
    // This root begins with "go" but must not turn up when "go" is looked up.
    AddEntry("goer", kPosNoun, 0, "andador");
    member_->AddForm("went", "go", 1, 3);

    CAnalyzedWordRef word(kLangEnglish, kLangSpanish);
    // The last argument decides whether inflected forms count. With true, "went" leads to the root
    // go and keeps "went" as its surface; with false it is not found.
    EXPECT_TRUE(AnalyzeIntoWord(analyzer_, CDynString("went"), word, true));
    EXPECT_EQ(Roots(word), "go");
    EXPECT_EQ(Text(word.GetEntryAt(0).GetSurface()), "went");
    EXPECT_FALSE(AnalyzeIntoWord(analyzer_, CDynString("went"), word, false));
    // A look-up that finds nothing clears the entries left in the word by the one before.
    EXPECT_EQ(Roots(word), "");

    EXPECT_TRUE(AnalyzeIntoWord(analyzer_, CDynString("go"), word, false));
    EXPECT_EQ(Roots(word), "go");
    EXPECT_EQ(Text(word.GetExtText()), "go");
    EXPECT_FALSE(AnalyzeIntoWord(analyzer_, CDynString("Go"), word, false)) << "exact roots only";

    CAnalyzedWordRef untouched(kLangEnglish, kLangSpanish);
    // An empty analyzer answers false and adds no entry.
    EXPECT_FALSE(AnalyzeIntoWord(CWordAnalyzer(), CDynString("go"), untouched, false));
    EXPECT_EQ(untouched.GetEntryCount(), 0u);
}

} // namespace
