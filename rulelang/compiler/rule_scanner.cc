#include "rulelang/compiler/rule_scanner.h"

#include <array>
#include <cstring>

#include "core/message_hook.h"
#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_source.h"
#include "rulelang/program/rule_symbol_table.h"
#include "rulelang/program/rule_tokens.h"

namespace {

// The size of the pieces asked of the source.
constexpr std::uint32_t kPieceSize = 128;
// The longest token that always fits: the buffer keeps it and one piece.
constexpr std::uint32_t kHeldTokenSize = 127;
constexpr std::uint32_t kBufferSize = kHeldTokenSize + kPieceSize;

constexpr const char* kStrayText = "Error in lex\n";
constexpr const char* kOverflowText = "pclex input buffer overflowed";
constexpr const char* kEndTwiceText = "pclex scanner saw EOF twice - shouldn't happen";
constexpr const char* kNoRuleText = "fatal pclex scanner internal error";

// The states of the scanner's automaton, named after what was read. A state
// reached after a complete rule is accepting (IsAccepting); from a dead
// state (IsDead) there is no move at all, so a match ends there without
// looking at the next character.
enum State : std::uint8_t {
    kNoMove,
    // The two start conditions.
    kNormal,
    kComment,
    // Normal text.
    kBlanks,
    kNewline,
    kSlash,
    // "//" and what follows, before the line feed.
    kLineComment,
    kLineCommentEnd,
    kCommentOpen,
    kWord,
    kNumber,
    // A double quote alone: a stray character.
    kQuote,
    kStringBody,
    // A backslash inside a literal.
    kStringEscape,
    kString,
    kAssign,
    kEqual,
    kArrow,
    kNot,
    kNotEqual,
    // "&" and "|" alone: stray characters.
    kAmpersand,
    kAnd,
    kBar,
    kOr,
    // One of ( ) [ ] { } < > \ , . : ; +
    kPunctuation,
    // Any other 7-bit character.
    kStray,
    // Inside a block comment.
    kCommentText,
    kCommentNewline,
    kCommentStar,
    kCommentClose,
};

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The token of a one-character punctuation mark; 0 for another character.
std::int32_t PunctuationToken(unsigned char c) {
    switch (c) {
    case '(':
        return T_LPAREN;
    case ')':
        return T_RPAREN;
    case '[':
        return T_LBRACKET;
    case ']':
        return T_RBRACKET;
    case '{':
        return T_LBRACE;
    case '}':
        return T_RBRACE;
    case '<':
        return T_LESS;
    case '>':
        return T_GREATER;
    case '\\':
        return T_BACKSLASH;
    case ',':
        return T_COMMA;
    case '.':
        return T_DOT;
    case ':':
        return T_COLON;
    case ';':
        return T_SEMICOLON;
    case '+':
        return T_PLUS;
    default:
        return 0;
    }
}

State StartMove(unsigned char c) {
    if (IsBlank(c)) {
        return kBlanks;
    }
    if (IsLetter(c)) {
        return kWord;
    }
    if (IsDigit(c)) {
        return kNumber;
    }
    switch (c) {
    case '\n':
        return kNewline;
    case '/':
        return kSlash;
    case '"':
        return kQuote;
    case '=':
        return kAssign;
    case '!':
        return kNot;
    case '&':
        return kAmpersand;
    case '|':
        return kBar;
    default:
        return PunctuationToken(c) != 0 ? kPunctuation : kStray;
    }
}

// The state after `c` in `state`; kNoMove when the automaton cannot go on.
// Characters are 7-bit: a byte of 0x80 or above has no move anywhere.
State Move(State state, unsigned char c) {
    if (c >= 0x80) {
        return kNoMove;
    }
    switch (state) {
    case kNormal:
        return StartMove(c);
    case kBlanks:
        return IsBlank(c) ? kBlanks : kNoMove;
    case kSlash:
        return c == '/' ? kLineComment : c == '*' ? kCommentOpen : kNoMove;
    case kLineComment:
        return c == '\n' ? kLineCommentEnd : kLineComment;
    case kWord:
        return IsLetter(c) || IsDigit(c) || c == '_' ? kWord : kNoMove;
    case kNumber:
        return IsDigit(c) ? kNumber : kNoMove;
    case kQuote:
    case kStringBody:
        return c == '"' ? kString : c == '\\' ? kStringEscape : c == '\n' ? kNoMove : kStringBody;
    case kStringEscape:
        return c == '"' || c == '\\' ? kStringBody : kNoMove;
    case kAssign:
        return c == '=' ? kEqual : kNoMove;
    case kEqual:
        return c == '>' ? kArrow : kNoMove;
    case kNot:
        return c == '=' ? kNotEqual : kNoMove;
    case kAmpersand:
        return c == '&' ? kAnd : kNoMove;
    case kBar:
        return c == '|' ? kOr : kNoMove;
    case kComment:
        return c == '\n' ? kCommentNewline : c == '*' ? kCommentStar : kCommentText;
    case kCommentText:
        return c != '\n' && c != '*' ? kCommentText : kNoMove;
    case kCommentStar:
        return c == '/' ? kCommentClose : kNoMove;
    default:
        return kNoMove;
    }
}

bool IsAccepting(State state) {
    return state != kNoMove && state != kNormal && state != kComment && state != kLineComment &&
           state != kStringBody && state != kStringEscape;
}

bool IsDead(State state) {
    switch (state) {
    case kNewline:
    case kLineCommentEnd:
    case kCommentOpen:
    case kString:
    case kArrow:
    case kNotEqual:
    case kAnd:
    case kOr:
    case kPunctuation:
    case kStray:
    case kCommentNewline:
    case kCommentClose:
        return true;
    default:
        return false;
    }
}

// What a match did: a token to return, or nothing and go on scanning.
constexpr std::int32_t kSkipped = -1;

class CRuleScanner {
public:
    void Reset() {
        line_number_ = 0;
        fill_ = 0;
        next_ = 0;
        at_end_ = true;
        first_call_ = true;
    }

