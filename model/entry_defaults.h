#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_value_map.h"
#include "model/attr_values.h"
#include "model/feature_bits.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// The empty values that entry references hand out when there is nothing to
// refer to: texts empty, bytes 0, feature and specification sets empty, the
// map without a table, vectors of 25 zero cells. Built on first use, freed
// at exit. Writing through such a reference is not supported: it would
// change what every later empty answer holds.
struct CEntryDefaults {
    CDynString text;
    std::uint8_t tag = 0;
    std::uint8_t part_of_speech = 0;
    CFeatureBits features;
    CAttrSpecList attr_specs;
    CAttrValueMap attr_value_map;
    CAttrValues attr_values_a;
    CAttrValues attr_values_b;
    CAttrValues attributes;
};

// The set that entry bodies answer for the fields their class lacks.
CEntryDefaults& BodyEntryDefaults();
// The set that entry handles answer when they could not get a body.
CEntryDefaults& HandleEntryDefaults();
