#pragma once

#include <cstdint>
#include <memory>

#include "office/hoverly/bridge_binding.h"
#include "office/hoverly/button_layout.h"
#include "office/hoverly/foreground_host.h"
#include "office/hoverly/utility_menu.h"
#include "office/hoverly/utility_settings.h"
#include "platform/ui/mfc/floating_button.h"
#include "platform/ui/mfc/menu.h"

namespace platform::x11 {
class Connection;
}

namespace hoverly {

class UtilityWindow;

// What the menu's translation items do with the host; the host exchange and
// the translation run fill it in.
class UtilityActions {
public:
    virtual ~UtilityActions() = default;
    // FindHostEditCommands: the Copy and Select All commands of the host's
    // Edit menu, when it has one that can be read.
    virtual HostOffer HostEditCommands(platform::x11::WindowId host) = 0;
    // TranslateHostText: the host's whole text or its selection through the
    // translation run; messages are owned by `owner`.
    virtual void TranslateHostText(UtilityWindow& owner, platform::x11::WindowId host,
                                   bool wholeText) = 0;
    // The direction dialog, modal over `owner`.
    virtual void ChooseDirection(UtilityWindow& owner) = 0;
    // Called when the button window goes: the automation client is closed.
    virtual void Release() = 0;
};

// The state of the program, one instance a desktop.
struct UtilityState {
    StartOptions options;
    UtilityTexts texts;
    // The chosen direction of the server, -1 before the first choice.
    int currentDirection = -1;
    ButtonMeasures measures;
    // The foreground window the button was last placed on.
    ForegroundHost host;
};

// The button window: it follows the window in front every 100 ms (timer
// 101), opens the popup menu on a left click and carries out its commands
// through a command table.
class UtilityWindow : public mfc::CFloatingButton {
public:
    static constexpr std::uintptr_t kFollowTimer = 101;
    static constexpr std::uint32_t kFollowInterval = 100;
    // The key of the button for the test driver: (kPushButton, 1000).
    static constexpr int kButtonId = 1000;

    // `display` may be null (no X server: the button never shows).
    UtilityWindow(UtilityState& state, const platform::x11::Connection* display,
                  OfficeBridges& bridges, UtilityActions& actions);
    ~UtilityWindow() override;

    // Starts following the window in front.
    void Start();
    // FollowForegroundWindow: places the button on the host's title bar, or
    // hides it.
    void FollowForegroundWindow();
    // UpdateUtilityMenu's menu as it would show now.
    UtilityMenu CurrentMenu();

    bool OnCommand(int id, int code) override;
    // ShowUtilityMessage: string n in a box with the window title as caption
    // and the warning icon; nothing when the string is missing.
    void ShowUtilityMessage(int n);

    UtilityState& State() { return state_; }
    OfficeBridges& Bridges() { return bridges_; }
    // Brings the host to the front.
    void BringHostToFront();

protected:
    void OnTimer(std::uintptr_t id) override;

private:
    struct CommandEntry {
        int id;
        void (UtilityWindow::*handler)(int id);
    };
    static const CommandEntry kCommands[];

    void FillMenu();
    void OnDirection(int id);
    void OnTranslate(int id);
    void OnExit(int id);
    void OnAbout(int id);
    void OnHelp(int id);
    void OnLanguage(int id);
    void Hide();

    UtilityState& state_;
    const platform::x11::Connection* display_;
    OfficeBridges& bridges_;
    UtilityActions& actions_;
    mfc::CMenu menu_;
    mfc::CMenu languageMenu_;
};

// The interface language that a language command (1012 to 1017) chooses.
std::int32_t LanguageOfCommand(int command);

} // namespace hoverly
