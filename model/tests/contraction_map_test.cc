/*
 * Pins the map that ties the words of a sentence to their pieces when a word is split or
 * neighbours are joined. An entry holds a word number, the index of its own text, the index of the
 * whole word's text, and a start and length within that whole. Texts come from the caller's word
 * list or from strings kept in the map. Build makes one entry per word, after which splits, joins
 * and new texts rewrite entries and add strings, and the text form carries entries first and
 * strings second. Look-ups by word are compared with plain scans, for maps in word order and out
 * of it.
 */
#include "model/contraction_map.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/tests/test_text.h"

namespace {

// In place of a string index this value says that the text is taken from the word list. In the
// text form it is written as 65535.
constexpr std::uint32_t kList = CContractionMap::kFromWordList;

CStringPairList Words(std::initializer_list<const char*> words) {
    CStringPairList list;
    for (const char* word : words) {
        list.AddPair(word, "");
    }
    return list;
}

// A snapshot by value, so a test can compare a whole map at once or keep its state from before a
// call.
std::vector<CContractionEntry> Entries(const CContractionMap& map) {
    std::vector<CContractionEntry> entries;
    for (std::uint32_t i = 0; i < map.GetEntryCount(); ++i) {
        entries.push_back(map.GetEntry(i));
    }
    return entries;
}

std::vector<std::string> Strings(const CContractionMap& map) {
    std::vector<std::string> strings;
    for (std::uint32_t i = 0; i < map.GetStrings().GetCount(); ++i) {
        strings.push_back(Text(map.GetStrings().ElementAt(i)));
    }
    return strings;
}

// "del libro" with "del" split into "de" and "el".
class ContractionMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        map_.Build(words_);
        map_.AddSplit3(0, "del", "de", "el", 2);
    }

    // The list is kept because entries marked kList hold no text of their own, and look-ups need
    // the same words that Build was given.
    CStringPairList words_ = Words({"del", "libro"});
    CContractionMap map_;
};

} // namespace

TEST(ContractionMapBuildTest, OneEntryPerWordTakingItsTextFromTheList) {
    CContractionMap map;
    EXPECT_EQ(map.GetWordCount(), 0u);
    map.Build(Words({"del", "libro"}));
    // The length is that of the listed word, 3 for "del" and 5 for "libro", and the map stores no
    // strings yet.
    const std::vector<CContractionEntry> expected{{0, kList, kList, 0, 3}, {1, kList, kList, 0, 5}};
    EXPECT_EQ(Entries(map), expected);
    EXPECT_EQ(map.GetWordCount(), 2u);
    // Entry indexes outside the map give -1 as the word number and 0 as the start, so callers need
    // no range check of their own.
    EXPECT_EQ(map.GetWordIndex(2), -1);
    EXPECT_EQ(map.GetWordIndex(-1), -1);
    EXPECT_EQ(map.GetStart(5), 0);

    map.BuildFrom(Words({"x"}));
    EXPECT_EQ(map.GetEntryCount(), 3u) << "BuildFrom appends";
    map.Build(Words({"x"}));
    EXPECT_EQ(map.GetEntryCount(), 1u) << "Build empties first";
}

