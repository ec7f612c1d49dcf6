/*
 * Keeps a flat array of entries that tie word numbers to their pieces, and an array of strings
 * that the entries point into by index. Build and BuildFrom fill the map from a word list. The
 * AddSplit methods go through Split, which appends the texts and then swaps the word's entries by
 * ReplaceRun or ReplaceScattered. SetWordText and SetJoinedText work out new piece boundaries and
 * hand them to Respread, the one place that renumbers words. The flag inWordOrder_ steers look-ups
 * and replacements alike, so a change to the entries has to keep it true to them.
 */
#include "model/contraction_map.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr const char* kKeyword = "contract";
constexpr std::uint32_t kMaxPieces = 5;

CDynString Number(std::uint32_t value) {
    return CDynString::FromULong(value, 0, 0, ' ');
}

// Positions spread over a text of `length` characters in proportion to
// `part` out of `total`. A total of 0 gives the whole text to the first
// piece.
std::uint32_t Scale(std::uint32_t length, std::uint64_t part, std::uint64_t total) {
    // The 64-bit `part` makes the whole product 64 bits wide, so it does not wrap at 32 bits
    // before the division. The result is rounded down: length 7 with part 1 of 2 gives 3.
    return total == 0 ? length : static_cast<std::uint32_t>(length * part / total);
}

} // namespace

void CContractionMap::Build(const CStringPairList& words) {
    entries_.RemoveAll();
    strings_.RemoveAll();
    // Clearing the entries puts the map back in order. BuildFrom can only lower the flag, so it
    // has to be raised here before the call.
    inWordOrder_ = true;
    BuildFrom(words);
}

void CContractionMap::BuildFrom(const CStringPairList& words) {
    const std::uint32_t count = entries_.GetCount();
    // The appended words start again at 0, so the order breaks as soon as the last entry present
    // has a higher word: 0, 1 followed by 0, 1 goes down in the middle. After a last word of 0 the
    // sequence 0, 0, 1 is still in order.
    if (count != 0 && words.GetCount() != 0 && entries_.ElementAt(count - 1).word > 0) {
        inWordOrder_ = false;
    }
    for (std::uint32_t i = 0; i < words.GetCount(); ++i) {
        entries_.Add(CContractionEntry{static_cast<std::int32_t>(i), kFromWordList, kFromWordList,
                                       0,
                                       static_cast<std::uint8_t>(words.GetFirst(i).GetLength())});
    }
}

void CContractionMap::AddSplit3(std::int32_t word, const CDynString& whole,
                                const CDynString& piece1, const CDynString& piece2,
                                std::uint32_t b) {
    // One position is passed for each boundary between pieces, so there is always one fewer than
    // there are pieces. Split copies what it needs into the map, so these local arrays only have
    // to last for the call.
    const std::array pieces{piece1, piece2};
    const std::array positions{b};
    Split(word, whole, pieces, positions);
}

void CContractionMap::AddSplit4(std::int32_t word, const CDynString& whole,
                                const CDynString& piece1, const CDynString& piece2,
                                const CDynString& piece3, std::uint32_t b, std::uint32_t c) {
    const std::array pieces{piece1, piece2, piece3};
    const std::array positions{b, c};
    Split(word, whole, pieces, positions);
}

void CContractionMap::AddSplit5(std::int32_t word, const CDynString& whole,
                                const CDynString& piece1, const CDynString& piece2,
                                const CDynString& piece3, const CDynString& piece4, std::uint32_t b,
                                std::uint32_t c, std::uint32_t d) {
    const std::array pieces{piece1, piece2, piece3, piece4};
    const std::array positions{b, c, d};
    Split(word, whole, pieces, positions);
}

