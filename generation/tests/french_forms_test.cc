/*
 * Checks the French generator against the shipped French tables, so the expected strings are real
 * French forms. For each test the fixture reads the table lines, builds the tables from them and
 * then makes a generator. A test builds a word node, sets attributes and pronoun nodes on it, has
 * the generator inflect it and compares the resulting text. Verb results show the auxiliary with
 * its clitics and negation before " + " and the rest after it; without an auxiliary the left side
 * is empty. Nominals of several words also need the small analyzer defined here, which reads their
 * parts again.
 */
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "core/source_line_reader.h"
#include "generation/french_generator.h"
#include "generation/tests/generation_fixture.h"
#include "generation/tests/generator_forms_fixture.h"
#include "model/number_node.h"
#include "model/root_node.h"
#include "model/word_analyzer.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/adjacent_words.h"

namespace {

// Classes of the French tables.
constexpr std::uint8_t kParler = 1;
constexpr std::uint8_t kAller = 15;
// A class number has a meaning only together with a part of speech: 1 is a verb class, a noun
// class and an adjective class here.
constexpr std::uint8_t kMasculineNoun = 1;
constexpr std::uint8_t kFeminineNoun = 2;
constexpr std::uint8_t kRegularAdjective = 1;

// Feature bits of the target entry. This one makes the perfect take "être" in place of "avoir".
constexpr std::uint32_t kSecondAux = 0x400;
// Keeps the h of a verb from being marked as mute, so the word before it keeps its vowel.
constexpr std::uint32_t kVerbAspiratedH = 0x200;

// The lines of the shipped French tables.
std::vector<std::string> FrenchSource() {
    CSourceLineReader reader;
    const std::string path = std::string(LV_MORPHOLOGY_SOURCES) + "/French.tables";
    std::vector<std::string> lines;
    // A file that cannot be opened does not stop the test, because ADD_FAILURE is not fatal: the
    // caller goes on with an empty list. When many forms fail at once, look for this path in the
    // output first.
    if (!reader.Open(AREA_AS_GIVEN, CDynString(path.c_str()))) {
        ADD_FAILURE() << path;
        return lines;
    }
    std::string line;
    while (reader.Next(line) == CSourceLineReader::kLine) {
        lines.push_back(line);
    }
    return lines;
}

// Analyses the words of the multi-word translations again: "grand" as a
// noun and as an adjective, "pomme" and "mère" as nouns.
class FrenchWords : public CWordAnalyzerBase {
public:
    // The direction is French to English, the reverse of the generator's, because the words to
    // look up are pieces of French output and must be found on the source side.
    FrenchWords() : CWordAnalyzerBase(kLangFrench, kLangEnglish) {}

    // The comparison is with the bare word, without the star that marks it in the translation. A
    // word not listed here gets a choice without candidates.
    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t, CScanTokenListRef*) override {
        CTransChoiceRef choice;
        if (word == CDynString("grand")) {
            // Both readings have the root "grand" and class number 1, so the part of speech is
            // what tells them apart.
            choice.AddCandidate(CTransProxy(TargetWordEntry("grand", kPosNoun, kMasculineNoun),
                                            TargetWordEntry("adult", kPosNoun, 1)));
            choice.AddCandidate(
                CTransProxy(TargetWordEntry("grand", kPosAdjective, kRegularAdjective),
                            TargetWordEntry("big", kPosAdjective, 1)));
        } else if (word == CDynString("pomme") || word == CDynString("mère")) {
            choice.AddCandidate(CTransProxy(TargetWordEntry(word.GetStr(), kPosNoun, kFeminineNoun),
                                            TargetWordEntry("thing", kPosNoun, 1)));
        }
        return choice;
    }
};

