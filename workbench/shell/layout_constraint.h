#pragma once

#include <array>
#include <cstdint>

namespace svl {
class Window;
}

// What one edge of a managed control is attached to. Size below means the
// owner's width (left and right edges) or height (top and bottom edges);
// own size the control's current width or height; ref the reference
// control; the near edge is the left or top one, the far edge the right or
// bottom one.
enum LayoutAttachmentKind : std::int32_t {
    AttachFree = 0,           // keeps the control's position or size
    AttachScaled = 1,         // its position scaled with the owner, 64 from the edges
    AttachOwner = 2,          // margin from the owner's edge
    AttachBeyondOwner = 3,    // one pixel beyond the owner's edge
    AttachBeyondEnd = 4,      // far edge beyond the owner; never solved as a near edge
    AttachNextTo = 5,         // margin beyond ref's facing edge
    AttachNextToWide = 6,     // the same, with wider default margins
    AttachAbut = 7,           // overlapping ref's facing edge by one pixel
    AttachInside = 8,         // margin inside ref's same edge
    AttachInsideEven = 9,     // the same, with even default margins
    AttachAlign = 10,         // on ref's same edge
    AttachAround = 11,        // margin outside ref's same edge
    AttachMidway = 12,        // halfway between the opposite edge and the owner's
    AttachOwnerMiddle = 13,   // margin from the owner's middle
    AttachRefMiddle = 14,     // margin from ref's middle
    AttachPercent = 15,       // margin per cent of the size
    AttachCentreInOwner = 16, // centred in the owner at its own size
    AttachCentreOnRef = 17,   // centred on ref at its own size
};

// Where an edge's margin comes from.
enum LayoutSpacing : std::int32_t {
    SpacingExplicit = 0, // as the caller set it
    SpacingDefault = 1,  // the default margin of its kind and edge
    SpacingNone = 2,     // 0
};

// The value of an edge not solved yet.
constexpr std::int16_t kUnsolvedEdge = -1024;

// One edge of one control.
struct LayoutAttachment {
    std::int32_t kind = AttachFree;
    std::int16_t position = kUnsolvedEdge;
    std::uint8_t margin = 0;
    std::uint8_t reference_index = 0;
    std::int32_t spacing = SpacingExplicit;
    svl::Window* reference = nullptr;

    static LayoutAttachment Init(std::int32_t kind, std::int32_t spacing = SpacingDefault);
    static LayoutAttachment InitTo(std::int32_t kind, svl::Window* reference,
                                   std::int32_t spacing = SpacingDefault);
    // An explicit margin (kept only for a kind other than AttachFree).
    static LayoutAttachment InitMargin(std::int32_t kind, std::uint8_t margin);
    static LayoutAttachment InitMarginTo(std::int32_t kind, svl::Window* reference,
                                         std::uint8_t margin);
};

// The edges of a constraint.
enum LayoutEdge : int { kLeftEdge = 0, kRightEdge = 1, kTopEdge = 2, kBottomEdge = 3 };

// One managed control: its four edges (left, right, top, bottom) and an
// option word the caller keeps there. Made, each edge takes its margin by
// its spacing: explicit kept, none 0, default from the default-margin
// table (an AttachInside top edge: the current text height + 8).
struct LayoutConstraint {
    LayoutConstraint() = default;
    LayoutConstraint(svl::Window* control, std::uint32_t options, const LayoutAttachment& left,
                     const LayoutAttachment& right, const LayoutAttachment& top,
                     const LayoutAttachment& bottom);

    svl::Window* control = nullptr;
    std::array<LayoutAttachment, 4> edges;
    std::uint8_t mark = 0;
    std::uint32_t options = 0;
};

// The default margin of `kind` on `edge`.
std::uint8_t DefaultMargin(std::int32_t kind, int edge);
