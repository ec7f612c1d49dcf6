// hoverly_test_host TEXT DUMP [full|copy]: a window of another program for
// the tests (never installed): a text field holding TEXT, whose text is
// written to the file DUMP whenever it changes; with "full" an Edit menu
// of Copy, Select All and Paste above it, with "copy" one of Copy alone.
// It prints its window id and process id on one line once it shows, and
// runs until it is ended.
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4)
        return 2;
    QApplication application(argc, argv);
    QMainWindow window;
    auto* field = new QLineEdit();
    window.setCentralWidget(field);
    const std::string dump = argv[2];
    QObject::connect(field, &QLineEdit::textChanged, [&dump](const QString& text) {
        std::ofstream(dump, std::ios::binary | std::ios::trunc) << text.toStdString();
    });
    field->setText(QString::fromUtf8(argv[1]));
    const std::string menus = argc == 4 ? argv[3] : "";
    if (!menus.empty()) {
        QMenu* edit = window.menuBar()->addMenu("&Edit");
        edit->addAction("&Copy", field, &QLineEdit::copy);
        if (menus == "full") {
            edit->addAction("Select &All", field, &QLineEdit::selectAll);
            edit->addAction("&Paste", field, &QLineEdit::paste);
        }
    }
    window.setGeometry(100, 100, 400, 80);
    window.show();
    QTimer::singleShot(100, [&window] {
        std::printf("%llu %d\n", static_cast<unsigned long long>(window.winId()),
                    static_cast<int>(getpid()));
        std::fflush(stdout);
    });
    return application.exec();
}
