/*
 * Checks how the French generator builds a verb group, independently of the real tables. The
 * inflector behind it records each request and answers with root, group and form, so "avoir|2|3 +
 * parler|1|2" shows which forms were asked for and where they ended up. Most tests make a verb
 * node, add attributes, features or pronoun nodes, call Generate and compare the text, in one test
 * also the recorded calls. The remaining ones try the generator's text helpers directly: pronoun
 * texts, elision, removal of "se" and the auxiliary of a modal.
 */
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "generation/french_generator.h"
#include "generation/tests/generation_fixture.h"
#include "generation/tests/verb_group_fixture.h"
#include "model/access_path.h"
#include "model/root_node.h"
#include "model/tests/test_text.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Word features of the target entry, given to Verb as a mask.
constexpr std::uint32_t kReflexiveVerb = 0x80;
constexpr std::uint32_t kSecondAux = 0x400;
constexpr std::uint32_t kVerbAspiratedH = 0x200;

// The analyzer of a source language, enough to tell the generator where
// the sentence comes from.
class SourceOf : public CWordAnalyzerBase {
public:
    // Only the source language differs between instances; the tests pass one to Generate where the
    // language decides the outcome.
    explicit SourceOf(std::int32_t language) : CWordAnalyzerBase(language, kLangFrench) {}
};

class FrenchVerbsTest : public VerbGroupFixture<CFrenchGenerator, kLangFrench> {
protected:
    // A word node of the verb with the word features and attributes given.
    static CNodeRef Verb(const Attributes& attributes, std::uint32_t features = 0,
                         const char* root = "parler", std::uint8_t tag = 1) {
        // Puts the features before the root, so that a case can give features and still use
        // "parler". The tag stays 1 even for "laver" or "habiter": the recording inflector has no
        // tables and just echoes the class in its calls.
        return VerbGroupFixture::Verb(attributes, root, tag, features);
    }
};

// The order of the recorded calls is part of the check. For the perfect, "parler:1:1/2
// avoir:5:2/3" means that the participle was asked for first and the finite auxiliary last,
// although the auxiliary stands first in the text.
TEST_F(FrenchVerbsTest, TheChainIsBuiltFromTheInsideOut) {
    const std::int32_t truth = kValueTrue;
    const struct {
        const char* name;
        Attributes attributes;
        std::uint32_t features;
        // Written as root:class:group/form. In the finite groups, form 3 is the third person
        // singular, used when nothing is set, and 6 its plural. In group 1, the participle, form 2
        // is the unmarked one and 5 the feminine plural. Infinitives cause no call, since the root
        // is already the infinitive; that is why "être" is missing from the calls of the passive
        // under "could".
        const char* calls;
        const char* result;
    } cases[] = {
        {"present", {}, 0, "parler:1:2/3", " + parler|2|3"},
        {"infinitive", {{kAttrTense, kValueTnsInfinitive}}, 0, "", " + parler"},
        {"participle used as an adjective",
         {{kAttrTense, kValueTnsAdjFromPresPart}},
         0,
         "parler:1:10/3",
         " + parler|10|3"},
        {"imperfect subjunctive",
         {{kAttrMood, kValueSubjunctive}, {kAttrTense, kValueTnsImperfect}},
         0,
         "parler:1:8/3",
         " + parler|8|3"},
        {"going to is the future",
         {{kAttrModal, kValueModalGoingTo}},
         0,
         "parler:1:5/3",
         " + parler|5|3"},
        {"would", {{kAttrModal, kValueModalWould}}, 0, "parler:1:6/3", " + parler|6|3"},
        {"used to", {{kAttrModal, kValueModalUsedTo}}, 0, "parler:1:4/3", " + parler|4|3"},
        {"can", {{kAttrModal, kValueModalCan}}, 0, "pouvoir:43:2/3", "pouvoir|2|3 + parler"},
        {"can in the future adds no modal verb",
         {{kAttrModal, kValueModalCan}, {kAttrTense, kValueTnsFuture}},
         0,
         "parler:1:5/3",
         " + parler|5|3"},
        {"wollen", {{kAttrModal, kValueModalWollen}}, 0, "vouloir:48:2/3", "vouloir|2|3 + parler"},
        {"to, without an auxiliary", {{kAttrModal, kValueModalTo}}, 0, "", " + parler"},
        {"perfect with avoir",
         {{kAttrPerfect, truth}},
         0,
         "parler:1:1/2 avoir:5:2/3",
         "avoir|2|3 + parler|1|2"},
        {"perfect with être agrees with the subject",
         {{kAttrPerfect, truth}, {kAttrGender, kValueGenFeminine}, {kAttrNumber, kValueNumPlural}},
         kSecondAux,
         "parler:1:1/5 être:6:2/6",
         "être|2|6 + parler|1|5"},
        {"should with the perfect",
         {{kAttrModal, kValueModalShould}, {kAttrPerfect, truth}},
         0,
         "devoir:42:1/2 avoir:5:6/3",
         "avoir|6|3 + devoir|1|2 parler"},
        {"true passive",
         {{kAttrVoice, kValueTruePassiveVoice}},
         0,
         "parler:1:1/2 être:6:2/3",
         "être|2|3 + parler|1|2"},
        {"could, perfect and true passive",
         {{kAttrModal, kValueModalCould},
          {kAttrPerfect, truth},
          {kAttrVoice, kValueTruePassiveVoice}},
         0,
         "parler:1:1/2 pouvoir:43:1/2 avoir:5:2/3",
         "avoir|2|3 + pouvoir|1|2 être parler|1|2"},
        {"impersonal passive is third person",
         {{kAttrPerson, kValueFirstPerson},
          {kAttrNumber, kValueNumPlural},
          {kAttrVoice, kValuePassiveVoice}},
         0,
         "parler:1:2/6",
         " + parler|2|6"},
        {"imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}},
         0,
         "parler:1:9/2",
         " + parler|9|2"},
        {"no perfect under a positive imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}, {kAttrPerfect, truth}},
         0,
         "parler:1:9/2",
         " + parler|9|2"},
        {"negative imperative without a negation word",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}, {kAttrNegative, truth}},
         0,
         "parler:1:9/1",
         " + ne parler|9|1"},
    };
    // The name of the case is printed on failure, as many expected texts look alike.
    for (const auto& c : cases) {
        const std::string result = Generate(Verb(c.attributes, c.features));
        EXPECT_EQ(result, c.result) << c.name;
        // Must follow Generate, whose requests it shows. The expected text holds the calls of this
        // one case, not those of the cases before it.
        EXPECT_EQ(Calls(), c.calls) << c.name;
    }
}

