/*
 * Runs a TranslationSession against the real engine and the data in the build's run directory, not
 * against fakes. The suite first points the engine's program file name there, then the test lists
 * the pairs, translates a sentence, reverses the pair and looks the reversed pair up again. The
 * lookup must come back with the translator that is already open.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "engine/startup_sources.h"
#include "workbench/shell/translation_session.h"

namespace {

// The engine of this process starts as if its program lay in the run
// directory the build made (English and Spanish).
CDynString RunDirectoryProgram() {
    return CDynString((std::string(LV_RUN_DIR) + "/lvtrans").c_str());
}

std::string Narrow(const CWideString& text) {
    // The string is copied into the result before the temporary that owns the characters is
    // destroyed.
    return WideToDynString(text).GetStr();
}

class EngineDirectoryTest : public testing::Test {
protected:
    // Set once before the first test of the suite, and so before any session here looks for its
    // directory.
    static void SetUpTestSuite() { StartupSources().program_file_name = &RunDirectoryProgram; }
};

TEST_F(EngineDirectoryTest, EnglishSpanishRunDirectoryTranslatesBothWays) {
    TranslationSession session;
    ASSERT_TRUE(session.HasDirectory());
    session.SetInterfaceLang(9);
    // English-Spanish comes first; the other installed directions follow.
    const std::int32_t pairs = session.CountLanguagePairs();
    ASSERT_GE(pairs, 2);
    EXPECT_EQ(session.GetPairSource(0), 9);
    EXPECT_EQ(session.GetPairTarget(0), 10);
    // The count itself is one past the last index and answers -1.
    EXPECT_EQ(session.GetPairSource(pairs), -1);
    EXPECT_EQ(session.GetPairEngineLevel(0), 2);

    LanguagePairRef pair = session.GetLanguagePair(0);
    ASSERT_FALSE(pair.IsEmpty());
    EXPECT_EQ(std::string(pair.TranslateText("The black cat sleeps.").GetStr()),
              "El gato negro duerme.");
    EXPECT_EQ(Narrow(pair.GetName()), "English / Spanish");
    // Turns round the pair already held instead of opening another, so the number of open
    // translators stays 1.
    ASSERT_TRUE(pair.ReverseDirection());
    EXPECT_EQ(Narrow(pair.GetName()), "Spanish / English");
    EXPECT_EQ(session.GetOpenTranslatorCount(), 1);

    // The detailed name is the plain one followed by " - ", the engine's name, " Ver " and its
    // version.
    const std::string details = Narrow(session.GetPairName(0, true));
    EXPECT_EQ(details, Narrow(session.GetPairName(0, false)) + " - " +
                           Narrow(session.GetPairEngineName(0)) + " Ver " +
                           Narrow(session.GetPairEngineVersion(0)));

    // Asks for 10 to 9, the direction `pair` has since it was reversed, so the result has to be
    // equivalent to it.
    const LanguagePairRef found = session.FindLanguagePair(10, 9, session.GetPairEngineName(0),
                                                           session.GetPairEngineVersion(0));
    ASSERT_FALSE(found.IsEmpty());
    EXPECT_EQ(found.GetEngine(), pair.GetEngine()) << "the open translator serves";
    EXPECT_TRUE(found.IsEquivalent(pair));
}

} // namespace
