/*
 * Paints a two-colour progress bar and keeps its window text in step with it. SetPercent stores
 * the new value and asks for a repaint; the inner widget reads that value back through its owner
 * whenever it paints, so the number lives in one place.
 */
#include "platform/ui/mfc/progress_bar.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <string>

#include "platform/ui/mfc/control_key.h"

namespace mfc {
namespace {

// Pads one digit to two places: 7 gives " 7%", 42 gives "42%", 100 gives "100%".
std::string PercentText(int percent) {
    return (percent < 10 ? " " : "") + std::to_string(percent) + "%";
}

} // namespace

// Holds a reference to its owner, so the owner must stay in place for as long as the widget can
// paint.
class CProgressBar::Widget : public QWidget {
public:
    Widget(QWidget* parent, const CProgressBar& owner) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // The whole bar yellow with the text in black, then the part not
        // done yet from its inverted copy.
        QImage done(size(), QImage::Format_RGB32);
        done.fill(QColor(255, 255, 0));
        {
            // The inner block ends this painter before the finished image is copied below.
            QPainter picture(&done);
            picture.setFont(font());
            picture.setPen(Qt::black);
            picture.drawText(done.rect(), Qt::AlignCenter | Qt::TextSingleLine,
                             QString::fromStdString(PercentText(owner_.percent_)));
        }
        QImage rest = done;
        rest.invertPixels();
        // Rounds to the nearest pixel: 150 wide at 33 percent is (4950 + 50) / 100 = 50. At 0 the
        // split is 0, at 100 it is the full width.
        const int split = (width() * owner_.percent_ + 50) / 100;
        QPainter painter(this);
        // Both images hold the text at the same place, so a digit across the split changes colour
        // in the middle.
        painter.drawImage(QPoint(0, 0), done, QRect(0, 0, split, height()));
        painter.drawImage(QPoint(split, 0), rest, QRect(split, 0, width() - split, height()));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one past the rectangle's size, hence the -1 to keep the
        // right and bottom edges inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const CProgressBar& owner_;
};

CProgressBar::CProgressBar(CWnd& parent, int id, int x, int y, int width, int height) {
    auto* bar = new Widget(parent.GetWidget(), *this);
    bar->setGeometry(x, y, width, height);
    Attach(bar, ControlKeyIn(parent, svl::ResType::kControl, id), &parent, id);
    SetWindowText(PercentText(0));
    // Qt shows children along with their parent, but one added to a parent already visible stays
    // hidden until shown itself.
    if (parent.GetWidget() != nullptr && parent.GetWidget()->isVisible())
        bar->show();
}

void CProgressBar::SetPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    // Compared after clamping, so 150 on a full bar changes nothing and causes no repaint.
    if (percent == percent_)
        return;
    percent_ = percent;
    SetWindowText(PercentText(percent));
    if (QWidget* bar = GetWidget())
        bar->update();
}

} // namespace mfc
