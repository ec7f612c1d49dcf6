/*
 * Measures how wide a control must be to show its text and widens it to the right where its
 * siblings leave room. FitControlTexts walks a window's controls and hands them to FitControlText,
 * which takes the width from TextWidthNeeded and searches the parent's other children for the
 * nearest limit. The widgets' geometry is the only state, so a control widened earlier counts at
 * its new width for the next.
 */
#include "platform/ui/text_fit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "platform/ui/window_ids.h"

namespace svl {
namespace {

// The room kept between two controls and at a window's or group's edge.
constexpr int kGap = 4;

// The lines of a text as shown ('&' the mnemonic mark, "&&" a plain '&').
QSize ShownTextSize(const QWidget& control, const QString& text) {
    // "&Save" measures as "Save"; a text of several lines gives its widest line and the height of
    // all its lines.
    return QFontMetrics(control.font()).size(Qt::TextShowMnemonic, text);
}

// A combo box without a field to type in: a drop-down list.
const QComboBox* DropDownList(const QWidget& control) {
    const auto* box = qobject_cast<const QComboBox*>(&control);
    return box != nullptr && !box->isEditable() ? box : nullptr;
}

// The width a drop-down list needs to show its widest entry in its field,
// beside its arrow; 0 without entries.
int DropDownWidth(const QComboBox& box) {
    int widest = 0;
    const QFontMetrics metrics(box.font());
    for (int row = 0; row < box.count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(box.itemText(row)));
    if (widest == 0)
        return 0;
    // The style adds the frame and the arrow to the size of the text.
    QStyleOptionComboBox option;
    option.initFrom(&box);
    return box.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &box)
        .width();
}

bool IsTextControl(const QWidget& control) {
    return DropDownList(control) != nullptr ||
           qobject_cast<const QAbstractButton*>(&control) != nullptr ||
           (qobject_cast<const QLabel*>(&control) != nullptr &&
            static_cast<const QLabel&>(control).pixmap().isNull()) ||
           qobject_cast<const QGroupBox*>(&control) != nullptr;
}

// The push button's frame and margins beside its text, without the style's
// least width for a button.
int ButtonMargins(const QPushButton& button) {
    // A button margin of 6, a frame of 2 and a focus margin of 2 give 6 + 2 * 2 + 2 * (2 + 1) =
    // 16.
    const QStyle& style = *button.style();
    return style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) +
           2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &button) + 1);
}

QRect Place(const QWidget& widget) {
    return widget.geometry();
}

bool Contains(const QRect& outer, const QRect& inner) {
    return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight());
}

} // namespace

int TextWidthNeeded(const QWidget& control) {
    if (!IsTextControl(control))
        return 0;
    if (const QComboBox* box = DropDownList(control))
        return DropDownWidth(*box);
    // Must come before the general button case, which matches push buttons too: their sizeHint may
    // include the style's least width and so ask for more than the text needs.
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty())
            return 0;
        return ShownTextSize(control, button->text()).width() + ButtonMargins(*button) +
               (button->icon().isNull() ? 0 : button->iconSize().width() + kGap);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A wrapped label breaks its lines to the width it has, so it asks for none.
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        const int frame = 2 * label->frameWidth() + 2 * std::max(label->margin(), 0);
        return ShownTextSize(control, label->text()).width() + frame;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title().isEmpty() ? 0 : group->minimumSizeHint().width();
    return 0;
}

int TextHeightNeeded(const QWidget& control) {
    if (!IsTextControl(control))
        return 0;
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        text = label->wordWrap() ? QString() : label->text();
    if (text.isEmpty())
        return 0;
    return ShownTextSize(control, text).height();
}

void FitControlText(QWidget& control) {
    const int needed = TextWidthNeeded(control);
    const QRect place = Place(control);
    if (needed <= place.width() || control.parentWidget() == nullptr)
        return;
    const QWidget& parent = *control.parentWidget();
    int right = parent.width() - kGap;
    for (const QObject* object : parent.children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        // isHidden, unlike !isVisible, does not hold merely because the window is not shown yet,
        // so such siblings still count.
        if (other == nullptr || other == &control || other->isWindow() || other->isHidden())
            continue;
        const QRect beside = Place(*other);
        // A sibling inside the control, such as a group box's content, sets no limit, nor does one
        // that starts at or before the control's right edge.
        if (Contains(beside, place)) {
            // A group box around the control.
            right = std::min(right, beside.right() - kGap);
        } else if (!Contains(place, beside) && beside.top() <= place.bottom() &&
                   beside.bottom() >= place.top() && beside.left() > place.right()) {
            right = std::min(right, beside.left() - kGap);
        }
    }
    // `right` is the last column allowed, hence the + 1: a control at 10, 50 wide and needing 120,
    // with a neighbour at 100, gets right = 96 and min(120, 87) = 87.
    const int width = std::min(needed, right - place.left() + 1);
    // Too little room can give less than the present width; the control then keeps its size.
    if (width > place.width())
        control.resize(width, place.height());
}

void FitControlTexts(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        ResId key;
        if (!control->isWindow() && !control->isHidden() && WidgetResId(*control, key))
            FitControlText(*control);
    }
}

} // namespace svl
