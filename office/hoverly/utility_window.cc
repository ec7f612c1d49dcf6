/*
 * Runs the floating button over the host window in front and carries out its menu. Each timer tick
 * looks for a host, places or hides the button and records the host in the shared state; the menu
 * is rebuilt from that state when it is filled, and a command goes through a table to its handler.
 * Handlers that open a dialog or translate stop the timer and hide the button first, then bring
 * the host forward and start the timer again. Nothing is followed until Start is called.
 */
#include "office/hoverly/utility_window.h"

#include "office/hoverly/about_box.h"
#include "office/hoverly/utility_help.h"
#include "office/hoverly/utility_strings.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/x11/window_facts.h"

namespace hoverly {
const UtilityWindow::CommandEntry UtilityWindow::kCommands[] = {
    {kDirectionCommand, &UtilityWindow::OnDirection},
    {kDocumentCommand, &UtilityWindow::OnTranslate},
    {kSelectionCommand, &UtilityWindow::OnTranslate},
    {kExitCommand, &UtilityWindow::OnExit},
    {kAboutCommand, &UtilityWindow::OnAbout},
    {kHelpCommand, &UtilityWindow::OnHelp},
    {kEnglishCommand, &UtilityWindow::OnLanguage},
    {kFrenchCommand, &UtilityWindow::OnLanguage},
    {kSpanishCommand, &UtilityWindow::OnLanguage},
    {kGermanCommand, &UtilityWindow::OnLanguage},
    {kItalianCommand, &UtilityWindow::OnLanguage},
    {kPortugueseCommand, &UtilityWindow::OnLanguage},
};

// 1014 gives 10, whose strings start at 2000; 1012 has no case of its own and falls to 9, English.
std::int32_t LanguageOfCommand(int command) {
    switch (command) {
    case kFrenchCommand:
        return 12;
    case kSpanishCommand:
        return 10;
    case kGermanCommand:
        return 7;
    case kItalianCommand:
        return 16;
    case kPortugueseCommand:
        return 22;
    default:
        return 9;
    }
}

UtilityWindow::UtilityWindow(UtilityState& state, const platform::x11::Connection* display,
                             OfficeBridges& bridges, UtilityActions& actions)
    : CFloatingButton(kButtonId, "H"), state_(state), display_(display), bridges_(bridges),
      actions_(actions) {
    menu_.SetCommandWindow(this);
    languageMenu_.SetCommandWindow(this);
    SetMenu(
        menu_, [this] { FillMenu(); }, [this] { SetTimer(kFollowTimer, kFollowInterval); });
    Hide();
}

// The state, bridges and actions are held by reference and must outlive the window, since Release
// is called here.
UtilityWindow::~UtilityWindow() {
    KillTimer(kFollowTimer);
    actions_.Release();
}

void UtilityWindow::Start() {
    SetTimer(kFollowTimer, kFollowInterval);
}

void UtilityWindow::OnTimer(std::uintptr_t id) {
    if (id == kFollowTimer)
        FollowForegroundWindow();
}

void UtilityWindow::Hide() {
    ShowWindow(mfc::SW_HIDE);
}

void UtilityWindow::FollowForegroundWindow() {
    if (display_ == nullptr) {
        Hide();
        return;
    }
    const std::optional<ForegroundHost> host =
        ForegroundHostCandidate(*display_, bridges_, [](platform::x11::WindowId window) {
            return mfc::IsOwnTopLevelWindow(window);
        });
    // Hiding leaves state_.host at the last host found, so the command handlers can still act on
    // it after their own Hide.
    if (!host.has_value()) {
        Hide();
        return;
    }
    const ScreenRect place = ButtonPlacement(host->frame, state_.measures);
    ShowAt(place.left, place.top, place.Width(), place.Height());
    state_.host = *host;
}

UtilityMenu UtilityWindow::CurrentMenu() {
    UtilityMenu menu = LoadUtilityMenu(state_.options.language);
    if (state_.options.showLanguageMenu)
        AddLanguageMenu(menu, state_.options.language);
    HostOffer offer = actions_.HostEditCommands(state_.host.window);
    // The bridges are asked only when neither edit command was found and a host has been recorded;
    // one found command is enough to skip them.
    if (!offer.copyCommand && !offer.selectAllCommand && state_.host.window != 0) {
        offer.wordWindow = bridges_.word.Says("DllWord8", state_.host.window);
        offer.mailWindow = bridges_.mail.Says("DllOutlook8", state_.host.window);
    }
    UpdateUtilityMenu(menu, state_.texts, offer);
    return menu;
}

void UtilityWindow::FillMenu() {
    // The menu is open: the button stays where it is meanwhile.
    KillTimer(kFollowTimer);
    for (const MenuEntry& entry : CurrentMenu()) {
        if (entry.separator) {
            menu_.AppendMenu(mfc::MF_SEPARATOR);
        } else if (!entry.submenu.empty()) {
            // The submenu object is a member reused at each opening, so without this the languages
            // would pile up. As there is one such object, the menu can carry one submenu.
            mfc::RemoveAllMenuItems(languageMenu_);
            for (const MenuEntry& item : entry.submenu)
                languageMenu_.AppendMenu(mfc::MF_STRING, item.command, item.text);
            menu_.AppendPopup(languageMenu_, entry.text);
        } else {
            menu_.AppendMenu(mfc::MF_STRING | (entry.grayed ? mfc::MF_GRAYED : 0), entry.command,
                             entry.text);
        }
    }
}

bool UtilityWindow::OnCommand(int id, int) {
    for (const CommandEntry& entry : kCommands) {
        // The id is handed on because Document and Selection share a handler, as do the six
        // languages.
        if (entry.id == id) {
            (this->*entry.handler)(id);
            return true;
        }
    }
    return false;
}

void UtilityWindow::ShowUtilityMessage(int n) {
    // Uses StringResource and not UiString, which would give the text "Get String Error" for a
    // missing string instead of nothing.
    const std::optional<std::string> text = StringResource(StringBase(state_.options.language) + n);
    if (!text.has_value())
        return;
    MessageBox(text->substr(0, 255), state_.texts.windowTitle, mfc::MB_OK | mfc::MB_ICONWARNING);
}

void UtilityWindow::BringHostToFront() {
    if (display_ != nullptr)
        platform::x11::RequestActivation(*display_, state_.host.window);
}

void UtilityWindow::OnDirection(int) {
    // A tick while the dialog is open could show the button again, so the timer rests until the
    // host has been asked to the front.
    KillTimer(kFollowTimer);
    Hide();
    actions_.ChooseDirection(*this);
    Hide();
    BringHostToFront();
    SetTimer(kFollowTimer, kFollowInterval);
}

void UtilityWindow::OnTranslate(int id) {
    KillTimer(kFollowTimer);
    Hide();
    actions_.TranslateHostText(*this, state_.host.window, id == kDocumentCommand);
    Hide();
    BringHostToFront();
    SetTimer(kFollowTimer, kFollowInterval);
}

void UtilityWindow::OnExit(int) {
    KillTimer(kFollowTimer);
    Hide();
    mfc::PostQuitMessage();
}

void UtilityWindow::OnAbout(int) {
    KillTimer(kFollowTimer);
    Hide();
    RunAboutBox(this, state_.options.language);
    Hide();
    BringHostToFront();
    SetTimer(kFollowTimer, kFollowInterval);
}

void UtilityWindow::OnHelp(int) {
    const mfc::CWinApp* application = mfc::AfxGetApp();
    if (application == nullptr || !application->WinHelp(kHelpContents))
        ShowUtilityMessage(kNoHelpString);
}

void UtilityWindow::OnLanguage(int id) {
    state_.options.language = LanguageOfCommand(id);
    // The texts are loaded before the help is registered, which needs the new helpFile. The menu
    // is not touched: CurrentMenu picks up the language the next time it is built.
    state_.texts = LoadUtilityStrings(state_.options.language);
    RegisterUtilityHelp(state_.texts.helpFile, state_.options.language);
}

} // namespace hoverly
