/*
 * Loads one bitmap and fits the control to it; an empty bitmap leaves the control's size
 * unchanged.
 */
#include "workbench/shell/bitmap_view.h"

#include "platform/ui/bitmap.h"

BitmapView::BitmapView(svl::Window* parent, svl::ResId id, std::uint16_t bitmap)
    : svl::FixedBitmap(parent, id) {
    const svl::Bitmap picture({svl::ResType::kBitmap, bitmap});
    SetText("");
    SetBitmap(picture);
    if (!picture.IsEmpty())
        SetOutputSizePixel(picture.GetSizePixel());
}
