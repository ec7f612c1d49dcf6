/*
 * Checks finished Spanish words and attached pronouns, inflected from small but real tables.
 * SpanishSource holds the table text, SetUp builds it and then makes the generator, and the tests
 * put nodes through the Verb and Nominal helpers and compare the text. A verb result has two parts
 * joined by " + ": what leads, such as an auxiliary, "no" or free pronouns, and the main part. The
 * class number given with a word picks its endings, so "dar", which is not listed, can borrow the
 * class of "comprar".
 */
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "generation/spanish_generator.h"
#include "generation/tests/generation_fixture.h"
#include "generation/tests/generator_forms_fixture.h"
#include "model/number_node.h"
#include "model/root_node.h"
#include "model/word_analyzer.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// A few Spanish classes, enough for the forms users see most.
const std::vector<std::string>& SpanishSource() {
    // Six endings follow the colon and replace what the stem pattern takes off: "ar$" with "o"
    // turns "comprar" into "compro". A "-" adds nothing, and "!" marks a form that does not exist,
    // as in the plural of "gente". For verbs, g1 holds the gerund and the participles, g2 the
    // present from first person singular to third plural, and g9 the imperative, whose first place
    // serves negative orders ("no compres").
    static const std::vector<std::string> lines = {
        "language Spanish",
        "labels Verb \"Tiempo|Persona\"",
        "paradigm ar.nf stem ar$ : ando ado ada ados adas !",
        "paradigm ar.pres stem ar$ : o as a amos áis an",
        "paradigm ar.imp stem ar$ : es a e emos ad en",
        "paradigm iar.imp stem iar$ : íes ía íe iemos iad íen",
        "paradigm er.nf stem er$ : iendo ido ida idos idas !",
        "paradigm er.pres stem er$ : o es e emos éis en",
        "paradigm er.imp stem er$ : as e a amos ed an",
        "paradigm estar.pres stem ar$ : oy ás á amos áis án",
        "paradigm poder.pres stem oder$ : uedo uedes uede odemos odéis ueden",
        "paradigm n.reg stem $ : - - s s ! !",
        "paradigm n.sg stem $ : - - ! ! ! !",
        "paradigm adj.o stem o$ : o a os as ! !",
        "paradigm art.el stem el$ : el la los las ! !",
        "class Verb 1 comprar",
        "  g1 ar.nf",
        "  g2 ar.pres",
        "  g9 ar.imp",
        "class Verb 20 enviar",
        "  g1 ar.nf",
        "  g9 iar.imp",
        "class Verb 3 comer",
        "  g1 er.nf",
        "  g2 er.pres",
        "  g9 er.imp",
        "class Verb 49 estar",
        "  g2 estar.pres",
        "class Verb 57 poder",
        "  g1 er.nf",
        "  g2 poder.pres",
        "class Noun 1 casa",
        "  g1 n.reg",
        "class Noun 2 gente",
        "  g1 n.sg",
        "class Adj. 1 pequeño",
        "  g1 adj.o",
        "class Art. 1 el",
        "  g1 art.el",
    };
    return lines;
}

// Analyses "casa" again, as a noun and as a form of "casar".
class SpanishWords : public CWordAnalyzerBase {
public:
    SpanishWords() : CWordAnalyzerBase(kLangSpanish, kLangEnglish) {}

    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t, CScanTokenListRef*) override {
        // The verb reading goes in first, so code that simply took the first candidate would not
        // get the noun. A word other than "casa" gives an empty choice.
        CTransChoiceRef choice;
        if (word == CDynString("casa")) {
            choice.AddCandidate(CTransProxy(TargetWordEntry("casar", kPosVerb, 1),
                                            TargetWordEntry("marry", kPosVerb, 1)));
            choice.AddCandidate(CTransProxy(TargetWordEntry("casa", kPosNoun, 1),
                                            TargetWordEntry("house", kPosNoun, 1)));
        }
        return choice;
    }
};

class SpanishFormsTest
    : public GeneratorFormsFixture<CSpanishGenerator, kLangSpanish, InflectorFixture> {
protected:
    // The generator comes last because it inflects from the tables built just before.
    void SetUp() override {
        InflectorFixture::SetUp();
        Build(SpanishSource(), kLangSpanish);
        MakeGenerator();
    }

    std::string Nominal(const CNodeRef& word) {
        return GeneratorFormsFixture::Nominal(word, &analyzer_);
    }

    CWordAnalyzer analyzer_{new (std::nothrow) SpanishWords};
};

