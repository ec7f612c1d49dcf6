#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"

// One kept translation of the page cache.
struct CacheEntry {
    // Source and target language (primary language identifiers).
    std::int32_t source = 0;
    std::int32_t target = 0;
    // The page's address as the browser gave it, and its title.
    CDynString address;
    CDynString title;
    // Seconds since 1 January 1970 (universal time) when it was entered.
    std::int32_t time = 0;
    // Full path of the translated page's file.
    CDynString file;
    // Stored as "true" or "false"; new entries carry false.
    bool flag = false;
    // Not stored.
    std::uint8_t spare = 0;
};

// What "cache.tbl" holds: the kept translations and the file names reserved
// for translations under way.
struct CacheTable {
    std::vector<CacheEntry> entries;
    std::vector<CDynString> pending;
};

// The text of "cache.tbl", one item per line, lines ended by carriage
// return and line feed: "PVCache", the number of entries, seven lines per
// entry (source, target, address, title, time, file, "true"/"false"),
// "cacheNames", the number of pending names, one line per name. Line
// breaks and zero bytes inside texts are left out, so each text stays on
// its line.
std::string FormatCacheTable(const CacheTable& table);

// Reads the text of "cache.tbl" into `table`. Zero bytes are left out of
// every line, and blanks around every line but the title dropped, so a
// table read, written and read again gives the same table; a number that does not read is 0; a
// table that ends early gives what was read (no pending names when the text ends among the
// entries). False when the first line is not "PVCache" or the entries are not followed by
// "cacheNames".
bool ParseCacheTable(const std::string& text, CacheTable& table);
