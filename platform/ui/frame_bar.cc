/*
 * Builds a toolbar of fixed height that the user cannot move and gives it to Window as its widget.
 */
#include "platform/ui/frame_bar.h"

#include <QMainWindow>
#include <QToolBar>

namespace svl {
namespace {

QToolBar* NewBar(WorkWindow& frame, std::int32_t height) {
    // Null if the frame's widget is no QMainWindow; the bar then has no parent and is not docked.
    auto* main = qobject_cast<QMainWindow*>(frame.GetWidget());
    auto* bar = new QToolBar(main);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(height);
    bar->setContentsMargins(0, 0, 0, 0);
    if (main != nullptr)
        main->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

} // namespace

FrameBar::FrameBar(WorkWindow& frame, ResId id, std::int32_t height)
    : Window(NewBar(frame, height), id) {}

} // namespace svl
