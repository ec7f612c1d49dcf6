/*
 * Checks the Portuguese verb group with an inflector that records its calls and writes a form as
 * "root|group|form". A test sets attributes on a verb node, adds references to subject and object
 * pronouns where needed, and generates the text; the recorded calls read "root:class:group/form"
 * and show the order in which verbs were inflected. The form of address is shared state, kept as a
 * global of root_. Pronouns, infinitives with a clitic, ordinals and the stripping of "-se" are
 * checked apart from the verb group.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "generation/portuguese_generator.h"
#include "generation/tests/generation_fixture.h"
#include "generation/tests/verb_group_fixture.h"
#include "model/number_node.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

class PortugueseVerbsTest : public VerbGroupFixture<CPortugueseGenerator, kLangPortuguese> {
protected:
    static CNodeRef Falar(const Attributes& attributes) { return Verb(attributes, "falar", 1); }
};

const std::int32_t kTrue = kValueTrue;

// The main verb is inflected first and the finite verb last. For the progressive true passive the
// calls are "falar" 13/2, "ser" as gerund 1/1 and "estar" in the present 2/3, and the words then
// appear in the opposite order. "must" alone is "ter que", but with a perfect or a passive it
// changes to "dever".
TEST_F(PortugueseVerbsTest, TheChainIsBuiltFromTheInsideOut) {
    // Tense and mood choose the group: 2 present, 3 preterite, 4 imperfect, 5 future, 6
    // conditional, 7 and 8 the present and imperfect subjunctive, 9 imperative, 10 pluperfect, 11
    // future subjunctive, 12 personal infinitive. Person and number choose the form, 3 for the
    // third person singular and 4 for the first person plural. A participle goes by gender and
    // number instead, 2 for the masculine singular and 5 for the feminine plural.
    const struct {
        const char* name;
        Attributes attributes;
        // Empty where the result is a bare infinitive, since the root is used as it stands; an
        // infinitive inside a chain, such as "ter" after "dever", is missing from the calls for
        // the same reason.
        const char* calls;
        const char* result;
    } cases[] = {
        {"present", {}, "falar:1:2/3", " + falar|2|3"},
        {"infinitive", {{kAttrTense, kValueTnsInfinitive}}, "", " + falar"},
        {"preterite", {{kAttrTense, kValueTnsPreterite}}, "falar:1:3/3", " + falar|3|3"},
        {"pluperfect", {{kAttrTense, kValueTnsPluperfect}}, "falar:1:10/3", " + falar|10|3"},
        {"future subjunctive",
         {{kAttrTense, kValueTnsFutureSubj}},
         "falar:1:11/3",
         " + falar|11|3"},
        {"personal infinitive, first person plural",
         {{kAttrTense, kValueTnsPersInfinitive},
          {kAttrPerson, kValueFirstPerson},
          {kAttrNumber, kValueNumPlural}},
         "falar:1:12/4",
         " + falar|12|4"},
        {"subjunctive", {{kAttrMood, kValueSubjunctive}}, "falar:1:7/3", " + falar|7|3"},
        {"imperfect subjunctive",
         {{kAttrMood, kValueSubjunctive}, {kAttrTense, kValueTnsImperfect}},
         "falar:1:8/3",
         " + falar|8|3"},
        {"imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}},
         "falar:1:9/2",
         " + falar|9|2"},
        {"negative imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}, {kAttrNegative, kTrue}},
         "falar:1:9/1",
         "não + falar|9|1"},
        {"will is the future", {{kAttrModal, kValueModalWill}}, "falar:1:5/3", " + falar|5|3"},
        {"would", {{kAttrModal, kValueModalWould}}, "falar:1:6/3", " + falar|6|3"},
        {"used to", {{kAttrModal, kValueModalUsedTo}}, "falar:1:4/3", " + falar|4|3"},
        {"do", {{kAttrModal, kValueModalDo}}, "falar:1:2/3", " + falar|2|3"},
        // The passive asks first for the short participle of group 13,
        // which the recording inflector always has ("foi pago").
        {"progressive true passive",
         {{kAttrProgressive, kTrue}, {kAttrVoice, kValueTruePassiveVoice}},
         "falar:1:13/2 ser:36:1/1 estar:14:2/3",
         "estar|2|3 + ser|1|1 falar|13|2"},
        {"feminine plural passive",
         {{kAttrVoice, kValueTruePassiveVoice},
          {kAttrGender, kValueGenFeminine},
          {kAttrNumber, kValueNumPlural}},
         "falar:1:13/5 ser:36:2/6",
         "ser|2|6 + falar|13|5"},
        {"participle on its own",
         {{kAttrTense, kValueTnsPastParticiple}, {kAttrGender, kValueGenFeminine}},
         "falar:1:13/3",
         " + falar|13|3"},
        // The perfect keeps the regular participle ("tinha pagado").
        {"perfect", {{kAttrPerfect, kTrue}}, "falar:1:1/2 ter:37:2/3", "ter|2|3 + falar|1|2"},
        {"must", {{kAttrModal, kValueModalMust}}, "ter:37:2/3", "ter|2|3 + que falar"},
        {"must with the perfect",
         {{kAttrModal, kValueModalMust}, {kAttrPerfect, kTrue}},
         "falar:1:1/2 dever:2:2/3",
         "dever|2|3 + ter falar|1|2"},
        {"must with the passive",
         {{kAttrModal, kValueModalMust}, {kAttrVoice, kValueTruePassiveVoice}},
         "falar:1:13/2 dever:2:2/3",
         "dever|2|3 + ser falar|13|2"},
        {"should with the perfect",
         {{kAttrModal, kValueModalShould}, {kAttrPerfect, kTrue}},
         "falar:1:1/2 dever:2:6/3",
         "dever|6|3 + ter falar|1|2"},
        {"can", {{kAttrModal, kValueModalCan}}, "poder:42:2/3", "poder|2|3 + falar"},
        {"going to", {{kAttrModal, kValueModalGoingTo}}, "ir:65:2/3", "ir|2|3 + falar"},
        {"to, without an auxiliary", {{kAttrModal, kValueModalTo}}, "", " + falar"},
        {"impersonal passive is third person",
         {{kAttrPerson, kValueFirstPerson}, {kAttrVoice, kValuePassiveVoice}},
         "falar:1:2/3",
         "se + falar|2|3"},
        {"negative passive",
         {{kAttrVoice, kValuePassiveVoice}, {kAttrNegative, kTrue}},
         "falar:1:2/3",
         "não + se falar|2|3"},
    };
    for (const auto& c : cases) {
        const std::string result = Generate(Falar(c.attributes));
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(Calls(), c.calls) << c.name;
    }
}

TEST_F(PortugueseVerbsTest, TheModalRewriteStaysOnTheCandidate) {
    const CNodeRef will = Falar({{kAttrModal, kValueModalWill}});
    EXPECT_EQ(Generate(will), " + falar|5|3");
    // Generate treats "will" as a future, group 5, but the node must still hold the modal and no
    // tense, so that a second run starts from the same attributes.
    EXPECT_EQ(TargetNumber(will, kAttrModal), kValueModalWill);
    EXPECT_EQ(TargetNumber(will, kAttrTense), 0);

    // The modal wins over the past tense already set: the text has the imperfect, group 4, and
    // both attributes keep their values.
    const CNodeRef usedTo =
        Falar({{kAttrModal, kValueModalUsedTo}, {kAttrTense, kValueTnsPastTense}});
    EXPECT_EQ(Generate(usedTo), " + falar|4|3");
    EXPECT_EQ(TargetNumber(usedTo, kAttrModal), kValueModalUsedTo);
    EXPECT_EQ(TargetNumber(usedTo, kAttrTense), kValueTnsPastTense);
}

// "haver" replaces "ter" only when the address is formal and the tense is not the present. With
// formal address and tense 0 the auxiliary stays "ter"; so it does with a familiar or unset
// address in the preterite.
TEST_F(PortugueseVerbsTest, FormalAddressTakesHaverForThePerfectOutsideThePresent) {
    const struct {
        std::int32_t address;
        std::int32_t tense;
        const char* result;
    } cases[] = {
        {kValueSxFormal, kValueTnsPreterite, "haver|3|3 + falar|1|2"},
        {kValueSxFormalFemininePlural, kValueTnsFuture, "haver|5|3 + falar|1|2"},
        {kValueSxFormalPlural, kValueTnsImperfect, "haver|4|3 + falar|1|2"},
        {kValueSxFormal, 0, "ter|2|3 + falar|1|2"},
        {kValueSxFamiliar, kValueTnsPreterite, "ter|3|3 + falar|1|2"},
        {0, kValueTnsPreterite, "ter|3|3 + falar|1|2"},
    };
    for (const auto& c : cases) {
        // The global stays set on root_ between runs, so each case writes it, also the one with 0.
        root_.SetGlobal(5, CAttrValue(c.address));
        EXPECT_EQ(Generate(Falar({{kAttrPerfect, kTrue}, {kAttrTense, c.tense}})), c.result)
            << c.address << " " << c.tense;
    }
    // The last case left the address at 0, which would give "ter".
    root_.SetGlobal(5, CAttrValue(kValueSxFormal));
    Generate(Falar({{kAttrPerfect, kTrue}, {kAttrTense, kValueTnsPreterite}}));
    EXPECT_EQ(Calls(), "falar:1:1/2 haver:53:3/3");
}

// A missing person counts as third and a missing number as singular, but the case has to be given:
// an empty list yields an empty string, and so does the genitive. Gender shows in the accusative
// ("o", "a") and not in the dative, where the feminine plural is "lhes".
TEST_F(PortugueseVerbsTest, PronounsByPersonNumberGenderAndCase) {
    const struct {
        Attributes attributes;
        const char* text;
    } cases[] = {
        {{{kAttrCase, kValueCaseAccusative}}, "o"},
        {{{kAttrCase, kValueCaseAccusative}, {kAttrGender, kValueGenFeminine}}, "a"},
        {{{kAttrCase, kValueCaseDative}}, "lhe"},
        {{{kAttrCase, kValueCaseDative},
          {kAttrGender, kValueGenFeminine},
          {kAttrNumber, kValueNumPlural}},
         "lhes"},
        {{{kAttrCase, kValueCaseReflexive}}, "se"},
        {{{kAttrCase, kValueCaseNominative}, {kAttrPerson, kValueSecondPerson}}, "tu"},
        {{{kAttrCase, kValueCaseAccusative}, {kAttrPerson, kValueSecondPerson}}, "te"},
        {{{kAttrCase, kValueCaseObjOfPrep}, {kAttrPerson, kValueSecondPerson}}, "ti"},
        {{{kAttrCase, kValueCaseNominative},
          {kAttrPerson, kValueSecondPerson},
          {kAttrNumber, kValueNumPlural}},
         "vós"},
        {{{kAttrCase, kValueCaseDative},
          {kAttrPerson, kValueSecondPerson},
          {kAttrNumber, kValueNumPlural}},
         "vos"},
        {{{kAttrCase, kValueCaseObjOfPrep}, {kAttrPerson, kValueFirstPerson}}, "mim"},
        {{{kAttrCase, kValueCaseNominative},
          {kAttrPerson, kValueFirstPerson},
          {kAttrNumber, kValueNumPlural}},
         "nós"},
        {{{kAttrCase, kValueCaseGenitive}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pronoun(c.attributes), c.text) << c.text;
    }
}

const Attributes kLhe = {{kAttrCase, kValueCaseDative}};
const Attributes kLhes = {{kAttrCase, kValueCaseDative}, {kAttrNumber, kValueNumPlural}};
const Attributes kO = {{kAttrCase, kValueCaseAccusative}};
const Attributes kAs = {{kAttrCase, kValueCaseAccusative},
                        {kAttrGender, kValueGenFeminine},
                        {kAttrNumber, kValueNumPlural}};
const Attributes kMe = {{kAttrCase, kValueCaseDative}, {kAttrPerson, kValueFirstPerson}};

TEST_F(PortugueseVerbsTest, CliticsStandBeforeTheMainVerb) {
    // The clitics belong to the part after " + ", next to the main verb, also behind an auxiliary
    // or "não". Datives of the third person contract with the accusative, and the number of the
    // dative is then lost: "lhe" and "o" give "lho", "lhes" and "as" give "lhas". "me" and "o"
    // stay two words. A clitic after an infinitive changes the ending too: "falar" and "as" give
    // "falá-las".
    const struct {
        const char* name;
        Attributes attributes;
        Attributes indirect;
        Attributes direct;
        const char* result;
    } cases[] = {
        {"dative and accusative contract", {}, kLhe, kO, " + lho falar|2|3"},
        {"plural dative, feminine plural accusative", {}, kLhes, kAs, " + lhas falar|2|3"},
        {"accusative alone", {}, {}, kO, " + o falar|2|3"},
        {"dative alone", {}, kLhe, {}, " + lhe falar|2|3"},
        {"first person dative", {}, kMe, kO, " + me o falar|2|3"},
        {"after the perfect auxiliary",
         {{kAttrPerfect, kTrue}},
         kLhe,
         kO,
         "ter|2|3 + lho falar|1|2"},
        {"under the negation", {{kAttrNegative, kTrue}}, {}, kAs, "não + as falar|2|3"},
        // An infinitive takes an accusative of the third person after it, a
        // dative before it.
        {"infinitive", {{kAttrTense, kValueTnsInfinitive}}, {}, kAs, " + falá-las"},
        {"infinitive with a dative", {{kAttrTense, kValueTnsInfinitive}}, kLhe, kO, " + lho falar"},
        {"infinitive with the first person",
         {{kAttrTense, kValueTnsInfinitive}},
         kMe,
         {},
         " + me falar"},
    };
    for (const auto& c : cases) {
        const CNodeRef verb = Falar(c.attributes);
        ReferObjects(verb, c.indirect, c.direct);
        EXPECT_EQ(Generate(verb), c.result) << c.name;
    }
    // The verb is asked for once, whatever stands before it.
    const CNodeRef verb = Falar({});
    Refer(verb, kAttrDOPron, kO);
    Generate(verb);
    EXPECT_EQ(Calls(), "falar:1:2/3");

    // A reflexive verb takes its subject, in the reflexive case; the second
    // person is "tu".
    const CNodeRef reflexive = Verb({{kAttrVerbReflexive, kTrue}}, "lavar", 1);
    const CNodeRef subject =
        Refer(reflexive, kAttrVerbSubject, {{kAttrPerson, kValueSecondPerson}});
    // The one subject sets both the verb form, 2/2, and the pronoun "te".
    EXPECT_EQ(Generate(reflexive), " + te lavar|2|2");
    // Generating writes the reflexive case into the subject node itself, so later readers of that
    // node see the change.
    EXPECT_EQ(TargetNumber(subject, kAttrCase), kValueCaseReflexive);

    // The preceding words stand before the clitics.
    const CNodeRef preceding = Falar({});
    preceding.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString("já")));
    Refer(preceding, kAttrDOPron, kO);
    EXPECT_EQ(Generate(preceding), " + já o falar|2|3");
}

TEST(PortugueseClitics, AnInfinitiveTakesTheClitic) {
    // The final "r" is dropped, the vowel before it gets its accent, and the clitic gains an "l":
    // "comprar" and "o" give "comprá-lo", "vender" and "a" give "vendê-la". The "i" of "partir"
    // stays without an accent, and the "ô" of "pôr" is kept.
    const struct {
        const char* infinitive;
        const char* clitic;
        const char* text;
    } cases[] = {
        {"comprar", "o", "comprá-lo"},
        {"vender", "a", "vendê-la"},
        {"partir", "os", "parti-los"},
        {"pôr", "as", "pô-las"},
        {"ver", "o", "vê-lo"},
        {"compor", "a", "compô-la"},
        // No infinitive ending: the clitic stays before it.
        {"x", "o", "o x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(InfinitiveWithClitic(CDynString(c.infinitive), CDynString(c.clitic))),
                  c.text)
            << c.infinitive;
    }
}

TEST_F(PortugueseVerbsTest, OrdinalsTakeTheirIndicator) {
    const CNodeRef house = WordNodeOf(TargetWordEntry("casa", kPosNoun, 1));
    With(house, kAttrGender, kValueGenFeminine);
    const CNodeRef book = WordNodeOf(TargetWordEntry("livro", kPosNoun, 1));
    With(book, kAttrGender, kValueGenMasculine);
    const struct {
        // A null pointer means a number that agrees with nothing; it gets the masculine "1º".
        const CNodeRef* agreement;
        std::int32_t ordinal;
        const char* result;
    } cases[] = {
        {&house, 1, "1ª"},
        {&book, 1, "1º"},
        {nullptr, 1, "1º"},
        {&house, 0, "1"},
    };
    for (const auto& c : cases) {
        const CNodeRef number = MakeNumberNode(CDynString("1"), kLangPortuguese);
        With(number, kAttrSynthOrdinal, c.ordinal);
        if (c.agreement != nullptr) {
            With(number, kAttrAgreeWith, root_.SetNodeRefAttr(*c.agreement));
        }
        generator_.InflectWord(number, root_, nullptr, nullptr);
        EXPECT_EQ(TargetString(number, kAttrTargetWord), Text(CDynString(c.result))) << c.result;
        // The attribute is filled only when the indicator was added; with ordinal 0 it stays empty
        // and the number is unchanged.
        EXPECT_EQ(TargetString(number, kAttrMorphologyDone), c.ordinal == 1 ? "1008" : "")
            << c.result;
    }
    // The indicator is added without any call to the inflector.
    EXPECT_TRUE(calls_.empty());
}

TEST(PortugueseGeneratorTest, StripReflexiveTakesTheAttachedSeOff) {
    // Null arguments are enough here, because the checks need only text and modal codes.
    CPortugueseGenerator generator(nullptr, nullptr, kLangPortuguese);
    // The text is cut in place, and only when "-se" follows a vowel and "r". "ar-se" is the
    // shortest text that passes here; "r-se" lacks the vowel, "lavas-se" the "r" and "lavarse" the
    // hyphen, and they stay unchanged. Nothing is added, because what is left is already the
    // infinitive.
    const struct {
        const char* text;
        bool stripped;
        const char* left;
    } cases[] = {
        {"lavar-se", true, "lavar"},
        {"ar-se", true, "ar"},
        {"vestir-se", true, "vestir"},
        {"mexer-se", true, "mexer"},
        {"compor-se", true, "compor"},
        {"-se", false, "-se"},
        {"r-se", false, "r-se"},
        {"lavar", false, "lavar"},
        {"lavarse", false, "lavarse"},
        {"lavas-se", false, "lavas-se"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        EXPECT_EQ(generator.StripReflexive(text), c.stripped) << c.text;
        EXPECT_EQ(Text(text), c.left) << c.text;
    }
    // The chain cases turn "will" into the future without an auxiliary, but these two functions
    // still answer with "estar" and its class 14.
    EXPECT_EQ(Text(CPortugueseGenerator::AuxiliaryVerbText(kValueModalWill)), "estar");
    EXPECT_EQ(CPortugueseGenerator::AuxiliaryInflectionClass(kValueModalWill), 14);
    // A modal without an auxiliary gives empty text together with the class 255.
    EXPECT_EQ(Text(CPortugueseGenerator::AuxiliaryVerbText(kValueModalWould)), "");
    EXPECT_EQ(CPortugueseGenerator::AuxiliaryInflectionClass(kValueModalWould), 255);
    EXPECT_EQ(CPortugueseGenerator::AuxiliaryInflectionClass(kValueModalDo), 33);
    EXPECT_EQ(CPortugueseGenerator::AuxiliaryInflectionClass(kValueModalWollen), 255);
}

} // namespace
