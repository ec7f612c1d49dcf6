#include "model/node_ref.h"

#include <utility>

#include "model/parse_node.h"
#include "rulelang/vocabulary/grammar_codes.h"

CNodeRef::CNodeRef(CParseNode* node) : node_(node) {
    if (node_ != nullptr) {
        ++node_->refs_;
    }
}

CNodeRef::CNodeRef(const CNodeRef& other) : status_(other.status_), node_(other.node_) {
    if (node_ != nullptr) {
        ++node_->refs_;
    }
}

CNodeRef& CNodeRef::operator=(const CNodeRef& other) {
    if (node_ == other.node_) {
        return *this;
    }
    // The other handle may live inside the node that this handle lets go
    // (x = x->next_), so its node is taken before the old one is dropped.
    CParseNode* old = node_;
    node_ = other.node_;
    status_ = other.status_;
    if (node_ != nullptr) {
        ++node_->refs_;
    }
    if (old != nullptr) {
        Drop(old);
    }
    return *this;
}

CNodeRef::CNodeRef(CNodeRef&& other) noexcept
    : status_(other.status_), node_(std::exchange(other.node_, nullptr)) {}

CNodeRef& CNodeRef::operator=(CNodeRef&& other) noexcept {
    if (node_ == other.node_) {
        if (this != &other) {
            other.Release();
        }
        return *this;
    }
    // As in the copy: the other's node is taken before the old one is
    // dropped.
    CParseNode* old = node_;
    node_ = std::exchange(other.node_, nullptr);
    status_ = other.status_;
    if (old != nullptr) {
        Drop(old);
    }
    return *this;
}

void CNodeRef::Release() {
    // Emptied first: the cascade that dropping may start must not reach the
    // node through this handle again.
    CParseNode* node = node_;
    node_ = nullptr;
    if (node != nullptr) {
        Drop(node);
    }
}

void CNodeRef::SetNode(CParseNode* node) {
    CParseNode* old = node_;
    node_ = node;
    if (node_ != nullptr) {
        ++node_->refs_;
    }
    if (old != nullptr) {
        Drop(old);
    }
}

void CNodeRef::Drop(CParseNode* node) {
    --node->refs_;
    if (node->refs_ == 0) {
        delete node;
        return;
    }
    // Every child's parent link counts on the node; when nothing else does,
    // nothing outside the tree holds it and the cycles are broken here.
    if (node->refs_ == node->child_count_) {
        TakeOffChildren(node);
    }
}

// Only children whose parent link names the node are taken off: a link
// that names a node of another tree (a damaged archive) leaves that tree
// alone. Out of line, so that the handles it holds give no frame to every
// Drop.
[[gnu::noinline]] void CNodeRef::TakeOffChildren(CParseNode* node) {
    CNodeRef child = node->first_child_;
    node->first_child_.Release();
    // From here on `node` is gone once its last child lets go of it.
    while (!child.IsEmpty() && child->parent_.node_ == node) {
        const CNodeRef next = child->next_;
        child->parent_.Release();
        child->next_.Release();
        if (!next.IsEmpty()) {
            next->prev_.Release();
        }
        child = next;
    }
}

bool CNodeRef::LiesWithin(const CParseNode* node, const CParseNode* top) {
    for (; node != nullptr; node = node->parent_.node_) {
        if (node == top) {
            return true;
        }
    }
    return false;
}

CNodeRef CNodeRef::GetParent() const {
    return node_ != nullptr ? node_->parent_ : CNodeRef();
}

CNodeRef CNodeRef::GetPrevSibling() const {
    return node_ != nullptr ? node_->prev_ : CNodeRef();
}

CNodeRef CNodeRef::GetNextSibling() const {
    return node_ != nullptr ? node_->next_ : CNodeRef();
}

CNodeRef CNodeRef::GetFirstChild() const {
    return node_ != nullptr ? node_->first_child_ : CNodeRef();
}

CNodeRef CNodeRef::GetLastChild() const {
    if (node_ == nullptr) {
        return CNodeRef();
    }
    CParseNode* last = node_->first_child_.node_;
    while (last != nullptr && last->next_.node_ != nullptr) {
        last = last->next_.node_;
    }
    return CNodeRef(last);
}

CNodeRef CNodeRef::GetChild(std::uint32_t index) const {
    if (node_ == nullptr) {
        return CNodeRef();
    }
    CParseNode* child = node_->first_child_.node_;
    for (std::uint32_t number = 1; number < index && child != nullptr; ++number) {
        child = child->next_.node_;
    }
    return CNodeRef(child);
}

