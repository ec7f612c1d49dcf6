#include "core/char_tables.h"

#include <cstddef>

// All tables are built by constexpr functions and held in constexpr objects:
// they are constant-initialised, so other files may use them from their own
// static initialisers without any ordering concern.

namespace {

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable BuildUpperCaseMap() {
    ByteTable table = IdentityByteTable();
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = static_cast<unsigned char>(c - 0x20);
    table[0x9A] = 0x8A; // š → Š
    table[0x9C] = 0x8C; // œ → Œ
    // à…þ sit 0x20 above À…Þ; ÷ (0xF7) faces × and is no letter. ß (0xDF) has
    // no single-character capital and stays as it is.
    for (int c = 0xE0; c <= 0xFE; ++c) {
        if (c != 0xF7)
            table[c] = static_cast<unsigned char>(c - 0x20);
    }
    table[0xFF] = 0x9F; // ÿ → Ÿ, whose capital lives in the 0x80 block
    return table;
}

constexpr ByteTable BuildLowerCaseMap() {
    ByteTable table = IdentityByteTable();
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = static_cast<unsigned char>(c + 0x20);
    table[0x8A] = 0x9A; // Š → š
    table[0x8C] = 0x9C; // Œ → œ
    table[0x9F] = 0xFF; // Ÿ → ÿ
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) // ×
            table[c] = static_cast<unsigned char>(c + 0x20);
    }
    return table;
}

using RecordTable = std::array<CharRecord, 256>;

// Fills the rows first..first+n-1 with one base letter and the accents taken
// in order from `accents` (n characters, or a single one shared by all rows).
constexpr void SetRows(RecordTable& table, int first, const char* accents, unsigned char base,
                       unsigned char upper, unsigned char vowel) {
    std::size_t n = 0;
    while (accents[n] != '\0')
        ++n;
    for (std::size_t i = 0; i < n; ++i) {
        CharRecord& r = table[first + i];
        r.base = base;
        r.accent = static_cast<unsigned char>(accents[i]);
        r.upper = upper;
        r.vowel = vowel;
    }
}

constexpr RecordTable BuildCharacterTable() {
    RecordTable table{};
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<unsigned char>(c);
        table[c] = CharRecord{code, code, ' ', 0, 0};
    }

    // Plain letters: capitals are flagged, and the five vowels in both cases.
    // Y counts as a consonant.
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c].upper = 1;
    for (const char v : {'A', 'E', 'I', 'O', 'U', 'a', 'e', 'i', 'o', 'u'})
        table[static_cast<unsigned char>(v)].vowel = 1;

    // Accented letters. Accent strings list one mark per consecutive code.
    SetRows(table, 0xC0, "`/^~\"oe", 'A', 1, 1); // À Á Â Ã Ä Å Æ
    SetRows(table, 0xE0, "`/^~\"oe", 'a', 0, 1); // à á â ã ä å æ
    SetRows(table, 0xC7, ",", 'C', 1, 0);        // Ç
    SetRows(table, 0xE7, ",", 'c', 0, 0);        // ç
    SetRows(table, 0xC8, "`/^\"", 'E', 1, 1);    // È É Ê Ë
    SetRows(table, 0xE8, "`/^\"", 'e', 0, 1);    // è é ê ë
    SetRows(table, 0xCC, "`/^\"", 'I', 1, 1);    // Ì Í Î Ï
    SetRows(table, 0xEC, "`/^\"", 'i', 0, 1);    // ì í î ï
    SetRows(table, 0xD0, "-", 'D', 1, 0);        // Ð
    SetRows(table, 0xF0, "-", 'd', 0, 0);        // ð
    SetRows(table, 0xD1, "~", 'N', 1, 0);        // Ñ
    SetRows(table, 0xF1, "~", 'n', 0, 0);        // ñ
    SetRows(table, 0xD2, "`/^~\"", 'O', 1, 1);   // Ò Ó Ô Õ Ö
    SetRows(table, 0xF2, "`/^~\"", 'o', 0, 1);   // ò ó ô õ ö
    SetRows(table, 0xD8, "|", 'O', 1, 1);        // Ø
    // ø carries no vowel flag, unlike Ø. Existing dictionaries were built
    // with this table, so the asymmetry stays.
    SetRows(table, 0xF8, "|", 'o', 0, 0);     // ø
    SetRows(table, 0x8C, "e", 'O', 1, 1);     // Œ
    SetRows(table, 0x9C, "e", 'o', 0, 1);     // œ
    SetRows(table, 0xD9, "`/^\"", 'U', 1, 1); // Ù Ú Û Ü
    SetRows(table, 0xF9, "`/^\"", 'u', 0, 1); // ù ú û ü
    SetRows(table, 0xDD, "/", 'Y', 1, 0);     // Ý
    SetRows(table, 0xFD, "/", 'y', 0, 0);     // ý
    SetRows(table, 0x9F, "\"", 'Y', 1, 0);    // Ÿ
    SetRows(table, 0xFF, "\"", 'y', 0, 0);    // ÿ
    SetRows(table, 0xDE, "|", 'D', 1, 0);     // Þ
    SetRows(table, 0xFE, "|", 'd', 0, 0);     // þ
    SetRows(table, 0xDF, "s", 's', 0, 0);     // ß
    // Š, š, × and ÷ keep their default rows.
    return table;
}

