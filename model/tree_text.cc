/*
 * Reduces a parse tree to a single string node that can be written as text, and rebuilds such a
 * node from that text. The structure of the tree is lost: only its words and its attribute cells
 * survive, so a tree read back is a string node. FlattenTree accepts such a node again, which lets
 * a table be written, read and written once more.
 */
#include "model/tree_text.h"

#include "core/message_hook.h"
#include "model/parse_node.h"
#include "model/string_node.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The source words of the word and number nodes of the subtree of `top`,
// `top` included, each after a blank. The walk follows the links directly
// and never leaves the subtree.
CDynString CollectWords(const CParseNode* top) {
    CDynString words;
    const CAccessPath source;
    const CParseNode* node = top;
    while (node != nullptr) {
        if (node->GetNodeType() == kNodeWord) {
            words.AppendChar(' ');
            words.Append(node->GetSynthAttr(source, kAttrWord).ToText());
        }
        if (node->FirstChildNode() != nullptr) {
            node = node->FirstChildNode();
            continue;
        }
        // The test against `top` comes first, so the climb never looks at the siblings of `top` or
        // goes above it.
        while (node != top && node->NextSiblingNode() == nullptr) {
            node = node->ParentNode();
        }
        node = node == top ? nullptr : node->NextSiblingNode();
    }
    return words;
}

} // namespace

CNodeRef FlattenTree(const CNodeRef& node) {
    if (node.IsEmpty()) {
        return CNodeRef();
    }
    CDynString text =
        node.GetNodeType() == kNodeString ? node.GetText() : CollectWords(node.GetNode());
    // CollectWords puts a blank before each word, so its result starts with one that does not
    // belong to the text.
    text.TrimLeft(' ');
    text.TrimRight(' ');
    const CNodeRef flat = MakeStringNode(text);
    if (flat.IsEmpty()) {
        return flat;
    }
    for (const std::uint32_t side : {0U, 1U}) {
        const CAccessPath path = CAccessPath::OnSide(side);
        for (std::int32_t attribute = 0; attribute < kNodeAttributeCount; ++attribute) {
            if (!IsNodeRefAttribute(attribute)) {
                flat.SetSynthAttr(path, attribute, node.GetSynthAttr(path, attribute));
            }
        }
    }
    return flat;
}

void ReadTreeText(const CDynString& text, CNodeRef& cell) {
    cell.Release();
    CDynString rest(text);
    std::uint32_t type = 0;
    rest.PopField().ToULongChecked(type, 0);
    if (type != static_cast<std::uint32_t>(kNodeString)) {
        ReportMessage("not supported yet");
        return;
    }
    const CNodeRef node = MakeStringNode(CDynString());
    if (!node.IsEmpty()) {
        cell = node;
        // The type field is already popped, so ReadFields gets only the fields after it.
        cell.ReadFields(rest);
    }
}
