#include "tools/dictsource/phrase_senses.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::uint8_t kNoForms = 255;
// The marks of a phrase pattern, and the full stop of abbreviations, whose
// words the engine's tokens do not give one by one.
constexpr const char* kUnfitMarks = "~{}<>;:*\",().";

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(' ', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start) {
            words.push_back(text.substr(start, stop - start));
        }
        start = stop + 1;
    }
    return words;
}

// The phrase's key word; empty when the headword is one word or holds a
// mark that keeps it from being a phrase.
std::string KeyWordOf(const std::string& headword) {
    if (headword.find_first_of(kUnfitMarks) != std::string::npos) {
        return {};
    }
    const std::vector<std::string> words = WordsOf(headword);
    if (words.size() < 2) {
        return {};
    }
    std::string key;
    for (const std::string& word : words) {
        if (word.size() >= key.size()) {
            key = word;
        }
    }
    return key;
}

} // namespace

void AddPhraseSenses(DictionarySource& source) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < source.headwords.size(); ++i) {
        index.emplace(source.headwords[i].text, i);
    }
    // Headwords are appended as key words need them, so the count is taken
    // first and every reference goes through an index.
    const std::size_t count = source.headwords.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string key = KeyWordOf(source.headwords[i].text);
        if (key.empty()) {
            continue;
        }
        for (std::size_t s = 0; s < source.headwords[i].senses.size(); ++s) {
            DictionarySource::Sense phrase = source.headwords[i].senses[s];
            if (phrase.partOfSpeech == kPosVerb || !phrase.phrase.empty()) {
                continue;
            }
            phrase.tag = kNoForms;
            phrase.phrase = source.headwords[i].text;
            const auto [found, added] = index.emplace(key, source.headwords.size());
            if (added) {
                source.headwords.push_back({key, {}});
            }
            source.headwords[found->second].senses.push_back(std::move(phrase));
        }
    }
}
