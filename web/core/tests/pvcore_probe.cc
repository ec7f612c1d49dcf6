// pvcore_probe LIBRARY ADDRESS SAVED-1 SAVED-2 SAVED-3 TARGET
//
// A test program (built for the tests, never installed) that loads the web
// core by name as the web-page translator does and translates one page
// three times: interactively (dialog 130 answered as a user would: English
// to Spanish, "&Traducir"), as a frame of it (non-interactive, with the
// record's session, into TARGET), and interactively again. Prints one line
// per call: "init <result>", then "<call> <result> <page path>"; the text of
// any message box as "box <text>" (the box is closed). Exit status 0 when
// every export was found.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/shared_library.h"
#include "web/tests/translate_page_answer.h"
#include "web/translate_page_options.h"

namespace {

using InitFn = std::int32_t (*)();
using TranslateFn = std::int32_t (*)(const char*, const char*, const char*, const char*,
                                     TranslatePageOptions*);
using PageUrlFn = std::int32_t (*)(char*, std::int32_t);

// Answers what shows: dialog 130 with English to Spanish and "&Traducir",
// a message box by closing it.
void AnswerWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            std::printf("box %s\n", box->text().toUtf8().constData());
            box->close();
            continue;
        }
        if (AnswerTranslatePageDialog(*window))
            return;
    }
}

std::string PageUrl(PageUrlFn get_page_url) {
    char buffer[512];
    get_page_url(buffer, sizeof buffer);
    return buffer;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: pvcore_probe LIBRARY ADDRESS SAVED-1 SAVED-2 SAVED-3 TARGET\n");
        return 2;
    }
    QApplication application(argc, argv);
    const platform::SharedLibrary library(argv[1]);
    auto init = reinterpret_cast<InitFn>(library.FindSymbol("PVInit"));
    auto close = reinterpret_cast<InitFn>(library.FindSymbol("PVClose"));
    auto translate = reinterpret_cast<TranslateFn>(library.FindSymbol("PVTranslatePage"));
    auto page_url = reinterpret_cast<PageUrlFn>(library.FindSymbol("PVGetPageURL"));
    if (init == nullptr || close == nullptr || translate == nullptr || page_url == nullptr) {
        std::fprintf(stderr, "pvcore_probe: %s lacks an export\n", argv[1]);
        return 1;
    }
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, AnswerWindows);
    answerer.start(50);

    std::printf("init %d\n", init());
    TranslatePageOptions options;
    const char* address = argv[2];
    std::int32_t result = translate(address, "Cats", "text/html", argv[3], &options);
    std::printf("interactive %d %s\n", result, PageUrl(page_url).c_str());
    options.nonInteractive = 1;
    std::strncpy(options.targetPath, argv[6], sizeof options.targetPath - 1);
    result = translate(address, "Cats", "text/html", argv[4], &options);
    std::printf("frame %d %s\n", result, PageUrl(page_url).c_str());
    options.nonInteractive = 0;
    result = translate(address, "Cats", "text/html", argv[5], &options);
    std::printf("interactive %d %s\n", result, PageUrl(page_url).c_str());
    close();
    std::fflush(stdout);
    return 0;
}