class FrenchFormsTest
    : public GeneratorFormsFixture<CFrenchGenerator, kLangFrench, InflectorFixture> {
protected:
    // The order matters: the base fixture is set up first, then the French tables are built, and
    // the generator is made last, when there are tables for it to work with.
    void SetUp() override {
        InflectorFixture::SetUp();
        Build(FrenchSource(), kLangFrench);
        MakeGenerator();
    }

    // A word node whose target entry has the features given and, on its
    // source side, the specifications given.
    static CNodeRef Word(const char* root, std::uint8_t partOfSpeech, std::uint8_t tag,
                         const Attributes& attributes = {}, std::uint32_t features = 0,
                         const char* sourceSpecs = "") {
        CTransEntryRef target = TargetWordEntry(root, partOfSpeech, tag);
        // Zero leaves the features of the new entry as they are.
        if (features != 0) {
            target.FeaturesRef() = CFeatureBits::CFeatureBitsOf(features);
        }
        CTransEntryRef source;
        source.RootRef() = "source";
        CAttrSpecList specs;
        specs.Parse(sourceSpecs);
        source.AttrSpecsRef() = specs;
        CTransChoiceRef choice;
        // With a single candidate there is no choice of translation to influence the result.
        choice.AddCandidate(CTransProxy(source, target));
        return WithAll(MakeWordNode(choice), attributes);
    }
    // Passes the analyzer along on each call, so that marked parts such as "grand*" can be looked
    // up; tests need not mention it.
    std::string Nominal(const CNodeRef& word) {
        return GeneratorFormsFixture::Nominal(word, &analyzer_);
    }

    CWordAnalyzer analyzer_{new (std::nothrow) FrenchWords};
};

// Attributes left out count as third person, singular and masculine. So kLui and kLe need only a
// case, while kMe must also name the first person.
const Attributes kMe = {{kAttrPerson, kValueFirstPerson}, {kAttrCase, kValueCaseDative}};
const Attributes kLui = {{kAttrCase, kValueCaseDative}};
const Attributes kLe = {{kAttrCase, kValueCaseAccusative}};
const Attributes kMeDirect = {{kAttrPerson, kValueFirstPerson}, {kAttrCase, kValueCaseAccusative}};

// Covers where the pronouns go. Before the verb the order depends on the person: "le lui donne"
// but "me le donne". A positive imperative puts them behind with hyphens, direct object first, and
// turns "me" into "moi"; the negative one moves them back to the front, as in "ne me le donne
// pas".
TEST_F(FrenchFormsTest, CliticsNegationAndElision) {
    const Attributes imperative = {{kAttrMood, kValueImperative},
                                   {kAttrPerson, kValueSecondPerson}};
    const Attributes negativeImperative = {{kAttrMood, kValueImperative},
                                           {kAttrPerson, kValueSecondPerson},
                                           {kAttrNegative, kValueTrue}};
    const struct {
        Attributes attributes;
        Attributes indirect;
        Attributes direct;
        // The second half of the negation. An empty text and "0" both mean that there is none,
        // which leaves a bare "ne".
        const char* negation;
        const char* result;
    } cases[] = {
        {{}, kLui, kLe, "", " + le lui donne"},
        {{}, kMe, kLe, "", " + me le donne"},
        {imperative, kMe, kLe, "", " + donne-le-moi"},
        {imperative, {}, kMeDirect, "", " + donne-moi"},
        {{}, {}, kMeDirect, "", " + me donne"},
        {negativeImperative, kMe, kLe, "pas", " + ne me le donne pas"},
        {{{kAttrNegative, kValueTrue}}, {}, {}, "", " + ne donne"},
        {{{kAttrNegative, kValueTrue}}, {}, {}, "0", " + ne donne"},
        {{{kAttrNegative, kValueTrue}, {kAttrPerfect, kValueTrue}},
         {},
         kLe,
         "jamais",
         "ne l'a jamais + donné"},
        {{{kAttrModal, kValueModalCan}}, {}, kLe, "", "peut + le donner"},
        {{{kAttrTense, kValueTnsFuture}, {kAttrPerson, kValueFirstPerson}},
         kLui,
         {},
         "",
         " + lui donnerai"},
    };
    for (const auto& c : cases) {
        const CNodeRef verb = Word("donner", kPosVerb, kParler, c.attributes);
        // An empty list makes no pronoun node, so {} in a case means that the verb has no such
        // object.
        ReferObjects(verb, c.indirect, c.direct);
        verb.SetSynthAttr(TargetPath(), kAttrNegationForm, CAttrValue(CDynString(c.negation)));
        EXPECT_EQ(Verb(verb), c.result) << c.result;
    }
}

TEST_F(FrenchFormsTest, ThePerfectOfAVerbOfMovement) {
    // The verb has no person set, so it is third person. The plural number gives "sont", and
    // feminine with plural gives the participle "allées": with "être" the participle agrees.
    const CNodeRef verb = Word("aller", kPosVerb, kAller,
                               {{kAttrPerfect, kValueTrue},
                                {kAttrGender, kValueGenFeminine},
                                {kAttrNumber, kValueNumPlural}},
                               kSecondAux);
    EXPECT_EQ(Verb(verb), "sont + allées");
}

