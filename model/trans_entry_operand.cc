#include "model/trans_entry.h"

#include <array>

#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

// The keys that ApplyOperand also takes to an extra vector, for the parts of
// speech below, when the attribute vector no longer matches them.
constexpr std::array<std::int32_t, 9> kLanguageTableKeys = {1, 2, 0, 4, 5, 6, 38, 39, 43};
constexpr std::array<std::int32_t, 7> kSharedTableKeys = {14, 15, 16, 14, 17, 18, 19};

bool UsesLanguageTableKeys(std::uint8_t partOfSpeech) {
    switch (partOfSpeech) {
    case kPosNoun:
    case kPosAdjective:
    case kPosDemonstrative:
    case kPosArticle:
    case kPosQuantifier:
        return true;
    default:
        return false;
    }
}

bool UsesSharedTableKeys(std::uint8_t partOfSpeech) {
    return partOfSpeech == kPosVerb || UsesLanguageTableKeys(partOfSpeech);
}

// The name of the feature of `partOfSpeech` whose bit is numbered `bit`, as
// its specification would name it; empty when there is no such feature.
CDynString FeatureName(std::uint8_t partOfSpeech, std::int32_t bit) {
    if (bit < 0 || bit >= 32) {
        return CDynString();
    }
    CDynString text = FeatureSpecText(partOfSpeech, 1u << bit);
    text.TrimLeft(' ');
    text.TrimRight(' ');
    if (text.CharAt(0) != '+' || text.GetLength() < 2) {
        return CDynString();
    }
    return text.Mid(1, CDynString::kRestOfString);
}

// Calls `use` with the value's text (CAttrValue::ToText), without copying
// the text of the text kinds, which the rule operands mostly are.
template <typename Use> bool WithText(const CAttrValue& value, Use use) {
    if (value.GetKind() == CAttrValue::kKindText || value.GetKind() == CAttrValue::kKindOtherText) {
        return use(value.GetTextField());
    }
    return use(value.ToText());
}

// Whether `specs` name the feature of `partOfSpeech` numbered `bit`. Out
// of line, as is MapValueEquals: the texts and values they hold would give
// every test of the cheap kinds their frame.
[[gnu::noinline]] bool HasFeatureSpec(const CAttrSpecList& specs, std::uint8_t partOfSpeech,
                                      std::int32_t bit) {
    // Most entries have no specifications: no name needs making for them.
    if (specs.GetCount() == 0) {
        return false;
    }
    const CDynString name = FeatureName(partOfSpeech, bit);
    return name.GetLength() != 0 && specs.HasName(name);
}

[[gnu::noinline]] bool MapValueEquals(const CAttrValueMap& map, std::int32_t attribute,
                                      const CAttrValue& value) {
    return map.Get(attribute).Equals(value);
}

} // namespace

bool CTransEntry::TestOperand(const CAttrOperand& operand) const {
    const std::uint8_t own = PartOfSpeech();
    const std::uint8_t wanted = operand.GetPartOfSpeech() != 0 ? operand.GetPartOfSpeech() : own;
    const CAttrValue& value = operand.GetValue();
    switch (operand.GetKind()) {
    case kAttrOperandPartOfSpeech:
        return wanted == own;
    case kAttrOperandFeature: {
        if (wanted != own) {
            return false;
        }
        const std::int32_t bit = value.AsNumber();
        return (bit >= 0 && Features().TestBit(static_cast<std::uint32_t>(bit)) != 0) ||
               HasFeatureSpec(AttrSpecs(), own, bit);
    }
    case kAttrOperandAttrSpec:
        return wanted == own &&
               WithText(value, [&](const CDynString& name) { return AttrSpecs().HasName(name); });
    case kAttrOperandRoot:
        return wanted == own &&
               WithText(value, [&](const CDynString& text) { return text == Root(); });
    case kAttrOperandGroupForm:
        if (operand.GetPartOfSpeech() == 1) {
            return attr_values_a_.MatchesLanguageTable(value.AsNumber(), GetLanguage());
        }
        return attr_values_b_.MatchesSharedTable(value.AsNumber(), GetLanguage());
    case kAttrOperandAttrValue:
        return MapValueEquals(attr_value_map_, own, value);
    case kAttrOperandForm:
        return wanted == own && Attributes().Matches(own, value.AsNumber(), GetLanguage());
    default:
        return false;
    }
}

bool CTransEntry::ApplyOperand(const CAttrOperand& operand) {
    const std::uint8_t partOfSpeech = PartOfSpeech();
    const bool applies =
        operand.GetKind() == kAttrOperandGroupForm ||
        (operand.GetKind() == kAttrOperandForm && operand.GetPartOfSpeech() == partOfSpeech);
    if (!applies) {
        return false;
    }
    const std::int32_t key = operand.GetValue().AsNumber();
    const std::int32_t language = GetLanguage();
    const bool emptied = AttributesRef().Apply(partOfSpeech, key, language);

    attr_values_a_.ApplyLanguageTable(key, language);
    if (UsesLanguageTableKeys(partOfSpeech)) {
        for (const std::int32_t other : kLanguageTableKeys) {
            if (!Attributes().Matches(partOfSpeech, other, language)) {
                attr_values_a_.ApplyLanguageTable(other, language);
            }
        }
    }
    attr_values_b_.ApplySharedTable(key, language);
    if (UsesSharedTableKeys(partOfSpeech)) {
        for (const std::int32_t other : kSharedTableKeys) {
            if (!Attributes().Matches(partOfSpeech, other, language)) {
                attr_values_b_.ApplySharedTable(other, language);
            }
        }
    }
    return emptied;
}
