/*
 * Turns a write of a dictionary entry into two lists of form records, those to add and those to
 * remove, and hands them to dictionaries_. The added list is built from the caller's records, the
 * removed list from what a look-up of the headword finds; a removal fills only the second.
 * PrepareWrite does this work for every entry point, and the dictionaries are asked to write only
 * when it returns 0. The caller's entry list can change on the way, because BuildEntry writes tags
 * back into it.
 */
#include <cstdint>

#include "core/lang_string.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/entry_forms_conversion.h"
#include "dictionary/entry_list.h"
#include "dictionary/table_status.h"
#include "model/simple_word_ref.h"
#include "model/tagged_pair_list.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/word_analyzer_body.h"

namespace {

// The tag byte of a record whose reading is not classed yet.
constexpr std::uint8_t kTagNotSet = 0xFF;
// The kind of the word that collects the new readings.
constexpr std::int32_t kEntryWordKind = 1;

// Leaves the first field of the pair out of the comparison; CollectForms sets it to 0 in each
// record it makes.
bool SameFormRecord(const CTaggedTextPair& a, const CTaggedTextPair& b) {
    return a.flag1 == b.flag1 && a.flag2 == b.flag2 && a.text1 == b.text1 && a.text2 == b.text2;
}

bool HasFormRecord(const CTaggedPairList& forms, const CTaggedTextPair& record) {
    for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
        if (SameFormRecord(forms.GetAt(i), record)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::int32_t CWordAnalyzerBody::StoreEntryArgs(std::int32_t member, CDynString headword,
                                               CEntryList& entries) {
    return StoreEntry(member, headword, entries);
}

std::int32_t CWordAnalyzerBody::StoreEntry(std::int32_t member, CDynString headword,
                                           CEntryList& entries) {
    return StoreBuilt(member, headword, entries, TagFF::kNotSet);
}

// Differs from StoreEntry only in the tag rule: a record that has a body and the tag 0xFF keeps
// that tag here, while StoreEntry turns it into 0.
std::int32_t CWordAnalyzerBody::StoreFinalEntry(std::int32_t member, CDynString headword,
                                                CEntryList& entries) {
    return StoreBuilt(member, headword, entries, TagFF::kNoInflection);
}

std::int32_t CWordAnalyzerBody::StoreBuilt(std::int32_t member, const CDynString& headword,
                                           CEntryList& entries, TagFF tagFF) {
    CTaggedPairList added;
    CTaggedPairList removed;
    const std::int32_t status = PrepareWrite(headword, &entries, false, tagFF, added, removed);
    return status != 0 ? status
                       : dictionaries_->StoreEntry(member, headword, &entries, added, removed);
}

std::int32_t CWordAnalyzerBody::StoreEntryVariant(std::int32_t member, CDynString headword,
                                                  CEntryList& entries) {
    CTaggedPairList added;
    CTaggedPairList removed;
    // Passing true builds the new forms before the look-up, whereas StoreBuilt has them built
    // after it.
    const std::int32_t status =
        PrepareWrite(headword, &entries, true, TagFF::kNotSet, added, removed);
    return status != 0
               ? status
               : dictionaries_->StoreEntryAndRelease(member, headword, &entries, added, removed);
}

std::int32_t CWordAnalyzerBody::RemoveEntry(std::int32_t member, CDynString headword) {
    CTaggedPairList added;
    CTaggedPairList removed;
    // With null entries nothing is built, so `added` stays empty and the tag argument has no
    // effect.
    const std::int32_t status =
        PrepareWrite(headword, nullptr, false, TagFF::kNotSet, added, removed);
    return status != 0 ? status : dictionaries_->RemoveEntry(member, headword, removed);
}

std::int32_t CWordAnalyzerBody::PrepareWrite(const CDynString& headword, CEntryList* entries,
                                             bool buildFirst, TagFF tagFF, CTaggedPairList& added,
                                             CTaggedPairList& removed) {
    SetStatus(0);
    if (dictionaries_ == nullptr) {
        return TBL_BAD_WRITE_PARAMETERS;
    }
    if (entries != nullptr && buildFirst) {
        BuildEntry(*entries, added, tagFF);
    }
    CAnalyzedWordRef stored(GetLanguage(), GetOtherLanguage());
    LookUpKey(MakeEntryKey(headword, GetLanguage()), stored);
    TakeWordStatus(stored);
    const std::int32_t status = GetStatus();
    // The failure travels only in the return value, and the analyzer's own status goes back to 0.
    // With buildFirst set, `entries` may already have been changed by now.
    if (status != 0) {
        SetStatus(0);
        return status;
    }
    // Only readings whose root equals the headword belong to the entry being written. If the
    // look-up of "left" yields a reading with the root "leave", that reading is marked and its
    // forms stay out of `removed`. Removing after the loop keeps the indexes steady while it runs.
    for (std::uint8_t i = 0; i < stored.GetEntryCount(); ++i) {
        if (!(stored.GetEntryRoot(i) == headword)) {
            stored.SetEntryMark(i, 1);
        }
    }
    stored.RemoveMarkedEntries();
    CollectForms(stored, removed);
    if (entries != nullptr && !buildFirst) {
        BuildEntry(*entries, added, tagFF);
    }
    // A list cut short would leave forms of the entry in the form index or
    // miss some of its new ones.
    return added.GetStatus() != 0 ? added.GetStatus() : removed.GetStatus();
}

void CWordAnalyzerBody::BuildEntry(CEntryList& entries, CTaggedPairList& forms, TagFF tagFF) {
    CSimpleWordRef word(kEntryWordKind, GetLanguage(), GetOtherLanguage());
    CEntryDataArray& records = *entries.GetEntryFormsList();
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        CEntryForms record = records.GetAt(i);
        // A record without a body gets tag 0 under either rule. One with tag 0xFF gets 0 only
        // under kNotSet, and a record with a body and any other tag, say 5, is left as it is.
        if (!record.HasBody() || (record.GetTag() == kTagNotSet && tagFF == TagFF::kNotSet)) {
            // SetTag gives the record a body of its own first.
            record.SetTag(0);
            // `record` is a local with its own body after SetTag, so the list has to be given the
            // new one.
            records.SetAtGrow(i, record);
        }
        CEntryHandle entry = EntryOf(record);
        if (!record.HasBody()) {
            entry.TagRef() = kTagNotSet;
        }
        word.AddEntry(entry);
    }
    // The patterns must run before the forms are collected, since CollectForms reads the roots
    // from the word as it then stands.
    PrepareWord(word);
    CollectForms(word, forms);
}

void CWordAnalyzerBody::PrepareWord(CWordRef& word) const {
    spelling_rules_.ApplySpellingPatterns(word);
}

// Serves new and stored words alike, so both lists hold records of one shape: two flags, the key
// of the form and the key of its root. The inflector gets the root itself; keys are made only for
// the records.
void CWordAnalyzerBody::CollectForms(const CWordRef& word, CTaggedPairList& forms) const {
    const CInflectorRef inflector = generator_.GetInflectorRef();
    const std::int32_t language = GetLanguage();
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        const CDictEntryRef& reading = word.GetEntryAt(i);
        const CDynString root = reading.GetRoot();
        CTaggedTextList items;
        inflector.FormItems(root, reading.GetPartOfSpeech(), reading.GetTag(),
                            reading.GetAttrSpecs(), items);
        const CDynString rootKey = MakeEntryKey(root, language);
        for (std::uint32_t k = 0; k < items.GetCount(); ++k) {
            const CTaggedText& item = items.GetAt(k);
            const CTaggedTextPair record{0, item.flag1, item.flag2,
                                         MakeEntryKey(item.text, language), rootKey};
            // Readings that share a root can yield the same text with the same flags; such a
            // record is appended once.
            if (!HasFormRecord(forms, record)) {
                forms.Append(record);
            }
        }
    }
}
