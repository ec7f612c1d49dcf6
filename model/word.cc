/*
 * Holds a word's dictionary entries as a list of handles and reads, edits, filters and merges them
 * by index. The filters gather the wanted entries with MoveToFront and then drop the tail with
 * CutTo. The merges append through CopyEntryFrom or AddEntry, which ask AdmitIndex before they
 * touch the list. The setters and most single-entry readers normalize the index first, so one past
 * the end falls back to entry 0, while GetEntryAt and IsLinkEntry take it as given. A merge that
 * fails midway keeps the entries it has already appended.
 */
#include "model/word.h"

#include <utility>

#include "core/lang_string.h"
#include "core/language_table.h"
#include "model/lex_entry.h"

namespace {

// As the first character of an entry's alternative text it makes the entry a link; the rest is the
// target's root, so "@go" points to "go".
constexpr char kLinkMark = '@';

// The features that stand for "any": all 32 bits.
constexpr std::uint32_t kAllFeatures = 0xFFFFFFFF;

bool HasNote(const CDictEntryRef& entry) {
    return entry.GetNoteText().GetLength() != 0;
}

// The entry's part of speech; 11 for an entry with a note text when notes
// count.
std::uint8_t PartOfSpeechOf(const CDictEntryRef& entry, bool notesCount) {
    return notesCount && HasNote(entry) ? CWordBodyBase::kPartOfSpeechSlot
                                        : entry.GetPartOfSpeech();
}

bool HasFeatures(const CDictEntryRef& entry, const CFeatureBits& features) {
    // The full mask is tested first, so that it accepts an entry whatever its features are,
    // without asking for a common one.
    return features.GetMask() == kAllFeatures || entry.GetFeatures().Intersects(features);
}

// The first tagged text of the entry; empty when it has none.
CDynString FirstTaggedText(const CDictEntryRef& entry) {
    CDictEntryRef reader(entry);
    return reader.TaggedTextsRef().GetAt(0).text;
}

} // namespace

CWordBodyBase* CWord::Clone() const {
    auto* clone = new (std::nothrow) CWord(*this);
    // The list can fail to copy while the object itself is allocated. Such a partial copy is
    // deleted, so the caller gets either a whole word or null.
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

bool CWord::IsWholeCopyOf(const CWord& source) const {
    return entries_.GetCount() == source.entries_.GetCount() &&
           entries_.GetStatus() == source.entries_.GetStatus();
}

void CWord::ClampIndex(std::uint8_t& index) const {
    if (index >= entries_.GetCount()) {
        // With an empty list 0 is still not a valid position, so code that needs a real cell must
        // check the count afterwards.
        index = 0;
    }
}

void CWord::NormalizeIndex(std::uint8_t& index) const {
    // GetEntryCount is virtual: a derived word that counts more entries than the list holds keeps
    // its extra indexes unclamped. For a plain CWord both counts agree.
    if (index >= GetEntryCount()) {
        ClampIndex(index);
    }
}

const CDictEntryRef& CWord::NormalizedEntry(std::uint8_t index) const {
    NormalizeIndex(index);
    return entries_.GetAt(index);
}

CDictEntryRef* CWord::NormalizedEntryRef(std::uint8_t index) {
    NormalizeIndex(index);
    // Checked again because normalizing leaves index 0 on an empty list, where ItemAt would have
    // no cell to refer to.
    return index < entries_.GetCount() ? &entries_.ItemAt(index) : nullptr;
}

bool CWord::HasLinkEntry() const {
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        if (IsLinkEntry(static_cast<std::uint8_t>(i))) {
            return true;
        }
    }
    return false;
}

bool CWord::IsLinkEntry(std::uint8_t index) const {
    return entries_.GetAt(index).GetAltText().CharAt(0) == kLinkMark;
}

