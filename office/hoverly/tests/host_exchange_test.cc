/*
 * Checks how HostExchange takes text out of a host window and puts a translation back, by Edit
 * menu commands or by key chords, while the user's clipboard survives. The fixture seeds the
 * clipboard with a marker, collects message numbers in `messages_` and gives the exchange bridge
 * paths that lead nowhere, so the menus or the keyboard have to do the work. ReplaceHostText takes
 * no window, so tests that paste first capture on the same exchange. KeyboardHostTest swaps the
 * scripted menu for a real text field.
 */
#include "office/hoverly/host_exchange.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "office/hoverly/clipboard_keeper.h"
#include "office/hoverly/utility_strings.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/x11/key_chord.h"
#include "platform/x11/testing/test_window.h"
#include "platform/x11/testing/xvfb_server.h"

namespace hoverly {
namespace {

using platform::x11::TestWindow;

// A host whose Edit menu the test writes; its commands act on one text.
class FakeMenus : public HostMenus {
public:
    std::optional<HostMenuBar> MenuBar(platform::x11::WindowId) override { return menuBar; }
    // Carries out 13 as Select All, 11 as Copy and 12 as Paste. `allSelected` is never reset, so
    // once 13 has run each later Copy gives the whole sentence; a test that wants "house" must
    // capture the selection first.
    bool Invoke(platform::x11::WindowId, int command) override {
        invoked.push_back(command);
        if (command == 13)
            allSelected = true;
        if (command == 11)
            svl::Clipboard::CopyString(allSelected ? "The house is red." : "house");
        // Read at the moment of the paste, when the clipboard should hold the translation;
        // afterwards the exchange puts the old content back.
        if (command == 12)
            pasted = svl::Clipboard::PasteString().Bytes();
        return true;
    }

    // The Edit item itself carries -1; the numbers Invoke acts on belong to its children.
    std::optional<HostMenuBar> menuBar = HostMenuBar{HostMenuItem{
        "&Edit", -1, {{"&Copy", 11, {}}, {"&Paste", 12, {}}, {"Select &All", 13, {}}}}};
    std::vector<int> invoked;
    bool allSelected = false;
    std::string pasted;
};

class HostExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test there dereferences a
        // null display.
        ASSERT_NE(display_, nullptr);
        // The marker that tests look for again after captures and pastes, failed ones included.
        svl::Clipboard::CopyString("keep me");
    }
    UtilityMessage Noting() {
        // The callback keeps a pointer to the fixture, so it must not be called after the test has
        // ended.
        return [this](int n) { messages_.push_back(n); };
    }
    std::string Clipboard() const { return svl::Clipboard::PasteString().Bytes(); }

    svl::Application application_;
    std::unique_ptr<platform::x11::Connection> display_ = platform::x11::Connection::Open();
    std::unique_ptr<OfficeBridges> bridges_ = std::unique_ptr<OfficeBridges>(
        new OfficeBridges{BridgeBinding("/nonexistent/libdocbridge.so"),
                          BridgeBinding("/nonexistent/libmailbridge.so")});
    FakeMenus menus_;
    NoHostMenus noMenus_;
    std::vector<int> messages_;
};

