// The simple scanner, CTokenizer::ScanToken of both variants.

#include "surface/char_class.h"
#include "surface/text_reader.h"
#include "surface/tokenizer.h"

namespace {

// The states that end in a separator, hyphen or period hold a token whose last character is still
// in doubt: the next character decides whether it stays or is given back to the text.
enum class State {
    kStart,
    kSpace,
    kWord,
    kNumber,
    kPunct,
    kNumberSeparator, // a number, then "." or ","
    kWordHyphen,
    kNumberHyphen,
    kPeriod,     // a "." that began the token
    kWordPeriod, // a word, then "."
    kTag,
};

bool IsQuote(const CDynString& token) {
    return token.GetLength() == 1 && (token.CharAt(0) == '\'' || token.CharAt(0) == '"');
}

} // namespace

// Reads one character per pass and lets the state decide whether it joins the token. A character
// that does not fit is put back by resetting read_, which the reader shares, so the next call
// starts with it. Once a digit has joined, no state leads back to a word: "B12" and "3rd" are both
// numbers.
int CTokenizer::ScanSimpleToken(bool markup) {
    CTextReader reader(text_, read_);
    token_.Empty();
    State state = State::kStart;
    for (;;) {
        // Every read remembers where it began, so that the character can be
        // put back, and where the read before it began.
        previous_ = current_;
        current_ = read_;
        char c = reader.Read();
        CharClass cls = CharClassOf(c);
        // Inside a tag a backslash is an ordinary character, so the tag's text is kept exactly as
        // written.
        if (markup && state != State::kTag) {
            // An escape stands for a punctuation character, whatever its
            // value; one that stands for the byte 0 is skipped.
            while (c == '\\') {
                // current_ still marks the place before the first backslash, so putting the
                // character back makes the next pass read the whole escape again. The punctuation
                // class also keeps an escaped "<" from opening a tag.
                const char escaped = reader.ReadEscape();
                if (escaped != 0) {
                    c = escaped;
                    cls = kClassPunct;
                    break;
                }
                c = reader.Read();
                cls = CharClassOf(c);
            }
        }
        const auto putBack = [this] { read_ = current_; };

        switch (state) {
        case State::kStart:
            token_.Empty();
            switch (cls) {
            case kClassLetter:
                token_ = CDynString::FromChar(c);
                state = State::kWord;
                break;
            case kClassDigit:
                token_ = CDynString::FromChar(c);
                state = State::kNumber;
                break;
            case kClassPunct:
            case kClassHyphen:
                token_ = CDynString::FromChar(c);
                state = c == '.' ? State::kPeriod : State::kPunct;
                break;
            // Blanks are not stored, only tabs are: a blank, a tab and a blank give a kTokenBlank
            // whose text is one tab.
            case kClassBlank:
                state = State::kSpace;
                break;
            case kClassTab:
                token_ = CDynString::FromChar(c);
                state = State::kSpace;
                break;
            // Without markup the opener is skipped and the scan stays at the start, as it does for
            // the classes under default.
            case kClassTagOpener:
                if (markup) {
                    token_ = CDynString::FromChar(c);
                    state = State::kTag;
                }
                break;
            case kClassEnd:
                return kTokenEnd;
            default:
                break;
            }
            break;

        case State::kSpace:
            if (cls == kClassTab) {
                token_.AppendChar(c);
            } else if (cls != kClassBlank) {
                putBack();
                return kTokenBlank;
            }
            break;

        case State::kWord:
            // The period is taken into the word for now; what follows it settles whether the kind
            // is kTokenWord, kTokenNumber or kTokenWordPeriod.
            if (c == '.') {
                token_.AppendChar(c);
                state = State::kWordPeriod;
            } else if (cls == kClassLetter) {
                token_.AppendChar(c);
            } else if (cls == kClassDigit) {
                token_.AppendChar(c);
                state = State::kNumber;
            } else if (cls == kClassHyphen) {
                token_.AppendChar(c);
                state = State::kWordHyphen;
            } else {
                putBack();
                return kTokenWord;
            }
            break;

        case State::kNumber:
            if (c == '.' || c == ',') {
                token_.AppendChar(c);
                state = State::kNumberSeparator;
            } else if (cls == kClassLetter || cls == kClassDigit) {
                token_.AppendChar(c);
            } else if (cls == kClassHyphen) {
                token_.AppendChar(c);
                state = State::kNumberHyphen;
            } else {
                putBack();
                return kTokenNumber;
            }
            break;

        case State::kPunct:
            // A hyphen after the first punctuation character completes the token at once, which is
            // how "--" comes out as one token.
            if (cls == kClassHyphen) {
                token_.AppendChar(c);
                return kTokenPunct;
            }
            // The next character is only looked at, to tell which side of the text a quote stands
            // on. Before a blank or the end it closes and becomes "\"-"; before a letter or a tag
            // it opens and becomes "-\"".
            if (cls == kClassControl || cls == kClassEnd || cls == kClassBlank ||
                cls == kClassTab) {
                if (IsQuote(token_)) {
                    token_.AppendChar('-');
                }
            } else if (cls == kClassLetter || cls == kClassTagOpener || cls == kClassTagCloser) {
                if (IsQuote(token_)) {
                    token_.InsertChar(0, '-');
                }
            }
            putBack();
            return kTokenPunct;

        case State::kNumberSeparator:
            if (cls == kClassDigit) {
                token_.AppendChar(c);
                state = State::kNumber;
            } else {
                // Two characters have to go back, so previous_ is used and not current_. In "3, "
                // the blank is at 2 and the comma at 1: read_ returns to 1, the comma is cut, the
                // token is "3" and the comma starts the next one. In "3,5" the digit keeps the
                // comma inside the number.
                read_ = previous_;
                token_.CutEnd(1);
                return kTokenNumber;
            }
            break;

        case State::kWordHyphen:
        case State::kNumberHyphen:
            if (cls == kClassHyphen) {
                // A double hyphen is a dash: it is read again as a token of
                // its own.
                read_ = previous_;
                token_.CutEnd(1);
                return state == State::kWordHyphen ? kTokenWord : kTokenNumber;
            }
            // A single hyphen stays in the token, and the character after it is judged again by
            // the word or number state. So "well-known" is one word, and "well-" before a blank
            // keeps its hyphen.
            putBack();
            state = state == State::kWordHyphen ? State::kWord : State::kNumber;
            break;

        case State::kPeriod:
        case State::kWordPeriod:
            // A letter or digit after the period carries the token on: "e.g." passes through here
            // twice and ends as kTokenWordPeriod, and ".5" becomes a number. A second period does
            // not join, so "..." gives three tokens.
            if (cls == kClassLetter) {
                token_.AppendChar(c);
                state = State::kWord;
            } else if (cls == kClassDigit) {
                token_.AppendChar(c);
                state = State::kNumber;
            } else {
                putBack();
                return state == State::kPeriod ? kTokenPunct : kTokenWordPeriod;
            }
            break;

        case State::kTag:
            if (cls == kClassEnd) {
                // The end inside a tag is reported as the end of the text, with the unfinished tag
                // left in token_.
                return kTokenEnd;
            }
            token_.AppendChar(c);
            if (c == '>') {
                return kTokenTag;
            }
            break;
        }
    }
}