bool CWord::HasPartOfSpeech(std::uint8_t partOfSpeech) const {
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        const CDictEntryRef& entry = entries_.GetAt(i);
        // An entry with a note counts as part of speech 11 elsewhere, so its own code is no match
        // here.
        if (entry.GetPartOfSpeech() == partOfSpeech && !HasNote(entry)) {
            return true;
        }
    }
    return false;
}

bool CWord::IsEnglish() const {
    return language_ == kLangEnglish;
}

// With C and E kept, the list a b C d E becomes C a b d E and then C E a b d, and the answer is 2.
// Swaps touch only positions up to `i`, so `keep` sees each entry once, in the original order;
// KeepPartOfSpeech gathers `exact` during this pass. The callers cut the list afterwards, as
// nothing is removed here.
template <typename Keep> std::uint32_t CWord::MoveToFront(Keep keep) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        if (!keep(entries_.GetAt(i))) {
            continue;
        }
        // Swapping the entry down past the ones not kept keeps both groups
        // in order; swapped handles keep their bodies and their counts.
        for (std::uint32_t k = i; k > kept; --k) {
            std::swap(entries_.ItemAt(k), entries_.ItemAt(k - 1));
        }
        ++kept;
    }
    return kept;
}

void CWord::CutTo(std::uint32_t count) {
    if (count < entries_.GetCount()) {
        entries_.Resize(count);
    }
}

void CWord::RemoveMarkedEntries() {
    CutTo(MoveToFront([](const CDictEntryRef& entry) { return entry.GetMark() == 0; }));
}

bool CWord::KeepPartOfSpeech(std::uint8_t partOfSpeech) {
    // The entries alone decide, not an analysed entry of a derived word.
    if (!CWord::HasPartOfSpeech(partOfSpeech)) {
        return false;
    }
    bool exact = false;
    const std::uint32_t kept = MoveToFront([&](const CDictEntryRef& entry) {
        const std::uint8_t code = PartOfSpeechOf(entry, true);
        const bool keep = entry.GetMark() == 0 &&
                          (code == partOfSpeech || code == kPartOfSpeechSlot) &&
                          entry.GetPartOfSpeech() != kPartOfSpeechNone;
        // Entries with a note are kept alongside but do not count as an exact match, unless the
        // code asked for is 11 itself.
        exact = exact || (keep && code == partOfSpeech);
        return keep;
    });
    // The only entry with the code may be marked and so not kept. The list then stays at full
    // length, though entries with a note may have moved to the front, and the answer is still
    // true.
    if (kept != 0 && exact) {
        CutTo(kept);
    }
    return true;
}

bool CWord::KeepPartOfSpeechWithFeatures(std::uint8_t partOfSpeech, const CFeatureBits& features) {
    // A set without storage becomes the full mask, which HasFeatures accepts for every entry.
    const CFeatureBits wanted =
        features.IsNull() ? CFeatureBits::CFeatureBitsOf(kAllFeatures) : features;
    // Without a match nothing moves, so the list is left as it was.
    const std::uint32_t kept = MoveToFront([&](const CDictEntryRef& entry) {
        return entry.GetPartOfSpeech() == partOfSpeech && !HasNote(entry) &&
               HasFeatures(entry, wanted);
    });
    if (kept == 0) {
        return false;
    }
    CutTo(kept);
    return true;
}

bool CWord::MergeEntriesFrom(const CWordBodyBase& other) {
    // The count is taken once, so that merging a word into itself ends.
    const std::uint8_t count = other.GetEntryCount();
    for (std::uint8_t j = 0; j < count; ++j) {
        if (other.IsLinkEntry(j)) {
            const CDynString target =
                other.GetEntryAt(j).GetAltText().Mid(1, CDynString::kRestOfString);
            bool present = false;
            for (std::uint8_t k = 0; k < GetEntryCount() && !present; ++k) {
                // The bound is read anew for each link, so entries appended earlier in this merge
                // count too. If the other word holds the root "go" followed by a link "@go", the
                // first is appended and the link is then dropped; in the reverse order the link is
                // tested before that root arrives.
                present = GetEntryRoot(k) == target;
            }
            if (present) {
                continue;
            }
        }
        if (other.GetEntryAt(j).GetMark() != 0) {
            continue;
        }
        // Writing at the current count appends. A full list is refused in SetEntryAt, which ends
        // the merge.
        if (!CopyEntryFrom(GetEntryCount(), other, j)) {
            return false;
        }
    }
    return true;
}

