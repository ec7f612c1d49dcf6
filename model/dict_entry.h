#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/int_list.h"
#include "model/lex_entry.h"
#include "model/tagged_text_list.h"

// The entry of a word as a dictionary supplies it: a CLexEntry with a mark,
// alternative, auxiliary and note texts, an auxiliary flag, a number list
// and the tagged texts (the entry's forms). An alternative text that begins
// with '@' makes the entry a link to the entry of that root; a literal entry
// keeps its text there too.
class CDictEntry : public CLexEntry {
public:
    // The CLexEntry default; mark and auxiliary flag 0, texts and lists
    // empty.
    CDictEntry() = default;
    // Surface and root text both `text`; part of speech, tag, attributes,
    // features, alternative, form and note texts as given; mark 0, member
    // index -1, language 999.
    CDictEntry(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
               const CAttrValues& attributes, const CFeatureBits& features,
               const CDynString& altText, const CDynString& formText, const CDynString& noteText);

    CLexEntryBase* Clone() const override;

    std::uint8_t GetMark() const override { return mark_; }
    CDynString GetAltText() const override { return alt_text_; }
    void SetAltText(const CDynString& text) override { alt_text_ = text; }
    CDynString GetAuxText() const override { return aux_text_; }
    void SetAuxText(const CDynString& text) override { aux_text_ = text; }
    std::uint8_t GetAuxFlag() const override { return aux_flag_; }
    // A copy of the specifications that CLexEntry holds.
    CAttrSpecList GetEntrySpecs() const override;
    CIntList GetNumbers() const override { return numbers_; }
    CTaggedTextList& TaggedTextsRef() override { return tagged_texts_; }
    CDynString GetNoteText() const override { return note_text_; }
    void SetMark(std::uint8_t mark) override { mark_ = mark; }
    void SetAuxFlag(std::uint8_t flag) override { aux_flag_ = flag; }

    // False without `other`. Otherwise true when surface texts, root texts
    // (byte for byte), tags, features, attributes (a set without storage
    // equals an all-zero one), parts of speech, languages, alternative
    // texts, auxiliary flags, form texts, note texts and auxiliary texts are
    // all equal, `other`'s read through the entry interface. Mark, member
    // index, number list, tagged texts and specifications are not compared.
    bool IsSameAs(CLexEntryBase* other);

protected:
    CDictEntry(const CDictEntry& other) = default;

    bool IsWholeCopyOf(const CDictEntry& source) const;

private:
    std::uint8_t mark_ = 0;
    CDynString alt_text_;
    CDynString aux_text_;
    std::uint8_t aux_flag_ = 0;
    CIntList numbers_;
    CDynString note_text_;
    CTaggedTextList tagged_texts_;
};
