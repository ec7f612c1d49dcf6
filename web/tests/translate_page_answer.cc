#include "web/tests/translate_page_answer.h"

#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace {

// Selects the row of `list` whose text ends with `name` (the server names
// languages in lower case); false when none.
bool SelectEnding(QListWidget& list, const QString& name) {
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().endsWith(name, Qt::CaseInsensitive)) {
            list.setCurrentRow(row);
            return true;
        }
    }
    return false;
}

} // namespace

bool AnswerTranslatePageDialog(QWidget& window) {
    if (window.windowTitle() != QString::fromUtf16(u"Traducir página"))
        return false;
    // The source list, then the target list, in the dialog's order.
    const auto lists = window.findChildren<QListWidget*>();
    if (lists.size() != 2 || !SelectEnding(*lists[0], QString::fromUtf16(u"Inglés")) ||
        !SelectEnding(*lists[1], QString::fromUtf16(u"Español")))
        return false;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Traducir")) {
            button->click();
            return true;
        }
    }
    return false;
}
