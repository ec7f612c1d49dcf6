/*
 * Pushes a wait cursor on QApplication's override stack at construction and pops one entry at
 * destruction.
 */
#include "platform/ui/mfc/wait_cursor.h"

#include <QApplication>
#include <QCursor>

namespace mfc {

CWaitCursor::CWaitCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor() {
    QApplication::restoreOverrideCursor();
}

// Replaces the top entry instead of pushing another, so the destructor's single pop still
// balances.
void CWaitCursor::Restore() {
    QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

bool IsWaitCursorShown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

} // namespace mfc
