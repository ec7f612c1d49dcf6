// The display tests' X server with its window manager, where a toolkit
// window made inside a shown window stays hidden until shown and a window
// takes the size and the frame the window manager gives it: the layout
// check, and the pictures of the windows shown there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/window_ids.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModelessDialog, 410};

ResId In(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kDialog);
}

bool Has(const std::vector<std::string>& faults, const std::string& fault) {
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
}

class LayoutCheckDisplayTest : public ::testing::Test {
protected:
    LayoutCheckDisplayTest() {
        svl::GetResMgr() = svl::ResMgr();
        svl::GetResMgr().SetWindow(kDialog, {"Prueba", {{0, 0}, {160, 80}}});
        svl::GetResMgr().SetWindow(In(ResType::kPushButton, 1), {"Antes", {{4, 4}, {50, 14}}});
        svl::GetResMgr().SetWindow(In(ResType::kPushButton, 2), {"Oculto", {{4, 24}, {50, 14}}});
        svl::GetResMgr().SetWindow(In(ResType::kPushButton, 3), {"Tarde", {{4, 44}, {50, 14}}});
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
};

// A control made after its window showed shows with it; a toolkit window
// that carries a control's key and was never shown is a fault.
TEST_F(LayoutCheckDisplayTest, AControlMadeAfterItsWindowShowsShowsWithIt) {
    svl::ModelessDialog dialog(nullptr, kDialog);
    svl::PushButton before(&dialog, In(ResType::kPushButton, 1));
    svl::PushButton hidden(&dialog, In(ResType::kPushButton, 2));
    hidden.Hide();
    dialog.Show();
    svl::PushButton late(&dialog, In(ResType::kPushButton, 3));
    EXPECT_TRUE(late.IsVisible());
    EXPECT_TRUE(svl::testing::LayoutFaults(kDialog).empty())
        << ::testing::PrintToString(svl::testing::LayoutFaults(kDialog));

    // A dialog kept hidden inside it for later holds its own controls.
    constexpr ResId kKept{ResType::kModelessDialog, 412};
    svl::GetResMgr().SetWindow(kKept, {"Guardado", {{0, 0}, {100, 40}}});
    svl::ModelessDialog kept(&dialog, kKept);
    svl::PushButton kept_button(&kept, ResId{ResType::kPushButton, 1}.In(kKept));
    EXPECT_TRUE(svl::testing::LayoutFaults(kDialog).empty())
        << ::testing::PrintToString(svl::testing::LayoutFaults(kDialog));

    QWidget stray(before.GetWidget()->parentWidget());
    svl::MarkWidget(stray, In(ResType::kPushButton, 4));
    const std::vector<std::string> faults = svl::testing::LayoutFaults(kDialog);
    EXPECT_TRUE(Has(faults, "ModelessDialog 410 PushButton 4 is never shown"))
        << ::testing::PrintToString(faults);
    EXPECT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
}

TEST_F(LayoutCheckDisplayTest, AWindowFarSmallerThanDesignedIsAFault) {
    constexpr ResId kFrame{ResType::kWorkWindow, 411};
    svl::GetResMgr().SetWindow(kFrame, {"Ventana", {{0, 0}, {400, 300}}});
    svl::WorkWindow frame(nullptr, kFrame);
    frame.Show();
    EXPECT_TRUE(svl::testing::LayoutFaults(kFrame).empty());
    frame.SetOutputSizePixel({300, 300});
    EXPECT_TRUE(svl::testing::LayoutFaults(kFrame).empty()) << "a little smaller";
    frame.SetOutputSizePixel({190, 300});
    const std::vector<std::string> faults = svl::testing::LayoutFaults(kFrame);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("far smaller than its designed 400x300"), std::string::npos)
        << faults[0];
}

// A dialog has no such leeway: a pixel short of its designed size in
// either direction cuts it.
TEST_F(LayoutCheckDisplayTest, ADialogSmallerThanDesignedIsAFault) {
    svl::ModelessDialog dialog(nullptr, kDialog);
    svl::PushButton before(&dialog, In(ResType::kPushButton, 1));
    dialog.Show();
    const svl::Size designed = dialog.GetOutputSizePixel();
    EXPECT_TRUE(svl::testing::LayoutFaults(kDialog).empty())
        << ::testing::PrintToString(svl::testing::LayoutFaults(kDialog));
    dialog.SetOutputSizePixel({designed.width + 40, designed.height + 10});
    EXPECT_TRUE(svl::testing::LayoutFaults(kDialog).empty()) << "larger than designed";
    const std::string expected = "smaller than its designed " + std::to_string(designed.width) +
                                 "x" + std::to_string(designed.height);
    for (const svl::Size smaller : {svl::Size{designed.width - 1, designed.height},
                                    svl::Size{designed.width, designed.height - 1}}) {
        dialog.SetOutputSizePixel(smaller);
        const std::vector<std::string> faults = svl::testing::LayoutFaults(kDialog);
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_NE(faults[0].find(expected), std::string::npos) << faults[0];
    }
}

TEST_F(LayoutCheckDisplayTest, RunsOnTheXServer) {
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
}

TEST_F(LayoutCheckDisplayTest, APictureShowsTheWindowWithItsFrame) {
    svl::ModelessDialog dialog(nullptr, kDialog);
    svl::PushButton before(&dialog, In(ResType::kPushButton, 1));
    dialog.Show();
    driver_.Activate(kDialog);
    ASSERT_TRUE(svl::testing::SaveWindowPicture(kDialog, "picture-test-dialog"));
    const QString path =
        QString::fromUtf8(std::getenv("LV_WINDOW_PICTURES")) + "/picture-test-dialog.png";
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull()) << path.toStdString();
    // The window manager's title bar is above the dialog's own pixels.
    const QWidget& widget = *dialog.GetWidget();
    EXPECT_EQ(picture.width(), widget.frameGeometry().width());
    EXPECT_GT(picture.height(), widget.height());
    QFile::remove(path);
}

} // namespace
