// A library written against the face, loaded by a program that has no
// toolkit of its own: the application object makes one when a window is to
// show, and its timers run on the system's clock.
#include <QApplication>
#include <gtest/gtest.h>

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
        application.EnsureToolkit();
        QCoreApplication* made = QApplication::instance();
        ASSERT_NE(made, nullptr);
        application.EnsureToolkit();
        EXPECT_EQ(QApplication::instance(), made);
        TimedDialog dialog;
        EXPECT_EQ(dialog.DoModal(), 5);
        EXPECT_EQ(dialog.ticks, 2);
    }
    EXPECT_EQ(QApplication::instance(), nullptr);
    EXPECT_EQ(mfc::AfxGetApp(), nullptr);
}

} // namespace