const Attributes kMe = {{kAttrPerson, kValueFirstPerson}, {kAttrCase, kValueCaseDative}};
// A missing person counts as third and a missing number as singular, so this becomes "lo". kLe
// becomes "le", or "se" when "lo" follows it.
const Attributes kLo = {{kAttrCase, kValueCaseAccusative}};
const Attributes kLe = {{kAttrCase, kValueCaseDative}};

TEST_F(SpanishFormsTest, CliticsBeforeTheVerbOrAttachedToIt) {
    const Attributes imperative = {{kAttrMood, kValueImperative},
                                   {kAttrPerson, kValueSecondPerson}};
    const Attributes vosotros = {{kAttrMood, kValueImperative},
                                 {kAttrPerson, kValueSecondPerson},
                                 {kAttrNumber, kValueNumPlural}};
    const Attributes nosotros = {{kAttrMood, kValueImperative},
                                 {kAttrPerson, kValueFirstPerson},
                                 {kAttrNumber, kValueNumPlural}};
    // "Ustedes" is addressed in the third person plural and takes the sixth ending: "comer" gives
    // "coman".
    const Attributes ustedes = {{kAttrMood, kValueImperative},
                                {kAttrPerson, kValueThirdPerson},
                                {kAttrNumber, kValueNumPlural}};
    // An empty pronoun list means no such pronoun. Positive imperatives, infinitives and gerunds
    // take pronouns at the end, and the longer word may need an accent: "compra" with "lo" gives
    // "cómpralo", but "da" with "me" stays "dame". Behind an auxiliary they join the main verb, as
    // in "puede + comprarlo". Otherwise they stand in front: in the first part for "se lo + da",
    // but in the second when "no" takes the first, as in "no + lo compres".
    const struct {
        const char* root;
        std::uint8_t tag;
        Attributes attributes;
        Attributes indirect;
        Attributes direct;
        const char* result;
    } cases[] = {
        {"comprar", 1, imperative, {}, kLo, " + cómpralo"},
        {"dar", 1, imperative, kMe, {}, " + dame"},
        {"dar", 1, imperative, kMe, kLo, " + dámelo"},
        // A form stressed on its last vowel takes the accent with two
        // pronouns only ("dadlo", "dádmelo", "denlo", "dénmelo").
        {"dar", 1, vosotros, {}, kLo, " + dadlo"},
        {"dar", 1, vosotros, kMe, kLo, " + dádmelo"},
        {"dar", 1, ustedes, {}, kLo, " + denlo"},
        {"dar", 1, ustedes, kMe, kLo, " + dénmelo"},
        {"comer", 3, ustedes, {}, kLo, " + cómanlo"},
        {"comer", 3, vosotros, {}, kLo, " + comedlo"},
        // "Let's": the first person plural, without its "s" before "se".
        {"comprar", 1, nosotros, {}, kLo, " + comprémoslo"},
        {"comprar", 1, nosotros, kLe, kLo, " + comprémoselo"},
        // A form that has its accent keeps it alone.
        {"enviar", 20, imperative, kLe, kLo, " + envíaselo"},
        {"comer", 3, {{kAttrTense, kValueTnsGerund}}, {}, kLo, " + comiéndolo"},
        {"comprar", 1, {{kAttrProgressive, kValueTrue}}, {}, kLo, "está + comprándolo"},
        {"comprar", 1, {{kAttrModal, kValueModalCan}}, {}, kLo, "puede + comprarlo"},
        {"comprar", 1, {{kAttrTense, kValueTnsInfinitive}}, kMe, kLo, " + comprármelo"},
        {"comer", 3, {{kAttrTense, kValueTnsInfinitive}}, kMe, kLo, " + comérmelo"},
        {"comer", 3, {{kAttrTense, kValueTnsInfinitive}}, {}, kLo, " + comerlo"},
        {"comprar", 1, {{kAttrModal, kValueModalCan}}, kMe, kLo, "puede + comprármelo"},
        {"dar", 1, {}, kLe, kLo, "se lo + da"},
        {"dar", 1, {}, kLe, {}, "le + da"},
        {"comprar",
         1,
         {{kAttrMood, kValueImperative},
          {kAttrPerson, kValueSecondPerson},
          {kAttrNegative, kValueTrue}},
         {},
         kLo,
         "no + lo compres"},
        {"comprar",
         1,
         {{kAttrVoice, kValuePassiveVoice}, {kAttrNegative, kValueTrue}},
         {},
         {},
         "no + se compra"},
    };
    for (const auto& c : cases) {
        const CNodeRef verb = Word(c.root, kPosVerb, c.tag, c.attributes);
        ReferObjects(verb, c.indirect, c.direct);
        EXPECT_EQ(Verb(verb), c.result) << c.root;
    }
}

