// The main scanner, CTokenizer::NextToken of both variants.

#include <cstdint>

#include "surface/char_class.h"
#include "surface/punctuation.h"
#include "surface/text_reader.h"
#include "surface/tokenizer.h"

namespace {

enum class Mode {
    kStart,
    kWord,
    kNumber,
    kPunct,
    kWordPunct,  // a word, then punctuation that may still join it to more
    kWordPeriod, // a word, then "."
    kNumberPunct,
};

// The character classes as the modes tell them apart.
enum class Group { kLetter, kDigit, kPunct, kSpace, kEnd };

Group GroupOf(char c) {
    switch (CharClassOf(c)) {
    case kClassLetter:
        return Group::kLetter;
    case kClassDigit:
        return Group::kDigit;
    case kClassPunct:
    case kClassTagOpener:
    case kClassHyphen:
    case kClassTagCloser:
        return Group::kPunct;
    case kClassEnd:
        return Group::kEnd;
    default:
        return Group::kSpace;
    }
}

// A place to back up to. Within one call the raw text and the pending tags
// only grow from every saved place on, so their lengths are enough to put
// them back.
struct Place {
    std::uint32_t read = 0;
    std::uint32_t raw = 0;
    std::uint32_t pending = 0;
};

// The punctuation read after a word or a number. Only its first characters
// are kept: the word-break test never matches a longer one.
class Separator {
public:
    void Set(char c) {
        length_ = 0;
        Append(c);
    }
    void Append(char c) {
        if (c == 0) {
            return;
        }
        if (length_ < sizeof(chars_)) {
            chars_[length_] = c;
        }
        ++length_;
    }
    bool IsWordBreak() const {
        return length_ <= sizeof(chars_) && IsWordBreakPunct(chars_, length_);
    }

private:
    char chars_[4] = {};
    std::uint32_t length_ = 0;
};

void CutTo(CDynString& text, std::uint32_t length) {
    const std::uint32_t current = text.GetLength();
    if (current > length) {
        text.CutEnd(current - length);
    }
}

// A lone double quote is marked as closing ("\"-") or opening ("-\"").
void MarkQuote(CDynString& token, bool opening) {
    if (token.GetLength() != 1 || token.CharAt(0) != '"') {
        return;
    }
    if (opening) {
        token.InsertChar(0, '-');
    } else {
        token.AppendChar('-');
    }
}

} // namespace