// Generate writes to the node it is given. "Going to" is replaced there by a plain future, with
// the modal set to 0, while a modal that has a French verb of its own, such as "can", stays in
// place.
TEST_F(FrenchVerbsTest, TheModalRewriteStaysOnTheCandidate) {
    const CNodeRef goingTo = Verb({{kAttrModal, kValueModalGoingTo}});
    Generate(goingTo);
    EXPECT_EQ(TargetNumber(goingTo, kAttrModal), 0);
    EXPECT_EQ(TargetNumber(goingTo, kAttrTense), kValueTnsFuture);

    const CNodeRef can = Verb({{kAttrModal, kValueModalCan}});
    Generate(can);
    EXPECT_EQ(TargetNumber(can, kAttrModal), kValueModalCan);
}

TEST_F(FrenchVerbsTest, TheParticipleAgreesWithTheDirectObject) {
    // "avoir" with "les" (feminine plural) before it: the participle's
    // form 5, the pronoun in front of the auxiliary.
    const CNodeRef verb = Verb({{kAttrPerfect, kValueTrue}});
    Refer(verb, kAttrDOPron,
          {{kAttrCase, kValueCaseAccusative},
           {kAttrGender, kValueGenFeminine},
           {kAttrNumber, kValueNumPlural}});
    // The object's gender and number turn the participle from form 2 into form 5, while the
    // auxiliary keeps the subject's third person singular, form 3.
    EXPECT_EQ(Generate(verb), "les avoir|2|3 + parler|1|5");

    // An object whose text the rules chose among alternatives stands as it
    // is, and the participle does not agree with it.
    const CNodeRef alternatives = Verb({{kAttrPerfect, kValueTrue}});
    // The pronoun has the same case, gender and number as the one above, so the text set on it
    // next is the only reason for the different participle.
    const CNodeRef object = Refer(alternatives, kAttrDOPron,
                                  {{kAttrCase, kValueCaseAccusative},
                                   {kAttrGender, kValueGenFeminine},
                                   {kAttrNumber, kValueNumPlural}});
    // Has to be set before Generate, which then takes this text instead of working out "les".
    object.SetSynthAttr(TargetPath(), kAttrTargetWord, CAttrValue(CDynString("le/la")));
    EXPECT_EQ(Generate(alternatives), "le/la avoir|2|3 + parler|1|2");
}