// The old pieces of a word split before are dropped, but the words after it
// are kept: only the word itself is reported. A word without entries gets
// its pieces at the end.
void CContractionMap::Split(std::int32_t word, const CDynString& whole,
                            std::span<const CDynString> pieces,
                            std::span<const std::uint32_t> positions) {
    // The texts go to the end of strings_, pieces first and the whole last, so the indexes held by
    // other entries stay valid. With 4 strings present, two pieces get the indexes 4 and 5 and the
    // whole gets 6. Texts of entries replaced later stay in the array.
    const std::uint32_t base = strings_.GetCount();
    for (const CDynString& piece : pieces) {
        strings_.Add(piece);
    }
    const std::uint32_t wholeIndex = base + static_cast<std::uint32_t>(pieces.size());
    strings_.Add(whole);
    std::array<CContractionEntry, kMaxPieces> made{};
    for (std::uint32_t k = 0; k < pieces.size(); ++k) {
        // Each piece ends where the next begins, and the last ends with the whole text. A whole of
        // 3 characters with b = 1 gives start 0, length 1 and start 1, length 2. The positions
        // must ascend and stay within the whole, or the subtraction below wraps.
        const std::uint32_t start = k == 0 ? 0 : positions[k - 1];
        const std::uint32_t end = k < positions.size() ? positions[k] : whole.GetLength();
        made[k] = CContractionEntry{word, base + k, wholeIndex, static_cast<std::uint8_t>(start),
                                    static_cast<std::uint8_t>(end - start)};
    }
    const std::span<const CContractionEntry> entries(made.data(), pieces.size());
    if (inWordOrder_) {
        ReplaceRun(word, entries);
    } else {
        ReplaceScattered(word, entries);
    }
}

// In word order the entries of `word` stand together: only they are
// replaced, so that splitting the words of a sentence one after another
// costs no copy of the entries of the others.
void CContractionMap::ReplaceRun(std::int32_t word, std::span<const CContractionEntry> pieces) {
    const std::uint32_t count = entries_.GetCount();
    // The binary search is valid here because Split calls this method only while inWordOrder_ is
    // true.
    std::uint32_t first = FirstEntryFrom(word);
    std::uint32_t end = first;
    while (end < count && entries_.ElementAt(end).word == word) {
        ++end;
    }
    // The word has no entries yet: an empty run at the end turns every store below into an
    // insertion there.
    if (first == end) {
        first = end = count;
    }
    // More than one old entry means that the word was split before. The replacement still goes
    // ahead; only the status records it.
    if (end - first > 1) {
        status_ = 1;
    }
    const auto made = static_cast<std::uint32_t>(pieces.size());
    for (std::uint32_t k = 0; k < made; ++k) {
        // Old entries are overwritten while they last, and further pieces are inserted behind
        // them. One entry at index 2 replaced by two pieces means a store at 2 and an insertion at
        // 3.
        const bool stored = first + k < end ? entries_.SetAtGrow(first + k, pieces[k])
                                            : entries_.InsertAt(first + k, pieces[k]);
        if (!stored) {
            return;
        }
    }
    // Removes old entries left over when the run was longer than the new pieces. With three
    // entries at 2 to 4 and two pieces, only index 4 is removed. The index stays the same because
    // each removal moves the next entry down to it.
    for (std::uint32_t k = end; k > first + made; --k) {
        entries_.RemoveAt(first + made);
    }
    // The entries before and after the pieces stand as they stood, so only
    // the two places where the pieces meet them can break the order.
    const std::uint32_t after = first + made;
    // Pieces appended for a word without entries can land behind a higher word: adding word 2 to
    // 0, 1, 3 gives 0, 1, 3, 2. From then on the look-ups must scan.
    if ((first > 0 && entries_.ElementAt(first - 1).word > word) ||
        (after < entries_.GetCount() && entries_.ElementAt(after).word < word)) {
        inWordOrder_ = false;
    }
}

// Out of word order every entry of `word` goes: the first gives its place
// to the pieces, each later one is reported.
void CContractionMap::ReplaceScattered(std::int32_t word,
                                       std::span<const CContractionEntry> pieces) {
    // The entries are rebuilt from this copy, since entries_ is emptied before it is filled again.
    CDynArray<CContractionEntry> old = entries_;
    entries_.RemoveAll();
    std::uint32_t next = 0;
    while (next < old.GetCount() && old.ElementAt(next).word != word) {
        entries_.Add(old.ElementAt(next));
        ++next;
    }
    for (const CContractionEntry& piece : pieces) {
        entries_.Add(piece);
    }
    // The first increment steps over the entry whose place the pieces took. If the word was not
    // found, `next` is already the old count and the loop does not run.
    for (++next; next < old.GetCount(); ++next) {
        if (old.ElementAt(next).word == word) {
            status_ = 1;
            continue;
        }
        entries_.Add(old.ElementAt(next));
    }
}

