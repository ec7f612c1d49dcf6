/*
 * Keeps word handles in a list that grows at its end, beside a hash index from key to list
 * position, and reads the text files that name frequent words. Look-ups go through the index to
 * the list; replacing or forgetting a word changes only the index entry. The file reader trims
 * each line and keeps what is left.
 */
#include "dictionary/frequent_words.h"

#include <memory>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/file_object.h"

namespace {

bool IsPadding(char character) {
    return character == ' ' || character == '\t' || character == '\r';
}

} // namespace

CFrequentWordCache::CFrequentWordCache() : index_(CStringHashTable::kDefaultBucketCount) {}

const CSimpleWordRef* CFrequentWordCache::Find(const CDynString& key) const {
    const std::uint16_t position = index_.Find(key);
    if (position == CStringHashTable::kNone || position >= words_.GetCount()) {
        return nullptr;
    }
    return &words_.GetAt(position);
}

bool CFrequentWordCache::Add(const CDynString& key, const CSimpleWordRef& word) {
    // The old entry goes first, so that a failure below leaves the key without a word instead of
    // with the replaced one.
    index_.RemoveKey(key);
    const std::uint32_t position = words_.GetCount();
    // A position equal to kNone would read as "not found", and a larger one would not survive the
    // 16-bit cast below.
    if (position >= CStringHashTable::kNone || words_.GetStatus() != 0) {
        return false;
    }
    words_.Append(word);
    if (words_.GetStatus() != 0 || words_.GetCount() != position + 1) {
        return false;
    }
    return index_.AddKey(key, static_cast<std::uint16_t>(position));
}

void CFrequentWordCache::Forget(const CDynString& key) {
    index_.RemoveKey(key);
}

void CFrequentWordCache::Clear() {
    index_.Clear();
    words_.Clear();
}

std::int32_t CFrequentWordCache::GetStatus() const {
    return words_.GetStatus() != 0 ? words_.GetStatus() : index_.GetStatus();
}

// For example, "\t go on \r" gives "go on"; a line of padding alone ends with start equal to end
// and gives an empty word.
CDynString FrequentWordOfLine(const CDynString& line) {
    const char* text = line.GetStr();
    std::uint32_t start = 0;
    std::uint32_t end = line.GetLength();
    while (start < end && IsPadding(text[start])) {
        ++start;
    }
    while (end > start && IsPadding(text[end - 1])) {
        --end;
    }
    return line.Mid(start, end - start);
}

bool ReadFrequentWordFile(const CDynString& name, CDynStringArray& words) {
    // Binary mode ends a line at every line feed, so that files written with
    // either line end read the same; the carriage returns it keeps are
    // trimmed with the blanks.
    const std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_AS_GIVEN, name, 'b');
    if (file == nullptr) {
        return false;
    }
    CDynString line;
    for (;;) {
        file->ReadLine(line);
        const CDynString word = FrequentWordOfLine(line);
        if (word.GetLength() != 0) {
            words.Add(word);
        }
        // Tested after the line is used, so that a last line without a line end still counts.
        if (file->IsEOF() || file->GetError() != FILE_OK) {
            return true;
        }
    }
}
