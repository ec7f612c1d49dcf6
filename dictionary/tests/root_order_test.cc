/*
 * Checks the order of roots within a word. CompareRoots is tried on pairs in both directions, and
 * NearestRoot is asked for the closest root before or after a given one.
 */
#include "dictionary/root_order.h"

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/entry_record.h"
#include "dictionary/tests/entry_record_io.h"

namespace {

// The literals with \xDF are split because a hex escape would otherwise take in the following "e"
// or "a" as further digits.
TEST(RootOrderTest, SharpSCountsTwiceWithinTheExactOrder) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    } const cases[] = {
        {"Masse", "Masse", 0},
        {"masse", "Masse", -1},
        {"Masse",
         "Ma\xDF"
         "e",
         -1},
        // As "Massa" the first is the longer text after a common start; a
        // single ß would put it before "Mass".
        {"Ma\xDF"
         "a",
         "Mass", 1},
        {"Mas", "Ma\xDF", -1},
        {"Mast", "Masso", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareRoots(c.a, c.b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(CompareRoots(c.b, c.a), -c.order) << c.b << " " << c.a;
    }
}

TEST(RootOrderTest, NearestRootLooksAtKeysFirstAndTakesTheEarlierOfEqualRoots) {
    CSimpleWordRef word = MakeTestWord(kLangSpanish, {{.root = "Banco", .altText = "first"},
                                                      {.root = "banco"},
                                                      {.root = "Banco", .altText = "second"},
                                                      {.root = "bancos"}});
    // The last argument picks the direction: true looks for the next root, false for the previous.
    // The roots sort as banco, Banco, bancos, so lower case comes first among equal keys.
    EXPECT_STREQ(NearestRoot(word, "banco", "BANCO", kLangSpanish, true).GetStr(), "Banco");
    // The second Banco entry is no step of its own: the search goes past both to bancos.
    EXPECT_STREQ(NearestRoot(word, "Banco", "BANCO", kLangSpanish, true).GetStr(), "bancos");
    EXPECT_STREQ(NearestRoot(word, "Banco", "BANCO", kLangSpanish, false).GetStr(), "banco");
    EXPECT_STREQ(NearestRoot(word, "banco", "BANCO", kLangSpanish, false).GetStr(), "");
    EXPECT_STREQ(NearestRoot(word, "bancos", "BANCOS", kLangSpanish, true).GetStr(), "");
    EXPECT_STREQ(NearestRoot(word, "bancos", "BANCOS", kLangSpanish, false).GetStr(), "Banco");
    // The starting root need not be in the word; from "a" the nearest later one is banco.
    EXPECT_STREQ(NearestRoot(word, "a", "A", kLangSpanish, true).GetStr(), "banco");
}

} // namespace
