/*
 * Checks how a token takes a head word and a pattern apart. Start stores the pattern in a
 * completed form, counts the items on both sides of the colon and reports malformed
 * specifications. NextItem then walks the left side and NextRightItem the right side, each call
 * overwriting the token's item fields, so the tests read those fields before the next step. Start
 * has to come first, since the walks run over the pattern it stored.
 */
#include "morphology/scan_token.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

CScanToken Started(const char* head, std::uint8_t kind, const char* pattern) {
    CScanToken token;
    token.Start(head, kind, 0, pattern);
    return token;
}

// The test of left_count comes before NextItem, so after the last left item no further call is
// made. The token is then left on that item, and the caller can still see the false answer at the
// colon.
std::vector<std::string> LeftItems(CScanToken& token) {
    std::vector<std::string> items;
    for (std::uint32_t i = 0; i < token.left_count && token.NextItem(); ++i) {
        items.push_back(Text(token.ItemText()));
    }
    return items;
}

TEST(ScanTokenTest, PatternWithoutColonGetsTheHeadInFront) {
    CScanToken token = Started("run", 0, "away;");
    EXPECT_EQ(token.status, 0);
    EXPECT_EQ(Text(token.pattern), "run:away;");
    // The head put in front is three letters long, so the colon stands at index 3.
    EXPECT_EQ(token.colon_position, 3u);
    EXPECT_EQ(token.left_count, 1);
    EXPECT_EQ(token.head_index, 0);
    EXPECT_EQ(token.right_count, 1);
    EXPECT_EQ(token.position, 0u);
}

TEST(ScanTokenTest, LeftItemsWalkAgainAndTheRightItemCarriesItsSpecification) {
    CScanToken token = Started("put", 3, "take ~ off:{Noun+Human}");
    ASSERT_EQ(token.status, 0);
    // Only the closing semicolon is added here. The ~ stays in the stored pattern and is replaced
    // by the head when the item is read, as the walk below shows; head_index 1 is its place
    // counted from 0.
    EXPECT_EQ(Text(token.pattern), "take ~ off:{Noun+Human};");
    EXPECT_EQ(token.left_count, 3);
    EXPECT_EQ(token.head_index, 1);
    EXPECT_EQ(token.right_count, 1);

    EXPECT_EQ(LeftItems(token), (std::vector<std::string>{"take", "put", "off"}));
    EXPECT_FALSE(token.NextItem()) << "the walk stops at the colon";

    ASSERT_TRUE(token.NextRightItem());
    EXPECT_EQ(token.part_of_speech, kPosNoun);
    EXPECT_EQ(token.feature_mask, FeatureMaskByName("Human", kPosNoun));
    EXPECT_EQ(token.wildcard, 1);
    EXPECT_FALSE(token.NextRightItem());
    // Past the left part the walk starts again.
    EXPECT_EQ(LeftItems(token), (std::vector<std::string>{"take", "put", "off"}));
}

TEST(ScanTokenTest, ItemForms) {
    // Four left items: the bracketed ending is cut from the first, the comma is an item of its
    // own, and the quotes are taken off "up" but remembered in quoted_item.
    CScanToken token = Started("go", 0, "go(es) , \"up\" *:;");
    ASSERT_EQ(token.status, 0);
    ASSERT_TRUE(token.NextItem());
    EXPECT_EQ(Text(token.ItemText()), "go");
    EXPECT_EQ(token.wildcard, 0) << "only kind 3 makes the first item a wildcard";
    ASSERT_TRUE(token.NextItem());
    EXPECT_EQ(Text(token.ItemText()), ",");
    EXPECT_EQ(token.comma, 1);
    ASSERT_TRUE(token.NextItem());
    EXPECT_EQ(Text(token.ItemText()), "up");
    EXPECT_EQ(token.quoted_item, 1);
    ASSERT_TRUE(token.NextItem());
    EXPECT_EQ(token.wildcard, 1);
    EXPECT_FALSE(token.NextItem());
}

TEST(ScanTokenTest, SpecificationNumbersAndQuotedNames) {
    // The two specifications touch without a space and still count as two right items. A number
    // before the names goes to leading_number, one after a + to element_number, and each quoted
    // name is collected with a semicolon behind it.
    CScanToken token = Started("x", 11, "x:{2 Noun+\"Any\"}<Verb+3>;");
    ASSERT_EQ(token.status, 0);
    ASSERT_TRUE(token.NextRightItem());
    EXPECT_EQ(token.leading_number, 2);
    EXPECT_EQ(token.part_of_speech, kPosNoun);
    EXPECT_EQ(Text(token.quoted_names), "Any;");
    ASSERT_TRUE(token.NextRightItem());
    EXPECT_EQ(token.angle_spec, 1);
    EXPECT_EQ(token.part_of_speech, kPosVerb);
    EXPECT_EQ(token.element_number, 3);
}

TEST(ScanTokenTest, MalformedSpecificationsFailTheStart) {
    struct Case {
        const char* pattern;
        std::uint8_t kind;
        std::uint8_t error;
        const char* text;
    };
    const Case cases[] = {
        {"x:{FOO};", 0, CScanToken::kErrorUnknownName, "FOO"},
        {"x:{Noun=1};", 0, CScanToken::kErrorBadSeparator, "="},
        {"x:{Noun+1+2};", 0, CScanToken::kErrorSecondNumber, ""},
        {"x:{\"Any};", 0, CScanToken::kErrorOpenQuote, ""},
        {"x:<Noun>;", 3, CScanToken::kErrorAngleBracket, ""},
        {"x:{9};", 0, CScanToken::kErrorNone, ""},
    };
    // Start answers true even for a malformed pattern, so a caller has to look at status.
    // error_code alone is not enough either: "x:{9};" fails with kErrorNone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        CScanToken token;
        EXPECT_TRUE(token.Start("x", c.kind, 0, c.pattern));
        EXPECT_EQ(token.status, 1);
        EXPECT_EQ(token.error_code, c.error);
        EXPECT_EQ(Text(token.error_text), c.text);
    }
}

TEST(ScanTokenTest, CopiesCarryEverythingButTheStatus) {
    CScanToken bad = Started("x", 0, "x:{FOO};");
    ASSERT_EQ(bad.status, 1);
    const CScanToken copy(bad);
    // The copy of a failed token begins with status 0 but keeps the error code, so its status says
    // nothing about the pattern it carries.
    EXPECT_EQ(copy.status, 0);
    EXPECT_EQ(Text(copy.pattern), "x:{FOO};");
    EXPECT_EQ(copy.error_code, CScanToken::kErrorUnknownName);

    CScanToken target = Started("y", 0, "y:{BAR};");
    CScanToken good = Started("z", 0, "z:a;");
    // The 1 in target comes from its own failed Start; the 0 of good does not replace it.
    target = good;
    EXPECT_EQ(target.status, 1) << "assignment keeps the status";
    EXPECT_EQ(Text(target.head), "z");
}

} // namespace
