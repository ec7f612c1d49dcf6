#include "tools/dictsource/phrase_senses.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/language_table.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::uint8_t kNoForms = 255;
// The marks of a phrase pattern, and the full stop of abbreviations, whose
// words the engine's tokens do not give one by one.
constexpr const char* kUnfitMarks = "~{}<>;:*\",().";
constexpr const char* kReflexive = "+ReflexiveVerb";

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

// The longest of the words, the last of equally long ones.
std::string LongestOf(const std::vector<std::string>& words) {
    std::string key;
    for (const std::string& word : words) {
        if (word.size() >= key.size()) {
            key = word;
        }
    }
    return key;
}

// The phrase's key word; empty when the headword is one word or holds a
// mark that keeps it from being a phrase.
std::string KeyWordOf(const std::string& headword) {
    if (headword.find_first_of(kUnfitMarks) != std::string::npos) {
        return {};
    }
    const std::vector<std::string> words = WordsOf(headword);
    return words.size() < 2 ? std::string() : LongestOf(words);
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) {
            text += ' ';
        }
        text += word;
    }
    return text;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The verb of one word of an idiom in `language`, as a verb headword of
// `verbs`: the word itself, or the infinitive that a reflexive infinitive
// stands for ("darse", "dar-se": "dar"; "rendersi": "rendere"); empty when
// the word is no verb. `reflexive` is set for a reflexive infinitive.
std::string VerbOf(const std::string& word, std::int32_t language,
                   const std::unordered_set<std::string>& verbs, bool& reflexive) {
    if (verbs.contains(word)) {
        return word;
    }
    std::string infinitive;
    if (language == kLangSpanish && EndsWith(word, "se")) {
        infinitive = word.substr(0, word.size() - 2);
    } else if (language == kLangPortuguese && EndsWith(word, "-se")) {
        infinitive = word.substr(0, word.size() - 3);
    } else if (language == kLangItalian && EndsWith(word, "si")) {
        infinitive = word.substr(0, word.size() - 2) + "e";
    }
    if (infinitive.empty() || !verbs.contains(infinitive)) {
        return {};
    }
    reflexive = true;
    return infinitive;
}

// A verb idiom of several words: the verb that keys it and the pattern
// its words are met by.
struct VerbIdiom {
    std::string key;
    std::string pattern;
    bool reflexive = false;
};

// The idiom's verb is its first word that is a verb headword, in German
// its last one ("zur Verfügung stellen"). A reflexive pronoun of the
// headword ("se rendre compte de", "sich Sorgen machen") is left out of
// the pattern, as is the "se" of an infinitive ("darse cuenta de"): it
// stands apart from the verb in a sentence ("Se dio cuenta"), and the
// rules read it as the reflexive verb's own. The verb stands in the
// pattern as its infinitive marked with "*", the word that inflects, so
// that a pattern matched by roots meets the verb in any form ("tuvo
// lugar", "took place") and the joined word takes its form. The key is
// the pattern's longest word, as for any phrase: mostly not the verb, so
// that a common verb ("take", "tener") brings no idioms into a sentence
// that lacks their other words. No key: an idiom without a verb headword
// among its words.
VerbIdiom VerbIdiomOf(const std::string& headword, std::int32_t language,
                      const std::unordered_set<std::string>& verbs) {
    VerbIdiom idiom;
    if (headword.find_first_of(kUnfitMarks) != std::string::npos) {
        return idiom;
    }
    std::vector<std::string> words;
    for (std::string word : WordsOf(headword)) {
        if ((language == kLangFrench && word == "se") ||
            (language == kLangGerman && word == "sich")) {
            idiom.reflexive = true;
            continue;
        }
        if (language == kLangFrench && word.starts_with("s'")) {
            idiom.reflexive = true;
            word.erase(0, 2);
        }
        words.push_back(word);
    }
    if (words.size() < 2) {
        return {};
    }
    std::size_t verb = words.size();
    for (std::size_t n = 0; n < words.size() && verb == words.size(); ++n) {
        const std::size_t i = language == kLangGerman ? words.size() - 1 - n : n;
        bool reflexive = false;
        const std::string infinitive = VerbOf(words[i], language, verbs, reflexive);
        if (!infinitive.empty()) {
            verb = i;
            words[i] = infinitive;
            idiom.reflexive = idiom.reflexive || reflexive;
        }
    }
    if (verb == words.size()) {
        return {};
    }
    idiom.key = LongestOf(words);
    words[verb] += '*';
    idiom.pattern = Joined(words);
    return idiom;
}

// Whether a sense stands in a file of idioms ("idioms.txt"): the verbs of
// several words elsewhere (phrasal verbs whose words also mean what they
// say, "sleep in", "come to") are left to the rules.
bool IsIdiomFile(const std::string& file) {
    constexpr std::string_view kIdioms = "idioms.txt";
    return file == kIdioms || EndsWith(file, std::string("/") + std::string(kIdioms));
}

// The one-word verb headwords of the source.
std::unordered_set<std::string> VerbsOf(const DictionarySource& source) {
    std::unordered_set<std::string> verbs;
    for (const DictionarySource::Headword& headword : source.headwords) {
        if (headword.text.find(' ') != std::string::npos) {
            continue;
        }
        for (const DictionarySource::Sense& sense : headword.senses) {
            if (sense.partOfSpeech == kPosVerb) {
                verbs.insert(headword.text);
                break;
            }
        }
    }
    return verbs;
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
    const std::unordered_set<std::string> verbs = VerbsOf(source);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string key = KeyWordOf(source.headwords[i].text);
        if (key.empty()) {
            continue;
        }
        const VerbIdiom idiom = VerbIdiomOf(source.headwords[i].text, source.sourceLanguage, verbs);
        for (std::size_t s = 0; s < source.headwords[i].senses.size(); ++s) {
            DictionarySource::Sense phrase = source.headwords[i].senses[s];
            const bool verb = phrase.partOfSpeech == kPosVerb;
            if ((verb && (idiom.key.empty() || !IsIdiomFile(phrase.file))) ||
                !phrase.phrase.empty()) {
                continue;
            }
            phrase.tag = kNoForms;
            phrase.phrase = verb ? idiom.pattern : source.headwords[i].text;
            if (verb && idiom.reflexive &&
                phrase.specifications.find(kReflexive) == std::string::npos) {
                phrase.specifications +=
                    phrase.specifications.empty() ? kReflexive : std::string(" ") + kReflexive;
            }
            const auto [found, added] =
                index.emplace(verb ? idiom.key : key, source.headwords.size());
            if (added) {
                source.headwords.push_back({verb ? idiom.key : key, {}});
            }
            source.headwords[found->second].senses.push_back(std::move(phrase));
        }
    }
}