int CTokenizer::ScanNextToken(bool markup) {
    CTextReader reader(text_, read_);
    raw_.Empty();
    const auto here = [this] { return Place{read_, raw_.GetLength(), pending_.GetLength()}; };
    const auto backTo = [this](const Place& place) {
        read_ = place.read;
        CutTo(raw_, place.raw);
        CutTo(pending_, place.pending);
    };
    const auto finish = [&](const Place& place, int kind) {
        backTo(place);
        token_ = raw_;
        return kind;
    };
    const auto finishQuoted = [&](const Place& place, bool opening) {
        finish(place, kTokenPunct);
        MarkQuote(token_, opening);
        return kTokenPunct;
    };

    Mode mode = Mode::kStart;
    Place before;
    Place mark;
    Place periodMark;
    Separator separator;
    // An open tag: where it began and the mode to go back to after it.
    bool tagOpen = false;
    Place tagStart;
    Mode resume = Mode::kStart;
    // The read position of a "<" that opened a tag that never closed; read
    // again, it is an ordinary character.
    std::uint32_t unclosedOpener = UINT32_MAX;

    for (;;) {
        before = here();
        char c = reader.Read();
        if (markup) {
            if (c == '<' && before.read != unclosedOpener) {
                if (tagOpen) {
                    // A "<" inside a tag: the first one opened no tag.
                    status_ = 1;
                    backTo(tagStart);
                    unclosedOpener = tagStart.read;
                    tagOpen = false;
                    mode = resume;
                    continue;
                }
                tagOpen = true;
                tagStart = before;
                resume = mode;
                pending_.AppendChar(c);
                continue;
            }
            if (tagOpen) {
                if (c != 0) {
                    pending_.AppendChar(c);
                    if (c == '>') {
                        tagOpen = false;
                        mode = resume;
                    }
                    continue;
                }
                // The text ends inside the tag: the end is read in the mode
                // before it, and the unfinished tag stays pending, so that
                // it comes out as the extra of the end token.
                tagOpen = false;
                mode = resume;
            } else if (c == '\\') {
                c = reader.ReadEscape();
                if (c == 0) {
                    continue;
                }
            }
        }

        const std::uint32_t previousRaw = raw_.GetLength();
        raw_.AppendChar(c);
        const Group group = GroupOf(c);
        if (mode == Mode::kWordPunct || mode == Mode::kWordPeriod || mode == Mode::kNumberPunct) {
            separator.Append(c);
        }

        switch (mode) {
        case Mode::kStart:
            if (group == Group::kSpace) {
                raw_.Empty();
                break;
            }
            extra_ = pending_;
            pending_.Empty();
            if (group == Group::kEnd) {
                token_.Empty();
                return kTokenEnd;
            }
            if (group == Group::kLetter) {
                mode = Mode::kWord;
            } else if (group == Group::kDigit) {
                mode = Mode::kNumber;
            } else {
                mark = here();
                mode = Mode::kPunct;
            }
            break;

        case Mode::kWord:
            if (group == Group::kDigit) {
                mode = Mode::kNumber;
            } else if (group == Group::kSpace || group == Group::kEnd) {
                return finish(before, kTokenWord);
            } else if (group == Group::kPunct) {
                if (c == '.') {
                    mark = before;
                    periodMark = here();
                    separator.Set('.');
                    mode = Mode::kWordPeriod;
                } else if (c != '\'') {
                    separator.Set(c);
                    if (c == '<') {
                        return finish(before, kTokenWord);
                    }
                    mark = before;
                    mode = Mode::kWordPunct;
                }
            }
            break;

        case Mode::kNumber:
            if (group == Group::kSpace || group == Group::kEnd) {
                return finish(before, kTokenNumber);
            }
            if (group == Group::kPunct) {
                separator.Set(c);
                if (c == '<') {
                    return finish(before, kTokenNumber);
                }
                mark = before;
                mode = Mode::kNumberPunct;
            }
            break;

        case Mode::kPunct:
            if (group == Group::kLetter || group == Group::kDigit) {
                if (IsOpeningPunct(raw_.GetStr(), previousRaw)) {
                    return finishQuoted(before, true);
                }
                if (IsOpeningPunct(raw_.GetStr(), mark.raw)) {
                    return finish(mark, kTokenPunct);
                }
                mode = Mode::kNumber;
            } else if (group == Group::kPunct) {
                if (IsCompoundPunct(raw_.GetStr(), raw_.GetLength())) {
                    mark = here();
                } else if (!IsCompoundPunctPrefix(raw_.GetStr(), raw_.GetLength())) {
                    return finishQuoted(mark, false);
                }
            } else {
                return finishQuoted(mark, false);
            }
            break;

        case Mode::kWordPunct:
        case Mode::kNumberPunct: {
            const int kind = mode == Mode::kWordPunct ? kTokenWord : kTokenNumber;
            if (group == Group::kLetter || group == Group::kDigit) {
                mode = Mode::kNumber;
            } else if (group != Group::kPunct || IsClosingPunct(c) || separator.IsWordBreak()) {
                return finish(mark, kind);
            }
            break;
        }

        case Mode::kWordPeriod:
            if (group == Group::kLetter) {
                mode = Mode::kWord;
            } else if (group == Group::kDigit) {
                mode = Mode::kNumber;
            } else if (group == Group::kPunct && c == '.') {
                return finish(mark, kTokenWord);
            } else {
                return finish(periodMark, kTokenWordPeriod);
            }
            break;
        }
    }
}
