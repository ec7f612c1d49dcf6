/*
 * Translates between configuration lines and pairs of kind and value, using one constant table for
 * both directions. Writing looks up a key's text by kind, and by value where that tells rows
 * apart; reading compares a line with the rows from the top and takes the first that fits.
 */
#include "documents/services/config_keys.h"

#include <array>

namespace {

struct ConfigKey {
    const char* text;
    std::int32_t kind;
    std::int32_t value;
};

// The split between keywords and value lines rests on the numeric order of the kinds, so a new
// keyword kind must not be numbered above this one.
constexpr std::int32_t kLastKeywordKind = kKeyCache;

// Row order matters for writing: "MASC" stands before "MAL", so it is the text given for that
// shared value. The array size must follow the number of rows, as a missing row would leave a null
// text.
constexpr std::array<ConfigKey, 39> kKeys = {{
    {"ACCENT_CHK", kKeyAccentCheck, 1},
    {"NO_ACCENT_CHK", kKeyAccentCheck, 0},
    {"CACHE", kKeyCache, 1},
    {"NOCACHE", kKeyCache, 0},
    {"FAM", kKeyAddress, 1},
    {"FOR", kKeyAddress, 0},
    {"FAM-PL", kKeyAddress, 3},
    {"FOR-PL", kKeyAddress, 2},
    {"MASC", kKeyAuthorGender, 0},
    {"MAL", kKeyAuthorGender, 0},
    {"FEM", kKeyAuthorGender, 1},
    {"BRIT", kKeyEnglishVariant, 1},
    {"AMER", kKeyEnglishVariant, 0},
    {"ENG_NAME:", kKeyEngineName, 0},
    {"ENG_VER:", kKeyEngineVersion, 0},
    {"API:", kKeyLevel, 0},
    {"LP_CNT:", kKeyPairCount, 0},
    {"DICT_CNT:", kKeyDictionaryCount, 0},
    {"DICT_LOC_ACT:", kKeyDictionary, kDictionaryActive},
    {"DICT_LOC_INACT:", kKeyDictionary, 0},
    {"DICT_SH_ACT:", kKeyDictionary, kDictionaryShared + kDictionaryActive},
    {"DICT_SH_INACT:", kKeyDictionary, kDictionaryShared},
    {"OPT_CNT:", kKeyOptionCount, 0},
    {"OPT_NAME:", kKeyOptionName, 0},
    {"OPT_VAL:", kKeyOptionValue, 0},
    {"SRC_LANG:", kKeySourceLanguage, 0},
    {"DEST_LANG:", kKeyTargetLanguage, 0},
    {"DETAIL_ON:", kKeyDetail, 0},
    {"MRU_File:", kKeyRecentFile, 0},
    {"INITIALS:", kKeyInitials, 0},
    {"BELL_ON:", kKeyBell, 0},
    {"INFL_WIN_SIZE:", kKeyInflectionWindowSize, 0},
    {"DICT_WIN_SIZE:", kKeyDictionaryWindowSize, 0},
    {"CONV_WIN_SIZE:", kKeyConversionWindowSize, 0},
    {"RULE_WIN_SIZE:", kKeyRuleWindowSize, 0},
    {"PROJ_WIN_SIZE:", kKeyProjectWindowSize, 0},
    {"APPL_WIN_SIZE:", kKeyApplicationWindowSize, 0},
    {"XYFULL_SCRN_SIZE", kKeyFullScreenSize, 0},
    {"CMDLINE:", kKeyCommandLine, 0},
}};

// For other kinds the value is ignored: kKeyCache with 0 still gives "CACHE", the first row of its
// kind.
bool ValueMatters(std::int32_t kind) {
    return kind == kKeyAddress || kind == kKeyAuthorGender || kind == kKeyEnglishVariant ||
           kind == kKeyDictionary;
}

} // namespace

CDynString ConfigKeyText(std::int32_t kind, std::int32_t value) {
    for (const ConfigKey& key : kKeys) {
        if (key.kind == kind && (!ValueMatters(kind) || key.value == value)) {
            return CDynString(key.text);
        }
    }
    return CDynString();
}

ConfigKeyMatch MatchConfigKey(const CDynString& line) {
    for (const ConfigKey& key : kKeys) {
        const CDynString text(key.text);
        if (key.kind <= kLastKeywordKind) {
            // Whole-line equality keeps "FAM-PL" from being taken for "FAM", which stands above
            // it.
            if (line == text) {
                return {key.kind, key.value, CDynString()};
            }
            continue;
        }
        const std::uint32_t length = text.GetLength();
        // A bare "OPT_VAL:" matches nothing, while "OPT_VAL:5" gives kind 13, value 0 and the text
        // "5".
        if (line.GetLength() > length && line.Mid(0, length) == text) {
            return {key.kind, key.value, line.Mid(length, line.GetLength() - length)};
        }
    }
    return {};
}
