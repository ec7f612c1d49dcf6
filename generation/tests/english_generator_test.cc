/*
 * Runs the English generator over the tables of the run directory and compares the text it writes
 * into hand-made nodes. A test builds a word node from a root, a part of speech, a class and a
 * list of attributes; the fixture's helpers inflect it and read the target attributes back. Verb
 * groups are compared as the auxiliary part and the word part joined by " + ", nominal words as
 * the word alone. References between nodes go through the fixture's root node, which the helpers
 * also pass as the base, so a subject or an agreement partner must be registered there first.
 */
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "generation/english_generator.h"
#include "generation/tests/generation_fixture.h"
#include "model/number_node.h"
#include "model/root_node.h"
#include "model/word_analyzer.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Attributes = NodeAttributes;

// A word node of a new target entry with the attributes given.
CNodeRef Word(const char* root, std::uint8_t partOfSpeech, std::uint8_t tag,
              const Attributes& attributes = {}) {
    return WithAll(WordNodeOf(TargetWordEntry(root, partOfSpeech, tag)), attributes);
}

// Classes of the English tables.
constexpr std::uint8_t kSleepClass = 62;
constexpr std::uint8_t kGoClass = 41;
constexpr std::uint8_t kBeClass = 32;
constexpr std::uint8_t kBookClass = 1;
constexpr std::uint8_t kChildClass = 10;
constexpr std::uint8_t kBigClass = 4;
constexpr std::uint8_t kHeClass = 3;
// A class number has a meaning only together with a part of speech: 1 gives "these" for a
// demonstrative here, while kBookClass, also 1, gives "books" for a noun.
constexpr std::uint8_t kThisClass = 1;
constexpr std::uint8_t kThatClass = 2;

// These lists name only what differs from the third person singular, which a node without person
// and number gets ("sleeps"). So the plural sets no person, and the first and second person set no
// number.
const Attributes kThirdPlural = {{kAttrNumber, kValueNumPlural}};
const Attributes kFirstSingular = {{kAttrPerson, kValueFirstPerson}};
const Attributes kSecondSingular = {{kAttrPerson, kValueSecondPerson}};
const Attributes kNegative = {{kAttrNegative, kValueTrue}};

// The first list is taken by value, so shared constants such as kNegative stay unchanged. Nothing
// is merged: an attribute named in both lists would stand twice in the result.
Attributes Plus(Attributes attributes, const Attributes& more) {
    attributes.insert(attributes.end(), more.begin(), more.end());
    return attributes;
}

// Analyses "office" again as the English noun.
class EnglishWords : public CWordAnalyzerBase {
public:
    EnglishWords() : CWordAnalyzerBase(kLangEnglish, kLangSpanish) {}

    // A word other than "office", "post" included, gets a choice without candidates. The English
    // entry comes first in the pair and has the class whose plural is formed with "-s".
    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t, CScanTokenListRef*) override {
        CTransChoiceRef choice;
        if (word == CDynString("office")) {
            choice.AddCandidate(CTransProxy(TargetWordEntry("office", kPosNoun, kBookClass),
                                            TargetWordEntry("oficina", kPosNoun, 1)));
        }
        return choice;
    }
};

// The English generator over the English tables of the run directory.
class EnglishGeneratorTest : public TableFileFixture {
protected:
    void SetUp() override {
        TableFileFixture::SetUp();
        InitFileAreas(LV_RUN_DIR);
        generator_ = new (std::nothrow) CEnglishGenerator(nullptr, &table_file_, kLangEnglish);
        // The nothrow form of new gives null on failure, so this check must come before the status
        // is read through the pointer. When either assertion fails, the test body is skipped but
        // TearDown still runs.
        ASSERT_NE(generator_, nullptr);
        ASSERT_EQ(generator_->GetStatus(), 0);
    }
    void TearDown() override {
        // The generator was given the address of table_file_, so it goes before the base fixture
        // is torn down. If SetUp stopped early the pointer may still be null, which delete
        // accepts.
        delete generator_;
        TableFileFixture::TearDown();
    }

