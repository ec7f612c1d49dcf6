/*
 * Checks Portuguese word forms and verb groups against the tables in the run directory. Nodes are
 * built from a root, a part of speech and an inflection class, and the text generated from their
 * attributes is compared with real Portuguese. Where a phrase of several words is inflected, a
 * small word analyzer with fixed answers supplies the readings and logs the words it receives.
 * Verb groups are printed in two parts around " + "; unlike "não", the clitics stand in the second
 * part.
 */
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "generation/portuguese_generator.h"
#include "generation/tests/generator_forms_fixture.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Analyses "casa" again as a noun and as a form of "casar", and keeps
// the words it was asked for.
class PortugueseWords : public CWordAnalyzerBase {
public:
    // Holds only a reference to the list, which must therefore outlive the analyzer.
    explicit PortugueseWords(std::vector<std::string>& asked)
        : CWordAnalyzerBase(kLangPortuguese, kLangEnglish), asked_(asked) {}

    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t, CScanTokenListRef*) override {
        asked_.push_back(Text(word));
        CTransChoiceRef choice;
        if (word == CDynString("casa")) {
            // The verb reading comes before the noun, so a caller that took the first candidate
            // would inflect "casar" instead of "casa".
            choice.AddCandidate(CTransProxy(TargetWordEntry("casar", kPosVerb, 1),
                                            TargetWordEntry("marry", kPosVerb, 1)));
            choice.AddCandidate(CTransProxy(TargetWordEntry("casa", kPosNoun, 4),
                                            TargetWordEntry("house", kPosNoun, 1)));
        }
        // Words other than "casa" get a choice without candidates.
        return choice;
    }

private:
    std::vector<std::string>& asked_;
};

// The tables that the build puts in the run directory.
class PortugueseFormsTest : public GeneratorFormsFixture<CPortugueseGenerator, kLangPortuguese> {
protected:
    void SetUp() override {
        TableFileFixture::SetUp();
        // The run directory has to be set before the generator is made, since the expected forms
        // come from the tables there.
        InitFileAreas(LV_RUN_DIR);
        MakeGenerator();
    }
    static CNodeRef Falar(const Attributes& attributes) {
        return Word("falar", kPosVerb, 1, attributes);
    }
};

const Attributes kLhe = {{kAttrCase, kValueCaseDative}};
const Attributes kA = {{kAttrCase, kValueCaseAccusative}, {kAttrGender, kValueGenFeminine}};
// Has no person, so the subject counts as third person plural: "falaram", "vão".
const Attributes kTheySubject = {{kAttrNumber, kValueNumPlural}};

TEST_F(PortugueseFormsTest, TheVerbGroupInRealForms) {
    // "will" changes the tense of the main verb, giving "falará", whereas "must" and "going to"
    // put a finite verb before the infinitive. The pronouns "lhe" and "a" contract to "lha".
    const struct {
        const char* name;
        Attributes attributes;
        Attributes subject;
        Attributes indirect;
        Attributes direct;
        const char* result;
    } cases[] = {
        {"preterite, third person plural",
         {{kAttrTense, kValueTnsPreterite}},
         kTheySubject,
         {},
         {},
         " + falaram"},
        {"perfect", {{kAttrPerfect, kValueTrue}}, {}, {}, {}, "tem + falado"},
        {"progressive", {{kAttrProgressive, kValueTrue}}, {}, {}, {}, "está + falando"},
        {"must", {{kAttrModal, kValueModalMust}}, {}, {}, {}, "tem + que falar"},
        {"going to", {{kAttrModal, kValueModalGoingTo}}, kTheySubject, {}, {}, "vão + falar"},
        {"will", {{kAttrModal, kValueModalWill}}, {}, {}, {}, " + falará"},
        {"pluperfect", {{kAttrTense, kValueTnsPluperfect}}, {}, {}, {}, " + falara"},
        {"feminine plural passive",
         {{kAttrVoice, kValueTruePassiveVoice}},
         {{kAttrNumber, kValueNumPlural}, {kAttrGender, kValueGenFeminine}},
         {},
         {},
         "são + faladas"},
        {"contracted clitics", {}, {}, kLhe, kA, " + lha fala"},
        {"negative with the accusative", {{kAttrNegative, kValueTrue}}, {}, {}, kA, "não + a fala"},
    };
    for (const auto& c : cases) {
        const CNodeRef verb = Falar(c.attributes);
        // A case without a subject gets no reference at all, and the verb then takes the third
        // person singular, as in "tem".
        if (!c.subject.empty()) {
            Refer(verb, kAttrVerbSubject, c.subject);
        }
        ReferObjects(verb, c.indirect, c.direct);
        EXPECT_EQ(Verb(verb), c.result) << c.name;
    }
}

