// The rule vocabulary over the message catalogue that the build writes into
// the run directory.

#include <cctype>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "core/value_records.h"
#include "model/tests/test_text.h"
#include "rulelang/program/rule_tokens.h"
#include "rulelang/program/rule_vocabulary.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// A word that the rule scanner reads as one: a letter, then letters, digits
// and underscores.
bool IsScannerWord(const std::string& text) {
    // The empty check must come before text[0] is used. The cast matters because isalpha is
    // undefined for negative char values, which accented letters can have.
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])) == 0) {
        return false;
    }
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

class RuleVocabularyCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The order matters: the file areas must be set before the catalogue is opened by its bare
        // name, and the catalogue must be open before registration reads its texts. A failed open
        // leaves the function before anything is registered.
        InitFileAreas(LV_RUN_DIR);
        ASSERT_TRUE(GlobalMessageCatalog().Open(CMessageCatalog::kFileName));
        RegisterRuleSymbols();
    }
    // The catalogue is global to the process, so it is pointed at another name when the suite
    // ends. The result is not checked.
    static void TearDownTestSuite() { GlobalMessageCatalog().Open("NONE.MNU"); }
};

TEST_F(RuleVocabularyCatalogueTest, TheCatalogueHasRoomForTheCompilersMessages) {
    // A lower bound, so the catalogue may grow without a change here.
    EXPECT_GE(GlobalMessageCatalog().GetMessageCount(), 471u);
}

TEST_F(RuleVocabularyCatalogueTest, FixedWordsKeepTheirTokens) {
    const struct {
        const char* word;
        std::int32_t token;
    } cases[] = {
        {"VERBFRAME", T_VERBFRAME},
        {"Obj", T_FRAME_SLOT},
        {"Adv", T_FRAME_SLOT},
        {"Particle", T_FRAME_SLOT},
        {"Make", T_FRAME_MAKE},
        {"MakeAdverb", T_FRAME_MAKE},
        {"AddObj", T_ADD_OBJ},
        {"AddParticle", T_FRAME_EDIT},
        {"VerbAction", T_VERB_ACTION},
        {"ALL", T_ALL},
        {"AddPunct", T_ADD_PUNCT},
        {"AddTargetWord", T_ADD_TARGET_WORD},
        {"AddSourceWord", T_ADD_SOURCE_WORD},
        {"NonGrammatical", T_PART_OF_SPEECH},
    };
    for (const auto& c : cases) {
        // Part-of-speech texts are registered over fixed words, so a catalogue text spelled "Adv"
        // would turn that row into T_PART_OF_SPEECH.
        EXPECT_EQ(RuleSymbolTable().Lookup(c.word), c.token) << c.word;
    }
}

TEST_F(RuleVocabularyCatalogueTest, EveryPartOfSpeechTextIsAWordOfItsCode) {
    // Runs before the loop because the display names compared there must come from the same
    // message group as the texts.
    LocalizePartOfSpeechNames(kRuleWordMessageGroup);
    CRuleSymbolTable& table = RuleSymbolTable();
    for (std::int32_t code = kPosUnknown; code <= kPosQuantifier; ++code) {
        const CStringPair texts = PartOfSpeechNames(code, kRuleWordMessageGroup);
        for (const CDynString& text : {texts.GetFirst(), texts.GetSecond()}) {
            EXPECT_TRUE(IsScannerWord(Text(text))) << code << " " << Text(text);
            EXPECT_EQ(table.Lookup(text), T_PART_OF_SPEECH) << code << " " << Text(text);
            EXPECT_EQ(table.LookupOrAdd(text).AsInt(), code) << Text(text);
        }
        EXPECT_EQ(Text(texts.GetFirst()), Text(PosDisplayName(code)))
            << "the first text is the display name";
        // The way back from name to code works only while no two codes share a first text.
        EXPECT_EQ(PosCodeFromDisplayName(texts.GetFirst()), code) << Text(texts.GetFirst());
    }
    // The alias records have display names of their own.
    EXPECT_NE(Text(PosDisplayName(22)), "***");
    EXPECT_NE(Text(PosDisplayName(23)), "***");
}

TEST_F(RuleVocabularyCatalogueTest, NoTextHidesAnotherWord) {
    // The fixed vocabulary has 486 words; the 42 part-of-speech texts add
    // 41, since "NonGrammatical" is one of the fixed words.
    EXPECT_EQ(RuleSymbolTable().GetCount(), 486u + 41u);
}

} // namespace
