/*
 * Reads the file into lines_, files each phrase by language, bucket and hash, and answers a
 * sentence by finding its entry and rereading that entry's group. Entries hold line numbers and
 * offsets instead of text, so lines_ must not change once IndexGroups has run. All filling happens
 * in the constructor; Answer only reads.
 */
#include "converse/phrase_book.h"

#include <algorithm>

#include "core/buffered_file.h"

namespace {

constexpr std::string_view kGroupLine = "GROUP";
constexpr int kEnglish = 0;

} // namespace

PhraseBook::PhraseBook() = default;

PhraseBook::PhraseBook(int area, const CDynString& name) {
    const std::unique_ptr<CBufferedFile> file = OpenBufferedRead(area, name, 'b');
    if (file == nullptr)
        return;
    CDynString line;
    for (;;) {
        file->ReadLine(line);
        const bool at_end = file->IsEOF();
        // A last line without a line end is still kept; only an empty one at the end of the file
        // is dropped.
        if (at_end && line.GetLength() == 0)
            break;
        std::string text(line.GetStr(), line.GetLength());
        // With the carriage return left on, "GROUP" would not match and an empty line would not
        // end its group.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        lines_.push_back(std::move(text));
        if (at_end)
            break;
    }
    loaded_ = true;
    IndexGroups();
}

void PhraseBook::IndexGroups() {
    const auto count = static_cast<std::uint32_t>(lines_.size());
    std::uint32_t at = 0;
    while (at < count) {
        if (lines_[at] != kGroupLine) {
            ++at;
            continue;
        }
        // The group is known by the line after its GROUP line. The inner loop stops on the next
        // GROUP without passing it, so the outer loop finds it.
        const std::uint32_t group = ++at;
        for (; at < count && !lines_[at].empty() && lines_[at] != kGroupLine; ++at) {
            const int language = PhraseLineLanguage(lines_[at]);
            if (language >= 0) {
                AddLine(at, language, group);
            } else if (lines_[at].find('|') != std::string::npos) {
                // The outer loop now skips to the next GROUP. Later lines of this group are not
                // found as questions, yet GroupAnswer can still answer from them.
                break;
            }
        }
    }
}

void PhraseBook::AddLine(std::uint32_t line, int language, std::uint32_t group) {
    const std::string& text = lines_[line];
    // Skips the tag and its colon. "E:Hi|Hello" gives start 2, length 2, then start 5, length 5.
    std::size_t start = 2;
    for (;;) {
        std::size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view phrase = std::string_view(text).substr(start, end - start);
        if (!phrase.empty()) {
            const Entry entry{PhraseHash(phrase), line, static_cast<std::uint32_t>(start),
                              static_cast<std::uint32_t>(phrase.size()), group};
            std::vector<Entry>& chain = indexes_[language][PhraseBucket(phrase)];
            // Among equal hashes the phrase filed first stays first.
            const auto place = std::upper_bound(
                chain.begin(), chain.end(), entry.hash,
                [](std::uint32_t hash, const Entry& other) { return hash < other.hash; });
            chain.insert(place, entry);
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
}

std::string_view PhraseBook::Text(const Entry& entry) const {
    return std::string_view(lines_[entry.line]).substr(entry.start, entry.length);
}

std::string PhraseBook::Answer(std::string_view sentence, std::int32_t source,
                               std::int32_t target) const {
    const int from = PhraseLanguageIndex(source);
    const int to = PhraseLanguageIndex(target);
    if (from < 0 || to < 0 || from == to || (from != kEnglish && to != kEnglish))
        return std::string();
    const std::vector<Entry>& chain = indexes_[from][PhraseBucket(sentence)];
    const std::uint32_t hash = PhraseHash(sentence);
    // The binary search relies on the hash order that AddLine keeps in each chain.
    auto entry = std::lower_bound(
        chain.begin(), chain.end(), hash,
        [](const Entry& other, std::uint32_t wanted) { return other.hash < wanted; });
    for (; entry != chain.end() && entry->hash == hash; ++entry) {
        // Different phrases can share a hash, so the text decides. The first match settles the
        // answer, even if its group yields an empty one.
        if (SamePhrase(Text(*entry), sentence))
            return GroupAnswer(entry->group, to);
    }
    return std::string();
}

std::string PhraseBook::GroupAnswer(std::uint32_t group, int language) const {
    for (std::uint32_t at = group;
         at < lines_.size() && !lines_[at].empty() && lines_[at] != kGroupLine; ++at) {
        if (PhraseLineLanguage(lines_[at]) == language) {
            const std::string& line = lines_[at];
            // Without a '|' the count stays huge and substr takes the rest of the line;
            // "S:Hola|Buenas" gives 4 characters, "Hola".
            return line.substr(2, line.find('|', 2) - 2);
        }
    }
    return std::string();
}
