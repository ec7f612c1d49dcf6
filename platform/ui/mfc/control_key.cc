/*
 * Builds a control's key from its kind and identifier, and places it inside the parent's key when
 * the parent's widget carries one.
 */
#include "platform/ui/mfc/control_key.h"

#include "platform/ui/mfc/wnd.h"
#include "platform/ui/window_ids.h"

namespace mfc {

svl::ResId ControlKeyIn(const CWnd& parent, svl::ResType type, int id) {
    // The identifier is cut to 16 bits, so -1 becomes 65535.
    svl::ResId key{type, static_cast<std::uint16_t>(id)};
    svl::ResId parent_key;
    if (parent.GetWidget() != nullptr && svl::WidgetResId(*parent.GetWidget(), parent_key))
        key = key.In(parent_key);
    return key;
}

} // namespace mfc
