/*
 * Runs ChooseTranslation() over a table of records: each case builds one, keeps a copied handle,
 * applies a chosen word and compares the result. Only the third text and the kind may change, and
 * neither does when the function refuses the texts.
 */
#include "workbench/workspace/interactive_word_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(InteractiveWordChoiceTest, AChosenTranslationChangesOnlyItsWordOfTheRecord) {
    struct Case {
        const char* what;
        bool expression;
        std::uint16_t expression_word;
        const char* second;
        const char* third;
        bool changed;
        const char* new_third;
        std::uint8_t new_kind;
    };
    // Words count from 0 and "--" separates them: index 1 of "#Baguantar--Dx--con" is "Dx", which
    // becomes "Enuevo", while the last word, index 2, becomes "nuevo" with no letter in front. An
    // expression is refused when its third text lacks the leading '#'.
    const std::vector<Case> cases = {
        {"a plain word", false, 0, "cat", "gato", true, "felino", 4},
        {"word 2 of a three-word expression", true, 1, "#Bput--Dup--with", "#Baguantar--Dx--con",
         true, "#Baguantar--Enuevo--con", 4},
        {"the last word of an expression", true, 2, "#Bput--Dup--with", "#Baguantar--Dx--con", true,
         "#Baguantar--Dx--nuevo", 4},
        {"an expression whose texts are not in expression form", true, 1, "put up with", "aguantar",
         false, "aguantar", 2},
        {"an expression whose third text has no '#'", true, 0, "#Bput--Dup--with", "aguantar",
         false, "aguantar", 2},
    };
    for (const Case& c : cases) {
        CWordRecordRef record;
        record.SetText1(CDynString("put"));
        record.SetText2(CDynString(c.second));
        record.SetText3(CDynString(c.third));
        // Differs from the 4 passed below, so a refused choice shows as a kind still at 2.
        record.SetKind(2);
        record.SetFlag1(true);
        const CWordRecordRef before = record;
        const CDynString chosen(c.expression ? "nuevo" : "felino");
        EXPECT_EQ(ChooseTranslation(record, c.expression, c.expression_word, chosen, 4), c.changed)
            << c.what;
        EXPECT_EQ(Str(record.GetText3()), c.new_third) << c.what;
        EXPECT_EQ(record.GetKind(), c.new_kind) << c.what;
        // The rest of the record, and every handle sharing it before, stay.
        EXPECT_EQ(Str(record.GetText2()), c.second) << c.what;
        EXPECT_TRUE(record.HasFlag1()) << c.what;
        EXPECT_EQ(Str(before.GetText3()), c.third) << c.what;
    }
}

} // namespace
