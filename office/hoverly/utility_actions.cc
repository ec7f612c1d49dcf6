#include "office/hoverly/utility_actions.h"

#include "office/hoverly/host_exchange.h"
#include "office/hoverly/utility_strings.h"

namespace hoverly {
namespace {

// The shipped program: the host's text through HostExchange; what becomes
// of it is the translation run's.
class HostExchangeActions : public UtilityActions {
public:
    HostExchangeActions(const platform::x11::Connection* display, OfficeBridges& bridges)
        : exchange_(display, bridges, menus_) {}

    HostOffer HostEditCommands(platform::x11::WindowId host) override {
        return exchange_.Offer(host);
    }
    void TranslateHostText(UtilityWindow& owner, platform::x11::WindowId host,
                           bool wholeText) override {
        const UtilityMessage message = [&owner](int n) { owner.ShowUtilityMessage(n); };
        const std::optional<std::string> text = exchange_.CaptureHostText(host, wholeText, message);
        if (!text.has_value())
            return;
        if (text->empty()) {
            message(kNoTextString);
            return;
        }
        message(kCannotStartString);
    }
    void ChooseDirection(UtilityWindow& owner) override {
        owner.ShowUtilityMessage(kNoServerString);
    }
    void Release() override {}

private:
    NoHostMenus menus_;
    HostExchange exchange_;
};

} // namespace

std::unique_ptr<UtilityActions> MakeUtilityActions(const platform::x11::Connection* display,
                                                   OfficeBridges& bridges) {
    return std::make_unique<HostExchangeActions>(display, bridges);
}

} // namespace hoverly
