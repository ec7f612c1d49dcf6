// fakeword: a stand-in word processor for testing add-ins. It exports the
// add-in interface's command entry, loads the add-in library by its full
// name and calls its exports in the order given:
//
//   fakeword ADDIN [--language NAME] [--document TEXT] [--select START END]
//            [--log FILE] [--open ID] [--remove] [--call EXPORT]...
//
// --open calls wdAutoOpen(ID) and prints its answer, --remove calls
// wdAutoRemove, --call calls an export that takes nothing and prints its
// answer. At the end it prints the document and the menu bar; --log writes
// every command the add-in gave. Texts in and out are UTF-8.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "office/tests/fakehost/fake_word_host.h"
#include "platform/shared_library.h"
#include "platform/system_name.h"

namespace {

using AutoOpen = std::int16_t (*)(std::int16_t);
using AutoRemove = void (*)();
using Command = std::int16_t (*)();

std::string EngineText(const std::string& utf8) {
    std::string text;
    if (!platform::Windows1252Text(utf8, text)) {
        std::fprintf(stderr, "fakeword: not a Windows-1252 text: %s\n", utf8.c_str());
        std::exit(2);
    }
    return text;
}

int Usage() {
    std::fprintf(stderr, "usage: fakeword ADDIN [--language NAME] [--document TEXT] "
                         "[--select START END] [--log FILE] [--open ID] [--remove] "
                         "[--call EXPORT]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    fakeword::FakeWordHost& host = fakeword::TheFakeWordHost();
    const platform::SharedLibrary addin(argv[1]);
    if (!addin.IsLoaded()) {
        std::fprintf(stderr, "fakeword: cannot load %s\n", argv[1]);
        return 1;
    }
    std::string log_file;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        const bool has_value = i + 1 < argc;
        if (option == "--language" && has_value) {
            host.SetInterfaceLanguage(EngineText(argv[++i]));
        } else if (option == "--document" && has_value) {
            host.SetDocument(EngineText(argv[++i]));
        } else if (option == "--select" && i + 2 < argc) {
            host.selection_start = std::atoi(argv[++i]);
            host.selection_end = std::atoi(argv[++i]);
        } else if (option == "--log" && has_value) {
            log_file = argv[++i];
        } else if (option == "--open" && has_value) {
            auto* open = reinterpret_cast<AutoOpen>(addin.FindSymbol("wdAutoOpen"));
            if (open == nullptr) {
                std::fprintf(stderr, "fakeword: no wdAutoOpen\n");
                return 1;
            }
            std::printf("wdAutoOpen=%d\n", open(static_cast<std::int16_t>(std::atoi(argv[++i]))));
        } else if (option == "--remove") {
            auto* remove = reinterpret_cast<AutoRemove>(addin.FindSymbol("wdAutoRemove"));
            if (remove != nullptr) {
                remove();
            }
        } else if (option == "--call" && has_value) {
            const std::string name = argv[++i];
            auto* command = reinterpret_cast<Command>(addin.FindSymbol(name.c_str()));
            if (command == nullptr) {
                std::fprintf(stderr, "fakeword: no %s\n", name.c_str());
                return 1;
            }
            std::printf("%s=%d\n", name.c_str(), command());
        } else {
            return Usage();
        }
    }
    std::printf("document=%s\n", platform::SystemText(host.document).c_str());
    std::printf("menus:\n%s", platform::SystemText(host.MenuDump()).c_str());
    if (!log_file.empty()) {
        std::ofstream log(log_file);
        for (const std::string& line : host.Log()) {
            log << platform::SystemText(line) << '\n';
        }
    }
    return 0;
}