// Under a modal verb the perfect is the modal's, with "avoir" ("elles
// auraient pu aller"), and the clitics stay before the infinitive.
TEST_F(FrenchFormsTest, ThePerfectOfAModalVerb) {
    // kSecondAux is set here too but has no effect on the auxiliary, since "pouvoir" now carries
    // the perfect. The conditional goes to "avoir", and "pu" stays unchanged despite the feminine
    // plural.
    const CNodeRef movement = Word("aller", kPosVerb, kAller,
                                   {{kAttrPerfect, kValueTrue},
                                    {kAttrModal, kValueModalCould},
                                    {kAttrTense, kValueTnsConditional},
                                    {kAttrGender, kValueGenFeminine},
                                    {kAttrNumber, kValueNumPlural}},
                                   kSecondAux);
    EXPECT_EQ(Verb(movement), "auraient + pu aller");
    // No tense is given, yet the result is "aurait": the modal itself brings the conditional.
    const CNodeRef giving = Word("donner", kPosVerb, kParler,
                                 {{kAttrPerfect, kValueTrue}, {kAttrModal, kValueModalShould}});
    ReferObjects(giving, {}, kLe);
    EXPECT_EQ(Verb(giving), "aurait + dû le donner");
}

// Elision before a mute h takes two steps. The generator leaves "le" whole and puts a backquote
// before the h; ContractAdjacentWords then uses the mark to join the words.
TEST_F(FrenchFormsTest, TheOutputRulesElideBeforeAMuteH) {
    // The word before the marked form loses its vowel, and the marker goes.
    const auto contracted = [](const std::string& words) {
        // The text must hold a blank. "le `habite" is cut into "le" and "`habite"; without a
        // blank, npos + 1 wraps to 0 and both halves would be the whole text.
        const std::size_t blank = words.find(' ');
        CDynString first(words.substr(0, blank).c_str());
        CDynString second(words.substr(blank + 1).c_str());
        // Comes back nonzero when the words are to be written together, as with "l'" and "habite";
        // zero keeps the blank.
        std::uint8_t join = 0;
        ContractAdjacentWords(kLangFrench, first, second, true, false, join);
        return Text(first) + (join != 0 ? "" : " ") + Text(second);
    };
    const CNodeRef mute = Word("habiter", kPosVerb, kParler);
    Refer(mute, kAttrDOPron, kLe);
    // This call must come before the next check, which reads the target word that the inflection
    // leaves on the node.
    EXPECT_EQ(Verb(mute), " + le `habite");
    EXPECT_EQ(contracted(TargetString(mute, kAttrTargetWord)), "l'habite");

    // The feature bit is what separates this verb from "habiter": no backquote is written, so the
    // same contraction step changes nothing.
    const CNodeRef aspirated = Word("hurler", kPosVerb, kParler, {}, kVerbAspiratedH);
    Refer(aspirated, kAttrDOPron, kLe);
    EXPECT_EQ(Verb(aspirated), " + le hurle");
    EXPECT_EQ(contracted(TargetString(aspirated, kAttrTargetWord)), "le hurle");

    const CNodeRef noun = Word("homme", kPosNoun, kMasculineNoun, {{kAttrNumber, kValueNumPlural}});
    EXPECT_EQ(Nominal(noun), "`hommes");
    // Nouns have a bit of their own for this, different from kVerbAspiratedH.
    const CNodeRef hero = Word("héros", kPosNoun, kMasculineNoun, {}, 0x4000000);
    EXPECT_EQ(Nominal(hero), "héros");
}

