/*
 * Checks how a pair turns the raw text of its target into a resolved entry. A test teaches the
 * fake analyzer its words, builds a pair with PairOf, calls ResolveTarget and reads the target
 * entry back. The words have to be added before that call, because the lookup runs inside it. A
 * successful lookup replaces the root, keeps the text as the surface and stores the words around
 * the head under numbered attributes; a failed one leaves the root alone. The fake also records
 * its last lookup, so those fields must be read before the next one.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/tests/fake_word_analyzer.h"
#include "model/tests/test_text.h"
#include "model/trans_entry_ref.h"
#include "model/trans_pair.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Attribute numbers under which the resolved target keeps its results. 40 and 57 hold texts, 52
// and 56 hold numbers.
constexpr std::int32_t kTrailingWords = 40;
// 1 when the head carried a trailing star, otherwise 0.
constexpr std::int32_t kHeadMarked = 52;
// 1008 for a verb found by taking its reflexive marker away, 1009 for a verb found as written. It
// stays empty when the part of speech is not a verb.
constexpr std::int32_t kReflexive = 56;
constexpr std::int32_t kPrecedingWords = 57;

// Resolves target texts of Spanish through a fake analyzer for Spanish.
class TransPairTargetTest : public ::testing::Test {
protected:
    TransPairTargetTest() : fake_(new (std::nothrow) FakeWordAnalyzer(kLangSpanish, kLangEnglish)) {
        analyzer_ = CWordAnalyzer(fake_);
    }

    // A pair whose source is the English word of that part of speech and
    // whose target entry has the root text `target`.
    static CTransPair PairOf(const char* source, const char* target, std::uint8_t partOfSpeech,
                             std::int32_t targetLanguage = kLangSpanish) {
        CTransEntryRef sourceEntry;
        sourceEntry.MakeLiteral(CDynString(source), partOfSpeech, false, kLangEnglish);
        CTransEntryRef targetEntry;
        // The surface starts as "x" and only the root gets the text. A test can thus tell whether
        // resolving rewrote the surface: it still reads "x" after a word was not found.
        targetEntry.MakeLiteral(CDynString("x"), partOfSpeech, false, targetLanguage);
        targetEntry.RootRef() = CDynString(target);
        return CTransPair(sourceEntry, targetEntry);
    }

    static CAttrValue Attr(const CTransPair& pair, std::int32_t attribute) {
        return pair.GetTarget().GetAttrValueMap().Get(attribute);
    }

    // The same object that analyzer_ was made from. The raw pointer lets a test add words and read
    // the last lookup; the fixture itself does not delete it.
    FakeWordAnalyzer* fake_;
    CWordAnalyzer analyzer_;
};

// The star selects the head and is stripped for the lookup: "w2*" is looked up as "w2" and gives
// the root "w2-root". What stands left of it becomes "w1" and what stands right of it "w3 w4",
// while the surface keeps the star.
TEST_F(TransPairTargetTest, AMarkedHeadKeepsTheWordsAroundIt) {
    fake_->AddWord("w2", {{"w2-root", kPosNoun}});
    CTransPair pair = PairOf("thing", "w1 w2* w3 w4", kPosNoun);
    pair.ResolveTarget(analyzer_);

    const CTransEntryRef& target = pair.GetTarget();
    EXPECT_EQ(Text(target.GetRoot()), "w2-root");
    EXPECT_EQ(Text(target.GetSurface()), "w1 w2* w3 w4");
    EXPECT_EQ(target.GetLanguage(), kLangSpanish);
    EXPECT_EQ(Attr(pair, kHeadMarked).AsNumber(), 1);
    EXPECT_EQ(Text(Attr(pair, kPrecedingWords).ToText()), "w1");
    EXPECT_EQ(Text(Attr(pair, kTrailingWords).ToText()), "w3 w4");
    EXPECT_EQ(Attr(pair, kReflexive).GetKind(), CAttrValue::kKindEmpty) << "not a verb";
    EXPECT_EQ(Text(pair.GetSource().GetRoot()), "thing");
}

// One target text with the root, the words before and after the head, and the mark that resolving
// it must give.
struct HeadCase {
    const char* name;
    const char* target;
    const char* root;
    const char* before;
    const char* after;
    bool marked;
};

// A marked word that is unknown, or not known as a noun, is passed over for a later marked one. In
// "nada* casa*" the head is "casa", and the skipped "nada*" goes into the preceding words with its
// star.
TEST_F(TransPairTargetTest, TheHeadIsTheFirstWordOrAMarkedOne) {
    fake_->AddWord("casa", {{"casa", kPosNoun}});
    fake_->AddWord("grande", {{"grande", kPosNoun}});
    // A star inside a hyphenated word is dropped for the lookup but does not count as a mark, so
    // "sin*-techo" finds this entry and leaves 52 at 0.
    fake_->AddWord("sin-techo", {{"sin-techo", kPosNoun}});
    // Known, but only as a preposition, so that "de* casa*" tests a mismatch of the part of speech
    // and not an unknown word.
    fake_->AddWord("de", {{"de", kPosPreposition}});
    const HeadCase cases[] = {
        {"one word", "  casa ", "casa", "", "", false},
        {"one marked word", "casa*", "casa", "", "", true},
        {"a mark before a hyphen", "sin*-techo", "sin-techo", "", "", false},
        {"two words", "casa grande", "casa", "", "grande", false},
        {"the last word marked", "la casa*", "casa", "la", "", true},
        {"a later mark wins over an unknown word", "nada* casa*", "casa", "nada*", "", true},
        {"a known word wins over a later mark", "casa* grande*", "casa", "", "grande*", true},
        {"a known word of another part of speech", "de* casa*", "casa", "de*", "", true},
        {"the last word unmarked", "casa nada* de*x", "casa", "", "nada* de*x", false},
    };
    for (const HeadCase& test : cases) {
        SCOPED_TRACE(test.name);
        CTransPair pair = PairOf("house", test.target, kPosNoun);
        pair.ResolveTarget(analyzer_);
        EXPECT_EQ(Text(pair.GetTarget().GetRoot()), test.root);
        EXPECT_EQ(Text(Attr(pair, kPrecedingWords).ToText()), test.before);
        EXPECT_EQ(Text(Attr(pair, kTrailingWords).ToText()), test.after);
        // With nothing before the head an empty text is stored. The kind tells this apart from an
        // attribute that was not set, as after a failed lookup.
        EXPECT_EQ(Attr(pair, kPrecedingWords).GetKind(), CAttrValue::kKindText);
        EXPECT_EQ(Attr(pair, kHeadMarked).AsNumber(), test.marked ? 1 : 0);
        // The surface is the target text unchanged, with its stars and even the outer spaces of "
        // casa ".
        EXPECT_EQ(Text(pair.GetTarget().GetSurface()), test.target);
    }
}

TEST_F(TransPairTargetTest, AHeadThatIsNotFoundOnlySetsTheTag) {
    // The code the fake answers for a word it does not know; it has to arrive in the tag of the
    // target.
    fake_->SetSpellingCode(7);
    CTransPair pair = PairOf("thing", "cosa rara", kPosNoun);
    pair.ResolveTarget(analyzer_);
    EXPECT_EQ(pair.GetTarget().GetTag(), 7);
    // Only the first word was looked up last, not the whole text "cosa rara".
    EXPECT_EQ(fake_->last_word, "cosa");
    EXPECT_EQ(fake_->last_part_of_speech, kPosNoun);
    EXPECT_EQ(fake_->last_kind, 0);
    // The root still holds the whole text and the surface the "x" from PairOf, so a failed lookup
    // changed neither.
    EXPECT_EQ(Text(pair.GetTarget().GetRoot()), "cosa rara");
    EXPECT_EQ(Text(pair.GetTarget().GetSurface()), "x");
    EXPECT_EQ(Attr(pair, kTrailingWords).GetKind(), CAttrValue::kKindEmpty);

    // An empty analyzer finds nothing and answers 0.
    CTransPair unresolved = PairOf("thing", "cosa", kPosNoun);
    unresolved.ResolveTarget(CWordAnalyzer());
    EXPECT_EQ(unresolved.GetTarget().GetTag(), 0);
    EXPECT_EQ(Text(unresolved.GetTarget().GetRoot()), "cosa");
}

TEST_F(TransPairTargetTest, AVerbFoundWithoutItsReflexiveMarkerIsReflexive) {
    // Only the bare verb is known, so "lavarse" can be found only after its "se" is removed.
    fake_->AddWord("lavar", {{"lavar", kPosVerb}});
    CTransPair reflexive = PairOf("wash", "lavarse", kPosVerb);
    reflexive.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(reflexive.GetTarget().GetRoot()), "lavar");
    EXPECT_EQ(Attr(reflexive, kReflexive).AsNumber(), 1008);
    EXPECT_EQ(Text(reflexive.GetTarget().GetSurface()), "lavarse");

    CTransPair plain = PairOf("wash", "lavar", kPosVerb);
    plain.ResolveTarget(analyzer_);
    EXPECT_EQ(Attr(plain, kReflexive).AsNumber(), 1009);

    // Only a verb loses its marker.
    CTransPair noun = PairOf("wash", "lavarse", kPosNoun);
    noun.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(noun.GetTarget().GetRoot()), "lavarse");
}

TEST_F(TransPairTargetTest, AReflexiveVerbPrefersItsReflexiveReading) {
    // The plain reading comes first in the list, so taking the first verb would give "llamar". The
    // 0x80 in the last field is what sets the expected reading apart.
    fake_->AddWord("llamar", {{"llamar", kPosVerb, "", 0}, {"llamar-se", kPosVerb, "", 0x80}});
    CTransPair pair = PairOf("call", "llamarse", kPosVerb);
    pair.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(pair.GetTarget().GetRoot()), "llamar-se");
}

TEST_F(TransPairTargetTest, AFrenchReflexivePrefixIsRewrittenAndSkipped) {
    // The fixture's analyzer is for Spanish, so this test makes a French one and gives the target
    // the same language.
    auto* french = new (std::nothrow) FakeWordAnalyzer(kLangFrench, kLangEnglish);
    french->AddWord("appeler", {{"appeler", kPosVerb}});
    const CWordAnalyzer analyzer(french);
    CTransPair pair = PairOf("be called", "s'appeler", kPosVerb, kLangFrench);
    pair.ResolveTarget(analyzer);
    EXPECT_EQ(Text(pair.GetTarget().GetRoot()), "appeler");
    // The rewritten text becomes the surface. The head is the word after "se", and "se" does not
    // turn up among the trailing words.
    EXPECT_EQ(Text(pair.GetTarget().GetSurface()), "se appeler");
    EXPECT_EQ(Attr(pair, kReflexive).AsNumber(), 1008);
    EXPECT_EQ(Text(Attr(pair, kTrailingWords).ToText()), "");
}

TEST_F(TransPairTargetTest, TheEntryIsChosenByDetailAndPartOfSpeech) {
    // The third field is compared with the source word. For the noun "bench" it picks banco-3; for
    // the noun "bank" the only equal detail belongs to a verb, so the noun without a detail,
    // banco-2, is taken.
    fake_->AddWord(
        "banco",
        {{"banco-1", kPosVerb, "bank"}, {"banco-2", kPosNoun, ""}, {"banco-3", kPosNoun, "bench"}});
    CTransPair bench = PairOf("bench", "banco", kPosNoun);
    bench.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(bench.GetTarget().GetRoot()), "banco-3");

    CTransPair bank = PairOf("bank", "banco", kPosNoun);
    bank.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(bank.GetTarget().GetRoot()), "banco-2") << "the detail is of another kind";

    // The word is known but has no adjective entry. The root stays and no attributes are set, yet
    // the surface becomes "banco", unlike for an unknown word.
    CTransPair adjective = PairOf("bank", "banco", kPosAdjective);
    adjective.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(adjective.GetTarget().GetRoot()), "banco");
    EXPECT_EQ(Text(adjective.GetTarget().GetSurface()), "banco");
    EXPECT_EQ(Attr(adjective, kTrailingWords).GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(TransPairTargetTest, TheTargetsSpecificationsChooseThePartOfSpeechAndStrategy) {
    fake_->AddWord("correr", {{"correr-v", kPosVerb}, {"correr-n", kPosNoun}});
    CTransPair pair = PairOf("run", "correr", kPosVerb);
    CTransEntryRef target = pair.GetTarget();
    // Made before the specifications are parsed. Parsing through AttrSpecsRef must not reach this
    // pair, although both handles came from one entry.
    CTransPair named(pair.GetSource(), target);
    // TPofS overrides the verb that the entry was made with, so the noun reading is chosen.
    target.AttrSpecsRef().Parse(CDynString("+TPofS=Noun+NonHeadwordInTrans"));
    CTransPair retargeted(pair.GetSource(), target);
    retargeted.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(retargeted.GetTarget().GetRoot()), "correr-n");
    EXPECT_TRUE(fake_->last_form_mode);
    EXPECT_EQ(Attr(retargeted, kReflexive).GetKind(), CAttrValue::kKindEmpty)
        << "the part of speech is a noun now";

    // This lookup overwrites last_form_mode, so the first pair's value had to be checked before
    // it.
    named.ResolveTarget(analyzer_);
    EXPECT_EQ(Text(named.GetTarget().GetRoot()), "correr-v");
    EXPECT_FALSE(fake_->last_form_mode);
}

TEST_F(TransPairTargetTest, SetTargetTextResolvesTheNewText) {
    fake_->AddWord("w2", {{"w2", kPosNoun}});
    fake_->AddWord("grande", {{"grande", kPosNoun}});
    CTransPair pair = PairOf("thing", "w1 w2* w3 w4", kPosNoun);
    pair.ResolveTarget(analyzer_);
    // A second handle to the resolved entry, which must still read "w2" after the pair gets its
    // new text.
    const CTransEntryRef before = pair.GetTarget();

    pair.SetTargetText(CAccessPath(), CDynString("grande casa"), analyzer_);
    EXPECT_EQ(Text(pair.GetTarget().GetRoot()), "grande");
    EXPECT_EQ(Text(Attr(pair, kTrailingWords).ToText()), "casa");
    EXPECT_EQ(Text(Attr(pair, kPrecedingWords).ToText()), "");
    EXPECT_EQ(Text(before.GetRoot()), "w2") << "a shared entry is copied first";

    // The word is unknown, yet "casa" from the previous text must not remain: the trailing words
    // are now an empty text and the root is the new word.
    pair.SetTargetText(CAccessPath(), CDynString("nada"), analyzer_);
    EXPECT_EQ(Attr(pair, kPrecedingWords).GetKind(), CAttrValue::kKindText);
    EXPECT_EQ(Text(Attr(pair, kTrailingWords).ToText()), "");
    EXPECT_EQ(Text(pair.GetTarget().GetRoot()), "nada");
}

} // namespace
