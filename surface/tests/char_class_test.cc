/*
 * Pins the mapping from byte to class in CharClassOf over the whole byte range. One test tallies
 * the classes of all 256 bytes, the other checks chosen bytes around the points where the class
 * changes. They complement each other: two bytes that swapped classes would leave the tally
 * unchanged, and a byte missing from the samples can still upset the tally.
 */
#include "surface/char_class.h"

#include <map>

#include <gtest/gtest.h>

namespace {

TEST(CharClassTest, EveryByteHasItsClass) {
    std::map<int, int> counts;
    for (int c = 0; c < 256; ++c) {
        ++counts[CharClassOf(static_cast<unsigned char>(c))];
    }
    // The counts add up to 256. Control is 0x01 to 0x08 (8 bytes) and 0x0A to 0x1F (22 bytes),
    // which makes 30. A class that no byte has gets no key in counts, so an unexpected class makes
    // the maps differ.
    const std::map<int, int> expected = {
        {kClassLetter, 166}, {kClassDigit, 10},    {kClassPunct, 44}, {kClassControl, 30},
        {kClassEnd, 1},      {kClassTagOpener, 1}, {kClassBlank, 1},  {kClassTab, 1},
        {kClassHyphen, 1},   {kClassTagCloser, 1},
    };
    EXPECT_EQ(counts, expected) << "classes 9, 11, 13 and 14 belong to no byte";
}

TEST(CharClassTest, BoundariesOfTheRanges) {
    const struct {
        unsigned char c;
        CharClass expected;
    } cases[] = {
        {0x00, kClassEnd},       {0x08, kClassControl},   {0x09, kClassTab},
        {0x0A, kClassControl},   {0x0D, kClassControl},   {0x1F, kClassControl},
        {0x20, kClassBlank},     {0x21, kClassPunct},     {0x2A, kClassPunct},
        {0x2B, kClassLetter},    {0x2C, kClassPunct},     {0x2D, kClassHyphen},
        {0x2F, kClassPunct},     {0x30, kClassDigit},     {0x39, kClassDigit},
        {0x3C, kClassTagOpener}, {0x3E, kClassTagCloser}, {0x40, kClassPunct},
        {0x5F, kClassLetter},    {0x60, kClassPunct},     {0x7F, kClassPunct},
        {0x80, kClassLetter},    {0x82, kClassPunct},     {0x85, kClassPunct},
        {0x8B, kClassLetter},    {0x90, kClassLetter},    {0x93, kClassPunct},
        {0x95, kClassLetter},    {0x97, kClassPunct},     {0x9B, kClassLetter},
        {0xA0, kClassLetter},    {0xA1, kClassPunct},     {0xA4, kClassLetter},
        {0xA5, kClassPunct},     {0xAB, kClassPunct},     {0xBA, kClassLetter},
        {0xBB, kClassPunct},     {0xBE, kClassLetter},    {0xBF, kClassPunct},
        {0xC0, kClassLetter},    {0xE9, kClassLetter},    {0xFF, kClassLetter},
    };
    for (const auto& c : cases) {
        // Widening to int makes the message print the byte as a hex number; an unsigned char would
        // be streamed as a character.
        EXPECT_EQ(CharClassOf(c.c), c.expected) << std::hex << int{c.c};
    }
}

} // namespace
