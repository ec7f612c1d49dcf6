/*
 * Turns a byte into its tokenizer class with one array read. The classes are written as inclusive
 * byte ranges, BuildTable spreads them over 256 entries during compilation, and CharClassOf
 * indexes the result. Nothing changes at run time, so calls need no set-up and no order.
 */
#include "surface/char_class.h"

#include <array>

namespace {

struct ClassRange {
    unsigned char first;
    unsigned char last;
    CharClass value;
};

// Every byte value is in exactly one range.
constexpr ClassRange kRanges[] = {
    {0x00, 0x00, kClassEnd},       {0x01, 0x08, kClassControl}, {0x09, 0x09, kClassTab},
    {0x0A, 0x1F, kClassControl},   {0x20, 0x20, kClassBlank},   {0x21, 0x2A, kClassPunct},
    {0x2B, 0x2B, kClassLetter},    {0x2C, 0x2C, kClassPunct},   {0x2D, 0x2D, kClassHyphen},
    {0x2E, 0x2F, kClassPunct},     {0x30, 0x39, kClassDigit},   {0x3A, 0x3B, kClassPunct},
    {0x3C, 0x3C, kClassTagOpener}, {0x3D, 0x3D, kClassPunct},   {0x3E, 0x3E, kClassTagCloser},
    {0x3F, 0x40, kClassPunct},     {0x41, 0x5A, kClassLetter},  {0x5B, 0x5E, kClassPunct},
    {0x5F, 0x5F, kClassLetter},    {0x60, 0x60, kClassPunct},   {0x61, 0x7A, kClassLetter},
    {0x7B, 0x7F, kClassPunct},     {0x80, 0x81, kClassLetter},  {0x82, 0x82, kClassPunct},
    {0x83, 0x83, kClassLetter},    {0x84, 0x85, kClassPunct},   {0x86, 0x90, kClassLetter},
    {0x91, 0x94, kClassPunct},     {0x95, 0x95, kClassLetter},  {0x96, 0x97, kClassPunct},
    {0x98, 0xA0, kClassLetter},    {0xA1, 0xA3, kClassPunct},   {0xA4, 0xA4, kClassLetter},
    {0xA5, 0xA5, kClassPunct},     {0xA6, 0xAA, kClassLetter},  {0xAB, 0xAB, kClassPunct},
    {0xAC, 0xBA, kClassLetter},    {0xBB, 0xBB, kClassPunct},   {0xBC, 0xBE, kClassLetter},
    {0xBF, 0xBF, kClassPunct},     {0xC0, 0xFF, kClassLetter},
};

constexpr std::array<CharClass, 256> BuildTable() {
    std::array<CharClass, 256> table{};
    for (const ClassRange& range : kRanges) {
        // The counter is wider than a byte on purpose: the last range ends at 0xFF, and an
        // unsigned char would wrap from 0xFF to 0 and never leave the loop.
        for (unsigned c = range.first; c <= range.last; ++c) {
            table[c] = range.value;
        }
    }
    return table;
}

constexpr std::array<CharClass, 256> kTable = BuildTable();

} // namespace

CharClass CharClassOf(unsigned char c) {
    // Needs no bounds check, since an unsigned char cannot exceed 255, the last index.
    return kTable[c];
}
