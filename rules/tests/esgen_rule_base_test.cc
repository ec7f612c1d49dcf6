// The English-Spanish rule base that the build makes from data/rules/ESGEN,
// run by the interpreter over small sentences: the noun phrases it builds
// and the attributes it leaves for the Spanish generator.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/boundary_node.h"
#include "model/feature_bits.h"
#include "model/trans_proxy.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rules/rule_file.h"
#include "rules/tests/generating_analyzer.h"
#include "rules/tests/rule_test_support.h"

namespace {

// Holds what a run needs: the compiled rule base, a fake English analyzer with a few words, and a
// Spanish side that records each request for generation. A test builds word nodes, passes them to
// Run, and then reads the tree's shape, the attributes on the Spanish side and calls_. Googletest
// makes a new fixture for every test, but several runs inside one test share the members, so a
// test that counts calls in a loop clears calls_ first.
class EsgenRuleBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // rule base that did not open.
        ASSERT_TRUE(rules_.IsOpen()) << "the build makes ESGEN.RUL in the run directory";
        FakeWordAnalyzer& words = build_.Words();
        words.AddWord("the", {{"el", kPosArticle}});
        words.AddWord("red", {{"rojo", kPosAdjective}});
        // An English verb's cells 2 and 3: the persons of the present and of
        // the preterite.
        words.AddWord("stops", {{"parar", kPosVerb, "", 0, {0, 0, 4, 0}}});
        words.AddWord("stopped", {{"parar", kPosVerb, "", 0, {0, 0, 0, 63}}});
        // A form that is both present and preterite, and one that is the
        // present of one verb and the preterite of another.
        words.AddWord("read", {{"leer", kPosVerb, "", 0, {0, 0, 4, 63}}});
        // The reading that fits the present comes first, so a test that expects "encontrar" shows
        // that the rules chose and did not just take the first.
        words.AddWord("found", {{"fundar", kPosVerb, "", 0, {0, 0, 4, 0}},
                                {"encontrar", kPosVerb, "", 0, {0, 0, 0, 63}}});
    }

    // A noun word translated as the Spanish noun, feminine or not: the
    // English noun's form cell 1 holds 1 for the singular, 2 for the plural.
    static CNodeRef Noun(const char* english, const char* spanish, bool plural, bool feminine) {
        CTransEntryRef source;
        source.MakeLiteral(english, kPosNoun, false, kLangEnglish);
        // A literal noun claims both numbers, so its cells are overwritten one by one: "cars" gets
        // 2 in cell 1 and 0 elsewhere, "house" gets 1. The rules then have a single number to
        // read.
        CAttrValues& cells = source.AttributesRef();
        for (std::uint32_t i = 0; i < CAttrValues::kCellCount; ++i) {
            cells.SetAt(i, i == 1 ? (plural ? 2 : 1) : 0);
        }
        CTransEntryRef target;
        target.MakeLiteral(spanish, kPosNoun, false, kLangSpanish);
        // Gender is a matter of the Spanish noun, so the bit goes on the target entry. Without it
        // the noun is expected to come out masculine.
        target.FeaturesRef() = CFeatureBits::CFeatureBitsOf(feminine ? kFeminine : 0);
        CTransChoiceRef choice;
        // One candidate leaves the rules no reading to choose, so a test with such a noun depends
        // on its neighbours' readings alone.
        choice.AddCandidate(CTransProxy(source, target));
        return MakeWordNode(choice);
    }

    // The feature bit of a feminine noun.
    static constexpr std::uint32_t kFeminine = 1u << 12;

    // The global "IsQuestion" of the rule language, which the engine sets
    // for a sentence that ends in a question mark.
    static constexpr std::int32_t kIsQuestion = 0;

    // The global "AddressType", which the engine sets from the option
    // "Address".
    static constexpr std::int32_t kAddressType = 5;

    // The sentence of the words between its boundaries, after "main"; a
    // question when `question` is true, spoken to whom `address` says
    // (0: no option).
    CNodeRef Run(const std::vector<CNodeRef>& words, bool question = false,
                 std::int32_t address = 0) {
        // The start boundary is child 1, as children count from 1. What stands first in the
        // sentence is therefore child 2, which the tests rely on when they call GetChild(2).
        const CNodeRef root = build_.Root({MakeBoundaryNode(true)});
        // The globals must be on the root before the session starts, since the rules read them
        // while they run.
        if (question) {
            root.SetGlobal(kIsQuestion, CAttrValue(kValueTrue));
        }
        if (address != 0) {
            root.SetGlobal(kAddressType, CAttrValue(address));
        }
        for (const CNodeRef& word : words) {
            root.AppendChild(word);
        }
        root.AppendChild(MakeBoundaryNode(false));
        CRuleSessionRef session(CRuleSession::kRunTranslate, build_.Analyzer(), target_, &sentence_,
                                &table_, 0, nullptr, nullptr);
        // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns a node. A failed check is reported and the caller still gets the
        // tree.
        EXPECT_FALSE(session.RunRuleset(CScanTokenListRef(), &rules_, "main", root, false));
        EXPECT_EQ(session.GetSession()->GetStatus(), 0);
        return root;
    }

    // Side 1 is the Spanish side of a node, where the rules leave what the generator needs; the
    // English side is not looked at here.
    static std::int32_t Target(const CNodeRef& node, std::int32_t attribute) {
        return node.GetSynthAttr(CAccessPath::OnSide(1), attribute).AsNumber();
    }

    // The node that the node's AgreeWith refers to, through the base node.
    static CNodeRef AgreesWith(const CNodeRef& root, const CNodeRef& node) {
        return root.GetNodeRefAttr(Target(node, kAttrAgreeWith));
    }

    // Declared before rules_, so it already exists when the rule file is opened and is destroyed
    // after it: members are built in order of declaration and destroyed in reverse.
    ReportedMessages messages_;
    CRuleFile rules_{CDynString(LV_RUN_DIR "/ESGEN"), 1000, 1001};
    // Lives as long as the fixture, so a second Run in the same test can take its programs from
    // here and need not load them again.
    CRulesetTable table_;
    CSentenceRecordRef sentence_;
    TreeBuilder build_;
    // Must stay above target_, whose initializer hands this list to the generating analyzer; the
    // list has to be built first and destroyed last.
    std::vector<CRecordingGenerator::Call> calls_;
    CWordAnalyzer target_{new (std::nothrow)
                              GeneratingAnalyzer(kLangSpanish, kLangEnglish, calls_)};
};

