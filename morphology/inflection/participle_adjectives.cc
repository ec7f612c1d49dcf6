#include "morphology/inflection/participle_adjectives.h"

#include "model/feature_bits.h"
#include "rulelang/vocabulary/attr_spec_list.h"

void MakeParticipleAdjective(CWordRef& word, std::uint8_t index, const CDynString& participle,
                             const CParticipleAdjective& adjective) {
    // The reading may share its body with other words (a dictionary's cache
    // among them): the changes go to a copy that then takes its place.
    CDictEntryRef entry = word.GetEntryAt(index);
    entry.MakeUnique();
    if (entry.IsEmpty()) {
        return;
    }
    entry.RootRef() = adjective.root;
    entry.PartOfSpeechRef() = kPosAdjective;
    entry.TagRef() = 1;
    entry.FeaturesRef() = CFeatureBits();
    CAttrSpecList specs;
    specs.Parse(adjective.specs);
    entry.AttrSpecsRef() = specs;
    entry.SurfaceRef() = participle;
    if (adjective.attributes != nullptr) {
        entry.AttributesRef() = *adjective.attributes;
    }
    CTaggedTextList& items = entry.TaggedTextsRef();
    items.Clear();
    items.Append(adjective.item);
    word.SetEntryAt(index, entry);
}