TEST_F(SpanishFormsTest, NominalWordsAgree) {
    const CNodeRef house = Word("casa", kPosNoun, 1, {{kAttrGender, kValueGenFeminine}});
    const CNodeRef houses = Word(
        "casa", kPosNoun, 1, {{kAttrGender, kValueGenFeminine}, {kAttrNumber, kValueNumPlural}});
    // SetNodeRefAttr gives the noun a number under root_, and AgreeWith carries that number.
    // Through it the adjective and the article get the gender and number they lack themselves:
    // feminine singular gives "pequeña", feminine plural the fourth ending, "las".
    const std::int32_t agreesWithHouse = root_.SetNodeRefAttr(house);
    const std::int32_t agreesWithHouses = root_.SetNodeRefAttr(houses);

    EXPECT_EQ(Nominal(Word("gato", kPosNoun, 1, {{kAttrNumber, kValueNumPlural}})), "gatos");
    EXPECT_EQ(Nominal(Word("pequeño", kPosAdjective, 1, {{kAttrAgreeWith, agreesWithHouse}})),
              "pequeña");
    EXPECT_EQ(Nominal(Word("el", kPosArticle, 1, {{kAttrAgreeWith, agreesWithHouses}})), "las");
    EXPECT_EQ(Nominal(Word("el", kPosArticle, 1)), "el");

    // Class 2 has "!" in both plural places, so the word keeps its text and gets a code under
    // kAttrUnknownWord.
    const CNodeRef people = Word("gente", kPosNoun, 2, {{kAttrNumber, kValueNumPlural}});
    EXPECT_EQ(Nominal(people), "gente");
    EXPECT_EQ(TargetString(people, kAttrUnknownWord), "1008");

    // A number node passes through: its text stays "3" and it is not marked as inflected.
    const CNodeRef number = MakeNumberNode(CDynString("3"), kLangSpanish);
    generator_->InflectWord(number, root_, &analyzer_, nullptr);
    EXPECT_EQ(Text(number.GetText()), "3");
    EXPECT_EQ(TargetString(number, kAttrMorphologyDone), "");
}

TEST_F(SpanishFormsTest, OnlyMarkedWordsOfSeveralAreInflected) {
    const Attributes plural = {{kAttrNumber, kValueNumPlural}, {kAttrGender, kValueGenFeminine}};
    // The star marks the word to inflect and does not reach the result. Without a star, a text of
    // several words stays as it is even though the node asks for the plural.
    EXPECT_EQ(Nominal(Word("casa* de campo", kPosNoun, 1, plural)), "casas de campo");
    EXPECT_EQ(Nominal(Word("casa de campo", kPosNoun, 1, plural)), "casa de campo");

    // The trailing words join the root, which "Modal2" marks; both are
    // taken off the node.
    const CNodeRef trailing = Word("casa", kPosNoun, 1, plural);
    trailing.SetSynthAttr(TargetPath(), kAttrTrailingWords, CAttrValue(CDynString("de campo")));
    With(trailing, kAttrModal2, 1);
    EXPECT_EQ(Nominal(trailing), "casas de campo");
    EXPECT_EQ(TargetString(trailing, kAttrTrailingWords), "");

    // Only the preceding word is marked here, so "casa" takes the plural while the root "campo"
    // stays singular. Clearing the attribute keeps a second pass from adding the word again.
    const CNodeRef preceding = Word("campo", kPosNoun, 1, plural);
    preceding.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString("casa*")));
    EXPECT_EQ(Nominal(preceding), "casas campo");
    EXPECT_EQ(TargetString(preceding, kAttrPrecedingWords), "");
}

TEST_F(SpanishFormsTest, VerbLabelsComeFromTheTables) {
    // Labels count from 1 in the order of the "labels Verb" line. Position 3 lies past its last
    // label and gives an empty text, while adjectives, which have no such line here, get "Forms".
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 2)), "Persona");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 3)), "");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosAdjective, 1)), "Forms");
}

} // namespace
