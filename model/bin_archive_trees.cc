#include "model/bin_archive.h"
#include "model/group_node.h"
#include "model/group_refs.h"
#include "model/node_ref_array.h"
#include "model/parse_node.h"
#include "model/root_node.h"

// What a stream names as links is checked once a top-level read is done:
// the nodes read must make trees, as the editing operations of CNodeRef
// keep them, since the handles' release and every walk rely on that.

namespace {

// True when `test` holds for one of the nodes a group or the root holds
// besides its links.
template <typename Test> bool AnyHeldNode(const CParseNode* node, Test test) {
    if (const auto* group = dynamic_cast<const CGroupNode*>(node)) {
        const CGroupRefs& refs = group->GetRefs();
        for (std::uint32_t slot = 0; slot < refs.GetCount(); ++slot) {
            if (test(refs.GetAt(slot).GetNode())) {
                return true;
            }
        }
    } else if (const auto* root = dynamic_cast<const CRootNode*>(node)) {
        const CNodeRefArray& refs = root->GetNodeRefs();
        for (std::uint32_t i = 0; i < refs.GetCount(); ++i) {
            if (test(refs.GetAt(i).GetNode())) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void CBinArchive::CheckNodes() {
    const std::uint32_t count = objects_.GetCount();
    std::uint64_t children = 0;
    std::uint64_t withParent = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const CParseNode* node = objects_.NodeAt(i).GetNode();
        if (node->parent_.IsEmpty()) {
            // A top node has no siblings.
            if (!node->next_.IsEmpty() || !node->prev_.IsEmpty()) {
                Fail(kArchiveBadStructure);
                return;
            }
        } else {
            ++withParent;
        }
        // The children: first child, then next-sibling links, each with
        // this parent and a previous-sibling link back; as many as the
        // count says.
        const std::int64_t expected = node->child_count_;
        std::int64_t seen = 0;
        const CParseNode* previous = nullptr;
        for (const CParseNode* child = node->first_child_.GetNode(); child != nullptr;
             child = child->next_.GetNode()) {
            if (++seen > expected || child->parent_.GetNode() != node ||
                child->prev_.GetNode() != previous) {
                Fail(kArchiveBadStructure);
                return;
            }
            previous = child;
        }
        if (seen != expected) {
            Fail(kArchiveBadStructure);
            return;
        }
        children += static_cast<std::uint64_t>(seen);
    }
    // Every node that names a parent is among that parent's children.
    if (children != withParent) {
        Fail(kArchiveBadStructure);
        return;
    }
    // Parent links end at a top node.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t steps = 0;
        for (const CParseNode* node = objects_.NodeAt(i).GetNode(); node != nullptr;
             node = node->ParentNode()) {
            if (++steps > count) {
                Fail(kArchiveBadStructure);
                return;
            }
        }
    }
    // A node holding itself or an ancestor would keep its tree alive.
    for (std::uint32_t i = 0; i < count; ++i) {
        const CParseNode* holder = objects_.NodeAt(i).GetNode();
        // The parent links end (checked above), so LiesWithin stops.
        if (AnyHeldNode(holder, [holder](const CParseNode* held) {
                return held != nullptr && CNodeRef::LiesWithin(holder, held);
            })) {
            Fail(kArchiveBadStructure);
            return;
        }
    }
}

void CBinArchive::BreakNodes() {
    if (broken_) {
        return;
    }
    broken_ = true;
    // Nodes read before hold no link to these. With no child counted,
    // giving up a link never takes a node's children off while the table
    // still holds every node.
    const std::uint32_t count = objects_.GetCount();
    for (std::uint32_t i = read_start_; i < count; ++i) {
        objects_.NodeAt(i)->child_count_ = 0;
    }
    for (std::uint32_t i = read_start_; i < count; ++i) {
        objects_.NodeAt(i)->ReleaseHeldNodes();
    }
}
