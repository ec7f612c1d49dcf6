#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "office/hoverly/bridge_binding.h"
#include "office/hoverly/host_menus.h"
#include "office/hoverly/utility_menu.h"

namespace hoverly {

// Shows message n of the utility to the user (its owner is the caller's).
using UtilityMessage = std::function<void(int n)>;

// Moves text between the host (the window the button rides on) and the
// clipboard: through the host's Edit menu where it exposes one, else
// through a bridge that recognises it, else through the keyboard (Ctrl+A,
// Ctrl+C, Ctrl+V sent to the host while it is the active window). The
// user's clipboard is put back afterwards, and nothing is typed or pasted
// into a window other than the host the text came from.
class HostExchange {
public:
    // `display` may be null: only the bridges remain then.
    HostExchange(const platform::x11::Connection* display, OfficeBridges& bridges,
                 HostMenus& menus);

    // What the popup menu may offer for the host: its Edit menu's commands,
    // or the keyboard's for a host without readable menus.
    HostOffer Offer(platform::x11::WindowId host);

    // PrepareClipboard, then CopyHostText: the host's whole text or its
    // selection. Nothing, after the message, when the host is gone, hidden
    // or minimised (9), the host cannot copy (9); an empty text when the
    // host put none on the clipboard. The clipboard is the user's again
    // when it returns.
    std::optional<std::string> CaptureHostText(platform::x11::WindowId host, bool wholeText,
                                               const UtilityMessage& message);

    // ReplaceHostText: pastes `text` over the host's selection (the host the
    // last capture came from). False after the message when the host is no
    // longer the active window or cannot paste (9), has no Edit menu (18) or
    // one without Paste (19).
    bool ReplaceHostText(const std::string& text, const UtilityMessage& message);

private:
    bool IsStillTheHost() const;
    bool CopyByKeyboard(bool wholeText);

    const platform::x11::Connection* display_;
    OfficeBridges& bridges_;
    HostMenus& menus_;
    platform::x11::WindowId host_ = 0;
    std::optional<std::uint32_t> hostProcess_;
};

} // namespace hoverly
