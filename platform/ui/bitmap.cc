/*
 * Decodes a PNG resource into a pixmap that each object owns alone. Copies get a pixmap of their
 * own, so the pointer is never null and the accessors use it unchecked.
 */
#include "platform/ui/bitmap.h"

#include <QPixmap>

namespace svl {

Bitmap::Bitmap(ResId id) : pixmap_(std::make_unique<QPixmap>()) {
    if (const std::string* png = GetResMgr().FindImage(id)) {
        pixmap_->loadFromData(reinterpret_cast<const uchar*>(png->data()),
                              static_cast<uint>(png->size()), "PNG");
    }
}

Bitmap::Bitmap(const Bitmap& other) : pixmap_(std::make_unique<QPixmap>(*other.pixmap_)) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    *pixmap_ = *other.pixmap_;
    return *this;
}

// Defined here because deleting the pixmap needs its complete type.
Bitmap::~Bitmap() = default;

bool Bitmap::IsEmpty() const {
    return pixmap_->isNull();
}

Size Bitmap::GetSizePixel() const {
    return {pixmap_->width(), pixmap_->height()};
}

const QPixmap& Bitmap::GetPixmap() const {
    return *pixmap_;
}

} // namespace svl
