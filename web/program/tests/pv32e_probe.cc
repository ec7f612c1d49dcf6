// pv32e_probe PROGRAM-DIRECTORY BROWSER-LOG
// pv32e_probe PROGRAM-DIRECTORY --show ADDRESS
//
// A test program (built for the tests, never installed) that runs the
// web-page translator's window with the libraries of PROGRAM-DIRECTORY and
// uses it as a user would: "&Traducir" once the window shows (with --show,
// once the browser shows ADDRESS, which the probe has it open first), the
// core's dialog "Traducir página" answered English to Spanish, every
// message box printed as "box <text>" and closed. It closes the window once
// the browser's log (BROWSER-LOG) shows "WWW_ShowFile", or with --show once
// the browser shows a local file, printed as "shown <address>"; exit status
// 0 then, 1 when that did not come within two minutes.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ui/mfc/win_app.h"
#include "web/program/translator_window.h"
#include "web/tests/translate_page_answer.h"

namespace {

QPushButton* ButtonOf(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The address of the page the bridge's browser shows.
std::string ShownAddress(const CBrowserBridge& bridge) {
    char address[1024] = {};
    char title[1024] = {};
    bridge.WBGetURL(address, sizeof address, title, sizeof title, bridge.window);
    return address;
}

std::string FileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    const bool show = argc == 4 && std::string(argv[2]) == "--show";
    if (argc != 3 && !show) {
        std::fprintf(stderr, "usage: pv32e_probe PROGRAM-DIRECTORY BROWSER-LOG\n"
                             "       pv32e_probe PROGRAM-DIRECTORY --show ADDRESS\n");
        return 2;
    }
    QApplication application(argc, argv);
    mfc::CWinApp program("Pagevox");
    const std::string directory = std::string(argv[1]) + "/";
    CTranslatorWindow window(ProgramPaths{directory, directory + "plugins/"});
    const std::string log = show ? std::string() : argv[2];
    const std::string page = show ? argv[3] : std::string();
    bool opened = false;
    bool pressed = false;
    bool shown = false;
    QElapsedTimer clock;
    clock.start();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                std::printf("box %s\n", box->text().toUtf8().constData());
                box->close();
                continue;
            }
            if (AnswerTranslatePageDialog(*top))
                continue;
            if (!pressed && top->windowTitle().startsWith(QStringLiteral("Pagevox para"))) {
                const CBrowserBridge* bridge = window.CurrentBridge();
                if (show && bridge != nullptr && !opened) {
                    bridge->WBShowFile(page.c_str(), bridge->window);
                    opened = true;
                }
                if (show && (bridge == nullptr || ShownAddress(*bridge) != page))
                    continue;
                if (QPushButton* translate = ButtonOf(*top, QStringLiteral("&Traducir"))) {
                    pressed = true;
                    // Outside this call-back, which does not run again while
                    // a box that the click shows waits.
                    QMetaObject::invokeMethod(translate, &QPushButton::click, Qt::QueuedConnection);
                }
            }
        }
        if (show) {
            const CBrowserBridge* bridge = window.CurrentBridge();
            const std::string address = bridge == nullptr ? std::string() : ShownAddress(*bridge);
            shown = pressed && address.rfind("file://", 0) == 0;
            if (shown)
                std::printf("shown %s\n", address.c_str());
        } else {
            shown = FileText(log).find("WWW_ShowFile") != std::string::npos;
        }
        if (shown || clock.elapsed() > 120000)
            window.EndDialog(0);
    });
    user.start(50);
    window.DoModal();
    std::fflush(stdout);
    return shown ? 0 : 1;
}
