#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "morphology/inflection/inflection_table_format.h"
#include "morphology/inflection/inflection_tables.h"
#include "morphology/inflection/morph_table_entry.h"

class CTableFile;

// The inflection engine of one language: its inflection tables, read once
// when it is made, and the text lists built from them for generation and
// analysis.
//
// The table file (morphology/inflection/table_file.h) reads the language's
// "<Stem>.VER" into the inflector; the inflector keeps the header block, the
// form codes, the group table, the paradigms and the spelling rules, and
// turns the stem-rule and ending references into two lists of prepared
// texts. A third list holds the attribute values of each class.
//
// The lists grow by the needed size plus five; a list that cannot grow
// stores 3000 in its own status and empties itself. An item outside a list
// reads as a shared empty item.
class CInflector {
public:
    // Usable inflector.
    static constexpr std::int32_t kStatusReady = 0;
    // The tables could not be loaded.
    static constexpr std::int32_t kStatusNoTables = 3;

    // Loads the tables of `language` (1000 to 1005) through `tableFile`,
    // which is not owned and must outlive the inflector; without a table
    // file nothing is loaded. The status is kStatusNoTables when the tables
    // cannot be loaded.
    CInflector(CTableFile* tableFile, std::int32_t language);
    CInflector(const CInflector&) = delete;
    CInflector& operator=(const CInflector&) = delete;
    virtual ~CInflector();

    std::int32_t GetStatus() const { return status_; }
    std::int32_t GetLanguage() const { return language_; }

    // Runs the table file's load and builds the stem-rule and ending lists;
    // the references and the text pool are freed afterwards. False, with
    // every table freed, without a table file or when the load fails.
    bool LoadTables();
    // Appends one class's attribute values to the class attribute list.
    void AppendAttribute(const CAttrValues& values);
    // Empty the stem-rule, ending and class-attribute lists.
    void ClearPairList();
    void ClearEntryList();
    void ClearObjectList();
    // Frees the form codes, the group table, the paradigms, the spelling
    // rules and any table of a load that stopped halfway.
    void FreeTables();

    // The header block as the file holds it (kInflectionHeaderSize bytes;
    // zeros before a load).
    const unsigned char* GetHeader() const { return header_.data(); }
    // The counts of the loaded header.
    const CInflectionCounts& GetCounts() const { return tables_.counts; }
    // The form code of class `classNumber` (from 1); 0 outside the classes.
    std::int32_t GetFormCode(std::uint32_t classNumber) const {
        return tables_.form_codes.GetAt(classNumber - 1);
    }
    // Entry `index` (from 0) of the group table; 0 outside it.
    std::int32_t GetGroupEntry(std::uint32_t index) const {
        return tables_.group_table.GetAt(index);
    }
    // Slot `slot` (0 to 7) of paradigm `paradigm` (from 1); 0 outside the
    // paradigms.
    std::uint32_t GetParadigmSlot(std::uint32_t paradigm, std::uint32_t slot) const;
    const CDynArray<CSpellingRuleRecord>& GetSpellingRules() const {
        return tables_.spelling_rules;
    }
    // The stem rules and endings by number - 1, the class attributes by
    // class number - 1.
    const CDynArray<CMorphStringPair>& GetStemRules() const { return stem_rules_; }
    const CDynArray<CMorphTableEntry>& GetEndings() const { return endings_; }
    const CDynArray<CAttrValues>& GetClassAttributes() const { return class_attributes_; }

private:
    // The table file fills the header block and the tables.
    friend class CTableFile;

    std::int32_t status_ = kStatusReady;
    std::array<unsigned char, kInflectionHeaderSize> header_{};
    CInflectionTables tables_;
    CTableFile* table_file_;
    std::int32_t language_;
    CDynArray<CMorphStringPair> stem_rules_;
    CDynArray<CMorphTableEntry> endings_;
    CDynArray<CAttrValues> class_attributes_;
};