// Runs article, adjective and noun in English order and checks three things: the Spanish order,
// the number and gender on both noun and phrase, and one request to the generator for each word.
TEST_F(EsgenRuleBaseTest, ANounPhraseAgreesWithItsNoun) {
    struct Case {
        const char* noun;
        const char* spanish;
        bool plural;
        bool feminine;
        std::int32_t number;
        std::int32_t gender;
    };
    const Case cases[] = {
        {"cars", "coche", true, false, kValueNumPlural, kValueGenMasculine},
        {"house", "casa", false, true, kValueNumSingular, kValueGenFeminine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noun);
        calls_.clear();
        const CNodeRef article = build_.Word("the");
        const CNodeRef adjective = build_.Word("red");
        const CNodeRef noun = Noun(c.noun, c.spanish, c.plural, c.feminine);
        const CNodeRef root = Run({article, adjective, noun});

        // Shape prints the English words, so a move is easy to see: "the red cars" goes in and
        // "the cars red" comes out, wrapped in a phrase.
        EXPECT_EQ(Shape(root), "Root(Start NounPhrase(the " + std::string(c.noun) + " red) End)")
            << "the adjective follows the noun";
        const CNodeRef phrase = root.GetChild(2);
        EXPECT_TRUE(phrase.GetPrimaryRef().IsSame(noun));
        EXPECT_EQ(Target(noun, kAttrNumber), c.number);
        EXPECT_EQ(Target(noun, kAttrGender), c.gender);
        // The article and the adjective refer to the phrase, not to the noun inside it. The phrase
        // must therefore carry number and gender itself, which is why both are read again from the
        // head.
        for (const CNodeRef& agreeing : {article, adjective}) {
            const CNodeRef head = AgreesWith(root, agreeing);
            EXPECT_TRUE(head.IsSame(phrase));
            EXPECT_EQ(Target(head, kAttrNumber), c.number);
            EXPECT_EQ(Target(head, kAttrGender), c.gender);
        }
        std::set<CParseNode*> inflected;
        for (const CRecordingGenerator::Call& call : calls_) {
            EXPECT_EQ(call.operation, "InflectWord");
            EXPECT_TRUE(call.base.IsSame(root));
            inflected.insert(call.node.GetNode());
        }
        // The count and the set are both needed. The set alone would hide a word generated twice,
        // and the count alone would accept three calls for the wrong nodes.
        EXPECT_EQ(calls_.size(), 3u);
        EXPECT_EQ(inflected,
                  (std::set<CParseNode*>{article.GetNode(), adjective.GetNode(), noun.GetNode()}));
    }
    // Checked after the loop, so it covers both cases.
    EXPECT_TRUE(ReportedMessages::Texts().empty());
}

