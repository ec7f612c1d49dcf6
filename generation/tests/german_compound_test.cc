#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "generation/german_compound.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(GermanCompound, TheFirstPartTakesTheLinkingElementOfItsEntryOrOfItsEnding) {
    struct Case {
        const char* root;
        const char* link;
        bool neuter;
        const char* stem;
    };
    const Case cases[] = {
        // The entry's linking element wins over the ending's.
        {"Arbeit", "s", false, "Arbeits"},
        {"Schule", "Cut", false, "Schul"},
        {"Reise", "Bare", false, "Reise"},
        {"Hund", "e", false, "Hunde"},
        // The endings that take "s".
        {"Regierung", "", false, "Regierungs"},
        {"Gesundheit", "", false, "Gesundheits"},
        {"Mannschaft", "", false, "Mannschafts"},
        {"Information", "", false, "Informations"},
        {"Universität", "", false, "Universitäts"},
        // The "-e" of a feminine or masculine noun takes "n", a neuter's
        // and the "-ie" of a loan word none.
        {"Küche", "", false, "Küchen"},
        {"Kollege", "", false, "Kollegen"},
        {"Ende", "", true, "Ende"},
        {"Biologie", "", false, "Biologie"},
        {"Familie", "n", false, "Familien"},
        // Anything else stands as it is.
        {"Auto", "", true, "Auto"},
        {"Tür", "", false, "Tür"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(GermanCompoundStem(CDynString(c.root), CDynString(c.link), c.neuter)),
                  c.stem)
            << c.root << " " << c.link;
    }
}

TEST(GermanCompound, TheHeadFollowsTheLeadInLowerCase) {
    EXPECT_EQ(Text(JoinGermanCompound(CDynString("Küchen"), CDynString("Tür"))), "Küchentür");
    EXPECT_EQ(Text(JoinGermanCompound(CDynString("Auto"), CDynString("Änderungen"))),
              "Autoänderungen");
    EXPECT_EQ(Text(JoinGermanCompound(CDynString(), CDynString("Tür"))), "Tür");
}

} // namespace
