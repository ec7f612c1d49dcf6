/*
 * Drives a sentence document through filling, moving, reading and storing texts, searching for
 * sentences to translate, and emptying. The document has one current sentence; appending and
 * storing leave it at the sentence they touched, and the tests rely on this when they change
 * Current() right after such a call. Its error state is sticky: once a code is set, moves, reads
 * and appends fail until ClearError returns the code and resets it.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/sentence_document.h"
#include "documents/tests/mdf_test_support.h"

namespace {

class SentenceDocumentTest : public ScratchAreaTest {
protected:
    // The document's scratch files go to the test's own temporary area.
    void SetUp() override {
        ScratchAreaTest::SetUp();
        document_ = std::make_unique<CSentenceDocument>();
    }

    // A document holding `sources`, each appended with AppendSentence.
    void Fill(const std::vector<const char*>& sources) {
        // A failed ASSERT_TRUE leaves this helper alone; the test that called it carries on with
        // fewer sentences.
        for (const char* source : sources) {
            ASSERT_TRUE(document_->AppendSentence(source));
        }
    }

    std::string SourceAt(std::int32_t index) {
        CDynString text;
        // An EXPECT, because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(document_->GetSentenceText(kTextSource, index, text)) << index;
        return Text(text);
    }

    // Held by pointer because a plain member would be built together with the fixture, before
    // SetUp has prepared the scratch area.
    std::unique_ptr<CSentenceDocument> document_;
};

TEST_F(SentenceDocumentTest, ANewDocumentIsEmptyAndUntitled) {
    EXPECT_EQ(document_->GetCount(), 0);
    EXPECT_EQ(document_->GetIndex(), -1);
    EXPECT_FALSE(document_->HasError());
    EXPECT_FALSE(document_->IsModified());
    EXPECT_EQ(Text(document_->GetName()), "");
    std::int32_t source = 0;
    std::int32_t target = 0;
    document_->GetLanguagePair(source, target);
    EXPECT_EQ(source, 1000);
    EXPECT_EQ(target, 1001);
    EXPECT_EQ(document_->GetOptions().GetKind(), OptionSet::kProjectKind);
    EXPECT_EQ(document_->Current(), nullptr);
    EXPECT_FALSE(document_->First());
    EXPECT_EQ(document_->NextSentence(), nullptr);
}

// Reading index 0 or 1 just past the last record adds an empty one: with one record, index 1
// succeeds and the count becomes 2. Index 1 in an empty document also adds a record, but it still
// misses its target, so the call fails with kDocumentNoSentence. Higher indexes past the end fail
// without adding a record or setting an error.
TEST_F(SentenceDocumentTest, GetSentenceTextAppendsOnlyForTheFirstTwoIndexes) {
    const struct {
        std::int32_t records;
        std::int32_t index;
        bool answer;
        std::int32_t count_after;
        std::int32_t error;
    } cases[] = {
        {0, 0, true, 1, 0},  {1, 1, true, 2, 0},  {0, 1, false, 1, kDocumentNoSentence},
        {0, 2, false, 0, 0}, {2, 5, false, 2, 0},
    };
    for (const auto& c : cases) {
        CSentenceDocument document;
        for (std::int32_t i = 0; i < c.records; ++i) {
            ASSERT_TRUE(document.AppendSentence("x"));
        }
        // Filled beforehand to show that the output is emptied on success and on failure alike.
        CDynString text("stale");
        EXPECT_EQ(document.GetSentenceText(kTextTranslation, c.index, text), c.answer)
            << c.records << " records, index " << c.index;
        EXPECT_EQ(Text(text), "");
        EXPECT_EQ(document.GetCount(), c.count_after) << c.records << " records, index " << c.index;
        EXPECT_EQ(document.ClearError(), c.error) << c.records << " records, index " << c.index;
    }
}

TEST_F(SentenceDocumentTest, GetSentenceTextChoosesTheTextByKind) {
    Fill({"one", "two"});
    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 0, "uno"));
    // Storing the translation left sentence 0 current, so this changes its kind. The stored uno
    // stays in the record but is passed over from now on, as the document goes by the kind first.
    document_->Current()->kind = kSentenceKeptAsIs;
    CDynString text;
    ASSERT_TRUE(document_->GetSentenceText(kTextTranslation, 0, text));
    EXPECT_EQ(Text(text), "one") << "a kept sentence gives its source";
    ASSERT_TRUE(document_->GetSentenceText(kTextTranslation, 1, text));
    EXPECT_EQ(Text(text), "two") << "no translation yet";
    // The qa text has no fallback to the source: when it is empty the call answers false and
    // empties the output.
    EXPECT_FALSE(document_->GetSentenceText(kTextQa, 1, text));
    EXPECT_EQ(Text(text), "");
}

TEST_F(SentenceDocumentTest, StoringTextsFollowsTheSentenceKind) {
    Fill({"one", "", "three"});
    ASSERT_TRUE(document_->Seek(1));
    EXPECT_EQ(document_->Current()->kind, kSentenceKeptAsIs) << "an empty text is kept as is";
    // Clears the flag that the appends may have set, so that the later check proves the stores set
    // it.
    document_->SetModified(false);

    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 0, "uno"));
    ASSERT_TRUE(document_->SetSentenceText(kTextSource, 0, "One"));
    EXPECT_EQ(Text(document_->Current()->translation), "") << "a new source drops the translation";
    EXPECT_TRUE(document_->IsModified());

    // A new source for a kept sentence is copied into its translation, where a sentence to
    // translate would lose it. Storing a translation then turns the kept sentence into one to
    // translate.
    ASSERT_TRUE(document_->SetSentenceText(kTextSource, 1, "Two"));
    EXPECT_EQ(Text(document_->Current()->translation), "Two") << "kept: the source stands";
    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 1, "dos"));
    EXPECT_EQ(document_->Current()->kind, kSentenceToTranslate);

    ASSERT_TRUE(document_->SetSentenceText(kTextQa, 2, "tres"));
    EXPECT_EQ(Text(document_->Current()->qa_text), "tres");
    // The call answers true although the extra text is not stored. Tests that need one set it
    // through Current().
    ASSERT_TRUE(document_->SetSentenceText(kTextExtra, 2, "ignored"));
    EXPECT_EQ(Text(document_->Current()->extra_text), "");

    CSentenceDocument empty;
    // Index 0 of an empty document is accepted, and the record is added on the way.
    ASSERT_TRUE(empty.SetSentenceText(kTextSource, 0, "first"));
    EXPECT_EQ(empty.GetCount(), 1);
}

TEST_F(SentenceDocumentTest, ResetTranslationsByKind) {
    Fill({"one", "two", "three"});
    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 0, "uno"));
    document_->Current()->extra_text = "note";
    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 1, "dos"));
    document_->Current()->kind = kSentenceKeptAsIs;
    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 2, "tres"));
    ASSERT_TRUE(document_->Seek(1));

    // A sentence to translate loses its translation and its extra text. A kept one gets its source
    // as translation instead, so dos at index 1 turns into two.
    ASSERT_TRUE(document_->ResetAllTranslations());
    EXPECT_EQ(document_->GetIndex(), 1) << "back where it was";
    EXPECT_EQ(Text(document_->Current()->translation), "two");
    ASSERT_TRUE(document_->Seek(0));
    EXPECT_EQ(Text(document_->Current()->translation), "");
    EXPECT_EQ(Text(document_->Current()->extra_text), "");

    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 2, "tres"));
    // Acts on sentence 2, because the store just before made it the current one.
    document_->ResetCurrentTranslation();
    EXPECT_EQ(Text(document_->Current()->translation), "");
}

TEST_F(SentenceDocumentTest, FindingSentencesToTranslate) {
    // The searches differ in what they pass over. FindTranslatable accepts the lone paragraph code
    // at 0. FindUntranslated wants more than codes, and the blanks at 1 are enough.
    // NextNonEmptySentence wants visible text, so it goes on past the empty kept sentence at 2 and
    // the translated one at 3 to reach 4.
    Fill({"<pa1n1024>", "<pa1n1024> <cb1l1> ", "", "Done.", "<pa1n1024>Open.", "Last."});
    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 3, "Hecho."));
    document_->Current()->kind = kSentenceToTranslateToo;

    ASSERT_TRUE(document_->First());
    ASSERT_TRUE(document_->FindTranslatable());
    EXPECT_EQ(document_->GetIndex(), 0) << "the current sentence counts";
    ASSERT_TRUE(document_->FindUntranslated());
    EXPECT_EQ(document_->GetIndex(), 1) << "codes only are passed over";
    ASSERT_TRUE(document_->First());
    ASSERT_TRUE(document_->NextNonEmptySentence());
    EXPECT_EQ(document_->GetIndex(), 4) << "codes and blanks, kept and translated are passed over";
    ASSERT_TRUE(document_->Seek(2));
    ASSERT_TRUE(document_->NextWithoutTranslation());
    EXPECT_EQ(document_->GetIndex(), 4);
    ASSERT_TRUE(document_->Seek(5));
    document_->Current()->kind = kSentenceKeptAsIs;
    // With the last sentence kept, nothing is left from index 5 on. The searches run forward
    // without wrapping round, so the untranslated sentence at 4 is not found.
    EXPECT_FALSE(document_->NextUntranslated());
    EXPECT_FALSE(document_->FindTranslatable());
}

TEST_F(SentenceDocumentTest, AnErrorStopsEveryStepUntilCleared) {
    Fill({"one", "two"});
    document_->SetError(kDocumentWriteFailed);
    EXPECT_FALSE(document_->Seek(0));
    EXPECT_FALSE(document_->Seek(1)) << "not even to where it stands";
    EXPECT_FALSE(document_->First());
    EXPECT_EQ(document_->NextSentence(), nullptr);
    EXPECT_EQ(document_->Current(), nullptr);
    EXPECT_FALSE(document_->FindTranslatable());
    EXPECT_FALSE(document_->NextNonEmptySentence());
    CDynString text;
    EXPECT_FALSE(document_->GetSentenceText(kTextSource, 0, text));
    EXPECT_FALSE(document_->AppendSentence("three"));
    // ClearError hands back the code and resets it, so the read that follows works again. The
    // count of 2 then shows that the refused append added nothing.
    EXPECT_EQ(document_->ClearError(), kDocumentWriteFailed) << "the first error stays";
    EXPECT_EQ(SourceAt(0), "one");
    EXPECT_EQ(document_->GetCount(), 2);
}

TEST_F(SentenceDocumentTest, TranslationEqualsQaIgnoresCodesAndEndBlanks) {
    Fill({"one"});
    ASSERT_TRUE(document_->SetSentenceText(kTextTranslation, 0, "<cb1l1> uno<cb1l0> "));
    ASSERT_TRUE(document_->SetSentenceText(kTextQa, 0, "uno"));
    EXPECT_TRUE(document_->TranslationEqualsQa());
    // Case still matters: Uno and uno are different texts.
    ASSERT_TRUE(document_->SetSentenceText(kTextQa, 0, "Uno"));
    EXPECT_FALSE(document_->TranslationEqualsQa());
}

TEST_F(SentenceDocumentTest, TenThousandSentencesKeepTheirTexts) {
    constexpr std::int32_t kCount = 10000;
    for (std::int32_t i = 0; i < kCount; ++i) {
        CProjectSentence sentence;
        // The cycles of 3, 2, 5 and 7 share no factor, so the pattern of kinds and filled texts
        // repeats only after 210 sentences. A text stored with the wrong neighbour therefore shows
        // up.
        sentence.kind = 1 + i % 3;
        sentence.source = ("<pa1n1024>Sentence " + std::to_string(i) + ".").c_str();
        sentence.translation = i % 2 == 0 ? ("Frase " + std::to_string(i)).c_str() : "";
        sentence.qa_text = i % 5 == 0 ? "qa" : "";
        sentence.extra_text = i % 7 == 0 ? "extra" : "";
        ASSERT_TRUE(document_->Append(sentence)) << i;
    }
    const auto check = [&](std::int32_t i) {
        const CProjectSentence* sentence = document_->Current();
        ASSERT_NE(sentence, nullptr);
        EXPECT_EQ(document_->GetIndex(), i);
        EXPECT_EQ(sentence->kind, 1 + i % 3) << i;
        EXPECT_EQ(Text(sentence->source), "<pa1n1024>Sentence " + std::to_string(i) + ".");
        EXPECT_EQ(Text(sentence->translation), i % 2 == 0 ? "Frase " + std::to_string(i) : "");
        EXPECT_EQ(Text(sentence->qa_text), i % 5 == 0 ? "qa" : "") << i;
        EXPECT_EQ(Text(sentence->extra_text), i % 7 == 0 ? "extra" : "") << i;
    };
    ASSERT_TRUE(document_->First());
    for (std::int32_t i = 0; i < kCount; ++i) {
        check(i);
        if (i + 1 < kCount) {
            ASSERT_NE(document_->NextSentence(), nullptr) << i;
        }
    }
    EXPECT_EQ(document_->NextSentence(), nullptr);
    // Jumps backwards from 9999 in steps of 997 down to 29, so that reading does not depend on
    // walking the sentences in order.
    for (std::int32_t i = kCount - 1; i >= 0; i -= 997) {
        ASSERT_TRUE(document_->Seek(i));
        check(i);
    }
    // The count is one past the last index. Seeking there fails but sets no error, so the document
    // stays usable.
    EXPECT_FALSE(document_->Seek(kCount));
    EXPECT_EQ(document_->ClearError(), 0);
}

TEST_F(SentenceDocumentTest, ResetEmptiesTheDocumentAndDeletesTheShadowFile) {
    Fill({"one", "two"});
    temp_.Write("shadow.tmp", "saved");
    // From here on the document is in charge of the file: Reset deletes it and forgets its name.
    document_->SetShadowFileName(CDynString((temp_ / "shadow.tmp").c_str()));
    document_->Reset();
    EXPECT_EQ(document_->GetCount(), 0);
    EXPECT_EQ(document_->GetIndex(), -1);
    EXPECT_EQ(document_->Current(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(temp_ / "shadow.tmp"));
    EXPECT_EQ(Text(document_->GetShadowFileName()), "");
    // A reset document can be filled again, and its indexes start from 0.
    Fill({"again"});
    EXPECT_EQ(SourceAt(0), "again");
}

} // namespace