TEST_F(EsgenRuleBaseTest, AVerbAgreesWithTheNounPhraseBeforeIt) {
    struct Case {
        const char* english;
        std::int32_t tense;
        const char* spanish;
    };
    // "stops" and "stopped" have one tense each. "read" fits both and is expected as a present.
    // "found" is the present of "fundar" or the preterite of "encontrar", and the second is
    // expected, so the tense and the Spanish verb must be chosen together.
    const Case cases[] = {
        {"stops", kValueTnsPresent, "parar"},
        {"stopped", kValueTnsPastTense, "parar"},
        {"read", kValueTnsPresent, "leer"},
        {"found", kValueTnsPastTense, "encontrar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        calls_.clear();
        const CNodeRef verb = build_.Word(c.english);
        const CNodeRef root = Run({Noun("car", "coche", false, false), verb});
        EXPECT_EQ(Target(verb, kAttrTense), c.tense);
        EXPECT_EQ(std::string(verb.GetEntry(CAccessPath::OnSide(1)).GetRoot().GetStr()), c.spanish);
        const CNodeRef subject = root.GetNodeRefAttr(Target(verb, kAttrVerbSubject));
        // Even a lone noun is wrapped in a phrase, and the verb's subject is that phrase, not the
        // noun node that went in.
        EXPECT_TRUE(subject.IsSame(root.GetChild(2)));
        EXPECT_EQ(subject.GetNodeType(), kNodeNounPhrase);
        // ASSERT, because calls_[1] is read next. The noun is generated first and the verb second,
        // in sentence order.
        ASSERT_EQ(calls_.size(), 2u);
        EXPECT_EQ(calls_[1].operation, "InflectVerb");
        EXPECT_TRUE(calls_[1].node.IsSame(verb));
    }
}

TEST_F(EsgenRuleBaseTest, NeighboursChooseTheReadingAndEveryWordIsGenerated) {
    FakeWordAnalyzer& words = build_.Words();
    // The four ambiguous words list the wrong reading first: "cold" as a noun, "park" as a verb,
    // "sleeps" as a noun, "in" as an adverb. Rules that kept the first reading would fail on each
    // of them.
    words.AddWord("cold", {{"resfriado", kPosNoun}, {"frío", kPosAdjective}});
    words.AddWord("park", {{"aparcar", kPosVerb}, {"parque", kPosNoun}});
    words.AddWord("sleeps", {{"sueño", kPosNoun}, {"dormir", kPosVerb}});
    words.AddWord("in", {{"dentro", kPosAdverb}, {"en", kPosPreposition}});
    words.AddWord("yesterday", {{"ayer", kPosAdverb}});
    const char* const sentence[] = {"the", "cold", "park", "sleeps",
                                    "in",  "the",  "park", "yesterday"};
    const std::uint8_t expected[] = {kPosArticle,     kPosAdjective, kPosNoun, kPosVerb,
                                     kPosPreposition, kPosArticle,   kPosNoun, kPosAdverb};
    std::vector<CNodeRef> nodes;
    for (const char* word : sentence) {
        nodes.push_back(build_.Word(word));
    }
    Run(nodes);

    // Together with the search below this proves one call per word: there are eight calls, and
    // each of the eight nodes must be found among them.
    ASSERT_EQ(calls_.size(), nodes.size()) << "every word is generated once";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(sentence[i]);
        EXPECT_TRUE(nodes[i].IsAttr(CAccessPath(), CAttrOperand::PartOfSpeech(expected[i])));
        // A chosen reading, whose Spanish entry the generator reads.
        const std::string text = nodes[i].ToText().GetStr();
        EXPECT_EQ(text.find("Unknown("), std::string::npos) << text;
        // Matched by node and not by text, since "the" and "park" both occur twice in the
        // sentence.
        const auto call = std::find_if(calls_.begin(), calls_.end(),
                                       [&](const auto& c) { return c.node.IsSame(nodes[i]); });
        // Stops before the iterator is dereferenced when the word was never generated.
        ASSERT_NE(call, calls_.end());
        // Verbs go to their own operation; the other parts of speech, even an adverb or a
        // preposition, go through "InflectWord".
        EXPECT_EQ(call->operation, expected[i] == kPosVerb ? "InflectVerb" : "InflectWord");
    }
}

// English verb forms in the fake analyzer's cells: cell 1 the infinitive
// (1), past participle (2) and -ing form (4), cell 2 the persons of the
// present, cell 3 those of the preterite.
const std::vector<std::uint8_t> kInfinitive = {0, 1, 0, 0};
// 63 sets the six lowest bits of the cell, so the form fits "we" and "you" alike and a test can
// change the subject without new forms.
const std::vector<std::uint8_t> kPresent = {0, 0, 63, 0};
const std::vector<std::uint8_t> kPreterite = {0, 0, 0, 63};
// Cells 2 and 3 stay empty, so a verb with this form alone has no tense of its own and must get it
// from an auxiliary.
const std::vector<std::uint8_t> kParticiple = {0, 2, 0, 0};
const std::vector<std::uint8_t> kIngForm = {0, 4, 0, 0};
// A personal pronoun's subject form; "you" is also the object form.
const std::vector<std::uint8_t> kSubjectForm = {0, 1, 0, 0};
// 3 is 1 for the subject plus 2 for the object, so the word's form does not settle its role and
// the rules have to go by its place in the sentence.
const std::vector<std::uint8_t> kBothForms = {0, 3, 0, 0};
const std::vector<std::uint8_t> kObjectForm = {0, 2, 0, 0};

