/*
 * Searches the application's widgets for the list box with the wanted id and copies out its row
 * texts.
 */
#include "platform/ui/mfc/testing/list_entries.h"

#include <QApplication>
#include <QListWidget>

#include "platform/ui/qt_text.h"
#include "platform/ui/window_ids.h"

namespace mfc::testing {

std::vector<svl::String> ListEntries(svl::ResId id) {
    std::vector<svl::String> entries;
    for (QWidget* widget : QApplication::allWidgets()) {
        svl::ResId key;
        auto* list = qobject_cast<QListWidget*>(widget);
        // The cast comes first, so a widget of another kind with the same id is passed over.
        if (list == nullptr || !svl::WidgetResId(*widget, key) || key != id)
            continue;
        for (int row = 0; row < list->count(); ++row)
            entries.push_back(svl::FromQString(list->item(row)->text()));
        // The first match ends the search; a second list with this id would not add its rows.
        break;
    }
    return entries;
}

} // namespace mfc::testing
