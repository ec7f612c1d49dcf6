/*
 * Fills analyzed words with entries, selects one as the analysed entry and asks about roots, parts
 * of speech, marks and pairs. Once an entry is selected, GetRoot and HasPartOfSpeech answer from
 * it; before that they answer from the entries. A failed selection by part of speech or detail
 * leaves the old choice in place, while an index out of range drops it.
 */
#include "model/analyzed_word.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/entry_ref_array.h"
#include "model/tests/test_text.h"

namespace {

// Fills the fields the tests search by and leaves the others empty. The specs are parsed into the
// entry after construction, since the constructor takes values, not their text form.
CDictEntryRef MakeEntry(const char* root, std::uint8_t partOfSpeech, const char* specs = "",
                        const char* note = "", const char* alt = "") {
    CDictEntryRef entry(CDynString(root), partOfSpeech, 0, CAttrValues(), CFeatureBits(),
                        CDynString(alt), CDynString(), CDynString(note));
    entry.AttrSpecsRef().Parse(CDynString(specs));
    return entry;
}

TEST(AnalyzedWordTest, GermanSelectEntryOfSixteenPicksTheSuffixEntry) {
    CAnalyzedWord word(kLangGerman, kLangEnglish);
    // This entry carries code 16 itself and comes first, yet the German search for 16 must pass it
    // over for the one marked Suffix.
    word.AddEntry(MakeEntry("ung", 16));
    word.AddEntry(MakeEntry("heit", 1, "+Suffix"));
    word.AddEntry(MakeEntry("Haus", 1));

    EXPECT_TRUE(word.SelectEntry(16));
    EXPECT_EQ(Text(word.GetAnalysedRoot()), "heit");
    // Its own part of speech does not select the suffix entry.
    EXPECT_TRUE(word.SelectEntry(1));
    EXPECT_EQ(Text(word.GetAnalysedRoot()), "Haus");

    // Alone in the word, the suffix entry shows that a search for 1 finds nothing rather than
    // falling back to it.
    CAnalyzedWord onlySuffix(kLangGerman, kLangEnglish);
    onlySuffix.AddEntry(MakeEntry("heit", 1, "+Suffix"));
    EXPECT_FALSE(onlySuffix.SelectEntry(1));
    EXPECT_FALSE(onlySuffix.HasAnalysedEntry());
}

TEST(AnalyzedWordTest, OtherLanguagesSelectByPartOfSpeechWithoutNote) {
    CAnalyzedWord word(kLangEnglish, kLangGerman);
    // Entry a has the code and comes first, but its note text rules it out, so b is chosen.
    word.AddEntry(MakeEntry("a", 16, "+Suffix", "note"));
    word.AddEntry(MakeEntry("b", 16, "+Suffix"));
    EXPECT_TRUE(word.SelectEntry(16));
    EXPECT_EQ(Text(word.GetAnalysedRoot()), "b");
    // A failed selection keeps the analysed entry.
    EXPECT_FALSE(word.SelectEntry(3));
    EXPECT_EQ(Text(word.GetAnalysedRoot()), "b");
}

TEST(AnalyzedWordTest, TheAnalysedEntryAnswersForTheWord) {
    CAnalyzedWord word(kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("walk", 2));
    word.AddEntry(MakeEntry("walker", 1));
    EXPECT_EQ(Text(word.GetRoot()), "walk");
    EXPECT_FALSE(word.HasAnalysedEntry());
    // With no analysed entry the question goes to the entries, so walker in second place is
    // enough. After SelectEntryAt(1) walk no longer counts and code 2 is denied.
    EXPECT_TRUE(word.HasPartOfSpeech(1));

    word.SelectEntryAt(1);
    EXPECT_TRUE(word.HasAnalysedEntry());
    EXPECT_EQ(Text(word.GetRoot()), "walker");
    EXPECT_TRUE(word.HasPartOfSpeech(1));
    EXPECT_FALSE(word.HasPartOfSpeech(2));
    EXPECT_EQ(word.GetCommonPartOfSpeech(), 1);
    EXPECT_EQ(word.GetAnalysedEntry().GetBody(), word.GetEntryAt(1).GetBody());

    // With two entries, 9 is out of range; this clears the choice, unlike a SelectEntry that finds
    // nothing.
    word.SelectEntryAt(9);
    EXPECT_FALSE(word.HasAnalysedEntry());
    EXPECT_TRUE(word.GetAnalysedEntry().IsEmpty());
}

TEST(AnalyzedWordTest, KeepPartOfSpeechAsksTheEntriesNotTheAnalysedEntry) {
    CAnalyzedWord word(kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("a", 1, "", "note"));
    word.AddEntry(MakeEntry("b", 2));
    word.SelectEntryAt(0);
    // The word says yes here through its analysed entry, although that entry has a note.
    ASSERT_TRUE(word.HasPartOfSpeech(1));
    // Only an entry with a note text has the code, so nothing is kept.
    EXPECT_FALSE(word.KeepPartOfSpeech(1));
    EXPECT_EQ(word.GetEntryCount(), 2);
    EXPECT_EQ(Text(word.GetEntryRoot(1)), "b");
}

TEST(AnalyzedWordTest, SelectionByDetailUsesTheAlternativeText) {
    CAnalyzedWord word(kLangFrench, kLangEnglish);
    word.AddEntry(MakeEntry("a", 1, "", "", "x"));
    word.AddEntry(MakeEntry("b", 2, "", "", "y"));
    word.AddEntry(MakeEntry("c", 3, "", "", "y"));
    EXPECT_EQ(Text(word.GetEntryDetail(1)), "y");
    EXPECT_TRUE(word.SelectEntryByDetail(CDynString("y")));
    EXPECT_EQ(Text(word.GetAnalysedRoot()), "b");
    EXPECT_TRUE(word.SelectEntryByDetailAndPos(CDynString("y"), 3));
    EXPECT_EQ(Text(word.GetAnalysedRoot()), "c");
    // Detail and part of speech must meet in one entry: x belongs to a with code 1, while code 2
    // belongs to b with y.
    EXPECT_FALSE(word.SelectEntryByDetailAndPos(CDynString("x"), 2));
    // The comparison minds case. Both failures leave c analysed, so the alternative text is still
    // y.
    EXPECT_FALSE(word.SelectEntryByDetail(CDynString("X")));
    EXPECT_EQ(Text(word.GetAnalysedAltText()), "y");
}

TEST(AnalyzedWordTest, TheAnalysedEntryCannotBeMarked) {
    CAnalyzedWord word(kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("a", 1));
    word.AddEntry(MakeEntry("b", 1));
    word.SelectEntryAt(0);
    // The call reports success for the analysed entry but its mark stays 0, so the removal below
    // keeps it and drops entry b.
    EXPECT_TRUE(word.SetEntryMark(0, 1));
    EXPECT_EQ(word.IsEntryMarked(0), 0);
    EXPECT_TRUE(word.SetEntryMark(1, 1));
    EXPECT_EQ(word.IsEntryMarked(1), 1);
    word.RemoveMarkedEntries();
    EXPECT_EQ(word.GetEntryCount(), 1);
}

TEST(AnalyzedWordTest, CommonPartOfSpeechAllowsSlots) {
    struct Case {
        std::uint8_t first;
        std::uint8_t second;
        const char* secondNote;
        std::uint8_t common;
    };
    // A second code of 11, or a note text on the second entry, lets the first entry's code stand;
    // the plain codes 1 and 2 have nothing in common and give 0.
    const Case cases[] = {
        {1, 1, "", 1},
        {1, 11, "", 1},
        {1, 2, "note", 1},
        {1, 2, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.first} << "/" << int{c.second});
        CAnalyzedWord word(kLangEnglish, kLangGerman);
        word.AddEntry(MakeEntry("a", c.first));
        word.AddEntry(MakeEntry("b", c.second, "", c.secondNote));
        EXPECT_EQ(word.GetCommonPartOfSpeech(), c.common);
    }
}

