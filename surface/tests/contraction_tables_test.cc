/*
 * Checks the contraction tables through ContractionCount and ContractionAt: table sizes, the
 * fields of chosen rows, rows that occur twice, and rules that hold across whole tables. Rows are
 * addressed by language and index, so inserting, removing or reordering a row breaks the
 * expectations for the rows after it. The last tests cover lookups outside the tables, which share
 * one empty record, and building the tables again, which must leave the records where they are.
 */
#include "surface/contraction_tables.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "surface/tests/token_list.h"

namespace {

// These counts are also the loop bounds of the test over whole tables below, so a count that is
// too small would hide rows from it. 999 and 1006 have no table and must report 0.
TEST(ContractionTablesTest, CountsByLanguage) {
    const struct {
        std::int32_t language;
        std::uint32_t count;
    } cases[] = {
        {kLangEnglish, 8},   {kLangSpanish, 17},    {kLangGerman, 43}, {kLangFrench, 60},
        {kLangItalian, 277}, {kLangPortuguese, 65}, {999, 0},          {1006, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContractionCount(c.language), c.count) << c.language;
    }
}

// One expected record and where to find it. In the rows listed here the kind goes with the
// results: 21 has one result, as "can" and "not" give "cannot"; 22 has two, as "a" and "u*" give
// "an" and "u*"; 11 has none.
struct Row {
    std::int32_t language;
    std::uint32_t index;
    std::uint32_t kind;
    const char* firstPattern;
    int firstCondition;
    const char* secondPattern;
    int secondCondition;
    const char* firstResult;
    const char* secondResult;
};

TEST(ContractionTablesTest, RowsHoldTheirFields) {
    const Row rows[] = {
        {kLangEnglish, 0, 21, "to", 0, "to", 0, "to", ""},
        {kLangEnglish, 6, 22, "a", 0, "u*", 0, "an", "u*"},
        {kLangEnglish, 7, 21, "can", 0, "not", 0, "cannot", ""},
        {kLangSpanish, 5, 21, "con", 0, "m\xED", 0, "conmigo", ""},
        {kLangSpanish, 12, 22, "y", 0, "hie*", 0, "y", "hie*"},
        {kLangSpanish, 16, 22, "o", 0, "ho*", 0, "u", "ho*"},
        {kLangFrench, 0, 21, "de", 6, "de", 6, "de", ""},
        {kLangFrench, 1, 21, "que", 13, "est-ce", 0, "qu'est-ce", ""},
        {kLangFrench, 7, 21, "A", 0, "le", 9, "au", ""},
        {kLangFrench, 10, 21, "si", 7, "il", 0, "s'il", ""},
        {kLangFrench, 22, 22, "ma", 0, "autre", 0, "mon", "autre"},
        {kLangFrench, 34, 22, "ce", 0, "`h*", 4, "cet", "h*"},
        {kLangFrench, 50, 22, "mou", 0, "`h*", 4, "mol", "h*"},
        {kLangFrench, 55, 11, "`h*", 0, "h", 0, "", ""},
        {kLangFrench, 56, 21, "ne", 0, "y", 0, "n'y", ""},
        {kLangFrench, 57, 21, "si", 7, "ils", 0, "s'ils", ""},
        {kLangFrench, 59, 21, "ce", 0, "\xE9tait", 0, "c'\xE9tait", ""},
        {kLangGerman, 0, 21, "-", 0, "~w~", 0, "-~w~", ""},
        {kLangGerman, 1, 21, "~w~", 0, "-*", 0, "~w~-*", ""},
        {kLangGerman, 9, 21, "nach", 0, "es", 0, "danach", ""},
        {kLangGerman, 16, 21, "nach", 0, "es", 0, "darnach", ""},
        {kLangGerman, 24, 21, "bei", 0, "was", 0, "wobei", ""},
        {kLangGerman, 42, 21, "zwischen", 0, "was", 0, "wozwischen", ""},
        {kLangItalian, 12, 21, "Le", 0, "l'*", 0, "Gliel'*", ""},
        {kLangItalian, 15, 21, "ci", 0, "\xE8*", 0, "c'\xE8*", ""},
        {kLangItalian, 47, 22, "i", 0, "y*", 0, "gli", "y*"},
        {kLangItalian, 48, 22, "il", 0, "z*", 0, "lo", "z*"},
        {kLangItalian, 77, 21, "a", 0, "l'", 0, "all'*", ""},
        {kLangItalian, 103, 21, "di", 0, "l'", 0, "dell'*", ""},
        {kLangItalian, 111, 21, "in", 0, "l'*", 0, "nell'*", ""},
        {kLangItalian, 115, 21, "pi\xF9", 0, "buono", 0, "migliore", ""},
        {kLangItalian, 146, 21, "la", 0, "hu*", 0, "l'hu*", ""},
        {kLangItalian, 187, 22, "e", 0, "e*", 0, "ed", "e*"},
        {kLangItalian, 198, 22, "un", 0, "z*", 0, "uno", "z*"},
        {kLangItalian, 200, 22, "un", 0, "sc*", 0, "uno", "sc*"},
        {kLangItalian, 219, 22, "un", 0, "y*", 0, "uno", "y*"},
        {kLangItalian, 220, 22, "quale", 0, "\xE8", 0, "qual", "\xE8"},
        {kLangItalian, 197, 22, "vi", 0, "ne", 0, "ve", "ne"},
        {kLangItalian, 221, 21, "glielo", 0, "h*", 0, "gliel'h*", ""},
        {kLangItalian, 223, 22, "migliore", 0, "b*", 1, "miglior", "b*"},
        {kLangItalian, 240, 22, "migliore", 0, "su*", 1, "miglior", "su*"},
        {kLangItalian, 276, 22, "maggiore", 0, "su*", 1, "maggior", "su*"},
        {kLangPortuguese, 7, 21, "a", 6, "aquela", 0, "\xE0quela", ""},
        {kLangPortuguese, 11, 21, "com", 0, "n\xF3s", 0, "conosco", ""},
        {kLangPortuguese, 43, 21, "em", 6, "ele", 14, "nele", ""},
        {kLangPortuguese, 57, 21, "em", 0, "o", 9, "no", ""},
        {kLangPortuguese, 64, 21, "por", 0, "as", 0, "pelas", ""},
    };
    for (const Row& row : rows) {
        const CContractionRecord& record = ContractionAt(row.language, row.index);
        // Names the row in every message, since all rows pass through the same assertions and the
        // line of a failure would not tell them apart.
        const std::string where =
            std::to_string(row.language) + " row " + std::to_string(row.index);
        // The record keeps its language unsigned while Row has it signed; the cast avoids a
        // comparison of mixed signs.
        EXPECT_EQ(record.language, static_cast<std::uint32_t>(row.language)) << where;
        EXPECT_EQ(record.kind, row.kind) << where;
        EXPECT_EQ(Text(record.firstPattern), row.firstPattern) << where;
        EXPECT_EQ(record.firstCondition, row.firstCondition) << where;
        EXPECT_EQ(Text(record.secondPattern), row.secondPattern) << where;
        EXPECT_EQ(record.secondCondition, row.secondCondition) << where;
        EXPECT_EQ(Text(record.firstResult), row.firstResult) << where;
        EXPECT_EQ(Text(record.secondResult), row.secondResult) << where;
    }
    const CDynString& mi = ContractionAt(kLangSpanish, 5).secondPattern;
    // Stops the test here if the length is wrong, so that CharAt(1) is not reached on a shorter
    // text. Length 2 also rules out UTF-8, where the accented letter would take two bytes and the
    // text three.
    ASSERT_EQ(mi.GetLength(), 2u);
    // Where char is signed the byte 0xED reads as -19, so it has to be cast before it can equal
    // 0xED.
    EXPECT_EQ(static_cast<unsigned char>(mi.CharAt(1)), 0xED) << "literals are Windows-1252";
}

// Compares all fields but the language. Records of different languages can therefore count as the
// same row, and callers that care about the language must check it themselves.
bool SameRow(const CContractionRecord& a, const CContractionRecord& b) {
    return a.kind == b.kind && a.firstPattern == b.firstPattern &&
           a.firstCondition == b.firstCondition && a.secondPattern == b.secondPattern &&
           a.secondCondition == b.secondCondition && a.firstResult == b.firstResult &&
           a.secondResult == b.secondResult;
}

// Some rows occur twice in a row. Dropping the second of a pair would shift all later indexes of
// that table: without Italian row 124, the row expected at 146 would be found at 145.
TEST(ContractionTablesTest, RepeatedRowsAreKeptInPlace) {
    EXPECT_TRUE(SameRow(ContractionAt(kLangGerman, 2), ContractionAt(kLangGerman, 3)));
    EXPECT_TRUE(SameRow(ContractionAt(kLangFrench, 3), ContractionAt(kLangFrench, 4)));
    EXPECT_TRUE(SameRow(ContractionAt(kLangItalian, 123), ContractionAt(kLangItalian, 124)));
    EXPECT_TRUE(SameRow(ContractionAt(kLangItalian, 125), ContractionAt(kLangItalian, 126)));
    // The two Italian pairs are neighbours but differ from each other, so this is not one row
    // repeated four times.
    EXPECT_FALSE(SameRow(ContractionAt(kLangItalian, 124), ContractionAt(kLangItalian, 125)));
}

TEST(ContractionTablesTest, EveryRecordIsOfItsLanguageAndAKnownKind) {
    for (const std::int32_t language :
         {kLangEnglish, kLangSpanish, kLangGerman, kLangFrench, kLangItalian, kLangPortuguese}) {
        // The index runs over the full count, so rows that the field test does not sample are
        // checked here too. Both patterns must be non-empty, which also tells a real record from
        // the empty one returned for a failed lookup.
        for (std::uint32_t i = 0; i < ContractionCount(language); ++i) {
            const CContractionRecord& record = ContractionAt(language, i);
            EXPECT_EQ(record.language, static_cast<std::uint32_t>(language)) << i;
            EXPECT_TRUE(record.kind == 11 || record.kind == 21 || record.kind == 22) << i;
            EXPECT_NE(record.firstPattern.GetLength(), 0u) << language << " row " << i;
            EXPECT_NE(record.secondPattern.GetLength(), 0u) << language << " row " << i;
            // Portuguese is held to a stricter rule: its rows are all of the kind with value 21.
            if (language == kLangPortuguese) {
                EXPECT_EQ(record.kind, 21u) << i;
            }
        }
    }
}

TEST(ContractionTablesTest, OutsideTheTablesTheOneEmptyRecord) {
    const CContractionRecord& empty = ContractionAt(999, 0);
    EXPECT_EQ(empty.language, 999u);
    // Kind 11 also occurs in real rows, such as French row 55, so the kind alone does not show
    // that a lookup failed.
    EXPECT_EQ(empty.kind, 11u);
    // The lengths are unsigned, so their sum being 0 stands for all four texts being empty.
    EXPECT_EQ(empty.firstPattern.GetLength() + empty.secondPattern.GetLength() +
                  empty.firstResult.GetLength() + empty.secondResult.GetLength(),
              0u);
    EXPECT_EQ(empty.firstCondition, 0);
    EXPECT_EQ(empty.secondCondition, 0);
    // Addresses are compared, not contents: each failed lookup must return the same object,
    // whatever the language or index.
    EXPECT_EQ(&ContractionAt(1006, 3), &empty);
    EXPECT_EQ(&ContractionAt(999, 0), &empty);
    // English has 8 rows, so 8 is the first index past the end.
    EXPECT_EQ(&ContractionAt(kLangEnglish, 8), &empty) << "an index past the table";
    // The largest index guards the bounds check against overflow: adding 1 to it in 32 bits gives
    // 0, which would look like a valid position.
    EXPECT_EQ(&ContractionAt(kLangItalian, 0xFFFFFFFF), &empty);
}

TEST(ContractionTablesTest, BuildingAgainChangesNothingAndCopiesShareTexts) {
    const CContractionRecord* before = &ContractionAt(kLangFrench, 0);
    // References from ContractionAt must survive repeated building. If a second call rebuilt the
    // tables elsewhere, the address taken before would no longer match.
    BuildContractionTables();
    BuildPortugueseContractionTable();
    EXPECT_EQ(&ContractionAt(kLangFrench, 0), before);

    const CContractionRecord copy = ContractionAt(kLangPortuguese, 64);
    // Equal pointers show that copying a record shares the text buffer with the table instead of
    // duplicating the characters.
    EXPECT_EQ(copy.secondPattern.GetStr(),
              ContractionAt(kLangPortuguese, 64).secondPattern.GetStr());
    // The arguments run language, kind, first pattern and condition, second pattern and condition,
    // then the two results. SameRow leaves out the language, so the 1000 passed here is not
    // checked.
    const CContractionRecord made(1000, 21, "can", 0, "not", 0, "cannot", "");
    EXPECT_TRUE(SameRow(made, ContractionAt(kLangEnglish, 7)));
}

} // namespace
