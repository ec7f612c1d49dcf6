/*
 * Places the controls of an owner window by solving the four edges of each from its attachments.
 * Constraints are added first, then ResolveLinks turns their reference windows into indexes, and
 * Arrange solves: first the edges that depend on the owner alone, then, in repeated rounds, those
 * that depend on other edges. Controls are moved only when every edge is solved. ComputeMinSize
 * and GetExtent read the positions the last Arrange left, and the minimum found bounds the size
 * that later calls of Arrange work with.
 */
#include "workbench/shell/layout_manager.h"

#include <algorithm>
#include <cassert>
#include <new>

namespace {

// The index stored for a reference that is not managed: no constraint has
// it, so the edge never resolves.
constexpr std::uint8_t kNoReference = 0xFF;

bool IsNear(int edge) {
    return edge == kLeftEdge || edge == kTopEdge;
}

bool IsHorizontal(int edge) {
    return edge == kLeftEdge || edge == kRightEdge;
}

bool Solved(const LayoutAttachment& attachment) {
    return attachment.position != kUnsolvedEdge;
}

// The arithmetic is done in 32 bits and narrowed only for storing, since a product such as 300 *
// 600 in the scaling step would not fit 16 bits.
std::int16_t Edge(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

// The kinds that place an edge against an edge of the reference control,
// in the order the pass writes them.
constexpr std::int32_t kReferencePasses[][2] = {
    {AttachNextTo, AttachNextToWide}, {AttachAbut, AttachAbut},
    {AttachAround, AttachAround},     {AttachInside, AttachInsideEven},
    {AttachAlign, AttachAlign},       {AttachRefMiddle, AttachRefMiddle},
};

} // namespace

// The owner's size is read here so that the first Arrange has an old size to scale from. One slot
// more than expected is allocated because Add keeps a slot spare.
LayoutManager::LayoutManager(svl::Window* owner, std::uint8_t expected, LayoutMetrics& metrics)
    : metrics_(metrics), owner_(owner) {
    current_ = metrics_.GetOutputSize(owner_);
    failed_ = !Allocate(expected + 1);
}

LayoutManager::~LayoutManager() = default;

// Replaces the array and so drops all constraints. Running out of memory gives false and a
// capacity of 0 instead of an exception; the callers keep the result in failed_.
bool LayoutManager::Allocate(int capacity) {
    constraints_.reset(new (std::nothrow) LayoutConstraint[capacity]);
    capacity_ = constraints_ == nullptr ? 0 : capacity;
    count_ = 0;
    return constraints_ != nullptr;
}

// The capacity reached so far is kept. After a failed allocation it is 0, so at least one slot is
// asked for, and success makes the manager usable again. The owner size of the last Arrange also
// stays, as the base for scaling.
void LayoutManager::Clear() {
    failed_ = !Allocate(std::max(capacity_, 1));
    minimum_ = {};
}

// False means the constraint was not taken: an earlier allocation failed, the limit is reached, or
// the array could not grow. In the last case the constraints already held stay as they were.
bool LayoutManager::Add(const LayoutConstraint& constraint) {
    if (failed_ || count_ >= kMaxConstraints)
        return false;
    // Growth comes one slot before the array is full: with 5 expected there are 6 slots, and the
    // sixth Add enlarges them to 16.
    if (count_ == capacity_ - 1) {
        std::unique_ptr<LayoutConstraint[]> larger(new (std::nothrow)
                                                       LayoutConstraint[capacity_ + 10]);
        if (larger == nullptr)
            return false;
        std::copy(constraints_.get(), constraints_.get() + count_, larger.get());
        constraints_ = std::move(larger);
        capacity_ += 10;
    }
    constraints_[count_++] = constraint;
    return true;
}

// A linear search; a window added twice is found at its first constraint. Without assertions an
// unknown window gives kNotFound, which ResolveLinks turns into kNoReference.
int LayoutManager::IndexOf(const svl::Window* window) const {
    for (int index = 0; index < count_; ++index) {
        if (constraints_[index].control == window)
            return index;
    }
    assert(!"LayoutManager::IndexOf: the window was never added");
    return kNotFound;
}

// Call this after the last Add and before Arrange. A new attachment has reference_index 0, so an
// edge not yet linked would be solved against the first control. Add only appends, so indexes
// already found stay right, but constraints added later need another call.
void LayoutManager::ResolveLinks() {
    for (int index = 0; index < count_; ++index) {
        for (LayoutAttachment& attachment : constraints_[index].edges) {
            if (attachment.reference == nullptr)
                continue;
            const int found = IndexOf(attachment.reference);
            attachment.reference_index =
                found == kNotFound ? kNoReference : static_cast<std::uint8_t>(found);
        }
    }
}

// An empty list counts as solved.
bool LayoutManager::AllSolved() const {
    for (int index = 0; index < count_; ++index) {
        for (const LayoutAttachment& attachment : constraints_[index].edges) {
            if (!Solved(attachment))
                return false;
        }
    }
    return true;
}

// Expects every position to be reset and current_ to hold the new owner size. The control's own
// place and size are those it has on screen before this layout moves it.
void LayoutManager::SolveFixedEdges(const svl::Size& old_size) {
    for (int index = 0; index < count_; ++index) {
        LayoutConstraint& constraint = constraints_[index];
        const svl::Point place = metrics_.GetPos(constraint.control);
        const svl::Size own = metrics_.GetSize(constraint.control);
        for (int edge = 0; edge < 4; ++edge) {
            LayoutAttachment& attachment = constraint.edges[edge];
            const bool horizontal = IsHorizontal(edge);
            const std::int32_t size = horizontal ? current_.width : current_.height;
            const std::int32_t old = horizontal ? old_size.width : old_size.height;
            const std::int32_t own_size = horizontal ? own.width : own.height;
            const bool near = IsNear(edge);
            switch (attachment.kind) {
            case AttachScaled: {
                std::int32_t coordinate = horizontal ? place.x : place.y;
                // A zero old size would divide by zero, so the coordinate then stays as it is.
                // Example: a control at 200 in an owner that goes from 400 to 600 wide comes to
                // 300.
                if (size != 0 && old != 0)
                    coordinate = coordinate * size / old;
                // Up to a size of 128 the range from 64 to size - 64 is empty or a single point,
                // and std::clamp must not get a lower bound above the upper one. A size of 100
                // gives 18 instead.
                if (size - 64 <= 64) {
                    coordinate = (size - 64) / 2;
                } else {
                    coordinate = std::clamp(coordinate, 64, size - 64);
                }
                attachment.position = Edge(coordinate);
                break;
            }
            case AttachOwner:
                attachment.position = Edge(near ? attachment.margin : size - attachment.margin);
                break;
            case AttachBeyondOwner:
                attachment.position = Edge(near ? -1 : size + 1);
                break;
            // As a near edge this stays unsolved, which keeps Arrange from moving any control.
            case AttachBeyondEnd:
                if (!near)
                    attachment.position = Edge(size + 1);
                break;
            case AttachPercent:
                // The margin is read as a percentage and the result rounded down: 50 of a size of
                // 301 gives 150. Near and far edges are both measured from the owner's start.
                attachment.position =
                    Edge(static_cast<std::int32_t>(static_cast<std::uint32_t>(attachment.margin) *
                                                   static_cast<std::uint32_t>(size) / 100u));
                break;
            // One centred edge settles both edges of its direction: a control 100 wide in an owner
            // of 300 gets 100 and 200. Edges are visited near before far, so a far edge with
            // another kind solved here overwrites its half afterwards.
            case AttachCentreInOwner: {
                const std::int32_t start = (size - own_size) / 2;
                constraint.edges[near ? edge : edge - 1].position = Edge(start);
                constraint.edges[near ? edge + 1 : edge].position = Edge(start + own_size);
                break;
            }
            case AttachOwnerMiddle:
                // With a size of 300 and a margin of 6, a near edge lands at 156 and a far edge at
                // 144, on either side of the middle.
                attachment.position =
                    Edge(near ? size / 2 + attachment.margin : size / 2 - attachment.margin);
                break;
            default:
                break;
            }
        }
    }
}

// Runs each rule once over all controls and returns whether any edge was written. A rule whose
// input is still unsolved skips its edge, which gets another chance in the next round.
bool LayoutManager::SolveRound() {
    bool changed = false;
    const auto write = [&changed](LayoutAttachment& attachment, std::int32_t value) {
        attachment.position = Edge(value);
        changed = true;
    };
    // (i) free edges keep the control's place or size.
    for (int index = 0; index < count_; ++index) {
        LayoutConstraint& constraint = constraints_[index];
        for (int edge = 0; edge < 4; ++edge) {
            LayoutAttachment& attachment = constraint.edges[edge];
            if (attachment.kind != AttachFree || Solved(attachment))
                continue;
            // The enum pairs the edges, so flipping the lowest bit gives the other end of the same
            // direction: left 0 and right 1, top 2 and bottom 3.
            const LayoutAttachment& opposite = constraint.edges[edge ^ 1];
            const svl::Size own = metrics_.GetSize(constraint.control);
            const std::int32_t own_size = IsHorizontal(edge) ? own.width : own.height;
            const bool near = IsNear(edge);
            // The solved side carries the control's size across: a left edge at 10 and a width of
            // 80 put the right edge at 90. If both sides are free, the near one takes the current
            // position and the far one follows from it in the same pass. An opposite edge of
            // another kind has to be solved first.
            if (Solved(opposite)) {
                write(attachment,
                      near ? opposite.position - own_size : opposite.position + own_size);
            } else if (opposite.kind == AttachFree) {
                const svl::Point place = metrics_.GetPos(constraint.control);
                const std::int32_t at = IsHorizontal(edge) ? place.x : place.y;
                write(attachment, near ? at : at + own_size);
            }
        }
    }
    // (ii) edges against another control's edges.
    for (const auto& pass : kReferencePasses) {
        for (int index = 0; index < count_; ++index) {
            for (int edge = 0; edge < 4; ++edge) {
                LayoutAttachment& attachment = constraints_[index].edges[edge];
                // An edge whose reference is not managed is passed over in every round, so it
                // stays unsolved and the whole layout is left unapplied.
                if ((attachment.kind != pass[0] && attachment.kind != pass[1]) ||
                    Solved(attachment) || attachment.reference_index >= count_)
                    continue;
                const auto& reference = constraints_[attachment.reference_index].edges;
                const bool near = IsNear(edge);
                // Same is the reference's edge on the same side, facing the one across from it.
                // With the reference's right edge at 100, a left edge lands at 106 for
                // AttachNextTo with margin 6 and at 99 for AttachAbut.
                const LayoutAttachment& same = reference[edge];
                const LayoutAttachment& facing = reference[edge ^ 1];
                const std::int32_t margin = attachment.margin;
                switch (attachment.kind) {
                case AttachNextTo:
                case AttachNextToWide:
                    if (Solved(facing))
                        write(attachment,
                              near ? facing.position + margin : facing.position - margin);
                    break;
                case AttachAbut:
                    if (Solved(facing))
                        write(attachment, near ? facing.position - 1 : facing.position + 1);
                    break;
                case AttachAround:
                    if (Solved(same))
                        write(attachment, near ? same.position - margin : same.position + margin);
                    break;
                case AttachInside:
                case AttachInsideEven:
                    if (Solved(same))
                        write(attachment, near ? same.position + margin : same.position - margin);
                    break;
                case AttachAlign:
                    if (Solved(same))
                        write(attachment, same.position);
                    break;
                case AttachRefMiddle:
                    // The middle needs both ends of the reference. A reference from 100 to 201 has
                    // its middle at 150, so a margin of 6 gives 156 for a near edge and 144 for a
                    // far one.
                    if (Solved(same) && Solved(facing)) {
                        const std::int32_t middle = (same.position + facing.position) / 2;
                        write(attachment, near ? middle + margin : middle - margin);
                    }
                    break;
                default:
                    break;
                }
            }
        }
    }
    // (iii) halfway between the opposite edge and the owner's.
    for (int index = 0; index < count_; ++index) {
        LayoutConstraint& constraint = constraints_[index];
        for (int edge = 0; edge < 4; ++edge) {
            LayoutAttachment& attachment = constraint.edges[edge];
            const LayoutAttachment& opposite = constraint.edges[edge ^ 1];
            if (attachment.kind != AttachMidway || Solved(attachment) || !Solved(opposite))
                continue;
            const std::int32_t size = IsHorizontal(edge) ? current_.width : current_.height;
            // In an owner 300 wide with margin 6, a right edge at 200 puts the left one at 106,
            // and a left edge at 100 puts the right one at 194.
            write(attachment, IsNear(edge) ? opposite.position / 2 + attachment.margin
                                           : (size + opposite.position) / 2 - attachment.margin);
        }
    }
    // (iv) centred on the reference at the control's own size.
    for (int index = 0; index < count_; ++index) {
        LayoutConstraint& constraint = constraints_[index];
        for (const int near_edge : {kLeftEdge, kTopEdge}) {
            LayoutAttachment& near = constraint.edges[near_edge];
            LayoutAttachment& far = constraint.edges[near_edge + 1];
            // The kind on either edge is enough to centre the control in that direction, and both
            // edges are then written. If both carry it, the near edge's reference is used.
            if ((near.kind != AttachCentreOnRef && far.kind != AttachCentreOnRef) || Solved(near))
                continue;
            const LayoutAttachment& chosen = near.kind == AttachCentreOnRef ? near : far;
            if (chosen.reference_index >= count_)
                continue;
            const auto& reference = constraints_[chosen.reference_index].edges;
            if (!Solved(reference[near_edge]) || !Solved(reference[near_edge + 1]))
                continue;
            const svl::Size own = metrics_.GetSize(constraint.control);
            const std::int32_t own_size = near_edge == kLeftEdge ? own.width : own.height;
            // A reference from 100 to 200 and an own size of 40 give edges at 130 and 170.
            const std::int32_t start =
                (reference[near_edge].position + reference[near_edge + 1].position - own_size) / 2;
            write(near, start);
            far.position = Edge(start + own_size);
        }
    }
    return changed;
}

void LayoutManager::Arrange() {
    // The size of the previous layout has to be saved before current_ is replaced, because scaled
    // edges need the ratio of the two.
    const svl::Size old_size = current_;
    current_ = metrics_.GetOutputSize(owner_);
    // An owner smaller than the minimum is laid out as if it had the minimum size, so controls run
    // past its edge instead of being squeezed further.
    current_.width = std::max(current_.width, minimum_.width);
    current_.height = std::max(current_.height, minimum_.height);
    // The rounds skip solved edges, so positions left from the last layout would otherwise be
    // kept.
    for (int index = 0; index < count_; ++index) {
        for (LayoutAttachment& attachment : constraints_[index].edges)
            attachment.position = kUnsolvedEdge;
    }
    SolveFixedEdges(old_size);
    // Repeated because an edge may depend on one that is solved only later in the same round, as
    // in a chain of controls each placed next to another.
    while (SolveRound()) {
    }
    // All or nothing: one unsolved edge leaves every control where it was. Controls are moved only
    // after solving, so the sizes read during the rounds are all from before the move.
    if (!AllSolved())
        return;
    for (int index = 0; index < count_; ++index) {
        const auto& edges = constraints_[index].edges;
        metrics_.SetPosSize(constraints_[index].control,
                            {edges[kLeftEdge].position, edges[kTopEdge].position},
                            {edges[kRightEdge].position - edges[kLeftEdge].position,
                             edges[kBottomEdge].position - edges[kTopEdge].position});
    }
}

void LayoutManager::ShowAll() {
    // Arranged before showing, so the controls appear at their new places. If the layout cannot be
    // solved they are still shown, where they were.
    Arrange();
    for (int index = 0; index < count_; ++index)
        metrics_.Show(constraints_[index].control, true);
}

void LayoutManager::HideAll() {
    for (int index = 0; index < count_; ++index)
        metrics_.Show(constraints_[index].control, false);
}

// The room one control takes up in its row or column, from its solved edges. If it is attached at
// both ends, its size follows from other edges, so its present extent says nothing about its need
// and a fixed 64 is used. Otherwise it keeps its extent plus margins: from 10 to 90 with a near
// margin of 6 and a free far edge it needs 86.
std::int32_t LayoutManager::NeedOf(const LayoutConstraint& constraint, bool horizontal) const {
    const int near_edge = horizontal ? kLeftEdge : kTopEdge;
    const LayoutAttachment& near = constraint.edges[near_edge];
    const LayoutAttachment& far = constraint.edges[near_edge + 1];
    const auto extent = static_cast<std::uint16_t>(far.position - near.position);
    if (near.kind != AttachFree && far.kind != AttachFree)
        return 64;
    if (near.kind == AttachBeyondOwner)
        return static_cast<std::uint16_t>(extent - 4);
    if (near.kind == AttachAbut || far.kind == AttachBeyondOwner || far.kind == AttachAbut)
        return static_cast<std::uint16_t>(extent - 1);
    return static_cast<std::uint16_t>(extent + near.margin + far.margin);
}

// The largest sum of needs along one line of controls: for the width, the
// controls of a row, those of one row that share a left edge counting
// once, by the largest of them; for the height the same with columns and
// top edges.
std::int32_t LayoutManager::Best(bool horizontal) {
    // A row is found by the vertical edges, a column by the horizontal.
    const int cross = horizontal ? kTopEdge : kLeftEdge;
    // Controls with the same position on this edge stand one above the other in a row, or side by
    // side in a column, and share the same room.
    const int group = horizontal ? kLeftEdge : kTopEdge;
    const auto in_line = [cross](const LayoutConstraint& p, const LayoutConstraint& q) {
        const std::int32_t p_start = p.edges[cross].position;
        const std::int32_t p_end = p.edges[cross + 1].position;
        const std::int32_t q_start = q.edges[cross].position;
        const std::int32_t q_end = q.edges[cross + 1].position;
        // Only the two ends of p are tested, so the order of arguments matters: p from 0 to 100
        // does not match q from 20 to 60, but the reverse does. The 2 pixels keep apart controls
        // that overlap by one pixel, as AttachAbut places them.
        return (p_start >= q_start && p_start <= q_end - 2) ||
               (p_end - 2 >= q_start && p_end <= q_end);
    };
    // Marks left by the previous call would hide controls from this one. Within a call a mark
    // means the control is already counted, so it adds to one line only.
    for (int index = 0; index < count_; ++index)
        constraints_[index].mark = 0;
    std::uint16_t best = 0;
    for (int p = 0; p < count_; ++p) {
        LayoutConstraint& first = constraints_[p];
        if (first.mark != 0)
            continue;
        first.mark = 1;
        auto line = static_cast<std::uint16_t>(NeedOf(first, horizontal));
        // Membership is tested against the first control of the line, not against those added
        // since. If the first needs 86 and two others sharing a left edge need 50 and 70, the line
        // needs 156.
        for (int q = 0; q < count_; ++q) {
            LayoutConstraint& member = constraints_[q];
            if (member.mark != 0 || !in_line(first, member))
                continue;
            member.mark = 1;
            auto stack = static_cast<std::uint16_t>(NeedOf(member, horizontal));
            for (int r = 0; r < count_; ++r) {
                LayoutConstraint& other = constraints_[r];
                if (other.mark != 0 || !in_line(first, other) ||
                    other.edges[group].position != member.edges[group].position)
                    continue;
                other.mark = 1;
                stack = std::max(stack, static_cast<std::uint16_t>(NeedOf(other, horizontal)));
            }
            line = static_cast<std::uint16_t>(line + stack);
        }
        best = std::max(best, line);
    }
    return best;
}

// Needs the positions of a completed Arrange; with an edge unsolved the former minimum stays. A
// widest row of 156 gives a minimum width of 162. The owner itself is not resized here.
void LayoutManager::ComputeMinSize() {
    if (!AllSolved())
        return;
    minimum_.width = Best(true) + 6;
    minimum_.height = Best(false) + 4;
}

// Only enlarges, each direction by itself, and does not arrange the controls. An owner already
// large enough is left alone.
void LayoutManager::EnsureMinOutputSize() {
    const svl::Size size = metrics_.GetOutputSize(owner_);
    const svl::Size raised{std::max(size.width, minimum_.width),
                           std::max(size.height, minimum_.height)};
    if (!(raised == size))
        metrics_.SetOutputSize(owner_, raised);
}

// Measures how far the controls reach from the owner's origin, plus 6 each way: a rightmost edge
// at 290 gives 296. Unsolved edges are ignored, and an empty list gives 6 by 6.
svl::Size LayoutManager::GetExtent() const {
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    for (int index = 0; index < count_; ++index) {
        const auto& edges = constraints_[index].edges;
        if (Solved(edges[kRightEdge]))
            right = std::max<std::int32_t>(right, edges[kRightEdge].position);
        if (Solved(edges[kBottomEdge]))
            bottom = std::max<std::int32_t>(bottom, edges[kBottomEdge].position);
    }
    return {right + 6, bottom + 6};
}

// Uses the extent of the last Arrange, so one must have run. The owner is not resized; the caller
// gets the size to use, which is never below the designed one, even if no control could be
// enlarged.
svl::Size LayoutManager::GrowTo(const svl::Size& designed,
                                std::initializer_list<svl::Window*> wider,
                                std::initializer_list<svl::Window*> taller) {
    const svl::Size extent = GetExtent();
    const std::int32_t width = std::max(designed.width - extent.width, 0);
    const std::int32_t height = std::max(designed.height - extent.height, 0);
    if ((width > 0 && wider.size() > 0) || (height > 0 && taller.size() > 0)) {
        // Every listed control gets the full difference: with 400 designed and an extent of 350,
        // two controls side by side would take 100 between them, so list one per row, and for the
        // height one per column.
        for (svl::Window* control : wider) {
            const svl::Size size = metrics_.GetSize(control);
            metrics_.SetSize(control, {size.width + width, size.height});
        }
        for (svl::Window* control : taller) {
            const svl::Size size = metrics_.GetSize(control);
            metrics_.SetSize(control, {size.width, size.height + height});
        }
        // Arrange reads the new sizes through the free and centred edges; a control attached at
        // both ends gets its size from its attachments again. The minimum is then recomputed from
        // the new positions.
        Arrange();
        ComputeMinSize();
    }
    const svl::Size grown = GetExtent();
    return {std::max(grown.width, designed.width), std::max(grown.height, designed.height)};
}
