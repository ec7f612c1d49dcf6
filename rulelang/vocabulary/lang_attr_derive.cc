/*
 * Condenses the vector of a word's possible forms into a small vector of bits for agreement,
 * either number, gender and case (Derive) or person (DerivePerson). The layout depends on the
 * language and the meaning of the old cells on the part of speech, so each derivation switches on
 * both. Input and output are the same cells: old values are saved first, then the vector is
 * cleared and refilled. A caller that wants both results therefore needs a fresh form vector for
 * each. EnglishBeForms produces the English verb layout whose cells 2 and 3 the person derivation
 * reads.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/language_table.h"
#include "rulelang/vocabulary/lang_attr_table_data.h"
#include "rulelang/vocabulary/lang_attr_tables.h"

namespace {

// Feature bits (bit i is the part of speech's feature number i) that the
// derivations read.
constexpr std::uint32_t kPronounPlural = 1u << 4;
// A bit has a meaning only for its part of speech: bit 0 is plural for a personal pronoun but
// masculine for a title, so test these masks only after the part of speech is known.
constexpr std::uint32_t kPProPlural = 1u << 0;
constexpr std::uint32_t kPProFirst = 1u << 1;
constexpr std::uint32_t kPProSecond = 1u << 2;
constexpr std::uint32_t kPProThird = 1u << 3;
constexpr std::uint32_t kPProFeminine = 1u << 5;
constexpr std::uint32_t kPProMasculine = 1u << 7;
constexpr std::uint32_t kTitleMasculine = 1u << 0;
constexpr std::uint32_t kTitleFeminine = 1u << 1;

// A copy of a vector's first cells, taken before the vector is rewritten.
// No derivation reads beyond cell 24; cells beyond the vector read 0.
class CCellCopy {
public:
    // Copies no more than both sides hold; cells not filled keep the 0 from the member's
    // initializer.
    explicit CCellCopy(std::span<const std::uint8_t> cells) {
        std::copy_n(cells.begin(), std::min(cells.size(), cells_.size()), cells_.begin());
    }

    std::uint8_t operator[](std::size_t i) const { return i < cells_.size() ? cells_[i] : 0; }
    // Writable, so that DerivePerson can let Derive rewrite the copy while the caller's vector
    // waits for the result. The span is valid only while the copy lives.
    std::span<std::uint8_t> Cells() { return cells_; }

private:
    std::array<std::uint8_t, kAllFormCellCount> cells_{};
};

void ClearCells(std::span<std::uint8_t> cells) {
    std::ranges::fill(cells, std::uint8_t{0});
}

// An index past the end is ignored, so short vectors need no checks in the derivations.
void SetCell(std::span<std::uint8_t> cells, std::size_t i, unsigned value) {
    if (i < cells.size()) {
        cells[i] = static_cast<std::uint8_t>(value);
    }
}

// 2 feminine, 1 masculine, 3 either.
unsigned PProGender(std::uint32_t features) {
    // Feminine wins if both bits are set. The result serves two purposes: DeriveRomance uses it as
    // gender bits, where 3 means both, and DeriveGerman uses it as a cell number, where 3 is the
    // neuter cell.
    if ((features & kPProFeminine) != 0) {
        return 2;
    }
    return (features & kPProMasculine) != 0 ? 1 : 3;
}

// The person bits of a personal pronoun in the person vector. A pronoun
// that names no person may be any of the three, as in English.
unsigned PProPerson(std::uint32_t features) {
    // Bits 1, 2 and 4 are first, second and third person singular; 8, 16 and 32 are the same
    // persons in the plural. Hence the shift by 3 below: third person 4 becomes 32, and an unnamed
    // person 7 becomes 56.
    unsigned person = 7;
    if ((features & kPProFirst) != 0) {
        person = 1;
    } else if ((features & kPProSecond) != 0) {
        person = 2;
    } else if ((features & kPProThird) != 0) {
        person = 4;
    }
    return (features & kPProPlural) != 0 ? person << 3 : person;
}

// English number vector: cell 1 holds singular (1) and plural (2).
void DeriveEnglish(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                   std::uint32_t features) {
    // Read before ClearCells wipes it.
    const unsigned forms = AttrCellAt(cells, 1);
    switch (partOfSpeech) {
    case kPosDemonstrative:
    case kPosArticle:
        return;
    case kPosQuantifier:
        // Returns before the clearing, so cells other than 1 keep their values.
        SetCell(cells, 1, forms & 3);
        return;
    default:
        break;
    }
    ClearCells(cells);
    switch (partOfSpeech) {
    case kPosNoun:
        // The possessive bits 4 and 8 fold onto singular and plural.
        SetCell(cells, 1, (forms | (forms >> 2)) & 3);
        break;
    case kPosPronoun:
        SetCell(cells, 1, (features & kPronounPlural) != 0 ? 2 : 1);
        break;
    case kPosPersonalPronoun:
        SetCell(cells, 1, (features & kPProPlural) != 0 ? 2 : 1);
        break;
    case kPosVerb:
    case kPosAdjective:
    case kPosPossessiveAdjective:
    case kPosInterrogative:
    case kPosTitle:
        // These words fit singular and plural alike.
        SetCell(cells, 1, 3);
        break;
    default:
        break;
    }
}

// Spanish, French, Italian and Portuguese: cell 1 holds masculine singular
// (1), feminine singular (2), masculine plural (4) and feminine plural (8).
void DeriveRomance(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                   std::uint32_t features) {
    // These parts of speech keep their vector as it is; the return must precede the clearing.
    switch (partOfSpeech) {
    case kPosPronoun:
    case kPosDemonstrative:
    case kPosRelative:
    case kPosInterrogative:
        return;
    default:
        break;
    }
    const CCellCopy old(cells);
    ClearCells(cells);
    switch (partOfSpeech) {
    case kPosNoun:
    case kPosPossessiveAdjective:
        SetCell(cells, 1, old[1] | old[2]);
        break;
    case kPosVerb:
        // The participle's number and gender bits sit one place higher.
        if ((old[1] & (2 | 4 | 8 | 16)) != 0) {
            // Masculine singular 2 becomes 1 and feminine plural 16 becomes 8.
            SetCell(cells, 1, old[1] >> 1);
        } else if ((old[1] & (1 | 32)) != 0) {
            SetCell(cells, 1, 1);
        }
        break;
    case kPosAdjective:
    case kPosArticle:
    case kPosQuantifier: {
        unsigned bits = old[1] | old[2];
        // Bit 16 counts as one more masculine singular form and is then masked off: 16 | 2 gives 1
        // | 2 = 3.
        if ((bits & 16) != 0) {
            bits |= 1;
        }
        SetCell(cells, 1, bits & 15);
        break;
    }
    case kPosPersonalPronoun: {
        const unsigned gender = PProGender(features);
        // The shift moves the singular gender bits onto the plural ones: feminine 2 becomes 8,
        // either gender 3 becomes 12.
        SetCell(cells, 1, (features & kPProPlural) != 0 ? gender << 2 : gender);
        break;
    }
    case kPosTitle:
        if ((features & kTitleMasculine) != 0) {
            // 5 is masculine in both numbers (1 | 4), 10 is feminine in both (2 | 8), and 15
            // leaves everything open.
            SetCell(cells, 1, 5);
        } else if ((features & kTitleFeminine) != 0) {
            SetCell(cells, 1, 10);
        } else {
            SetCell(cells, 1, 15);
        }
        break;
    default:
        break;
    }
}

// German: cells 1 to 4 are masculine, feminine, neuter and plural, each with
// the case bits nominative (1), accusative (2), dative (4) and genitive (8).
void DeriveGerman(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                  std::uint32_t features) {
    switch (partOfSpeech) {
    case kPosPronoun:
    case kPosDemonstrative:
    case kPosArticle:
    case kPosRelative:
    case kPosPossessiveAdjective:
    case kPosInterrogative:
    case kPosTitle:
        return;
    default:
        break;
    }
    const CCellCopy old(cells);
    ClearCells(cells);
    switch (partOfSpeech) {
    case kPosNoun:
        // A noun's singular cells 1, 3 and 5 keep a second dative (32) and
        // genitive (16) bit, which fold onto 4 and 8.
        for (std::size_t gender = 1; gender <= 3; ++gender) {
            // Genders 1, 2 and 3 read the cells 1, 3 and 5; the plurals sit between them in 2, 4
            // and 6 and are merged into cell 4 afterwards.
            unsigned bits = old[2 * gender - 1];
            if ((bits & 16) != 0) {
                bits |= 8;
            }
            if ((bits & 32) != 0) {
                bits |= 4;
            }
            SetCell(cells, gender, bits);
        }
        SetCell(cells, 4, old[2] | old[4] | old[6]);
        break;
    case kPosVerb:
        for (std::size_t i = 1; i <= 4; ++i) {
            // All four cases in every cell, so a verb rules out nothing.
            SetCell(cells, i, 15);
        }
        break;
    case kPosAdjective:
    case kPosQuantifier:
        // Degrees and declensions repeat the four cells every four cells.
        for (std::size_t k = 1; k <= 4; ++k) {
            unsigned bits = 0;
            // For k = 1 this merges the cells 1, 5, 9, 13, 17 and 21; for k = 4 the last one is
            // 24, the highest cell read.
            for (std::size_t i = k; i <= k + 20; i += 4) {
                bits |= old[i];
            }
            SetCell(cells, k, bits);
        }
        break;
    case kPosPersonalPronoun: {
        // Plural goes to cell 4 whatever the gender; a singular pronoun with neither gender bit
        // goes to cell 3. The mask 7 keeps nominative, accusative and dative.
        const std::size_t cell = (features & kPProPlural) != 0 ? 4 : PProGender(features);
        SetCell(cells, cell, old[1] & 7);
        break;
    }
    default:
        break;
    }
}

void DerivePersonEnglish(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                         std::uint32_t features) {
    const CCellCopy old(cells);
    ClearCells(cells);
    switch (partOfSpeech) {
    case kPosNoun:
    case kPosDemonstrative:
    case kPosArticle: {
        unsigned person = 0;
        // Nouns, demonstratives and articles are third person. The plural bits 2 and 8 give 32 and
        // the singular bits 1 and 4 give 4, so a form that is both, 1 | 2, gives 36.
        if ((old[1] & (2 | 8)) != 0) {
            person |= 32;
        }
        if ((old[1] & (1 | 4)) != 0) {
            person |= 4;
        }
        SetCell(cells, 1, person);
        break;
    }
    case kPosPronoun:
        SetCell(cells, 1, (features & kPronounPlural) != 0 ? 32 : 4);
        break;
    case kPosVerb:
        // The persons of the present and of the preterite.
        SetCell(cells, 1, old[2] | old[3]);
        break;
    case kPosAdjective:
    case kPosPossessiveAdjective:
    case kPosInterrogative:
    case kPosTitle:
    case kPosQuantifier:
        SetCell(cells, 1, 36);
        break;
    case kPosPersonalPronoun: {
        // Starts with all three persons of the number, 56 = 8 + 16 + 32 or 7 = 1 + 2 + 4, and
        // narrows them: first person plural is 56 & 9 = 8.
        unsigned person = (features & kPProPlural) != 0 ? 56 : 7;
        if ((features & kPProFirst) != 0) {
            person &= 1 | 8;
        } else if ((features & kPProSecond) != 0) {
            person &= 2 | 16;
        } else if ((features & kPProThird) != 0) {
            person &= 4 | 32;
        }
        SetCell(cells, 1, person);
        break;
    }
    default:
        break;
    }
}

} // namespace

// For a language outside these three branches the vector stays unchanged.
void CLangAttrTables::Derive(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                             std::uint32_t features) const {
    if (language_code_ == kLangEnglish) {
        DeriveEnglish(partOfSpeech, cells, features);
    } else if (language_code_ == kLangGerman) {
        DeriveGerman(partOfSpeech, cells, features);
    } else if (IsRomanceLanguage(language_code_)) {
        DeriveRomance(partOfSpeech, cells, features);
    }
}

void CLangAttrTables::DerivePerson(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                                   std::uint32_t features) const {
    if (language_code_ == kLangEnglish) {
        DerivePersonEnglish(partOfSpeech, cells, features);
        return;
    }
    // Has to come before the clearing, so that other languages keep their vector.
    if (language_code_ != kLangGerman && !IsRomanceLanguage(language_code_)) {
        return;
    }
    CCellCopy copy(cells);
    ClearCells(cells);
    if (partOfSpeech == kPosVerb) {
        unsigned persons = 0;
        // Merges the persons of the cells 2 to 10. Cell 1 is left out; in the Romance languages it
        // carries the participle's number and gender bits.
        for (std::size_t i = 2; i <= 10; ++i) {
            persons |= copy[i];
        }
        SetCell(cells, 1, persons);
        return;
    }
    if (partOfSpeech == kPosPersonalPronoun) {
        SetCell(cells, 1, PProPerson(features));
        return;
    }
    // Other words are third person; their number comes from the number,
    // gender and case vector.
    Derive(partOfSpeech, copy.Cells(), features);
    unsigned person = 0;
    if (language_code_ == kLangGerman) {
        // The mask 15 covers the four case bits, so a form in any case counts; cell 4 means
        // plural, cells 1 to 3 singular.
        if ((copy[4] & 15) != 0) {
            person |= 32;
        }
        if (((copy[1] | copy[2] | copy[3]) & 15) != 0) {
            person |= 4;
        }
    } else {
        // A masculine title was derived as 5 = 1 | 4 and so gets both numbers, 4 | 32 = 36.
        if ((copy[1] & (1 | 2)) != 0) {
            person |= 4;
        }
        if ((copy[1] & (4 | 8)) != 0) {
            person |= 32;
        }
    }
    SetCell(cells, 1, person);
}

// Rewrites an English verb's analysis bits in cell 1 as forms and persons. "be" needs its own
// table because its forms differ by person in ways the five analysis bits cannot express.
void EnglishBeForms(std::span<std::uint8_t> cells, const CDynString& root, const CDynString& word) {
    const unsigned analysis = AttrCellAt(cells, 1);
    ClearCells(cells);
    const auto text = [](const CDynString& s) {
        return std::string_view(s.GetStr(), s.GetLength());
    };
    if (text(root) == "be") {
        struct BeForm {
            std::string_view word;
            std::uint8_t cell;
            std::uint8_t value;
        };
        static constexpr BeForm kBeForms[] = {
            {"be", 1, 1},  {"am", 2, 1},    {"is", 2, 4},    {"are", 2, 58},
            {"was", 3, 5}, {"were", 3, 58}, {"being", 1, 4}, {"been", 1, 2},
        };
        // The person values are sums of bits: "are" is 58 = 2 + 8 + 16 + 32 and "was" is 5 = 1 +
        // 4. A word not listed leaves the vector all zero.
        for (const BeForm& form : kBeForms) {
            if (text(word) == form.word) {
                SetCell(cells, form.cell, form.value);
                break;
            }
        }
        return;
    }
    // Cell 1: infinitive (1), past participle (2), present participle (4);
    // cells 2 and 3: the persons of the present and of the preterite.
    unsigned cell1 = 0;
    unsigned cell2 = 0;
    unsigned cell3 = 0;
    if ((analysis & 1) != 0) {
        cell1 |= 1;
        // 59 is every person but the third singular (63 - 4), which has its own analysis bit 2.
        cell2 |= 59;
    }
    if ((analysis & 2) != 0) {
        cell2 |= 4;
    }
    if ((analysis & 4) != 0) {
        // The preterite is the same for all six persons. An analysis of 12 = 4 + 8 gives cell 3 =
        // 63 and cell 1 = 2.
        cell3 |= 63;
    }
    if ((analysis & 8) != 0) {
        cell1 |= 2;
    }
    if ((analysis & 16) != 0) {
        cell1 |= 4;
    }
    SetCell(cells, 1, cell1);
    SetCell(cells, 2, cell2);
    SetCell(cells, 3, cell3);
}