bool CWord::AddEntriesOf(const CWordBodyBase& other) {
    // The count is taken once, so that adding a word to itself ends.
    const std::uint8_t count = other.GetEntryCount();
    for (std::uint8_t j = 0; j < count; ++j) {
        if (!AddEntry(other.GetEntryAt(j))) {
            return false;
        }
    }
    return true;
}

bool CWord::AddWordUnlessPresent(const CWordBodyBase& other) {
    const CDynString root = other.GetEntryRoot(0);
    const CDynString form = FirstTaggedText(other.GetEntryAt(0));
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        const CDictEntryRef& entry = entries_.GetAt(i);
        // Only the other word's entry 0 is compared. When it is not found, the merge offers all
        // the entries of that word, not just the first.
        if (entry.GetRoot() == root && FirstTaggedText(entry) == form) {
            return true;
        }
    }
    return MergeEntriesFrom(other);
}

void CWord::AddEntryFromText(const CDynString& text) {
    entries_.Clear();
    AddEntry(CDictEntryRef(text, 0, CLexEntry::kLiteralTag, CAttrValues(), CFeatureBits(), text,
                           CDynString(), CDynString()));
}

// The limit keeps entry positions within one byte and leaves 255 free to mean "none", so 254 is
// the last index admitted.
bool CWord::AdmitIndex(std::uint32_t index) {
    if (index < kMaxEntries) {
        return true;
    }
    SetStatus(kStatusIndexOutOfRange);
    return false;
}

bool CWord::AddEntry(const CDictEntryRef& entry) {
    if (!AdmitIndex(entries_.GetCount())) {
        return false;
    }
    entries_.Append(entry);
    return entries_.GetStatus() == 0;
}

bool CWord::SetEntryAt(std::uint8_t index, const CDictEntryRef& entry) {
    if (!AdmitIndex(index)) {
        return false;
    }
    entries_.SetAt(index, entry);
    return entries_.GetStatus() == 0;
}

bool CWord::CopyEntryFrom(std::uint8_t index, const CWordBodyBase& other, std::uint8_t otherIndex) {
    return SetEntryAt(index, other.GetEntryAt(otherIndex));
}

bool CWord::EnsureEntryCount(std::uint8_t count) {
    // A count of at most 255 needs no check against kMaxEntries.
    if (entries_.GetCount() < count) {
        // The subtraction cannot wrap: `count` is greater than the current count here, hence at
        // least 1. Setting the last cell makes the list fill the gap before it.
        entries_.SetAt(count - 1U, CDictEntryRef());
    }
    return entries_.GetStatus() == 0;
}

std::uint8_t CWord::GetEntryCount() const {
    // The narrowing relies on the limit in AdmitIndex. ReplaceEntries does not go through it, so a
    // list given there must keep to the same limit.
    return static_cast<std::uint8_t>(entries_.GetCount());
}

CDynString CWord::GetRoot() const {
    return entries_.GetAt(0).GetRoot();
}

CDynString CWord::GetRootKey() const {
    return MakeEntryKey(entries_.GetAt(0).GetRoot(), language_);
}

CDynString CWord::GetEntryRoot(std::uint8_t index) const {
    return NormalizedEntry(index).GetRoot();
}

std::uint8_t CWord::FindPartOfSpeech(std::uint8_t partOfSpeech) const {
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        // Notes count here, so a search for 11 finds the first entry with a note, and a search for
        // another code passes over such entries.
        if (PartOfSpeechOf(entries_.GetAt(i), true) == partOfSpeech) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return kNoIndex;
}

std::uint8_t CWord::FindEntryWithoutNote() const {
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        if (!HasNote(entries_.GetAt(i))) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return kNoIndex;
}

