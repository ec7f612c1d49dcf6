#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/shared_library.h"
#include "web/translate_page_options.h"

// The web core library (libPvSpa.so) as the program binds it: loaded from
// its absolute path, its entries taken by name.
class CCoreLibrary {
public:
    using InitFn = std::int32_t (*)();
    using CloseFn = std::int32_t (*)();
    using AboutFn = std::int32_t (*)();
    using TranslatePageFn = std::int32_t (*)(const char*, const char*, const char*, const char*,
                                             TranslatePageOptions*);
    using GetPageUrlFn = std::int32_t (*)(char*, std::int32_t);
    using GetUrlFn = std::int32_t (*)(char*, std::int32_t, std::uint32_t);
    using SetCacheCountFn = std::int32_t (*)(std::int32_t);
    using GetCacheCountFn = std::int32_t (*)(std::int32_t*);

    // False when the library cannot be loaded; otherwise it is held and
    // Complete says whether every entry was found.
    bool Load(const std::string& path);
    // Frees the library; the entries are forgotten.
    void Unload();
    bool IsLoaded() const { return library_ != nullptr; }
    bool Complete() const;

    InitFn PVInit = nullptr;
    CloseFn PVClose = nullptr;
    AboutFn PVAbout = nullptr;
    TranslatePageFn PVTranslatePage = nullptr;
    GetPageUrlFn PVGetPageURL = nullptr;
    GetUrlFn PVGetVarnemontURL = nullptr;
    GetUrlFn PVGetResourcesURL = nullptr;
    GetUrlFn PVGetAboutURL = nullptr;
    GetUrlFn PVGetHomePageURL = nullptr;
    SetCacheCountFn PVSetCacheCount = nullptr;
    GetCacheCountFn PVGetCacheCount = nullptr;

private:
    std::unique_ptr<platform::SharedLibrary> library_;
};
