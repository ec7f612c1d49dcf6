/*
 * Stores a gathered headword in the dictionary being built and indexes its inflected forms.
 * StoreHeadword writes a new key directly and merges the senses when stored_keys_ shows that the
 * run has written the key before. It then passes the senses that are new to BuildFormIndex, which
 * fills form_pairs_ through AddFormPair and writes one form record for each distinct form key. The
 * dictionary and the analyzer must both be set up first; without them nothing is stored.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "core/lang_string.h"
#include "core/language_table.h"
#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dicttools/lif_exporter.h"
#include "dicttools/lif_importer.h"
#include "model/form_item.h"
#include "model/simple_word_ref.h"
#include "model/tagged_text_list.h"
#include "model/word_body_base.h"
#include "morphology/inflection/be_forms.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/word_analyzer_body.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::int32_t kHeadwordKind = 1;
constexpr std::uint8_t kNotInflected = 255;
// English nouns are indexed by their first two forms of each group.
constexpr std::uint8_t kEnglishNounForms = 2;

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

bool IsPhrase(const CDictEntryRef& sense) {
    return sense.GetNoteText().GetLength() != 0;
}

bool HoldsAny(const CDynString& text, std::string_view characters) {
    return std::string_view(text.GetStr(), text.GetLength()).find_first_of(characters) !=
           std::string_view::npos;
}

// True when `word` holds a sense whose LIF line is `line`.
bool HoldsLine(const CWordRef& word, const CDynString& line) {
    // Senses are equal here when their whole lines are, the time stamp included. With the root
    // "casa", the phrases "~ grande" and "casa grande" give the same entry text and so do not tell
    // two senses apart.
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        if (LifExporter::LifLine(word.GetEntryAt(i)) == line) {
            return true;
        }
    }
    return false;
}

} // namespace

bool LifImporter::StoreHeadword(const CWordRef& word, const std::vector<LifNumberedLine>& lines) {
    if (dictionary_ == nullptr || analyzer_body_ == nullptr) {
        return false;
    }
    // Nothing to store counts as success. The return also guards the key below, which is made from
    // the first sense.
    if (word.GetEntryCount() == 0) {
        return true;
    }
    const CInflectorRef inflector = analyzer_body_->GetGenerator().GetInflectorRef();
    CSimpleWordRef added(kHeadwordKind, source_language_, target_language_);
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        CDictEntryRef sense = word.GetEntryAt(i);
        // A single word whose part of speech has no form groups gets the tag 0 in place of 255.
        // Phrases, and words that do inflect, keep the tag they came with.
        if (!IsPhrase(sense) && sense.GetTag() == kNotInflected &&
            inflector.FormGroupCount(sense.GetPartOfSpeech()) == 0) {
            sense.TagRef() = 0;
        }
        added.AddEntry(sense);
    }
    const CDynString key = MakeEntryKey(word.GetEntryAt(0).GetRoot(), source_language_);
    // Only a key stored before in the run has an entry to join: the
    // dictionary was empty when the run began.
    const std::string storedKey = Text(StoredEntryKey(key));
    // `written` is what goes into the entry, `added` what goes into the form index. They are the
    // same for a new key and differ after a merge.
    CSimpleWordRef written = added;
    if (stored_keys_.contains(storedKey)) {
        CSimpleWordRef stored(kHeadwordKind, source_language_, target_language_);
        if (!dictionary_->FindEntry(key, &stored)) {
            dictionary_->TakeStatus();
            return false;
        }
        // The merged word: the stored senses, then the new ones that are not
        // among them; those past the most a word holds go to the report.
        written = CSimpleWordRef(kHeadwordKind, source_language_, target_language_);
        for (std::uint8_t i = 0; i < stored.GetEntryCount(); ++i) {
            written.AddEntry(stored.GetEntryAt(i));
        }
        CSimpleWordRef fresh(kHeadwordKind, source_language_, target_language_);
        for (std::uint8_t i = 0; i < added.GetEntryCount(); ++i) {
            const CDictEntryRef& sense = added.GetEntryAt(i);
            // The comparison is with the senses already stored, so equal lines that arrive
            // together in one headword are both kept.
            if (HoldsLine(stored, LifExporter::LifLine(sense))) {
                continue;
            }
            // Sense i came from lines[i], which is how the report finds its number and text. With
            // 250 senses stored and 10 new ones, 5 join the word and the last 5 are reported.
            if (written.GetEntryCount() >= CWordBodyBase::kMaxEntries) {
                if (i < lines.size()) {
                    WriteException(lines[i].number, lines[i].text);
                }
                continue;
            }
            if (!written.AddEntry(sense) || !fresh.AddEntry(sense)) {
                return false;
            }
        }
        // Each incoming sense was a repeat or went to the report, so neither the entry nor the
        // form index has to change.
        if (fresh.GetEntryCount() == 0) {
            return true;
        }
        // From here on `added` holds the joined senses alone, which keeps the forms of the stored
        // ones from being indexed again.
        added = fresh;
    }
    if (written.GetStatus() != 0 || !dictionary_->AddEntry(&written)) {
        dictionary_->TakeStatus();
        return false;
    }
    // The key is remembered after the entry is written, so a key in the set has an entry that a
    // later headword can join.
    stored_keys_.insert(storedKey);
    if (dictionary_->HasFormIndex()) {
        analyzer_body_->PrepareWord(added);
        BuildFormIndex(added);
    }
    return true;
}

void LifImporter::BuildFormIndex(const CWordRef& senses) {
    // The pairs of the headword before must go, or they would be written again with this one's.
    form_pairs_.clear();
    if (analyzer_body_ == nullptr) {
        return;
    }
    const CInflectorRef inflector = analyzer_body_->GetGenerator().GetInflectorRef();
    const bool english = source_language_ == kLangEnglish;
    const CDictEntryRef* last = nullptr;
    for (std::uint8_t i = 0; i < senses.GetEntryCount(); ++i) {
        const CDictEntryRef& sense = senses.GetEntryAt(i);
        const std::uint8_t partOfSpeech = sense.GetPartOfSpeech();
        const std::uint8_t groups = inflector.FormGroupCount(partOfSpeech);
        if (IsPhrase(sense) || groups == 0) {
            continue;
        }
        const CDynString root = sense.GetRoot();
        // A sense that agrees with the last one expanded in part of speech, tag, root and
        // attributes would generate the same forms. Repeats that stand further apart are expanded
        // again, and AddFormPair drops their pairs.
        if (last != nullptr && last->GetPartOfSpeech() == partOfSpeech &&
            last->GetTag() == sense.GetTag() && last->GetRoot() == root &&
            last->GetAttrSpecs().ToString() == sense.GetAttrSpecs().ToString()) {
            continue;
        }
        last = &sense;
        for (std::uint8_t group = 1; group <= groups; ++group) {
            const std::uint8_t forms = english && partOfSpeech == kPosNoun
                                           ? kEnglishNounForms
                                           : inflector.FormCount(partOfSpeech, group);
            for (std::uint8_t position = 1; position <= forms; ++position) {
                CDynString text;
                CDynString leading;
                // A form that cannot be generated leaves a gap: the next one keeps its own
                // position and does not move up.
                if (!inflector.GenerateForm(root, partOfSpeech, sense.GetTag(),
                                            sense.GetAttrSpecs(), group, position, text, leading)) {
                    continue;
                }
                const CDynString form = leading + text;
                // A form equal to the root needs no pair, since the headword's own key already
                // finds it: for the root "house" a form "house" is dropped and "houses" goes on.
                // The test for an empty form also protects the look at the first character below.
                if (form.GetLength() == 0 || form == root || HoldsAny(form, "* ")) {
                    continue;
                }
                // In English a form that begins with "@" stands for a set of words of "be"; each
                // of them is indexed with the same group and position.
                if (english && form.CharAt(0) == '@') {
                    for (const char* be : BeWordsOf(BeFormOf(form))) {
                        AddFormPair(CDynString(be), root, group, position);
                    }
                    continue;
                }
                AddFormPair(form, root, group, position);
            }
        }
    }
    // AddFormPair keeps the pairs sorted, so equal form keys stand side by side and each run of
    // them becomes one record. The keys a, a, b give two records, the first with two items and the
    // second with one.
    for (std::size_t first = 0; first < form_pairs_.size();) {
        std::size_t end = first;
        CTaggedTextList items;
        while (end < form_pairs_.size() && form_pairs_[end].formKey == form_pairs_[first].formKey) {
            const LifFormPair& pair = form_pairs_[end];
            items.Append(CFormItem(pair.index, pair.group, pair.position, pair.rootKey));
            ++end;
        }
        // A list that failed is not written, and the loop goes on with the next key. The outcome
        // of a form record does not reach StoreHeadword, which answers true once the entry itself
        // is stored.
        if (items.GetStatus() == 0) {
            dictionary_->AddFormRecord(form_pairs_[first].formKey, items);
        }
        dictionary_->TakeStatus();
        first = end;
    }
}

void LifImporter::AddFormPair(const CDynString& form, const CDynString& root, std::uint8_t group,
                              std::uint8_t position) {
    LifFormPair pair;
    pair.group = group;
    pair.position = position;
    pair.rootKey = MakeEntryKey(root, source_language_);
    pair.formKey = MakeEntryKey(form, source_language_);
    const auto before = [](const LifFormPair& a, const LifFormPair& b) {
        return CompareEntryKeys(a.formKey, b.formKey) < 0;
    };
    // The range holds the pairs with this form key; one with the same root, group and position
    // makes the new pair a repeat.
    const auto equal = std::equal_range(form_pairs_.begin(), form_pairs_.end(), pair, before);
    for (auto it = equal.first; it != equal.second; ++it) {
        if (it->rootKey == pair.rootKey && it->group == group && it->position == position) {
            return;
        }
    }
    // Inserting at the end of the range keeps the list sorted, as the search above and the
    // grouping in BuildFormIndex need, and leaves equal keys in order of arrival.
    form_pairs_.insert(equal.second, std::move(pair));
}
