#pragma once

#include <memory>

#include "platform/ui/geometry.h"
#include "platform/ui/resource.h"

class QPixmap;

namespace svl {

// A picture: a bitmap or icon resource (PNG) of the program.
class Bitmap {
public:
    // Empty when the resource is missing or not a readable picture.
    explicit Bitmap(ResId id);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    ~Bitmap();

    bool IsEmpty() const;
    Size GetSizePixel() const;
    const QPixmap& GetPixmap() const;

private:
    std::unique_ptr<QPixmap> pixmap_;
};

} // namespace svl