void CContractionMap::SetWordText(std::int32_t word, const CDynString& text,
                                  const CStringPairList& words) {
    const std::uint32_t count = CountEntries(word);
    // Position 0 admits only entries that start at 0, so this is the word's first piece.
    const std::int32_t first = FindEntry(word, 0, 0);
    if (first == -1) {
        status_ = 1;
        return;
    }
    if (count == 1) {
        CContractionEntry entry = entries_.ElementAt(static_cast<std::uint32_t>(first));
        if (entry.whole == kFromWordList) {
            // The string is added before the entry is touched, so a failed addition leaves the
            // entry as it was. Only `whole` is redirected: GetWordText still answers with the old
            // piece text, while GetWholeText gives the new one.
            if (!strings_.Add(text)) {
                return;
            }
            entry.whole = strings_.GetCount() - 1;
        } else if (entry.whole < strings_.GetCount()) {
            strings_.SetAtGrow(entry.whole, text);
        }
        entry.start = 0;
        entry.length = static_cast<std::uint8_t>(text.GetLength());
        entries_.SetAtGrow(static_cast<std::uint32_t>(first), entry);
        return;
    }
    // A count of 0 is possible here although FindEntry found the word: out of word order
    // CountEntries stops at the first higher word, while FindEntry scans on.
    if (count < 2 || count > kMaxPieces) {
        return;
    }
    // Taken before Respread, which points the entries at the new whole text and would lose the old
    // length.
    const std::uint32_t oldLength = GetWholeText(word, words).GetLength();
    std::array<std::uint32_t, kMaxPieces - 1> positions{};
    for (std::uint32_t k = 1; k < count; ++k) {
        // An old length of 4 with the second piece starting at 2, and a new text of 6 characters,
        // give 6 * 2 / 4 = 3: the pieces cover 0 to 3 and 3 to 6.
        positions[k - 1] =
            Scale(text.GetLength(), GetStart(first + static_cast<std::int32_t>(k)), oldLength);
    }
    Respread(first, std::span(positions.data(), count - 1), text, words);
}

void CContractionMap::SetJoinedText(std::int32_t word, const CDynString& text,
                                    std::uint32_t position, const CStringPairList& words) {
    // The highest word number has no successor, and adding 1 to it would overflow a signed
    // integer.
    const std::uint32_t next = word < INT32_MAX ? CountEntries(word + 1) : 0;
    const std::uint32_t count = CountEntries(word) + next;
    const std::int32_t first = FindEntry(word, 0, 0);
    if (first == -1 || count <= 1) {
        status_ = 1;
        return;
    }
    if (count == 2) {
        const std::array positions{position};
        Respread(first, positions, text, words);
        return;
    }
    if (count > kMaxPieces) {
        return;
    }
    // sums[k] is the length of all texts before piece k. Lengths 2, 3 and 5 give 0, 2, 5, 10; a
    // joined text of 8 characters then puts the boundaries at 8 * 2 / 10 = 1 and 8 * 5 / 10 = 4.
    std::array<std::uint64_t, kMaxPieces + 1> sums{};
    for (std::uint32_t k = 0; k < count; ++k) {
        sums[k + 1] = sums[k] + words.GetFirst(static_cast<std::uint32_t>(first) + k).GetLength();
    }
    std::array<std::uint32_t, kMaxPieces - 1> positions{};
    for (std::uint32_t k = 1; k < count; ++k) {
        positions[k - 1] = Scale(text.GetLength(), sums[k], sums[count]);
    }
    Respread(first, std::span(positions.data(), count - 1), text, words);
}

