/*
 * Works on the document windows in a frame's QMdiArea, which is looked up on each call as the
 * central widget of the frame's QMainWindow. Each sub-window carries a pointer to its MDIWindow in
 * a property, which leads from Qt's lists back to the layer's objects. A frame without such an
 * area counts as one without documents: the queries answer null or an empty list, and the
 * arrangements do nothing.
 */
#include "platform/ui/mdi.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <algorithm>

#include "platform/ui/window.h"
#include "platform/ui/window_ids.h"

namespace svl {
namespace {

QMdiArea* AreaOf(WorkWindow& frame) {
    auto* main = qobject_cast<QMainWindow*>(frame.GetWidget());
    return main == nullptr ? nullptr : qobject_cast<QMdiArea*>(main->centralWidget());
}

// The pointer travels as void*, so it must be stored from an MDIWindow* for the cast back to be
// valid. A sub-window without the property gives null, which the callers use to pass over it.
MDIWindow* WindowOf(QMdiSubWindow* sub) {
    return sub == nullptr
               ? nullptr
               : static_cast<MDIWindow*>(sub->property(kMdiWindowProperty).value<void*>());
}

// The shown document windows that are not minimised.
QList<QMdiSubWindow*> OpenSubWindows(QMdiArea& area) {
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized() && WindowOf(sub) != nullptr)
            open.append(sub);
    return open;
}

// Lines the windows up along one axis: each gets an equal share of the
// area.
void LineUp(WorkWindow& frame, bool stacked) {
    QMdiArea* area = AreaOf(frame);
    if (area == nullptr)
        return;
    const QList<QMdiSubWindow*> open = OpenSubWindows(*area);
    if (open.isEmpty())
        return;
    const QSize space = area->viewport()->size();
    const int count = static_cast<int>(open.size());
    for (int i = 0; i < count; ++i) {
        // Takes a maximised window out of that state, so that the geometry set next is its normal
        // one.
        open[i]->showNormal();
        if (stacked) {
            // The division drops the remainder, which stays free at the bottom: 3 windows in a
            // height of 500 get 166 each, at 0, 166 and 332, and 2 pixels are left.
            const int height = space.height() / count;
            open[i]->setGeometry(0, i * height, space.width(), height);
        } else {
            const int width = space.width() / count;
            open[i]->setGeometry(i * width, 0, width, space.height());
        }
    }
}

} // namespace

std::vector<MDIWindow*> GetMdiWindows(WorkWindow& frame) {
    std::vector<MDIWindow*> windows;
    if (QMdiArea* area = AreaOf(frame))
        for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
            if (MDIWindow* window = WindowOf(sub))
                windows.push_back(window);
    return windows;
}

MDIWindow* GetActiveMdiWindow(WorkWindow& frame) {
    QMdiArea* area = AreaOf(frame);
    return area == nullptr ? nullptr : WindowOf(area->activeSubWindow());
}

void ActivateMdiWindow(MDIWindow& window) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window.GetWidget());
    if (sub == nullptr || sub->mdiArea() == nullptr)
        return;
    if (sub->isMinimized())
        sub->showNormal();
    sub->mdiArea()->setActiveSubWindow(sub);
}

bool CloseAllMdiWindows(WorkWindow& frame) {
    const std::vector<MDIWindow*> windows = GetMdiWindows(frame);
    // An entry may point to a deleted window once a Close has run, so it is only compared by
    // address until it is found in the fresh list.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // A window's Close may delete others; only those still there are
        // asked.
        const std::vector<MDIWindow*> now = GetMdiWindows(frame);
        if (std::find(now.begin(), now.end(), *it) == now.end())
            continue;
        if (!(*it)->Close())
            return false;
    }
    return true;
}

void CascadeMdiWindows(WorkWindow& frame) {
    if (QMdiArea* area = AreaOf(frame))
        area->cascadeSubWindows();
}

void TileMdiWindows(WorkWindow& frame) {
    if (QMdiArea* area = AreaOf(frame))
        area->tileSubWindows();
}

void HorizontalMdiWindows(WorkWindow& frame) {
    LineUp(frame, true);
}

void VerticalMdiWindows(WorkWindow& frame) {
    LineUp(frame, false);
}

void ArrangeMdiIcons(WorkWindow& frame) {
    QMdiArea* area = AreaOf(frame);
    if (area == nullptr)
        return;
    const int bottom = area->viewport()->height();
    int x = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized() || !sub->isVisible())
            continue;
        // Each icon moves x on by its own width: two icons 160 wide stand at 0 and 160.
        const QSize size = sub->size();
        sub->move(x, bottom - size.height());
        x += size.width();
    }
}

} // namespace svl
