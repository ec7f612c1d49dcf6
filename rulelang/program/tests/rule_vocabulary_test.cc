/*
 * Registers the rule vocabulary over a small catalogue written on the spot and checks which token
 * and code each word ends up with. The suite setup writes and opens that catalogue first, because
 * registration takes the part-of-speech texts from it. One test fills a table of its own, while
 * the other uses the process-wide table and shows that a second registration does nothing. Since a
 * later registration of a word replaces an earlier one, many expected values depend on the order
 * in which groups of words are registered.
 */
#include "rulelang/program/rule_vocabulary.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "core/message_catalog_writer.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/program/rule_tokens.h"

namespace {

// The vocabulary over a fixture catalogue whose part-of-speech texts try
// the order of registration: "Adv" (code 5) takes over a fixed word,
// "Plural" (code 3) is taken back by a morphology form, "Shared" stands for
// codes 4 and 6, code 2 has one text twice, and the codes without texts
// read "***".
class RuleVocabularyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held by a static pointer because the directory must last for the whole suite, longer
        // than any one fixture object.
        directory_ = new TempDirectory();
        InitFileAreas(directory_->Path().c_str());
        CMessageCatalogWriter writer;
        // The two texts of a code stand at 167 + 3 * code and the number after it: code 1 reads
        // 170 and 171, code 5 reads 182 and 183. Group 10 reuses number 170 to show that its text,
        // "Nombre", stays out of the vocabulary.
        for (const char* line : {"count 480", "group 9", "170 Noun", "171 nouns", "173 Pronoun",
                                 "174 Pronoun", "176 Verb", "177 Plural", "179 Shared",
                                 "182 Adverb", "183 Adv", "185 Shared", "group 10", "170 Nombre"}) {
            ASSERT_EQ(writer.AddSourceLine(line), CATALOG_WRITE_OK) << line;
        }
        // The file is written to the home area that InitFileAreas has just set up, and must be
        // complete before the next line opens it.
        ASSERT_EQ(writer.Write(AREA_HOME, CMessageCatalog::kFileName), CATALOG_WRITE_OK);
        ASSERT_TRUE(GlobalMessageCatalog().Open(CMessageCatalog::kFileName));
    }
    static void TearDownTestSuite() {
        // The global catalogue is pointed elsewhere before the directory that holds its file is
        // deleted.
        GlobalMessageCatalog().Open("NONE.MNU");
        delete directory_;
    }

    static TempDirectory* directory_;
};

TempDirectory* RuleVocabularyTest::directory_ = nullptr;

