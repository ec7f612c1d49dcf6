/*
 * Answers what character an HTML character reference stands for, and which entity name a byte has.
 * Two constant tables back it: 256 rows indexed by byte value, filled at compile time, and a
 * longer list of names whose characters mostly lie beyond a byte. Numeric references are computed
 * from their digits and consult neither table. Named ones try the byte rows first and then the
 * longer list, and 0 is the common answer for a reference that names nothing.
 */
#include "filters/html/html_entity_table.h"

#include <utility>

namespace {

// The names of 0xC0 to 0xFF; 0xD7 and 0xF7 have none.
constexpr std::array<std::string_view, 64> kLatinLetters = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  "",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN", "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  "",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml",
};

// Each row's index equals its character, so a byte can be used directly as a subscript. Rows given
// no name here keep an empty one, which the searches below must not take for a match.
constexpr std::array<HtmlEntityRow, 256> MakeEntityTable() {
    std::array<HtmlEntityRow, 256> table{};
    for (std::size_t k = 0; k < table.size(); ++k) {
        table[k].character = static_cast<unsigned char>(k);
    }
    table[0x22].name = "quot";
    table[0x26].name = "amp";
    table[0x3C].name = "lt";
    table[0x3E].name = "gt";
    table[0xA0].name = "nbsp";
    // Entry k names byte 0xC0 + k: "Eacute" is entry 9 and lands on 0xC9, and the last entry, 63,
    // lands on 0xFF. The empty strings at 23 and 55 hold the places of 0xD7 and 0xF7; removing one
    // would shift every later name by a byte.
    for (std::size_t k = 0; k < kLatinLetters.size(); ++k) {
        table[0xC0 + k].name = kLatinLetters[k];
    }
    return table;
}

constexpr std::array<HtmlEntityRow, 256> kEntityTable = MakeEntityTable();

// The names of HTML 4 beyond the rows of the table (and "apos"), with their
// characters; "lang" and "rang" as browsers read them today.
constexpr std::pair<std::string_view, std::uint32_t> kFurtherNames[] = {
    {"apos", 39},      {"iexcl", 161},    {"cent", 162},    {"pound", 163},   {"curren", 164},
    {"yen", 165},      {"brvbar", 166},   {"sect", 167},    {"uml", 168},     {"copy", 169},
    {"ordf", 170},     {"laquo", 171},    {"not", 172},     {"shy", 173},     {"reg", 174},
    {"macr", 175},     {"deg", 176},      {"plusmn", 177},  {"sup2", 178},    {"sup3", 179},
    {"acute", 180},    {"micro", 181},    {"para", 182},    {"middot", 183},  {"cedil", 184},
    {"sup1", 185},     {"ordm", 186},     {"raquo", 187},   {"frac14", 188},  {"frac12", 189},
    {"frac34", 190},   {"iquest", 191},   {"times", 215},   {"divide", 247},  {"OElig", 338},
    {"oelig", 339},    {"Scaron", 352},   {"scaron", 353},  {"Yuml", 376},    {"fnof", 402},
    {"circ", 710},     {"tilde", 732},    {"Alpha", 913},   {"Beta", 914},    {"Gamma", 915},
    {"Delta", 916},    {"Epsilon", 917},  {"Zeta", 918},    {"Eta", 919},     {"Theta", 920},
    {"Iota", 921},     {"Kappa", 922},    {"Lambda", 923},  {"Mu", 924},      {"Nu", 925},
    {"Xi", 926},       {"Omicron", 927},  {"Pi", 928},      {"Rho", 929},     {"Sigma", 931},
    {"Tau", 932},      {"Upsilon", 933},  {"Phi", 934},     {"Chi", 935},     {"Psi", 936},
    {"Omega", 937},    {"alpha", 945},    {"beta", 946},    {"gamma", 947},   {"delta", 948},
    {"epsilon", 949},  {"zeta", 950},     {"eta", 951},     {"theta", 952},   {"iota", 953},
    {"kappa", 954},    {"lambda", 955},   {"mu", 956},      {"nu", 957},      {"xi", 958},
    {"omicron", 959},  {"pi", 960},       {"rho", 961},     {"sigmaf", 962},  {"sigma", 963},
    {"tau", 964},      {"upsilon", 965},  {"phi", 966},     {"chi", 967},     {"psi", 968},
    {"omega", 969},    {"thetasym", 977}, {"upsih", 978},   {"piv", 982},     {"ensp", 8194},
    {"emsp", 8195},    {"thinsp", 8201},  {"zwnj", 8204},   {"zwj", 8205},    {"lrm", 8206},
    {"rlm", 8207},     {"ndash", 8211},   {"mdash", 8212},  {"lsquo", 8216},  {"rsquo", 8217},
    {"sbquo", 8218},   {"ldquo", 8220},   {"rdquo", 8221},  {"bdquo", 8222},  {"dagger", 8224},
    {"Dagger", 8225},  {"bull", 8226},    {"hellip", 8230}, {"permil", 8240}, {"prime", 8242},
    {"Prime", 8243},   {"lsaquo", 8249},  {"rsaquo", 8250}, {"oline", 8254},  {"frasl", 8260},
    {"euro", 8364},    {"image", 8465},   {"weierp", 8472}, {"real", 8476},   {"trade", 8482},
    {"alefsym", 8501}, {"larr", 8592},    {"uarr", 8593},   {"rarr", 8594},   {"darr", 8595},
    {"harr", 8596},    {"crarr", 8629},   {"lArr", 8656},   {"uArr", 8657},   {"rArr", 8658},
    {"dArr", 8659},    {"hArr", 8660},    {"forall", 8704}, {"part", 8706},   {"exist", 8707},
    {"empty", 8709},   {"nabla", 8711},   {"isin", 8712},   {"notin", 8713},  {"ni", 8715},
    {"prod", 8719},    {"sum", 8721},     {"minus", 8722},  {"lowast", 8727}, {"radic", 8730},
    {"prop", 8733},    {"infin", 8734},   {"ang", 8736},    {"and", 8743},    {"or", 8744},
    {"cap", 8745},     {"cup", 8746},     {"int", 8747},    {"there4", 8756}, {"sim", 8764},
    {"cong", 8773},    {"asymp", 8776},   {"ne", 8800},     {"equiv", 8801},  {"le", 8804},
    {"ge", 8805},      {"sub", 8834},     {"sup", 8835},    {"nsub", 8836},   {"sube", 8838},
    {"supe", 8839},    {"oplus", 8853},   {"otimes", 8855}, {"perp", 8869},   {"sdot", 8901},
    {"lceil", 8968},   {"rceil", 8969},   {"lfloor", 8970}, {"rfloor", 8971}, {"loz", 9674},
    {"spades", 9824},  {"clubs", 9827},   {"hearts", 9829}, {"diams", 9830},  {"lang", 10216},
    {"rang", 10217},
};

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