TEST_F(ContractionMapTest, SplitReplacesTheWordsEntryByItsPieces) {
    // Start and length measure the span inside "del", not the piece's own text: "el" has two
    // letters but covers just the one from position 2. The pieces are stored before the whole,
    // hence string indexes 0, 1 and 2.
    const std::vector<CContractionEntry> expected{
        {0, 0, 2, 0, 2}, {0, 1, 2, 2, 1}, {1, kList, kList, 0, 5}};
    EXPECT_EQ(Entries(map_), expected);
    EXPECT_EQ(Strings(map_), (std::vector<std::string>{"de", "el", "del"}));
    // A position belongs to the piece with the highest start not beyond it. Position 2 gives the
    // piece starting at 2, and position 1 the one starting at 0.
    EXPECT_EQ(map_.FindEntry(0, 2, 0), 1);
    EXPECT_EQ(map_.FindEntry(0, 1, 0), 0);
    EXPECT_EQ(map_.FindEntry(0, 2, 2), -1) << "the first entry index bounds the search";
    EXPECT_EQ(map_.FindEntry(2, 0, 0), -1);
    EXPECT_EQ(map_.CountEntries(0), 2u);
    EXPECT_EQ(map_.CountEntries(1), 1u);
    EXPECT_EQ(Text(map_.GetWordText(1, words_)), "el");
    // Entry 2 belongs to word 1, so its text is item 1 of the list. The split has moved entry
    // indexes and word numbers apart.
    EXPECT_EQ(Text(map_.GetWordText(2, words_)), "libro");
    EXPECT_EQ(Text(map_.GetWordText(3, words_)), "");
    EXPECT_EQ(Text(map_.GetWholeText(0, words_)), "del");
    EXPECT_EQ(Text(map_.GetWholeText(4, words_)), "");
    EXPECT_EQ(map_.GetStatus(), 0);
}

TEST_F(ContractionMapTest, TextRoundTrips) {
    CContractionMap copy;
    copy.FromText(map_.ToText());
    EXPECT_EQ(copy.GetStatus(), 0);
    EXPECT_EQ(Entries(copy), Entries(map_));
    EXPECT_EQ(Strings(copy), Strings(map_));
}

TEST_F(ContractionMapTest, ATextWithoutTheKeywordLeavesAnEmptyMapWithStatus1) {
    CDynString text;
    text.AppendField("3");
    // The fixture's map already has entries, so this also shows that a refused text does not leave
    // the old contents behind.
    map_.FromText(text);
    EXPECT_EQ(map_.GetEntryCount(), 0u);
    EXPECT_EQ(map_.GetStrings().GetCount(), 0u);
    EXPECT_EQ(map_.GetStatus(), 1);
}

TEST(ContractionMapTextTest, CountsBeyondTheFieldsPresentStopAtTheLastField) {
    CDynString text;
    text.AppendField("contract");
    text.AppendField("2000000000");
    // Five fields make one entry. The stated count of two thousand million has to end there, and
    // 300 and 257 keep their low 8 bits: 300 - 256 = 44 and 257 - 256 = 1.
    for (const char* field : {"0", "1", "2", "300", "257"}) {
        text.AppendField(field);
    }
    CContractionMap map;
    map.FromText(text);
    ASSERT_EQ(map.GetEntryCount(), 1u);
    EXPECT_EQ(map.GetEntry(0), (CContractionEntry{0, 1, 2, 44, 1})) << "8-bit start and length";
    EXPECT_EQ(map.GetStrings().GetCount(), 0u);

    CDynString strings;
    strings.AppendField("contract");
    strings.AppendField("0");
    strings.AppendField("2147483647");
    strings.AppendField("only");
    // The same map is loaded again and the entry from the first text is gone, so FromText starts
    // afresh. Fewer strings than stated is not an error, and the status is 0.
    map.FromText(strings);
    EXPECT_EQ(Strings(map), (std::vector<std::string>{"only"}));
    EXPECT_EQ(map.GetStatus(), 0);
}

// A field whose stated length runs past the end is never taken: counts as
// large as a text can state stop there instead of adding an element per
// round.
TEST(ContractionMapTextTest, AStuckFieldEndsTheCountedLoops) {
    const char* const stuck = "~99#ab";
    CDynString entries;
    entries.AppendField("contract");
    entries.AppendField("2147483647");
    entries.Append(stuck);
    CDynString strings;
    strings.AppendField("contract");
    strings.AppendField("0");
    strings.AppendField("2147483647");
    strings.Append(stuck);
    // The first text gets stuck while reading entries and the second while reading strings, so
    // both loops are covered.
    for (const CDynString& text : {entries, strings}) {
        CContractionMap map;
        map.FromText(text);
        EXPECT_EQ(map.GetEntryCount(), 0u);
        EXPECT_EQ(map.GetStrings().GetCount(), 0u);
    }
}

