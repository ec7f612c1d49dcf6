#include "office/hoverly/utility_actions.h"

#include "office/hoverly/utility_strings.h"

namespace hoverly {
namespace {

// Until the host's menus can be read, the bridges decide what the menu
// offers, and a translation reports the host as not available.
class BridgeOnlyActions : public UtilityActions {
public:
    HostOffer HostEditCommands(platform::x11::WindowId) override { return {}; }
    void TranslateHostText(UtilityWindow& owner, platform::x11::WindowId, bool) override {
        owner.ShowUtilityMessage(kHostNotAvailableString);
    }
    void ChooseDirection(UtilityWindow& owner) override {
        owner.ShowUtilityMessage(kNoServerString);
    }
    void Release() override {}
};

} // namespace

std::unique_ptr<UtilityActions> MakeUtilityActions() {
    return std::make_unique<BridgeOnlyActions>();
}

} // namespace hoverly
