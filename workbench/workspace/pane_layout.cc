/*
 * Breaks the sentences of a pane into lines of positioned runs and keeps a stretch of those lines
 * around the visible ones, top_ to bottom_. PositionAt() starts at the beginning of a paragraph
 * and formats forward; FormatLine() fills one line and passes the start of the following one to
 * MergeNext(), which fits it into the list. PlaceLines() then gives the visible lines their
 * heights on the pane, and TrimList() drops lines too far away. Each line stores its own start and
 * attributes, so it can be formatted again without the lines before it. A failed allocation sets
 * status_, which stops formatting until PositionAt() resets it.
 */
#include "workbench/workspace/pane_layout.h"

#include <algorithm>

#include "core/block_pool.h"
#include "documents/installed_fonts.h"
#include "documents/mdf_unicode_char.h"
#include "documents/project_sentence.h"
#include "documents/sentence_codes.h"
#include "workbench/workspace/layout_fonts.h"
#include "workbench/workspace/text_font_conversion.h"

namespace {

// The character of an extended code that stands for one Windows-1252
// lacks ("<eu0v+00008594>", the arrow); 0 for any other code.
char32_t ExtendedCharacter(const CDynString& code_text) {
    CMdfCode code;
    return code.Parse(code_text) ? static_cast<char32_t>(UnicodeCharOf(code)) : 0;
}

// Layout units are 3600 to the inch, thus 50 to the point: 600 units make the 12 points below.
constexpr std::int32_t kHalfInch = 1800;
constexpr std::int32_t kInch = 3600;
constexpr std::int32_t kFallbackAverageWidth = 16;
// A new layout's text: 12 points.
constexpr std::int32_t kDefaultHeight = 600;

svl::String ToUiText(const CDynString& text) {
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

} // namespace

// The state of FormatLine while it walks one line.
struct PaneLayout::Formatting {
    std::size_t index = 0;
    LayoutLine* line = nullptr;
    // A working copy that the codes on the line change; the line itself keeps the attributes it
    // starts with.
    CharAttributes attributes;
    svl::Font font;
    std::int32_t x = 0;
    // The width of "d" in the current font, used to guess how many characters fit before measuring
    // them. It is a divisor and must not be 0.
    std::int32_t average = kFallbackAverageWidth;
    // True until the line has a run. Only an empty line may cut a word or have its start moved by
    // a paragraph code.
    bool empty = true;
    // The sentence being read, which moves past the line's first one when sentences run on.
    std::int32_t sentence = 0;
    CDynString text;
    bool own = true;
    // What FormatLine() returns when WrapText() has ended the line.
    int result = 0;
};

PaneLayout::PaneLayout(svl::DrawingControl& device, svl::DrawingControl* window,
                       CProjectDocument& document, int kind)
    : context_(device), device_(device), window_(window), document_(document), kind_(kind),
      format_(document.GetPaneFormat()) {
    const svl::Size inch = device.GetPixelsPerInch();
    // The third value is half the divisor and the fourth half the multiplier; added before
    // dividing, they round to the nearest pixel or unit.
    x_scale_ = {inch.width, kInch, kInch / 2, inch.width / 2};
    y_scale_ = {inch.height, kInch, kInch / 2, inch.height / 2};
    format_.horizontal = x_scale_;
    format_.height = y_scale_;
    ReadInstalledFonts(device);
    const std::vector<CDynString>& fonts = InstalledFonts::Program().GetNames();
    // Without installed fonts the default font name stays as it was.
    if (!fonts.empty())
        defaults_.font.name = fonts[InstalledFonts::Program().GetDefaultIndex()];
    defaults_.height = kDefaultHeight;
    format_.MakeFont(defaults_);
    defaults_.ComputePositions(x_scale_.multiplier, x_scale_.divisor, x_scale_.offset);
    marks_.Reset();
    // Without a window there is no caret and nothing to scroll; the layout then only measures on
    // the device.
    if (window_ != nullptr) {
        window_->SetCursor(&caret_);
        context_.SetScrollOffset({std::max(0, defaults_.left_position - kLeftGap), 0});
    }
}

PaneLayout::~PaneLayout() {
    // The caret dies with this object, so the window must not keep pointing at it. A cursor set by
    // someone else since then is left alone.
    if (window_ != nullptr && window_->GetCursor() == &caret_)
        window_->SetCursor(nullptr);
}

// At 96 pixels to the inch, 1800 units give (1800 * 96 + 1800) / 3600 = 48 pixels. The 64-bit
// argument keeps the product from overflowing.
std::int32_t PaneLayout::ToPixels(std::int64_t units) const {
    return static_cast<std::int32_t>((units * x_scale_.multiplier + x_scale_.offset) /
                                     x_scale_.divisor);
}

std::int32_t PaneLayout::ToUnits(std::int64_t pixels) const {
    return static_cast<std::int32_t>((pixels * x_scale_.divisor + x_scale_.spare) /
                                     x_scale_.multiplier);
}

svl::Size PaneLayout::OutputSize() const {
    return device_.GetOutputSizePixel();
}

// The positions are computed after validation and before scrolling, which reads left_position.
// Lines already in the list hold copies of the old attributes and change only when they are built
// anew.
void PaneLayout::SetDefaultParagraph(const ParagraphMetrics& paragraph) {
    defaults_.paragraph = paragraph;
    defaults_.paragraph.Validate();
    defaults_.ComputePositions(x_scale_.multiplier, x_scale_.divisor, x_scale_.offset);
    if (window_ != nullptr)
        context_.SetScrollOffset({std::max(0, defaults_.left_position - kLeftGap), 0});
}

// Like the setters for numbers and areas, this only stores the flag: lines already formatted keep
// their runs until they are formatted again.
void PaneLayout::SetShowCodes(bool on) {
    show_codes_ = on;
}

void PaneLayout::SetShowSentenceNumbers(bool on) {
    show_numbers_ = on;
}

void PaneLayout::SetShowAreas(bool on) {
    show_areas_ = on;
}

// Moves the document's current sentence as a side effect. On failure `text` and `own` are left as
// they were. The source text always counts as the sentence's own.
bool PaneLayout::SentenceText(std::int32_t sentence, CDynString& text, bool& own) {
    if (!document_.Seek(sentence))
        return false;
    const CProjectSentence* current = document_.Current();
    if (current == nullptr)
        return false;
    text = current->TextOfKind(kind_, own);
    if (kind_ == kTextSource)
        own = true;
    return true;
}

std::int32_t PaneLayout::SentenceCount() {
    return document_.GetCount();
}

// Searches backwards; sentence 0 counts as a start whatever its text, and sentences that cannot be
// read are passed over.
std::int32_t PaneLayout::ParagraphStartOf(std::int32_t sentence) {
    CDynString text;
    bool own = true;
    for (std::int32_t k = sentence; k > 0; --k) {
        if (SentenceText(k, text, own) && IsParagraphStart(text))
            return k;
    }
    return 0;
}

LinePtr PaneLayout::NewLine(const TextPosition& start, const CharAttributes& attributes,
                            bool paragraph_start, std::int32_t x) {
    LinePtr line = NewPooled<LayoutLine>();
    // Callers get a null line when the pool has no memory, and must not use it.
    if (!line) {
        status_ = 1;
        return line;
    }
    line->start = start;
    line->attributes = attributes;
    line->paragraph_start = paragraph_start;
    line->x = x;
    return line;
}

LinePtr PaneLayout::NewParagraphLine(std::int32_t sentence) {
    return NewLine({sentence, 0, CTextPosition::kSide}, defaults_, true,
                   defaults_.first_line_position);
}

void PaneLayout::SetFont(Formatting& state, const svl::Font& font) {
    state.font = font;
    device_.SetFont(font);
    state.average = device_.GetTextWidth("d");
    if (state.average < 1)
        state.average = kFallbackAverageWidth;
    // The line takes in the metrics of each font set through here. Codes and sentence numbers set
    // their font on the device directly, so they are left out of these metrics.
    state.line->metrics.Include(device_.GetFontMetric());
}

// Runs join without gaps, each starting where the last ended. If no run can be allocated, the
// position stays and status_ tells of it.
void PaneLayout::AddRun(Formatting& state, LayoutRunKind kind, const svl::Font& font,
                        const svl::String& text, const TextPosition& position, std::int32_t width) {
    PoolPtr<LayoutRun> run = NewPooled<LayoutRun>();
    if (!run) {
        status_ = 1;
        return;
    }
    run->x = state.x;
    run->end_x = state.x + width;
    run->font = font;
    run->text = text;
    run->position = position;
    run->kind = kind;
    state.line->runs.push_back(std::move(run));
    state.x += width;
    state.empty = false;
}

// Stops lie every half inch from the line's start, and the next is always beyond x: at 96 pixels
// to the inch, x = 48 is 1800 units, so the stop is 3600 units or 96 pixels. A stop left of the
// indent is moved to the indent.
std::int32_t PaneLayout::NextTabStop(std::int32_t x, const CharAttributes& attributes) const {
    const std::int32_t line_start = context_.GetLineStart().x;
    const std::int64_t units = ToUnits(x - line_start);
    const std::int32_t stop = line_start + ToPixels((units / kHalfInch + 1) * kHalfInch);
    return std::max(stop, attributes.indent_position);
}

void PaneLayout::DropLinesAfter(std::size_t index) {
    while (lines_.size() > index + 1)
        lines_.pop_back();
    // cell_line_ is an index into lines_, so it is reset to an impossible value whenever the list
    // changes.
    cell_line_ = static_cast<std::size_t>(-1);
}

// Fits the line that follows `index` into the list. Returns 0 if the old following line still
// holds, or if `next` is null; 1 if the line was appended with nothing removed; kRestChanged
// otherwise.
int PaneLayout::MergeNext(std::size_t index, LinePtr next) {
    if (!next)
        return 0;
    std::size_t j = index + 1;
    std::size_t removed = 0;
    // Old lines starting before the new break are out of date. With starts at 0, 40 and 80, if the
    // first line now ends at 50, the line at 40 goes and one at 50 is put before the one at 80.
    while (j < lines_.size() && (lines_[j]->start < next->start)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(j));
        ++removed;
    }
    cell_line_ = static_cast<std::size_t>(-1);
    if (j < lines_.size()) {
        const LayoutLine& old = *lines_[j];
        // An old line with the same start, paragraph and font is kept with its runs, so an edit
        // stops spreading here. With the same start but other attributes it stays behind the new
        // line, and goes when that line's own successor is merged.
        if (old.start == next->start && old.attributes.paragraph == next->attributes.paragraph &&
            old.attributes.font == next->attributes.font) {
            return removed == 0 ? 0 : kRestChanged;
        }
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(j), std::move(next));
        return kRestChanged;
    }
    lines_.push_back(std::move(next));
    return removed == 0 ? 1 : kRestChanged;
}

