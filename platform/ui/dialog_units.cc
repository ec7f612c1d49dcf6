/*
 * Turns rectangles in dialog units into pixels: BaseUnitsOf measures a font, DialogUnitsToPixels
 * scales by that measure, and IsInDialogUnits tells from a resource's id whether the conversion
 * applies.
 */
#include "platform/ui/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace svl {
namespace {

bool IsDialogType(ResType type) {
    return type == ResType::kModalDialog || type == ResType::kModelessDialog;
}

// value * numerator / denominator, rounded to the nearest.
std::int32_t Scaled(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
    // The product is taken in 64 bits so that it cannot overflow. Division truncates toward zero,
    // so the half is added away from zero: -3 * 6 / 4 becomes (-18 - 2) / 4 = -5, the mirror of 5
    // for 3.
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<std::int32_t>(product >= 0 ? (product + half) / denominator
                                                  : (product - half) / denominator);
}

} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    const std::int32_t letters = metrics.horizontalAdvance(kLetters);
    // The width of 52 letters over 26 is twice the average, so adding 1 before halving rounds it:
    // 344 gives 13, then 14 / 2 = 7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

Rectangle DialogUnitsToPixels(const Rectangle& units, DialogBaseUnits base) {
    return {{Scaled(units.position.x, base.width, 4), Scaled(units.position.y, base.height, 8)},
            {Scaled(units.size.width, base.width, 4), Scaled(units.size.height, base.height, 8)}};
}

bool IsInDialogUnits(ResId id) {
    return IsDialogType(id.type) || (id.HasParent() && IsDialogType(id.parent_type));
}

} // namespace svl