// Adds pronouns and small words for tests on whole clauses: what the rules do with subjects,
// auxiliaries, objects and inserted words. Most checks pair the tree's shape with the attributes
// that hide a node or link it to another.
class EsgenClauseTest : public EsgenRuleBaseTest {
protected:
    void SetUp() override {
        // The base words come first because the tests here also use "the". A fatal failure in
        // there returns from that call only, but googletest still skips the test body.
        EsgenRuleBaseTest::SetUp();
        FakeWordAnalyzer& words = build_.Words();
        // Each word stands for itself: the rules read the English root.
        words.AddWord("we", {{"nosotros", kPosPersonalPronoun, "", 0, kSubjectForm}});
        words.AddWord("you", {{"tú", kPosPersonalPronoun, "", 0, kBothForms}});
        // Marked as the object form, so that after a verb it stands where "her" would.
        words.AddWord("she", {{"ella", kPosPersonalPronoun, "", 0, kObjectForm}});
        words.AddWord("eat", {{"comer", kPosVerb, "", 0, kInfinitive}});
        words.AddWord("not", {{"no", kPosAdverb}});
        words.AddWord("to", {{"a", kPosPreposition}});
        words.AddWord("there", {{"allí", kPosAdverb}});
        words.AddWord("bread", {{"pan", kPosNoun}});
    }

    // The verb `english` in the given forms.
    CNodeRef Verb(const char* english, const char* spanish, std::vector<std::uint8_t> forms) {
        // The entry must be there before the node is made from it. The word given is the root and
        // the forms say which form is meant: "do" with kPreterite plays "did", and "can" with
        // kPreterite plays "could".
        build_.Words().AddWord(english, {{spanish, kPosVerb, "", 0, std::move(forms)}});
        return build_.Word(english);
    }

    // A hidden node stays in the tree and Shape still prints it; only this attribute tells the
    // generator to leave it out. A test that expects a word to vanish must therefore ask here and
    // not look at the shape.
    static bool Hidden(const CNodeRef& node) { return Target(node, kAttrHidden) == kValueTrue; }

    // The node that the node's VerbSubject refers to, through the base node.
    static CNodeRef SubjectOf(const CNodeRef& root, const CNodeRef& verb) {
        return root.GetNodeRefAttr(Target(verb, kAttrVerbSubject));
    }
};

TEST_F(EsgenClauseTest, APronounSubjectIsDroppedAndTheVerbAgreesWithIt) {
    const CNodeRef we = build_.Word("we");
    const CNodeRef eat = Verb("eat", "comer", kPresent);
    const CNodeRef root = Run({we, eat, build_.Word("bread")});
    EXPECT_TRUE(Hidden(we)) << "Spanish shows the subject in the verb";
    EXPECT_EQ(Target(we, kAttrPerson), kValueFirstPerson);
    EXPECT_EQ(Target(we, kAttrNumber), kValueNumPlural);
    // The dropped pronoun has to stay in the tree, because the verb's reference resolves to it and
    // the person and number to agree with are read there.
    EXPECT_TRUE(SubjectOf(root, eat).IsSame(we));
    EXPECT_EQ(Target(eat, kAttrTense), kValueTnsPresent);
    EXPECT_FALSE(Hidden(eat));
}

// Each auxiliary goes into the main verb: the attributes that the Spanish
// generator builds the verb group from, the auxiliary and "not" hidden.
TEST_F(EsgenClauseTest, TheAuxiliariesGoIntoTheMainVerb) {
    struct Case {
        const char* auxiliary;
        std::vector<std::uint8_t> auxiliaryForms;
        bool negative;
        std::vector<std::uint8_t> verbForms;
        std::int32_t attribute;
        std::int32_t value;
        std::int32_t tense;
    };
    // A past auxiliary does not give one fixed tense. "did" gives the past tense, "would" keeps
    // the present, with the modal carrying the meaning, "could" and "should" give the conditional,
    // and "had eaten" and "was eating" give the imperfect. "was eaten" goes back to the past
    // tense. A change to one rule should leave the other rows as they are.
    const Case cases[] = {
        {"do", kPreterite, true, kInfinitive, kAttrNegative, kValueTrue, kValueTnsPastTense},
        {"do", kPresent, false, kInfinitive, kAttrNegative, kValueNone, kValueTnsPresent},
        {"will", kPresent, false, kInfinitive, kAttrModal, kValueModalWill, kValueTnsPresent},
        {"will", kPreterite, true, kInfinitive, kAttrModal, kValueModalWould, kValueTnsPresent},
        {"can", kPresent, false, kInfinitive, kAttrModal, kValueModalCan, kValueTnsPresent},
        {"can", kPreterite, false, kInfinitive, kAttrModal, kValueModalCould, kValueTnsConditional},
        {"shall", kPreterite, false, kInfinitive, kAttrModal, kValueModalShould,
         kValueTnsConditional},
        {"must", kPresent, true, kInfinitive, kAttrModal, kValueModalMust, kValueTnsPresent},
        {"have", kPresent, false, kParticiple, kAttrPerfect, kValueTrue, kValueTnsPresent},
        {"have", kPreterite, false, kParticiple, kAttrPerfect, kValueTrue, kValueTnsImperfect},
        {"be", kPresent, true, kIngForm, kAttrProgressive, kValueTrue, kValueTnsPresent},
        {"be", kPreterite, false, kIngForm, kAttrProgressive, kValueTrue, kValueTnsImperfect},
        {"be", kPreterite, false, kParticiple, kAttrVoice, kValueTruePassiveVoice,
         kValueTnsPastTense},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.auxiliary) + (c.negative ? " not" : ""));
        const CNodeRef we = build_.Word("we");
        const CNodeRef auxiliary = Verb(c.auxiliary, "aux", c.auxiliaryForms);
        // The word is "eaten" in every case, but the forms come from the row, so with kInfinitive
        // it plays "eat" after "do" or a modal.
        const CNodeRef verb = Verb("eaten", "comer", c.verbForms);
        std::vector<CNodeRef> words = {we, auxiliary};
        // Built in every case but put into the sentence only for a negative one; the check on it
        // below is skipped otherwise.
        const CNodeRef negation = build_.Word("not");
        if (c.negative) {
            words.push_back(negation);
        }
        words.push_back(verb);
        const CNodeRef root = Run(words);
        EXPECT_EQ(Target(verb, c.attribute), c.value);
        EXPECT_EQ(Target(verb, kAttrTense), c.tense);
        // Checked for every row, so a sentence without "not" also shows that its verb was not made
        // negative.
        EXPECT_EQ(Target(verb, kAttrNegative), c.negative ? kValueTrue : kValueNone);
        EXPECT_TRUE(Hidden(auxiliary));
        EXPECT_TRUE(!c.negative || Hidden(negation));
        EXPECT_FALSE(Hidden(verb));
        // The pronoun stands next to the auxiliary in the input, so the link has to pass over the
        // auxiliary to the verb that is spoken.
        EXPECT_TRUE(SubjectOf(root, verb).IsSame(we)) << "the subject reaches the main verb";
    }
}

