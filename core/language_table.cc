/*
 * Answers questions about languages from fixed tables: the six language rows, the fifteen pairs,
 * the display names and the thirty directions. Most look-ups go through RowOfCode or RowOfLangId,
 * which scan the rows and give null for an unknown key; the callers turn that null into their own
 * neutral answer. Internal codes and Windows identifiers are both plain integers, so the compiler
 * does not catch one passed for the other. DirectionRank and GetLanguagePairGuid both depend on
 * the order of one table.
 */
#include "core/language_table.h"

#include <cstdio>

#include "core/char_tables.h"

namespace {

// Keeps the primary language and drops the sublanguage bits above it: 0x0407 and 0x0807 both
// become 7.
constexpr std::int32_t kLangIdMask = 0x3ff;

// Vowel groups of the variant strings differ by language; the rest do not.
constexpr const char* kVariantsA = "aáàâãäæåa"
                                   "eéèêëe"
                                   "iíìîïi"
                                   "oóòôœõöøo"
                                   "uúùûüu"
                                   "AÁÀÂÃÄÆÅA"
                                   "EÉÈÊËE"
                                   "IÍÌÎÏI"
                                   "OÓÒÔŒÕÖØO"
                                   "UÚÙÛÜU";
// The same letters as kVariantsA, but the grave accent comes before the acute: one step from "e"
// gives "è" here and "é" there.
constexpr const char* kVariantsB = "aàáâãäæåa"
                                   "eèéêëe"
                                   "iìíîïi"
                                   "oòóôœõöøo"
                                   "uùúûüu"
                                   "AÀÁÂÃÄÆÅA"
                                   "EÈÉÊËE"
                                   "IÌÍÎÏI"
                                   "OÒÓÔŒÕÖØO"
                                   "UÙÚÛÜU";
// The umlaut leads the a, o and u groups, so that one step from "a" gives "ä".
constexpr const char* kVariantsC = "aäáàâãæåa"
                                   "eèéêëe"
                                   "iìíîïi"
                                   "oöòóœôõøo"
                                   "uüùúûu"
                                   "AÄÀÁÂÃÆÅA"
                                   "EËÈÉÊE"
                                   "IÌÍÎÏI"
                                   "OÖÒÓÔŒÕØO"
                                   "UÜÙÚÛU";
// In the lower-case a group "ã" comes first.
constexpr const char* kVariantsD = "aãáàâäæåa"
                                   "eéêèëe"
                                   "iíìîïi"
                                   "oóõôòöœøo"
                                   "uúüùûu"
                                   "AÁÀÂÃÄÆÅA"
                                   "EÉÈÊËE"
                                   "IÍÌÎÏI"
                                   "OÓÒÔŒÕÖØO"
                                   "UÚÙÛÜU";
// Each group must end with the character it starts with. Without the closing "c", a step from "ç"
// would run on into the next group.
constexpr const char* kCommonVariants = "cçc"
                                        "CÇC"
                                        "nñn"
                                        "NÑN"
                                        "sßs"
                                        "?¿?"
                                        "!¡!"
                                        "$£ƒ¥$"
                                        "'‘`'"
                                        "\"“”«»„\"";

// Joins the language's vowel groups and the common groups into one variant string. The first
// operand is made a CDynString because two plain character pointers cannot be added.
CLanguageInfo Row(std::int32_t code, std::int32_t lang_id, const char* name, const char* stem,
                  const char* abbreviation, char letter, const char* vowels, std::uint8_t flag) {
    return CLanguageInfo{
        code, lang_id, name, stem, abbreviation, letter, CDynString(vowels) + kCommonVariants,
        flag};
}

// The row belongs to the static table, so the pointer stays good after the call. Null for an
// unknown code, kLangDefault included.
const CLanguageInfo* RowOfCode(std::int32_t code) {
    for (const CLanguageInfo& row : LanguageTable()) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

// Only the argument is masked, as the rows hold bare primary identifiers: 0x0409 becomes 9 and
// finds the English row.
const CLanguageInfo* RowOfLangId(std::int32_t lang_id) {
    for (const CLanguageInfo& row : LanguageTable()) {
        if (row.lang_id == (lang_id & kLangIdMask)) {
            return &row;
        }
    }
    return nullptr;
}

// The field comes as a pointer to member, so that one search and one answer for unknown codes
// serve all the text getters.
CDynString FieldOf(std::int32_t code, CDynString CLanguageInfo::*field) {
    const CLanguageInfo* row = RowOfCode(code);
    return row != nullptr ? row->*field : CDynString();
}

// A pair stands here in one order only: {1004, 1001} is listed, {1001, 1004} is not. A search for
// a pair has to try both orders.
constexpr std::pair<std::int32_t, std::int32_t> kLanguagePairs[kLanguagePairCount] = {
    {1000, 1001}, {1000, 1003}, {1000, 1004}, {1000, 1002}, {1000, 1005},
    {1004, 1001}, {1004, 1003}, {1004, 1002}, {1004, 1005}, {1002, 1001},
    {1002, 1003}, {1002, 1005}, {1003, 1001}, {1003, 1005}, {1001, 1005},
};

// Display names by language (rows) and interface language (columns:
// English, German, Spanish, French, Italian, Portuguese).
struct DisplayNames {
    std::int32_t lang_id;
    const char* names[6];
};
constexpr DisplayNames kDisplayNames[] = {
    {7, {"German", "Deutsch", "alemán", "allemand", "tedesco", "alemão"}},
    {9, {"English", "Englisch", "inglés", "anglais", "inglese", "inglês"}},
    {10, {"Spanish", "Spanisch", "español", "espagnol", "spagnolo", "espanhol"}},
    {12, {"French", "Französisch", "francés", "français", "francese", "francês"}},
    {16, {"Italian", "Italienisch", "italiano", "italien", "italiano", "italiano"}},
    {22, {"Portuguese", "Portugiesisch", "portugués", "portugais", "portoghese", "português"}},
};

// The result indexes DisplayNames::names, so these cases and the columns of kDisplayNames must
// change together. English and unknown identifiers share column 0.
int InterfaceColumn(std::int32_t interface_lang_id) {
    switch (interface_lang_id & kLangIdMask) {
    case 7:
        return 1;
    case 10:
        return 2;
    case 12:
        return 3;
    case 16:
        return 4;
    case 22:
        return 5;
    default:
        return 0;
    }
}

// The thirty directions in the order of their class identifiers, which
// differ only in the byte after "096146": 0xa8 for the first, one more for
// each next.
constexpr std::pair<std::int32_t, std::int32_t> kDirectionsByGuid[] = {
    {9, 10},  {10, 9},  {9, 12},  {12, 9},  {9, 7},   {7, 9},   {9, 16},  {16, 9},
    {9, 22},  {22, 9},  {12, 7},  {7, 12},  {16, 7},  {7, 16},  {22, 7},  {7, 22},
    {10, 7},  {7, 10},  {16, 12}, {12, 16}, {22, 12}, {12, 22}, {10, 12}, {12, 10},
    {16, 22}, {22, 16}, {16, 10}, {10, 16}, {22, 10}, {10, 22},
};
// A direction's byte is this value plus its index in kDirectionsByGuid, up to 0xa8 + 29 = 0xc5 for
// the last. Inserting or moving a row there would change the identifiers of other directions.
constexpr unsigned kFirstGuidByte = 0xa8;

} // namespace

// Built at the first call, so that it is ready even for a caller that runs during static
// initialization. The rows do not follow the codes (1002 comes after 1004), so a code less 1000 is
// no index into them.
const std::array<CLanguageInfo, 6>& LanguageTable() {
    static const std::array<CLanguageInfo, 6> table = {
        Row(1000, 9, "English", "English", "engl", 'E', kVariantsA, 0),
        Row(1001, 10, "Spanish", "Spanish", "span", 'S', kVariantsA, 1),
        Row(1003, 12, "French", "French", "fren", 'F', kVariantsB, 1),
        Row(1004, 16, "Italian", "Italian", "ital", 'I', kVariantsB, 1),
        Row(1002, 7, "German", "German", "germ", 'G', kVariantsC, 1),
        Row(1005, 22, "Portuguese", "Portug", "port", 'P', kVariantsD, 1),
    };
    return table;
}

std::int32_t LangIdOfLanguage(std::int32_t code) {
    const CLanguageInfo* row = RowOfCode(code);
    return row != nullptr ? row->lang_id : 0;
}

std::int32_t LanguageOfLangId(std::int32_t lang_id) {
    const CLanguageInfo* row = RowOfLangId(lang_id);
    return row != nullptr ? row->code : kLangDefault;
}

CDynString GetLanguageName(std::int32_t code) {
    return FieldOf(code, &CLanguageInfo::name);
}

CDynString GetLanguageFileStem(std::int32_t code) {
    return FieldOf(code, &CLanguageInfo::file_stem);
}

CDynString GetLanguageAbbrev(std::int32_t code) {
    return FieldOf(code, &CLanguageInfo::abbreviation);
}

CDynString GetLanguageCharMap(std::int32_t code) {
    return FieldOf(code, &CLanguageInfo::variant_chars);
}

char GetLanguageLetter(std::int32_t code) {
    const CLanguageInfo* row = RowOfCode(code);
    return row != nullptr ? row->letter : ' ';
}

// An unknown code gives a blank in its place: (1000, 999) makes "E ", so the other letter keeps
// its position.
CDynString LanguagePairLetters(std::int32_t source, std::int32_t target) {
    CDynString letters;
    letters.AppendChar(GetLanguageLetter(source));
    letters.AppendChar(GetLanguageLetter(target));
    return letters;
}

std::int32_t LanguageFromAbbrev(const CDynString& abbreviation) {
    for (const CLanguageInfo& row : LanguageTable()) {
        if (row.abbreviation.Compare(abbreviation, CDynString::kIgnoreCase) == CDynString::kEqual) {
            return row.code;
        }
    }
    return kLangDefault;
}

// The rows hold upper-case letters, so the argument is raised first. The cast to unsigned char
// keeps bytes above 127 from turning negative on the way.
std::int32_t LanguageFromLetter(char letter) {
    const auto upper = static_cast<char>(UpperCaseOf(static_cast<unsigned char>(letter)));
    for (const CLanguageInfo& row : LanguageTable()) {
        if (row.letter == upper) {
            return row.code;
        }
    }
    return kLangDefault;
}

// Takes a Windows identifier, not an internal code as the getters above do: 1000 passed here
// matches no row and gives 0.
std::uint8_t GetLanguageFlag(std::int32_t lang_id) {
    const CLanguageInfo* row = RowOfLangId(lang_id);
    return row != nullptr ? row->flag : 0;
}

bool IsGermanFlag1(std::int32_t code, std::uint8_t flag) {
    return code == kLangGerman && flag == 1;
}

std::int32_t GetLanguagePairCount() {
    return kLanguagePairCount;
}

std::pair<std::int32_t, std::int32_t> GetLanguagePair(std::int32_t index) {
    // The index is signed, so both ends need a test before it reaches the array.
    if (index < 0 || index >= kLanguagePairCount) {
        return {kLangDefault, kLangDefault};
    }
    return kLanguagePairs[index];
}

// A Windows identifier, whereas the two defaults below are internal codes.
std::int32_t GetDefaultLangId() {
    return 9;
}

std::int32_t GetDefaultSourceLanguage() {
    return kLangEnglish;
}

std::int32_t GetDefaultTargetLanguage() {
    return kLangSpanish;
}

CWideString GetEngineName(std::int32_t) {
    return CWideString("Tessaline");
}

CWideString GetEngineCopyright(std::int32_t) {
    return CWideString("Varnemont translation suite, copyright © its contributors");
}

// Both identifiers are masked, so regional ones work too: 0x0407 seen from 0x040c picks the German
// row and column 3, "allemand".
CWideString GetLanguageDisplayName(std::int32_t lang_id, std::int32_t interface_lang_id) {
    for (const DisplayNames& row : kDisplayNames) {
        if (row.lang_id == (lang_id & kLangIdMask)) {
            return CWideString(row.names[InterfaceColumn(interface_lang_id)]);
        }
    }
    return CWideString();
}

// Identifiers are compared whole here, without the mask: 9 matches but 0x0409 does not, so callers
// pass primary identifiers. (9, 7) gives 4. A pair not found leaves the loop with 30, which sorts
// after every real direction.
std::int32_t DirectionRank(std::int32_t source_lang_id, std::int32_t target_lang_id) {
    std::int32_t rank = 0;
    for (const auto& [source, target] : kDirectionsByGuid) {
        if (source == source_lang_id && target == target_lang_id)
            return rank;
        ++rank;
    }
    return rank;
}

// Counts the byte up along the table as DirectionRank counts the rank, again without masking: (9,
// 7) is at index 4, so its byte is 0xa8 + 4 = 0xac.
CWideString GetLanguagePairGuid(std::int32_t source_lang_id, std::int32_t target_lang_id) {
    unsigned byte = kFirstGuidByte;
    for (const auto& [source, target] : kDirectionsByGuid) {
        if (source == source_lang_id && target == target_lang_id) {
            // The text has 38 characters with its braces and hyphens, and 39 with the closing
            // null.
            char guid[40];
            std::snprintf(guid, sizeof guid, "{096146%02x-a2a7-11cf-a0a7-00aa006db52a}", byte);
            return CWideString(guid);
        }
        ++byte;
    }
    return CWideString();
}