TEST_F(FrenchVerbsTest, ReflexiveVerbs) {
    // These stand for the language the sentence was translated from; the verb itself is French in
    // each case.
    const CWordAnalyzer german(new (std::nothrow) SourceOf(kLangGerman));
    const CWordAnalyzer english(new (std::nothrow) SourceOf(kLangEnglish));

    // The word feature makes the verb reflexive unless the source is German,
    // whose side marks reflexive verbs itself.
    EXPECT_EQ(Generate(Verb({}, kReflexiveVerb, "laver"), &english), " + se laver|2|3");
    // Without an analyzer the source language is unknown, and the verb is treated as it is for
    // English.
    EXPECT_EQ(Generate(Verb({}, kReflexiveVerb, "laver"), nullptr), " + se laver|2|3");
    EXPECT_EQ(Generate(Verb({}, kReflexiveVerb, "laver"), &german), " + laver|2|3");
    // The attribute on the target side is enough by itself: the feature bit is not set, and the
    // source is German.
    EXPECT_EQ(Generate(Verb({{kAttrVerbReflexive, kValueTrue}}, 0, "laver"), &german),
              " + se laver|2|3");

    // The reflexive pronoun follows the subject; its perfect takes "être".
    const CNodeRef second = Verb({{kAttrPerfect, kValueTrue}}, kReflexiveVerb, "laver");
    // The second person has to show in two places: the pronoun "te", shortened to "t'" before
    // "être", and form 2 of the auxiliary. The participle keeps form 2 because the subject has
    // neither gender nor number set.
    const CNodeRef subject = Refer(second, kAttrVerbSubject, {{kAttrPerson, kValueSecondPerson}});
    EXPECT_EQ(Generate(second), "t'être|2|2 + laver|1|2");
    // Generate leaves the reflexive case on the subject node itself, so code that reads the
    // subject afterwards sees the changed case.
    EXPECT_EQ(TargetNumber(subject, kAttrCase), kValueCaseReflexive);

    // A German source marks the perfect's reflexive on its own side.
    const CNodeRef marked = Verb({{kAttrPerfect, kValueTrue}}, 0, "laver");
    // The default path addresses the source side, unlike TargetPath(). The mark there changes the
    // auxiliary to "être" but adds no "se" to the text.
    marked.SetSynthAttr(CAccessPath(), kAttrVerbReflexive, CAttrValue(1));
    EXPECT_EQ(Generate(marked, &german), "être|2|3 + laver|1|2");
    // The same verb and source without the mark, to show that the mark alone brings in "être".
    EXPECT_EQ(Generate(Verb({{kAttrPerfect, kValueTrue}}, 0, "laver"), &german),
              "avoir|2|3 + laver|1|2");
}

TEST_F(FrenchVerbsTest, AMuteHIsMarkedUnlessTheWordHasAnAspiratedH) {
    // The backquote is put before the finished form; the recorded root has none.
    EXPECT_EQ(Generate(Verb({}, 0, "habiter")), " + `habiter|2|3");
    EXPECT_EQ(Generate(Verb({}, kVerbAspiratedH, "hurler")), " + hurler|2|3");
    // The marker goes on the finite word only.
    EXPECT_EQ(Generate(Verb({{kAttrPerfect, kValueTrue}}, 0, "habiter")),
              "avoir|2|3 + habiter|1|2");
}

