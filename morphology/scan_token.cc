/*
 * Cuts a pattern of the form "left:right;" into items, one at a time. Start completes the pattern,
 * runs over it once to check it and count the items, and rewinds; after that NextItem steps
 * through the left part and NextRightItem through the right. Both rest on ScanItem, which reads
 * words and bracketed specifications and leaves its findings in the token's fields until the next
 * item overwrites them. They share position, an offset into the pattern.
 */
#include "morphology/scan_token.h"

#include "core/char_tables.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

// For this kind the first item of each part has its wildcard flag set even without a star.
constexpr std::uint8_t kKindWildcardFirst = 3;
constexpr std::uint8_t kKindAngleSpecs = 11;
// The largest number a specification element may give.
constexpr std::uint32_t kMaxElementNumber = 8;

bool IsDelimiter(char c) {
    switch (c) {
    case '{':
    case ' ':
    case ';':
    case ':':
    case '*':
    case '"':
    case ',':
        return true;
    default:
        return false;
    }
}

bool IsNameLetter(char c) {
    const char upper = static_cast<char>(UpperCaseOf(static_cast<unsigned char>(c)));
    return upper >= 'A' && upper <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

CScanToken::CScanToken(std::int32_t owner, const CDynString& headWord, std::uint8_t kindCode,
                       std::uint8_t subkindCode, const CDynString& patternText,
                       const CTransChoiceRef& translationChoices, std::uint8_t flagByte)
    : owner_value(owner) {
    Start(headWord, kindCode, subkindCode, patternText);
    choices = translationChoices;
    flag = flagByte;
}

CScanToken::CScanToken(const CScanToken& other) {
    CopyFields(other);
}

CScanToken& CScanToken::operator=(const CScanToken& other) {
    if (this != &other) {
        CopyFields(other);
    }
    return *this;
}

// Serves both the copy constructor and the assignment, so a new field has to be added here to be
// copied. The position goes along: a copy resumes scanning where the original stands.
void CScanToken::CopyFields(const CScanToken& other) {
    owner_value = other.owner_value;
    kind = other.kind;
    subkind = other.subkind;
    head = other.head;
    position = other.position;
    pattern = other.pattern;
    colon_position = other.colon_position;
    left_count = other.left_count;
    head_index = other.head_index;
    right_count = other.right_count;
    item_text = other.item_text;
    wildcard = other.wildcard;
    angle_spec = other.angle_spec;
    comma = other.comma;
    part_of_speech = other.part_of_speech;
    feature_mask = other.feature_mask;
    quoted_names = other.quoted_names;
    element_number = other.element_number;
    leading_number = other.leading_number;
    error_code = other.error_code;
    error_text = other.error_text;
    quoted_item = other.quoted_item;
    flag = other.flag;
    choices = other.choices;
    reading_ = other.reading_;
    target_language_ = other.target_language_;
}

void CScanToken::SetReading(const CDictEntryRef& entry, std::int32_t targetLanguage) {
    reading_ = entry;
    target_language_ = targetLanguage;
}

// Choices already present win; otherwise a single candidate is built from the reading, anew on
// each call, as the result is not stored. With neither, the empty choices are returned.
CTransChoiceRef CScanToken::TranslationChoices() const {
    if (!choices.IsEmpty() || reading_.IsEmpty()) {
        return choices;
    }
    CTransChoiceRef built;
    built.AddCandidate(ReadingPair(reading_, owner_value, target_language_));
    return built;
}

// Answers true on failure. A pattern without a colon gets the head word as its left part: head
// "Haus" and pattern "house" become "Haus:house;", with colon_position 4 and one item on each
// side.
bool CScanToken::Start(const CDynString& headWord, std::uint8_t kindCode, std::uint8_t subkindCode,
                       const CDynString& patternText) {
    status = 0;
    head = headWord;
    kind = kindCode;
    subkind = subkindCode;
    pattern = patternText;
    position = 0;
    colon_position = 0;
    left_count = 0;
    head_index = 0;
    right_count = 0;
    wildcard = 0;
    error_code = kErrorNone;
    error_text.Empty();

    std::uint16_t colon = 0;
    if (pattern.FindChar(':', colon, CDynString::kExact, 0)) {
        colon_position = colon;
    } else {
        pattern = head + ":" + pattern;
        colon_position = head.GetLength();
    }
    if (!pattern.EndsWith(";", CDynString::kExact)) {
        pattern.AppendChar(';');
    }

    bool sound = true;
    while (sound && At(position) != ':') {
        sound = NextItem();
        if (sound) {
            if (item_text == head) {
                // With head "Haus", the left part "das ~" gives the items "das" and "Haus", so
                // head_index is 1. The last occurrence counts, and 0 also stands for no
                // occurrence.
                head_index = left_count;
            }
            ++left_count;
        }
    }
    if (sound) {
        ++position;
    }
    while (sound && At(position) != ';') {
        sound = NextRightItem();
        if (sound) {
            ++right_count;
        }
    }
    if (!sound) {
        status = 1;
    }
    position = 0;
    return status != 0;
}

// Called after the right part was scanned, it starts over at the left. After the last left item
// position rests on the colon, so further calls answer false. An item that runs past the colon is
// refused.
bool CScanToken::NextItem() {
    if (position > colon_position) {
        position = 0;
    }
    return ScanItem() && position <= colon_position;
}

// Jumps over whatever remains of the left part, so the right part can be scanned without finishing
// the left.
bool CScanToken::NextRightItem() {
    if (position <= colon_position) {
        position = colon_position + 1;
    }
    return ScanItem();
}

void CScanToken::SkipBlanks() {
    while (!AtEnd() && At(position) == ' ') {
        ++position;
    }
}

// Reads one item and answers whether there was one; a ":" or ";" gives false and is not passed.
// Each call resets the item's fields, but error_code and error_text are cleared by Start, not
// here.
bool CScanToken::ScanItem() {
    if (AtEnd()) {
        return false;
    }
    item_text.Empty();
    // Taken before blanks are skipped, because a blank after the colon would otherwise hide the
    // start of the part.
    const bool firstOfPart = position == 0 || position == colon_position + 1;
    wildcard = firstOfPart && kind == kKindWildcardFirst ? 1 : 0;
    angle_spec = 0;
    comma = 0;
    part_of_speech = 0;
    feature_mask = 0;
    quoted_names.Empty();
    element_number = 0;
    leading_number = 0;
    quoted_item = 0;

    bool found = false;
    bool done = false;
    while (!done && !AtEnd()) {
        SkipBlanks();
        if (AtEnd()) {
            break;
        }
        const char c = At(position);
        switch (c) {
        case ':':
        case ';':
            done = true;
            break;
        case '"':
            ++position;
            if (ReadWord() && At(position) == '"') {
                ++position;
                quoted_item = 1;
                found = true;
                done = true;
            }
            break;
        case '*':
            ++position;
            wildcard = 1;
            found = true;
            done = true;
            break;
        case ',':
            ++position;
            item_text = ",";
            comma = 1;
            found = true;
            done = true;
            break;
        case '<':
            if (kind != kKindAngleSpecs) {
                error_code = kErrorAngleBracket;
                return found;
            }
            ++position;
            angle_spec = 1;
            if (!ParseSpecification()) {
                return found;
            }
            found = true;
            done = true;
            break;
        case '{':
            ++position;
            wildcard = 1;
            if (!ParseSpecification()) {
                return found;
            }
            found = true;
            done = true;
            break;
        default:
            // A word directly followed by a specification or a star is one
            // item with it: the next round reads that part.
            if (ReadWord() && At(position) != '{' && At(position) != '*') {
                // "word*" takes two rounds and is one item with wildcard set; "word *" ends here
                // and leaves the star as an item of its own.
                found = true;
                done = true;
            }
            break;
        }
    }
    // Blanks are passed here so that Start, which stops at ":" or ";", does not ask for one more
    // item after trailing blanks and fail.
    SkipBlanks();
    return found;
}

bool CScanToken::ReadWord() {
    item_text.Empty();
    if (AtEnd()) {
        return false;
    }
    std::uint32_t end = position + 1;
    while (end < pattern.GetLength() && !IsDelimiter(At(end)) && At(end) != '(') {
        ++end;
    }
    if (At(position) != '(' && (end >= pattern.GetLength() || At(end) != '(')) {
        // No part in parentheses: the word is taken in one piece.
        item_text = pattern.Mid(position, end - position);
        position = end;
    } else {
        ReadWordWithParentheses();
    }
    // A lone "~" stands for the head word; in a longer word it is kept as it is.
    if (item_text.GetLength() == 1 && item_text.CharAt(0) == '~') {
        item_text = head;
    }
    return item_text.GetLength() != 0;
}

// Leaves out the parts in parentheses, blanks inside them included, and joins the rest: "colo(u)r"
// gives "color". A word wholly in parentheses comes out empty, so ReadWord answers false and
// ScanItem goes on to what follows.
void CScanToken::ReadWordWithParentheses() {
    do {
        if (At(position) == '(') {
            std::uint16_t close = 0;
            position = pattern.FindChar(')', close, CDynString::kExact, position)
                           ? position + close
                           : pattern.GetLength();
        } else {
            item_text.AppendChar(At(position));
        }
        ++position;
    } while (!AtEnd() && !IsDelimiter(At(position)));
    // A missing ")" puts position at the length, and the step in the loop then takes it one
    // beyond.
    if (position > pattern.GetLength()) {
        position = pattern.GetLength();
    }
}

// Expects position just behind the opening bracket and leaves it behind the closing one. In {2
// "abc"+3} the leading number is 2, "abc;" goes to the quoted names and the element number is 3;
// an empty {} is accepted and leaves both numbers at 0.
bool CScanToken::ParseSpecification() {
    bool first = true;
    bool numberSet = false;
    bool goesOn = true;
    while (goesOn) {
        bool quoted = false;
        if (At(position) == '"') {
            ++position;
            quoted = true;
        }
        CDynString name;
        while (!AtEnd() && IsNameLetter(At(position))) {
            name.AppendChar(At(position++));
        }
        if (quoted) {
            if (At(position) != '"') {
                error_code = kErrorOpenQuote;
                return false;
            }
            ++position;
        }
        if (name.GetLength() != 0) {
            if (!TakeName(name, quoted)) {
                return false;
            }
            goesOn = At(position) == '+';
        } else {
            std::uint32_t number = 0;
            // Stops once the number passes 8, so a long row of digits cannot overflow: "12" ends
            // at 12 and is refused.
            while (IsDigit(At(position)) && number <= kMaxElementNumber) {
                number = number * 10 + static_cast<std::uint32_t>(At(position++) - '0');
            }
            if (number > kMaxElementNumber) {
                return false;
            }
            if (first) {
                leading_number = static_cast<std::uint8_t>(number);
                goesOn = At(position) == ' ';
                while (goesOn && At(position + 1) == ' ') {
                    ++position;
                }
            } else {
                if (numberSet) {
                    error_code = kErrorSecondNumber;
                    return false;
                }
                numberSet = true;
                element_number = static_cast<std::uint8_t>(number);
                goesOn = At(position) == '+';
            }
        }
        first = false;
        // Over the "+", the last blank or the closing bracket.
        if (!AtEnd()) {
            ++position;
        }
    }
    return true;
}

// An unquoted name is tried as a part of speech first, then as a feature of the part of speech
// found so far, so the order of names inside the brackets matters. Quoted names are collected
// without any look-up.
bool CScanToken::TakeName(const CDynString& name, bool quoted) {
    const char next = At(position);
    if (next != '+' && next != '}' && next != '>') {
        error_code = kErrorBadSeparator;
        error_text = CDynString::FromChar(next);
        return false;
    }
    if (quoted) {
        quoted_names.Append(name);
        quoted_names.AppendChar(';');
        return true;
    }
    std::uint8_t code = PosCodeFromDisplayName(name);
    if (code == 0 && name.GetLength() <= 4) {
        CDynString tag = name;
        // A tag of three letters is looked up with a full stop added, "abc" as "abc.".
        if (tag.GetLength() == 3) {
            tag.AppendChar('.');
        }
        code = PosCodeFromTagName(tag);
    }
    if (code != 0) {
        part_of_speech = code;
        return true;
    }
    const std::uint32_t mask = FeatureMaskByName(name, part_of_speech);
    if (mask == 0) {
        error_code = kErrorUnknownName;
        error_text = name;
        return false;
    }
    feature_mask += mask;
    return true;
}