// Adds as much of the token as fits, in one or more runs. Returns false when the line is full; the
// next line has then been merged and state.result set. Returns true when the whole token was
// placed and the line can take more.
bool PaneLayout::WrapText(Formatting& state, const CDynString& token, std::uint32_t token_start) {
    const std::int32_t right = state.attributes.right_position;
    const std::uint32_t length = token.GetLength();
    const char* chars = token.GetStr();
    auto width = [&](std::uint32_t from, std::uint32_t to) {
        return device_.GetTextWidth(svl::String(std::string(chars + from, to - from)));
    };
    auto fit_count = [&](std::uint32_t from) {
        const std::int32_t room = std::max(0, right - state.x);
        return std::min<std::uint32_t>(length,
                                       from + static_cast<std::uint32_t>(room / state.average));
    };
    std::uint32_t cnt = 0;
    while (cnt < length) {
        std::uint32_t n = fit_count(cnt);
        // The guess is stretched to the end of a word, so that measuring starts from a place where
        // the text may break.
        while (n < length && chars[n] != ' ')
            ++n;
        std::int32_t piece = width(cnt, n);
        while (n > cnt && state.x + piece > right) {
            std::uint32_t k = n - 1;
            // A hyphen stays on the line, so a break there gives n = k + 1. If the piece already
            // ends in a hyphen, that would be the same n again and the loop would never end; hence
            // the step past it.
            if (chars[k] == '-' && k > cnt)
                --k;
            while (k > cnt && chars[k] != ' ' && chars[k] != '-')
                --k;
            // No break is left after cnt: nothing of this piece fits, unless the line is still
            // empty.
            if (k <= cnt) {
                n = cnt;
                break;
            }
            n = chars[k] == '-' ? k + 1 : k;
            piece = width(cnt, n);
        }
        if (n == cnt && state.empty) {
            // A word longer than the line: as much of it as fits.
            if (state.attributes.indent_position >= right) {
                // With the indent at or past the right edge no later line would have room either,
                // so the cut goes by the width of the output instead.
                n = std::min<std::uint32_t>(
                    length, cnt + static_cast<std::uint32_t>(OutputSize().width / state.average));
            } else {
                n = fit_count(cnt);
                while (n > cnt && state.x + width(cnt, n) > right)
                    --n;
            }
            // At least one character, so that the text moves on.
            n = std::max(n, cnt + 1);
            piece = width(cnt, n);
        }
        if (cnt < n) {
            AddRun(state, LayoutRunKind::kText, state.font,
                   svl::String(std::string(chars + cnt, n - cnt)),
                   {state.sentence, static_cast<std::int32_t>(token_start + cnt),
                    CTextPosition::kSide},
                   piece);
            // Then the rest is tried. For "one two" with room for "one" only, the first pass
            // places 3 characters; the second finds no break after the blank and leaves n at 3.
            // The blank is skipped and the next line starts at offset 4 of the token.
            cnt = n;
            continue;
        }
        // The line is full: the next starts after the blanks at the break.
        while (cnt < length && chars[cnt] == ' ')
            ++cnt;
        LinePtr next = NewLine(
            {state.sentence, static_cast<std::int32_t>(token_start + cnt), CTextPosition::kSide},
            state.attributes, false, state.attributes.indent_position);
        state.result = MergeNext(state.index, std::move(next));
        return false;
    }
    return true;
}

