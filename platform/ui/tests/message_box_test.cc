/*
 * Shows real message boxes under an Application while a UiDriver answers them from a queue, then
 * checks both the value Execute returns and what the driver noted about each box. The order is
 * fixed: the application comes first, then the driver, and an answer is queued before the Execute
 * that is to take it.
 */
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <optional>

#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

// One box to show. An empty `queued` means that the driver gets no answer for it, so `expected` is
// then what a closed box returns: bits 0x420 give kRetOk when that is queued, but kRetCancel when
// nothing is.
struct BoxCase {
    std::int32_t bits;
    std::optional<std::int32_t> queued;
    std::int32_t expected;
};

TEST(MessBoxTest, AnswersTheButtonChosenOrItsWayOutWhenClosed) {
    const BoxCase kCases[] = {
        {528, svl::kRetOk, svl::kRetOk},
        {528, std::nullopt, svl::kRetOk},
        {0, svl::kRetOk, svl::kRetOk},
        {0x1040, svl::kRetYes, svl::kRetYes},
        {0x2040, svl::kRetNo, svl::kRetNo},
        {0x2040, std::nullopt, svl::kRetNo},
        {0x1080, svl::kRetCancel, svl::kRetCancel},
        {0x1080, svl::kRetNo, svl::kRetNo},
        {0x420, svl::kRetOk, svl::kRetOk},
        {0x420, std::nullopt, svl::kRetCancel},
        // An answer the box has no button for closes it.
        {0x40, svl::kRetOk, svl::kRetNo},
        {0x1080, svl::kRetOk, svl::kRetCancel},
    };
    svl::Application application;
    svl::testing::UiDriver driver;
    for (const BoxCase& box : kCases) {
        // Queued directly before its own box, so a row without an answer meets an empty queue.
        if (box.queued)
            driver.QueueAnswer(*box.queued);
        EXPECT_EQ(svl::QueryBox(nullptr, box.bits, "¿Guardar?").Execute(), box.expected)
            << box.bits;
    }
    // Must stop the test here on a mismatch, since the next line indexes the list. Index 3 is the
    // fourth row, 0x1040.
    ASSERT_EQ(driver.Boxes().size(), std::size(kCases));
    EXPECT_EQ(driver.Boxes()[3].bits, 0x1040);
}

TEST(MessBoxTest, LogsTheTextWithItsAccentsAndBits) {
    svl::Application application;
    svl::testing::UiDriver driver;
    driver.QueueAnswer(svl::kRetOk);
    EXPECT_EQ(
        svl::ErrorBox(nullptr, 528, "No hay procesadores de traducción disponibles.").Execute(),
        svl::kRetOk);
    // Nothing is queued for this box; it still returns and is recorded.
    svl::InfoBox(nullptr, "año €").Execute();
    ASSERT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(driver.Boxes()[0].text,
              svl::String("No hay procesadores de traducción disponibles."));
    EXPECT_EQ(driver.Boxes()[0].bits, 528);
    EXPECT_EQ(driver.Boxes()[1].text, svl::String("año €"));
}

TEST(MessBoxTest, MarkupInATextIsShownAsItStands) {
    svl::Application application;
    svl::testing::UiDriver driver;
    // Starts as the value the test rejects, so a callback that finds no box makes the test fail.
    Qt::TextFormat format = Qt::RichText;
    // Execute blocks until the box is gone, so the format has to be read from inside its event
    // loop. The zero timer is set beforehand and fires there, while the box is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            format = box->textFormat();
        }
    });
    svl::ErrorBox(nullptr, 528, "<img src=\"http://example.invalid/x.png\"><b>c:\\a.doc</b>")
        .Execute();
    EXPECT_EQ(format, Qt::PlainText);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text,
              svl::String("<img src=\"http://example.invalid/x.png\"><b>c:\\a.doc</b>"));
}

} // namespace