TEST_F(FrenchVerbsTest, PronounsByPersonNumberGenderAndCase) {
    // Zero stands for an attribute without a value and is read as third person, singular or
    // masculine. Gender does not matter everywhere: the feminine dative is still "lui", but the
    // accusative is "la".
    const struct {
        std::int32_t person;
        std::int32_t number;
        std::int32_t gender;
        std::int32_t pronounCase;
        const char* text;
    } cases[] = {
        {kValueFirstPerson, 0, 0, kValueCaseNominative, "je"},
        {kValueFirstPerson, 0, 0, kValueCaseObjOfPrep, "moi"},
        {kValueSecondPerson, 0, 0, kValueCaseAccusative, "te"},
        {kValueSecondPerson, kValueNumPlural, 0, kValueCaseNominative, "vous"},
        {0, 0, 0, kValueCaseAccusative, "le"},
        {0, 0, kValueGenFeminine, kValueCaseAccusative, "la"},
        {0, 0, kValueGenFeminine, kValueCaseDative, "lui"},
        {0, 0, 0, kValueCaseReflexive, "se"},
        {0, kValueNumPlural, 0, kValueCaseDative, "leur"},
        {0, kValueNumPlural, 0, kValueCaseObjOfPrep, "eux"},
        {0, kValueNumPlural, kValueGenFeminine, kValueCaseNominative, "elles"},
        {kValueFirstPerson, kValueNumPlural, 0, kValueCaseReflexive, "nous"},
        {0, 0, 0, kValueCaseGenitive, ""},
    };
    for (const auto& c : cases) {
        const CNodeRef node = WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1));
        With(node, kAttrPerson, c.person);
        With(node, kAttrNumber, c.number);
        With(node, kAttrGender, c.gender);
        With(node, kAttrCase, c.pronounCase);
        EXPECT_EQ(Text(CFrenchGenerator::PronounText(node)), c.text)
            << c.person << " " << c.number << " " << c.gender << " " << c.pronounCase;
    }
    // A text already chosen for the node wins over person, number and case, just as it does for
    // the object in the participle test.
    const CNodeRef chosen = WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1));
    chosen.SetSynthAttr(TargetPath(), kAttrTargetWord, CAttrValue(CDynString("le/la")));
    EXPECT_EQ(Text(CFrenchGenerator::PronounText(chosen)), "le/la");
    // An empty node reference is accepted and gives an empty text.
    EXPECT_EQ(Text(CFrenchGenerator::PronounText(CNodeRef())), "");
}

// Shortens "le", "me", "te", "se" and "ne" before a vowel, accented capitals such as "É" included.
// The word must be whole and in lower case: "Le aime" stays, and "elle a le aime" keeps its "elle"
// although that ends in "le" before a vowel. A "y" does not count as a vowel here.
TEST(FrenchGeneratorTest, ElisionBeforeAVowel) {
    const struct {
        const char* text;
        const char* elided;
    } cases[] = {
        {"je le aime", "je l'aime"},
        {"il se est", "il s'est"},
        {"je me Écoute", "je m'Écoute"},
        {"le aime", "l'aime"},
        {"Le aime", "Le aime"},
        {"il le a vu et tu te es lavé", "il l'a vu et tu t'es lavé"},
        {"ne y", "ne y"},
        {"je ne ai", "je n'ai"},
        {"il se était", "il s'était"},
        // Every occurrence, and one inside a word hides none after it.
        {"je le aime et le adore", "je l'aime et l'adore"},
        {"elle a le aime", "elle a l'aime"},
        {"la", "la"},
        {"", ""},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        // Changes the text in place and is static, so no generator or tables are needed.
        CFrenchGenerator::ApplyElision(text);
        EXPECT_EQ(Text(text), c.elided) << c.text;
    }
}

TEST(FrenchGeneratorTest, StripReflexiveTakesSeOffTheStart) {
    // Null pointers will do here, because the only call made on this object works on the text it
    // is given.
    CFrenchGenerator generator(nullptr, nullptr, kLangFrench);
    // What is removed is "se" with its blank, in lower case. So "se laver" becomes "laver", while
    // "s'habiller", "Se laver" and a lone "se" are left untouched and the answer is false.
    const struct {
        const char* text;
        bool stripped;
        const char* left;
    } cases[] = {
        {"se laver", true, "laver"},     {"s'habiller", false, "s'habiller"},
        {"Se laver", false, "Se laver"}, {"se", false, "se"},
        {"laver", false, "laver"},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        EXPECT_EQ(generator.StripReflexive(text), c.stripped) << c.text;
        EXPECT_EQ(Text(text), c.left) << c.text;
    }
    EXPECT_EQ(Text(CFrenchGenerator::AuxiliaryVerbText(kValueModalMight)), "pouvoir");
    EXPECT_EQ(CFrenchGenerator::AuxiliaryInflectionClass(kValueModalDo), 62);
    // "Will" has no French auxiliary, which shows as an empty text; for the class, 255 is the
    // answer when there is none, as for "to" below.
    EXPECT_EQ(Text(CFrenchGenerator::AuxiliaryVerbText(kValueModalWill)), "");
    EXPECT_EQ(CFrenchGenerator::AuxiliaryInflectionClass(kValueModalTo), 255);
}

} // namespace
