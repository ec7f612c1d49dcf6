#include "platform/ui/testing/window_picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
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
// has put its frame around it, for two seconds at most.
void WaitForFrame(QWidget& window) {
    const bool framed = !window.windowFlags().testFlag(Qt::FramelessWindowHint);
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

} // namespace

bool SaveWindowPicture(ResId id, const std::string& name) {
    const std::string folder = platform::EnvironmentValue("LV_WINDOW_PICTURES");
    QWidget* widget = FindWidget(id);
    if (folder.empty() || widget == nullptr || !widget->isVisible())
        return false;
    QWidget& window = *widget->window();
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

} // namespace svl::testing
