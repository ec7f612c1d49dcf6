/*
 * Carries text out of the host and back into it by way of the clipboard. A capture records the
 * host's window and process, and a later replacement works on that recorded host, so a capture has
 * to come first. Both save the user's clipboard, bring the host to the front, choose one route
 * (menu, bridge or keyboard) and wait with events running. A route that was chosen and fails ends
 * in a message; no other route is tried after it.
 */
#include "office/hoverly/host_exchange.h"

#include "office/hoverly/clipboard_keeper.h"
#include "office/hoverly/utility_strings.h"
#include "platform/ui/clipboard.h"
#include "platform/x11/key_chord.h"
#include "platform/x11/window_facts.h"

namespace hoverly {
namespace {

// How long the host has to put its text on the clipboard, to become the
// active window again, and to read the clipboard for a paste.
constexpr int kCopyWait = 2000;
constexpr int kActivationWait = 500;
constexpr int kPasteWait = 300;

} // namespace

HostExchange::HostExchange(const platform::x11::Connection* display, OfficeBridges& bridges,
                           HostMenus& menus)
    : display_(display), bridges_(bridges), menus_(menus) {}

HostOffer HostExchange::Offer(platform::x11::WindowId host) {
    HostOffer offer;
    if (host == 0)
        return offer;
    // A readable menu bar settles the offer alone: without a usable Copy in its Edit menu neither
    // command is set, and the keyboard is not offered instead.
    if (const std::optional<HostMenuBar> menuBar = menus_.MenuBar(host)) {
        if (const std::optional<EditCommands> commands = FindHostEditCommands(*menuBar)) {
            offer.copyCommand = commands->copy != 0;
            offer.selectAllCommand = commands->selectAll != 0;
        }
        return offer;
    }
    // No menus to read: the keyboard copies from any window of another
    // program that the button rides on, unless a bridge claims it.
    if (display_ != nullptr && !bridges_.word.Says("DllWord8", host) &&
        !bridges_.mail.Says("DllOutlook8", host)) {
        offer.copyCommand = true;
        offer.selectAllCommand = true;
    }
    return offer;
}

// The process is compared as well as the window, because X11 can give the id of a destroyed window
// to a new one. With no active window the first comparison already fails.
bool HostExchange::IsStillTheHost() const {
    if (display_ == nullptr || platform::x11::ActiveWindow(*display_) != host_)
        return false;
    return platform::x11::WindowProcess(*display_, host_) == hostProcess_;
}

bool HostExchange::CopyByKeyboard(bool wholeText) {
    if (!IsStillTheHost())
        return false;
    if (wholeText && !platform::x11::SendControlChord(*display_, 'a'))
        return false;
    // The active window can change after Ctrl+A, so the host is tested again before Ctrl+C goes
    // out.
    return IsStillTheHost() && platform::x11::SendControlChord(*display_, 'c');
}

std::optional<std::string> HostExchange::CaptureHostText(platform::x11::WindowId host,
                                                         bool wholeText,
                                                         const UtilityMessage& message) {
    // PrepareClipboard: the host must still be there to copy from.
    const std::optional<platform::x11::WindowFacts> facts =
        display_ == nullptr ? std::nullopt : platform::x11::DescribeWindow(*display_, host);
    if (!facts.has_value() || !facts->viewable || facts->minimised) {
        message(kHostNotAvailableString);
        return std::nullopt;
    }
    // Kept for ReplaceHostText, and set even when the copy below then fails.
    host_ = host;
    hostProcess_ = platform::x11::WindowProcess(*display_, host);
    // Must come before the clipboard is overwritten. From here each return gives the user's text
    // back, through the destructor where Restore is not reached.
    ClipboardKeeper keeper;
    // Takes the user's old text off the clipboard, so that WaitForClipboardText cannot mistake it
    // for the host's copy.
    svl::Clipboard::CopyString("");
    platform::x11::RequestActivation(*display_, host);

    // CopyHostText: the Edit menu, a bridge, or the keyboard.
    bool copied = false;
    const std::optional<HostMenuBar> menuBar = menus_.MenuBar(host);
    const std::optional<EditCommands> commands =
        menuBar.has_value() ? FindHostEditCommands(*menuBar) : std::nullopt;
    // A menu with Copy but no Select All cannot serve the whole text; a bridge may then, but the
    // keyboard is left to hosts without a readable menu bar.
    if (commands.has_value() && (!wholeText || commands->selectAll != 0)) {
        copied = (!wholeText || menus_.Invoke(host, commands->selectAll)) &&
                 menus_.Invoke(host, commands->copy);
    } else if (bridges_.word.Says("DllWord8", host)) {
        copied = bridges_.word.Call(wholeText ? "DllWordCopyAll" : "DllWordCopy") == 0;
    } else if (bridges_.mail.Says("DllOutlook8", host)) {
        // Through the mail bridge only the whole text can be copied; a request for the selection
        // ends as not copied.
        copied = wholeText && bridges_.mail.Call("DllOutlookCopyAll") == 0;
    } else if (!menuBar.has_value()) {
        // At most ten turns of 50 milliseconds. Running out of time needs no check here, since
        // CopyByKeyboard tests the host itself.
        for (int waited = 0; waited < kActivationWait && !IsStillTheHost(); waited += 50)
            RunEventsFor(50);
        copied = CopyByKeyboard(wholeText);
    }
    if (!copied) {
        message(kHostNotAvailableString);
        return std::nullopt;
    }
    std::string text = WaitForClipboardText(kCopyWait);
    keeper.Restore();
    return text;
}

bool HostExchange::ReplaceHostText(const std::string& text, const UtilityMessage& message) {
    ClipboardKeeper keeper;
    svl::Clipboard::CopyString(text);
    if (display_ != nullptr) {
        platform::x11::RequestActivation(*display_, host_);
        for (int waited = 0; waited < kActivationWait && !IsStillTheHost(); waited += 50)
            RunEventsFor(50);
    }
    // This also guards the uses of `*display_` below: IsStillTheHost is false for a null display,
    // so without one nothing is pasted, not even through a bridge.
    if (!IsStillTheHost()) {
        message(kHostNotAvailableString);
        return false;
    }
    bool pasted = false;
    const std::optional<HostMenuBar> menuBar = menus_.MenuBar(host_);
    const std::optional<int> paste =
        menuBar.has_value() ? FindPasteCommand(*menuBar) : std::nullopt;
    // A Paste command that would wait for our clipboard is not invoked; its presence still shows
    // that the host can paste, and Ctrl+V does it.
    if (paste.has_value() && *paste != 0 && menus_.CanPasteByMenu()) {
        pasted = menus_.Invoke(host_, *paste);
    } else if (paste.has_value() && *paste != 0) {
        pasted = platform::x11::SendControlChord(*display_, 'v');
    } else if (bridges_.word.Says("DllWord8", host_)) {
        pasted = bridges_.word.Call("DllWordPaste") == 0;
    } else if (bridges_.mail.Says("DllOutlook8", host_)) {
        pasted = bridges_.mail.Call("DllOutlookPaste") == 0;
    } else if (menuBar.has_value()) {
        // `paste` is 0 here for an Edit menu without a usable Paste, and has no value when there
        // is no Edit menu.
        message(paste.has_value() ? kCannotPasteString : kDocumentGoneString);
        return false;
    } else {
        pasted = platform::x11::SendControlChord(*display_, 'v');
    }
    if (!pasted) {
        message(kHostNotAvailableString);
        return false;
    }
    // The host reads the clipboard once it handles the paste.
    RunEventsFor(kPasteWait);
    keeper.Restore();
    return true;
}

} // namespace hoverly