    // "Aux + TargetWord" of the verb group.
    std::string Verb(const CNodeRef& verb) {
        generator_->InflectVerb(verb, root_, nullptr, nullptr);
        // The mark is checked for verbs that yield no text too, so a result of " + " shows that
        // the verb was processed and not passed over.
        EXPECT_EQ(TargetString(verb, kAttrMorphologyDone), "1008");
        // The separator stays when one side is empty: " + sleeps" has no auxiliary, while "am + "
        // has nothing but the auxiliary part.
        return TargetString(verb, kAttrAux) + " + " + TargetString(verb, kAttrTargetWord);
    }
    std::string Verb(const Attributes& attributes, const char* root = "sleep",
                     std::uint8_t tag = kSleepClass) {
        // A new node for each call keeps attributes written by one case from reaching the next.
        return Verb(Word(root, kPosVerb, tag, attributes));
    }
    std::string Nominal(const CNodeRef& word) {
        generator_->InflectWord(word, root_, &analyzer_, nullptr);
        return TargetString(word, kAttrTargetWord);
    }

    CEnglishGenerator* generator_ = nullptr;
    // References are numbers handed out by this node's SetNodeRefAttr, and they are resolved
    // through the base given to the generator, so both must be the same root.
    CNodeRef root_ = MakeRootNode();
    CWordAnalyzer analyzer_{new (std::nothrow) EnglishWords};
};

// As the main verb, "be" lands in the auxiliary part ("is + "), but under negation the whole group
// moves to the word part (" + is not"). The modal verbs behave the same way. They borrow the class
// of "sleep", yet "can" comes out without "-s" and "must" keeps its form in the past.
TEST_F(EnglishGeneratorTest, SimpleVerbsAndBe) {
    const Attributes past = {{kAttrTense, kValueTnsPastTense}};
    const struct {
        const char* root;
        std::uint8_t tag;
        Attributes attributes;
        const char* result;
    } cases[] = {
        {"sleep", kSleepClass, {}, " + sleeps"},
        {"sleep", kSleepClass, kFirstSingular, " + sleep"},
        {"sleep", kSleepClass, kThirdPlural, " + sleep"},
        {"sleep", kSleepClass, past, " + slept"},
        {"go", kGoClass, past, " + went"},
        {"go", kGoClass, {{kAttrPerfect, kValueTrue}}, "has + gone"},
        {"be", kBeClass, kFirstSingular, "am + "},
        {"be", kBeClass, kSecondSingular, "are + "},
        {"be", kBeClass, {}, "is + "},
        {"be", kBeClass, kThirdPlural, "are + "},
        {"be", kBeClass, Plus(past, kFirstSingular), "was + "},
        {"be", kBeClass, Plus(past, kSecondSingular), "were + "},
        {"be", kBeClass, Plus(past, kThirdPlural), "were + "},
        {"be", kBeClass, kNegative, " + is not"},
        {"be", kBeClass, Plus(past, kNegative), " + was not"},
        // A modal verb that translates a verb of the source is its own
        // auxiliary: no "do", no "-s", and before the subject of a question.
        {"can", kSleepClass, {}, "can + "},
        {"should", kSleepClass, kThirdPlural, "should + "},
        {"can", kSleepClass, kNegative, " + can not"},
        {"must", kSleepClass, Plus(past, kNegative), " + must not"},
        // An imperative keeps the bare verb.
        {"sleep", kSleepClass, {{kAttrMood, kValueImperative}}, " + sleep"},
        // A verb without class has no finite form.
        {"sleep", 0, {}, " + "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Verb(c.attributes, c.root, c.tag), c.result) << c.root << " " << c.result;
    }
}

// "Do" comes in only where the group has no other auxiliary: the simple present gives "doesn't +
// sleep", but the perfect gives "has not + slept". "Do" takes the person and tense, leaving the
// verb bare. A gerund takes a plain "not" in front and no auxiliary.
TEST_F(EnglishGeneratorTest, NegationTakesDoAndContracts) {
    const Attributes past = {{kAttrTense, kValueTnsPastTense}};
    const struct {
        Attributes attributes;
        const char* result;
    } cases[] = {
        {kNegative, "doesn't + sleep"},
        {Plus(kNegative, kFirstSingular), "don't + sleep"},
        {Plus(kNegative, past), "didn't + sleep"},
        {Plus(kNegative, {{kAttrModal, kValueModalWill}}), "won't + sleep"},
        // Only "do", "does", "did" and "will" contract.
        {Plus(kNegative, {{kAttrModal, kValueModalCan}}), "can not + sleep"},
        {Plus(kNegative, {{kAttrModal, kValueModalShould}}), "should not + sleep"},
        {Plus(kNegative, {{kAttrPerfect, kValueTrue}}), "has not + slept"},
        {Plus(kNegative, {{kAttrTense, kValueTnsGerund}}), " + not sleeping"},
        {Plus(kNegative, {{kAttrMood, kValueImperative}}), "don't + sleep"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Verb(c.attributes), c.result) << c.result;
    }
}

