/*
 * Checks how the Italian generator builds a verb group, using an inflector that records its calls
 * instead of reading tables. It writes a form as "root|group|form", so "parlare|2|3" is the
 * present, third person singular, and the recorded calls read "root:class:group/form". The tests
 * set attributes on a verb node and references to its subject and object pronouns, generate the
 * text, and then compare it and in some tests the calls. The helpers for clitics, pronouns, modals
 * and the reflexive infinitive are also tested directly.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "generation/italian_generator.h"
#include "generation/spanish_generator.h"
#include "generation/tests/generation_fixture.h"
#include "generation/tests/verb_group_fixture.h"
#include "model/number_node.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The word feature "SecondAux" of verbs.
constexpr std::uint32_t kSecondAux = 0x400;

class ItalianVerbsTest : public VerbGroupFixture<CItalianGenerator, kLangItalian> {
protected:
    // Uses class 1, the first number in a recorded call such as "parlare:1:2/3".
    static CNodeRef Parlare(const Attributes& attributes) { return Verb(attributes, "parlare", 1); }
    // A verb whose entry has the word features of `features`.
    static CNodeRef VerbWithFeatures(const Attributes& attributes, std::uint32_t features) {
        return Verb(attributes, "andare", 10, features);
    }
};

const std::int32_t kTrue = kValueTrue;

// The main verb is inflected first and the finite verb last, so the calls run opposite to the
// words. For the progressive true passive they are "parlare" as participle 1/2, "essere" as gerund
// 1/1 and "stare" as present 2/3, and the text reads "stare|2|3 + essere|1|1 parlare|1|2".
TEST_F(ItalianVerbsTest, TheChainIsBuiltFromTheInsideOut) {
    // An infinitive needs no call, because the root already is one; this is why "can" records only
    // "potere". With "could" and the perfect, the modal itself becomes the participle after
    // "avere", but with "should" it takes group 6 and the perfect moves into the infinitive
    // "avere". A negated second person imperative uses form 9/1 in place of 9/2. The imperative
    // drops the perfect, and the future tense drops "can".
    const struct {
        const char* name;
        Attributes attributes;
        const char* calls;
        const char* result;
    } cases[] = {
        {"present", {}, "parlare:1:2/3", " + parlare|2|3"},
        {"infinitive", {{kAttrTense, kValueTnsInfinitive}}, "", " + parlare"},
        {"will", {{kAttrModal, kValueModalWill}}, "parlare:1:5/3", " + parlare|5|3"},
        {"going to is the future",
         {{kAttrModal, kValueModalGoingTo}},
         "parlare:1:5/3",
         " + parlare|5|3"},
        {"no pluperfect of its own",
         {{kAttrTense, kValueTnsPluperfect}},
         "parlare:1:2/3",
         " + parlare|2|3"},
        {"progressive",
         {{kAttrProgressive, kTrue}},
         "parlare:1:1/1 stare:163:2/3",
         "stare|2|3 + parlare|1|1"},
        {"true passive",
         {{kAttrVoice, kValueTruePassiveVoice}},
         "parlare:1:1/2 essere:70:2/3",
         "essere|2|3 + parlare|1|2"},
        {"progressive true passive",
         {{kAttrProgressive, kTrue}, {kAttrVoice, kValueTruePassiveVoice}},
         "parlare:1:1/2 essere:70:1/1 stare:163:2/3",
         "stare|2|3 + essere|1|1 parlare|1|2"},
        {"perfect",
         {{kAttrPerfect, kTrue}},
         "parlare:1:1/2 avere:18:2/3",
         "avere|2|3 + parlare|1|2"},
        {"perfect of the passive",
         {{kAttrPerfect, kTrue}, {kAttrVoice, kValueTruePassiveVoice}},
         "parlare:1:1/2 essere:70:1/2 essere:70:2/3",
         "essere|2|3 + essere|1|2 parlare|1|2"},
        {"no perfect under the imperative",
         {{kAttrPerfect, kTrue}, {kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}},
         "parlare:1:9/2",
         " + parlare|9|2"},
        {"can", {{kAttrModal, kValueModalCan}}, "potere:119:2/3", "potere|2|3 + parlare"},
        {"want", {{kAttrModal, kValueModalWollen}}, "volere:188:2/3", "volere|2|3 + parlare"},
        {"no modal verb in the future",
         {{kAttrModal, kValueModalCan}, {kAttrTense, kValueTnsFuture}},
         "parlare:1:5/3",
         " + parlare|5|3"},
        {"could with the perfect",
         {{kAttrModal, kValueModalCould}, {kAttrPerfect, kTrue}},
         "potere:119:1/2 avere:18:2/3",
         "avere|2|3 + potere|1|2 parlare"},
        {"should with the perfect",
         {{kAttrModal, kValueModalShould}, {kAttrPerfect, kTrue}},
         "parlare:1:1/2 dovere:60:6/3",
         "dovere|6|3 + avere parlare|1|2"},
        {"impersonal passive",
         {{kAttrVoice, kValuePassiveVoice}},
         "parlare:1:2/3",
         "si + parlare|2|3"},
        {"negative imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}, {kAttrNegative, kTrue}},
         "parlare:1:9/1",
         "non + parlare|9|1"},
    };
    for (const auto& c : cases) {
        // Generate must run first, because Calls reports what the inflector was asked for during
        // that run.
        const std::string result = Generate(Parlare(c.attributes));
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(Calls(), c.calls) << c.name;
    }
}

TEST_F(ItalianVerbsTest, ThePerfectAgreesWhenItTakesEssereOrADirectObject) {
    const Attributes feminineSubject = {{kAttrGender, kValueGenFeminine},
                                        {kAttrNumber, kValueNumPlural}};
    // The feature selects "essere", so the participle follows the subject: 1/5, feminine plural,
    // beside the auxiliary's 2/6, third person plural.
    const CNodeRef secondAux = VerbWithFeatures({{kAttrPerfect, kTrue}}, kSecondAux);
    Refer(secondAux, kAttrVerbSubject, feminineSubject);
    EXPECT_EQ(Generate(secondAux), "essere|2|6 + andare|1|5");
    EXPECT_EQ(Calls(), "andare:10:1/5 essere:70:2/6");

    // A reflexive verb takes "essere" even without the feature; the feminine singular subject
    // gives participle form 3.
    const CNodeRef reflexive = Parlare({{kAttrPerfect, kTrue}, {kAttrVerbReflexive, kTrue}});
    Refer(reflexive, kAttrVerbSubject, {{kAttrGender, kValueGenFeminine}});
    EXPECT_EQ(Generate(reflexive), "si + essere|2|3 parlare|1|3");

    // With "avere" the subject changes only the auxiliary, to 2/6, and the participle keeps its
    // basic form 1/2.
    const CNodeRef plain = Parlare({{kAttrPerfect, kTrue}});
    Refer(plain, kAttrVerbSubject, feminineSubject);
    EXPECT_EQ(Generate(plain), "avere|2|6 + parlare|1|2");

    // With a direct object pronoun the participle agrees with it.
    const CNodeRef object = Parlare({{kAttrPerfect, kTrue}});
    // No subject is set here, so "avere" stays in the third person singular 2/3 while the pronoun
    // "le" moves the participle to form 5.
    Refer(object, kAttrDOPron,
          {{kAttrCase, kValueCaseAccusative},
           {kAttrGender, kValueGenFeminine},
           {kAttrNumber, kValueNumPlural}});
    EXPECT_EQ(Generate(object), "le + avere|2|3 parlare|1|5");
}

TEST_F(ItalianVerbsTest, TheNegationTakesItsSecondWordAfterTheVerb) {
    const CNodeRef never = Parlare({{kAttrNegative, kTrue}});
    // The spaces around "mai" are dropped, so that the joined text has single spaces.
    never.SetSynthAttr(TargetPath(), kAttrNegationForm, CAttrValue(CDynString(" mai ")));
    never.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString("ancora")));
    EXPECT_EQ(Generate(never), "non + ancora parlare|2|3 mai");

    const CNodeRef zero = Parlare({{kAttrNegative, kTrue}});
    // The text "0" means that there is no second word, and it must not reach the output.
    zero.SetSynthAttr(TargetPath(), kAttrNegationForm, CAttrValue(CDynString("0")));
    EXPECT_EQ(Generate(zero), "non + parlare|2|3");
}

const Attributes kGli = {{kAttrCase, kValueCaseDative}};
const Attributes kLa = {{kAttrCase, kValueCaseAccusative}, {kAttrGender, kValueGenFeminine}};
const Attributes kLo = {{kAttrCase, kValueCaseAccusative}};
const Attributes kMi = {{kAttrCase, kValueCaseDative}, {kAttrPerson, kValueFirstPerson}};
const Attributes kLoro = {{kAttrCase, kValueCaseDative}, {kAttrNumber, kValueNumPlural}};

TEST_F(ItalianVerbsTest, CliticsAttachedBeforeOrAfter) {
    const Attributes imperative = {{kAttrMood, kValueImperative},
                                   {kAttrPerson, kValueSecondPerson}};
    // The place of the clitics depends on the verb form that carries them. An imperative of the
    // second person, an infinitive and a gerund take them at the end; the polite imperative and
    // the present have them before the verb. Under a modal they go to the infinitive, in the
    // progressive to the gerund, and in a perfect infinitive to "avere", which loses its final
    // "e": "avergli". "loro" is not attached, yet the direct object beside it still is:
    // "parlare|9|2lo loro".
    const struct {
        const char* name;
        Attributes attributes;
        Attributes indirect;
        Attributes direct;
        // An attached clitic follows the form number directly: "parlare|9|2melo" is form 9/2 with
        // "mi" and "lo".
        const char* result;
    } cases[] = {
        {"imperative", imperative, kMi, kLo, " + parlare|9|2melo"},
        {"polite imperative", {{kAttrMood, kValueImperative}}, {}, kLo, "lo + parlare|9|3"},
        {"gli and la", {}, kGli, kLa, "gliela + parlare|2|3"},
        {"mi before a direct object", {}, kMi, kLo, "me lo + parlare|2|3"},
        {"dative alone", {}, kMi, {}, "mi + parlare|2|3"},
        {"loro after the verb", {}, kLoro, kLo, "lo + parlare|2|3 loro"},
        {"loro after an imperative", imperative, kLoro, kLo, " + parlare|9|2lo loro"},
        {"loro after an infinitive",
         {{kAttrTense, kValueTnsInfinitive}},
         kLoro,
         {},
         " + parlare loro"},
        {"under a modal", {{kAttrModal, kValueModalCan}}, {}, kLo, "potere|2|3 + parlarlo"},
        {"infinitive", {{kAttrTense, kValueTnsInfinitive}}, {}, kLo, " + parlarlo"},
        {"gerund", {{kAttrTense, kValueTnsGerund}}, {}, kLo, " + parlare|1|1lo"},
        {"progressive", {{kAttrProgressive, kTrue}}, kGli, kLa, "stare|2|3 + parlare|1|1gliela"},
        {"infinitive of the perfect",
         {{kAttrTense, kValueTnsInfinitive}, {kAttrPerfect, kTrue}},
         kGli,
         {},
         "avergli + parlare|1|2"},
    };
    for (const auto& c : cases) {
        const CNodeRef verb = Parlare(c.attributes);
        ReferObjects(verb, c.indirect, c.direct);
        EXPECT_EQ(Generate(verb), c.result) << c.name;
    }
}

TEST(ItalianGeneratorTest, AttachCliticsCombinesShortensAndDoubles) {
    // Before a second clitic such as "lo", "mi" turns into "me", and "gli" and "le" into "glie".
    // After "da", "di'", "fa'" and "sta'" any apostrophe goes and the first consonant of the
    // clitic doubles, except for "gli": "da'" with "mi" is "dammi", "fa'" with "gli" is "fagli". A
    // capital "Le" keeps its capital inside the word, as in "daiGlielo". With no clitic the verb
    // comes back unchanged, apostrophe included.
    const struct {
        const char* verb;
        const char* indirect;
        const char* direct;
        // Drops the final "e" of an infinitive before a clitic, so "dare" and "lo" give "darlo";
        // without a clitic it has no effect.
        bool shorten;
        const char* result;
    } cases[] = {
        {"parla", "mi", "lo", false, "parlamelo"},
        {"da", "mi", "", false, "dammi"},
        {"da'", "mi", "", false, "dammi"},
        {"di'", "", "lo", false, "dillo"},
        {"fa'", "gli", "", false, "fagli"},
        {"sta'", "ci", "", false, "stacci"},
        {"dare", "", "lo", true, "darlo"},
        {"dando", "", "lo", false, "dandolo"},
        {"dare", "gli", "la", true, "dargliela"},
        {"da", "le", "ne", false, "dagliene"},
        {"dai", "Le", "lo", false, "daiGlielo"},
        {"dai", "ci", "si", false, "daicisi"},
        {"da'", "", "", false, "da'"},
        {"dare", "", "", true, "dare"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(CItalianGenerator::AttachClitics(CDynString(c.verb), CDynString(c.indirect),
                                                        CDynString(c.direct), c.shorten)),
                  c.result)
            << c.verb << " " << c.indirect << " " << c.direct;
    }
}

// Second person pronouns are polite unless the node is marked familiar: the dative is "Le" by
// default and "ti" with the mark. A missing case counts as nominative ("Lei", "tu") and a missing
// person as third. The genitive gives the stressed form "lui".
TEST_F(ItalianVerbsTest, PronounsFollowTheAddress) {
    const Attributes familiar = {{kAttrAddressFamiliar, kTrue}};
    const struct {
        Attributes attributes;
        const char* text;
    } cases[] = {
        {{{kAttrCase, kValueCaseDative}, {kAttrPerson, kValueSecondPerson}}, "Le"},
        {{{kAttrCase, kValueCaseDative}, {kAttrPerson, kValueSecondPerson}, familiar[0]}, "ti"},
        {{{kAttrCase, kValueCaseAccusative}, {kAttrPerson, kValueSecondPerson}}, "La"},
        {{{kAttrPerson, kValueSecondPerson}}, "Lei"},
        {{{kAttrPerson, kValueSecondPerson}, familiar[0]}, "tu"},
        {{{kAttrCase, kValueCaseDative},
          {kAttrPerson, kValueSecondPerson},
          {kAttrNumber, kValueNumPlural}},
         "Loro"},
        {{{kAttrCase, kValueCaseAccusative},
          {kAttrPerson, kValueSecondPerson},
          {kAttrNumber, kValueNumPlural},
          familiar[0]},
         "vi"},
        {{{kAttrCase, kValueCaseGenitive}}, "lui"},
        {{{kAttrCase, kValueCaseAccusative}, {kAttrGender, kValueGenFeminine}}, "la"},
        {{{kAttrCase, kValueCaseObjOfPrep}, {kAttrPerson, kValueFirstPerson}}, "me"},
        {{{kAttrCase, kValueCaseAccusative}, {kAttrNumber, kValueNumPlural}}, "li"},
        {{{kAttrCase, kValueCaseAccusative},
          {kAttrNumber, kValueNumPlural},
          {kAttrGender, kValueGenFeminine}},
         "le"},
        {{{kAttrNumber, kValueNumPlural}, {kAttrGender, kValueGenFeminine}}, "loro"},
    };
    for (const auto& c : cases) {
        // A new node for each case keeps the attributes of one case out of the next. The root
        // "pron" does not show in the result, which comes from the attributes.
        const CNodeRef node = WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1));
        for (const auto& [name, value] : c.attributes) {
            With(node, name, value);
        }
        EXPECT_EQ(Text(CItalianGenerator::PronounOf(node)), c.text) << c.text;
    }
    // A null node gives an empty string.
    EXPECT_EQ(Text(CItalianGenerator::PronounOf(CNodeRef())), "");
}

// The expected texts show which form the case and number select. In the Italian rows an adjective,
// article or noun gets 1/5 and a verb 1/6, one higher because the first form of a verb's group 1
// is the gerund; the Spanish rows give 1/3 and 1/4.
TEST_F(ItalianVerbsTest, AgreeingWordsTakeTheFifthForm) {
    const CNodeRef fifth = WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1));
    With(fifth, kAttrCase, kValueCaseFifthForm);
    With(fifth, kAttrNumber, kValueNumPlural);
    const struct {
        const char* root;
        std::uint8_t part_of_speech;
        const RomanceLanguage* language;
        const char* form;
    } cases[] = {
        {"bello", kPosAdjective, &CItalianGenerator::Language(), "bello|1|5"},
        {"il", kPosArticle, &CItalianGenerator::Language(), "il|1|5"},
        {"parlare", kPosVerb, &CItalianGenerator::Language(), "parlare|1|6"},
        {"libro", kPosNoun, &CItalianGenerator::Language(), "libro|1|5"},
        {"bueno", kPosAdjective, &CSpanishGenerator::Language(), "bueno|1|3"},
        {"comer", kPosVerb, &CSpanishGenerator::Language(), "comer|1|4"},
    };
    for (const auto& c : cases) {
        const CTransEntryRef entry = TargetWordEntry(c.root, c.part_of_speech, 1);
        EXPECT_EQ(Text(InflectNominalWord(generator_.GetInflectorRef(), *c.language,
                                          CDynString(c.root), entry, fifth)),
                  c.form)
            << c.root;
    }
}

TEST_F(ItalianVerbsTest, NumbersAreLeftAlone) {
    const CNodeRef number = MakeNumberNode(CDynString("1"), kLangItalian);
    // Even with the ordinal mark set, the Italian generator leaves the digits as they are and does
    // not fill kAttrMorphologyDone.
    With(number, kAttrSynthOrdinal, 1);
    generator_.InflectWord(number, root_, nullptr, nullptr);
    EXPECT_EQ(TargetString(number, kAttrTargetWord), "1");
    EXPECT_EQ(TargetString(number, kAttrMorphologyDone), "");
}

TEST(ItalianGeneratorTest, StripReflexiveMakesThePlainInfinitive) {
    // The null arguments suffice because the calls below work on text and modal codes alone.
    CItalianGenerator generator(nullptr, nullptr, kLangItalian);
    // The text is edited in place: "si" goes and "e" is added, so "lavarsi" becomes "lavare".
    // "arsi" is the shortest text accepted here; "rsi" has no vowel before the "r". When the
    // result is false the text stays as it was.
    const struct {
        const char* text;
        bool stripped;
        const char* left;
    } cases[] = {
        {"lavarsi", true, "lavare"},
        {"mettersi", true, "mettere"},
        {"arsi", true, "are"},
        {"rsi", false, "rsi"},
        {"lavare", false, "lavare"},
        {"lavarti", false, "lavarti"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        EXPECT_EQ(generator.StripReflexive(text), c.stripped) << c.text;
        EXPECT_EQ(Text(text), c.left) << c.text;
    }
    EXPECT_EQ(Text(CItalianGenerator::AuxiliaryVerbText(kValueModalWollen)), "volere");
    // 119 is the class that "potere" has in the chain cases, so "might" shares its verb with
    // "can".
    EXPECT_EQ(CItalianGenerator::AuxiliaryInflectionClass(kValueModalMight), 119);
    // These two modals have no class of an auxiliary verb, and 255 is returned in its place.
    EXPECT_EQ(CItalianGenerator::AuxiliaryInflectionClass(kValueModalWould), 255);
    EXPECT_EQ(CItalianGenerator::AuxiliaryInflectionClass(kValueModalTo), 255);
}

} // namespace
