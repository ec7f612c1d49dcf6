#pragma once

#include <cstdint>

#include "web/translate_page_options.h"

// The exports of the web core library (libPvSpa.so), which the web-page
// translator loads by name and looks up by name. Every export answers a
// 32-bit integer; texts are zero-terminated 8-bit texts. Results of
// PVTranslatePage: 100 cancelled, 101 translated or taken from the cache,
// 102 failed (web/core/page_translation.h).
extern "C" {

// 0 when connected (already, or now); -1, after the box "MTAPI Server not
// found" with what to do (ServerNotFoundText), when the server cannot be
// reached; -1, showing nothing, without a display. Reads the settings each
// time.
std::int32_t PVInit();
// 0; ends the connection and every session made on it.
std::int32_t PVClose();
// 100, 101 or 102; the content type is not used.
std::int32_t PVTranslatePage(const char* address, const char* title, const char* content_type,
                             const char* saved_path, TranslatePageOptions* options);
// 0; shows the about box (dialog 129) modally.
std::int32_t PVAbout();
// 0; the last translated page's path into the buffer (nothing for a null
// buffer or a length below 1).
std::int32_t PVGetPageURL(char* buffer, std::int32_t length);
// 0, the count kept and written to the settings; 1 when `count` is below 3
// or above 999.
std::int32_t PVSetCacheCount(std::int32_t count);
// 0 with the cache count stored; 1 for a null pointer.
std::int32_t PVGetCacheCount(std::int32_t* count);
// 0; the address of a page of the product by the primary language of
// `lang_id` (web/core/web_core_strings.h) into the buffer (nothing for a
// null buffer or a length below 1).
std::int32_t PVGetAboutURL(char* buffer, std::int32_t length, std::uint32_t lang_id);
std::int32_t PVGetResourcesURL(char* buffer, std::int32_t length, std::uint32_t lang_id);
std::int32_t PVGetVarnemontURL(char* buffer, std::int32_t length, std::uint32_t lang_id);
std::int32_t PVGetHomePageURL(char* buffer, std::int32_t length, std::uint32_t lang_id);
// 0; does nothing.
std::int32_t PVListTranslated();
}
