/*
 * Remembers analysed words in a least-recently-used store, under keys built from the text and two
 * flags. Lookup and Insert first compare the dictionary list's change count with the one last seen
 * and empty the store when it differs, so both work on a store that matches the current count.
 * Each word goes in wrapped as a CCachedWord, and a hit is unwrapped into the caller's handle.
 */
#include "morphology/lookup_cache.h"

#include <memory>
#include <new>

#include "dictionary/dictionary_list.h"

namespace {

// A cached word: a handle sharing the readings it was given.
class CCachedWord : public CCachedObject {
public:
    explicit CCachedWord(const CAnalyzedWordRef& word) : word_(word) {}

    std::unique_ptr<CCachedObject> Clone() const override {
        // Plain new would throw when memory runs out; this form gives null instead.
        return std::unique_ptr<CCachedObject>(new (std::nothrow) CCachedWord(word_));
    }

    const CAnalyzedWordRef& GetWord() const { return word_; }

private:
    CAnalyzedWordRef word_;
};

char FlagCharacter(std::uint8_t flag) {
    return flag == 0 ? '1' : '0';
}

} // namespace

CLookupCache::CLookupCache(CDictionaryList* dictionaries) : dictionaries_(dictionaries) {
    if (dictionaries_ != nullptr) {
        changes_seen_ = dictionaries_->GetChangeCount();
    }
}

void CLookupCache::Clear() {
    store_.Clear();
}

void CLookupCache::FollowDictionaries() {
    if (dictionaries_ == nullptr) {
        return;
    }
    const std::uint32_t changes = dictionaries_->GetChangeCount();
    if (changes != changes_seen_) {
        changes_seen_ = changes;
        Clear();
    }
}

bool CLookupCache::Lookup(const CDynString& text, std::uint8_t flag1, std::uint8_t flag2,
                          CAnalyzedWordRef& word) {
    FollowDictionaries();
    std::unique_ptr<CCachedObject> found;
    if (!store_.Lookup(MakeKey(text, flag1, flag2), found) || found == nullptr) {
        return false;
    }
    // The cast holds because Insert, the one place that fills the store, puts in nothing but
    // CCachedWord objects.
    word = static_cast<const CCachedWord&>(*found).GetWord();
    return true;
}

bool CLookupCache::Insert(const CDynString& text, std::uint8_t flag1, std::uint8_t flag2,
                          const CAnalyzedWordRef& word) {
    FollowDictionaries();
    return store_.Insert(MakeKey(text, flag1, flag2), CCachedWord(word));
}

CDynString CLookupCache::MakeKey(const CDynString& text, std::uint8_t flag1, std::uint8_t flag2) {
    CDynString key = text;
    key.AppendChar(FlagCharacter(flag1));
    key.AppendChar(FlagCharacter(flag2));
    return key;
}
