// hoverly_test_host TEXT DUMP: a window of another program for the tests
// (never installed): a text field holding TEXT, whose text is written to
// the file DUMP whenever it changes. It prints its window id and process
// id on one line once it shows, and runs until it is ended.
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    QApplication application(argc, argv);
    QLineEdit field;
    const std::string dump = argv[2];
    QObject::connect(&field, &QLineEdit::textChanged, [&dump](const QString& text) {
        std::ofstream(dump, std::ios::binary | std::ios::trunc) << text.toStdString();
    });
    field.setText(QString::fromUtf8(argv[1]));
    field.setGeometry(100, 100, 400, 40);
    field.show();
    QTimer::singleShot(100, [&field] {
        std::printf("%llu %d\n", static_cast<unsigned long long>(field.winId()),
                    static_cast<int>(getpid()));
        std::fflush(stdout);
    });
    return application.exec();
}
