/*
 * Loads one language's inflection tables and answers lookups in them. The constructor loads
 * through the table file, turns the stem-rule and ending references into text lists, and selects a
 * first class. A lookup goes from part of speech and tag to a class number, then to a group
 * offset, a paradigm and the text of one of its slots. SelectForm leaves the class's offset in a
 * member that FollowReference reads, so the class must be selected first. Class, paradigm,
 * stem-rule and ending numbers count from 1, the arrays from 0.
 */
#include "morphology/inflection/inflector.h"

#include "core/heap_seam.h"
#include "core/lang_string.h"
#include "core/little_endian.h"
#include "morphology/inflection/table_file.h"

namespace {

// The reference text of a '#' ending: '#', any character, the group digit,
// then optionally 'F' and the form digit.
constexpr std::uint32_t kReferenceGroupAt = 2;
constexpr std::uint32_t kReferenceFormMarkAt = 3;
constexpr std::uint32_t kReferenceFormAt = 4;

// The value of a digit character; 0 for any other character.
std::uint32_t DigitValue(char c) {
    return c >= '0' && c <= '9' ? static_cast<std::uint32_t>(c - '0') : 0;
}

} // namespace

// Being noexcept, a null result makes the new expression skip the constructor and yield null.
void* CInflector::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CInflector::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// The language calls this form only when a constructor throws after new (std::nothrow).
void CInflector::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CInflector::CInflector(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language)
    : table_file_(tableFile), dictionary_(dictionary), language_(language) {
    if (!LoadTables() || !SelectForm(kPosUnknown, 1)) {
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
    // With a count of 0, the index stem_rules - 1 would wrap round to the largest value. Storing
    // the last item first sizes the list once, before the loop fills it.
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
    // Both loops above read the references and the text pool, so these can go only now.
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
    // The counts stay, so a number may still pass a check against them; GetAt then reads an empty
    // item.
    tables_.Free();
}

std::uint32_t CInflector::GetParadigmSlot(std::uint32_t paradigm, std::uint32_t slot) const {
    if (paradigm == 0 || paradigm > static_cast<std::uint32_t>(tables_.counts.paradigms) ||
        slot >= kParadigmSlots) {
        return 0;
    }
    // Paradigm 3, slot 7 with eight slots each is item (3 - 1) * 8 + 7 = 23.
    return tables_.paradigms.GetAt((paradigm - 1) * kParadigmSlots + slot);
}

std::uint32_t CInflector::ClassBase(std::uint32_t row) const {
    return LoadUInt16(header_.data() + kHeaderRowsOffset + row * kHeaderRowSize);
}

std::uint32_t CInflector::ClassCount(std::uint8_t partOfSpeech) const {
    if (partOfSpeech >= kHeaderRowCount) {
        return 0;
    }
    auto end = static_cast<std::uint32_t>(tables_.counts.classes);
    // The smallest later base ends the range, whatever order the bases stand in. With base 10,
    // later bases 25 and 18 and 40 classes, end is 18 and the count 8: classes 11 to 18.
    for (std::uint32_t later = partOfSpeech + 1u; later < kHeaderRowCount; ++later) {
        end = std::min(end, ClassBase(later));
    }
    const std::uint32_t base = ClassBase(partOfSpeech);
    return end > base ? end - base : 0;
}

bool CInflector::SelectForm(std::uint8_t partOfSpeech, std::uint8_t tag) {
    // Tag 0 also marks that no class is selected, so it must be refused before the comparison
    // below, where (0, 0) would otherwise pass as already selected.
    if (tag == 0 || partOfSpeech >= kHeaderRowCount) {
        return false;
    }
    if (partOfSpeech == selected_part_of_speech_ && tag == selected_tag_) {
        return true;
    }
    const std::uint32_t number = ClassBase(partOfSpeech) + tag;
    if (number <= static_cast<std::uint32_t>(tables_.counts.classes)) {
        current_group_offset_ = GetGroupOffset(number);
        current_attributes_ = class_attributes_.GetAt(number - 1);
        selected_part_of_speech_ = partOfSpeech;
        selected_tag_ = tag;
        return true;
    }
    current_attributes_ = CAttrValues();
    selected_part_of_speech_ = 0;
    selected_tag_ = 0;
    return false;
}

CDynString CInflector::RuleText(std::uint32_t paradigm, std::uint32_t slot) const {
    const std::uint32_t reference = GetParadigmSlot(paradigm, slot);
    if (reference == 0 || reference == kNoReference) {
        return CDynString();
    }
    // Slot 7 holds a parent paradigm, not an ending number, so callers must not ask for its text
    // here.
    return slot == 0 ? stem_rules_.GetAt(reference - 1).text : endings_.GetAt(reference - 1).text;
}

bool CInflector::FollowReference(const CDynString& text, std::int32_t& paradigm,
                                 std::uint8_t& form) const {
    if (text.CharAt(0) != '#') {
        return false;
    }
    // A group digit of 0, or no digit, names no group the tables define:
    // the reference then leads to a group without a paradigm.
    const std::uint32_t group = DigitValue(text.CharAt(kReferenceGroupAt));
    // With group offset 40, "#x3F2" reads entry 40 + 3 - 1 = 42 and sets form 2; "#x3" reads the
    // same entry and keeps the caller's form.
    paradigm = group == 0
                   ? kNoParadigm
                   : GetGroupEntry(static_cast<std::uint32_t>(current_group_offset_) + group - 1);
    if (text.CharAt(kReferenceFormMarkAt) == 'F') {
        form = static_cast<std::uint8_t>(DigitValue(text.CharAt(kReferenceFormAt)));
    }
    return true;
}

CDynString CInflector::ListItem(std::uint32_t row, std::uint32_t item) const {
    if (row >= kHeaderRowCount) {
        return CDynString();
    }
    CDynString labels;
    labels.AssignCounted(reinterpret_cast<const char*>(header_.data()) + kHeaderRowsOffset +
                         row * kHeaderRowSize + kRowLabelOffset);
    return CStringTokenizer(labels, "|").GetToken(item);
}
