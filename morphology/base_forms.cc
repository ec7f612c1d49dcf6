/*
 * Tells whether a word is itself a base form and, if not, finds the nearest base form that sorts
 * before or after it. Both searches start with the entries under the word's key and go on to the
 * form index, where the inflector confirms candidates. A derivation that still has nothing moves
 * to the neighbouring headword and judges its texts by key. The analyser's status runs through all
 * steps: the searches reset it to 0, and a failed check ends them with false or an empty string.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/dyn_array.h"
#include "core/lang_string.h"
#include "dictionary/dictionary_list.h"
#include "model/simple_word_ref.h"
#include "model/tagged_text_list.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/inflector.h"
#include "morphology/word_analyzer_body.h"

namespace {

// The kind of the word that receives the readings of a key.
constexpr std::int32_t kResultWordKind = 1;

// -1, 0 or 1 as `a` sorts before, with or after `b`, byte by byte.
int ByteOrder(const CDynString& a, const CDynString& b) {
    // Only the shared length is compared first, so a text that begins the other sorts before it:
    // "AB" against "ABC" ties over 2 bytes, then 2 < 3 gives -1.
    const std::uint32_t common = std::min(a.GetLength(), b.GetLength());
    const int order = std::memcmp(a.GetStr(), b.GetStr(), common);
    if (order != 0) {
        return order < 0 ? -1 : 1;
    }
    if (a.GetLength() == b.GetLength()) {
        return 0;
    }
    return a.GetLength() < b.GetLength() ? -1 : 1;
}

// The best text of a derivation so far, and the tests of its direction.
class Nearest {
public:
    Nearest(const CDynString& word, const CDynString& key, std::int32_t language, bool after)
        : word_(word), key_(key), language_(language), after_(after) {}

    const CDynString& Best() const { return best_; }
    void Forget() { best_.Empty(); }

    // Offers `text` when it sorts on the derivation's side of the word.
    void OfferBySpelling(const CDynString& text) {
        if (OnTheSide(text, word_)) {
            Offer(text);
        }
    }
    // Offers `text` when its key lies on the derivation's side of the
    // word's key, or is the same key and the text itself lies there.
    void OfferByKey(const CDynString& text) {
        const int order = ByteOrder(MakeEntryKey(text, language_), key_);
        // Differing keys decide alone: order 1 is accepted looking forward, order -1 looking back.
        // Spelling is asked only on a tie.
        if (order == 0 ? OnTheSide(text, word_) : (order > 0) == after_) {
            Offer(text);
        }
    }

private:
    // True when `text` sorts after `other` (before it, looking back).
    bool OnTheSide(const CDynString& text, const CDynString& other) const {
        return text.Compare(other, CDynString::kExact) ==
               (after_ ? CDynString::kSortsAfter : CDynString::kSortsBefore);
    }
    // The text replaces the best when it lies nearer to the word.
    void Offer(const CDynString& text) {
        // Looking forward with "dog" as the best, "cat" replaces it because "dog" sorts after
        // "cat". An empty best means that nothing was offered yet.
        if (best_.GetLength() == 0 || OnTheSide(best_, text)) {
            best_ = text;
        }
    }

    // Word and key are references, so the caller's strings must outlive this object.
    const CDynString& word_;
    const CDynString& key_;
    std::int32_t language_;
    bool after_;
    CDynString best_;
};

} // namespace

// The status is taken over before it is tested, so some callers drop the result and want only that
// effect.
bool CWordAnalyzerBody::DictionaryStatusIsClear() {
    TakeDictionaryStatus();
    return GetStatus() == 0;
}

// Looks up each form text as an entry and offers the readings that the inflector accepts for the
// key. False means a nonzero status; true means only that the list was walked, even if nothing was
// offered, as happens without an inflector.
template <typename Offer>
bool CWordAnalyzerBody::OfferFormIndexMatches(const CLangString& key, const CTaggedTextList& forms,
                                              Offer offer) {
    CInflector* inflector = generator_.GetInflectorRef().Get();
    CWordBaseRef candidate(GetLanguage(), GetOtherLanguage());
    CAnalyzedWordRef analysed;
    CDynStringArray accepted;
    for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
        const CDynString& text = forms.GetAt(i).text;
        // Only neighbours are compared, so equal texts are skipped when adjacent: A, A, B, A looks
        // up A, B and A.
        if (i > 0 && forms.GetAt(i - 1).text == text) {
            continue;
        }
        candidate.ClearEntries();
        if (dictionaries_->FindEntry(text, &candidate)) {
            spelling_rules_.ApplySpellingPatterns(candidate);
            analysed.AssignFrom(candidate);
            accepted.RemoveAll();
            if (inflector != nullptr && inflector->MatchReadings(key, forms, analysed, accepted)) {
                for (std::uint32_t k = 0; k < accepted.GetCount(); ++k) {
                    offer(accepted.ElementAt(k));
                }
            }
        }
        // Tested even when no entry was found, since the look-up's result alone does not tell a
        // miss from a failure.
        if (!DictionaryStatusIsClear()) {
            return false;
        }
    }
    return true;
}

bool CWordAnalyzerBody::IsBaseForm(const CDynString& word) {
    if (dictionaries_ == nullptr) {
        return false;
    }
    SetStatus(0);
    const CLangString key(MakeEntryKey(word, GetLanguage()), GetLanguage());
    const CDynString upper = word.Upper();
    CSimpleWordRef found(kResultWordKind, GetLanguage(), GetOtherLanguage());
    // The result can be ignored: a miss leaves no entries to loop over, and a failure shows in the
    // status.
    dictionaries_->FindEntry(key.GetText(), &found);
    if (!DictionaryStatusIsClear()) {
        return false;
    }
    for (std::uint8_t i = 0; i < found.GetEntryCount(); ++i) {
        if (found.GetEntryRoot(i).Upper() == upper) {
            return true;
        }
    }
    if (!dictionaries_->HasFormIndex()) {
        return false;
    }
    CTaggedTextList forms;
    if (!dictionaries_->GetForms(key.GetText(), forms)) {
        DictionaryStatusIsClear();
        return false;
    }
    bool matched = false;
    // The walk goes on after a match, so a failure at a later form still turns the answer into
    // false.
    const bool walked = OfferFormIndexMatches(
        key, forms, [&](const CDynString& form) { matched = matched || form.Upper() == upper; });
    return walked && matched;
}

// Prefers the nearest base form before the word and looks after it only when there is none. Each
// step resets the status, so the one left behind belongs to the last step run.
CDynString CWordAnalyzerBody::BaseForm(const CDynString& word) {
    if (dictionaries_ == nullptr) {
        return CDynString();
    }
    if (IsBaseForm(word)) {
        return word;
    }
    const CDynString before = DeriveBaseForm2(word);
    return before.GetLength() != 0 ? before : DeriveBaseForm1(word);
}

CDynString CWordAnalyzerBody::DeriveBaseForm1(const CDynString& word) {
    return DeriveBaseForm(word, true);
}

CDynString CWordAnalyzerBody::DeriveBaseForm2(const CDynString& word) {
    return DeriveBaseForm(word, false);
}

CDynString CWordAnalyzerBody::DeriveBaseForm(const CDynString& word, bool after) {
    if (dictionaries_ == nullptr) {
        return CDynString();
    }
    SetStatus(0);
    const std::int32_t language = GetLanguage();
    const CDynString key = MakeEntryKey(word, language);
    Nearest nearest(word, key, language, after);
    CSimpleWordRef found(kResultWordKind, language, GetOtherLanguage());
    dictionaries_->FindEntry(key, &found);
    if (!DictionaryStatusIsClear()) {
        return CDynString();
    }
    for (std::uint8_t i = 0; i < found.GetEntryCount(); ++i) {
        // These entries were found under the word's own key, so only the spelling can place them
        // before or after it.
        nearest.OfferBySpelling(found.GetEntryRoot(i));
    }
    if (nearest.Best().GetLength() != 0) {
        return nearest.Best();
    }
    CTaggedTextList forms;
    if (dictionaries_->HasFormIndex()) {
        dictionaries_->GetForms(key, forms);
        if (!OfferFormIndexMatches(CLangString(key, language), forms, [&](const CDynString& form) {
                nearest.OfferBySpelling(form);
            })) {
            return CDynString();
        }
        if (nearest.Best().GetLength() != 0) {
            return nearest.Best();
        }
        // An empty form list makes the walk above return true without any status check, so a
        // failed GetForms is caught here.
        if (!DictionaryStatusIsClear()) {
            return CDynString();
        }
    }

    std::uint8_t isHeadword = 0;
    const CDynString neighbour = after ? dictionaries_->NextHeadword(key, &isHeadword)
                                       : dictionaries_->PreviousHeadword(key, &isHeadword);
    if (!after && !DictionaryStatusIsClear()) {
        return CDynString();
    }
    nearest.Forget();
    // The neighbour is either a headword, read through its entries, or a key of the form index,
    // read through its forms.
    if (isHeadword != 0) {
        found.ClearEntries();
        dictionaries_->FindEntry(neighbour, &found);
        if (!DictionaryStatusIsClear()) {
            return CDynString();
        }
        for (std::uint8_t i = 0; i < found.GetEntryCount(); ++i) {
            nearest.OfferByKey(found.GetEntryRoot(i));
        }
        return nearest.Best();
    }
    forms.Clear();
    if (dictionaries_->GetForms(neighbour, forms) &&
        !OfferFormIndexMatches(CLangString(neighbour, language), forms,
                               [&](const CDynString& form) { nearest.OfferByKey(form); })) {
        return CDynString();
    }
    // The result is empty either way; the call only records the status for the caller.
    if (nearest.Best().GetLength() == 0) {
        DictionaryStatusIsClear();
    }
    return nearest.Best();
}