TEST_F(EsgenClauseTest, AQuestionTakesItsSubjectBackBeforeTheVerb) {
    const CNodeRef does = Verb("do", "hacer", kPreterite);
    const CNodeRef you = build_.Word("you");
    const CNodeRef eat = Verb("eat", "comer", kInfinitive);
    // "did you eat bread" goes in. The subject moves before the main verb and the auxiliary ends
    // up behind it, still in the tree but hidden.
    const CNodeRef root = Run({does, you, eat, build_.Word("bread")}, true);
    // The verb's auxiliary node, empty here, prints as its type's name.
    EXPECT_EQ(Shape(root), "Root(Start you Unknown eat do NounPhrase(bread) End)");
    // Counted from the start boundary: Start is 1, "you" 2 and the auxiliary node 3.
    EXPECT_EQ(root.GetChild(3).GetNodeType(), kNodeAux);
    EXPECT_TRUE(SubjectOf(root, eat).IsSame(you));
    EXPECT_EQ(Target(you, kAttrPerson), kValueSecondPerson);
    EXPECT_EQ(Target(eat, kAttrTense), kValueTnsPastTense);
    EXPECT_TRUE(Hidden(does) && Hidden(you));

    // The same words in a statement keep their order ("We did you").
    const CNodeRef did = Verb("do", "hacer", kPreterite);
    const CNodeRef object = build_.Word("you");
    const CNodeRef statement = Run({build_.Word("we"), did, object});
    // With no other verb in the sentence, "do" is itself the main verb: it gets an auxiliary node
    // of its own and is not hidden. "we" already fills the place of the subject, so "you" is read
    // as the object.
    EXPECT_EQ(Shape(statement), "Root(Start we Unknown do you End)");
    EXPECT_TRUE(statement.GetNodeRefAttr(Target(did, kAttrDOPron)).IsSame(object))
        << "the object pronoun is the verb's clitic";
    EXPECT_FALSE(Hidden(did));
}

