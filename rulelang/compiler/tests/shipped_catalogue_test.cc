// The texts that the compiler and the dictionary editor read from the
// message catalogue that the build writes into the run directory: every
// diagnostic and every feature label is there.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_catalog.h"
#include "rulelang/compiler/compiler_message_text.h"
#include "rulelang/compiler/rule_automaton.h"
#include "rulelang/compiler/tests/compiler_test_support.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

constexpr const char* kMissing = "***";

class ShippedCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        InitFileAreas(LV_RUN_DIR);
        ASSERT_TRUE(GlobalMessageCatalog().Open(CMessageCatalog::kFileName));
    }
    static void TearDownTestSuite() { GlobalMessageCatalog().Open("NONE.MNU"); }
};

TEST_F(ShippedCatalogueTest, EveryStateWithAMessageHasItsText) {
    for (std::int32_t message = 390; message <= 470; ++message) {
        EXPECT_NE(Str(GetMessageText(message, kCompilerMessageGroup)), kMissing) << message;
    }
    for (std::int32_t state = 0; state < RuleAutomaton().StateCount(); ++state) {
        const std::string text = Str(CompilerMessageText(state));
        EXPECT_NE(text, kMissing) << "state " << state;
        EXPECT_EQ(text.empty(), CompilerMessageNumber(state) == 0) << "state " << state;
    }
}

TEST_F(ShippedCatalogueTest, EveryFeatureWithANumberHasALabel) {
    // What the dictionary editor lists for English to Spanish: only the
    // four noun genders, which carry the number 0, read "***".
    for (std::int32_t partOfSpeech = kPosUnknown; partOfSpeech <= kPosNote; ++partOfSpeech) {
        CStringCodeFlagArray list;
        CollectFeatureSpecs(partOfSpeech, kLangEnglish, kLangSpanish, kCompilerMessageGroup, list);
        std::uint32_t missing = 0;
        for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
            missing += Str(list.GetAt(i).text) == kMissing ? 1 : 0;
        }
        EXPECT_EQ(missing, partOfSpeech == kPosNoun ? 4u : 0u) << "part of speech " << partOfSpeech;
    }
    // And every feature of any language pair.
    for (const CWordFeatureInfo& feature : WordFeatureTable()) {
        if (feature.catalogueNumber != 0) {
            EXPECT_NE(Str(GetMessageText(feature.catalogueNumber, kCompilerMessageGroup)), kMissing)
                << feature.name;
        }
    }
}

} // namespace