// Rebuilds the runs of one line from its stored start and attributes, until the text is full, a
// paragraph ends or the document ends. Returns what MergeNext() made of the following line, or 0
// if there is none. `mode` matters only when the next sentence opens a paragraph.
int PaneLayout::FormatLine(std::size_t index, int mode) {
    if (index >= lines_.size())
        return 0;
    LayoutLine& line = *lines_[index];
    Formatting state;
    state.index = index;
    state.line = &line;
    state.attributes = line.attributes;
    state.sentence = line.start.sentence;
    line.runs.clear();
    line.metrics.Clear();
    line.last = false;
    line.formatted = true;
    cell_line_ = static_cast<std::size_t>(-1);
    if (!SentenceText(state.sentence, state.text, state.own)) {
        // A sentence that cannot be read ends the text here, so that callers do not look for more
        // lines.
        line.last = true;
        return 0;
    }
    line.sentence_length = state.text.GetLength();
    // A translation that is not the sentence's own text is shown in the literal colour.
    if (kind_ == kTextTranslation)
        state.attributes.SetLiteralColour(!state.own);
    state.x = line.x;
    context_.SetLineStart({0, 0});
    SetFont(state, ToSvFont(state.attributes.font));
    // The tokenizer is given the address of state.text, so it must be reset whenever that text is
    // replaced, as when the next sentence runs on.
    tokenizer_.Reset(&state.text, static_cast<std::uint32_t>(line.start.offset));
    for (;;) {
        // While string memory is short, the line ends after this token.
        const bool memory_low = StringMemoryLow();
        const std::uint32_t start = tokenizer_.GetOffset();
        const int kind = tokenizer_.ScanRun();
        token_text_ = tokenizer_.TokenText();
        if (kind == kRunText) {
            if (!WrapText(state, token_text_, start))
                return state.result;
        } else if (kind == kRunTab) {
            if (show_codes_) {
                device_.SetFont(CodeFont());
                // The shown code and the tab itself are two runs at the same text position; the
                // stop is computed after the code has moved x.
                AddRun(state, LayoutRunKind::kCode, CodeFont(), "<T>",
                       {state.sentence, static_cast<std::int32_t>(start), CTextPosition::kSide},
                       device_.GetTextWidth("<T>"));
                device_.SetFont(state.font);
            }
            const std::int32_t right = state.attributes.right_position;
            const std::int32_t stop = std::min(NextTabStop(state.x, state.attributes), right);
            // The tab's width ends at the right edge at most, and is 0 if x is already past it.
            AddRun(state, LayoutRunKind::kTab, state.font, svl::String(),
                   {state.sentence, static_cast<std::int32_t>(start), CTextPosition::kSide},
                   std::max(0, stop - state.x));
        } else if (kind == kRunTag) {
            // ApplyCodes() reports through the attributes: a changed count means the code opened a
            // paragraph, and `changed` that the font must be set again. Both are noted or cleared
            // before the call.
            const std::int16_t paragraphs = state.attributes.paragraph_count;
            state.attributes.changed = false;
            format_.ApplyCodes(state.attributes, token_text_);
            const bool starts_paragraph = state.attributes.paragraph_count != paragraphs;
            if (state.attributes.changed) {
                SetFont(state, ToSvFont(state.attributes.font));
                state.attributes.changed = false;
            }
            // The paragraph code may have altered the first-line position. The start is moved only
            // while nothing stands on the line, and stored in the line as well.
            if (starts_paragraph && state.empty) {
                state.x = state.attributes.first_line_position;
                line.x = state.x;
            }
            if (show_codes_) {
                const svl::Font& font = starts_paragraph ? ParagraphCodeFont() : CodeFont();
                device_.SetFont(font);
                const svl::String text = ToUiText(token_text_);
                AddRun(state, LayoutRunKind::kCode, font, text,
                       {state.sentence, static_cast<std::int32_t>(start), CTextPosition::kSide},
                       device_.GetTextWidth(text));
                device_.SetFont(state.font);
            } else if (const char32_t character = ExtendedCharacter(token_text_)) {
                // The run keeps the whole code as its text but takes the width of the single
                // character it stands for.
                AddRun(state, LayoutRunKind::kCharacter, state.font,
                       svl::String(std::string(token_text_.GetStr(), token_text_.GetLength())),
                       {state.sentence, static_cast<std::int32_t>(start), CTextPosition::kSide},
                       device_.GetCharacterWidth(character));
                if (!state.line->runs.empty())
                    state.line->runs.back()->character = character;
            }
        } else {
            if (show_numbers_) {
                const svl::Font& font = SentenceNumberFont();
                device_.SetFont(font);
                const svl::String number("<" + std::to_string(state.sentence + 1) + ">");
                // Numbers are shown from 1, so sentence 0 gives "<1>". The run's position is the
                // end of the sentence's text.
                AddRun(state, LayoutRunKind::kNumber, font, number,
                       {state.sentence, static_cast<std::int32_t>(state.text.GetLength()),
                        CTextPosition::kSide},
                       device_.GetTextWidth(number));
                device_.SetFont(state.font);
            }
            const std::int32_t next = state.sentence + 1;
            CDynString next_text;
            bool next_own = true;
            if (next >= SentenceCount() || !SentenceText(next, next_text, next_own)) {
                line.last = true;
                // Nothing can follow the end of the text, so older lines beyond it go.
                DropLinesAfter(index);
                return 0;
            }
            if (IsParagraphStart(next_text)) {
                LinePtr paragraph = NewLine({next, 0, CTextPosition::kSide}, state.attributes, true,
                                            state.attributes.first_line_position);
                const int result = MergeNext(index, std::move(paragraph));
                // After a change in place, the lines behind the new paragraph's first line are
                // dropped; EnsureFormatted() builds them again when they are wanted.
                if (mode == kFormatInPlace && result != 0 && index + 1 < lines_.size())
                    DropLinesAfter(index + 1);
                return result;
            }
            // Sentences of one paragraph run on.
            state.sentence = next;
            state.text = next_text;
            state.own = next_own;
            if (kind_ == kTextTranslation)
                state.attributes.SetLiteralColour(!state.own);
            if (state.attributes.changed) {
                SetFont(state, ToSvFont(state.attributes.font));
                state.attributes.changed = false;
            }
            tokenizer_.Reset(&state.text, 0);
            continue;
        }
        if (memory_low) {
            // The token just read is complete, so the next line starts at the tokenizer's present
            // offset.
            LinePtr rest =
                NewLine({state.sentence, static_cast<std::int32_t>(tokenizer_.GetOffset()),
                         CTextPosition::kSide},
                        state.attributes, false, state.attributes.indent_position);
            return MergeNext(index, std::move(rest));
        }
    }
}