// Word numbers come from the text as they stand; arithmetic on them stays
// defined, and renumbering a map whose words go down refuses with status 1.
TEST(ContractionMapTextTest, WordNumbersAtTheEndsOfTheRange) {
    // Builds a map from word numbers alone: the keyword, the entry count, five fields for each
    // entry and a string count of 0.
    const auto mapOf = [](std::initializer_list<const char*> words) {
        CDynString text;
        text.AppendField("contract");
        text.AppendField(
            CDynString::FromULong(static_cast<std::uint32_t>(words.size()), 0, 0, ' '));
        for (const char* word : words) {
            for (const char* field : {word, "65535", "65535", "0", "1"}) {
                text.AppendField(field);
            }
        }
        text.AppendField("0");
        CContractionMap map;
        map.FromText(text);
        return map;
    };
    // The count is the last word number plus one, taken without signed overflow. 4294967295 is
    // stored as -1, which makes the count 0.
    EXPECT_EQ(mapOf({"2147483647"}).GetWordCount(), 2147483648u);
    EXPECT_EQ(mapOf({"4294967295"}).GetWordCount(), 0u);

    const CStringPairList words = Words({"a", "b", "c"});
    // 2147483648 does not fit a signed 32-bit number and becomes the lowest one, so the words run
    // 0, 1 and then far below zero. The refusal has to come before any entry is touched.
    CContractionMap falling = mapOf({"0", "1", "2147483648"});
    const std::vector<CContractionEntry> before = Entries(falling);
    falling.SetJoinedText(0, "ab", 1, words);
    EXPECT_EQ(falling.GetStatus(), 1);
    EXPECT_EQ(Entries(falling), before);

    CContractionMap last = mapOf({"2147483647"});
    last.SetJoinedText(2147483647, "ab", 1, words);
    EXPECT_EQ(last.GetStatus(), 1) << "the last word a text can name has no next one";
}

TEST_F(ContractionMapTest, SplittingASplitWordAgainKeepsTheWordsAfterIt) {
    // Strings 0 to 2 from the first split stay where they are, so the new pieces take 3 to 5 and
    // the whole takes 6. Both old entries of word 0 make way for three new ones.
    map_.AddSplit4(0, "del", "d", "e", "l", 1, 2);
    const std::vector<CContractionEntry> expected{
        {0, 3, 6, 0, 1}, {0, 4, 6, 1, 1}, {0, 5, 6, 2, 1}, {1, kList, kList, 0, 5}};
    EXPECT_EQ(Entries(map_), expected);
    EXPECT_EQ(map_.GetStatus(), 1) << "a word split twice is reported";
}

TEST(ContractionMapSplitTest, FourPiecesOfALaterWord) {
    CContractionMap map;
    map.Build(Words({"a", "abcdefgh", "z"}));
    // The digit in the method's name counts the texts, the whole plus its pieces, so AddSplit5
    // takes four pieces. Only three starts are passed because the first piece starts at 0; the
    // last one covers what is left, 8 - 6 = 2.
    map.AddSplit5(1, "abcdefgh", "ab", "cd", "ef", "gh", 2, 4, 6);
    const std::vector<CContractionEntry> expected{{0, kList, kList, 0, 1}, {1, 0, 4, 0, 2},
                                                  {1, 1, 4, 2, 2},         {1, 2, 4, 4, 2},
                                                  {1, 3, 4, 6, 2},         {2, kList, kList, 0, 1}};
    EXPECT_EQ(Entries(map), expected);
    // Position 5 falls in the piece that covers 4 and 5, which is entry 3 because the word before
    // it has an entry too.
    EXPECT_EQ(map.FindEntry(1, 5, 0), 3);
    EXPECT_EQ(map.GetWordCount(), 3u);
}