// Pieces that would run past the entries, or entries from the first piece
// on out of word order (a map read from a damaged text), leave the map as
// it is: the renumbering below relies on that order to stay in range.
void CContractionMap::Respread(std::int32_t first, std::span<const std::uint32_t> positions,
                               const CDynString& text, const CStringPairList& words) {
    const std::uint32_t e = static_cast<std::uint32_t>(first);
    const std::uint32_t count = static_cast<std::uint32_t>(positions.size()) + 1;
    // The scan runs only when the flag is false. Order from `e` on is enough, because no entry
    // before it is changed.
    if (e + count > entries_.GetCount() || !(inWordOrder_ || InWordOrderFrom(e))) {
        status_ = 1;
        return;
    }
    if (!strings_.Add(text)) {
        return;
    }
    const std::uint32_t wholeIndex = strings_.GetCount() - 1;
    // Both numbers are read before the loop, which overwrites the word of every piece with `word`.
    const std::int32_t word = entries_.ElementAt(e).word;
    const std::int32_t lastWord = entries_.ElementAt(e + count - 1).word;
    for (std::uint32_t k = 0; k < count; ++k) {
        if (!strings_.Add(words.GetFirst(e + k))) {
            return;
        }
        const std::uint32_t start = k == 0 ? 0 : positions[k - 1];
        const std::uint32_t end = k + 1 < count ? positions[k] : text.GetLength();
        CContractionEntry entry = entries_.ElementAt(e + k);
        entry.piece = strings_.GetCount() - 1;
        entry.whole = wholeIndex;
        entry.start = static_cast<std::uint8_t>(start);
        entry.length = static_cast<std::uint8_t>(end - start);
        entry.word = word;
        entries_.SetAtGrow(e + k, entry);
    }
    // Every later word is at least lastWord, so the result is at least word.
    const std::int64_t gap = std::int64_t{lastWord} - word;
    // Joining words 3 and 4 gives a gap of 1, so 5 becomes 4 and 6 becomes 5 and the numbering
    // stays closed. Pieces of a single word give a gap of 0. All later words drop equally, so
    // their order is kept.
    for (std::uint32_t i = e + count; i < entries_.GetCount(); ++i) {
        CContractionEntry entry = entries_.ElementAt(i);
        entry.word = static_cast<std::int32_t>(entry.word - gap);
        entries_.SetAtGrow(i, entry);
    }
}

bool CContractionMap::InWordOrderFrom(std::uint32_t first) const {
    // Equal neighbours count as ordered, since the pieces of one word share its number. With fewer
    // than two entries to compare the answer is true.
    for (std::uint32_t i = first + 1; i < entries_.GetCount(); ++i) {
        if (entries_.ElementAt(i).word < entries_.ElementAt(i - 1).word) {
            return false;
        }
    }
    return true;
}

