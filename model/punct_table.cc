/*
 * Translates punctuation texts to codes and back through one array that is expanded from kBase at
 * compile time. Both lookups scan from the front and stop at the entry with code 0, so the order
 * of the groups decides which entry wins when a text or a code occurs more than once.
 */
#include "model/punct_table.h"

namespace {

// A base text with its code and the texts of the three derived groups;
// `quote` marks the three double-quote texts, `hyphenated` the two of them
// with a hyphen.
struct BaseText {
    const char* text;
    // Must not be 0, which ends both scans. The single-character texts use their byte as a signed
    // value: \xA6 is 166, and 166 - 256 gives -90.
    std::int32_t code;
    const char* before; // the text with "-" in front
    const char* after;  // the text with "-" after
    const char* tilde;  // the text with "~" in front
    // The flags must agree with the null pointers: quote rows have no before or after text,
    // hyphenated rows no tilde text either. BuildTable skips by flag, so a mismatch would put a
    // null text in the table.
    bool quote;
    bool hyphenated;
};

constexpr BaseText kBase[] = {
    {",", 44, "-,", ",-", "~,", false, false},
    {"\"", 34, nullptr, nullptr, "~\"", true, false},
    {"\"-", 34, nullptr, nullptr, nullptr, true, true},
    {"-\"", 34, nullptr, nullptr, nullptr, true, true},
    {"/", 47, "-/", "/-", "~/", false, false},
    {"\\", 92, "-\\", "\\-", "~\\", false, false},
    {".", 46, "-.", ".-", "~.", false, false},
    {"%", 37, "-%", "%-", "~%", false, false},
    {"...", 1, "-...", "...-", "~...", false, false},
    {";", 59, "-;", ";-", "~;", false, false},
    {":", 58, "-:", ":-", "~:", false, false},
    {"-", 45, "~-~", "--", "~~~-", false, false},
    {"(", 40, "-(", "(-", "~(", false, false},
    {")", 41, "-)", ")-", "~)", false, false},
    {"--", 2, "~--~", "~--~~", "~~~--", false, false},
    {"?", 63, "-?", "?-", "~?", false, false},
    {"!", 33, "-!", "!-", "~!", false, false},
    {"#", 35, "-#", "#-", "~#", false, false},
    {"$", 36, "-$", "$-", "~$", false, false},
    {"&", 38, "-&", "&-", "~&", false, false},
    {"*", 42, "-*", "*-", "~*", false, false},
    {"+", 43, "-+", "+-", "~+", false, false},
    {"<", 60, "-<", "<-", "~<", false, false},
    {">", 62, "->", ">-", "~>", false, false},
    {"@", 64, "-@", "@-", "~@", false, false},
    {"[", 91, "-[", "[-", "~[", false, false},
    {"]", 93, "-]", "]-", "~]", false, false},
    {"^", 94, "-^", "^-", "~^", false, false},
    {"`", 96, "-`", "`-", "~`", false, false},
    {"{", 123, "-{", "{-", "~{", false, false},
    {"},", 125, "-},", "}-,", "~},", false, false},
    {"|", 124, "-|", "|-", "~|", false, false},
    {"~", 126, "-~", "~-", "~~", false, false},
    {"\xA6", -90, "-\xA6", "\xA6-", "~\xA6", false, false},
};

// The group sizes are 34, 34 - 3 = 31, 31 and 34 - 2 = 32, together 128, which leaves index 128
// for the end entry. A new row in kBase therefore needs a larger kPunctTableSize; writing past the
// array would stop the constant evaluation and so the build.
constexpr std::array<CPunctEntry, kPunctTableSize> BuildTable() {
    std::array<CPunctEntry, kPunctTableSize> table{};
    std::uint32_t n = 0;
    for (const BaseText& base : kBase) {
        table[n++] = {base.text, base.code};
    }
    for (const BaseText& base : kBase) {
        if (!base.quote) {
            table[n++] = {base.before, base.code};
        }
    }
    for (const BaseText& base : kBase) {
        if (!base.quote) {
            table[n++] = {base.after, base.code};
        }
    }
    for (const BaseText& base : kBase) {
        if (!base.hyphenated) {
            table[n++] = {base.tilde, base.code};
        }
    }
    table[n] = {"", 0};
    return table;
}

} // namespace

const std::array<CPunctEntry, kPunctTableSize>& PunctuationTable() {
    static constexpr std::array<CPunctEntry, kPunctTableSize> kTable = BuildTable();
    return kTable;
}

// "--" occurs twice: at index 14 as a base text with code 2, and at index 73 as "-" with a hyphen
// after it, code 45. The scan meets the first, so the answer is 2.
std::int32_t PunctTypeOf(const CDynString& text) {
    for (const CPunctEntry& entry : PunctuationTable()) {
        if (entry.code == 0) {
            break;
        }
        if (text == CDynString(entry.text)) {
            return entry.code;
        }
    }
    return 0;
}

CDynString GetPunctTypeName(std::int32_t code) {
    for (const CPunctEntry& entry : PunctuationTable()) {
        if (entry.code == 0) {
            break;
        }
        // Several texts share a code, and the base group comes first: 34 gives the plain double
        // quote, 45 gives "-".
        if (entry.code == code) {
            return CDynString(entry.text);
        }
    }
    return CDynString();
}
