// The layout scanner, CTokenizer::ScanRun of both variants.

#include "surface/char_class.h"
#include "surface/text_reader.h"
#include "surface/tokenizer.h"

// Cuts the text at tabs, backslashes and "<", with a tag as one piece when markup is on. The
// character that ends a run is stepped back over and decides what the next call returns. For a tab
// or the end met at the start, token_ stays empty and the kind alone tells.
int CTokenizer::ScanLayoutRun(bool markup) {
    CTextReader reader(text_, read_);
    token_.Empty();
    enum class State { kStart, kRun, kTag } state = State::kStart;
    for (;;) {
        const char c = reader.Read();
        const CharClass cls = CharClassOf(c);
        switch (state) {
        case State::kStart:
            if (cls == kClassEnd) {
                return kRunEnd;
            }
            if (cls == kClassTab) {
                return kRunTab;
            }
            if (c == '\\') {
                // Both variants: one escaped character is a run of its own;
                // one that stands for the byte 0 is skipped.
                const char escaped = reader.ReadEscape();
                if (escaped != 0) {
                    token_ = CDynString::FromChar(escaped);
                    return kRunText;
                }
            } else if (cls != kClassControl) {
                token_ = CDynString::FromChar(c);
                state = markup && c == '<' ? State::kTag : State::kRun;
            }
            break;

        case State::kRun:
            // "<" ends a run in both variants: without markup "a<b" gives the runs "a" and "<b".
            if (cls == kClassEnd || cls == kClassTab || c == '<' || c == '\\') {
                reader.StepBack();
                return kRunText;
            }
            // Control characters drop out without ending the run; inside a tag they are kept.
            if (cls != kClassControl) {
                token_.AppendChar(c);
            }
            break;

        case State::kTag:
            if (cls == kClassEnd) {
                // An unclosed tag counts as the end, with its text so far in token_.
                return kRunEnd;
            }
            token_.AppendChar(c);
            if (c == '>') {
                return kRunTag;
            }
            break;
        }
    }
}
