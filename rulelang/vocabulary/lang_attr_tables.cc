/*
 * Tests whether a word's form vector admits a morphology form, and excludes forms from it, by
 * walking constant tables of form, cell and bit entries. An instance picks its language's table
 * set once, at construction, and holds null when the language has none. The public methods select
 * one table, by part of speech, the language's own or the shared person table, and pass it to
 * TableMatches or TableApply, which do the bit work on the caller's cells. LangAttrTablesFor hands
 * out the shared instances.
 */
#include "rulelang/vocabulary/lang_attr_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/language_table.h"
#include "rulelang/vocabulary/lang_attr_table_data.h"

namespace {

// The person vector's table, the same in every language: cell 1 holds the
// singular persons in bits 1, 2 and 4 and the plural ones in 8, 16 and 32.
constexpr CAttrTableEntry kSharedPersonTable[] = {
    {14, 1, 1}, {17, 1, 8}, {15, 1, 2}, {18, 1, 16}, {16, 1, 4}, {19, 1, 32},
};

const CLangAttrTableSet* TableSetFor(std::int32_t languageCode) {
    if (languageCode == kLangEnglish) {
        return &EnglishAttrTables();
    }
    if (languageCode == kLangGerman) {
        return &GermanAttrTables();
    }
    // RomanceAttrTables requires a Romance code, so the test guards the call. The null for other
    // codes is what TableFor and LanguageTable turn into an empty table.
    return IsRomanceLanguage(languageCode) ? &RomanceAttrTables(languageCode) : nullptr;
}

// Form numbers are compared whole: one of 256 or more, or a negative one,
// matches no entry.
bool TableMatches(CAttrTable table, std::int32_t form, std::span<const std::uint8_t> cells) {
    for (const CAttrTableEntry& entry : table) {
        if (entry.key != form) {
            continue;
        }
        // The two marker cells are tested before the number is used as an index: read as a plain
        // cell of a short vector, 254 or 255 would give 0 and the form would never match.
        if (entry.cell == kAttrAnyForm) {
            return true;
        }
        if (entry.cell == kAttrEveryCell) {
            // Cell 0 is left out, so a vector of one cell never matches here.
            for (std::size_t i = 1; i < cells.size(); ++i) {
                if ((cells[i] & entry.value) != 0) {
                    return true;
                }
            }
        } else if ((AttrCellAt(cells, entry.cell) & entry.value) != 0) {
            return true;
        }
    }
    return false;
}

void TableApply(CAttrTable table, std::int32_t form, std::span<std::uint8_t> cells) {
    for (const CAttrTableEntry& entry : table) {
        if (entry.key != form || entry.cell == kAttrAnyForm) {
            continue;
        }
        // The complement is computed as an int, hence the cast back to a byte: value 8 gives 247,
        // and a cell holding 9 becomes 1.
        const auto keep = static_cast<std::uint8_t>(~entry.value);
        if (entry.cell == kAttrEveryCell) {
            for (std::size_t i = 1; i < cells.size(); ++i) {
                cells[i] &= keep;
            }
        } else if (entry.cell < cells.size()) {
            cells[entry.cell] &= keep;
        }
    }
}

// The seven instances, made in a fixed order: English, Spanish, German,
// Italian, French, Portuguese, then the default one.
const std::array<CLangAttrTables, 7>& Instances() {
    static const std::array<CLangAttrTables, 7> instances = {
        CLangAttrTables(kLangEnglish), CLangAttrTables(kLangSpanish),
        CLangAttrTables(kLangGerman),  CLangAttrTables(kLangItalian),
        CLangAttrTables(kLangFrench),  CLangAttrTables(kLangPortuguese),
        CLangAttrTables(kLangDefault),
    };
    return instances;
}

} // namespace

CLangAttrTables::CLangAttrTables(std::int32_t languageCode)
    : set_(TableSetFor(languageCode)), language_code_(languageCode) {}

bool CLangAttrTables::Matches(std::int32_t partOfSpeech, std::int32_t form,
                              std::span<const std::uint8_t> cells) const {
    return TableMatches(TableFor(partOfSpeech), form, cells);
}

bool CLangAttrTables::MatchesLanguage(std::int32_t form,
                                      std::span<const std::uint8_t> cells) const {
    return TableMatches(LanguageTable(), form, cells);
}

bool CLangAttrTables::MatchesShared(std::int32_t form, std::span<const std::uint8_t> cells) const {
    // With cells {0, 9}, form 17 matches, since 9 & 8 is 8, while form 18 does not, since 9 & 16
    // is 0.
    return TableMatches(kSharedPersonTable, form, cells);
}

bool CLangAttrTables::Apply(std::int32_t partOfSpeech, std::int32_t form,
                            std::span<std::uint8_t> cells) const {
    const CAttrTable table = TableFor(partOfSpeech);
    // Tested before the cells are looked at, as a vector that is already all 0 would otherwise
    // give true without a table.
    if (table.empty()) {
        return false;
    }
    TableApply(table, form, cells);
    // Cell 0 counts here although an every-cell entry does not clear it, so a bit left there keeps
    // the answer false.
    return std::ranges::all_of(cells, [](std::uint8_t cell) { return cell == 0; });
}

void CLangAttrTables::ApplyLanguage(std::int32_t form, std::span<std::uint8_t> cells) const {
    TableApply(LanguageTable(), form, cells);
}

void CLangAttrTables::ApplyShared(std::int32_t form, std::span<std::uint8_t> cells) const {
    TableApply(kSharedPersonTable, form, cells);
}

CAttrTable CLangAttrTables::TableFor(std::int32_t partOfSpeech) const {
    // Codes of 32 and above, and negative ones, have no table.
    const auto slot = static_cast<std::uint32_t>(partOfSpeech);
    // A negative code becomes a large unsigned number (-1 gives 4294967295), so one comparison
    // rejects both ends of the range.
    return set_ != nullptr && slot < kAttrTableSlots ? set_->byPartOfSpeech[slot] : CAttrTable();
}

CAttrTable CLangAttrTables::LanguageTable() const {
    return set_ != nullptr ? set_->language : CAttrTable();
}

const CLangAttrTables& LangAttrTablesFor(std::int32_t languageCode) {
    const std::array<CLangAttrTables, 7>& instances = Instances();
    for (const CLangAttrTables& tables : instances) {
        if (tables.GetLanguageCode() == languageCode) {
            return tables;
        }
    }
    // This relies on the default instance standing last in Instances. Its GetLanguageCode gives
    // the default code, not the one asked for.
    return instances.back();
}
