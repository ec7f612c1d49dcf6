/*
 * Fills and copies the entry that forms one side of a translation candidate. An entry is made
 * either from another entry, with its grammar or with its alternative text alone, or from a plain
 * text as a literal. Both ways put the text it was made from under attribute 0 of the map. In the
 * copy with grammar the order counts, because the extra vectors are worked out from fields set
 * just before.
 */
#include "model/trans_entry.h"

#include "core/char_tables.h"
#include "core/language_table.h"
#include "rulelang/vocabulary/attr_spec.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/services/literal_defaults.h"

namespace {

// The attribute of the map that holds the text the entry was made from.
constexpr std::int32_t kTextAttribute = 0;
// The bit number of CTransEntry::kLiteralNounFeature.
constexpr std::uint32_t kLiteralNounBit = 20;
// SetBit wants a bit number while the class publishes a mask; this keeps the two in step, as 1
// shifted by 20 is 0x100000.
static_assert((1u << kLiteralNounBit) == CTransEntry::kLiteralNounFeature);

// True for capitals and also for characters without case. The cast gives bytes from 0x80 up the
// values 128 to 255 where char is signed.
bool UpperCaseKeeps(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return UpperCaseOf(byte) == byte;
}

} // namespace

CLexEntryBase* CTransEntry::Clone() const {
    auto* clone = new (std::nothrow) CTransEntry(*this);
    // The members' own copying can run out of memory after the object itself was allocated. Such a
    // partial copy is deleted, so callers get a whole entry or null.
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

void CTransEntry::CopyEntry(const CDynString& text, CLexEntryBase* source, bool flag,
                            std::int32_t language) {
    CLexEntry blank;
    CLexEntryBase& from = source != nullptr ? *source : blank;
    // Read before anything changes: the source may be this very body.
    const char sourceInitial = from.SurfaceRef().CharAt(0);
    if (flag) {
        SurfaceRef() = from.SurfaceRef();
        RootRef() = from.RootRef();
        TagRef() = from.TagRef();
        PartOfSpeechRef() = from.PartOfSpeechRef();
        AttributesRef() = from.AttributesRef();
        // Runs after root and surface are set, which it reads, and before the extra vectors are
        // taken from the attribute vector, so that they start from the adjusted forms.
        if (language == kLangEnglish && PartOfSpeech() == kPosVerb) {
            CAttrValues::ApplyEnglishBeForms(AttributesRef(), Root(), Surface());
        }
        SetLanguage(language);
        AttrSpecsRef() = from.AttrSpecsRef();
        FeaturesRef() = from.FeaturesRef();
        SetFormText(from.GetFormText());
        SetMemberIndex(from.GetMemberIndex());
        attr_values_a_ = Attributes();
        CAttrValues::DeriveCellsA(attr_values_a_, language, PartOfSpeech(), Features());
        attr_values_b_ = Attributes();
        CAttrValues::DeriveCellsB(attr_values_b_, language, PartOfSpeech(), Features());
    } else {
        // This branch leaves tag, attributes, features and both extra vectors as the entry had
        // them.
        RootRef() = from.GetAltText();
        SurfaceRef() = Root();
        PartOfSpeechRef() = from.PartOfSpeechRef();
        SetLanguage(language);
    }
    CDynString value(text);
    // Undoes a capital that belongs to the source's position rather than the word: surface
    // "Running" with root "run" turns the text "Running" into "running", whereas surface and root
    // "Paris" leave "Paris" alone.
    if (UpperCaseKeeps(sourceInitial) && !UpperCaseKeeps(Root().CharAt(0))) {
        value.MakeLower();
    }
    attr_value_map_.Set(kTextAttribute, CAttrValue(value));
}

void CTransEntry::MakeLiteral(const CDynString& text, std::uint8_t partOfSpeech, bool flag,
                              std::int32_t language) {
    SurfaceRef() = text;
    RootRef() = text;
    TagRef() = kLiteralTag;
    PartOfSpeechRef() = partOfSpeech;
    if (partOfSpeech == kPosNoun && flag) {
        // The bit is added to the features already there; nothing in this method clears earlier
        // ones.
        FeaturesRef().SetBit(kLiteralNounBit, true);
    }
    AttrSpecsRef().Append(CAttrSpec(CDynString("Literal"), CAttrValueList()));
    attr_value_map_.Set(kTextAttribute, CAttrValue(text));
    SetLanguage(language);
    FillLanguageDefaults(attr_values_a_, attr_values_b_, AttributesRef(), language);
}

void CTransEntry::CollectRoots(CStringArray& roots) const {
    roots.Add(Root());
}

CDynString CTransEntry::Describe() const {
    return Attributes().Describe(PartOfSpeech(), GetLanguage());
}