TEST(ContractionMapTargetTest, ANewTextForAWordOfOnePiece) {
    const CStringPairList words = Words({"the", "book"});
    CContractionMap map;
    map.Build(words);
    // Just the whole's index and the length change. The entry's own text still comes from the
    // list, and a second new text reuses string 0, so repeated changes do not pile up strings.
    map.SetWordText(1, "books", words);
    EXPECT_EQ(map.GetEntry(1), (CContractionEntry{1, kList, 0, 0, 5}));
    EXPECT_EQ(Text(map.GetWholeText(1, words)), "books");
    map.SetWordText(1, "tome", words);
    EXPECT_EQ(map.GetEntry(1), (CContractionEntry{1, kList, 0, 0, 4})) << "the string is replaced";
    EXPECT_EQ(Strings(map), (std::vector<std::string>{"tome"}));
    EXPECT_EQ(map.GetStatus(), 0);

    // No entry has word 5, and a new text is not a way to add one.
    map.SetWordText(5, "x", words);
    EXPECT_EQ(map.GetStatus(), 1);
}

TEST_F(ContractionMapTest, ANewTextForASplitWordSpreadsItsPiecesInProportion) {
    map_.SetWordText(0, "dello", words_);
    // The five letters are shared out as 3 and 2 without a gap, so the second piece starts where
    // the first ends. The whole takes string 3 and the pieces follow at 4 and 5, whereas a split
    // stores its whole last.
    EXPECT_EQ(map_.GetEntry(0), (CContractionEntry{0, 4, 3, 0, 3}));
    EXPECT_EQ(map_.GetEntry(1), (CContractionEntry{0, 5, 3, 3, 2}));
    EXPECT_EQ(map_.GetEntry(2), (CContractionEntry{1, kList, kList, 0, 5}));
    EXPECT_EQ(Strings(map_)[3], "dello");
}

TEST(ContractionMapTargetTest, JoiningTwoWordsRenumbersTheWordsAfterThem) {
    const CStringPairList words = Words({"de", "le", "livre"});
    CContractionMap map;
    map.Build(words);
    map.SetJoinedText(0, "du", 1, words);
    // Both words become pieces of word 0, each covering one letter of "du", and "livre" moves from
    // word 2 to word 1. Without the renumbering, word 1 would be missing from the map.
    const std::vector<CContractionEntry> expected{
        {0, 1, 0, 0, 1}, {0, 2, 0, 1, 1}, {1, kList, kList, 0, 5}};
    EXPECT_EQ(Entries(map), expected);
    EXPECT_EQ(Strings(map), (std::vector<std::string>{"du", "de", "le"}));
    EXPECT_EQ(map.GetStatus(), 0);

    // After the first join "livre" is word 1 and the last one, so this call finds nothing to join
    // it with.
    map.SetJoinedText(1, "x", 0, words);
    EXPECT_EQ(map.GetStatus(), 1) << "the last word has no next one to join";
}

TEST(ContractionMapTargetTest, JoiningThreePiecesWeighsTheirLengthsAndSurvivesEmptyTexts) {
    const CStringPairList words = Words({"ab", "c", "def"});
    CContractionMap map;
    map.Build(words);
    map.AddSplit3(0, "abc", "ab", "c", 2);
    map.SetJoinedText(0, "uvwxyz", 0, words);
    // The split word brings two pieces and its neighbour one. Their spans of 2, 1 and 3 follow one
    // another and add up to the 6 letters of the new text.
    const std::vector<CContractionEntry> expected{
        {0, 4, 3, 0, 2}, {0, 5, 3, 2, 1}, {0, 6, 3, 3, 3}, {1, kList, kList, 0, 3}};
    EXPECT_EQ(Entries(map), expected);
}

// With old lengths that add up to 0 there is no proportion to take. The first piece then gets the
// full length, and the later ones start at its end with length 0.
TEST(ContractionMapTargetTest, EmptyOldTextsGiveTheWholeNewTextToTheFirstPiece) {
    const CStringPairList empty = Words({"", "", ""});
    CContractionMap joined;
    joined.Build(empty);
    joined.AddSplit3(0, "", "", "", 0);
    joined.SetJoinedText(0, "abc", 0, empty);
    EXPECT_EQ(joined.GetEntry(0), (CContractionEntry{0, 4, 3, 0, 3}));
    EXPECT_EQ(joined.GetEntry(2), (CContractionEntry{0, 6, 3, 3, 0}));

    CContractionMap split;
    split.Build(empty);
    split.AddSplit3(0, "", "", "", 0);
    split.SetWordText(0, "abcd", empty);
    EXPECT_EQ(split.GetEntry(0), (CContractionEntry{0, 4, 3, 0, 4}));
    EXPECT_EQ(split.GetEntry(1), (CContractionEntry{0, 5, 3, 4, 0}));
}

