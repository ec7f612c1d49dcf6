/*
 * Loads the built bridge modules and calls their exported entries by name, with X windows, the
 * clipboard and a test office host that runs as a separate program on the session bus. Two builds
 * of each bridge are loaded: the bus builds, which reach that host, and the shipped ones, which
 * must answer 1 even while it runs. The host tests set its state with Configure, call entries,
 * then compare the answers, the clipboard and the body or call log the host reports.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "office/bridges/office_host_bus.h"
#include "platform/dbus/bus_connection.h"
#include "platform/shared_library.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/viewer_process.h"
#include "platform/x11/testing/test_window.h"
#include "platform/x11/testing/xvfb_server.h"

namespace office {
namespace {

using WindowTest = std::int32_t (*)(std::uint32_t);
using Operation = std::int32_t (*)();

// One bridge module, loaded by its full name as the floating utility does.
class Bridge {
public:
    explicit Bridge(const char* path) : library_(path) {}
    bool IsLoaded() const { return library_.IsLoaded(); }
    // The module must export the name, since the address found is called as it is.
    std::int32_t Test(const char* name, std::uint32_t window) const {
        return reinterpret_cast<WindowTest>(library_.FindSymbol(name))(window);
    }
    std::int32_t Call(const char* name) const {
        return reinterpret_cast<Operation>(library_.FindSymbol(name))();
    }
    bool Exports(const char* name) const { return library_.FindSymbol(name) != nullptr; }

private:
    platform::SharedLibrary library_;
};

// The test office host, started for one test and ended with it.
class FakeOffice {
public:
    // The process can exist before it answers on the bus, so the Log method is called up to 100
    // times, 50 ms apart, until it succeeds. Without a bus or a started program ready_ stays
    // false, and the tests assert Ready() before they go on.
    FakeOffice() {
        std::string error;
        bus_ = BusConnection::OpenSessionBus(error);
        if (bus_ == nullptr || platform::StartProgram(LV_FAKEOFFICE, {}, processId_) !=
                                   platform::ViewerStatus::kStarted)
            return;
        for (int attempt = 0; attempt < 100 && !ready_; ++attempt) {
            ready_ = Call("Log", {}, "s").ok();
            if (!ready_)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~FakeOffice() { Stop(); }

    bool Ready() const { return ready_; }
    // A failing member of 0 is what the tests pass when no call is to fail. The assertion ends
    // only this method, so the test itself runs on after a failure.
    void Configure(const std::string& body, bool itemWindow, std::int32_t failingMember) {
        ASSERT_TRUE(Call("Configure", {BusTextOf(body), itemWindow, failingMember}, "").ok());
    }
    // A failed call becomes a text that no test expects, so the comparison fails and shows it.
    std::string Text(const char* method) {
        const BusReply reply = Call(method, {}, "s");
        return reply.ok() ? Windows1252OfBusText(std::get<std::u16string>(reply.results.at(0)))
                          : "(no answer)";
    }
    // Waits up to about five seconds for the process to be gone, so that a later host does not
    // meet this one on the bus. Setting processId_ to -1 makes the destructor's call do nothing
    // after a test has already stopped the host.
    void Stop() {
        if (processId_ <= 0)
            return;
        platform::EndProgram(processId_);
        for (int attempt = 0; attempt < 100 && platform::IsProgramRunning(processId_); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        processId_ = -1;
    }

private:
    BusReply Call(const char* method, const std::vector<BusValue>& arguments,
                  const std::string& outSignature) {
        return bus_->Call(kOfficeHostBusName, kOfficeHostPath, kOfficeHostInterface, method,
                          arguments, outSignature, std::chrono::seconds(5));
    }

    std::unique_ptr<BusConnection> bus_;
    int processId_ = -1;
    bool ready_ = false;
};

class BridgeExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mail_.IsLoaded() && word_.IsLoaded() && shippedMail_.IsLoaded() &&
                    shippedWord_.IsLoaded());
        // A known text on the clipboard lets a test show that an entry left it alone.
        svl::Clipboard::CopyString("keep me");
    }
    std::string Clipboard() const { return svl::Clipboard::PasteString().Bytes(); }

    // Members are built in this order, so the application exists before the modules load and is
    // destroyed after them.
    svl::Application application_;
    Bridge mail_{LV_MAILBRIDGE_BUS};
    Bridge word_{LV_DOCBRIDGE_BUS};
    Bridge shippedMail_{LV_MAILBRIDGE};
    Bridge shippedWord_{LV_DOCBRIDGE};
};

TEST_F(BridgeExportsTest, ModulesExportTheirEntries) {
    for (const char* name :
         {"DllOutlook8", "DllOutlookReady", "DllOutlookCopyAll", "DllOutlookPaste"})
        EXPECT_TRUE(shippedMail_.Exports(name)) << name;
    for (const char* name : {"DllWord8", "DllWordCopy", "DllWordCopyAll", "DllWordPaste"})
        EXPECT_TRUE(shippedWord_.Exports(name)) << name;
}

TEST_F(BridgeExportsTest, WindowClassesAreComparedExactly) {
    const std::unique_ptr<platform::x11::Connection> display = platform::x11::Connection::Open();
    ASSERT_NE(display, nullptr);
    struct Case {
        const char* windowClass;
        std::int32_t outlook;
        std::int32_t word;
    };
    // The near misses are one character longer, one shorter, or differ only in case, so a prefix
    // match or a comparison that ignores case would fail here.
    const Case cases[] = {
        {"rctrl_renwnd32", 0, 1}, {"rctrl_renwnd32x", 1, 1}, {"rctrl_renwnd3", 1, 1},
        {"OpusApp", 1, 0},        {"OpusAppX", 1, 1},        {"opusapp", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowClass);
        const platform::x11::TestWindow window(*display, c.windowClass);
        for (const Bridge* bridge : {&mail_, &shippedMail_})
            EXPECT_EQ(bridge->Test("DllOutlook8", window.Id()), c.outlook);
        for (const Bridge* bridge : {&word_, &shippedWord_})
            EXPECT_EQ(bridge->Test("DllWord8", window.Id()), c.word);
    }
    // The inner block destroys its window, which leaves an id that was valid a moment ago. The
    // entry must answer 1 for it rather than fail in some other way.
    platform::x11::WindowId gone = 0;
    {
        const platform::x11::TestWindow window(*display, "OpusApp");
        gone = window.Id();
    }
    EXPECT_EQ(shippedWord_.Test("DllWord8", gone), 1);
    EXPECT_EQ(shippedMail_.Test("DllOutlook8", 0), 1);
}

TEST_F(BridgeExportsTest, ShippedBridgesFindNoApplication) {
    // The host runs here so that the answers of 1 cannot be put down to its absence.
    FakeOffice office;
    ASSERT_TRUE(office.Ready());
    for (const char* name : {"DllOutlookReady", "DllOutlookCopyAll", "DllOutlookPaste"})
        EXPECT_EQ(shippedMail_.Call(name), 1) << name;
    for (const char* name : {"DllWordCopy", "DllWordCopyAll", "DllWordPaste"})
        EXPECT_EQ(shippedWord_.Call(name), 1) << name;
    EXPECT_EQ(Clipboard(), "keep me");
    // Hola is the body the host starts with, and the empty log shows that no member call reached
    // it.
    EXPECT_EQ(office.Text("Body"), "Hola");
    EXPECT_EQ(office.Text("Log"), "");
}

TEST_F(BridgeExportsTest, MailBridgeThroughTheTestHost) {
    FakeOffice office;
    ASSERT_TRUE(office.Ready());

    office.Configure("Hola", true, 0);
    EXPECT_EQ(mail_.Call("DllOutlookReady"), 0);
    EXPECT_EQ(mail_.Call("DllOutlookCopyAll"), 0);
    EXPECT_EQ(Clipboard(), "Hola");

    // An empty body counts as not ready, yet copying it succeeds and empties the clipboard.
    office.Configure("", true, 0);
    EXPECT_EQ(mail_.Call("DllOutlookReady"), 1);
    EXPECT_EQ(mail_.Call("DllOutlookCopyAll"), 0);
    EXPECT_EQ(Clipboard(), "");

    // The clipboard is still empty from the copy above, so this paste must answer 1 and keep the
    // body.
    office.Configure("cuerpo", true, 0);
    EXPECT_EQ(mail_.Call("DllOutlookPaste"), 1);
    EXPECT_EQ(office.Text("Body"), "cuerpo");
    // The bytes F1 and 80 cross the bus as U+00F1 and U+20AC and must come back as the same single
    // bytes.
    svl::Clipboard::CopyString("Se\xF1or \x80");
    EXPECT_EQ(mail_.Call("DllOutlookPaste"), 0);
    EXPECT_EQ(office.Text("Body"), "Se\xF1or \x80");

    office.Configure("Hola", false, 0);
    svl::Clipboard::CopyString("keep me");
    EXPECT_EQ(mail_.Call("DllOutlookCopyAll"), 1);
    EXPECT_EQ(Clipboard(), "keep me");
}

TEST_F(BridgeExportsTest, WordBridgeThroughTheTestHost) {
    FakeOffice office;
    ASSERT_TRUE(office.Ready());

    office.Configure("", true, 0);
    EXPECT_EQ(word_.Call("DllWordCopyAll"), 0);
    // Copying everything takes three calls in this order, the first with the range from 0 to the
    // largest 32-bit integer.
    EXPECT_EQ(office.Text("Log"), "100(0,2147483647) 65535 120");
    // Configuring again starts a new log, so the next one holds only the copy and the paste.
    office.Configure("", true, 0);
    EXPECT_EQ(word_.Call("DllWordCopy"), 0);
    EXPECT_EQ(word_.Call("DllWordPaste"), 0);
    EXPECT_EQ(office.Text("Log"), "120 121");

    // Both copies end with member 120 and so fail, while the paste calls 121 and still succeeds.
    office.Configure("", true, 120);
    EXPECT_EQ(word_.Call("DllWordCopy"), 1);
    EXPECT_EQ(word_.Call("DllWordCopyAll"), 1);
    EXPECT_EQ(word_.Call("DllWordPaste"), 0);

    // With the host gone the window test still answers 0, because it looks at the window's class
    // and not at the host.
    office.Stop();
    const std::unique_ptr<platform::x11::Connection> display = platform::x11::Connection::Open();
    const platform::x11::TestWindow window(*display, "OpusApp");
    EXPECT_EQ(word_.Test("DllWord8", window.Id()), 0);
    for (const char* name : {"DllWordCopy", "DllWordCopyAll", "DllWordPaste"})
        EXPECT_EQ(word_.Call(name), 1) << name;
    for (const char* name : {"DllOutlookReady", "DllOutlookCopyAll", "DllOutlookPaste"})
        EXPECT_EQ(mail_.Call(name), 1) << name;
    // The word entries only ask the host to copy and the mail copy failed, so the text from SetUp
    // is still there.
    EXPECT_EQ(Clipboard(), "keep me");
}

} // namespace
} // namespace office

int main(int argc, char** argv) {
    return platform::x11::RunTestsUnderXvfb(argc, argv);
}
