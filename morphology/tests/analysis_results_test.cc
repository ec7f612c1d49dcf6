/*
 * Checks how an analyzer turns the readings of its prototype word into translation choices, phrase
 * tokens and compound parts. Each case puts readings straight into that word through Prepare, so
 * no dictionary look-up takes part, and then calls BuildChoice for one choice or BuildChoiceList
 * for a list of them. Phrase readings go to the token list passed as context, and reading groups
 * tell which readings belong to which part of a compound.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/access_path.h"
#include "model/trans_choice.h"
#include "morphology/scan_token_list.h"
#include "morphology/tests/analyzer_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// One reading for Prepare. The tests steer the outcome with two of its texts: an empty translation
// makes a reading unusable as a candidate, and a non-empty detail makes it a phrase.
struct ReadingSpec {
    const char* root;
    std::uint8_t partOfSpeech;
    const char* translation;
    const char* detail;
};

// Asks only whether the attribute is present; its value is not compared.
bool IsMarked(const CTransChoiceRef& choice, std::int32_t attribute) {
    return choice.GetSynthAttr(CAccessPath(), attribute).GetKind() != CAttrValue::kKindEmpty;
}

// An empty choice counts as 0 without touching its body.
std::uint32_t Candidates(const CTransChoiceRef& choice) {
    return choice.IsEmpty() ? 0 : choice.GetBody()->GetCount();
}

class AnalysisResultsTest : public AnalyzerFixture {
protected:
    // An analyzer of `language` whose prototype word holds the readings and
    // groups, looked up under `text`.
    CWordAnalyzerBody& Prepare(std::int32_t language, const char* text,
                               const std::vector<ReadingSpec>& readings,
                               const std::vector<CIntPair>& groups = {}) {
        // The languages must be set before Make, which reads them and the dictionary list. English
        // is paired with Spanish, every other language with English. Each call replaces the
        // analyzer, so a body reference from an earlier call should not be used after the next
        // one.
        UseLanguages(language, language == kLangEnglish ? kLangSpanish : kLangEnglish);
        analyzer_ = Make();
        CAnalyzedWordRef& word = Body(analyzer_).GetPrototypeWord();
        word.ClearEntries();
        for (const ReadingSpec& reading : readings) {
            word.AddEntry(CEntryHandle(reading.root, reading.partOfSpeech, 0, CAttrValues(),
                                       CFeatureBits(), reading.translation, CDynString(),
                                       reading.detail));
        }
        for (const CIntPair& group : groups) {
            word.AddPair(group.first, group.second);
        }
        word.SetExtText(CDynString(text));
        return Body(analyzer_);
    }

    CWordAnalyzer analyzer_;
};

TEST_F(AnalysisResultsTest, UsableReadingsBecomeCandidatesAndTheRestALiteral) {
    CWordAnalyzerBody& body = Prepare(kLangEnglish, "dogs",
                                      {{"dog", kPosNoun, "perro", ""},
                                       {"dog", kPosVerb, "", ""},
                                       {"dog", kPosNote, "nota", ""},
                                       {"dog", kPosVerb, "seguir", ""}});
    // With the mark on the last reading, three of the four drop out, each for its own reason:
    // reading 1 has no translation, reading 2 is a note and reading 3 is marked. Only "perro" is
    // left.
    body.GetPrototypeWord().SetEntryMark(3, 1);
    const CTransChoiceRef choice = body.BuildChoice(nullptr);
    ASSERT_EQ(Candidates(choice), 1u);
    EXPECT_EQ(Text(choice.GetEntry(CAccessPath()).GetRoot()), "dog");
    EXPECT_EQ(Text(choice.GetEntry(CAccessPath::OnSide(1)).GetRoot()), "perro");

    CWordAnalyzerBody& bare = Prepare(kLangEnglish, "dogs", {{"dog", kPosNoun, "", ""}});
    // Both ways of building must fall back on the text "dogs" and not on the root "dog", since the
    // only reading has no translation.
    for (const CTransChoiceRef& literal :
         {bare.BuildChoice(nullptr),
          bare.BuildChoiceList(CDynString("dogs"), 0, nullptr).GetAt(0)}) {
        ASSERT_EQ(Candidates(literal), 1u);
        EXPECT_EQ(Text(literal.GetEntry(CAccessPath()).GetRoot()), "dogs") << "the extra text";
        EXPECT_EQ(literal.GetEntry(CAccessPath()).GetTag(), 0xFF);
        EXPECT_FALSE(IsMarked(literal, kAttrUnknownWord));
    }
}

TEST_F(AnalysisResultsTest, PhraseReadingsBecomeScanTokens) {
    const std::vector<ReadingSpec> readings = {
        {"kick", kPosNoun, "patada", ""},
        {"kick", kPosNoun, "estirar la pata", "kick the bucket"},
        {"kick", kPosVerb, "patear", "kick off"},
    };
    CWordAnalyzerBody& body = Prepare(kLangEnglish, "kick", readings);
    CScanTokenListRef context;
    // Of the three readings only the first has no detail, hence one candidate and two tokens.
    const CTransChoiceRef choice = body.BuildChoice(&context);
    EXPECT_EQ(Candidates(choice), 1u) << "a phrase adds no candidate";
    ASSERT_EQ(context.GetCount(), 2u);
    const CScanToken& token = context.At(0);
    EXPECT_EQ(Text(token.pattern), "kick the bucket:estirar la pata;");
    // The kind is that of a phrase although the reading was added as a noun; whether it came from
    // a verb shows in the flag.
    EXPECT_EQ(token.kind, kPosPhrase);
    EXPECT_EQ(token.flag, 0) << "other phrases match their words as written";
    // A verb's phrase matches its words by root, so that "kicked off"
    // finds it.
    const CScanToken& verb = context.At(1);
    EXPECT_EQ(Text(verb.pattern), "kick off:patear;");
    EXPECT_EQ(verb.flag, 1);
    // The reading was added with the root "kick"; the detail text has taken its place.
    EXPECT_EQ(Text(body.GetPrototypeWord().GetEntryRoot(1)), "kick the bucket")
        << "the root is the pattern's left items";
    EXPECT_TRUE(token.choices.IsEmpty())
        << "the translation is built when the phrase matches, not before";
    // Asking does not fill the token's own choices; the result is built from the reading that the
    // token keeps.
    const CTransChoiceRef translation = token.TranslationChoices();
    ASSERT_EQ(Candidates(translation), 1u);
    EXPECT_EQ(Text(translation.GetEntry(CAccessPath()).GetRoot()), "kick the bucket");
    EXPECT_EQ(Text(translation.GetEntry(CAccessPath::OnSide(1)).GetRoot()), "estirar la pata");

    CWordAnalyzerBody& again = Prepare(kLangEnglish, "kick", readings);
    EXPECT_EQ(Candidates(again.BuildChoice(nullptr)), 1u) << "without a context, no token";

    // A list shared with another holder is copied before the token goes in.
    CWordAnalyzerBody& shared = Prepare(kLangEnglish, "kick", readings);
    CScanTokenListRef first;
    // Edit gives `first` an empty list, so that `second` really shares one. Copying a handle
    // without a list would share nothing, and the count of 0 below would prove nothing.
    first.Edit();
    CScanTokenListRef second(first);
    shared.BuildChoice(&second);
    EXPECT_EQ(first.GetCount(), 0u);
    EXPECT_EQ(second.GetCount(), 2u);
}

TEST_F(AnalysisResultsTest, CompoundsMakeOneCandidateOrOneChoicePerPart) {
    // Reading 0 stands for the whole word and lies in no group; the first part owns reading 1, the
    // second part readings 2 and 3. Group packs each record into two numbers: Group(4, 3, 2, 2)
    // gives 4 + 3 * 256 = 772 and 2 + 2 * 256 + 2 * 65536 = 131586.
    const std::vector<CIntPair> groups = {Group(0, 4, 1, 1), Group(4, 3, 2, 2)};
    // The two part-of-speech fields belong to the two readings of the last part, and differ where
    // a row needs a mixed head. The last field is the expected length of the choice list: 2 for
    // separate parts, 1 for a single compound.
    const struct {
        std::int32_t language;
        const char* word;
        std::uint8_t lastPart;
        std::uint8_t lastPartOther;
        std::uint32_t listChoices;
    } cases[] = {
        // A German noun head keeps the parts apart.
        {kLangGerman, "Haustür", kPosNoun, kPosNoun, 2},
        {kLangGerman, "haustür", kPosNoun, kPosNoun, 2},
        // An adjective head makes one compound.
        {kLangGerman, "haustür", kPosAdjective, kPosAdjective, 1},
        // A capital makes a mixed head a noun; without one a noun gives way.
        {kLangGerman, "Haustür", kPosAdjective, kPosNoun, 2},
        {kLangGerman, "haustür", kPosNoun, kPosAdjective, 1},
        {kLangFrench, "haus-tür", kPosAdjective, kPosAdjective, 2},
    };
    for (const auto& c : cases) {
        CWordAnalyzerBody& body = Prepare(c.language, c.word,
                                          {{"Haustür", kPosNoun, "casa-puerta*", ""},
                                           {"Haus", kPosNoun, "casa", ""},
                                           {"Tür", c.lastPart, "puerta", ""},
                                           {"Tür", c.lastPartOther, "portal", ""}},
                                          groups);
        // BuildChoice makes one compound candidate in every row; the language, the capital and the
        // head matter only to BuildChoiceList.
        const CTransChoiceRef one = body.BuildChoice(nullptr);
        ASSERT_EQ(Candidates(one), 1u) << c.word;
        EXPECT_TRUE(one.GetBody()->GetCandidate(0).IsCompound()) << c.word;

        const CTransChoiceArray list = body.BuildChoiceList(CDynString(c.word), 0, nullptr);
        ASSERT_EQ(list.GetCount(), c.listChoices) << c.word << " " << int(c.lastPart);
        if (c.listChoices == 1) {
            EXPECT_TRUE(list.GetAt(0).GetBody()->GetCandidate(0).IsCompound()) << c.word;
            // A single compound has no second choice for the checks below to read.
            continue;
        }
        EXPECT_EQ(Candidates(list.GetAt(0)), 1u) << c.word;
        // Both readings of the last part stay as candidates, also when their parts of speech
        // differ.
        EXPECT_EQ(Candidates(list.GetAt(1)), 2u) << c.word;
        for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
            EXPECT_TRUE(IsMarked(list.GetAt(i), kAttrIsFromCompound)) << c.word << " " << i;
        }
    }

    // A part that no dictionary knew gets a literal noun choice.
    CWordAnalyzerBody& body = Prepare(
        kLangFrench, "porte-xyz",
        {{"porte-xyz", kPosNoun, "", ""}, {"porte", kPosNoun, "door", ""}, {"xyz", 0, "xyz", ""}},
        {Group(0, 5, 1, 1), Group(6, 3, 2, 1)});
    // The groups leave out the hyphen at index 5: "porte" covers 0 to 4 and "xyz" 6 to 8.
    const CTransChoiceArray list = body.BuildChoiceList(CDynString("porte-xyz"), 0, nullptr);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_FALSE(IsMarked(list.GetAt(0), kAttrUnknownWord));
    // The reading of "xyz" went in with part of speech 0. Its choice comes out marked as unknown
    // and as a noun, while "porte", a noun from the start, has no such mark.
    EXPECT_TRUE(IsMarked(list.GetAt(1), kAttrUnknownWord));
    EXPECT_EQ(Text(list.GetAt(1).GetEntry(CAccessPath()).GetRoot()), "xyz");
    EXPECT_EQ(list.GetAt(1).GetEntry(CAccessPath()).GetPartOfSpeech(), kPosNoun);
}

} // namespace
