/*
 * Hands the link its text table, its message boxes and a callback that pumps waiting window
 * messages.
 */
#include "office/lvwp32/addin_services.h"

#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/message_pump.h"
#include "platform/ui/mfc/win_app.h"

word::LinkServices AddinLinkServices(const word::LinkStrings& strings) {
    word::LinkServices services;
    // Only the address is kept, so the table must outlive whatever uses these services.
    services.strings = &strings;
    services.show_box = [](const std::string& text, const std::string& caption, std::uint32_t style,
                           std::int32_t) {
        const mfc::CToolkitScope toolkit;
        if (!toolkit.IsReady()) {
            return 0;
        }
        return mfc::MessageBox(nullptr, text, caption, style);
    };
    services.dispatch_message = [] {
        mfc::PumpWaitingMessages();
        return false;
    };
    return services;
}
