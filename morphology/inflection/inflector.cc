#include "morphology/inflection/inflector.h"

#include "core/lang_string.h"
#include "morphology/inflection/table_file.h"

CInflector::CInflector(CTableFile* tableFile, std::int32_t language)
    : table_file_(tableFile), language_(language) {
    if (!LoadTables()) {
        status_ = kStatusNoTables;
    }
}

CInflector::~CInflector() {
    FreeTables();
}

bool CInflector::LoadTables() {
    if (table_file_ == nullptr || !table_file_->LoadInflectionTables(*this)) {
        FreeTables();
        return false;
    }
    const auto stem_rules = static_cast<std::uint32_t>(tables_.counts.stem_rules);
    if (stem_rules != 0) {
        stem_rules_.SetAtGrow(stem_rules - 1, CMorphStringPair{});
    }
    for (std::uint32_t j = 0; j < stem_rules; ++j) {
        const CDynString text = InflectionTableText(tables_, tables_.stem_rule_refs.GetAt(j));
        stem_rules_.SetAtGrow(j, CMorphStringPair{text, MakeEntryKey(text, language_)});
    }
    const auto endings = static_cast<std::uint32_t>(tables_.counts.endings);
    if (endings != 0) {
        endings_.SetAtGrow(endings - 1, CMorphTableEntry{});
    }
    for (std::uint32_t k = 0; k < endings; ++k) {
        const CEndingReference& reference = tables_.ending_refs.GetAt(k);
        endings_.SetAtGrow(k, CMorphTableEntry::Make(reference.flags, reference.stem_rule,
                                                     InflectionTableText(tables_, reference.text),
                                                     language_));
    }
    tables_.FreeLoadTables();
    return true;
}

void CInflector::AppendAttribute(const CAttrValues& values) {
    class_attributes_.Add(values);
}

void CInflector::ClearPairList() {
    stem_rules_.RemoveAll();
}

void CInflector::ClearEntryList() {
    endings_.RemoveAll();
}

void CInflector::ClearObjectList() {
    class_attributes_.RemoveAll();
}

void CInflector::FreeTables() {
    tables_.Free();
}

std::uint32_t CInflector::GetParadigmSlot(std::uint32_t paradigm, std::uint32_t slot) const {
    if (paradigm == 0 || paradigm > static_cast<std::uint32_t>(tables_.counts.paradigms) ||
        slot >= kParadigmSlots) {
        return 0;
    }
    return tables_.paradigms.GetAt((paradigm - 1) * kParadigmSlots + slot);
}
