/*
 * Keeps a resource key on a toolkit widget as four dynamic properties and rebuilds it from them.
 * Writer and reader share the property names and go through int, so a change to one needs the same
 * change in the other.
 */
#include "platform/ui/window_ids.h"

#include <QVariant>

namespace svl {
namespace {

constexpr const char* kTypeProperty = "svlResType";
constexpr const char* kIdProperty = "svlResId";
constexpr const char* kParentTypeProperty = "svlParentType";
constexpr const char* kParentIdProperty = "svlParentId";

} // namespace

void MarkWidget(QWidget& widget, ResId id) {
    widget.setProperty(kTypeProperty, static_cast<int>(id.type));
    widget.setProperty(kIdProperty, static_cast<int>(id.id));
    widget.setProperty(kParentTypeProperty, static_cast<int>(id.parent_type));
    widget.setProperty(kParentIdProperty, static_cast<int>(id.parent_id));
}

bool WidgetResId(const QWidget& widget, ResId& id) {
    const QVariant type = widget.property(kTypeProperty);
    const QVariant number = widget.property(kIdProperty);
    // A property never set reads as an invalid QVariant; `id` is then left untouched. The parent's
    // two properties are not checked.
    if (!type.isValid() || !number.isValid())
        return false;
    id = {static_cast<ResType>(type.toInt()), static_cast<std::uint16_t>(number.toInt()),
          static_cast<ResType>(widget.property(kParentTypeProperty).toInt()),
          static_cast<std::uint16_t>(widget.property(kParentIdProperty).toInt())};
    return true;
}

} // namespace svl
