// The progress bar's picture at a few percentages.
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/progress_bar.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

// Whether a pixel of `colour` lies in the rectangle.
bool HasColour(const QImage& picture, const QRect& area, QRgb colour) {
    // QRect's right() and bottom() are the last column and row inside it, hence <=: QRect(70, 3,
    // 60, 18) covers x 70 to 129 and y 3 to 20.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

TEST(MfcProgressBarTest, TheDonePartIsYellowTheRestBlueWithThePercentageFramedInBlack) {
    svl::Application application;
    svl::testing::UiDriver driver;
    mfc::CDialog dialog({300, "Progress", 200, 60, {}}, nullptr);
    mfc::CProgressBar bar(dialog, 112, 10, 10, 200, 24);
    ASSERT_TRUE(dialog.Create());
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    struct Case {
        int percent;
        const char* text;
        int split;
        // The text's colour in the middle of the bar.
        QRgb textColour;
    };
    // The split is the first column past the yellow part, two pixels per percent: 55 gives 110.
    // Values outside 0 to 100 count as the nearest limit, so -3 expects the picture of 0. The text
    // is expected black once the split has passed the middle column 100, white before it.
    const Case cases[] = {
        {0, " 0%", 0, white},    {40, "40%", 80, white}, {100, "100%", 200, black},
        {55, "55%", 110, black}, {-3, " 0%", 0, white},  {130, "100%", 200, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        bar.SetPercent(c.percent);
        EXPECT_EQ(bar.GetWindowText().Bytes(), c.text);
        const QImage picture = bar.GetWidget()->grab().toImage();
        // The fixed pixel positions below are valid only in a picture of this size, so a mismatch
        // stops the test.
        ASSERT_EQ(picture.size(), QSize(200, 24));
        EXPECT_EQ(picture.pixel(0, 12), black);
        EXPECT_EQ(picture.pixel(199, 12), black);
        EXPECT_EQ(picture.pixel(100, 0), black);
        EXPECT_EQ(picture.pixel(100, 23), black);
        EXPECT_EQ(picture.pixel(3, 12), c.split > 3 ? yellow : blue);
        EXPECT_EQ(picture.pixel(196, 12), c.split > 196 ? yellow : blue);
        // At 0 and 200 no boundary lies inside the bar, and one of the two probes would fall
        // outside the picture.
        if (c.split > 0 && c.split < 200) {
            EXPECT_EQ(picture.pixel(c.split - 1, 2), yellow);
            EXPECT_EQ(picture.pixel(c.split, 2), blue);
        }
        // The area leaves out the frame's rows and columns, so black found here cannot come from
        // the frame.
        EXPECT_TRUE(HasColour(picture, QRect(70, 3, 60, 18), c.textColour));
    }
}

} // namespace
