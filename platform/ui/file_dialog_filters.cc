#include "platform/ui/file_dialog_filters.h"

#include <QVariant>

namespace svl {

void SetFilterNames(QFileDialog& dialog, const QStringList& names) {
    dialog.setProperty("svlFilterNames", names);
}

QStringList FilterNames(const QFileDialog& dialog) {
    return dialog.property("svlFilterNames").toStringList();
}

qsizetype ChosenFilter(const QFileDialog& dialog) {
    // The toolkit answers the whole filter, or only the name it shows when
    // it hides the masks.
    const QString chosen = dialog.selectedNameFilter();
    const qsizetype whole = dialog.nameFilters().indexOf(chosen);
    return whole >= 0 ? whole : FilterNames(dialog).indexOf(chosen);
}

} // namespace svl
