// The line scanner, CTokenizer::ScanWithLineEnds of both variants.

#include "surface/char_class.h"
#include "surface/text_reader.h"
#include "surface/tokenizer.h"

namespace {

constexpr char kCarriageReturn = 0x0D;
constexpr char kLineFeed = 0x0A;

// Runs are made of letters, digits and hyphens.
bool IsRunChar(CharClass cls) {
    return cls == kClassLetter || cls == kClassDigit || cls == kClassHyphen;
}

} // namespace

// Works as a state machine: the first character that is not skipped picks the state, and later
// ones are appended to token_ until one does not fit. That one is stepped back over, so the next
// call begins with it. The kind is returned and the text stays in token_.
int CTokenizer::ScanLines(bool markup) {
    CTextReader reader(text_, read_);
    token_.Empty();
    enum class State {
        kStart,
        kSpace,
        kRun,
        kRunPeriod,    // a run, then "."
        kContinuedRun, // a run, ".", and more after it
        kPunct,
        kLine,
        kTag,
    } state = State::kStart;
    for (;;) {
        char c = reader.Read();
        if (c == kLineFeed) {
            // A line feed is dropped: the character after it is used.
            c = reader.Read();
        }
        // A carriage return ends a line whatever class the table gives it. In a CR LF pair the
        // line feed is then dropped by the next read, so the pair makes one line end.
        const CharClass cls = c == kCarriageReturn ? kClassLineEnd : CharClassOf(c);
        switch (state) {
        case State::kStart:
            if (IsRunChar(cls)) {
                state = State::kRun;
            } else if (cls == kClassPunct) {
                state = State::kPunct;
            } else if (cls == kClassBlank || cls == kClassTab) {
                state = State::kSpace;
            } else if (cls == kClassLineEnd) {
                state = State::kLine;
            } else if (markup && cls == kClassTagOpener) {
                state = State::kTag;
            } else if (cls == kClassEnd) {
                return kLineTextEnd;
            } else {
                // Leaves the switch before token_ is set, so the character is skipped and the scan
                // stays at the start. A tag opener comes here when markup is off.
                break;
            }
            token_ = CDynString::FromChar(c);
            break;

        case State::kSpace:
            if (cls != kClassBlank && cls != kClassTab) {
                reader.StepBack();
                return kLineRun;
            }
            token_.AppendChar(c);
            break;

        case State::kRun:
            // The period is appended below like a run character; only the state remembers that it
            // was the last one read.
            if (c == '.') {
                state = State::kRunPeriod;
            } else if (!IsRunChar(cls)) {
                reader.StepBack();
                return kLineRun;
            }
            token_.AppendChar(c);
            break;

        case State::kRunPeriod:
        case State::kContinuedRun:
            if (!IsRunChar(cls) && cls != kClassPunct) {
                reader.StepBack();
                // For "etc." before a blank the state is still kRunPeriod, which gives
                // kLineWordPeriod. In "3.14" the "1" has moved it to kContinuedRun, so the whole
                // text is a kLineRun.
                return state == State::kRunPeriod ? kLineWordPeriod : kLineRun;
            }
            token_.AppendChar(c);
            state = State::kContinuedRun;
            break;

        case State::kPunct:
            if (IsRunChar(cls) || cls == kClassPunct) {
                token_.AppendChar(c);
            } else if (cls == kClassBlank) {
                reader.StepBack();
                // A lone "," before a blank is kLinePunct; "(see" before a blank has taken in
                // letters and is a kLineRun.
                return token_.GetLength() == 1 ? kLinePunct : kLineRun;
            } else {
                // Read again as the end of a run, which it ends at once.
                reader.StepBack();
                state = State::kRun;
            }
            break;

        case State::kLine:
            // With markup each line end is a token of its own. Without it, line ends in a row
            // gather into one token.
            if (markup || cls != kClassLineEnd) {
                reader.StepBack();
                return kLineEnd;
            }
            token_.AppendChar(c);
            break;

        case State::kTag:
            if (cls == kClassEnd) {
                // A tag that never closes ends the scan, with its text so far left in token_.
                return kLineTextEnd;
            }
            token_.AppendChar(c);
            if (c == '>') {
                return kLineTag;
            }
            break;
        }
    }
}
