/*
 * Shows HTML help pages in one text browser that the process reuses. A static guarded pointer
 * remembers the browser and turns null once closing has deleted it, so the next page makes a new
 * one.
 */
#include "platform/ui/help_window.h"

#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "platform/system_name.h"
#include "platform/ui/window_ids.h"

namespace svl {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;

QPointer<QTextBrowser>& Shown() {
    static QPointer<QTextBrowser> window;
    return window;
}

QTextBrowser* MadeWindow() {
    auto* window = new QTextBrowser();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setOpenExternalLinks(true);
    window->resize(kWidth, kHeight);
    MarkWidget(*window, kHelpWindow);
    // Links change the page without passing through ShowHelpWindow, so the title follows the
    // browser's own signal.
    QObject::connect(window, &QTextBrowser::sourceChanged, window,
                     [window] { window->setWindowTitle(window->documentTitle()); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    return window;
}

} // namespace

bool ShowHelpWindow(const std::string& page) {
    const QString path = QString::fromUtf8(platform::SystemName(page).c_str());
    QFile file(path);
    // Opening the page first finds out whether it can be read before a window is made or changed,
    // as setSource returns no result.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QPointer<QTextBrowser>& window = Shown();
    if (window == nullptr)
        window = MadeWindow();
    window->setSource(QUrl::fromLocalFile(path));
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus();
    return true;
}

} // namespace svl
