// Saving the browser's page when the Chromium bridge must fetch it from the
// web (the stand-in browser gives no DOM): the window stays at the user's
// command while the page comes, a progress dialog shows how much has come
// and gives the save up, and a failed fetch says why. The pages come from a
// local HTTP server; the layer's clock is moved on by the test while real
// time passes for the transfer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/shared_library.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/loopback_http_server.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"
#include "web/core/registry_key.h"
#include "web/program/options_dialogs.h"
#include "web/program/tests/chromium_program_home.h"
#include "web/program/translator_window.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using svl::ResId;
using svl::ResType;

constexpr ResId kWindow{ResType::kModalDialog, kTranslatorDialog};
constexpr ResId kProgress{ResType::kModelessDialog, kSaveProgressDialog};

ResId Control(ResType type, int id, ResId dialog) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(dialog);
}

class PageSaveTest : public ::testing::Test {
protected:
    // Runs the window with the browser showing `address`, whose DOM cannot
    // be had; `action` runs once the window shows, then it closes.
    void Run(const std::string& address, const std::function<void(CTranslatorWindow&)>& action) {
        ::setenv("FAKE_BROWSER_URL", address.c_str(), 1);
        ::setenv("FAKE_BROWSER_NO_DOM", "1", 1);
        WriteProductSetting(platform::RegistryRoot::kCurrentUser, "BrowserCommand", FAKE_BROWSER);
        svl::Application application;
        mfc::CWinApp app("Pagevox");
        driver_ = std::make_unique<svl::testing::UiDriver>();
        {
            CTranslatorWindow window(home_.Paths());
            driver_->WhenShown(kWindow, [&] {
                action(window);
                driver_->Close(kWindow);
            });
            window.DoModal();
        }
        driver_.reset();
    }

    // Moves the layer's clock on 20 ms at a time, real time passing for the
    // transfer, until `done` holds; false after some 20 seconds.
    bool Wait(const std::function<bool()>& done) {
        for (int step = 0; step < 4000 && !done(); ++step) {
            driver_->AdvanceClock(20);
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }

    // The calls the window made of the core (the stand-in's log), while the
    // window holds the core.
    std::string CoreLog() const {
        const platform::SharedLibrary core((home_.Path() / "program/libPvSpa.so").string());
        const auto log = reinterpret_cast<const char* (*)()>(core.FindSymbol("StubCoreLog"));
        return log != nullptr ? log() : "no log";
    }

    std::string LastBox() const {
        return driver_->Boxes().empty() ? std::string() : driver_->Boxes().back().text.Bytes();
    }

    // The program's temporary pages still there.
    std::vector<std::string> TemporaryPages() const {
        std::vector<std::string> pages;
        for (const auto& entry : fs::recursive_directory_iterator(home_.Path()))
            if (entry.is_regular_file() && entry.path().filename().string().rfind("htm", 0) == 0)
                pages.push_back(entry.path().string());
        return pages;
    }

    EnvironmentGuard environment_{"PATH",   "XDG_CONFIG_HOME",  "XDG_DATA_HOME",
                                  "TMPDIR", "FAKE_BROWSER_URL", "FAKE_BROWSER_NO_DOM"};
    ChromiumProgramHome home_;
    std::unique_ptr<svl::testing::UiDriver> driver_;
};

TEST_F(PageSaveTest, ASlowPageIsGivenUpFromTheProgressDialogAndNothingIsSaved) {
    // The page's first bytes, then a blank now and then until the client
    // has gone: it never arrives whole.
    std::atomic<bool> client_gone{false};
    LoopbackHttpServer server([&](const std::string&, const LoopbackHttpServer::Send& send,
                                  const std::atomic<bool>& stopping) {
        send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n<html>");
        while (!stopping && send(std::string(64, ' ')))
            std::this_thread::sleep_for(5ms);
        client_gone = !stopping;
    });
    const std::string address = server.Url("/slow.htm");
    Run(address, [&](CTranslatorWindow& window) {
        driver_->Click(Control(ResType::kPushButton, kTranslateButton, kWindow));
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kSaving) << "the fetch has begun";
        const ResId progress_text = Control(ResType::kFixedText, kSaveProgressText, kProgress);
        ASSERT_TRUE(Wait([&] {
            return driver_->IsVisible(kProgress) &&
                   driver_->GetText(progress_text).Bytes().find(" recibidos") != std::string::npos;
        })) << driver_->GetText(progress_text).Bytes();
        EXPECT_EQ(
            driver_->GetText(Control(ResType::kFixedText, kSaveAddressText, kProgress)).Bytes(),
            address);
        // The window takes commands while the page comes.
        driver_->Click(Control(ResType::kPushButton, kTranslateButton, kWindow));
        EXPECT_EQ(LastBox(), "El menu Translate ha sido llamado dos veces");

        driver_->Click(Control(ResType::kPushButton, mfc::IDCANCEL, kProgress));
        EXPECT_EQ(LastBox(), "Se ha cancelado la descarga de la p\xE1gina " + address +
                                 ": no se ha guardado nada.");
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kIdle);
        EXPECT_FALSE(driver_->IsVisible(kProgress));
        EXPECT_TRUE(TemporaryPages().empty());
        // The transfer itself has ended: the server finds its client gone.
        for (int round = 0; round < 2000 && !client_gone; ++round)
            std::this_thread::sleep_for(5ms);
        EXPECT_TRUE(client_gone);
        // Nothing of the save comes any more.
        const std::size_t boxes = driver_->Boxes().size();
        driver_->AdvanceClock(1000);
        EXPECT_EQ(driver_->Boxes().size(), boxes);
        EXPECT_EQ(CoreLog().find("PVTranslatePage"), std::string::npos) << CoreLog();
    });
}

TEST_F(PageSaveTest, AFetchThatFailsSaysWhyAndNothingIsTranslated) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    const std::string address = server.Url("/missing");
    Run(address, [&](CTranslatorWindow& window) {
        driver_->Click(Control(ResType::kPushButton, kTranslateButton, kWindow));
        ASSERT_TRUE(Wait([&] { return !driver_->Boxes().empty(); }));
        EXPECT_EQ(LastBox(), "No se ha podido guardar la p\xE1gina " + address +
                                 ": el servidor respondi\xF3 con el estado HTTP 404 (Not Found).");
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kIdle);
        EXPECT_FALSE(driver_->IsVisible(kProgress));
        EXPECT_TRUE(TemporaryPages().empty());
        EXPECT_EQ(CoreLog().find("PVTranslatePage"), std::string::npos) << CoreLog();
    });
}

} // namespace
