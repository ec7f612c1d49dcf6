#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The keys of option blocks and of the settings file "LVWIN.CFG", one
// table of 39 rows {text, kind, value} searched from the top. A keyword
// line (kinds 0 to 4) equals its key; a value line (kinds 5 to 27) begins
// with its key and holds at least one character after it, its value.
enum ConfigKeyKind : std::int32_t {
    kKeyAccentCheck = 0,     // an older keyword, ignored
    kKeyAddress = 1,         // an older keyword: the option "Address"
    kKeyAuthorGender = 2,    // an older keyword: the option "Author Gender"
    kKeyEnglishVariant = 3,  // an older keyword: makes sure a first entry exists
    kKeyCache = 4,           // an older keyword, ignored
    kKeyLevel = 5,           // "API:"
    kKeyEngineName = 6,      // "ENG_NAME:", begins the next pair entry
    kKeyEngineVersion = 7,   // "ENG_VER:"
    kKeyPairCount = 8,       // "LP_CNT:"
    kKeyDictionaryCount = 9, // "DICT_CNT:"
    kKeyDictionary =
        10, // "DICT_LOC_ACT:" 1, "DICT_LOC_INACT:" 0, "DICT_SH_ACT:" 11, "DICT_SH_INACT:" 10
    kKeyOptionCount = 11,    // "OPT_CNT:"
    kKeyOptionName = 12,     // "OPT_NAME:"
    kKeyOptionValue = 13,    // "OPT_VAL:"
    kKeySourceLanguage = 14, // "SRC_LANG:"
    kKeyTargetLanguage = 15, // "DEST_LANG:"
    // The settings file's own keys, from here on.
    kKeyDetail = 16,     // "DETAIL_ON:"
    kKeyRecentFile = 17, // "MRU_File:"
    kKeyBell = 18,       // "BELL_ON:"
    kKeyInitials = 19,   // "INITIALS:"
    kKeyInflectionWindowSize = 20,
    kKeyDictionaryWindowSize = 21,
    kKeyConversionWindowSize = 22,
    kKeyRuleWindowSize = 23,
    kKeyProjectWindowSize = 24,
    kKeyApplicationWindowSize = 25,
    kKeyFullScreenSize = 26, // "XYFULL_SCRN_SIZE", no colon
    kKeyCommandLine = 27,    // "CMDLINE:"
};

// The first value line kind that only the settings file carries.
constexpr std::int32_t kFirstSettingsKey = kKeyDetail;

// The dictionary keys' values: shared (10) or local (0), plus 1 when active.
constexpr std::int32_t kDictionaryShared = 10;
constexpr std::int32_t kDictionaryActive = 1;

// The text of the first row of `kind` (for the kinds 1, 2, 3 and 10 of
// that value too); empty when there is none.
CDynString ConfigKeyText(std::int32_t kind, std::int32_t value);

// What a line is by the table.
struct ConfigKeyMatch {
    std::int32_t kind = -1; // -1 when the line matches no row
    std::int32_t value = 0; // the row's value
    CDynString text;        // a value line's text after its key
};
ConfigKeyMatch MatchConfigKey(const CDynString& line);
