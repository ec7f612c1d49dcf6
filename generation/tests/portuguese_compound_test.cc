/*
 * Checks that a compound turns into a Portuguese phrase with the head first and the words of the
 * lead after it in reverse order. The flag of a lead word selects its contraction, true for "da"
 * and false for "do", whatever the gender of the head: "mapa da cidade". An empty lead leaves the
 * head alone, and a null node has no lead words.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "generation/portuguese_compound.h"
#include "model/node_ref.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(PortugueseCompound, TheLeadFollowsTheHeadAfterTheContractionOfItsGender) {
    struct Case {
        const char* head;
        std::vector<PortugueseLeadWord> lead;
        const char* text;
    };
    const Case cases[] = {
        {"porta", {{CDynString("casa"), true}}, "porta da casa"},
        {"mapa", {{CDynString("cidade"), true}}, "mapa da cidade"},
        {"portas", {{CDynString("carro"), false}}, "portas do carro"},
        // The last word of the lead comes first: "Haus-Tür-Schlüssel".
        {"chave",
         {{CDynString("casa"), true}, {CDynString("porta"), true}},
         "chave da porta da casa"},
        {"suco", {{CDynString("maçã"), true}, {CDynString("copo"), false}}, "suco do copo da maçã"},
        {"porta", {}, "porta"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(PortugueseCompoundPhrase(CDynString(c.head), c.lead)), c.text) << c.text;
    }
}

TEST(PortugueseCompound, ANodeWithoutACompoundHasNoLead) {
    EXPECT_TRUE(PortugueseLeadWords(CNodeRef()).empty());
}

} // namespace
