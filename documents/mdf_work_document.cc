/*
 * Cuts an MDF document into sentences, taking one character of text or one code item at a time.
 * Step puts the next unit into the shared fields current_text_, position_ and kind_; NextSentence
 * runs a state machine over these units, and AppendCodeItem settles how much of a code item still
 * fits. Setting pushed_back_ makes Step hand out the same unit once more, to the state just
 * entered or to the next call. ReadHeaderCodes resets the current item, so it belongs before the
 * first sentence.
 */
#include "documents/mdf_work_document.h"

#include "documents/mdf_text.h"
#include "documents/mdf_value.h"

namespace {

// Character classes of the sentence cutter.
enum CharClass : std::uint8_t {
    kWord = 1,
    kDigit = 2,
    kPunctuation = 3,
    kControl = 4,
    kEnd = 5,
    kBlank = 7,
    kTab = 8,
    kHyphen = 10,
};

// Later assignments overwrite earlier ones, so their order matters: tab becomes kControl with the
// rest of 1 to 31 and only then kTab. What no range names stays kWord, including the apostrophe
// (39) and most bytes from 128 up, so "don't" is one word.
struct ClassTable {
    CharClass classes[256];

    constexpr ClassTable() : classes() {
        for (int c = 0; c < 256; ++c) {
            classes[c] = kWord;
        }
        classes[0] = kEnd;
        for (int c = 1; c < 32; ++c) {
            classes[c] = kControl;
        }
        classes[9] = kTab;
        classes[32] = kBlank;
        classes[45] = kHyphen;
        for (int c = '0'; c <= '9'; ++c) {
            classes[c] = kDigit;
        }
        const int punctuation[][2] = {{33, 38}, {40, 44},   {46, 47},   {58, 64},  {91, 94},
                                      {96, 96}, {123, 127}, {168, 168}, {173, 175}};
        for (const auto& range : punctuation) {
            for (int c = range[0]; c <= range[1]; ++c) {
                classes[c] = kPunctuation;
            }
        }
    }
};

constexpr ClassTable kClasses;

// The cast keeps a byte above 127 from becoming a negative index where char is signed.
CharClass ClassOf(char c) {
    return kClasses.classes[static_cast<unsigned char>(c)];
}

bool IsSentenceMark(char c) {
    return c == '!' || c == '.' || c == ':' || c == '?';
}

// True when `text` ends inside an escape: a backslash followed by fewer
// than three digits.
bool EndsInsideEscape(const CDynString& text) {
    const std::uint32_t length = text.GetLength();
    // After "\06" the third look back meets the backslash and the answer is true; after "\060"
    // three digits have been passed and the escape is complete.
    for (std::uint32_t back = 1; back <= 3 && back <= length; ++back) {
        const char c = text.CharAt(length - back);
        if (c == '\\') {
            return true;
        }
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return false;
}

// The states of the cutter.
enum State : int {
    kBetweenWords = 1,
    kInWord = 2,
    kAfterMark = 4,
    kAfterMarkAndBlanks = 5,
    // Digits right after a mark that ends a word of letters: a footnote's
    // number ("garden.1"), which ends the sentence with the mark.
    kFootnoteNumber = 6,
};

} // namespace

CMdfWorkDocument::CMdfWorkDocument(const CDynString& path) : CMdfDocument(path, true) {}

CMdfWorkDocument::~CMdfWorkDocument() {
    current_text_.Empty();
}

// An empty text item without a position makes Step read a new one, and resetting kind_ also lifts
// a reached end, which Step would otherwise keep answering.
void CMdfWorkDocument::ResetItem() {
    current_text_.Empty();
    position_ = kNoPosition;
    kind_ = kMdfItemText;
    pushed_back_ = false;
}

bool CMdfWorkDocument::ReadHeaderCodes() {
    ResetItem();
    CMdfCode code;
    while (GetStatus() == 0 && ReadHeaderItem(code)) {
        if (code.Is('d', 'a')) {
            // The name as "da0" writes it back, so that every read of the
            // file gives the same name.
            SetName(MdfStringText(code.GetArg(0).GetText()));
        } else if (!code.Is('d', 'x')) {
            WriteCode(code);
        }
    }
    return GetStatus() == 0;
}

bool CMdfWorkDocument::Step() {
    if (pushed_back_) {
        pushed_back_ = false;
        return true;
    }
    // The end stays the end until the item is reset.
    if (kind_ == kMdfItemEnd) {
        return true;
    }
    // Without a current text (after a reset) no character remains, so a
    // text of any length is read to its end.
    if (kind_ == kMdfItemText && position_ + 1 < current_text_.GetLength()) {
        ++position_;
        return true;
    }
    // The end counts as a successful step, so NextSentence can still hand out what it has
    // gathered.
    if (!ReadNext()) {
        kind_ = kMdfItemEnd;
        position_ = 0;
        current_text_.Empty();
        return true;
    }
    if (GetStatus() != 0) {
        return false;
    }
    position_ = 0;
    kind_ = GetItemKind();
    if (kind_ == kMdfItemText) {
        current_text_ = GetText();
        // '<' in the text stays "\060", so it cannot be taken for the start of a code once text
        // and codes stand in one sentence.
        UnescapeTextKeepMarkup(current_text_);
    } else {
        current_text_ = GetCodes().GetText();
    }
    return true;
}

bool CMdfWorkDocument::AppendCodeItem(CDynString& text) {
    const std::uint32_t length = current_text_.GetLength();
    const std::uint32_t used = text.GetLength();
    // The end of an escape can carry a sentence past the bound, and the unsigned subtraction would
    // then wrap to a huge room.
    const std::uint32_t room = used < kMostSentenceLength ? kMostSentenceLength - used : 0;
    if (length <= room) {
        text.Append(current_text_);
        return false;
    }
    pushed_back_ = true;
    if (used > 0) {
        return true;
    }
    // An item that no sentence holds is cut after its last code that fits;
    // a first code longer than a sentence goes whole.
    std::uint32_t cut = 0;
    // In an item of 9000 characters with codes ending at 6000 and 9000, the second '>' lies past
    // the room of 8192, so cut stays 6000 and 3000 characters are left. When no '>' lies within
    // the room, the search runs on to the first one.
    for (std::uint32_t k = 0; k < length && (k < room || cut == 0); ++k) {
        if (current_text_.CharAt(k) == '>') {
            cut = k + 1;
        }
    }
    // Here the whole item is taken, so the push back is undone; otherwise Step would deliver it
    // again.
    if (cut == 0 || cut >= length) {
        text.Append(current_text_);
        pushed_back_ = false;
        return true;
    }
    text.Append(MdfSlice(current_text_, 0, cut));
    // The rest replaces the item while pushed_back_ stays set, so the next sentence begins with it
    // and may cut it again.
    current_text_ = MdfSlice(current_text_, cut, length - cut);
    return true;
}

// Each call starts between words; only the item fields carry over from the last one. Code items
// leave the state alone, so a code inside a word does not split it, and word gathers the
// characters without the codes. When Step fails, text may hold part of a sentence.
bool CMdfWorkDocument::NextSentence(CSentenceOwner* owner, CDynString& text) {
    text.Empty();
    CDynString word;
    int state = kBetweenWords;
    // The state to return to when the character after a mark shows that the sentence goes on.
    int remembered = kBetweenWords;
    // The sentence mark last met follows a letter.
    bool mark_after_letter = false;
    for (;;) {
        if (!Step()) {
            return false;
        }
        if (kind_ != kMdfItemText) {
            const bool pending = text.GetLength() > 0;
            switch (kind_) {
            case kMdfItemStyle:
                // A style item first ends the sentence gathered so far, then comes again and forms
                // one by itself.
                if (pending) {
                    pushed_back_ = true;
                    return true;
                }
                AppendCodeItem(text);
                return true;
            case kMdfItemParagraph:
                if (pending) {
                    pushed_back_ = true;
                    return true;
                }
                if (AppendCodeItem(text)) {
                    return true;
                }
                break;
            case kMdfItemExtended:
            case kMdfItemCharacter:
                if (AppendCodeItem(text)) {
                    return true;
                }
                break;
            case kMdfItemEnd:
                // Step keeps answering the end, so the call after a pending sentence finds text
                // empty and returns false.
                return pending;
            default:
                break;
            }
            continue;
        }
        const char c = current_text_.CharAt(position_);
        const CharClass kind = ClassOf(c);
        // A backslash taken as character 8192 still gets its three digits, so text can reach 8195.
        if (text.GetLength() >= kMostSentenceLength && kind != kEnd && !EndsInsideEscape(text)) {
            pushed_back_ = true;
            return true;
        }
        const bool long_sentence = text.GetLength() >= kLongSentence;
        switch (state) {
        case kBetweenWords:
            if (kind == kWord || kind == kDigit) {
                text.AppendChar(c);
                word.AppendChar(c);
                state = kInWord;
            } else if (kind == kPunctuation) {
                // For "garden!1" kInWord has pushed the '!' back and emptied word, so the letter
                // before the mark is looked up in text.
                mark_after_letter =
                    text.GetLength() > 0 && ClassOf(text.CharAt(text.GetLength() - 1)) == kWord;
                text.AppendChar(c);
                if (IsSentenceMark(c)) {
                    remembered = kBetweenWords;
                    state = kAfterMark;
                }
            } else if (kind == kControl || kind == kBlank || kind == kHyphen) {
                text.AppendChar(c);
                if (kind == kBlank && long_sentence) {
                    return true;
                }
            } else if (kind == kTab) {
                text.AppendChar(c);
                return true;
            }
            break;
        case kInWord:
            if (kind == kWord || kind == kDigit || kind == kHyphen) {
                text.AppendChar(c);
                word.AppendChar(c);
            } else if (c == '.') {
                // A code may stand between the word and its period; text would then end in '>',
                // while word still ends in the letter.
                mark_after_letter =
                    word.GetLength() > 0 && ClassOf(word.CharAt(word.GetLength() - 1)) == kWord;
                text.AppendChar(c);
                word.AppendChar(c);
                // An abbreviation stays in kInWord with its period in word. If "e." is not known,
                // the 'g' of "e.g." leads back to kInWord with word kept, and the next question is
                // for "e.g.".
                if (owner == nullptr || !owner->IsAbbreviation(word)) {
                    remembered = kInWord;
                    state = kAfterMark;
                }
            } else if (kind == kPunctuation) {
                pushed_back_ = true;
                word.Empty();
                state = kBetweenWords;
            } else if (kind == kControl || kind == kBlank) {
                text.AppendChar(c);
                word.Empty();
                state = kBetweenWords;
                if (kind == kBlank && long_sentence) {
                    return true;
                }
            } else if (kind == kTab) {
                text.AppendChar(c);
                return true;
            }
            break;
        case kAfterMark:
            // A closing quotation mark or parenthesis keeps the state, so a blank after it still
            // ends the sentence.
            if (c == ' ' || c == '"' || c == ')') {
                text.AppendChar(c);
                if (c == ' ') {
                    state = kAfterMarkAndBlanks;
                }
            } else if (kind == kDigit && mark_after_letter) {
                text.AppendChar(c);
                word.AppendChar(c);
                state = kFootnoteNumber;
            } else {
                pushed_back_ = true;
                if (kind == kEnd) {
                    return true;
                }
                // In "3.14" the '1' goes back to kInWord and continues the word; in "?!" the '!'
                // goes back to kBetweenWords and is judged as a mark itself.
                state = remembered;
            }
            break;
        case kFootnoteNumber:
            // The number ends the sentence when a blank or the end follows
            // it, codes between them or not (a footnote's link); a letter
            // or a sign makes it part of the word it follows ("v.2a").
            if (kind == kDigit) {
                text.AppendChar(c);
                word.AppendChar(c);
            } else if (kind == kBlank) {
                text.AppendChar(c);
                state = kAfterMarkAndBlanks;
            } else {
                pushed_back_ = true;
                if (kind == kEnd) {
                    return true;
                }
                state = kInWord;
            }
            break;
        default:
            // In "garden.1 Next" the blank stays with the sentence and the 'N' is pushed back to
            // open the next one.
            if (kind == kBlank) {
                text.AppendChar(c);
            } else {
                pushed_back_ = true;
                return true;
            }
            break;
        }
    }
}