std::uint32_t CContractionMap::FirstEntryFrom(std::int32_t word) const {
    std::uint32_t low = 0;
    std::uint32_t high = entries_.GetCount();
    // Entries before `low` are below `word`, and those from `high` on are not. For word 1 in 0, 1,
    // 1, 2 the range shrinks to index 1, the first of the equal entries.
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (entries_.ElementAt(middle).word < word) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::int32_t CContractionMap::FindEntry(std::int32_t word, std::uint32_t position,
                                        std::int32_t first) const {
    std::int32_t found = -1;
    std::uint32_t from = first < 0 ? 0 : static_cast<std::uint32_t>(first);
    if (inWordOrder_) {
        // Skips the lower words at once, but does not go back before the caller's `first`.
        from = std::max(from, FirstEntryFrom(word));
    }
    for (std::uint32_t i = from; i < entries_.GetCount(); ++i) {
        const CContractionEntry& entry = entries_.ElementAt(i);
        if (inWordOrder_ && entry.word > word) {
            break;
        }
        if (entry.word != word || entry.start > position) {
            continue;
        }
        // The strict comparison keeps the earlier entry on equal starts. With starts 0, 2 and 5,
        // position 4 finds the piece starting at 2.
        if (found == -1 || entry.start > GetStart(found)) {
            found = static_cast<std::int32_t>(i);
        }
    }
    return found;
}

std::uint32_t CContractionMap::CountEntries(std::int32_t word) const {
    std::uint32_t count = 0;
    for (std::uint32_t i = inWordOrder_ ? FirstEntryFrom(word) : 0; i < entries_.GetCount(); ++i) {
        const std::int32_t other = entries_.ElementAt(i).word;
        if (other > word) {
            break;
        }
        if (other == word) {
            ++count;
        }
    }
    return count;
}

std::uint32_t CContractionMap::GetWordCount() const {
    // Only the last entry is read, so gaps in the numbering are counted too: words 0, 1 and 4 give
    // 5.
    const std::uint32_t count = entries_.GetCount();
    // Unsigned, so that the last word a text can name still counts.
    return count == 0 ? 0 : static_cast<std::uint32_t>(entries_.ElementAt(count - 1).word) + 1;
}

std::int32_t CContractionMap::GetWordIndex(std::int32_t entry) const {
    return IsEntry(entry) ? entries_.ElementAt(static_cast<std::uint32_t>(entry)).word : -1;
}

std::uint8_t CContractionMap::GetStart(std::int32_t entry) const {
    return IsEntry(entry) ? entries_.ElementAt(static_cast<std::uint32_t>(entry)).start : 0;
}

std::uint8_t CContractionMap::GetPieceLength(std::int32_t entry) const {
    return IsEntry(entry) ? entries_.ElementAt(static_cast<std::uint32_t>(entry)).length : 0;
}

CDynString CContractionMap::GetWordText(std::int32_t entry, const CStringPairList& words) const {
    if (!IsEntry(entry)) {
        return CDynString();
    }
    const CContractionEntry& found = entries_.ElementAt(static_cast<std::uint32_t>(entry));
    if (found.piece == kFromWordList) {
        return words.GetFirst(static_cast<std::uint32_t>(found.word));
    }
    return strings_.ElementAt(found.piece);
}

CDynString CContractionMap::GetWholeText(std::int32_t word, const CStringPairList& words) const {
    for (std::uint32_t i = inWordOrder_ ? FirstEntryFrom(word) : 0; i < entries_.GetCount(); ++i) {
        const CContractionEntry& entry = entries_.ElementAt(i);
        if (entry.word == word) {
            return entry.whole == kFromWordList ? words.GetFirst(i)
                                                : strings_.ElementAt(entry.whole);
        }
        // In word order the search has already landed on the word's first entry if it has one, so
        // a single mismatch settles that it has none.
        if (inWordOrder_) {
            break;
        }
    }
    return CDynString();
}

CDynString CContractionMap::ToText() const {
    CDynString text;
    text.AppendField(kKeyword);
    text.AppendField(Number(entries_.GetCount()));
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        // The five fields must keep the order in which FromText pops them. Neither the status nor
        // inWordOrder_ is written.
        const CContractionEntry& entry = entries_.ElementAt(i);
        text.AppendField(Number(static_cast<std::uint32_t>(entry.word)));
        text.AppendField(Number(entry.piece));
        text.AppendField(Number(entry.whole));
        text.AppendField(Number(entry.start));
        text.AppendField(Number(entry.length));
    }
    text.AppendField(Number(strings_.GetCount()));
    for (std::uint32_t i = 0; i < strings_.GetCount(); ++i) {
        text.AppendField(strings_.ElementAt(i));
    }
    return text;
}

// A count larger than the fields that follow stops at the last whole field,
// and every round takes at least one, so a damaged text never makes the map
// grow beyond the fields it holds.
void CContractionMap::FromText(const CDynString& source) {
    entries_.RemoveAll();
    strings_.RemoveAll();
    inWordOrder_ = true;
    // PopField takes fields off the text it is called on, so the reading works on a copy and
    // `source` stays whole.
    CDynString text = source;
    if (!(text.PopField() == CDynString(kKeyword))) {
        status_ = 1;
        return;
    }
    const std::int32_t entryCount = text.PopField().ToInt();
    for (std::int32_t i = 0; i < entryCount && text.HasWholeField(); ++i) {
        CContractionEntry entry;
        entry.word = text.PopField().ToInt();
        entry.piece = static_cast<std::uint32_t>(text.PopField().ToInt());
        entry.whole = static_cast<std::uint32_t>(text.PopField().ToInt());
        entry.start = static_cast<std::uint8_t>(text.PopField().ToInt());
        entry.length = static_cast<std::uint8_t>(text.PopField().ToInt());
        entries_.Add(entry);
    }
    const std::int32_t stringCount = text.PopField().ToInt();
    for (std::int32_t i = 0; i < stringCount && text.HasWholeField(); ++i) {
        strings_.Add(text.PopField());
    }
    // The text carries no mark of its order, so it is worked out once all entries are read; until
    // then the flag says nothing about them.
    inWordOrder_ = InWordOrderFrom(0);
}
