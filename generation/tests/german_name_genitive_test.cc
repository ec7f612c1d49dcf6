/*
 * Checks how the genitive of a German name is formed, by comparing the function's result with the
 * expected text for each name.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "generation/german_name_genitive.h"

namespace {

// Capitals count as well, so "CHARLES" gets the apostrophe, and an empty name stays empty.
TEST(GermanNameGenitive, TakesSOrAnApostropheAfterAHissingEnd) {
    struct Case {
        const char* name;
        const char* genitive;
    };
    const Case cases[] = {
        {"Peter", "Peters"}, {"Anna", "Annas"},     {"Hans", "Hans'"},       {"Max", "Max'"},
        {"Fritz", "Fritz'"}, {"Strauß", "Strauß'"}, {"CHARLES", "CHARLES'"}, {"", ""},
    };
    for (const Case& c : cases) {
        const CDynString genitive = GermanNameGenitive(CDynString(c.name));
        EXPECT_EQ(std::string(genitive.GetStr(), genitive.GetLength()), c.genitive) << c.name;
    }
}

} // namespace