// The finite word and its "not" go to the auxiliary part, and the words after it stand before the
// verb in the word part; "had to" stays whole in the auxiliary part. kValueModalWollen acts as the
// ordinary verb "want", so it takes "-s", "do" and the participle "wanted", unlike "must" and
// "could". "Must" has no past form of its own, and the imperfect turns it into "had to".
TEST_F(EnglishGeneratorTest, AuxiliariesBuildTheVerbGroup) {
    const Attributes perfect = {{kAttrPerfect, kValueTrue}};
    const struct {
        Attributes attributes;
        const char* result;
    } cases[] = {
        {{{kAttrModal, kValueModalGoingTo}}, "is + going to sleep"},
        {{{kAttrModal, kValueModalWollen}}, "wants + to sleep"},
        {Plus(kNegative, {{kAttrModal, kValueModalWollen}}), "doesn't + want to sleep"},
        {Plus(perfect, {{kAttrModal, kValueModalWollen}}), "has + wanted to sleep"},
        {{{kAttrModal, kValueModalMust}, {kAttrTense, kValueTnsImperfect}}, "had to + sleep"},
        {{{kAttrModal, kValueModalMust}}, "must + sleep"},
        {{{kAttrModal, kValueModalCould}}, "could + sleep"},
        {{{kAttrModal, kValueModalHave}}, "has + sleep"},
        {{{kAttrProgressive, kValueTrue}}, "is + sleeping"},
        {{{kAttrProgressive, kValueTrue}, {kAttrTense, kValueTnsPastTense}}, "was + sleeping"},
        {{{kAttrVoice, kValuePassiveVoice}}, "is + slept"},
        {Plus(perfect, {{kAttrVoice, kValueTruePassiveVoice}}), "has + been slept"},
        {Plus(kThirdPlural, {{kAttrVoice, kValuePassiveVoice}, {kAttrProgressive, kValueTrue}}),
         "are + being slept"},
        // The longest group the steps build.
        {Plus(Plus(perfect, kNegative), {{kAttrVoice, kValuePassiveVoice},
                                         {kAttrModal, kValueModalGoingTo},
                                         {kAttrProgressive, kValueTrue}}),
         "has not + been going to be slept"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Verb(c.attributes), c.result) << c.result;
    }
}

TEST_F(EnglishGeneratorTest, TheSubjectAndThePrecedingWords) {
    const CNodeRef they = Word("they", kPosPersonalPronoun, 7, kThirdPlural);
    // The verb has no number itself. The plural is found on the subject node through the
    // reference, which is why "sleep" is expected and not "sleeps".
    const CNodeRef verb =
        Word("sleep", kPosVerb, kSleepClass, {{kAttrVerbSubject, root_.SetNodeRefAttr(they)}});
    verb.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString("fast")));
    EXPECT_EQ(Verb(verb), " + fast sleep");
}

TEST_F(EnglishGeneratorTest, NominalWords) {
    // This noun is never inflected here; it only lends its plural to the words that refer to it.
    // "children's" and "those" get their number this way, as their own attributes name none.
    const CNodeRef plural = Word("many", kPosNoun, kBookClass, kThirdPlural);
    const std::int32_t agreesWithPlural = root_.SetNodeRefAttr(plural);
    const struct {
        const char* root;
        std::uint8_t part_of_speech;
        std::uint8_t tag;
        Attributes attributes;
        const char* result;
    } cases[] = {
        {"book", kPosNoun, kBookClass, {}, "book"},
        {"book", kPosNoun, kBookClass, kThirdPlural, "books"},
        {"child", kPosNoun, kChildClass, {{kAttrIsPossessive, kValueTrue}}, "child's"},
        {"child",
         kPosNoun,
         kChildClass,
         {{kAttrIsPossessive, kValueTrue}, {kAttrAgreeWith, agreesWithPlural}},
         "children's"},
        {"big", kPosAdjective, kBigClass, {}, "big"},
        {"big", kPosAdjective, kBigClass, {{kAttrComparison, kValueComparative}}, "bigger"},
        {"big", kPosAdjective, kBigClass, {{kAttrComparison, kValueSuperlative}}, "biggest"},
        {"he", kPosPersonalPronoun, kHeClass, {{kAttrCase, kValueCaseNominative}}, "he"},
        {"he", kPosPersonalPronoun, kHeClass, {{kAttrCase, kValueCaseAccusative}}, "him"},
        {"he", kPosPersonalPronoun, kHeClass, {{kAttrCase, kValueCaseReflexive}}, "himself"},
        {"the", kPosArticle, 0, kThirdPlural, "the"},
        {"this", kPosDemonstrative, kThisClass, {}, "this"},
        {"this", kPosDemonstrative, kThisClass, kThirdPlural, "these"},
        {"that", kPosDemonstrative, kThatClass, {{kAttrAgreeWith, agreesWithPlural}}, "those"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Nominal(Word(c.root, c.part_of_speech, c.tag, c.attributes)), c.result)
            << c.result;
    }
}

