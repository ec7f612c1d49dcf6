#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/node_ref.h"
#include "model/trans_choice.h"
#include "model/trans_proxy.h"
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

// The number of parts of the node's first candidate when it is a compound;
// 0 otherwise, and for a node without candidates.
inline std::int32_t CompoundPartCount(const CNodeRef& node) {
    const CTransChoiceRef choice = node.GetTransChoice();
    const CTransChoice* body = choice.GetBody();
    if (body == nullptr || body->GetCount() == 0 || !body->GetCandidate(0).IsCompound()) {
        return 0;
    }
    return body->GetCandidate(0).GetWordCount();
}
