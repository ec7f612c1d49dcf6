#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/lang_string.h"
#include "dictionary/dictionary.h"
#include "model/dict_entry_ref.h"
#include "model/form_item.h"
#include "model/tagged_text_list.h"
#include "model/word_ref.h"

// A dictionary held in memory, for analysis to look roots up in: entries
// filed under the key of their root and, when it has one, a form index of
// form keys. Like a dictionary with a cache of frequent words, it hands out
// handles that share the bodies it keeps. It remembers the keys looked up.
class MemoryDictionary : public CDictionary {
public:
    MemoryDictionary(std::int32_t language, std::int32_t secondLanguage)
        : CDictionary(language, secondLanguage) {}

    // Forgets every entry and form, and the form index with them.
    void Clear() {
        entries_.clear();
        forms_.clear();
        has_form_index_ = false;
    }
    // Files `entry` under the key of its root.
    void Add(const CDictEntryRef& entry) { entries_[Str(Key(entry.GetRoot()))].push_back(entry); }
    // Records that the form `form` is form `form` of group `group` of `root`
    // in the form index, which the dictionary then has.
    void AddForm(const char* form, const char* root, std::uint8_t group, std::uint8_t formNumber) {
        forms_[Str(Key(form))].push_back(CFormItem(0, group, formNumber, Key(root)));
        has_form_index_ = true;
    }

    bool FindEntry(CDynString key, CWordRef* word) override {
        lookups_.push_back(Str(key));
        word->ClearEntries();
        const auto found = entries_.find(Str(key));
        if (found == entries_.end()) {
            return false;
        }
        for (const CDictEntryRef& entry : found->second) {
            word->AddEntry(entry);
        }
        return true;
    }
    bool ReadNearest(CDynString, CWordRef*) override { return false; }
    bool FindLongestPrefix(CDynString, std::uint8_t*, CWordRef*) override { return false; }
    bool Contains(CDynString key) override { return entries_.count(Str(key)) != 0; }
    bool StepHeadword(std::int32_t, std::uint8_t, CWordRef*) override { return false; }
    bool GetForms(CDynString key, CTaggedTextList& forms) override {
        const auto found = forms_.find(Str(key));
        if (found == forms_.end()) {
            return false;
        }
        for (const CTaggedText& item : found->second) {
            forms.Append(item);
        }
        return true;
    }
    bool HasFormIndex() override { return has_form_index_; }

    // The keys that FindEntry was asked for, in order.
    const std::vector<std::string>& Lookups() const { return lookups_; }
    void ForgetLookups() { lookups_.clear(); }

private:
    CDynString Key(const CDynString& text) const { return MakeEntryKey(text, GetSourceLanguage()); }
    static std::string Str(const CDynString& text) {
        return std::string(text.GetStr(), text.GetLength());
    }

    std::map<std::string, std::vector<CDictEntryRef>> entries_;
    std::map<std::string, std::vector<CTaggedText>> forms_;
    bool has_form_index_ = false;
    std::vector<std::string> lookups_;
};
