/*
 * Checks how the German generator builds a verb group: which forms it requests, in which order,
 * and in which of the three auxiliary attributes each part lands. The inflector used here returns
 * the word with its group and form numbers instead of a real form and logs each request, so the
 * expectations do not depend on German tables. Generate clears the log, inflects the verb and
 * returns the three attributes as one string; the tests compare that string and often the log too.
 */
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "generation/german_generator.h"
#include "generation/tests/german_fixture.h"
#include "generation/tests/verb_group_fixture.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The recording inflector with the particle of a separable verb apart, as
// the German inflector gives it for every finite form: the present of
// "anfangen" is "fangen|2|3" with the particle "an".
class ParticleInflector : public CRecordingInflector {
public:
    explicit ParticleInflector(std::vector<Call>& calls)
        : CRecordingInflector(calls, kLangGerman) {}

    // Group 1 holds the infinitive (1/1) and the participles (1/2, 1/3), which keep their
    // particle: "anfangen" becomes "anfangen|1|2". In another group, such as 2/3, the text is cut
    // to "fangen" first, the base class turns it into "fangen|2|3", and "an" is handed back
    // through `prefix`.
    void GenerateForm(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                      std::uint8_t form, bool& ok, CDynString& prefix) override {
        const bool separable = (entry.GetFeatures().GetMask() & kSeparableVerb) != 0;
        const bool apart = separable && group != 1 && text.StartsWith("an", CDynString::kExact);
        if (apart) {
            // The length of "an", the particle that GermanVerb gives to separable verbs; another
            // particle would need changes in both places.
            text.Delete(0, 2);
        }
        CRecordingInflector::GenerateForm(text, entry, group, form, ok, prefix);
        if (apart) {
            // Set after the base call, so that nothing the base class does with `prefix` can
            // replace it.
            prefix = "an";
        }
    }
};

// The German generator over an inflector whose forms show the group and
// form they were made for ("essen|2|3").
class GermanVerbsTest : public VerbGroupFixture<CGermanGenerator, kLangGerman> {
protected:
    GermanVerbsTest() {
        generator_.SetInflector(CInflectorRef(new (std::nothrow) ParticleInflector(calls_)));
    }

    static CNodeRef Verb(const Attributes& attributes, const char* root = "essen",
                         std::uint8_t tag = 3, std::uint32_t features = 0) {
        return GermanVerb(root, tag, features, attributes);
    }
    // "Aux / Aux2 / Aux3" after the verb group was made; "TargetWord" is
    // always empty.
    std::string Generate(const CNodeRef& verb) {
        calls_.clear();
        generator_.InflectVerb(verb, root_, nullptr, nullptr);
        // Holds even for a verb without inflection class, whose group stays empty, so the mark
        // does not tell whether a form was made. EXPECT is needed here because GoogleTest's ASSERT
        // macros work only in functions that return void.
        EXPECT_EQ(TargetString(verb, kAttrMorphologyDone), "1008");
        EXPECT_EQ(TargetString(verb, kAttrTargetWord), "");
        return SplitGroup(verb);
    }
};

