#pragma once

#include <cstdint>

#include "core/lang_string.h"
#include "core/language_table.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_forms.h"
#include "dictionary/entry_list.h"
#include "model/tagged_pair_list.h"

// What the dictionary editor hands the writers of a Spanish-English
// dictionary, for the tests: one entry of `root` (part of speech 1) meaning
// `meaning`.
inline CEntryList OneEntryList(const char* root, const char* meaning) {
    CEntryList entries(LangIdOfLanguage(kLangSpanish), LangIdOfLanguage(kLangEnglish));
    CEntryForms record;
    record.SetForm1(root);
    record.SetPartOfSpeech(1);
    record.SetForm2(meaning);
    entries.GetEntryFormsList()->Add(record);
    return entries;
}

// The form `form` of `root`, filed under the form's key; none for a null
// form.
inline CTaggedPairList FormChange(const char* form, const char* root) {
    CTaggedPairList forms;
    if (form != nullptr) {
        forms.Append(CTaggedTextPair{1, 1, 0, MakeEntryKey(form, kLangSpanish), root});
    }
    return forms;
}

// Replaces the entries of `root` by one meaning `meaning` and files the form
// `form` when given; the writer's status.
inline std::int32_t StoreOneEntry(CDictionary& dictionary, const char* root, const char* meaning,
                                  const char* form = nullptr) {
    CEntryList entries = OneEntryList(root, meaning);
    CTaggedPairList forms = FormChange(form, root);
    CTaggedPairList none;
    return dictionary.StoreEntryAndRelease(0, root, &entries, forms, none);
}