TEST_F(RuleVocabularyTest, WordsWithTheirTokensAndCodes) {
    // A local table keeps the words looked up here out of the process-wide one, whose entries the
    // other test counts.
    CRuleSymbolTable table;
    RegisterRuleVocabulary(table);
    // Where several codes claim a word, the last one registered wins: "Shared" gives 6 and not 4,
    // and "***" ends at 20. Lookup respects case, so "if" is a keyword and "If" a plain
    // identifier.
    const struct {
        const char* word;
        std::int32_t token;
        std::int32_t code;
    } cases[] = {
        // Parts of speech, in the order of registration.
        {"Noun", T_PART_OF_SPEECH, 1},
        {"nouns", T_PART_OF_SPEECH, 1},
        {"Pronoun", T_PART_OF_SPEECH, 2},
        {"Adv", T_PART_OF_SPEECH, 5},
        {"Plural", T_MORPH_FORM, 1},
        {"Shared", T_PART_OF_SPEECH, 6},
        {"***", T_PART_OF_SPEECH, 20},
        {"NonGrammatical", T_PART_OF_SPEECH, 17},
        {"Nombre", T_IDENTIFIER, 0},
        // Keywords and the fixed words.
        {"if", T_IF, 0},
        {"If", T_IDENTIFIER, 0},
        {"else", T_ELSE, 0},
        {"Verbal", T_VERBAL, 0},
        {"Phrasal", T_VERBAL, 1},
        {"Child", T_CHILD, 2},
        {"PChild", T_CHILD, 5},
        {"Procedure", T_PROCEDURE, 0},
        {"REDUCESETXXX", T_PROCEDURE, 1},
        {"RefAttr", T_REF_ATTR, 0},
        {"VERBFRAME", T_VERBFRAME, 0},
        {"ALL", T_ALL, 0},
        {"AddPunct", T_ADD_PUNCT, 0},
        {"VerbAction", T_VERB_ACTION, 0},
        // Verb-frame words: the opcode.
        {"Obj", T_FRAME_SLOT, 102},
        {"Particle", T_FRAME_SLOT, 101},
        {"Make", T_FRAME_MAKE, 96},
        {"MakeAdverb", T_FRAME_MAKE, 111},
        {"AddObj", T_ADD_OBJ, 97},
        {"Delete", T_FRAME_EDIT, 105},
        {"AddParticle", T_FRAME_EDIT, 109},
        // Intrinsics and globals.
        {"InflectWord", T_INTRINSIC, 300},
        {"CheckVerbAntecedent", T_INTRINSIC, 304},
        {"IsQuestion", T_GLOBAL_VARIABLE, 0},
        {"Audience", T_GLOBAL_VARIABLE, 7},
        // Attributes, by their printed names but for the renamed ones.
        {"Word", T_ATTRIBUTE, 0},
        {"Question", T_ATTRIBUTE, 18},
        {"Particle2", T_ATTRIBUTE, 19},
        {"HumanFlag", T_ATTRIBUTE, 46},
        {"IsFromPhrase", T_ATTRIBUTE, 66},
        {"VerbSubject", T_NODE_REF_ATTRIBUTE, 28},
        {"DOPron", T_NODE_REF_ATTRIBUTE, 31},
        {"SupplementId", T_IDENTIFIER, 0},
        {"Parenthetical", T_IDENTIFIER, 0},
        {"QuoteMark", T_IDENTIFIER, 0},
        {"FormatData", T_IDENTIFIER, 0},
        {"PrecedingWords", T_IDENTIFIER, 0},
        // Constants.
        {"DisambiguationStage", T_CONSTANT, 1},
        {"LexicalRules", T_CONSTANT, 6},
        {"VerbFrameStage", T_CONSTANT, 8},
        {"None", T_CONSTANT, 0},
        {"TNS_Present", T_CONSTANT, 1000},
        {"MOOD_Imperative", T_CONSTANT, 1006},
        {"MOOD_Subjunctive", T_CONSTANT, 1050},
        {"SX_Comparative", T_CONSTANT, 1013},
        {"SX_Instument", T_CONSTANT, 1057},
        {"Human", T_CONSTANT, 1070},
        {"TNS_AdjFromPastPart", T_CONSTANT, 1099},
        {"Imperative", T_MORPH_FORM, 29},
        {"Comparative", T_MORPH_FORM, 35},
        // Node types.
        {"WordNode", T_NODE_TYPE_NAME, 50},
        {"End", T_NODE_TYPE_NAME, 54},
        {"StringNode", T_NODE_TYPE_NAME, 56},
        {"AuxNode", T_NODE_TYPE_NAME, 57},
        {"ParticleNode", T_NODE_TYPE_NAME, 141},
        {"IntensifierBar", T_NODE_TYPE_NAME, 153},
        {"Root", T_IDENTIFIER, 0},
        {"Reserve6", T_IDENTIFIER, 0},
        {"Reserve7", T_NODE_TYPE_NAME, 138},
        {"Unknown", T_IDENTIFIER, 0},
        // Punctuation, morphology forms and features.
        {"Comma", T_PUNCT_NAME, 44},
        {"Ellipsis", T_PUNCT_NAME, 1},
        {"BackSlash", T_PUNCT_NAME, 92},
        {"P_Or", T_PUNCT_NAME, -90},
        {"Nominative", T_MORPH_FORM, 0},
        {"Diminutive", T_MORPH_FORM, 71},
        {"Animate", T_FEATURE, 0},
        {"Unit", T_FEATURE, 31},
        {"TakesDative", T_FEATURE, 5},
        {"ForceDative", T_FEATURE, 5},
        {"PProMasculine", T_FEATURE, 7},
        {"PrepGenitive", T_FEATURE, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.Lookup(c.word), c.token) << c.word;
        // Identifier rows stop at the token: the word is not in the vocabulary, so the 0 in the
        // code column is only a filler and is not compared.
        if (c.token != T_IDENTIFIER) {
            const CRuleSemValue value = table.LookupOrAdd(c.word);
            // The kind is checked as well, since a value can also hold text, as the identifier
            // inserted in the next test does.
            EXPECT_EQ(value.Kind(), CRuleSemValue::kKindCode) << c.word;
            EXPECT_EQ(value.AsInt(), c.code) << c.word;
        }
    }
    // Words registered more than once must not leave an error in the table.
    EXPECT_EQ(table.GetError(), 0);
}

TEST_F(RuleVocabularyTest, RegisteredOncePerProcess) {
    RegisterRuleSymbols();
    CRuleSymbolTable& table = RuleSymbolTable();
    const std::uint32_t count = table.GetCount();
    EXPECT_EQ(table.Lookup("Adv"), T_PART_OF_SPEECH);
    // Replaces the entry with a marker that a second registration would overwrite with
    // T_PART_OF_SPEECH. The word exists already, so the count stays the same.
    table.Insert("Adv", T_IDENTIFIER, CRuleSemValue(CDynString("Adv")));

    RegisterRuleSymbols();
    EXPECT_EQ(table.GetCount(), count);
    EXPECT_EQ(table.Lookup("Adv"), T_IDENTIFIER) << "nothing was registered again";
    // Puts back the entry with code 5, as the fixture catalogue gives it, because the table
    // outlives this test. The checks above are EXPECT, so this line runs even when one of them
    // fails.
    table.Insert("Adv", T_PART_OF_SPEECH, CRuleSemValue(5));
}

} // namespace