    std::int32_t Lex();

    std::int32_t LineNumber() const { return line_number_; }
    const CRuleSemValue& Value() const { return value_; }

private:
    enum class Input { kMore, kEnd, kOverflow, kEndTwice };

    // Gets characters beyond the buffered ones for the token that starts at
    // `start` and is read up to `cursor`; moving the token to the front of
    // the buffer moves the three positions with it.
    Input ReadMore(std::uint32_t& start, std::uint32_t& cursor, std::uint32_t& matched);
    // The action of the rule completed in `state` by the characters from
    // `start` to `end`: a token, or kSkipped.
    std::int32_t Act(State state, std::uint32_t start, std::uint32_t end);
    // Replaces the compile state's message by `text`, a line feed and the
    // characters from `start` to `end`; T_SCAN_ERROR.
    std::int32_t Fail(const char* text, std::uint32_t start, std::uint32_t end);

    // The buffered characters from `start` to `end`.
    CDynString Text(std::uint32_t start, std::uint32_t end) const;

    std::array<char, kBufferSize> buffer_{};
    // Characters in the buffer, and where the next token starts.
    std::uint32_t fill_ = 0;
    std::uint32_t next_ = 0;
    // Set when the source has delivered nothing.
    bool at_end_ = false;
    bool first_call_ = true;
    bool in_comment_ = false;
    std::int32_t line_number_ = 0;
    CRuleSemValue value_;
};

CDynString CRuleScanner::Text(std::uint32_t start, std::uint32_t end) const {
    CDynString text;
    if (end > start) {
        std::memcpy(text.GetBuffer(end - start), buffer_.data() + start, end - start);
        text.SetLength(end - start);
    }
    return text;
}

CRuleScanner::Input CRuleScanner::ReadMore(std::uint32_t& start, std::uint32_t& cursor,
                                           std::uint32_t& matched) {
    if (fill_ >= kHeldTokenSize) {
        const std::uint32_t held = cursor - start;
        std::memmove(buffer_.data(), buffer_.data() + start, held);
        matched -= start;
        start = 0;
        cursor = held;
        fill_ = held;
        next_ = 0;
        if (held > kHeldTokenSize) {
            return Input::kOverflow;
        }
    } else if (at_end_) {
        return Input::kEnd;
    }
    std::uint32_t count = 0;
    ReadRuleSource(buffer_.data() + fill_, count, kPieceSize);
    if (count == 0) {
        if (at_end_) {
            return Input::kEndTwice;
        }
        at_end_ = true;
        return Input::kEnd;
    }
    fill_ += count;
    return Input::kMore;
}

std::int32_t CRuleScanner::Lex() {
    if (first_call_) {
        fill_ = 0;
        next_ = 0;
        at_end_ = false;
        first_call_ = false;
        in_comment_ = false;
    }
    for (;;) {
        std::uint32_t start = next_;
        std::uint32_t cursor = start;
        std::uint32_t matched = start;
        State state = in_comment_ ? kComment : kNormal;
        State accepted = kNoMove;
        bool ended = false;
        while (!IsDead(state)) {
            if (cursor == fill_) {
                const Input input = ReadMore(start, cursor, matched);
                if (input == Input::kOverflow) {
                    return Fail(kOverflowText, start, cursor);
                }
                if (input == Input::kEndTwice) {
                    return Fail(kEndTwiceText, start, cursor);
                }
                if (input == Input::kEnd) {
                    ended = true;
                    break;
                }
            }
            const State moved = Move(state, static_cast<unsigned char>(buffer_[cursor]));
            if (moved == kNoMove) {
                break;
            }
            state = moved;
            ++cursor;
            if (IsAccepting(state)) {
                accepted = state;
                matched = cursor;
            }
        }
        if (accepted == kNoMove) {
            if (ended && cursor == start) {
                return 0;
            }
            // Only a byte that the escaping should have removed gets here;
            // it is kept in the message.
            return Fail(kNoRuleText, start, cursor < fill_ ? cursor + 1 : cursor);
        }
        // The characters after the longest match are read again next time.
        next_ = matched;
        const std::int32_t token = Act(accepted, start, matched);
        if (token != kSkipped) {
            return token;
        }
    }
}

std::int32_t CRuleScanner::Act(State state, std::uint32_t start, std::uint32_t end) {
    switch (state) {
    case kNewline:
    case kLineCommentEnd:
    case kCommentNewline:
        ++line_number_;
        return kSkipped;
    case kCommentOpen:
        in_comment_ = true;
        return kSkipped;
    case kCommentClose:
        in_comment_ = false;
        return kSkipped;
    case kQuote:
    case kAmpersand:
    case kBar:
    case kStray:
        ReportMessage(kStrayText);
        return kSkipped;
    case kWord: {
        const CDynString word = Text(start, end);
        value_ = RuleSymbolTable().LookupOrAdd(word);
        return RuleSymbolTable().Lookup(word);
    }
    case kNumber: {
        std::uint32_t number = 0;
        for (std::uint32_t i = start; i < end; ++i) {
            number = number * 10 + static_cast<std::uint32_t>(buffer_[i] - '0');
        }
        value_ = CRuleSemValue(static_cast<std::int32_t>(number));
        return T_CONSTANT;
    }
    case kString:
        value_ = CRuleSemValue(DecodeRuleSourceEscapes(Text(start + 1, end - 1)));
        return T_STRING;
    case kSlash:
        return T_SLASH;
    case kAssign:
        return T_ASSIGN;
    case kEqual:
        return T_EQUAL;
    case kArrow:
        return T_ARROW;
    case kNot:
        return T_NOT;
    case kNotEqual:
        return T_NOT_EQUAL;
    case kAnd:
        return T_AND;
    case kOr:
        return T_OR;
    case kPunctuation:
        return PunctuationToken(static_cast<unsigned char>(buffer_[start]));
    default:
        // Blanks, and comment text and stars.
        return kSkipped;
    }
}

std::int32_t CRuleScanner::Fail(const char* text, std::uint32_t start, std::uint32_t end) {
    CDynString message(text);
    message.AppendChar('\n');
    message.Append(Text(start, end));
    RuleCompileState().errorMessage = message;
    return T_SCAN_ERROR;
}

CRuleScanner& Scanner() {
    static CRuleScanner scanner;
    return scanner;
}

} // namespace

void RuleLexReset() {
    Scanner().Reset();
}

std::int32_t RuleLex() {
    return Scanner().Lex();
}

std::int32_t RuleLexLineNumber() {
    return Scanner().LineNumber();
}

const CRuleSemValue& RuleLexValue() {
    return Scanner().Value();
}
