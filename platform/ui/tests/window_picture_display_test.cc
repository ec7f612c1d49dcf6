// The display tests' X server with its window manager, and the pictures of
// the windows shown there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"

namespace {

using svl::ResId;
using svl::ResType;

// The key under which the dialog's resource is stored, and by which the driver and the picture
// call find the window.
constexpr ResId kDialog{ResType::kModelessDialog, 410};

// A control's key includes its window, so the same number in another window is another control.
ResId In(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kDialog);
}

class WindowPictureDisplayTest : public ::testing::Test {
protected:
    // The resource manager is shared by the whole process. Replacing it first drops what an
    // earlier test set, and the windows built later take their titles and sizes from the entries
    // made here.
    WindowPictureDisplayTest() {
        svl::GetResMgr() = svl::ResMgr();
        svl::GetResMgr().SetWindow(kDialog, {"Prueba", {{0, 0}, {160, 80}}});
        svl::GetResMgr().SetWindow(In(ResType::kPushButton, 1), {"Antes", {{4, 4}, {50, 14}}});
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(WindowPictureDisplayTest, RunsOnTheXServer) {
    // "xcb" is Qt's X11 platform. On a platform without a window manager the picture test would
    // have no frame to find.
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
}

TEST_F(WindowPictureDisplayTest, APictureShowsTheWindowWithItsFrame) {
    svl::ModelessDialog dialog(nullptr, kDialog);
    svl::PushButton before(&dialog, In(ResType::kPushButton, 1));
    dialog.Show();
    driver_.Activate(kDialog);
    // Has to succeed before the file is read. The name is given without its ending; the file gets
    // ".png".
    ASSERT_TRUE(svl::testing::SaveWindowPicture(kDialog, "picture-test-dialog"));
    const QString path =
        QString::fromUtf8(std::getenv("LV_WINDOW_PICTURES")) + "/picture-test-dialog.png";
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull()) << path.toStdString();
    // The window manager's title bar is above the dialog's own pixels.
    const QWidget& widget = *dialog.GetWidget();
    // frameGeometry includes the window manager's frame while height() covers only the dialog's
    // inside, so a picture without the title bar would fail the second check.
    EXPECT_EQ(picture.width(), widget.frameGeometry().width());
    EXPECT_GT(picture.height(), widget.height());
    QFile::remove(path);
}

} // namespace
