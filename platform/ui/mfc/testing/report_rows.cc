/*
 * Finds the tree widget with the wanted id and copies its header and its top-level rows into a
 * plain structure that tests can compare.
 */
#include "platform/ui/mfc/testing/report_rows.h"

#include <QApplication>
#include <QTreeWidget>

#include "platform/ui/qt_text.h"
#include "platform/ui/window_ids.h"

namespace mfc::testing {

ReportView ReportRows(svl::ResId id) {
    ReportView view;
    for (QWidget* widget : QApplication::allWidgets()) {
        svl::ResId key;
        auto* report = qobject_cast<QTreeWidget*>(widget);
        // The kind is checked as well as the id, so another widget with this key is not read as a
        // report.
        if (report == nullptr || !svl::WidgetResId(*widget, key) || key != id)
            continue;
        for (int column = 0; column < report->columnCount(); ++column)
            view.titles.push_back(svl::FromQString(report->headerItem()->text(column)));
        for (int row = 0; row < report->topLevelItemCount(); ++row) {
            std::vector<svl::String> cells;
            // Each row gets as many cells as there are columns; a cell never filled reads as an
            // empty string.
            for (int column = 0; column < report->columnCount(); ++column)
                cells.push_back(svl::FromQString(report->topLevelItem(row)->text(column)));
            view.rows.push_back(std::move(cells));
        }
        break;
    }
    return view;
}

} // namespace mfc::testing
