#pragma once

#include <cstdint>
#include <map>

#include "core/dyn_string.h"

// The web core's string table: the texts of its messages (1 to 4), the
// addresses of the product's pages (5 to 24) and the help file's name (25).
// The addresses are "file://" pages of the installed documentation
// directory, one per role and language.
enum WebCoreStringId : int {
    kStrCacheFileFailed = 1, // "Imposible crear archivo de destino caché."
    kStrErrorCaption = 2,    // "Error en Pagevox"
    kStrStartFailed = 3,     // the server refused to start the translation
    kStrRunFailed = 4,       // the server reported an error during the run
    kStrHelpFile = 25,       // "PVHELPS.HLP"
};

// What the library reports through the message hook when a call would
// show a window and there is no display to show it on.
extern const char kNoDisplayMessage[];

// The roles of the page addresses, each a block of strings by language.
enum class PageRole { kAbout, kResources, kMaker, kHome };

class CWebCoreStrings {
public:
    // The table with the page addresses under `documentation_directory`
    // (an absolute path; the addresses stay empty without one).
    explicit CWebCoreStrings(const CDynString& documentation_directory = CDynString());

    // The text of `id`; empty for a number the table lacks.
    CDynString Get(int id) const;

    // The string of the page of `role` for the primary language of
    // `lang_id` (its low 10 bits): German 7, Spanish 10, French 12, else
    // English; the product's home page has one string for all.
    static int PageStringId(PageRole role, std::uint32_t lang_id);

private:
    std::map<int, CDynString> strings_;
};

// The box of a server that cannot be reached: "MTAPI Server not found",
// then what to do, in words: the translation server must run, and is
// started when needed once it is registered ("lexsrv /install"), named by
// its path when `program_directory` holds it (the suite's programs lie side
// by side).
CDynString ServerNotFoundText(const CDynString& program_directory);

// Copies `text` into the caller's buffer of `length` bytes: at most
// length - 1 characters and a zero after them. Nothing with a null buffer or
// a length below 1.
void CopyToCallerBuffer(const CDynString& text, char* buffer, std::int32_t length);