const CDictEntryRef& CWord::GetEntryAt(std::uint8_t index) const {
    // Not normalized, unlike the readers below: an index out of range gives the empty handle and
    // not entry 0, which CopyEntryFrom passes on as it is.
    return entries_.GetAt(index);
}

void CWord::SetEntrySurface(std::uint8_t index, const CDynString& text) {
    // As in the setters below, an index past the end changes entry 0, and an empty list makes the
    // call do nothing. With 3 entries, index 7 writes to entry 0.
    if (CDictEntryRef* entry = NormalizedEntryRef(index)) {
        entry->SurfaceRef() = text;
    }
}

void CWord::SetEntryPartOfSpeech(std::uint8_t index, std::uint8_t partOfSpeech) {
    if (CDictEntryRef* entry = NormalizedEntryRef(index)) {
        entry->PartOfSpeechRef() = partOfSpeech;
    }
}

void CWord::SetEntryTag(std::uint8_t index, std::uint8_t tag) {
    if (CDictEntryRef* entry = NormalizedEntryRef(index)) {
        entry->TagRef() = tag;
    }
}

void CWord::SetEntryAttributes(std::uint8_t index, const CAttrValues& attributes) {
    if (CDictEntryRef* entry = NormalizedEntryRef(index)) {
        entry->AttributesRef() = attributes;
    }
}

void CWord::SetEntryAttribute(std::uint8_t index, std::uint32_t cell, std::uint8_t value) {
    if (CDictEntryRef* entry = NormalizedEntryRef(index)) {
        entry->AttributesRef().SetAt(cell, value);
    }
}

void CWord::SetEntryFeatures(std::uint8_t index, const CFeatureBits& features) {
    if (CDictEntryRef* entry = NormalizedEntryRef(index)) {
        entry->FeaturesRef() = features;
    }
}

void CWord::SetEntryAltText(std::uint8_t index, const CDynString& text) {
    if (CDictEntryRef* entry = NormalizedEntryRef(index)) {
        entry->SetAltText(text);
    }
}

bool CWord::SetEntryMark(std::uint8_t index, std::uint8_t mark) {
    CDictEntryRef* entry = NormalizedEntryRef(index);
    // False means only that there was no entry to mark; an index past the end marks entry 0 and
    // answers true.
    if (entry == nullptr) {
        return false;
    }
    entry->SetMark(mark);
    return true;
}

std::uint8_t CWord::GetEntryPartOfSpeech(std::uint8_t index, bool notesCount) const {
    // With `notesCount` an entry with a note answers 11; without it, the entry's own code.
    return PartOfSpeechOf(NormalizedEntry(index), notesCount);
}

std::uint8_t CWord::GetEntryTag(std::uint8_t index) const {
    return NormalizedEntry(index).GetTag();
}

CAttrValues CWord::GetEntryAttributes(std::uint8_t index) const {
    return NormalizedEntry(index).GetAttributes();
}

std::uint8_t CWord::GetEntryAttribute(std::uint8_t index, std::uint32_t cell) const {
    return NormalizedEntry(index).GetAttributes().GetAt(cell);
}

CFeatureBits CWord::GetEntryFeatures(std::uint8_t index) const {
    return NormalizedEntry(index).GetFeatures();
}

CDynString CWord::GetEntryAltText(std::uint8_t index) const {
    return NormalizedEntry(index).GetAltText();
}

std::uint8_t CWord::IsEntryMarked(std::uint8_t index) const {
    return NormalizedEntry(index).GetMark();
}

bool CWord::EntryHasNote(std::uint8_t index) const {
    return HasNote(NormalizedEntry(index));
}

bool CWord::EntryHasFeatures(std::uint8_t index, const CFeatureBits& features) const {
    // The set is passed on as given; the replacement of a set without storage by the full mask
    // happens only in KeepPartOfSpeechWithFeatures.
    return HasFeatures(NormalizedEntry(index), features);
}