namespace {

// The look-ups by word as a scan over every entry answers them, which is
// what the map does for entries out of word order.
std::int32_t ScanFindEntry(const std::vector<CContractionEntry>& entries, std::int32_t word,
                           std::uint32_t position, std::int32_t first) {
    std::int32_t found = -1;
    // A negative first index means the start of the map; clamping it also keeps the cast to an
    // unsigned index valid.
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < entries.size(); ++i) {
        // Among the entries of the word the highest start that is not past the position wins. The
        // comparison is strict, so the earlier of two equal starts is kept.
        if (entries[i].word == word && entries[i].start <= position &&
            (found == -1 || entries[i].start > entries[static_cast<std::size_t>(found)].start)) {
            found = static_cast<std::int32_t>(i);
        }
    }
    return found;
}

std::uint32_t ScanCountEntries(const std::vector<CContractionEntry>& entries, std::int32_t word) {
    std::uint32_t count = 0;
    for (const CContractionEntry& entry : entries) {
        // The count ends at the first higher word, wherever it stands. For entries of words 1, 0,
        // 1, 2 this gives 2 for word 1 but 0 for word 0, because the very first entry is already
        // higher.
        if (entry.word > word) {
            break;
        }
        count += entry.word == word ? 1 : 0;
    }
    return count;
}

std::string ScanWholeText(const CContractionMap& map, std::int32_t word,
                          const CStringPairList& words) {
    const std::vector<CContractionEntry> entries = Entries(map);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        // The first entry of the word decides. If its whole comes from the list, the item is
        // picked by the entry's position, not by the word number.
        if (entries[i].word == word) {
            return entries[i].whole == kList ? Text(words.GetFirst(i))
                                             : Strings(map)[entries[i].whole];
        }
    }
    return "";
}

// Every look-up by word of `map` against the scan.
void ExpectLookUpsAsAScan(const CContractionMap& map, const CStringPairList& words) {
    const std::vector<CContractionEntry> entries = Entries(map);
    // The loop runs from -1 to past the word count, so words that have no entries are asked for as
    // well.
    const auto last = static_cast<std::int32_t>(map.GetWordCount()) + 1;
    for (std::int32_t word = -1; word <= last; ++word) {
        EXPECT_EQ(map.CountEntries(word), ScanCountEntries(entries, word)) << "word " << word;
        EXPECT_EQ(Text(map.GetWholeText(word, words)), ScanWholeText(map, word, words))
            << "word " << word;
        // Positions 0 to 7 cover the longest text used with this helper, "abcdefgh". The first
        // indexes tried include a negative one and some that lie beyond the word's entries.
        for (std::uint32_t position = 0; position < 8; ++position) {
            for (const std::int32_t first : {-1, 0, word, word + 2}) {
                EXPECT_EQ(map.FindEntry(word, position, first),
                          ScanFindEntry(entries, word, position, first))
                    << "word " << word << " position " << position << " first " << first;
            }
        }
    }
}

