#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/node_ref.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"

// Attribute helpers of the sentence stages, all on the default access path
// (the node itself, source side).

inline void SetTextAttr(const CNodeRef& node, std::int32_t attribute, const CDynString& text) {
    node.SetSynthAttr(CAccessPath(), attribute, CAttrValue(text));
}

inline void SetNumberAttr(const CNodeRef& node, std::int32_t attribute, std::int32_t number) {
    node.SetSynthAttr(CAccessPath(), attribute, CAttrValue(number));
}

inline bool IsTrue(const CAttrValue& value) {
    return value.AsNumber() == kValueTrue;
}
