/*
 * Keeps one process-wide set of replaceable functions for opening the translator directory and
 * connecting to a translator, consulted anew on each call, with the built-in behaviour standing in
 * for an empty function.
 */
#include "office/lvwp32/translator_backends.h"

#include <utility>

#include "office/lvwp32/translation_context.h"

namespace {

TranslatorBackends& Backends() {
    static TranslatorBackends backends;
    return backends;
}

} // namespace

void SetTranslatorBackends(TranslatorBackends backends) {
    Backends() = std::move(backends);
}

DirectoryHandle OpenDirectory(const TranslationContext& context) {
    DirectoryHandle directory = Backends().open_directory
                                    ? Backends().open_directory(context.interface_language)
                                    : DirectoryHandle(TranslatorDirectory::Create());
    // The context's settings go onto a replacement's directory as well as the default one; a null
    // from either is handed on.
    if (directory != nullptr) {
        directory->SetInterfaceLanguage(context.interface_language);
        directory->SetMinimumAPILevel(context.minimum_api_level);
    }
    return directory;
}

std::unique_ptr<MTDocApi> ConnectTranslator(TranslatorDirectory& directory, std::int32_t record) {
    if (Backends().connect) {
        return Backends().connect(directory, record);
    }
    return directory.ConnectServer(record);
}
