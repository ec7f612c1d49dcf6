/*
 * Checks Italian word forms and verb groups against the tables in the run directory, so a failure
 * can come from the tables as well as from the generator. The tests build word nodes from a root,
 * a part of speech and an inflection class, hang attributes and references to other nodes on them,
 * and compare the generated text. Verb groups come back in two parts joined by " + ", and the
 * first part is empty when nothing stands before the main verb. Words that agree with another node
 * reach it through a reference made at root_.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "generation/italian_generator.h"
#include "generation/tests/generator_forms_fixture.h"
#include "model/feature_bits.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The tables that the build puts in the run directory.
class ItalianFormsTest : public GeneratorFormsFixture<CItalianGenerator, kLangItalian> {
protected:
    void SetUp() override {
        TableFileFixture::SetUp();
        // The file areas are set to the run directory before the generator is made, so that its
        // tables are found there.
        InitFileAreas(LV_RUN_DIR);
        MakeGenerator();
    }
};

// An attribute left out counts as third person, singular or masculine: kGli names only the dative
// and gives "gli", kLo only the accusative and gives "lo".
const Attributes kMi = {{kAttrCase, kValueCaseDative}, {kAttrPerson, kValueFirstPerson}};
const Attributes kGli = {{kAttrCase, kValueCaseDative}};
const Attributes kLoro = {{kAttrCase, kValueCaseDative}, {kAttrNumber, kValueNumPlural}};
const Attributes kLo = {{kAttrCase, kValueCaseAccusative}};
const Attributes kLa = {{kAttrCase, kValueCaseAccusative}, {kAttrGender, kValueGenFeminine}};
const Attributes kLe = {{kAttrCase, kValueCaseAccusative},
                        {kAttrGender, kValueGenFeminine},
                        {kAttrNumber, kValueNumPlural}};

TEST_F(ItalianFormsTest, CliticsInRealForms) {
    // Clitics join the end of an imperative, infinitive or gerund and stand before a finite verb.
    // "mi" and "lo" on "parla" give "parlamelo", while "gli" and "la" before "dà" give "gliela";
    // "loro" stays a word of its own after the verb.
    const struct {
        const char* root;
        std::uint8_t tag;
        Attributes attributes;
        Attributes indirect;
        Attributes direct;
        const char* result;
    } cases[] = {
        {"parlare",
         1,
         {{kAttrMood, kValueImperative}, {kAttrPerson, kValueSecondPerson}},
         kMi,
         kLo,
         " + parlamelo"},
        {"dare", 11, {{kAttrTense, kValueTnsInfinitive}}, {}, kLo, " + darlo"},
        {"dare", 11, {{kAttrTense, kValueTnsGerund}}, {}, kLo, " + dandolo"},
        {"dare", 11, {}, kGli, kLa, "gliela + dà"},
        {"dare", 11, {}, kGli, kLe, "gliele + dà"},
        {"dare", 11, {}, kLoro, kLo, "lo + dà loro"},
        {"dare", 11, {{kAttrModal, kValueModalCan}}, kMi, kLo, "può + darmelo"},
        {"parlare", 1, {{kAttrPerfect, kValueTrue}}, {}, kLa, "la + ha parlata"},
    };
    for (const auto& c : cases) {
        const CNodeRef verb = Word(c.root, kPosVerb, c.tag, c.attributes);
        ReferObjects(verb, c.indirect, c.direct);
        EXPECT_EQ(Verb(verb), c.result) << c.root;
    }
}

TEST_F(ItalianFormsTest, TheVerbGroupInRealForms) {
    CTransEntryRef andare = TargetWordEntry("andare", kPosVerb, 10);
    // The feature bit makes the perfect take "essere", and the participle then agrees with the
    // feminine plural subject: "sono andate".
    andare.FeaturesRef() = CFeatureBits::CFeatureBitsOf(0x400);
    const CNodeRef gone = WordNodeOf(andare);
    With(gone, kAttrPerfect, kValueTrue);
    Refer(gone, kAttrVerbSubject,
          {{kAttrGender, kValueGenFeminine}, {kAttrNumber, kValueNumPlural}});
    EXPECT_EQ(Verb(gone), "sono + andate");

    EXPECT_EQ(Verb(Word("parlare", kPosVerb, 1,
                        {{kAttrModal, kValueModalShould}, {kAttrPerfect, kValueTrue}})),
              "dovrebbe + avere parlato");

    const CNodeRef never = Word("parlare", kPosVerb, 1, {{kAttrNegative, kValueTrue}});
    // This attribute holds the second word of the negation, which goes after the verb while "non"
    // goes before it.
    never.SetSynthAttr(TargetPath(), kAttrNegationForm, CAttrValue(CDynString("mai")));
    EXPECT_EQ(Verb(never), "non + parla mai");

    EXPECT_EQ(Verb(Word("parlare", kPosVerb, 1, {{kAttrProgressive, kValueTrue}})),
              "sta + parlando");
}

// "bello" and "buono" in the fifth case before their noun: the short form
// before a plain consonant or a vowel, the full one before "s" and a
// consonant or "z".
TEST_F(ItalianFormsTest, ShortFormsBeforeTheNoun) {
    const struct {
        const char* adjective;
        std::uint8_t tag;
        const char* noun;
        const char* result;
    } cases[] = {
        {"bello", 8, "giardino", "bel"}, {"buono", 9, "libro", "buon"},
        {"buono", 9, "amico", "buon"},   {"bello", 8, "studente", "bello"},
        {"buono", 9, "zio", "buono"},
    };
    for (const auto& c : cases) {
        const CNodeRef noun = Word(c.noun, kPosNoun, 1, {});
        // The choice depends on the noun that the adjective points to: "studente" keeps "bello",
        // "giardino" gives "bel".
        const CNodeRef adjective =
            Word(c.adjective, kPosAdjective, c.tag,
                 {{kAttrCase, kValueCaseFifthForm}, {kAttrAgreeWith, root_.SetNodeRefAttr(noun)}});
        EXPECT_EQ(Nominal(adjective, nullptr), c.result) << c.adjective << " " << c.noun;
    }
    // Without the case and the noun the full form is used.
    EXPECT_EQ(Nominal(Word("bello", kPosAdjective, 8, {}), nullptr), "bello");
}

// A noun whose plural is feminine ("l'uovo", "le uova") takes it, and the
// words agreeing with it take the feminine plural too.
TEST_F(ItalianFormsTest, AFemininePluralOfAMasculineNoun) {
    // The nodes ask for the masculine, so the feminine of "uova" and "le" can come only from the
    // noun's own entry.
    const Attributes plural = {{kAttrNumber, kValueNumPlural}, {kAttrGender, kValueGenMasculine}};
    const CNodeRef eggs = Word("uovo", kPosNoun, 21, plural);
    EXPECT_EQ(Nominal(eggs, nullptr), "uova");
    const CNodeRef article =
        Word("il", kPosArticle, 1, {{kAttrAgreeWith, root_.SetNodeRefAttr(eggs)}});
    EXPECT_EQ(Nominal(article, nullptr), "le");
    const CNodeRef fresh =
        Word("fresco", kPosAdjective, 3, {{kAttrAgreeWith, root_.SetNodeRefAttr(eggs)}});
    EXPECT_EQ(Nominal(fresh, nullptr), "fresche");
    // The same attributes on a regular noun give "i", which shows that the plural alone does not
    // turn the article feminine.
    const CNodeRef books = Word("libro", kPosNoun, 1, plural);
    const CNodeRef theBooks =
        Word("il", kPosArticle, 1, {{kAttrAgreeWith, root_.SetNodeRefAttr(books)}});
    EXPECT_EQ(Nominal(theBooks, nullptr), "i");
}

TEST_F(ItalianFormsTest, NominalWordsAndLabels) {
    EXPECT_EQ(Nominal(Word("libro", kPosNoun, 1, {{kAttrNumber, kValueNumPlural}}), nullptr),
              "libri");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 1)), "1sg");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosNoun, 1)), "Forms");
}

} // namespace