std::uint32_t CNodeRef::GetChildIndex() const {
    if (node_ == nullptr || node_->parent_.IsEmpty()) {
        return 0;
    }
    std::uint32_t index = 1;
    for (const CParseNode* node = node_->prev_.node_; node != nullptr; node = node->prev_.node_) {
        ++index;
    }
    return index;
}

std::int32_t CNodeRef::GetChildCount() const {
    return node_ != nullptr ? node_->child_count_ : 0;
}

std::uint32_t CNodeRef::GetDepth() const {
    std::uint32_t depth = 0;
    if (node_ != nullptr) {
        for (const CParseNode* node = node_->parent_.node_; node != nullptr;
             node = node->parent_.node_) {
            ++depth;
        }
    }
    return depth;
}

CNodeRef CNodeRef::GetRoot() const {
    CParseNode* top = node_;
    while (top != nullptr && top->parent_.node_ != nullptr) {
        top = top->parent_.node_;
    }
    return CNodeRef(top);
}

CDynString CNodeRef::GetAddress() const {
    CDynString address;
    for (CNodeRef node = *this;; node = node.GetParent()) {
        const std::uint32_t index = node.GetChildIndex();
        if (index == 0) {
            break;
        }
        address = CDynString::FromULong(index, 0, 0, ' ') + "." + address;
    }
    if (address.GetLength() != 0) {
        address.CutEnd(1);
    }
    return address;
}

CParseNode* CNodeRef::FirstChildOf(const CParseNode* node) {
    return node != nullptr ? node->first_child_.node_ : nullptr;
}

CParseNode* CNodeRef::NextSiblingOf(const CParseNode* node) {
    return node != nullptr ? node->next_.node_ : nullptr;
}

void CNodeRef::SetToNextSiblingOf(const CNodeRef& other) {
    SetNode(other.node_ != nullptr ? other.node_->next_.node_ : nullptr);
}

CNodeRef CNodeRef::FirstChildOfType(const CNodeRef& node, std::int32_t type) {
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child.SetToNextSiblingOf(child)) {
        if (child->GetNodeType() == type) {
            return child;
        }
    }
    return CNodeRef();
}

CNodeRef CNodeRef::Resolve(const CNodePathRef& path) const {
    CNodeRef node = *this;
    const std::uint32_t steps = path.GetStepCount();
    for (std::uint32_t step = 0; step < steps && !node.IsEmpty(); ++step) {
        switch (path.GetStepOp(step)) {
        case kPathChild:
            node = node.GetChild(path.GetStepIndex(step));
            break;
        case kPathChildOfType:
            node = FirstChildOfType(node, path.GetStepType(step));
            break;
        case kPathParent:
            node = node.GetParent();
            break;
        case kPathParentNotRoot:
            node = node.GetParent();
            if (node.GetNodeType() == kNodeRoot) {
                node.Release();
            }
            break;
        case kPathPrimaryChildOfType: {
            // Down through primary referents until a node has a child of the
            // type.
            CNodeRef found;
            for (CNodeRef base = node; !base.IsEmpty(); base = base.GetPrimaryRef()) {
                found = FirstChildOfType(base, path.GetStepType(step));
                if (!found.IsEmpty()) {
                    break;
                }
            }
            node = found;
            break;
        }
        default:
            break;
        }
    }
    return node;
}

CNodePathRef CNodeRef::GetPathTo(const CNodeRef& other) const {
    if (node_ == nullptr || other.node_ == nullptr || IsSame(other)) {
        return CNodePathRef();
    }
    const std::uint32_t depth = GetDepth();
    const std::uint32_t otherDepth = other.GetDepth();
    CNodePathRef path;
    if (otherDepth < depth) {
        path = GetParent().GetPathTo(other);
        path.PrependStep(kPathParent, 0, 0);
    } else if (depth < otherDepth) {
        path = GetPathTo(other.GetParent());
        path.AddStep(kPathChild, 0, static_cast<std::uint8_t>(other.GetChildIndex()));
    } else {
        path = GetParent().GetPathTo(other.GetParent());
        path.PrependStep(kPathParent, 0, 0);
        path.AddStep(kPathChild, 0, static_cast<std::uint8_t>(other.GetChildIndex()));
    }
    return path;
}
