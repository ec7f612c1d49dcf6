#include "dictionary/customized_dictionary_side.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomizedDictionarySideTest, TheNearerNeighbourWins) {
    using enum CustomizedSide;
    const struct {
        const char* key;
        const char* customization;
        const char* base;
        CustomizedSide side;
    } cases[] = {
        {"CASA", "", "CAMA", kBase},
        {"", "", "ALFA", kBase},
        {"CASA", "CASO", "CASO", kCustomization},
        {"CASA", "CASA", "CAMA", kCustomization},
        {"CASA", "CAMA", "", kCustomization},
        {"CASA", "CAMA", "CASA", kBase},
        // The customization's key between the sought key and the base's.
        {"CASA", "CASE", "CASO", kCustomization},
        {"CASO", "CASE", "CASA", kCustomization},
        // Beyond the base's key, or on the other side of the sought key.
        {"CASA", "CASO", "CASE", kUndecided},
        {"CASE", "CASA", "CASO", kUndecided},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseSide(c.key, c.customization, c.base), c.side)
            << c.key << " " << c.customization << " " << c.base;
    }
}

} // namespace