bool PaneLayout::IsLastLine(std::size_t index) const {
    return index < lines_.size() && lines_[index]->formatted && lines_[index]->last;
}

// Goes through the lines from the first, because formatting one can insert, replace or remove
// those after it. Returns false if the text ends before `index` or memory ran out.
bool PaneLayout::EnsureFormatted(std::size_t index) {
    for (std::size_t k = 0; k <= index; ++k) {
        if (k >= lines_.size()) {
            // The list was cut after its last line: format that line again
            // for the line that follows it.
            if (lines_.empty() || IsLastLine(lines_.size() - 1))
                return false;
            FormatLine(lines_.size() - 1, kFormatForward);
            if (k >= lines_.size())
                return false;
        }
        if (!lines_[k]->formatted)
            FormatLine(k, kFormatForward);
        if (status_ != 0)
            return false;
    }
    return index < lines_.size();
}

// A position before the first line held gives lines_.size(), meaning not found; one beyond the
// last line held counts as being on that line.
std::size_t PaneLayout::LineOf(const TextPosition& position) const {
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const bool next_after = k + 1 >= lines_.size() || (position < lines_[k + 1]->start);
        if (!(position < lines_[k]->start) && next_after)
            return k;
    }
    return lines_.size();
}

void PaneLayout::TrimList() {
    const std::size_t keep = StringMemoryLow() ? 0 : kKeptLines;
    // top_ and bottom_ are indexes, so both drop with each line removed in front. With nothing to
    // keep, top_ 5 and bottom_ 30 become 0 and 25, and 26 lines remain.
    while (top_ > keep) {
        lines_.pop_front();
        --top_;
        --bottom_;
    }
    while (lines_.size() > bottom_ + 1 + keep)
        lines_.pop_back();
    cell_line_ = static_cast<std::size_t>(-1);
}

