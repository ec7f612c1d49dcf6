/*
 * Checks the functions that turn numeric grammar codes into names: node types, node attributes,
 * attribute values and intrinsics. A node type without a name gives "Unknown", while the other
 * three give an empty string. Besides chosen samples, loops run over whole code ranges, so a
 * shifted or missing entry shows up at its own number.
 */
#include "rulelang/vocabulary/grammar_codes.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

struct NameCase {
    std::int32_t code;
    const char* name;
};

TEST(GrammarCodesTest, NodeTypeNames) {
    // The samples sit on both sides of the gaps: 55 and 56, 99 and 100, 142 to 144, 153 and 154. A
    // table moved by one place would fail here.
    const NameCase cases[] = {
        {50, "WordNode"},
        {52, "PunctNode"},
        {53, "Start"},
        {54, "End"},
        {55, "Root"},
        {100, "NounPhrase"},
        {131, "NounComplex"},
        {132, "Reserve1"},
        {137, "Reserve6"},
        {140, "Reserve9"},
        {141, "Particle"},
        {142, "DeterminerPhrase"},
        {144, "QuantifierPhrase"},
        {153, "IntensifierBar"},
        // Codes without a name, the string and aux node types among them.
        {0, "Unknown"},
        {51, "Unknown"},
        {56, "Unknown"},
        {57, "Unknown"},
        {99, "Unknown"},
        {143, "Unknown"},
        {154, "Unknown"},
        {-1, "Unknown"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Text(NodeTypeName(c.code)), c.name) << c.code;
    }
}

TEST(GrammarCodesTest, EveryPhraseCodeFrom100To153ButOneIsNamed) {
    for (std::int32_t code = 100; code <= 153; ++code) {
        // Compares two truth values, so it fails both for a missing name and for a name given to
        // 143.
        EXPECT_EQ(Text(NodeTypeName(code)) == "Unknown", code == 143) << code;
    }
}

TEST(GrammarCodesTest, AttributeNames) {
    const NameCase cases[] = {
        {0, "Word"},
        {1, "TargetWord"},
        {19, "Particle"},
        {24, "Gender"},
        {28, "VerbSubject"},
        {31, "DOPron"},
        {45, "SupplementId"},
        {46, "Human"},
        {57, "PrecedingWords"},
        {66, "IsFromPhrase"},
        {25, ""},
        {26, ""},
        {27, ""},
        {67, ""},
        {-1, ""},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Text(AttributeName(c.code)), c.name) << c.code;
    }
    // Covers the valid numbers from 0 on. Since 67 is expected to have no name above,
    // kNodeAttributeCount can be at most 67 for this loop to hold.
    for (std::int32_t number = 0; number < kNodeAttributeCount; ++number) {
        const bool unnamed = number >= 25 && number <= 27;
        EXPECT_EQ(AttributeName(number).GetLength() == 0, unnamed) << number;
    }
}

TEST(GrammarCodesTest, OnlyAttributes28To31HoldNodeReferences) {
    // Starts below zero and runs past the last attribute, so both edges of 28 to 31 are crossed.
    for (std::int32_t number = -2; number <= 70; ++number) {
        EXPECT_EQ(IsNodeRefAttribute(number), number >= 28 && number <= 31) << number;
    }
    // The smallest number would overflow in a range check that first subtracts 28 from a signed
    // value.
    EXPECT_FALSE(IsNodeRefAttribute(INT32_MIN));
}

TEST(GrammarCodesTest, AttrValueNames) {
    const NameCase cases[] = {
        {0, "None"},
        {1000, "TNS_Present"},
        {1006, "Imperative"},
        {1008, "True"},
        {1009, "False"},
        {1015, "NUM_Singular"},
        {1033, "Modal_Wollen"},
        {1041, "CASE_ObjOfPrep"},
        {1044, "GEN_Neuter"},
        {1057, "SX_Instument"},
        {1062, "TNS_PastParticiple"},
        {1084, "Modal_GoingTo"},
        {1099, "TNS_AdjFromPastPart"},
        {1, ""},
        {999, ""},
        {1005, ""},
        {1061, ""},
        {1100, ""},
        {-1, ""},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Text(AttrValueName(c.code)), c.name) << c.code;
    }
    for (std::int32_t code = 1000; code <= 1099; ++code) {
        // 1005 and 1061 are the two gaps in the run of a hundred codes.
        EXPECT_EQ(AttrValueName(code).GetLength() == 0, code == 1005 || code == 1061) << code;
    }
}

TEST(GrammarCodesTest, OnlyTheFirstIntrinsicIsNamed) {
    EXPECT_EQ(Text(IntrinsicName(300)), "InflectWord");
    EXPECT_EQ(Text(IntrinsicName(301)), "");
    EXPECT_EQ(Text(IntrinsicName(0)), "");
}

} // namespace