// A call reads word:class:group/form. The form is 3 when no person is given and 4 for the first
// person plural. The main verb is requested before its auxiliary, so the perfect logs "essen:3:1/2
// haben:89:2/3" although "haben" comes first in the clause. Words without numbers in the result,
// such as "worden", "nicht" or the bare "essen" after "können", are added without asking the
// inflector. "Would" and the conditional both use group 4 of "werden", while "should" uses group 5
// of "sollen".
TEST_F(GermanVerbsTest, TheFiniteVerbAndTheTailStandApart) {
    const std::int32_t truth = kValueTrue;
    const struct {
        const char* name;
        Attributes attributes;
        const char* calls;
        const char* result;
    } cases[] = {
        {"present", {}, "essen:3:2/3", "essen|2|3 /  / "},
        {"first person plural",
         {{kAttrPerson, kValueFirstPerson}, {kAttrNumber, kValueNumPlural}},
         "essen:3:2/4",
         "essen|2|4 /  / "},
        {"preterite", {{kAttrTense, kValueTnsPreterite}}, "essen:3:5/3", "essen|5|3 /  / "},
        {"imperfect", {{kAttrTense, kValueTnsImperfect}}, "essen:3:5/3", "essen|5|3 /  / "},
        {"subjunctive", {{kAttrMood, kValueSubjunctive}}, "essen:3:3/3", "essen|3|3 /  / "},
        {"past subjunctive",
         {{kAttrMood, kValueSubjunctive}, {kAttrTense, kValueTnsPreterite}},
         "essen:3:4/3",
         "essen|4|3 /  / "},
        {"negative imperative",
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}, {kAttrNegative, truth}},
         "essen:3:6/2",
         "essen|6|2 /  / nicht"},
        {"infinitive", {{kAttrTense, kValueTnsInfinitive}}, "essen:3:1/1", "essen|1|1 /  / "},
        {"present participle", {{kAttrTense, kValueTnsGerund}}, "essen:3:1/3", "essen|1|3 /  / "},
        {"past participle",
         {{kAttrTense, kValueTnsPastParticiple}},
         "essen:3:1/2",
         "essen|1|2 /  / "},
        {"declined present participle",
         {{kAttrTense, kValueTnsAdjFromPresPart}},
         "essen:3:8/3",
         "essen|8|3 /  / "},
        {"declined past participle",
         {{kAttrTense, kValueTnsAdjFromPastPart}},
         "essen:3:7/3",
         "essen|7|3 /  / "},
        {"perfect",
         {{kAttrPerfect, truth}},
         "essen:3:1/2 haben:89:2/3",
         "haben|2|3 /  / essen|1|2"},
        {"passive",
         {{kAttrVoice, kValuePassiveVoice}},
         "essen:3:1/2 werden:159:2/3",
         "werden|2|3 /  / essen|1|2"},
        {"passive perfect",
         {{kAttrVoice, kValuePassiveVoice}, {kAttrPerfect, truth}},
         "essen:3:1/2 sein:139:2/3",
         "sein|2|3 /  / essen|1|2 worden"},
        {"can", {{kAttrModal, kValueModalCan}}, "können:100:2/3", "können|2|3 /  / essen"},
        {"can with the perfect",
         {{kAttrModal, kValueModalCan}, {kAttrPerfect, truth}},
         "essen:3:1/2 können:100:2/3",
         "können|2|3 /  / essen|1|2 haben"},
        {"can in the future",
         {{kAttrModal, kValueModalCan}, {kAttrTense, kValueTnsFuture}},
         "werden:159:2/3",
         "werden|2|3 /  / essen"},
        {"would", {{kAttrModal, kValueModalWould}}, "werden:159:4/3", "werden|4|3 /  / essen"},
        {"conditional",
         {{kAttrTense, kValueTnsConditional}},
         "werden:159:4/3",
         "werden|4|3 /  / essen"},
        {"should", {{kAttrModal, kValueModalShould}}, "sollen:145:5/3", "sollen|5|3 /  / essen"},
        {"used to",
         {{kAttrModal, kValueModalUsedTo}},
         "essen:3:1/2 haben:89:2/3",
         "haben|2|3 /  / essen|1|2"},
        {"wollen", {{kAttrModal, kValueModalWollen}}, "wollen:162:2/3", "wollen|2|3 /  / essen"},
        {"be adds no verb", {{kAttrModal, kValueModalBe}}, "essen:3:2/3", "essen|2|3 /  / "},
        {"a value without a German verb adds none",
         {{kAttrModal, kValueModalGoingTo}},
         "essen:3:2/3",
         "essen|2|3 /  / "},
        // Do-support: "he does not sleep" is "er schläft nicht".
        {"do with the negation",
         {{kAttrModal, kValueModalDo}, {kAttrNegative, truth}},
         "essen:3:2/3",
         "essen|2|3 /  / nicht"},
        {"negative perfect",
         {{kAttrPerfect, truth}, {kAttrNegative, truth}},
         "essen:3:1/2 haben:89:2/3",
         "haben|2|3 /  / nicht essen|1|2"},
        {"to",
         {{kAttrModal, kValueModalTo}, {kAttrTense, kValueTnsInfinitive}},
         "essen:3:1/1",
         "essen|1|1 /  / zu"},
        {"to, negated",
         {{kAttrModal, kValueModalTo}, {kAttrTense, kValueTnsInfinitive}, {kAttrNegative, truth}},
         "essen:3:1/1",
         "zu essen|1|1 /  / nicht"},
        {"to with the perfect",
         {{kAttrModal, kValueModalTo}, {kAttrTense, kValueTnsInfinitive}, {kAttrPerfect, truth}},
         "essen:3:1/2 haben:89:1/1",
         "zu haben|1|1 /  / essen|1|2"},
        {"verb first",
         {{kAttrVerbOrder, kValueVerbFirst}, {kAttrPerfect, truth}},
         "essen:3:1/2 haben:89:2/3",
         " / haben|2|3 / essen|1|2"},
        {"verb last",
         {{kAttrVerbOrder, kValueVerbLast}, {kAttrPerfect, truth}},
         "essen:3:1/2 haben:89:2/3",
         " /  / essen|1|2 haben|2|3"},
        {"verb last alone", {{kAttrVerbOrder, kValueVerbLast}}, "essen:3:2/3", " /  / essen|2|3"},
    };
    for (const auto& c : cases) {
        const std::string result = Generate(Verb(c.attributes));
        EXPECT_EQ(result, c.result) << c.name;
        // The calls are compared as well because the result does not show the inflection class,
        // for example 89 for "haben".
        EXPECT_EQ(ShowCalls(calls_), c.calls) << c.name;
    }
}

