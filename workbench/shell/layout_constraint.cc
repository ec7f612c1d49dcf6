/*
 * Builds edge attachments and works out their margins. The Init functions only record the kind,
 * spacing, reference and any explicit margin; the LayoutConstraint constructor turns the spacing
 * into a margin, because only there is it known which edge the attachment belongs to.
 */
#include "workbench/shell/layout_constraint.h"

#include "workbench/shell/control_sizer.h"

LayoutAttachment LayoutAttachment::Init(std::int32_t kind, std::int32_t spacing) {
    LayoutAttachment attachment;
    attachment.kind = kind;
    attachment.spacing = spacing;
    return attachment;
}

LayoutAttachment LayoutAttachment::InitTo(std::int32_t kind, svl::Window* reference,
                                          std::int32_t spacing) {
    LayoutAttachment attachment = Init(kind, spacing);
    attachment.reference = reference;
    return attachment;
}

LayoutAttachment LayoutAttachment::InitMargin(std::int32_t kind, std::uint8_t margin) {
    LayoutAttachment attachment = Init(kind, SpacingExplicit);
    if (kind != AttachFree)
        attachment.margin = margin;
    return attachment;
}

LayoutAttachment LayoutAttachment::InitMarginTo(std::int32_t kind, svl::Window* reference,
                                                std::uint8_t margin) {
    // Unlike InitMargin, this keeps the margin whatever the kind.
    LayoutAttachment attachment = InitTo(kind, reference, SpacingExplicit);
    attachment.margin = margin;
    return attachment;
}

std::uint8_t DefaultMargin(std::int32_t kind, int edge) {
    const bool vertical = edge == kTopEdge || edge == kBottomEdge;
    switch (kind) {
    case AttachOwner:
        return edge == kRightEdge ? 7 : 6;
    case AttachNextTo:
    case AttachMidway:
    case AttachOwnerMiddle:
    case AttachRefMiddle:
    case AttachCentreInOwner:
        return vertical ? 4 : 6;
    case AttachNextToWide:
        return vertical ? 16 : 24;
    case AttachInside:
        // The one default that is not a constant: a text height of 13 gives 21. It is read when
        // the constraint is made, so a later change of text height does not reach a margin already
        // stored.
        if (edge == kTopEdge)
            return static_cast<std::uint8_t>((GetCurrentTextHeight() & 0xFF) + 8);
        return edge == kRightEdge ? 7 : edge == kBottomEdge ? 4 : 6;
    case AttachInsideEven:
    case AttachAround:
        return 6;
    default:
        return 0;
    }
}

LayoutConstraint::LayoutConstraint(svl::Window* window, std::uint32_t option_word,
                                   const LayoutAttachment& left, const LayoutAttachment& right,
                                   const LayoutAttachment& top, const LayoutAttachment& bottom)
    : control(window), edges{left, right, top, bottom}, options(option_word) {
    // The array index is the LayoutEdge value, so the order left, right, top, bottom above must
    // match that enum. With default spacing, AttachNextTo gets 6 on the left edge and 4 on the top
    // edge.
    for (int edge = 0; edge < 4; ++edge) {
        LayoutAttachment& attachment = edges[edge];
        if (attachment.spacing == SpacingNone) {
            attachment.margin = 0;
        } else if (attachment.spacing != SpacingExplicit) {
            attachment.margin = DefaultMargin(attachment.kind, edge);
        }
    }
}
