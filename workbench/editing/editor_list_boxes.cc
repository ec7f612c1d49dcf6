/*
 * Fills the three drop-down lists of the entry editor and translates between their entries and the
 * engine's codes. Because some codes are left out of a list, a list position is not a code:
 * selecting and reading back both go through the entry's text, matched against the stored names or
 * the gender labels. Fill has to run before Select or Selected can find anything, and it skips
 * work when the list already fits.
 */
#include "workbench/editing/editor_list_boxes.h"

#include "core/language_table.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "workbench/editing/entry_labels.h"
#include "workbench/shell/control_sizer.h"

namespace {

constexpr std::int32_t kLastGender = 4;
constexpr std::int32_t kNeuter = 3;

// The size a sizer measures for the list's entries (mode 7).
void SizeToEntries(svl::ListBox& list) {
    ControlSizer sizer(0, 7);
    sizer.Measure(&list);
    sizer.Apply();
}

svl::String Sv(const CDynString& text) {
    // The length is passed along, so the text is taken by count and not up to a terminator.
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

// The first index whose name is the list's selected text; -1 for none.
int IndexOfSelected(const svl::ListBox& list, const std::vector<CDynString>& names) {
    if (list.GetSelectEntryPos() == svl::kListBoxEntryNotFound) {
        return -1;
    }
    const svl::String selected = list.GetSelectEntry();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (Sv(names[i]) == selected) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A text that is not listed leaves the selection as it was.
void SelectText(svl::ListBox& list, const CDynString& text) {
    const std::uint16_t position = list.GetEntryPos(Sv(text));
    if (position != svl::kListBoxEntryNotFound) {
        list.SelectEntryPos(position);
    }
}

} // namespace

void EditorListBox1::Fill(const LanguagePairRef& pair) {
    // Names already read end the call, so the list keeps the names of the first pair it was filled
    // for.
    if (!names_.empty()) {
        return;
    }
    CEngineInterface& engine = *pair.GetEngine();
    const std::int32_t count = engine.PofSCount(pair.GetSession());
    for (std::int32_t code = 0; code < count; ++code) {
        // Empty and hidden names are stored too, which keeps the index in names_ equal to the
        // code. With no empty names, code 12 is the twelfth entry inserted, as code 11 is skipped,
        // yet its index stays 12.
        names_.push_back(GetPofSNameText(pair, code));
    }
    Clear();
    for (std::size_t code = 0; code < names_.size(); ++code) {
        if (code != kHiddenCode && names_[code].GetLength() > 0) {
            InsertEntry(Sv(names_[code]));
        }
    }
    SizeToEntries(*this);
}

void EditorListBox1::Select(std::int32_t code) {
    if (code >= 0 && code < static_cast<std::int32_t>(names_.size())) {
        SelectText(*this, names_[code]);
    }
}

std::int32_t EditorListBox1::Selected() const {
    const int index = IndexOfSelected(*this, names_);
    return index < 0 ? kNoun : index;
}

void EditorListBox2::Fill(const LanguagePairRef& pair) {
    // The session answers a Windows language identifier.
    const bool neuter =
        LanguageOfLangId(pair.GetEngine()->SessionSourceLang(pair.GetSession())) == kLangGerman;
    // The entries differ only by the neuter, so a refill is needed only when the source changes to
    // or from German.
    if (filled_ && neuter == neuter_) {
        return;
    }
    filled_ = true;
    neuter_ = neuter;
    Clear();
    for (std::int32_t code = 1; code <= kLastGender; ++code) {
        if (code != kNeuter || neuter_) {
            InsertEntry(Sv(GenderLabel(code)));
        }
    }
    SizeToEntries(*this);
}

void EditorListBox2::Select(std::int32_t code) {
    // Code 3 has no entry when the source is not German, and the selection then stays.
    SelectText(*this, GenderLabel(code));
}

std::int32_t EditorListBox2::Selected() const {
    for (std::int32_t code = 1; code <= kLastGender; ++code) {
        if (GetSelectEntryPos() != svl::kListBoxEntryNotFound &&
            Sv(GenderLabel(code)) == GetSelectEntry()) {
            return code;
        }
    }
    return 1;
}

void EditorListBox3::Fill(const LanguagePairRef& pair, const CDynString& word, bool newWord) {
    CEngineInterface& engine = *pair.GetEngine();
    const std::int32_t session = pair.GetSession();
    if (names_.empty()) {
        const std::int32_t count = engine.DictionaryCount(session);
        for (std::int32_t k = 0; k < count; ++k) {
            names_.push_back(GetDictionaryNameText(pair, k));
        }
    }
    // An empty word does not end the call here, so the list is rebuilt each time for it.
    if (filled_ && word.GetLength() > 0 && word == word_) {
        return;
    }
    filled_ = true;
    word_ = word;
    Clear();
    const CWideString wide = DynToWideString(word);
    for (std::size_t k = 0; k < names_.size(); ++k) {
        // The engine is asked only for a new word that has a text. With three dictionaries and the
        // word held by 1, the list shows 0 and 2; names_ keeps all three, so choosing the second
        // entry still answers 2 when the names differ.
        const bool holds = newWord && word.GetLength() > 0 &&
                           engine.HasExactEntry(session, static_cast<std::int32_t>(k), wide) != 0;
        if (!holds) {
            InsertEntry(Sv(names_[k]));
        }
    }
    SizeToEntries(*this);
}

void EditorListBox3::Select(std::int32_t dictionary) {
    if (dictionary >= 0 && dictionary < static_cast<std::int32_t>(names_.size())) {
        SelectText(*this, names_[dictionary]);
    }
}

std::int32_t EditorListBox3::Selected() const {
    const int index = IndexOfSelected(*this, names_);
    return index < 0 ? 0 : index;
}
