#pragma once

#include <QFileDialog>
#include <QStringList>

// The filters of the layer's file dialogs as the toolkit holds them.
// Included by the layer's sources and its test driver only.
namespace svl {

// Stores the names the filters are shown under, in order.
void SetFilterNames(QFileDialog& dialog, const QStringList& names);
QStringList FilterNames(const QFileDialog& dialog);
// The index of the filter chosen in the dialog; -1 for none.
qsizetype ChosenFilter(const QFileDialog& dialog);

} // namespace svl