// The collation order: the codes up to '@' (controls, blank, punctuation and
// digits) first; then the letters, each lower-case letter before its accented
// forms, those before the capital and its accented forms; then the remaining
// symbols in code order. Š, š, Ÿ and ÿ are left among the symbols.
constexpr ByteTable BuildCollationOrder() {
    constexpr unsigned char kLetters[] = {
        0x61, 0xE1, 0xE0, 0xE2, 0xE3, 0xE4, 0xE5, 0x41, 0xC1, 0xC0, 0xC2, 0xC3, 0xC4, 0xC5, 0xE6,
        0xC6, 0x62, 0x42, 0x63, 0x43, 0xE7, 0xC7, 0x64, 0x44, 0xFE, 0xDE, 0xF0, 0xD0, 0x65, 0xE9,
        0xE8, 0xEA, 0xEB, 0x45, 0xC9, 0xC8, 0xCA, 0xCB, 0x66, 0x46, 0x67, 0x47, 0x68, 0x48, 0x69,
        0xED, 0xEC, 0xEE, 0xEF, 0x49, 0xCD, 0xCC, 0xCE, 0xCF, 0x6A, 0x4A, 0x6B, 0x4B, 0x6C, 0x4C,
        0x6D, 0x4D, 0x6E, 0x4E, 0xF1, 0xD1, 0x6F, 0xF3, 0xF2, 0xF4, 0xF5, 0xF6, 0x4F, 0xD3, 0xD2,
        0xD4, 0xD5, 0xD6, 0xF8, 0xD8, 0x9C, 0x8C, 0x70, 0x50, 0x71, 0x51, 0x72, 0x52, 0x73, 0xDF,
        0x53, 0x74, 0x54, 0x75, 0xFA, 0xF9, 0xFB, 0xFC, 0x55, 0xDA, 0xD9, 0xDB, 0xDC, 0x76, 0x56,
        0x77, 0x57, 0x78, 0x58, 0x79, 0xFD, 0x59, 0xDD, 0x7A, 0x5A,
    };

    ByteTable order{};
    std::size_t pos = 0;
    const auto append_run = [&](int first, int last) {
        for (int c = first; c <= last; ++c)
            order[pos++] = static_cast<unsigned char>(c);
    };
    append_run(0x00, 0x40);
    for (const unsigned char c : kLetters)
        order[pos++] = c;
    append_run(0x5B, 0x60);
    append_run(0x7B, 0x8B);
    append_run(0x8D, 0x9B);
    append_run(0x9D, 0xBF);
    append_run(0xD7, 0xD7);
    append_run(0xF7, 0xF7);
    append_run(0xFF, 0xFF);
    // Evaluated at compile time, so a miscount in the lists above is a build
    // error rather than a silently short order.
    if (pos != order.size())
        throw "collation order does not cover 256 codes";
    return order;
}

constexpr ByteTable BuildCollationWeights(const ByteTable& order) {
    ByteTable weights{};
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (seen[order[i]])
            throw "collation order lists a code twice";
        seen[order[i]] = true;
        weights[order[i]] = static_cast<unsigned char>(i);
    }
    return weights;
}

constexpr ByteTable kUpperCaseMap = BuildUpperCaseMap();
constexpr ByteTable kLowerCaseMap = BuildLowerCaseMap();
constexpr RecordTable kCharacterTable = BuildCharacterTable();
constexpr ByteTable kCollationOrder = BuildCollationOrder();
constexpr ByteTable kCollationWeights = BuildCollationWeights(kCollationOrder);

} // namespace

unsigned char UpperCaseOf(unsigned char c) {
    return kUpperCaseMap[c];
}

unsigned char LowerCaseOf(unsigned char c) {
    return kLowerCaseMap[c];
}

const CharRecord& CharRecordOf(unsigned char c) {
    return kCharacterTable[c];
}

unsigned char BaseLetterOf(unsigned char c) {
    return kCharacterTable[c].base;
}

unsigned char AccentMarkOf(unsigned char c) {
    return kCharacterTable[c].accent;
}

bool IsUpperCaseLetter(unsigned char c) {
    return kCharacterTable[c].upper != 0;
}

bool IsVowel(unsigned char c) {
    return kCharacterTable[c].vowel != 0;
}

unsigned char CollationWeightOf(unsigned char c) {
    return kCollationWeights[c];
}

const std::array<unsigned char, 256>& UpperCaseMap() {
    return kUpperCaseMap;
}

const std::array<unsigned char, 256>& LowerCaseMap() {
    return kLowerCaseMap;
}

const std::array<CharRecord, 256>& CharacterTable() {
    return kCharacterTable;
}

const std::array<unsigned char, 256>& CollationOrder() {
    return kCollationOrder;
}

const std::array<unsigned char, 256>& CollationWeights() {
    return kCollationWeights;
}
