#include "dicttools/foreign_sense_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "dicttools/foreign_tables.h"

namespace {

constexpr std::uint8_t kNoun = 1;
constexpr std::uint8_t kVerb = 3;
constexpr std::size_t kLastPluralClass = 127;

// Calls `take` for every piece of `list` ended by `separator`, the last
// piece ended by the end of the list (so an empty list is one empty piece).
template <typename Take> void ForEachPiece(std::string_view list, char separator, Take take) {
    for (;;) {
        const std::size_t end = list.find(separator);
        take(list.substr(0, end));
        if (end == std::string_view::npos) {
            return;
        }
        list.remove_prefix(end + 1);
    }
}

// The decimal number at the start of `item`: an optional sign, then the
// digits up to the first other character; none reads 0. Numbers far
// beyond a plural class are held at a bound.
long PluralClassNumber(std::string_view item) {
    constexpr long kBound = 1'000'000;
    bool negative = false;
    if (!item.empty() && (item.front() == '-' || item.front() == '+')) {
        negative = item.front() == '-';
        item.remove_prefix(1);
    }
    long value = 0;
    for (const char c : item) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
        if (value > kBound) {
            value = kBound;
        }
    }
    return negative ? -value : value;
}

void ReadGermanItem(std::uint8_t partOfSpeech, std::string_view item, GermanSet& german) {
    if (partOfSpeech == kVerb) {
        for (std::size_t index = 0; index < SeparablePrefixTable.size(); ++index) {
            if (SeparablePrefixTable[index] == item) {
                german.set(index);
            }
        }
    } else if (partOfSpeech == kNoun) {
        // Classes outside the set's members name nothing and are dropped.
        const long number = PluralClassNumber(item);
        if (number > 0 && static_cast<std::size_t>(number) <= kLastPluralClass) {
            german.set(static_cast<std::size_t>(number));
        }
    }
}

// Row 0 repeats the bit of row 1 under a name of its own for writing only,
// so names are looked up from row 1.
std::uint32_t MaskOfName(std::uint8_t partOfSpeech, std::string_view name) {
    for (std::size_t row = 1; row < ForeignAttributeTable.size(); ++row) {
        const ForeignAttribute& attribute = ForeignAttributeTable[row];
        if ((partOfSpeech == 0 || attribute.partOfSpeech == partOfSpeech) &&
            attribute.name == name) {
            return attribute.mask;
        }
    }
    return 0;
}

// The pieces between the first and second double quote of `bracket`, the
// third and fourth, and so on, joined by ";".
std::string QuotedPieces(std::string_view bracket) {
    std::string list;
    for (;;) {
        const std::size_t open = bracket.find('"');
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = bracket.find('"', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        list.append(bracket.substr(open + 1, close - open - 1));
        list.push_back(';');
        bracket.remove_prefix(close + 1);
    }
    return list;
}

} // namespace

void ParseSenseText(std::uint8_t partOfSpeech, std::string& text, std::uint32_t& mask,
                    GermanSet& german) {
    mask = 0;
    german.reset();
    const std::size_t bracket = text.find('[');
    if (bracket == std::string::npos) {
        return;
    }
    std::string_view names = std::string_view(text).substr(std::min(bracket + 2, text.size()));
    const std::size_t equals = names.find('=');
    if (equals != std::string_view::npos) {
        ForEachPiece(names.substr(equals + 1), '=',
                     [&](std::string_view item) { ReadGermanItem(partOfSpeech, item, german); });
        names = names.substr(0, equals + 1);
    }
    ForEachPiece(names, '+',
                 [&](std::string_view name) { mask |= MaskOfName(partOfSpeech, name); });

    std::string list = QuotedPieces(std::string_view(text).substr(bracket + 1));
    text.erase(bracket);
    if (list.size() > 1) {
        list.pop_back();
        text += '[';
        text += list;
        text += ']';
    }
}

void BuildAttributeText(std::uint8_t partOfSpeech, std::uint32_t mask, const GermanSet& german,
                        std::string& text) {
    for (const ForeignAttribute& attribute : ForeignAttributeTable) {
        if (attribute.partOfSpeech == partOfSpeech && (attribute.mask & mask) != 0) {
            text += '+';
            text += attribute.name;
        }
    }
    if (german.none()) {
        return;
    }
    if (partOfSpeech == kNoun) {
        for (std::size_t member = 0; member < german.size(); ++member) {
            if (german.test(member)) {
                text += "+GerNounPl=" + std::to_string(member);
                return;
            }
        }
    } else if (partOfSpeech == kVerb) {
        // An empty name would write an empty item, which says nothing.
        std::string names;
        for (std::size_t index = 0; index < SeparablePrefixTable.size(); ++index) {
            if (german.test(index) && !SeparablePrefixTable[index].empty()) {
                names += names.empty() ? "" : ",";
                names += SeparablePrefixTable[index];
            }
        }
        if (!names.empty()) {
            text += "+GerSepVerb=" + names;
        }
    }
}
