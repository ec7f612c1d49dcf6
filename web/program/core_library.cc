/*
 * Loads the core library and binds its eleven functions to typed pointers by name. Load succeeds
 * even when a function is not found, so a caller has to ask Complete before using the pointers.
 */
#include "web/program/core_library.h"
#include "web/program/library_entry.h"

bool CCoreLibrary::Load(const std::string& path) {
    Unload();
    // Held locally until the lookups are done; a failed load leaves the object empty, as Unload
    // has already run.
    auto library = std::make_unique<platform::SharedLibrary>(path);
    if (!library->IsLoaded())
        return false;
    TakeEntry(*library, "PVInit", PVInit);
    TakeEntry(*library, "PVClose", PVClose);
    TakeEntry(*library, "PVAbout", PVAbout);
    TakeEntry(*library, "PVTranslatePage", PVTranslatePage);
    TakeEntry(*library, "PVGetPageURL", PVGetPageURL);
    TakeEntry(*library, "PVGetVarnemontURL", PVGetVarnemontURL);
    TakeEntry(*library, "PVGetResourcesURL", PVGetResourcesURL);
    TakeEntry(*library, "PVGetAboutURL", PVGetAboutURL);
    TakeEntry(*library, "PVGetHomePageURL", PVGetHomePageURL);
    TakeEntry(*library, "PVSetCacheCount", PVSetCacheCount);
    TakeEntry(*library, "PVGetCacheCount", PVGetCacheCount);
    library_ = std::move(library);
    return true;
}

bool CCoreLibrary::Complete() const {
    return PVInit && PVClose && PVAbout && PVTranslatePage && PVGetPageURL && PVGetVarnemontURL &&
           PVGetResourcesURL && PVGetAboutURL && PVGetHomePageURL && PVSetCacheCount &&
           PVGetCacheCount;
}

// Members are assigned in declaration order, so the pointers become null before library_, declared
// last, frees the library.
void CCoreLibrary::Unload() {
    *this = CCoreLibrary();
}
