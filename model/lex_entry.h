#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "model/feature_bits.h"
#include "model/lex_entry_base.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// A generic dictionary entry: surface and root texts, tag (0xFF marks a
// literal, made from a text that no dictionary supplied), part of speech,
// features, attribute specifications, 25 attribute cells, form text, the
// member index of the dictionary list and the language code. Every other
// operation answers the empty defaults of CLexEntryBase.
class CLexEntry : public CLexEntryBase {
public:
    // The tag of a literal entry.
    static constexpr std::uint8_t kLiteralTag = 0xFF;

    // Texts empty, part of speech and tag 0, features and specifications
    // empty, attributes 25 zero cells, member index -1, language 999.
    CLexEntry() = default;

    CLexEntryBase* Clone() const override;

    CDynString& SurfaceRef() override { return surface_; }
    CDynString& RootRef() override { return root_; }
    std::uint8_t& TagRef() override { return tag_; }
    CFeatureBits& FeaturesRef() override { return features_; }
    CAttrSpecList& AttrSpecsRef() override { return attr_specs_; }
    CAttrValues& AttributesRef() override { return attributes_; }
    std::uint8_t& PartOfSpeechRef() override { return part_of_speech_; }

    // The surface text.
    CDynString GetDisplayText() const override { return surface_; }
    std::int32_t GetLanguage() const override { return language_; }
    CDynString GetFormText() const override { return form_text_; }
    std::int32_t GetMemberIndex() const override { return member_index_; }
    void SetMemberIndex(std::int32_t index) override { member_index_ = index; }

protected:
    // Surface and root both `text`, the other fields given; member index
    // -1, language 999.
    CLexEntry(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
              const CAttrValues& attributes, const CFeatureBits& features,
              const CDynString& formText);
    // For Clone: every field, the status word too; reference count 1.
    CLexEntry(const CLexEntry& other) = default;

    // True when this body, copied from `source`, got all of its lists: a
    // list copy that the heap refused is left empty with status 3000.
    bool IsWholeCopyOf(const CLexEntry& source) const;

    // True when `copy` holds what `source` held: the same count and status.
    template <typename List> static bool IsWholeListCopy(const List& copy, const List& source) {
        return copy.GetCount() == source.GetCount() && copy.GetStatus() == source.GetStatus();
    }

    const CDynString& Surface() const { return surface_; }
    const CDynString& Root() const { return root_; }
    std::uint8_t PartOfSpeech() const { return part_of_speech_; }
    const CFeatureBits& Features() const { return features_; }
    const CAttrSpecList& AttrSpecs() const { return attr_specs_; }
    const CAttrValues& Attributes() const { return attributes_; }
    void SetLanguage(std::int32_t language) { language_ = language; }
    void SetFormText(const CDynString& text) { form_text_ = text; }

private:
    friend class CBinArchive;

    CDynString surface_;
    CDynString root_;
    std::uint8_t part_of_speech_ = 0;
    std::uint8_t tag_ = 0;
    CFeatureBits features_;
    CAttrSpecList attr_specs_;
    CAttrValues attributes_;
    CDynString form_text_;
    std::int32_t member_index_ = -1;
    std::int32_t language_ = kNoLanguage;
};