// A line cut off by the lower edge still counts as visible. With a margin of 4, a height of 100
// and lines of 40, the tops are 4, 44 and 84, and bottom_ is top_ + 2. Lines outside this range
// keep old y values.
void PaneLayout::PlaceLines() {
    std::int32_t y = top_margin_;
    const std::int32_t height = OutputSize().height;
    bottom_ = top_;
    for (std::size_t k = top_; EnsureFormatted(k); ++k) {
        LayoutLine& line = *lines_[k];
        line.y = y;
        bottom_ = k;
        y += line.metrics.height;
        if (y >= height || line.last)
            break;
    }
}

void PaneLayout::PositionAt(const TextPosition& position) {
    HideCaret();
    lines_.clear();
    cell_line_ = static_cast<std::size_t>(-1);
    status_ = 0;
    // Breaks depend on all the text before them in the paragraph, so formatting starts at its
    // beginning and not at the position asked for.
    LinePtr first = NewParagraphLine(ParagraphStartOf(position.sentence));
    if (!first)
        return;
    lines_.push_back(std::move(first));
    std::size_t k = 0;
    while (EnsureFormatted(k)) {
        if (IsLastLine(k) || (k + 1 < lines_.size() && (position < lines_[k + 1]->start)))
            break;
        ++k;
        // Lines far above the one sought are not kept.
        if (k > kKeptLines) {
            lines_.pop_front();
            // Removing the front line shifts the rest down by one, so k still names the same line.
            --k;
        }
    }
    top_ = std::min(k, lines_.empty() ? 0 : lines_.size() - 1);
    // Trimming needs the bottom_ that PlaceLines() sets, so it comes second.
    PlaceLines();
    TrimList();
    if (window_ != nullptr)
        window_->Invalidate();
}