// "you" follows the option "Address": the verb agrees with "usted" in
// the third person and "usted" stays, after the verb in a question.
TEST_F(EsgenClauseTest, YouIsWhomTheAddressSays) {
    // The two familiar values give the second person and the two formal ones the third; the plural
    // variants change only the number.
    const struct {
        std::int32_t address;
        bool question;
        std::int32_t person;
        std::int32_t number;
        const char* shape;
    } cases[] = {
        {kValueSxFamiliar, false, kValueSecondPerson, kValueNumSingular,
         "Root(Start you Unknown eat NounPhrase(bread) End)"},
        {kValueSxFormal, false, kValueThirdPerson, kValueNumSingular,
         "Root(Start you Unknown eat NounPhrase(bread) End)"},
        {kValueSxFormal, true, kValueThirdPerson, kValueNumSingular,
         "Root(Start Unknown eat you NounPhrase(bread) End)"},
        {kValueSxFamiliarPlural, false, kValueSecondPerson, kValueNumPlural,
         "Root(Start you Unknown eat NounPhrase(bread) End)"},
        {kValueSxFormalPlural, false, kValueThirdPerson, kValueNumPlural,
         "Root(Start you Unknown eat NounPhrase(bread) End)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const CNodeRef you = build_.Word("you");
        const CNodeRef eat = Verb("eat", "comer", kPresent);
        // The words go in as "you eat bread" even for the question, so "you" behind "eat" in the
        // expected shape is a move made by the rules.
        const CNodeRef root = Run({you, eat, build_.Word("bread")}, c.question, c.address);
        EXPECT_EQ(Shape(root), c.shape);
        EXPECT_TRUE(SubjectOf(root, eat).IsSame(you));
        EXPECT_EQ(Target(you, kAttrPerson), c.person);
        EXPECT_EQ(Target(you, kAttrNumber), c.number);
        // Only the formal pronouns are kept. The familiar ones are hidden like any pronoun
        // subject, because the verb's ending already shows them.
        const bool kept = c.address == kValueSxFormal || c.address == kValueSxFormalPlural;
        EXPECT_EQ(Hidden(you), !kept) << "\"usted\" and \"ustedes\" stay";
    }
}

// The possessive "'s" puts the owner after what it owns, with "of", and
// goes; "'d" before a participle is "had", before another verb "would".
// (The golden sentences show the Spanish: "el libro del autor", "había
// comido", "comeríamos".)
TEST_F(EsgenClauseTest, ApostropheSAndDStandForTheirWords) {
    // The input holds no "of": the rules put it in, and this is the entry the fake analyzer has
    // for it.
    build_.Words().AddWord("of", {{"de", kPosPreposition}});
    const CNodeRef owned = Run({build_.Word("the"), Noun("author", "autor", false, false),
                                build_.Word("'s"), Noun("book", "libro", false, false)});
    // "the author's book" has one article and the result has two: the owner keeps its own and the
    // thing owned gets another.
    EXPECT_EQ(Shape(owned), "Root(Start NounPhrase(the book) of NounPhrase(the author) End)");

    // The fake analyzer reads "had" and "would" as roots of their own, so
    // the words show, not the tense they give.
    Verb("had", "haber", kPreterite);
    // Both calls serve only to enter the words in the analyzer. The nodes they return are dropped,
    // since the rules themselves put the words in for "'d".
    Verb("would", "querer", kPreterite);
    const CNodeRef had =
        Run({build_.Word("we"), build_.Word("'d"), Verb("eaten", "comer", kParticiple)});
    // The same "'d" is decided by the verb after it: a participle here, an infinitive in the next
    // run. Each of the two verbs gets an auxiliary node, because "had" counts as a verb of its own
    // here.
    EXPECT_EQ(Shape(had), "Root(Start we Unknown had Unknown eaten End)");
    const CNodeRef would =
        Run({build_.Word("we"), build_.Word("'d"), Verb("eat", "comer", kInfinitive)});
    EXPECT_EQ(Shape(would), "Root(Start we Unknown would Unknown eat End)");
}

// A noun before a noun goes after it with "of", and "the" with it when
// the phrase has "the" ("la mesa de la cocina").
TEST_F(EsgenClauseTest, ANounBeforeANounGoesAfterItWithOf) {
    build_.Words().AddWord("of", {{"de", kPosPreposition}});
    const CNodeRef root = Run({build_.Word("the"), Noun("kitchen", "cocina", false, true),
                               Noun("table", "mesa", false, true)});
    // "the kitchen table" goes in with one article, and both phrases come out with one.
    EXPECT_EQ(Shape(root), "Root(Start NounPhrase(the table) of NounPhrase(the kitchen) End)");
}

TEST_F(EsgenClauseTest, ToBeforeAnInfinitiveGoes) {
    const CNodeRef want = Verb("want", "querer", kPresent);
    const CNodeRef to = build_.Word("to");
    const CNodeRef eat = Verb("eat", "comer", kInfinitive);
    // The tree is not kept: the attributes are read from the word nodes, whose handles the test
    // holds. Only a reference to another node needs the root to resolve it.
    Run({build_.Word("we"), want, to, eat});
    EXPECT_EQ(Target(eat, kAttrTense), kValueTnsInfinitive);
    EXPECT_TRUE(Hidden(to));
    // The infinitive must stop at "to": the verb before it keeps its own tense.
    EXPECT_EQ(Target(want, kAttrTense), kValueTnsPresent);
}

TEST_F(EsgenClauseTest, ToGoesAlsoAfterTheHiddenAuxiliariesOfTheVerb) {
    // The infinitive, because "do" carries the tense in this sentence.
    const CNodeRef want = Verb("want", "querer", kInfinitive);
    const CNodeRef to = build_.Word("to");
    const CNodeRef eat = Verb("eat", "comer", kInfinitive);
    const CNodeRef does = Verb("do", "hacer", kPresent);
    const CNodeRef negation = build_.Word("not");
    const CNodeRef root = Run({build_.Word("we"), does, negation, want, to, eat});
    // The hidden "do" and "not" now stand between "want" and "to", so the rule for "to" has to
    // look past them to find the verb it follows.
    EXPECT_EQ(Shape(root), "Root(Start we Unknown want do not to Unknown eat End)")
        << "the hidden \"not\" asks for no \"para\"";
    EXPECT_EQ(Target(eat, kAttrTense), kValueTnsInfinitive);
    EXPECT_TRUE(Hidden(to));
    EXPECT_EQ(Target(want, kAttrNegative), kValueTrue);
}

TEST_F(EsgenClauseTest, AnObjectPronounBecomesTheVerbsClitic) {
    const CNodeRef eat = Verb("eat", "comer", kPresent);
    const CNodeRef she = build_.Word("she");
    const CNodeRef root = Run({build_.Word("we"), eat, she});
    EXPECT_TRUE(root.GetNodeRefAttr(Target(eat, kAttrDOPron)).IsSame(she));
    EXPECT_TRUE(Hidden(she)) << "the generator writes it with the verb";
    // The direct object's case. The person who likes something, in the test of "gustar", gets the
    // dative.
    EXPECT_EQ(Target(she, kAttrCase), kValueCaseAccusative);
}

TEST_F(EsgenClauseTest, ThereIsIsHay) {
    const CNodeRef there = build_.Word("there");
    const CNodeRef is = Verb("be", "ser", kPresent);
    const CNodeRef root = Run({there, is, build_.Word("bread")});
    // "hay" is a new node that takes the place of both words, which stay in the tree hidden.
    // Unlike the other verbs, "be" gets no auxiliary node here.
    EXPECT_EQ(Shape(root), "Root(Start there be hay NounPhrase(bread) End)");
    EXPECT_TRUE(Hidden(there) && Hidden(is));
}

TEST_F(EsgenClauseTest, APersonAsTheObjectTakesThePersonalA) {
    // The noun feature "Human".
    constexpr std::uint32_t kHuman = 1u << 14;
    // The fourth field of an entry holds its feature bits, and this one is what separates "mother"
    // from "bread" below.
    build_.Words().AddWord("mother", {{"madre", kPosNoun, "", kHuman}});
    const CNodeRef see = Verb("see", "ver", kPreterite);
    const CNodeRef withPerson =
        Run({build_.Word("we"), see, build_.Word("the"), build_.Word("mother")});
    // The input has no "to". The rules insert it before the person, and its Spanish entry from
    // SetUp is "a".
    EXPECT_EQ(Shape(withPerson), "Root(Start we Unknown see to NounPhrase(the mother) End)");
    // The counterpart without the feature: the same verb in the same tense, and nothing is
    // inserted. A new node is built because the first "see" already belongs to the other tree.
    const CNodeRef withThing =
        Run({build_.Word("we"), Verb("see", "ver", kPreterite), build_.Word("bread")});
    EXPECT_EQ(Shape(withThing), "Root(Start we Unknown see NounPhrase(bread) End)");
}

// A person's noun after "be" loses its article and agrees with the
// subject, whose gender it takes ("She is a doctor.": "Es médica.").
TEST_F(EsgenClauseTest, APersonsNounAfterBeAgreesWithTheSubject) {
    // The noun feature "Human".
    constexpr std::uint32_t kHuman = 1u << 14;
    build_.Words().AddWord("doctor", {{"médico", kPosNoun, "", kHuman}});
    build_.Words().AddWord("a", {{"un", kPosArticle}});
    const CNodeRef she = build_.Word("she");
    const CNodeRef article = build_.Word("a");
    const CNodeRef doctor = build_.Word("doctor");
    const CNodeRef root = Run({she, Verb("be", "ser", kPresent), article, doctor});
    EXPECT_TRUE(Hidden(article)) << "es médica, not una médica";
    // The entry of "doctor" has no feminine bit, so the feminine can only come through this
    // reference. It leads to the pronoun itself and not to a noun phrase, as it does for an
    // article or adjective.
    EXPECT_TRUE(AgreesWith(root, doctor).IsSame(she));
}

TEST_F(EsgenClauseTest, ASentenceThatBeginsWithItsVerbIsAnImperative) {
    const CNodeRef eat = Verb("eat", "comer", kInfinitive);
    // No subject goes in and the sentence is not a question; the second person below is supplied
    // by the rules.
    Run({eat, build_.Word("bread")});
    EXPECT_EQ(Target(eat, kAttrMood), kValueImperative);
    EXPECT_EQ(Target(eat, kAttrPerson), kValueSecondPerson);

    const CNodeRef dont = Verb("do", "hacer", kPresent);
    const CNodeRef negation = build_.Word("not");
    const CNodeRef open = Verb("eat", "comer", kInfinitive);
    // This sentence also begins with "do", as a question can, but it is no question and has no
    // subject. The mood must land on the main verb, not on the auxiliary that comes first.
    Run({dont, negation, open, build_.Word("bread")});
    EXPECT_EQ(Target(open, kAttrMood), kValueImperative);
    EXPECT_EQ(Target(open, kAttrNegative), kValueTrue) << "the generator makes it subjunctive";
    EXPECT_TRUE(Hidden(dont) && Hidden(negation));
}

TEST_F(EsgenClauseTest, TheVerbAfterARelativeClauseAgreesWithTheNounBeforeIt) {
    build_.Words().AddWord("that", {{"que", kPosRelative}});
    // An English adjective's cell 1: 1 for the plain form.
    build_.Words().AddWord("small", {{"pequeño", kPosAdjective, "", 0, {0, 1, 0, 0}}});
    const CNodeRef is = Verb("be", "ser", kPresent);
    const CNodeRef small = build_.Word("small");
    const CNodeRef root =
        Run({build_.Word("the"), Noun("house", "casa", false, true), build_.Word("that"),
             build_.Word("we"), Verb("eat", "comer", kPreterite), is, small});
    const CNodeRef phrase = root.GetChild(2);
    // Makes sure that child 2 is the phrase "the house" before two references are compared with
    // it.
    ASSERT_EQ(phrase.GetNodeType(), kNodeNounPhrase);
    EXPECT_TRUE(SubjectOf(root, is).IsSame(phrase)) << "not the pronoun of the clause";
    // The adjective after "be" follows the same noun as the verb, so both pass over the relative
    // clause.
    EXPECT_TRUE(AgreesWith(root, small).IsSame(phrase));
}

TEST_F(EsgenClauseTest, WhatIsLikedIsTheSubjectOfGustar) {
    const CNodeRef we = build_.Word("we");
    const CNodeRef like = Verb("like", "gustar", kPresent);
    const CNodeRef root = Run({we, like, build_.Word("bread")});
    EXPECT_EQ(Shape(root), "Root(Start we Unknown like NounPhrase(the bread) End)")
        << "what is liked takes the article";
    // Start is 1, "we" 2, the auxiliary node 3, "like" 4 and the phrase 5. The subject stands
    // after the verb, so the verb agrees with "bread" and not with "we".
    EXPECT_TRUE(SubjectOf(root, like).IsSame(root.GetChild(5)));
    // The English subject turns into the indirect object, which the generator writes with the
    // verb; that is why it is hidden below.
    EXPECT_TRUE(root.GetNodeRefAttr(Target(like, kAttrIDOPron)).IsSame(we));
    EXPECT_EQ(Target(we, kAttrCase), kValueCaseDative);
    EXPECT_TRUE(Hidden(we));
}

TEST_F(EsgenClauseTest, AGenericPluralSubjectTakesTheArticle) {
    const CNodeRef bark = Verb("bark", "ladrar", kPresent);
    const CNodeRef root = Run({Noun("dogs", "perro", true, false), bark});
    // The noun goes in bare and gets "the" as a subject. A bare noun that is the object of "eat"
    // gets none in the tests above.
    EXPECT_EQ(Shape(root), "Root(Start NounPhrase(the dogs) Unknown bark End)");
    EXPECT_EQ(Target(root.GetChild(2), kAttrNumber), kValueNumPlural);
}

TEST_F(EsgenClauseTest, NothingAfterTheVerbMakesItNegative) {
    build_.Words().AddWord("nothing", {{"nada", kPosPronoun}});
    const CNodeRef see = Verb("see", "ver", kPreterite);
    Run({build_.Word("we"), see, build_.Word("nothing")});
    // There is no "not" in the sentence, so the attribute can only come from the word after the
    // verb.
    EXPECT_EQ(Target(see, kAttrNegative), kValueTrue) << "no vimos nada";
}

TEST_F(EsgenRuleBaseTest, AnUnknownNounIsSingular) {
    // A literal English noun claims both numbers.
    const CNodeRef noun = build_.Word("zorblax");
    const CNodeRef root = Run({build_.Word("the"), noun});
    EXPECT_EQ(Shape(root), "Root(Start NounPhrase(the zorblax) End)");
    EXPECT_EQ(Target(noun, kAttrNumber), kValueNumSingular);
}

// Reads the compiled programs straight from the rule file, without running a sentence.
TEST_F(EsgenRuleBaseTest, EveryTraversalIsLaidOutForScreening) {
    // A compiler whose layout the rule index no longer followed would leave
    // every rule to be tried instruction by instruction.
    int traversals = 0;
    // Both loops end at the empty string that the file returns after the last name.
    for (CDynString group = rules_.FirstRuleGroup(); group.GetLength() != 0;
         group = rules_.NextRuleGroup(group)) {
        for (CDynString name = rules_.FirstRulesetInGroup(group); name.GetLength() != 0;
             name = rules_.NextRulesetInGroup(group, name)) {
            // A new program for each ruleset, so nothing of the one before can satisfy the check.
            CRuleProgram program;
            ASSERT_TRUE(program.Load(rules_.GetCompiledImage(name))) << name.GetStr();
            const std::uint8_t kind = program.Kind();
            // Only these three kinds are expected to have an index; rulesets of other kinds are
            // loaded and then passed over.
            if (kind == kRulesetDepthTraverse || kind == kRulesetTopTraverse ||
                kind == kRulesetRightReduce) {
                ++traversals;
                EXPECT_FALSE(program.Index().IsEmpty()) << name.GetStr();
            }
        }
    }
    // Guards against a test that passes by checking nothing: with no groups or no traversals the
    // loops would end without a failure. At least 11 must be found.
    EXPECT_GT(traversals, 10);
}

} // namespace