TEST_F(PortugueseFormsTest, NominalWordsAgree) {
    const CNodeRef houses = Word(
        "casa", kPosNoun, 4, {{kAttrGender, kValueGenFeminine}, {kAttrNumber, kValueNumPlural}});
    EXPECT_EQ(Nominal(Word("livro", kPosNoun, 1, {{kAttrNumber, kValueNumPlural}}), nullptr),
              "livros");
    // The adjective has no gender or number of its own and takes both from the node it points to.
    EXPECT_EQ(
        Nominal(Word("alto", kPosAdjective, 1, {{kAttrAgreeWith, root_.SetNodeRefAttr(houses)}}),
                nullptr),
        "altas");

    // Of several words only those marked are inflected.
    std::vector<std::string> asked;
    // Declared after the list it writes to, so it is destroyed first.
    const CWordAnalyzer analyzer(new (std::nothrow) PortugueseWords(asked));
    const Attributes plural = {{kAttrNumber, kValueNumPlural}, {kAttrGender, kValueGenFeminine}};
    // The star marks the word to inflect and is not printed. "casa" is analysed anew and put in
    // the plural, while "de campo" is copied.
    EXPECT_EQ(Nominal(Word("casa* de campo", kPosNoun, 4, plural), &analyzer), "casas de campo");
    EXPECT_EQ(asked, std::vector<std::string>{"casa"});
    // Without a star the phrase stays as it is, even though the plural is set.
    EXPECT_EQ(Nominal(Word("casa de campo", kPosNoun, 4, plural), &analyzer), "casa de campo");
}

// "dois", "ambos" and the hundreds, of one form in the tables, take the
// feminine of the noun they count; before a masculine noun they stay.
TEST_F(PortugueseFormsTest, NumbersTakeTheGenderOfTheirNoun) {
    const CNodeRef hours = Word("hora", kPosNoun, 4,
                                {{kAttrGender, kValueGenFeminine}, {kAttrNumber, kValueNumPlural}});
    const CNodeRef books = Word("livro", kPosNoun, 1, {{kAttrNumber, kValueNumPlural}});
    // "três" has no feminine form and stays the same beside "hora".
    const struct {
        const char* number;
        CNodeRef noun;
        const char* result;
    } cases[] = {
        {"dois", hours, "duas"}, {"ambos", hours, "ambas"}, {"duzentos", hours, "duzentas"},
        {"dois", books, "dois"}, {"três", hours, "três"},
    };
    for (const auto& c : cases) {
        const CNodeRef number =
            Word(c.number, kPosQuantifier, 5, {{kAttrAgreeWith, root_.SetNodeRefAttr(c.noun)}});
        EXPECT_EQ(Nominal(number, nullptr), c.result) << c.number;
    }
}

TEST_F(PortugueseFormsTest, LabelsComeFromTheTables) {
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 1)), "1sg");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 24)), "PInf");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosPossessiveAdjective, 1)), "Forms");
    // The article has no label here, which gives an empty string, not an error.
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosArticle, 1)), "");
}

} // namespace
