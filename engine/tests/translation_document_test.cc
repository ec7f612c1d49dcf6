#include "engine/translation_document.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/message_hook.h"
#include "documents/selector_conversion.h"
#include "documents/tests/conversion_test_support.h"
#include "documents/tests/mdf_test_support.h"
#include "engine/tests/abbreviation_engine.h"
#include "engine/tests/word_by_word.h"

namespace {

class TranslationDocumentTest : public SelectorTest {
protected:
    void SetUp() override {
        // The base fixture comes first, as the tests write their files and import through what it
        // sets up.
        SelectorTest::SetUp();
        session_ = engine_.NewSession();
    }

    static bool Import(CTranslationDocument& document, const std::string& path) {
        return document.ImportFile(CDynString(path.c_str()));
    }

    AbbreviationEngine engine_;
    std::int32_t session_ = -1;
};

// The same file is imported twice. With the engine "Dr." is known and the text gives two
// sentences; without it the stop ends a sentence and there are three. The engine must be set
// before the import, since the cutting happens there.
TEST_F(TranslationDocumentTest, TheEnginesAbbreviationsCutTheImportedSentences) {
    files_.Write("in.txt", "Dr. Smith came. He left.\n");
    CTranslationDocument withEngine;
    withEngine.SetEngine(&engine_, session_);
    ASSERT_TRUE(Import(withEngine, files_ / "in.txt"));
    EXPECT_EQ(SentenceSources(withEngine),
              (std::vector<std::string>{"<pa1n1024>Dr. Smith came. ", "He left."}));

    CTranslationDocument withoutEngine;
    ASSERT_TRUE(Import(withoutEngine, files_ / "in.txt"));
    EXPECT_EQ(SentenceSources(withoutEngine),
              (std::vector<std::string>{"<pa1n1024>Dr. ", "Smith came. ", "He left."}));
}

TEST_F(TranslationDocumentTest, AFailedConversionIsError100) {
    // A program directory with nothing in it leaves the converter unloadable, so the import fails
    // before any text is read.
    const TempDirectory empty;
    UseProgramDirectory(empty.Path());
    files_.Write("in.txt", "One\n");
    CTranslationDocument document;
    document.SetEngine(&engine_, session_);
    EXPECT_FALSE(Import(document, files_ / "in.txt"));
    EXPECT_TRUE(document.HasConversionError());
    EXPECT_EQ(document.TakeConversionError(), kSelectorNotLoaded);
    EXPECT_EQ(document.ClearError(), kDocumentEngineFilterFailed);
}

TEST_F(TranslationDocumentTest, ADocumentIsTranslatedSentenceBySentence) {
    files_.Write("in.txt", "Hello world.\nSee foo\n");
    CTranslationDocument document;
    document.SetEngine(&engine_, session_);
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    // Kept outside the loop, because each preparation starts from the format the sentence before
    // it left.
    CMdfCodeList format;
    for (std::int32_t i = 0; i < document.GetCount(); ++i) {
        CDynString source;
        ASSERT_TRUE(document.GetSentenceText(kTextSource, i, source));
        // The marked position is the count less one, so the output needs at least one pair. "See
        // foo" gives two pairs and position 1, which puts the literal codes round FOO.
        const CStringPairList output =
            WordByWord(document.PrepareSentence(engine_, session_, format, source));
        // The last word of each sentence is one the dictionaries lack.
        const CDynString translation = document.BuildTranslationMarkup(
            output, RecordOf(output, {output.GetCount() - 1}), CDynString(), CDynString());
        ASSERT_TRUE(document.SetSentenceText(kTextTranslation, i, translation));
    }
    CDynString translation;
    ASSERT_TRUE(document.GetSentenceText(kTextTranslation, 1, translation));
    EXPECT_EQ(Text(translation), "<pa1n1024>SEE <cz1l1>FOO<cz1l0>");
    ASSERT_TRUE(document.ExportFile(kTextTranslation, CDynString((files_ / "out.txt").c_str()),
                                    document.GetFormat()));
    // The literal codes belong to the stored markup and do not show in the exported plain text.
    EXPECT_EQ(FileContents(files_ / "out.txt"), "HELLO WORLD.\nSEE FOO\n");
}

// The hook is a lambda without captures, so the messages need a place with static lifetime that it
// can reach.
std::vector<std::string>& Reported() {
    static std::vector<std::string> reported;
    return reported;
}

// A translation longer than a sentence record holds would fail the whole
// document when it is stored: it is reported and left out, and the
// sentence stays untranslated.
TEST_F(TranslationDocumentTest, ATranslationTooLongToKeepLeavesTheSentenceAsItWas) {
    MessageHook = [](const char* text) { Reported().emplace_back(text); };
    CTranslationDocument document;
    CMdfCodeList format;
    const CStringPairList input =
        document.PrepareSentence(engine_, session_, format, CDynString("Word"));
    // Tries both sides of the limit: the greatest length is kept with no message, one character
    // more gives an empty translation and one message.
    for (const std::uint32_t length : {CTranslationDocument::kMostTranslationLength,
                                       CTranslationDocument::kMostTranslationLength + 1}) {
        Reported().clear();
        CStringPairList output;
        // With the input's own label and format no change of format arises, so no code adds to the
        // length and the result is exactly as long as the word.
        output.SetLabel(input.GetLabel());
        output.AddPair(CDynString(std::string(length, 'x').c_str()), input.GetSecond(0));
        const CDynString translation = document.BuildTranslationMarkup(output, RecordOf(output, {}),
                                                                       CDynString(), CDynString());
        const bool kept = length <= CTranslationDocument::kMostTranslationLength;
        EXPECT_EQ(translation.GetLength(), kept ? length : 0u);
        EXPECT_EQ(Reported().size(), kept ? 0u : 1u);
    }
    // The hook is global and would go on collecting in later tests. The checks in the loop are not
    // fatal, so a failed one still gets here.
    MessageHook = nullptr;
}

} // namespace