TEST_F(FrenchFormsTest, Ordinals) {
    const CNodeRef feminine =
        Word("maison", kPosNoun, kFeminineNoun, {{kAttrGender, kValueGenFeminine}});
    // The agreement attribute holds a number that stands for the node, not the node itself. The
    // number comes from root_, so the same root_ must be passed to InflectWord below.
    const std::int32_t agreesWithFeminine = root_.SetNodeRefAttr(feminine);
    // Only the number 1 itself has special endings: "21" ends in 1 but gets "21e", whatever the
    // gender.
    const struct {
        const char* number;
        bool feminine;
        const char* ordinal;
    } cases[] = {
        {"1", true, "1ère"},  {"1", false, "1er"}, {"2", false, "2e"},
        {"21", false, "21e"}, {"21", true, "21e"}, {"101", false, "101e"},
    };
    for (const auto& c : cases) {
        const CNodeRef number = MakeNumberNode(CDynString(c.number), kLangFrench);
        With(number, kAttrSynthOrdinal, 1);
        // Without a noun to agree with, the ordinal is masculine, hence "1er".
        if (c.feminine) {
            With(number, kAttrAgreeWith, agreesWithFeminine);
        }
        generator_->InflectWord(number, root_, &analyzer_, nullptr);
        EXPECT_EQ(TargetString(number, kAttrTargetWord), c.ordinal) << c.number;
        // The attribute is set on an ordinal; the cardinal below is left without it.
        EXPECT_EQ(TargetString(number, kAttrMorphologyDone), "1008") << c.number;
    }
    // A cardinal keeps its text.
    const CNodeRef cardinal = MakeNumberNode(CDynString("3"), kLangFrench);
    generator_->InflectWord(cardinal, root_, &analyzer_, nullptr);
    EXPECT_EQ(Text(cardinal.GetText()), "3");
    EXPECT_EQ(TargetString(cardinal, kAttrMorphologyDone), "");
}

TEST_F(FrenchFormsTest, NominalWordsOfOneAndOfSeveralWords) {
    const Attributes femininePlural = {{kAttrGender, kValueGenFeminine},
                                       {kAttrNumber, kValueNumPlural}};
    EXPECT_EQ(Nominal(Word("maison", kPosNoun, kFeminineNoun, femininePlural)), "maisons");
    EXPECT_EQ(Nominal(Word("petit", kPosAdjective, kRegularAdjective, femininePlural)), "petites");
    // The star marks the part to inflect and is dropped from the result. "pomme" becomes "pommes",
    // while "de" and "terre" carry no star and stay as they are.
    EXPECT_EQ(Nominal(Word("pomme* de terre", kPosNoun, kFeminineNoun, femininePlural)),
              "pommes de terre");
    // A hyphen separates the words; the source entry's "SelectPofs" tells
    // what the marked words are read as.
    EXPECT_EQ(Nominal(Word("grand*-mère*", kPosNoun, kFeminineNoun, femininePlural)),
              "grand-mères");
    // The same word with the specification added: "grand" now takes the feminine plural of the
    // adjective, "grandes", where it stayed "grand" above.
    EXPECT_EQ(
        Nominal(Word("grand*-mère*", kPosNoun, kFeminineNoun, femininePlural, 0, "+SelectPofs=4")),
        "grandes-mères");
    // Same class and number as "week-end" below, but another root and the feminine gender; here
    // the word comes out unchanged.
    EXPECT_EQ(Nominal(Word("arc-en-ciel", kPosNoun, kMasculineNoun, femininePlural)),
              "arc-en-ciel");
    // A hyphenated word that marks none of its parts is one word to the
    // tables, which give its plural by its class.
    const Attributes masculinePlural = {{kAttrGender, kValueGenMasculine},
                                        {kAttrNumber, kValueNumPlural}};
    EXPECT_EQ(Nominal(Word("week-end", kPosNoun, kMasculineNoun, masculinePlural)), "week-ends");

    // "Modal2" (the dictionary marked the head) takes the entry's surface,
    // marks and all, without the preceding words; the trailing words that
    // it holds are not added again.
    CTransEntryRef potato = TargetWordEntry("pomme", kPosNoun, kFeminineNoun);
    // The root alone would give just "pommes"; the rest of the expected text has to come from this
    // surface.
    potato.SurfaceRef() = "pomme* de terre";
    const CNodeRef surface = WithAll(
        WordNodeOf(potato),
        {{kAttrModal2, 1}, {kAttrNumber, kValueNumPlural}, {kAttrGender, kValueGenFeminine}});
    surface.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue(CDynString("grosse")));
    surface.SetSynthAttr(TargetPath(), kAttrTrailingWords, CAttrValue(CDynString("de terre")));
    EXPECT_EQ(Nominal(surface), "pommes de terre");
    // The attribute is emptied on the node, not just passed over, so "grosse" cannot be picked up
    // from it later.
    EXPECT_EQ(TargetString(surface, kAttrPrecedingWords), "");
}

// A part of speech for which there is no label gives an empty text, as the article does.
TEST_F(FrenchFormsTest, VerbLabelsComeFromTheTables) {
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 1)), "1sg");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosNoun, 1)), "Forms");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosArticle, 1)), "");
}

} // namespace
