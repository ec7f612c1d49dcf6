/*
 * Decides whether a window may carry the button and hands back its id with its frame copied into a
 * ScreenRect. The active window is looked up first and then passes the same test as a window given
 * directly; nothing is kept between calls.
 */
#include "office/hoverly/foreground_host.h"

namespace hoverly {

std::optional<ForegroundHost>
HostCandidate(const platform::x11::Connection& connection, platform::x11::WindowId window,
              OfficeBridges& bridges, const std::function<bool(platform::x11::WindowId)>& isOwn) {
    const std::optional<platform::x11::WindowFacts> facts =
        platform::x11::DescribeWindow(connection, window);
    // A window that fails here is rejected before `isOwn` or a bridge is asked about it.
    if (!facts.has_value() || !facts->viewable || facts->minimised)
        return std::nullopt;
    const bool otherProgramsWindow =
        facts->kind == platform::x11::WindowKind::kNormal && !isOwn(window);
    // A window of our own, or one that is not normal, can still qualify when a bridge recognises
    // it.
    if (!otherProgramsWindow && !bridges.word.Says("DllWord8", window) &&
        !bridges.mail.Says("DllOutlook8", window))
        return std::nullopt;
    const platform::x11::WindowFrame& frame = facts->frame;
    return ForegroundHost{window, ScreenRect{frame.left, frame.top, frame.right, frame.bottom}};
}

std::optional<ForegroundHost>
ForegroundHostCandidate(const platform::x11::Connection& connection, OfficeBridges& bridges,
                        const std::function<bool(platform::x11::WindowId)>& isOwn) {
    const std::optional<platform::x11::WindowId> active = platform::x11::ActiveWindow(connection);
    if (!active.has_value())
        return std::nullopt;
    return HostCandidate(connection, *active, bridges, isOwn);
}

} // namespace hoverly