TEST_F(HostExchangeTest, TheEditMenuCopiesAndPastesAndTheClipboardIsKept) {
    const TestWindow host(*display_, "Host");
    host.MakeActive();
    HostExchange exchange(display_.get(), *bridges_, menus_);
    EXPECT_EQ(exchange.Offer(host.Id()).selectAllCommand, true);

    EXPECT_EQ(exchange.CaptureHostText(host.Id(), false, Noting()), "house");
    EXPECT_EQ(exchange.CaptureHostText(host.Id(), true, Noting()), "The house is red.");
    // The first capture invokes Copy alone (11); the second invokes Select All and then Copy (13,
    // 11).
    EXPECT_EQ(menus_.invoked, (std::vector<int>{11, 13, 11}));
    EXPECT_EQ(Clipboard(), "keep me");

    EXPECT_TRUE(exchange.ReplaceHostText("La casa es roja.", Noting()));
    EXPECT_EQ(menus_.pasted, "La casa es roja.");
    EXPECT_EQ(Clipboard(), "keep me");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(HostExchangeTest, ACopyOnlyEditMenuCopiesTheSelectionAlone) {
    const TestWindow host(*display_, "Host");
    host.MakeActive();
    // Without Select All a selection can still be copied, but a request for the whole text has to
    // fail rather than return just the selected part.
    menus_.menuBar = HostMenuBar{HostMenuItem{"&Edit", -1, {{"&Copy", 11, {}}}}};
    HostExchange exchange(display_.get(), *bridges_, menus_);
    EXPECT_EQ(exchange.CaptureHostText(host.Id(), false, Noting()), "house");
    EXPECT_EQ(exchange.CaptureHostText(host.Id(), true, Noting()), std::nullopt);
    EXPECT_EQ(messages_, std::vector<int>{kHostNotAvailableString});
    // Emptied so that the next check sees only what the paste reports.
    messages_.clear();
    // Its Edit menu has no Paste item.
    EXPECT_FALSE(exchange.ReplaceHostText("roja", Noting()));
    EXPECT_EQ(messages_, std::vector<int>{kCannotPasteString});
    EXPECT_EQ(Clipboard(), "keep me");
}

TEST_F(HostExchangeTest, AHostThatIsGoneOrMinimisedIsNotAvailable) {
    HostExchange exchange(display_.get(), *bridges_, menus_);
    platform::x11::WindowId gone = 0;
    {
        const TestWindow host(*display_, "Host");
        // Only the id outlives this block; the window object ends with it.
        gone = host.Id();
    }
    EXPECT_EQ(exchange.CaptureHostText(gone, true, Noting()), std::nullopt);
    const TestWindow minimised(*display_, "Host");
    minimised.SetMinimised(true);
    EXPECT_EQ(exchange.CaptureHostText(minimised.Id(), true, Noting()), std::nullopt);
    // One message for each refused capture, and the empty `invoked` below shows that both were
    // refused before any menu command was tried.
    EXPECT_EQ(messages_, (std::vector<int>{kHostNotAvailableString, kHostNotAvailableString}));
    EXPECT_TRUE(menus_.invoked.empty());
    EXPECT_EQ(Clipboard(), "keep me");
}

// A host without readable menus: a text field of this process's toolkit,
// reached through the X server's keyboard.
class KeyboardHostTest : public HostExchangeTest {
protected:
    void SetUp() override {
        // The base class comes first for its display check and clipboard marker. Its
        // `application_` is also constructed before `field_`, as Qt wants an application object
        // before any widget.
        HostExchangeTest::SetUp();
        field_.setText("The house is red.");
        field_.setGeometry(100, 100, 300, 40);
        field_.show();
        // Gives the field time to appear on the server before the focus is moved to it.
        RunEventsFor(200);
        hostId_ = static_cast<platform::x11::WindowId>(field_.winId());
        Focus(hostId_);
    }
    void Focus(platform::x11::WindowId window) {
        // Key chords go to the window with the input focus, so the events run here let the toolkit
        // notice the change before a test sends any.
        platform::x11::SetInputFocus(*display_, window);
        RunEventsFor(200);
    }

    QLineEdit field_;
    platform::x11::WindowId hostId_ = 0;
};

TEST_F(KeyboardHostTest, KeyChordsCopyTheTextAndPasteTheTranslation) {
    // Being the active window is separate from having the input focus, which SetUp has already
    // given the field.
    platform::x11::SetActiveWindow(*display_, hostId_);
    HostExchange exchange(display_.get(), *bridges_, noMenus_);
    const HostOffer offer = exchange.Offer(hostId_);
    EXPECT_TRUE(offer.copyCommand && offer.selectAllCommand);

    EXPECT_EQ(exchange.CaptureHostText(hostId_, true, Noting()), "The house is red.");
    EXPECT_EQ(Clipboard(), "keep me");
    EXPECT_TRUE(exchange.ReplaceHostText("La casa es roja.", Noting()));
    // The capture selected the whole sentence, and the paste replaces that selection instead of
    // adding to the text.
    EXPECT_EQ(field_.text().toStdString(), "La casa es roja.");
    EXPECT_EQ(Clipboard(), "keep me");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(KeyboardHostTest, NothingIsPastedOnceAnotherWindowIsInFront) {
    platform::x11::SetActiveWindow(*display_, hostId_);
    HostExchange exchange(display_.get(), *bridges_, noMenus_);
    EXPECT_EQ(exchange.CaptureHostText(hostId_, true, Noting()), "The house is red.");

    // The capture succeeded, but by the time of the paste another window has both the active state
    // and the focus. The paste must be refused, or the translation would land in the wrong window.
    const TestWindow other(*display_, "Terminal");
    other.MakeActive();
    Focus(other.Id());
    EXPECT_FALSE(exchange.ReplaceHostText("La casa es roja.", Noting()));
    EXPECT_EQ(messages_, std::vector<int>{kHostNotAvailableString});
    EXPECT_EQ(field_.text().toStdString(), "The house is red.");
    EXPECT_EQ(Clipboard(), "keep me");
}

} // namespace
} // namespace hoverly

int main(int argc, char** argv) {
    return platform::x11::RunTestsUnderXvfb(argc, argv);
}
