// A library written against the face, loaded by a program that has no
// toolkit of its own: the application object or a call's scope makes one
// when a window is to show, and its timers run on the system's clock.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/tests/environment_guard.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/win_app.h"

namespace {

const mfc::DialogTemplate& Template() {
    static const mfc::DialogTemplate dialog{300, "Alone", 200, 100, {}};
    return dialog;
}

// Ends itself with 5 at its timer's second tick.
class TimedDialog : public mfc::CDialog {
public:
    TimedDialog() : CDialog(Template(), nullptr) {}
    int ticks = 0;

protected:
    bool OnInitDialog() override {
        SetTimer(1, 10);
        return true;
    }
    void OnTimer(std::uintptr_t) override {
        if (++ticks == 2)
            EndDialog(5);
    }
};

TEST(MfcToolkitTest, ApplicationMakesTheToolkitOnlyWhenThereIsNone) {
    ASSERT_EQ(QApplication::instance(), nullptr);
    {
        mfc::CWinApp application("Library");
        EXPECT_EQ(mfc::AfxGetApp(), &application);
        EXPECT_EQ(QApplication::instance(), nullptr);
        EXPECT_TRUE(application.EnsureToolkit());
        QCoreApplication* made = QApplication::instance();
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(application.EnsureToolkit());
        EXPECT_EQ(QApplication::instance(), made);
        TimedDialog dialog;
        EXPECT_EQ(dialog.DoModal(), 5);
        EXPECT_EQ(dialog.ticks, 2);
    }
    EXPECT_EQ(QApplication::instance(), nullptr);
    EXPECT_EQ(mfc::AfxGetApp(), nullptr);
}

TEST(MfcToolkitTest, TheOutermostScopeOfACallMakesTheToolkitAndEndsIt) {
    ASSERT_EQ(QApplication::instance(), nullptr);
    mfc::CWinApp application("Library");
    for (int call = 0; call < 2; ++call) {
        {
            const mfc::CToolkitScope outer;
            ASSERT_TRUE(outer.IsReady());
            QCoreApplication* made = QApplication::instance();
            ASSERT_NE(made, nullptr);
            {
                const mfc::CToolkitScope inner;
                EXPECT_TRUE(inner.IsReady());
                TimedDialog dialog;
                EXPECT_EQ(dialog.DoModal(), 5) << "call " << call;
            }
            EXPECT_EQ(QApplication::instance(), made) << "an inner scope ends nothing";
        }
        EXPECT_EQ(QApplication::instance(), nullptr) << "call " << call;
    }
    // A program's own toolkit outlives every scope.
    ASSERT_TRUE(application.EnsureToolkit());
    QCoreApplication* program = QApplication::instance();
    { const mfc::CToolkitScope scope; }
    EXPECT_EQ(QApplication::instance(), program);
}

TEST(MfcToolkitTest, WithoutADisplayNothingIsMadeAndTheProcessGoesOn) {
    ASSERT_EQ(QApplication::instance(), nullptr);
    const EnvironmentGuard display{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    display.UnsetAll();
    mfc::CWinApp application("Library");
    const mfc::CToolkitScope scope;
    EXPECT_FALSE(scope.IsReady());
    EXPECT_FALSE(application.EnsureToolkit());
    EXPECT_EQ(QApplication::instance(), nullptr);
}

} // namespace