// A sentence of many words, some split into pieces and some joined, as
// sentence preparation and the output rules leave it: the searches that
// rely on word order answer as the scan does.
TEST(ContractionMapLookUpTest, ALongMapAnswersAsAScanDoes) {
    std::vector<std::string> texts;
    for (int i = 0; i < 120; ++i) {
        // Some numbers meet both conditions, 38 for one (38 = 5*7+3 = 3*11+5). The loop that
        // splits tests them in the same order, so a word is split as the text it was given.
        texts.push_back(i % 7 == 3 ? "del" : i % 11 == 5 ? "abcdefgh" : "word");
    }
    CStringPairList words;
    for (const std::string& text : texts) {
        words.AddPair(text.c_str(), "");
    }
    CContractionMap map;
    map.Build(words);
    for (std::int32_t i = 0; i < 120; ++i) {
        if (i % 7 == 3) {
            map.AddSplit3(i, "del", "de", "el", 2);
        } else if (i % 11 == 5) {
            map.AddSplit4(i, "abcdefgh", "abc", "def", "gh", 3, 6);
        }
    }
    ASSERT_EQ(map.GetStatus(), 0);
    ExpectLookUpsAsAScan(map, words);
    // The order is from high to low because a join renumbers the words after it; the lower numbers
    // still to come keep their meaning. Words 60 and 101 are split ones, so some joins take in
    // several pieces.
    for (const std::int32_t word : {100, 60, 7, 0}) {
        map.SetJoinedText(word, "joined", 3, words);
        map.SetWordText(word + 1, "new", words);
    }
    ExpectLookUpsAsAScan(map, words);
}

TEST(ContractionMapLookUpTest, EntriesOutOfWordOrderAreSearchedOneByOne) {
    const CStringPairList words = Words({"a", "b", "c", "d"});
    CContractionMap map;
    CDynString text;
    text.AppendField("contract");
    text.AppendField("4");
    // Each group of five fields is one entry, which puts the words in the order 1, 0, 1, 2. The
    // second entry of word 1 starts at 3.
    for (const char* field : {"1", "65535", "65535", "0", "1", "0", "65535", "65535", "0", "1",
                              "1", "65535", "65535", "3", "1", "2", "65535", "65535", "0", "1"}) {
        text.AppendField(field);
    }
    text.AppendField("0");
    map.FromText(text);
    ASSERT_EQ(map.GetEntryCount(), 4u);
    // A search that relied on word order could stop at entry 0. Position 5 belongs to the later
    // entry of word 1, the one starting at 3.
    EXPECT_EQ(map.FindEntry(1, 5, 0), 2);
    // The first entry of word 0 is entry 1, and item 1 of the list is "b".
    EXPECT_EQ(Text(map.GetWholeText(0, words)), "b");
    ExpectLookUpsAsAScan(map, words);

    // Splitting a word there drops every entry of the word but the first.
    map.AddSplit3(1, "xy", "x", "y", 1);
    const std::vector<CContractionEntry> expected{
        {1, 0, 2, 0, 1}, {1, 1, 2, 1, 1}, {0, kList, kList, 0, 1}, {2, kList, kList, 0, 1}};
    EXPECT_EQ(Entries(map), expected);
    EXPECT_EQ(map.GetStatus(), 1);
    ExpectLookUpsAsAScan(map, words);
}

// A word without entries gets its pieces at the end, even when that puts
// the map out of word order, and the searches still find them.
TEST(ContractionMapLookUpTest, PiecesOfAWordWithoutEntriesGoLast) {
    const CStringPairList words = Words({"a", "b", "c"});
    CContractionMap map;
    map.Build(words);
    // Word 5 has no entry, so its pieces are appended, and the map is still in order. The split of
    // word 1 then happens in place, and word 4 goes after word 5, which breaks the order.
    map.AddSplit3(5, "xy", "x", "y", 1);
    map.AddSplit3(1, "bb", "b", "b", 1);
    map.AddSplit3(4, "zw", "z", "w", 1);
    const std::vector<CContractionEntry> expected{
        {0, kList, kList, 0, 1}, {1, 3, 5, 0, 1}, {1, 4, 5, 1, 1}, {2, kList, kList, 0, 1},
        {5, 0, 2, 0, 1},         {5, 1, 2, 1, 1}, {4, 6, 8, 0, 1}, {4, 7, 8, 1, 1}};
    EXPECT_EQ(Entries(map), expected);
    // Word 4 stands behind a higher word, so the search must not give up at word 5. Its second
    // piece, starting at 1, is entry 7.
    EXPECT_EQ(map.FindEntry(4, 1, 0), 7);
    ExpectLookUpsAsAScan(map, words);
}

} // namespace
