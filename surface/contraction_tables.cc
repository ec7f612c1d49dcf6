/*
 * Turns the constant rows of each language into records once and serves them by language code and
 * index. The public functions go through TableOf, which picks an array and so triggers its
 * building on first use. Five languages are built together and Portuguese by itself. An unknown
 * code yields an empty span, which makes the count 0 and sends each index to the shared empty
 * record.
 */
#include "surface/contraction_tables.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "core/language_table.h"
#include "surface/contraction_rows.h"

namespace {

template <std::size_t N> using Table = std::array<CContractionRecord, N>;

CContractionRecord MakeRecord(std::int32_t language, const ContractionRow& row) {
    return CContractionRecord(static_cast<std::uint32_t>(language), row.kind, row.firstPattern,
                              row.firstCondition, row.secondPattern, row.secondCondition,
                              row.firstResult, row.secondResult);
}

template <std::size_t N>
Table<N> MakeTable(std::int32_t language, std::span<const ContractionRow, N> rows) {
    // Expands to one MakeRecord call per index, so row 0 becomes record 0 and the table order is
    // kept.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return Table<N>{MakeRecord(language, rows[I])...};
    }
    (std::make_index_sequence<N>{});
}

// The initialisers in Main follow this member order. The five sizes differ, so swapped tables do
// not compile, but a wrong language code beside the right rows would.
struct MainTables {
    Table<8> english;
    Table<17> spanish;
    Table<60> french;
    Table<43> german;
    Table<277> italian;
};

// Function-local statics are freed in the reverse order of their making:
// asking for the language table first keeps it alive until these are gone.
const MainTables& Main() {
    static const MainTables tables = [] {
        LanguageTable();
        return MainTables{
            MakeTable(kLangEnglish, EnglishContractionRows()),
            MakeTable(kLangSpanish, SpanishContractionRows()),
            MakeTable(kLangFrench, FrenchContractionRows()),
            MakeTable(kLangGerman, GermanContractionRows()),
            MakeTable(kLangItalian, ItalianContractionRows()),
        };
    }();
    return tables;
}

const Table<65>& Portuguese() {
    // Separate from Main, so a Portuguese lookup builds these 65 records and none of the other
    // tables.
    static const Table<65> table = [] {
        LanguageTable();
        return MakeTable(kLangPortuguese, PortugueseContractionRows());
    }();
    return table;
}

std::span<const CContractionRecord> TableOf(std::int32_t language) {
    switch (language) {
    case kLangEnglish:
        return Main().english;
    case kLangSpanish:
        return Main().spanish;
    case kLangGerman:
        return Main().german;
    case kLangFrench:
        return Main().french;
    case kLangItalian:
        return Main().italian;
    case kLangPortuguese:
        return Portuguese();
    default:
        return {};
    }
}

const CContractionRecord& EmptyRecord() {
    static const CContractionRecord empty;
    return empty;
}

} // namespace

std::uint32_t ContractionCount(std::int32_t language) {
    return static_cast<std::uint32_t>(TableOf(language).size());
}

const CContractionRecord& ContractionAt(std::int32_t language, std::uint32_t index) {
    const std::span<const CContractionRecord> table = TableOf(language);
    // An index past the table reads the empty record, not past the array.
    return index < table.size() ? table[index] : EmptyRecord();
}

void BuildContractionTables() {
    Main();
}

void BuildPortugueseContractionTable() {
    Portuguese();
}
