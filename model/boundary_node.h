#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/parse_node.h"

// The first and last leaves of a sentence tree: START (node type 53) and
// END (54). The kind is fixed when the node is made.
//
// Made by MakeBoundaryNode only.
class CBoundaryNode : public CParseNode {
public:
    // START when `start` is set, END otherwise.
    explicit CBoundaryNode(bool start) : start_(start) {}

    // Archive kind 8.
    std::uint8_t GetArchiveKind() const override { return 8; }
    // The base fields, then the start flag as one byte (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 53 for START, 54 for END.
    std::int32_t GetNodeType() const override;
    // "START" or "END".
    CDynString ToText() const override;

private:
    bool start_;
};

// A new START node when `start` is set, an END node otherwise; an empty
// handle when the heap refuses.
CNodeRef MakeBoundaryNode(bool start);
