#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "engine/sentence_context.h"
#include "model/node_cursor.h"
#include "model/node_ref.h"

// The output text of a node, trimmed of blanks at both ends.
inline CDynString TrimmedNodeText(const CNodeRef& node) {
    CDynString text = node.GetText();
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

// The pieces of a trimmed text, cut at blanks; a run of blanks gives no
// empty piece.
inline CDynStringArray CutAtBlanks(const CDynString& text) {
    CDynStringArray pieces;
    std::uint32_t start = 0;
    for (std::uint32_t i = 0; i <= text.GetLength(); ++i) {
        if (i == text.GetLength() || text.CharAt(i) == ' ') {
            if (i > start) {
                pieces.Add(text.Mid(start, i - start));
            }
            start = i + 1;
        }
    }
    return pieces;
}

// Calls visit(node, piece, pair) for every piece of every node below the
// context's root, in the walk order of output assembly (pre-order), where
// `pair` is the output pair the piece became: pieces are counted from 0,
// stepping over the output marks (CSentenceContext::IsOutputMark).
template <typename Visit> void ForEachOutputPiece(const CSentenceContext& context, Visit visit) {
    const CNodeRef& root = context.GetRoot();
    CNodeCursor cursor(root, root);
    std::int32_t pair = 0;
    while (cursor.Advance()) {
        const CNodeRef node = cursor.GetNode();
        const CDynStringArray pieces = CutAtBlanks(TrimmedNodeText(node));
        for (std::uint32_t i = 0; i < pieces.GetCount(); ++i) {
            while (context.IsOutputMark(pair)) {
                ++pair;
            }
            visit(node, pieces.GetAt(i), pair);
            ++pair;
        }
    }
}
