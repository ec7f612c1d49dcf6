/*
 * Asks the platform for the user's cache directory, makes the page directory below it and appends
 * '/' only once that succeeded.
 */
#include "web/page_cache_location.h"

#include <string>

#include "platform/user_directories.h"

CDynString PageCacheDirectory() {
    const std::string suite = platform::UserCacheDirectory();
    if (suite.empty()) {
        return {};
    }
    const std::string directory = suite + "/tpagedir";
    if (!platform::MakeUserOnlyDirectory(directory)) {
        return {};
    }
    return CDynString((directory + "/").c_str());
}
