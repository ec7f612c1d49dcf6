/*
 * Translates English sentences with the engine and compares the Spanish pane text that
 * SentenceFields makes of the results. The sentence is split into fields and turned into engine
 * text, the engine translates it, and its word list and sentence record are turned back into pane
 * text.
 */
#include <string>

#include <gtest/gtest.h>

#include "documents/tests/project_document_fixture.h"
#include "engine/interface/mt_api.h"
#include "engine/startup_sources.h"
#include "workbench/shell/translation_session.h"
#include "workbench/workspace/sentence_fields.h"
#include "workbench/workspace/tests/source_pane.h"

namespace {

// The engine of this process starts as if its program lay in the run
// directory the build made (English and Spanish).
CDynString RunDirectoryProgram() {
    return CDynString((std::string(LV_RUN_DIR) + "/lvtrans").c_str());
}

class SentenceFieldsEngineTest : public ProjectDocumentTest {
protected:
    // Runs once before the first test, so the program name is in place before a session is made.
    static void SetUpTestSuite() { StartupSources().program_file_name = &RunDirectoryProgram; }
};

TEST_F(SentenceFieldsEngineTest, AnEnglishSentenceComesBackAsSpanishPaneText) {
    TranslationSession session;
    session.SetInterfaceLang(9);
    ASSERT_GE(session.CountLanguagePairs(), 1);
    const LanguagePairRef forward = session.GetLanguagePair(0);
    ASSERT_FALSE(forward.IsEmpty());
    CEngineInterface& engine = *forward.GetEngine();

    const SourcePane pane(document(), document().GetPaneFormat());
    // The callback refers to pane, so pane must outlive fields.
    SentenceFields fields(
        document().GetPaneFormat(), forward,
        [&pane](const CTextPosition& position) { return pane.AttributesAt(position); });
    Fill({"The black cat sleeps in the small house.", "The zorblax sleeps.",
          "The arrow <eu0v+00008594> shows the door.", "The dog<eu0v+00008594> eats."});
    const struct {
        std::int32_t sentence;
        // In Windows-1252 bytes. The first literal is cut after \xF1, since the a behind it would
        // be read as another hex digit.
        const char* translation;
    } cases[] = {
        {1, "El gato negro duerme en la casa peque\xF1"
            "a."},
        {2, "El <cz1l1>zorblax<cz1l0> duerme."},
        // A character Windows-1252 lacks stays where it stood, touching
        // what it touched.
        {3, "La flecha <eu0v+00008594> muestra la puerta."},
        {4, "El perro<eu0v+00008594> come."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(fields.SetCurrentSentence(document(), c.sentence));
        // The fields must hold the current sentence before it is converted, and the list and the
        // record are both fetched after translating, because the conversion back needs the two
        // together.
        forward.SetSentence(fields.PaneTextToEngineText(PaneTextMode::kSource),
                            CSentenceRecordRef());
        ASSERT_EQ(engine.TranslateSentence(forward.GetSession()), 1) << c.translation;
        CStringPairList result;
        engine.GetTranslatedSentence(forward.GetSession(), result);
        CSentenceRecordRef record;
        engine.GetSentenceRecord(forward.GetSession(), record);
        EXPECT_EQ(Text(fields.EngineTextToPaneText(result, record)), c.translation);
        EXPECT_EQ(Text(fields.GetTrailingText()), "") << c.translation;
    }
}

} // namespace
