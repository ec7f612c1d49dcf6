#include "platform/ui/testing/window_picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "platform/system_name.h"
#include "platform/ui/testing/find_widget.h"

namespace svl::testing {
namespace {

// Handles events until the window is on the screen and the window manager
// has put its frame around it (a popup has none), for two seconds at most.
void WaitForFrame(QWidget& window) {
    const bool framed =
        !window.windowFlags().testFlag(Qt::FramelessWindowHint) && window.windowType() != Qt::Popup;
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed() &&
            (!framed || window.frameGeometry() != window.geometry()))
            return;
    } while (clock.elapsed() < 2000);
}

// Writes the picture of the window as the display shows it.
bool SavePicture(QWidget& window, const std::string& name) {
    const std::string folder = platform::EnvironmentValue("LV_WINDOW_PICTURES");
    if (folder.empty())
        return false;
    WaitForFrame(window);
    QPixmap picture;
    if (QScreen* screen = window.screen()) {
        const QRect frame = window.frameGeometry();
        picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
    // A platform without a screen to read (offscreen) draws the window alone.
    if (picture.isNull())
        picture = window.grab();
    std::error_code error;
    std::filesystem::create_directories(platform::SystemName(folder), error);
    const std::string path = folder + "/" + name + ".png";
    return picture.save(QString::fromUtf8(platform::SystemName(path).c_str()), "PNG");
}

} // namespace

bool SaveWindowPicture(ResId id, const std::string& name) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr || !widget->isVisible())
        return false;
    return SavePicture(*widget->window(), name);
}

bool SaveMenuPicture(ResId button, const std::string& name) {
    auto* push = qobject_cast<QPushButton*>(FindWidget(button));
    QMenu* menu = push == nullptr ? nullptr : push->menu();
    if (menu == nullptr || !menu->isVisible())
        return false;
    return SavePicture(*menu, name);
}

} // namespace svl::testing
