#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/interface/mt_api.h"
#include "office/translator_directory.h"

class TranslationContext;

struct ReleaseDirectory {
    void operator()(TranslatorDirectory* directory) const {
        if (directory != nullptr)
            directory->Release();
    }
};
using DirectoryHandle = std::unique_ptr<TranslatorDirectory, ReleaseDirectory>;

// Where the add-in finds the installed translators and connects to one:
// the translator directory over the user's registry store and
// TranslatorDirectory::ConnectServer, unless tests put their own in place.
struct TranslatorBackends {
    std::function<DirectoryHandle(std::int32_t interface_language)> open_directory;
    std::function<std::unique_ptr<MTDocApi>(TranslatorDirectory& directory, std::int32_t record)>
        connect;
};

// Empty members bring the defaults back.
void SetTranslatorBackends(TranslatorBackends backends);

// A directory in the context's interface language with its minimum API
// level, no source or target filter; null when none could be made.
DirectoryHandle OpenDirectory(const TranslationContext& context);
std::unique_ptr<MTDocApi> ConnectTranslator(TranslatorDirectory& directory, std::int32_t record);