// The feature kSecondAuxVerb makes the choice, not the word "gehen": the same attributes without
// it give "haben". The participle is requested the same way in both cases.
TEST_F(GermanVerbsTest, ThePerfectOfAVerbOfMotionTakesSein) {
    EXPECT_EQ(Generate(Verb({{kAttrPerfect, kValueTrue}}, "gehen", 7, kSecondAuxVerb)),
              "sein|2|3 /  / gehen|1|2");
    EXPECT_EQ(ShowCalls(calls_), "gehen:7:1/2 sein:139:2/3");
}

// In main and verb-first clauses the particle ends the third slot, even after "nicht". With the
// verb last it is joined to the finite form again, so "fangen|2|3" and "an" become "anfangen|2|3".
TEST_F(GermanVerbsTest, TheParticleOfASeparableVerbClosesTheClause) {
    const struct {
        const char* name;
        Attributes attributes;
        const char* preceding;
        const char* result;
    } cases[] = {
        {"main clause", {}, "", "fangen|2|3 /  / an"},
        {"verb first", {{kAttrVerbOrder, kValueVerbFirst}}, "", " / fangen|2|3 / an"},
        {"verb last", {{kAttrVerbOrder, kValueVerbLast}}, "", " /  / anfangen|2|3"},
        {"negated", {{kAttrNegative, kValueTrue}}, "", "fangen|2|3 /  / nicht an"},
        // The preceding words stand before the verb, never before its
        // particle.
        {"with preceding words", {}, "gern", "gern fangen|2|3 /  / an"},
        {"verb last with preceding words",
         {{kAttrVerbOrder, kValueVerbLast}},
         "gern",
         " /  / gern anfangen|2|3"},
        // Under an auxiliary the particle stays in the participle.
        {"perfect", {{kAttrPerfect, kValueTrue}}, "", "haben|2|3 /  / anfangen|1|2"},
        {"can", {{kAttrModal, kValueModalCan}}, "", "können|2|3 /  / anfangen"},
    };
    for (const auto& c : cases) {
        const CNodeRef verb = Verb(c.attributes, "anfangen", 5, kSeparableVerb);
        // Must be set before Generate, which reads it while building the group. The empty text is
        // set too, and the results show that it adds neither a word nor a space.
        verb.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString(c.preceding)));
        EXPECT_EQ(Generate(verb), c.result) << c.name;
    }
}

TEST_F(GermanVerbsTest, SubjectsAndSpecialCases) {
    // The person comes from the subject that "VerbSubject" names.
    const CNodeRef verb = Verb({});
    const CNodeRef subject = WordNodeOf(TargetWordEntry("wir", kPosPersonalPronoun, 1));
    With(subject, kAttrPerson, kValueFirstPerson);
    With(subject, kAttrNumber, kValueNumPlural);
    // The verb has no person or number of its own and would get form 3; the subject's first person
    // plural makes it 4. The reference is made through root_, the same node that InflectVerb
    // receives to look it up.
    With(verb, kAttrVerbSubject, root_.SetNodeRefAttr(subject));
    EXPECT_EQ(Generate(verb), "essen|2|4 /  / ");

    // A single infinitive keeps the capital of a capitalised word; a longer
    // group does not.
    EXPECT_EQ(Generate(Verb({{kAttrTense, kValueTnsInfinitive}, {kAttrCapitalized, kValueTrue}})),
              "Essen|1|1 /  / ");
    EXPECT_EQ(Generate(Verb({{kAttrTense, kValueTnsInfinitive},
                             {kAttrCapitalized, kValueTrue},
                             {kAttrPerfect, kValueTrue}})),
              "haben|1|1 /  / essen|1|2");

    // A verb without inflection class has no finite form.
    EXPECT_EQ(Generate(Verb({}, "essen", 0)), " /  / ");

    // Only the candidate's part of speech counts, not the node's type.
    const CNodeRef noun = WordNodeOf(TargetWordEntry("Essen", kPosNoun, 3));
    // Called directly because Generate expects the mark for finished morphology, while a noun must
    // come back without it.
    generator_.InflectVerb(noun, root_, nullptr, nullptr);
    EXPECT_EQ(TargetString(noun, kAttrMorphologyDone), "");
}

// Text and class belong together, and a modal value without a German verb gives an empty text with
// class 255. "Be" has an entry here, "sein" with 139, although the verb group adds no auxiliary
// for that modal. Both lookups are static, so no generator is needed.
TEST(GermanGeneratorTest, AuxiliaryVerbsByModalValue) {
    const struct {
        std::int32_t modal;
        const char* infinitive;
        std::uint8_t inflection_class;
    } cases[] = {
        {kValueModalBe, "sein", 139},       {kValueModalWould, "werden", 159},
        {kValueModalMight, "mögen", 114},   {kValueModalMay, "dürfen", 69},
        {kValueModalMust, "müssen", 115},   {kValueModalTo, "", 255},
        {kValueModalWollen, "wollen", 162}, {kValueModalGoingTo, "", 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(CGermanGenerator::AuxiliaryVerbText(c.modal)), c.infinitive) << c.modal;
        EXPECT_EQ(CGermanGenerator::AuxiliaryInflectionClass(c.modal), c.inflection_class)
            << c.modal;
    }
}

} // namespace