void PaneLayout::RelayoutFrom(std::int32_t sentence) {
    // The line found may begin in an earlier sentence, as sentences run on; it is rebuilt as a
    // whole.
    const std::size_t first = LineOf({sentence, 0, CTextPosition::kSide});
    if (first >= lines_.size())
        return;
    if (first <= top_) {
        // The change reaches the top line or one above it, so the visible part has to be found
        // anew.
        PositionAt({sentence, 0, CTextPosition::kSide});
    } else {
        const bool visible = first <= bottom_;
        while (lines_.size() > first)
            lines_.pop_back();
        // Here `first` is greater than top_, so at least one line remains and the subtraction
        // cannot wrap.
        bottom_ = std::min(bottom_, lines_.size() - 1);
        cell_line_ = static_cast<std::size_t>(-1);
        if (visible && window_ != nullptr)
            window_->Invalidate();
    }
    if (sentence == 0 && window_ != nullptr)
        context_.SetScrollOffset({std::max(0, defaults_.left_position - kLeftGap), 0});
}

void PaneLayout::RelayoutSentence(std::int32_t sentence) {
    // The bounds are read again on each turn, since formatting and placing can change both the
    // list and bottom_.
    for (std::size_t k = top_; k <= bottom_ && k < lines_.size(); ++k) {
        // Picks the lines that can hold part of the sentence. With lines starting in sentences 3,
        // 5, 5 and 8, sentence 5 takes the first three: the first may end with its beginning.
        // Sentence 4 takes only the first.
        if (lines_[k]->start.sentence <= sentence &&
            (k + 1 >= lines_.size() || lines_[k + 1]->start.sentence >= sentence)) {
            FormatLine(k, kFormatInPlace);
            PlaceLines();
            DrawLine(k);
        }
    }
}