// Zero is refused because it already means "names nothing" to callers, and 0xD800 to 0xDFFF
// because surrogates are not characters by themselves.
bool IsScalar(std::uint32_t value) {
    return value != 0 && value <= kLastCodePoint && (value < 0xD800 || value > 0xDFFF);
}

// The value of the digits of a numeric reference in `base`, or 0 when a
// character is no digit or the value passes the last code point.
std::uint32_t NumberOf(std::string_view digits, std::uint32_t base) {
    if (digits.empty()) {
        return 0;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        // Starting at `base` makes a character outside the three ranges fail the test below. The
        // same test refuses a hexadecimal letter in a decimal number, as 'a' yields 10, which is
        // not below 10.
        std::uint32_t digit = base;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        }
        if (digit >= base) {
            return 0;
        }
        // In base 16, "20AC" runs through 2, 32, 522 and 8364.
        value = value * base + digit;
        // Testing after each digit keeps the value at or below 0x10FFFF before the next
        // multiplication, so even a very long run of digits cannot wrap around 32 bits and come
        // out as a valid character.
        if (value > kLastCodePoint) {
            return 0;
        }
    }
    return value;
}

} // namespace

const std::array<HtmlEntityRow, 256>& HtmlEntityTable() {
    return kEntityTable;
}

// Searches the byte rows only, so a name from the longer list answers false here although
// EntityCodePoint knows it. A caller that stops at the first true therefore does not cut "notin"
// short at "not".
bool IsEntityName(std::string_view name) {
    // Unnamed rows hold an empty name, so without this test an empty argument would match the row
    // of byte 0 and answer true.
    if (name.empty()) {
        return false;
    }
    for (const HtmlEntityRow& row : kEntityTable) {
        if (row.name == name) {
            return true;
        }
    }
    return false;
}

std::uint32_t EntityCodePoint(std::string_view name) {
    // The hexadecimal prefix has to be tested before the plain '#', or "#x41" would be read as
    // decimal and fail at the 'x'.
    if (name.starts_with("#x") || name.starts_with("#X")) {
        const std::uint32_t value = NumberOf(name.substr(2), 16);
        // NumberOf has already refused anything past the last code point, so what this check adds
        // is the refusal of surrogates: "#xD800" gives 0.
        return IsScalar(value) ? value : 0;
    }
    if (name.starts_with('#')) {
        // The number is returned as written, without a Windows-1252 conversion: "#150" gives 150,
        // and a caller that wants that byte's character must map it.
        const std::uint32_t value = NumberOf(name.substr(1), 10);
        return IsScalar(value) ? value : 0;
    }
    if (name.empty()) {
        return 0;
    }
    // Returning the byte as a code point is correct because the named rows are ones where
    // Windows-1252 and Unicode agree; "eacute" gives 233 in both. A name added for a byte from
    // 0x80 to 0x9F would break this.
    for (const HtmlEntityRow& row : kEntityTable) {
        if (row.name == name) {
            return row.character;
        }
    }
    // The comparison is exact because case tells entities apart: "dagger" is 8224 and "Dagger"
    // 8225, "larr" is 8592 and "lArr" 8656.
    for (const auto& [further, code_point] : kFurtherNames) {
        if (further == name) {
            return code_point;
        }
    }
    return 0;
}
