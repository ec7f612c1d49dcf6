/*
 * Joins the two halves of a translation: HostExchange takes the text out of the host window and
 * puts one back, and TranslationRun translates it in between. TranslateHostText captures first,
 * then starts the run with a callback through which the result dialog can replace the host's text.
 * Messages from both halves end up at the UtilityWindow that asked for the action.
 */
#include "office/hoverly/utility_actions.h"

#include "office/hoverly/atspi_host_menus.h"
#include "office/hoverly/host_exchange.h"
#include "office/hoverly/translation_run.h"
#include "office/hoverly/utility_strings.h"
#include "platform/system_name.h"
#include "platform/x11/window_facts.h"

namespace hoverly {
namespace {

// The host window's title in Windows-1252, each character it lacks as '?'.
std::string HostCaption(const platform::x11::Connection* display, platform::x11::WindowId host) {
    // Without a display the caption is empty, and the result's title ends after its fixed words.
    if (display == nullptr)
        return {};
    std::string caption;
    // A title "Report Ω" comes out as "Report ?", since Windows-1252 has no omega.
    platform::Windows1252TextReplacing(
        platform::x11::WindowTitle(*display, host), [](std::uint32_t) { return std::string("?"); },
        caption);
    return caption;
}

// The shipped program: the host's text through HostExchange, translated
// by the server's document run.
class ServerActions : public UtilityActions {
public:
    ServerActions(UtilityState& state, const platform::x11::Connection* display,
                  OfficeBridges& bridges, ServerConnector connect)
        : display_(display), menus_(display), exchange_(display, bridges, menus_),
          run_(state, std::move(connect), [this](int n) {
              // owner_ is read when a message is shown, not when this function is made, so one
              // run_ can serve whichever window made the latest call.
              if (owner_ != nullptr)
                  owner_->ShowUtilityMessage(n);
          }) {}

    HostOffer HostEditCommands(platform::x11::WindowId host) override {
        return exchange_.Offer(host);
    }

    void TranslateHostText(UtilityWindow& owner, platform::x11::WindowId host,
                           bool wholeText) override {
        // Must come before run_ is used: its message function was fixed in the constructor and
        // finds the window only through owner_.
        owner_ = &owner;
        const UtilityMessage message = [&owner](int n) { owner.ShowUtilityMessage(n); };
        const std::optional<std::string> text = exchange_.CaptureHostText(host, wholeText, message);
        // No value means the capture failed, and CaptureHostText had `message` for its own
        // reports. An empty text is a capture that worked but found nothing, which is reported
        // here.
        if (!text.has_value())
            return;
        if (text->empty()) {
            message(kNoTextString);
            return;
        }
        run_.TranslateText(&owner, *text, HostCaption(display_, host),
                           [this, message](const std::string& translation) {
                               return exchange_.ReplaceHostText(translation, message);
                           });
    }

    void ChooseDirection(UtilityWindow& owner) override {
        owner_ = &owner;
        // The answer can be dropped because a chosen direction is already stored in the shared
        // UtilityState.
        run_.ChooseDirection(&owner);
    }

    void Release() override { run_.Release(); }

private:
    const platform::x11::Connection* display_;
    // Members are built in the order declared, so menus_ has to stand before exchange_, whose
    // constructor is given it.
    AtspiHostMenus menus_;
    HostExchange exchange_;
    UtilityWindow* owner_ = nullptr;
    TranslationRun run_;
};

} // namespace

std::unique_ptr<UtilityActions> MakeUtilityActions(UtilityState& state,
                                                   const platform::x11::Connection* display,
                                                   OfficeBridges& bridges,
                                                   ServerConnector connect) {
    return std::make_unique<ServerActions>(state, display, bridges, std::move(connect));
}

} // namespace hoverly
