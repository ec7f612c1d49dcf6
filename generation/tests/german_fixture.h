#pragma once

// What the German generator tests share: verb nodes and the split verb
// group they are given.

#include <cstdint>
#include <string>

#include "generation/tests/generation_fixture.h"
#include "model/feature_bits.h"
#include "model/node_ref.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

// The word features of German verbs.
constexpr std::uint32_t kSeparableVerb = 0x40;
constexpr std::uint32_t kSecondAuxVerb = 0x400;

// A word node of the verb with the features and attributes given; a
// separable verb has the particle "an".
inline CNodeRef GermanVerb(const char* root, std::uint8_t tag, std::uint32_t features,
                           const NodeAttributes& attributes) {
    CTransEntryRef entry = TargetWordEntry(root, kPosVerb, tag);
    entry.FeaturesRef() = CFeatureBits::CFeatureBitsOf(features);
    if ((features & kSeparableVerb) != 0) {
        CAttrSpecList specs;
        specs.Parse("+Separable=an");
        entry.AttrSpecsRef() = specs;
    }
    return WithAll(WordNodeOf(entry), attributes);
}

// The verb group written into the node, as "Aux / Aux2 / Aux3".
inline std::string SplitGroup(const CNodeRef& verb) {
    return TargetString(verb, kAttrAux) + " / " + TargetString(verb, kAttrAux2) + " / " +
           TargetString(verb, kAttrAux3);
}
