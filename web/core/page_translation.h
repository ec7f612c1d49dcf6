#pragma once

#include <cstdint>

#include "web/translate_page_options.h"

class CWebCoreApp;

// The results of TranslatePage.
enum PageTranslationResult : std::int32_t {
    kPageCancelled = 100,  // nothing was translated
    kPageTranslated = 101, // translated, or taken from the cache
    kPageFailed = 102,     // not connected, a file could not be used, not HTML, no cache file,
                           // or the server failed
};

// Translates the saved page `saved_path` of `address` (its title `title`)
// for the web-page translator, as the export PVTranslatePage. Unless the
// options ask for a non-interactive call, the user chooses the language
// pair in dialog 130 and a translation that the cache keeps may be shown
// again without the server; otherwise the page's links are made absolute
// in a temporary file of the cache directory, the server translates that
// file under dialog 131, and the result becomes a cache entry (or, for a
// non-interactive call, the file targetPath, the session and languages
// taken from the record) and the application's last translated page.
//
// The saved page is deleted once it has been rewritten, when the user
// cancels the dialog and when a cached translation is shown. A run that is
// cancelled or fails leaves no output and no reservation behind: 100 and
// 102. The session a dialog made is kept for the page's frames, once the
// page is translated, until the next dialog makes one; otherwise it is
// closed when the call ends. A call made while another is under way (from
// the caller's windows, which the dialogs keep serving) answers 102 and
// touches nothing.
std::int32_t TranslatePage(CWebCoreApp& application, const char* address, const char* title,
                           const char* saved_path, TranslatePageOptions& options);