TEST(AnalyzedWordTest, ClearEntriesEmptiesEverything) {
    CAnalyzedWord word(kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("a", 1));
    word.SelectEntryAt(0);
    word.AddPair(1, 2);
    word.SetExtText(CDynString("t"));
    word.SetExtText2(CDynString("u"));
    word.ClearEntries();
    EXPECT_EQ(word.GetEntryCount(), 0);
    EXPECT_FALSE(word.HasAnalysedEntry());
    EXPECT_EQ(word.GetPairCount(), 0u);
    EXPECT_FALSE(word.HasExtText2());
    EXPECT_EQ(Text(word.GetExtText()), "");
}

TEST(AnalyzedWordTest, CloneSharesTheAnalysedEntry) {
    CAnalyzedWord word(kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("a", 1));
    word.SelectEntryAt(0);
    word.AddPair(4, 5);
    CWordBodyBase* clone = word.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetAnalysedEntry().GetBody(), word.GetEntryAt(0).GetBody());
    EXPECT_EQ(clone->GetPair(0), (CIntPair{4, 5}));
    // Clone answers a base pointer, so the cast checks that the derived class was kept; the caller
    // owns the object and deletes it.
    EXPECT_NE(dynamic_cast<CAnalyzedWord*>(clone), nullptr);
    delete clone;
}

} // namespace
