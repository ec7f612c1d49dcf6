/*
 * Checks how a Spanish verb phrase is put together from tense, mood, voice, modal and pronouns,
 * without real word forms. The inflector here is a recorder: it answers with "root|group|form" and
 * notes a request as "root:class:group/form", so a case shows both the word order and the requests
 * behind it. Generate returns the leading part and the main part joined by " + ". Attributes come
 * from the verb node or from nodes it refers to, and generation writes some of them back. The last
 * tests cover the pronouns and reflexive infinitives.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "generation/spanish_generator.h"
#include "generation/tests/generation_fixture.h"
#include "generation/tests/verb_group_fixture.h"
#include "model/root_node.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

class SpanishVerbsTest : public VerbGroupFixture<CSpanishGenerator, kLangSpanish> {
protected:
    static CNodeRef Verb(const Attributes& attributes, const char* root = "comer",
                         std::uint8_t tag = 3) {
        return VerbGroupFixture::Verb(attributes, root, tag);
    }
};

// Some modals bring an auxiliary and leave the main verb in the infinitive, as in "poder|2|3 +
// comer". Others only choose another group of the main verb: will takes 5, would 6 and used to 4.
// Before a perfect, must adds "de", while should puts "deber" in group 6 and adds nothing. A
// negative order asks for form 1 of group 9 instead of form 2.
TEST_F(SpanishVerbsTest, TheChainIsBuiltFromTheInsideOut) {
    const std::int32_t truth = kValueTrue;
    // Requests run from the main verb outwards, while the text runs the other way: the progressive
    // true passive asks for "comer", "ser" and "estar" and reads "estar", "ser", "comer". In
    // groups 2 to 8 the form is the person, third if none is given, plus 3 in the plural: first
    // person plural is 1 + 3 = 4. In group 1, form 1 is the gerund, 2 the masculine singular
    // participle and 5 the feminine plural one. An infinitive is the root itself and makes no
    // request.
    const struct {
        const char* name;
        Attributes attributes;
        const char* calls;
        const char* result;
    } cases[] = {
        {"present", {}, "comer:3:2/3", " + comer|2|3"},
        {"infinitive", {{kAttrTense, kValueTnsInfinitive}}, "", " + comer"},
        {"preterite", {{kAttrTense, kValueTnsPreterite}}, "comer:3:3/3", " + comer|3|3"},
        {"subjunctive", {{kAttrMood, kValueSubjunctive}}, "comer:3:7/3", " + comer|7|3"},
        {"imperfect subjunctive",
         {{kAttrMood, kValueSubjunctive}, {kAttrTense, kValueTnsImperfect}},
         "comer:3:8/3",
         " + comer|8|3"},
        {"first person plural",
         {{kAttrPerson, kValueFirstPerson}, {kAttrNumber, kValueNumPlural}},
         "comer:3:2/4",
         " + comer|2|4"},
        {"impersonal passive is third person",
         {{kAttrPerson, kValueFirstPerson}, {kAttrVoice, kValuePassiveVoice}},
         "comer:3:2/3",
         "se + comer|2|3"},
        {"progressive true passive",
         {{kAttrProgressive, truth}, {kAttrVoice, kValueTruePassiveVoice}},
         "comer:3:1/2 ser:62:1/1 estar:49:2/3",
         "estar|2|3 + ser|1|1 comer|1|2"},
        {"feminine plural passive",
         {{kAttrVoice, kValueTruePassiveVoice},
          {kAttrGender, kValueGenFeminine},
          {kAttrNumber, kValueNumPlural}},
         "comer:3:1/5 ser:62:2/6",
         "ser|2|6 + comer|1|5"},
        {"perfect", {{kAttrPerfect, truth}}, "comer:3:1/2 haber:53:2/3", "haber|2|3 + comer|1|2"},
        {"must with the perfect",
         {{kAttrModal, kValueModalMust}, {kAttrPerfect, truth}},
         "comer:3:1/2 deber:2:2/3",
         "deber|2|3 + de haber comer|1|2"},
        {"must", {{kAttrModal, kValueModalMust}}, "deber:2:2/3", "deber|2|3 + comer"},
        {"should with the perfect",
         {{kAttrModal, kValueModalShould}, {kAttrPerfect, truth}},
         "comer:3:1/2 deber:2:6/3",
         "deber|6|3 + haber comer|1|2"},
        {"can", {{kAttrModal, kValueModalCan}}, "poder:57:2/3", "poder|2|3 + comer"},
        {"will", {{kAttrModal, kValueModalWill}}, "comer:3:5/3", " + comer|5|3"},
        {"would", {{kAttrModal, kValueModalWould}}, "comer:3:6/3", " + comer|6|3"},
        {"used to", {{kAttrModal, kValueModalUsedTo}}, "comer:3:4/3", " + comer|4|3"},
        {"do", {{kAttrModal, kValueModalDo}}, "comer:3:2/3", " + comer|2|3"},
        {"going to", {{kAttrModal, kValueModalGoingTo}}, "ir:64:2/3", "ir|2|3 + a comer"},
        {"to, without an auxiliary", {{kAttrModal, kValueModalTo}}, "", " + comer"},
        {"imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}},
         "comer:3:9/2",
         " + comer|9|2"},
        {"negative imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}, {kAttrNegative, truth}},
         "comer:3:9/1",
         "no + comer|9|1"},
        {"negative passive",
         {{kAttrVoice, kValuePassiveVoice}, {kAttrNegative, truth}},
         "comer:3:2/3",
         "no + se comer|2|3"},
    };
    for (const auto& c : cases) {
        // Generate must run before calls_ is read, since it fills the record that ShowCalls
        // prints.
        const std::string result = Generate(Verb(c.attributes));
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(ShowCalls(calls_), c.calls) << c.name;
    }
}

TEST_F(SpanishVerbsTest, TheModalRewriteStaysOnTheCandidate) {
    // Will has no auxiliary in this chain, so it is turned into the future tense on the node
    // itself: kAttrModal reads 0 afterwards, and a later reader has to go by kAttrTense. Must
    // brings in "deber" and keeps its modal.
    const CNodeRef will = Verb({{kAttrModal, kValueModalWill}});
    Generate(will);
    EXPECT_EQ(TargetNumber(will, kAttrModal), 0);
    EXPECT_EQ(TargetNumber(will, kAttrTense), kValueTnsFuture);
    EXPECT_EQ(TargetEntry(will).GetTag(), 3) << "the inflector's copy took the classes";

    const CNodeRef must = Verb({{kAttrModal, kValueModalMust}});
    Generate(must);
    EXPECT_EQ(TargetNumber(must, kAttrModal), kValueModalMust);
}

TEST_F(SpanishVerbsTest, SubjectsObjectsAndTheirPronouns) {
    const CNodeRef verb = Verb({});
    // The verb has no person or number of its own here, so the subject supplies both and the form
    // is 4. The object has no person and is read as third, which gives "la" for a feminine
    // accusative.
    Refer(verb, kAttrVerbSubject,
          {{kAttrPerson, kValueFirstPerson}, {kAttrNumber, kValueNumPlural}});
    Refer(verb, kAttrDOPron, {{kAttrCase, kValueCaseAccusative}, {kAttrGender, kValueGenFeminine}});
    EXPECT_EQ(Generate(verb), "la + comer|2|4");

    // A reflexive verb takes its subject as indirect object, in the
    // reflexive case.
    const CNodeRef reflexive = Verb({{kAttrVerbReflexive, kValueTrue}}, "lavar", 1);
    const CNodeRef subject =
        Refer(reflexive, kAttrVerbSubject, {{kAttrPerson, kValueSecondPerson}});
    EXPECT_EQ(Generate(reflexive), "te + lavar|2|2");
    // Generation writes the reflexive case into the subject node itself, so whoever holds that
    // node sees it change.
    EXPECT_EQ(TargetNumber(subject, kAttrCase), kValueCaseReflexive);

    // A participle agrees with the node that "AgreeWith" names.
    const CNodeRef participle = Verb({{kAttrTense, kValueTnsPastParticiple}});
    Refer(participle, kAttrAgreeWith,
          {{kAttrGender, kValueGenFeminine}, {kAttrNumber, kValueNumPlural}});
    EXPECT_EQ(Generate(participle), " + comer|1|5");

    // The preceding words go before the innermost word, and "0" is none.
    const CNodeRef preceding = Verb({{kAttrPerfect, kValueTrue}});
    preceding.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString("ya")));
    EXPECT_EQ(Generate(preceding), "haber|2|3 + ya comer|1|2");
    const CNodeRef zero = Verb({{kAttrPrecedingWords, 0}});
    EXPECT_EQ(Generate(zero), " + comer|2|3");
}

TEST_F(SpanishVerbsTest, PronounsByPersonNumberGenderAndCase) {
    // Zero means not set: person 0 is read as third, number 0 as singular and gender 0 as
    // masculine. Gender matters in the accusative, "lo" or "la", but the dative plural is "les"
    // for the feminine too. A genitive or a missing case gives an empty text, and so does the null
    // node after the loop.
    const struct {
        std::int32_t person;
        std::int32_t number;
        std::int32_t gender;
        std::int32_t pronounCase;
        const char* text;
    } cases[] = {
        {0, 0, 0, kValueCaseAccusative, "lo"},
        {0, 0, kValueGenFeminine, kValueCaseAccusative, "la"},
        {0, 0, 0, kValueCaseDative, "le"},
        {0, kValueNumPlural, kValueGenFeminine, kValueCaseDative, "les"},
        {0, kValueNumPlural, 0, kValueCaseAccusative, "los"},
        {kValueFirstPerson, 0, 0, kValueCaseObjOfPrep, "mí"},
        {kValueFirstPerson, 0, 0, kValueCaseNominative, "yo"},
        {kValueSecondPerson, 0, 0, kValueCaseNominative, "tú"},
        {kValueSecondPerson, kValueNumPlural, 0, kValueCaseReflexive, "os"},
        {kValueSecondPerson, kValueNumPlural, 0, kValueCaseAccusative, "os"},
        {kValueSecondPerson, kValueNumPlural, 0, kValueCaseDative, "os"},
        {kValueSecondPerson, kValueNumPlural, 0, kValueCaseObjOfPrep, "vosotros"},
        {kValueFirstPerson, kValueNumPlural, 0, kValueCaseReflexive, "nos"},
        {0, 0, 0, kValueCaseGenitive, ""},
        {0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const CNodeRef node = WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1));
        With(node, kAttrPerson, c.person);
        With(node, kAttrNumber, c.number);
        With(node, kAttrGender, c.gender);
        With(node, kAttrCase, c.pronounCase);
        EXPECT_EQ(Text(PronounText(node, CSpanishGenerator::Language().pronouns)), c.text)
            << c.person << " " << c.number << " " << c.gender << " " << c.pronounCase;
    }
    EXPECT_EQ(Text(PronounText(CNodeRef(), CSpanishGenerator::Language().pronouns)), "");
}

TEST(SpanishGeneratorTest, StripReflexiveTakesSeOffAnInfinitive) {
    CSpanishGenerator generator(nullptr, nullptr, kLangSpanish);
    // Only a "se" behind an infinitive ending comes off, so the text must close with "arse",
    // "erse" or "irse". "curse" has the wrong vowel, "rse" has none and "lavase" lacks the "r":
    // they stay whole and the call returns false.
    const struct {
        const char* text;
        bool stripped;
        const char* left;
    } cases[] = {
        {"lavarse", true, "lavar"},  {"arse", true, "ar"},      {"vestirse", true, "vestir"},
        {"meterse", true, "meter"},  {"rse", false, "rse"},     {"lavar", false, "lavar"},
        {"lavase", false, "lavase"}, {"curse", false, "curse"}, {"", false, ""},
    };
    for (const auto& c : cases) {
        // The call edits its argument in place, so the text left behind is checked along with the
        // answer.
        CDynString text(c.text);
        EXPECT_EQ(generator.StripReflexive(text), c.stripped) << c.text;
        EXPECT_EQ(Text(text), c.left) << c.text;
    }
    // Both functions are static and go by the modal alone. Would has no auxiliary text because it
    // becomes group 6 of the main verb, as the chain test shows.
    EXPECT_EQ(Text(CSpanishGenerator::AuxiliaryVerbText(kValueModalMight)), "poder");
    EXPECT_EQ(CSpanishGenerator::AuxiliaryInflectionClass(kValueModalDo), 55);
    EXPECT_EQ(Text(CSpanishGenerator::AuxiliaryVerbText(kValueModalWould)), "");
    EXPECT_EQ(CSpanishGenerator::AuxiliaryInflectionClass(kValueModalWollen), 255);
}

} // namespace