TEST_F(EnglishGeneratorTest, OnlyMarkedWordsOfSeveralAreInflected) {
    // The asterisk marks the word that takes the ending and is gone from the result. Without it
    // the plural changes nothing, since the generator is not told which word is the head.
    EXPECT_EQ(Nominal(Word("post office*", kPosNoun, kBookClass, kThirdPlural)), "post offices");
    EXPECT_EQ(Nominal(Word("post office", kPosNoun, kBookClass, kThirdPlural)), "post office");
    // "Modal2" marks the root when the preceding words join it.
    const CNodeRef preceded = Word("office", kPosNoun, kBookClass, kThirdPlural);
    preceded.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString("post")));
    With(preceded, kAttrModal2, 1);
    EXPECT_EQ(Nominal(preceded), "post offices");
    // Once "post" has joined the word, the attribute must be empty, or the same text would stand
    // in the node twice.
    EXPECT_EQ(TargetString(preceded, kAttrPrecedingWords), "");
}

// The ending follows the last two digits where they are 11, 12 or 13, else the last digit: 21
// gives "21st" but 111 gives "111th", and 212 gives "212th".
TEST_F(EnglishGeneratorTest, Ordinals) {
    const struct {
        const char* number;
        const char* ordinal;
    } cases[] = {
        {"1st", "1st"},     {"2nd", "2nd"},   {"3rd", "3rd"},     {"4th", "4th"},
        {"21st", "21st"},   {"22nd", "22nd"}, {"101st", "101st"}, {"11th", "11th"},
        {"12th", "12th"},   {"13th", "13th"}, {"111th", "111th"}, {"112th", "112th"},
        {"212th", "212th"}, {"10th", "10th"},
    };
    for (const auto& c : cases) {
        const CNodeRef number = MakeNumberNode(CDynString(c.number), kLangEnglish);
        // Confirms that the number node was recognised as an ordinal, without which the unchanged
        // text below would prove nothing about ordinals.
        ASSERT_EQ(TargetString(number, kAttrSynthOrdinal), "1") << c.number;
        EXPECT_EQ(Nominal(number), c.ordinal);
        EXPECT_EQ(TargetString(number, kAttrMorphologyDone), "1008") << c.number;
    }
    // A cardinal keeps its text.
    const CNodeRef cardinal = MakeNumberNode(CDynString("12"), kLangEnglish);
    EXPECT_EQ(Nominal(cardinal), "12");
    // An ordinal and a cardinal both come out with the text they went in with, so the missing mark
    // is what tells that the cardinal was left alone.
    EXPECT_EQ(TargetString(cardinal, kAttrMorphologyDone), "");
}

// One call removes one "oneself" together with the blank before it, so a doubled one leaves "wash
// oneself". The word standing alone is kept, and the match is by exact case.
TEST_F(EnglishGeneratorTest, StripReflexiveAndTheFixedAnswers) {
    const struct {
        const char* text;
        const char* stripped;
        bool found;
    } cases[] = {
        {"wash oneself well", "wash well", true},       {"enjoy oneself", "enjoy", true},
        {"wash oneself oneself", "wash oneself", true}, {"oneself", "oneself", false},
        {"wash Oneself", "wash Oneself", false},
    };
    for (const auto& c : cases) {
        // The text is changed in place, so each case works on its own copy. It is compared after a
        // false answer too, to show that a refusal leaves it untouched.
        CDynString text(c.text);
        EXPECT_EQ(generator_->StripReflexive(text), c.found) << c.text;
        EXPECT_EQ(Text(text), c.stripped);
    }
    EXPECT_TRUE(generator_->IsEnglishGenerator());
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 1)), "");
    EXPECT_EQ(CEnglishGenerator::AuxiliaryInflectionClass(kValueModalDo), 17);
    EXPECT_EQ(Text(CEnglishGenerator::AuxiliaryVerbText(kValueModalUsedTo)), "used to");
    // 1999 stands for a value without an auxiliary, for which the class is 255.
    EXPECT_EQ(CEnglishGenerator::AuxiliaryInflectionClass(1999), 255);
}

} // namespace
