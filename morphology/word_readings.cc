/*
 * Supplies the shared operations on readings: building them, changing them, pairing them for
 * translation and finding the range of a group. Words may share bodies, so each change is made on
 * a body of its own: the setters copy one reading and put it back, while RemoveMarked separates
 * the whole word.
 */
#include "morphology/word_readings.h"

#include "core/char_tables.h"
#include "model/attr_values.h"
#include "model/feature_bits.h"
#include "model/lex_entry.h"
#include "model/trans_entry_ref.h"

CDictEntryRef LiteralReading(const CDynString& text) {
    return CDictEntryRef(text, 0, CLexEntry::kLiteralTag, CAttrValues(), CFeatureBits(), text,
                         CDynString(), CDynString());
}

const CTaggedTextList& FormsOf(const CDictEntryRef& entry) {
    // A second handle reaches the list in place; the body stays with the
    // entry.
    CDictEntryRef reader = entry;
    return reader.TaggedTextsRef();
}

namespace {

// Changes reading `index` through `change` on a body of the reading's own,
// which then replaces the reading.
template <typename Change> void ChangeReading(CWordRef& word, std::uint8_t index, Change change) {
    // The order matters: MakeUnique must come before the change, or other holders of the body
    // would see it, and without SetEntryAt the word would keep the old reading.
    CDictEntryRef own = word.GetEntryAt(index);
    own.MakeUnique();
    change(own);
    word.SetEntryAt(index, own);
}

} // namespace

void SetLookupForm(CWordRef& word, std::uint8_t index, const CDynString& form) {
    ChangeReading(word, index, [&](CDictEntryRef& own) { own.SetAuxText(form); });
}

void SetReadingRoot(CWordRef& word, std::uint8_t index, const CDynString& root) {
    ChangeReading(word, index, [&](CDictEntryRef& own) { own.RootRef() = root; });
}

CTransProxy ReadingPair(const CDictEntryRef& reading, std::int32_t language,
                        std::int32_t otherLanguage) {
    const CDynString text = reading.GetSurface();
    CTransEntryRef source;
    source.CopyEntry(text, reading, true, language);
    CTransEntryRef target;
    target.CopyEntry(text, reading, false, otherLanguage);
    return CTransProxy(source, target);
}

std::uint32_t GroupByte(const CIntPair& record, std::uint32_t index) {
    const auto value = static_cast<std::uint32_t>(index < 4 ? record.first : record.second);
    // With 0x0302 in the second value, index 4 gives 2 and index 5 shifts by 8 and gives 3.
    return (value >> (8 * (index % 4))) & 0xFFu;
}

// Byte 4 is the first reading and byte 5 the count: 2 and 3 give the range 2 to 5, end excluded,
// cut to 4 in a word of four readings. Only the end is cut, so first can exceed it; loops must
// test with "<".
CGroupReadings ReadingsOf(const CWordRef& word, std::uint32_t group) {
    const CIntPair record = word.GetPair(group);
    const std::uint32_t first = GroupByte(record, 4);
    const std::uint32_t end = first + GroupByte(record, 5);
    const std::uint32_t count = word.GetEntryCount();
    return {first, end < count ? end : count};
}

bool HasInitialCapital(const CDynString& text) {
    const auto first = static_cast<unsigned char>(text.CharAt(0));
    return UpperCaseOf(first) == first && (first < '0' || first > '9');
}

void RemoveMarked(CWordRef& word) {
    word.MakeUnique();
    word.RemoveMarkedEntries();
}
