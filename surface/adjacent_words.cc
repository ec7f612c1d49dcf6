#include "surface/adjacent_words.h"

#include <initializer_list>
#include <string_view>

#include "core/char_tables.h"
#include "core/lang_string.h"
#include "core/language_table.h"

namespace {

bool Equals(const CDynString& text, std::string_view expected) {
    return std::string_view(text.GetStr(), text.GetLength()) == expected;
}

bool IsOneOf(const CDynString& text, std::initializer_list<std::string_view> list) {
    for (const std::string_view entry : list) {
        if (Equals(text, entry)) {
            return true;
        }
    }
    return false;
}

// The last `count` characters of `text` (all of it when shorter).
CDynString LastChars(const CDynString& text, std::uint32_t count) {
    const std::uint32_t length = text.GetLength();
    return length <= count ? text : text.Mid(length - count, count);
}

// The vowels the English and Italian rules test against: the plain ones and
// "éèàâéèêìïòöùü" (é and è listed twice), written as their Windows-1252
// codes so that every compiler of the project keeps one byte per letter.
// The byte 0 of a missing character is in no list.
bool IsListedVowel(char c) {
    constexpr std::string_view kVowels =
        "AEIOUaeiou\xE9\xE8\xE0\xE2\xE9\xE8\xEA\xEC\xEF\xF2\xF6\xF9\xFC";
    static_assert(kVowels.size() == 23, "one byte per letter");
    return c != 0 && kVowels.find(c) != std::string_view::npos;
}

void ContractEnglish(CDynString& first, const CDynString& second) {
    if (!Equals(first, "a") && !Equals(first, "A")) {
        return;
    }
    const CDynString upper = second.Upper();
    if (IsListedVowel(upper.CharAt(0)) || Equals(upper, "HOUR")) {
        first.AppendChar('n');
    }
}

// The last word of `first` as the French elision rules see it: its last
// three characters in upper case, or "QUE" for the conjunctions that end in
// it; empty for any other word ending in -que.
CDynString FrenchElidingWord(const CDynString& first, const CDynString& second) {
    const std::uint32_t n = first.GetLength();
    CDynString tail = LastChars(first.Upper(), 3);
    if (n > 4 && Equals(tail, "QUE") && first.CharAt(n - 4) != ' ') {
        tail.Empty();
    }
    if (n >= 6) {
        const CDynString last7 = n == 6 ? CDynString() : LastChars(first, 7).Upper();
        const CDynString next = second.Upper();
        if ((Equals(last7, "QUELQUE") && IsOneOf(next, {"UN", "UNE"})) ||
            (IsOneOf(last7, {"QUOIQUE", "LORSQUE", "PUISQUE"}) &&
             IsOneOf(next, {"IL", "ILS", "ELLE", "ELLES", "UN", "UNE", "EN", "ON", "AINSI"})) ||
            Equals(LastChars(first, 6).Upper(), "JUSQUE")) {
            tail = "QUE";
        }
    }
    if (tail.CharAt(0) == ' ') {
        tail.Delete(0, 1);
    }
    return tail;
}

void ContractFrench(CDynString& first, CDynString& second, bool verb, std::uint8_t& join) {
    const CDynString tail = FrenchElidingWord(first, second);
    const char lead = second.CharAt(0);
    // The pronoun "y" takes the elision as a vowel does ("j'y vais"); a
    // longer word that begins with "y" does not ("le yaourt").
    const bool pronounY =
        (lead == 'y' || lead == 'Y') && (second.GetLength() == 1 || second.CharAt(1) == ' ');
    const bool beforeVowel = IsVowel(static_cast<unsigned char>(lead)) || lead == '`' || pronounY;
    bool elide = false;
    if (IsOneOf(tail, {"JE", "LE", "LA", "ME", "TE", "SE", "DE", "QUE", "NE"})) {
        const CDynString key = MakeEntryKey(second, kLangFrench);
        elide = beforeVowel && !Equals(key, "ONZE") && !Equals(key, "ONZIEME");
    } else if (Equals(tail, "CE")) {
        elide = beforeVowel && verb;
    }
    if (elide) {
        first.SetAt(first.GetLength() - 1, '\'');
        join = 1;
    }
    if (lead == '`') {
        second.Delete(0, 1);
    }
}

// "lo" in place of "il" before s and a consonant, z, gn and ps.
bool TakesItalianLo(const CDynString& second) {
    const char lead = second.CharAt(0);
    const auto next = static_cast<unsigned char>(second.CharAt(1));
    return (lead == 's' && !IsListedVowel(static_cast<char>(next)) && next >= 'b' && next <= 'z') ||
           lead == 'z' || second.StartsWith("gn", CDynString::kExact) ||
           second.StartsWith("ps", CDynString::kExact);
}

void ContractItalian(CDynString& first, const CDynString& second, std::uint8_t& join) {
    const CDynString tail = LastChars(first.Upper(), 3);
    const char lead = second.CharAt(0);
    if (Equals(first, "e") && IsListedVowel(lead)) {
        first.AppendChar('d');
    }
    // "dove" and "come" lose their "e" before "è" ("Dov'è", "com'è").
    if (IsOneOf(first.Upper(), {"DOVE", "COME"}) && Equals(second, "\xE8")) {
        first.SetAt(first.GetLength() - 1, '\'');
        join = 1;
    }
    if (IsOneOf(tail, {"IL", "LA"}) && IsListedVowel(lead)) {
        if (tail.CharAt(0) == 'L') {
            first.SetAt(1, '\'');
        } else {
            first = first.CharAt(0) == 'I' ? "L'" : "l'";
        }
        join = 1;
    }
    if (Equals(tail, "IL") && TakesItalianLo(second)) {
        first.Delete(0, 1);
        first.AppendChar('o');
    }
}

struct GermanContraction {
    std::string_view article;
    std::string_view preposition;
    const char* contracted;
};

constexpr GermanContraction kGermanContractions[] = {
    {"dem", "an", "am"},   {"dem", "zu", "zum"},  {"dem", "bei", "beim"}, {"dem", "in", "im"},
    {"dem", "von", "vom"}, {"dem", "An", "Am"},   {"dem", "Zu", "Zum"},   {"dem", "Bei", "Beim"},
    {"dem", "In", "Im"},   {"dem", "Von", "Vom"}, {"das", "an", "ans"},   {"das", "in", "ins"},
    {"das", "An", "Ans"},  {"das", "In", "Ins"},  {"der", "zu", "zur"},   {"der", "Zu", "Zur"},
};

void ContractGerman(CDynString& first, CDynString& second, bool relative, std::uint8_t& join) {
    if (relative) {
        return;
    }
    for (const GermanContraction& rule : kGermanContractions) {
        if (Equals(second, rule.article) && Equals(first, rule.preposition)) {
            first = rule.contracted;
            second.Empty();
            join = 1;
            return;
        }
    }
}

} // namespace

void ContractAdjacentWords(std::int32_t language, CDynString& first, CDynString& second, bool verb,
                           bool relative, std::uint8_t& join) {
    join = 0;
    switch (language) {
    case kLangEnglish:
        ContractEnglish(first, second);
        break;
    case kLangFrench:
        ContractFrench(first, second, verb, join);
        break;
    case kLangItalian:
        ContractItalian(first, second, join);
        break;
    case kLangGerman:
        ContractGerman(first, second, relative, join);
        break;
    default:
        break;
    }
}

bool IsFrenchVieuxEt(std::int32_t language, const CDynString& first, const CDynString& second) {
    if (language != kLangFrench) {
        return false;
    }
    const CDynString next = MakeEntryKey(second, kLangFrench);
    return Equals(MakeEntryKey(first, kLangFrench), "VIEUX") &&
           (next.EndsWith("S", CDynString::kExact) || Equals(next, "ET"));
}
