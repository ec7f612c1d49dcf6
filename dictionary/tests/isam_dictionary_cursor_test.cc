/*
 * Checks how a cursor moves over the records of a dictionary and what it leaves in the word it
 * fills. SetUp makes the dictionary, closes it and opens it again, so the tests walk stored
 * records in the key order CASA, GATO, PERRO. The calls share the cursor's position: a step starts
 * where the last seek or step ended, and a call that answers false can empty the word and still
 * leave the cursor on a record.
 */
#include "dictionary/isam_dictionary_cursor.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/isam_dictionary.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "model/word_base_ref.h"

namespace {

// A dictionary of CASA, GATO and PERRO and a cursor on it.
class IsamDictionaryCursorTest : public IsamDictionaryFixture {
protected:
    void SetUp() override {
        Create({{"casa"}, {"gato"}, {"perro"}});
        dictionary_ = Make(CIsamDictionary::kOpenExisting);
        ASSERT_EQ(dictionary_->GetStatus(), 0);
        cursor_ = dictionary_->CreateCursor();
        ASSERT_NE(cursor_, nullptr);
        ASSERT_EQ(cursor_->GetStatus(), 0);
    }

    std::unique_ptr<CIsamDictionary> dictionary_;
    // Declared after the dictionary so that it is destroyed first, while the dictionary it was
    // made from still exists.
    std::unique_ptr<CDictionaryCursor> cursor_;
    CSimpleWordRef word_;
};

TEST_F(IsamDictionaryCursorTest, WalksTheHeadwordsInKeyOrder) {
    // DEDO is not there; it falls between CASA and GATO, and the cursor settles on the record
    // below it.
    ASSERT_TRUE(cursor_->SeekNearest(&word_, "DEDO"));
    EXPECT_EQ(Describe(word_), "casa/alt");
    ASSERT_TRUE(cursor_->Next(&word_));
    EXPECT_EQ(Describe(word_), "gato/alt");
    ASSERT_TRUE(cursor_->NextHeadword(&word_));
    EXPECT_EQ(Describe(word_), "perro/alt");
    EXPECT_FALSE(cursor_->Next(&word_));
    EXPECT_EQ(dictionary_->GetStatus(), 0);
    EXPECT_EQ(Describe(word_), "none");

    // The failed step emptied the word but left the cursor on PERRO, so one step back gives GATO.
    ASSERT_TRUE(cursor_->Previous(&word_));
    EXPECT_EQ(Describe(word_), "gato/alt");
    ASSERT_TRUE(cursor_->PreviousHeadword(&word_));
    EXPECT_EQ(Describe(word_), "casa/alt");
    EXPECT_FALSE(cursor_->Previous(&word_));
    EXPECT_EQ(dictionary_->GetStatus(), 0);
    EXPECT_EQ(cursor_->Origin(), 2);
}

TEST_F(IsamDictionaryCursorTest, SeekAnswersOnlyAHeadwordOfTheKey) {
    EXPECT_TRUE(cursor_->Seek(&word_, "GATO"));
    EXPECT_EQ(Describe(word_), "gato/alt");
    EXPECT_FALSE(cursor_->Seek(&word_, "GATOS"));
    EXPECT_EQ(Describe(word_), "none");
    // The cursor stands on GATO all the same.
    ASSERT_TRUE(cursor_->Next(&word_));
    EXPECT_EQ(Describe(word_), "perro/alt");
}

TEST_F(IsamDictionaryCursorTest, RereadFillsTheWordAgain) {
    ASSERT_TRUE(cursor_->SeekNearest(&word_, "GATO"));
    CWordBaseRef other(kLangSpanish, kLangEnglish);
    // Reread has to replace this entry; if it added to the word, Describe would not find gato
    // first.
    other.AddEntryFromText("stale");
    EXPECT_TRUE(cursor_->Reread(&other));
    EXPECT_EQ(Describe(other), "gato/alt");
}

TEST_F(IsamDictionaryCursorTest, LockHoldsTheRecordUntilUnlock) {
    ASSERT_TRUE(cursor_->Seek(&word_, "GATO"));
    ASSERT_TRUE(cursor_->Lock(&word_));
    EXPECT_EQ(Describe(word_), "gato/alt");
    cursor_->Unlock();
    EXPECT_EQ(dictionary_->GetStatus(), 0);
    // Nothing is locked any more.
    cursor_->Unlock();
    EXPECT_EQ(dictionary_->TakeStatus(), TBL_DATA_WASNT_LOCKED);
}

TEST(IsamDictionaryCursorWithoutDictionaryTest, AnswersFalse) {
    // Without a dictionary the cursor has status 1 from the start, and each call below answers
    // false.
    CIsamDictionaryCursor cursor(nullptr);
    CSimpleWordRef word;
    EXPECT_EQ(cursor.GetStatus(), 1);
    EXPECT_FALSE(cursor.SeekNearest(&word, "CASA"));
    EXPECT_FALSE(cursor.Next(&word));
    EXPECT_FALSE(cursor.Previous(&word));
    EXPECT_FALSE(cursor.Reread(&word));
    EXPECT_FALSE(cursor.Lock(&word));
}

} // namespace
