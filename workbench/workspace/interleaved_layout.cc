/*
 * Turns a project's sentences into measured, wrapped lines, then prints them page by page. The
 * constructor does all the measuring: each text is stripped of its codes and given a face per
 * character, wrapped into pieces that fit, and stored as lines made of runs. Faces are cached and
 * referred to by index, so widths come from a table and not from the device. PaintPage only walks
 * the finished lines, and its position is kept between calls, so successive calls print successive
 * pages.
 */
#include "workbench/workspace/interleaved_layout.h"

#include <algorithm>

#include "documents/project_sentence.h"
#include "workbench/workspace/text_font_conversion.h"

namespace {

// The gap left of the text for the block number, in widths of "d".
constexpr std::int32_t kNumberGapChars = 5;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A backslash and three digits at `at`: the escape of the character of
// that number.
bool IsEscape(const std::string& text, std::size_t at) {
    // The last digit must lie inside the text: a backslash at 0 needs a size of at least 4.
    if (text[at] != '\\' || at + 3 >= text.size())
        return false;
    for (std::size_t k = at + 1; k <= at + 3; ++k)
        if (text[k] < '0' || text[k] > '9')
            return false;
    return true;
}

// A font as it prints: black, transparent, placed by its top.
svl::Font PrintFont(svl::Font font) {
    // FaceOf compares fonts after this step, so two fonts that differ only in colour share one
    // face.
    font.SetColor(svl::Color(svl::kColBlack));
    font.SetTransparent(true);
    font.SetAlign(svl::FontAlign::kTop);
    return font;
}

} // namespace

std::string InterleavedLine::Text() const {
    std::string text;
    for (const InterleavedRun& run : runs)
        text += run.text;
    return text;
}

InterleavedLayout::InterleavedLayout(CProjectDocument& document, svl::OutputDevice& device,
                                     const CharAttributes& defaults)
    : document_(document), device_(device), left_(defaults.left_position),
      right_(defaults.right_position) {
    const std::size_t first_face = FaceOf(ToSvFont(defaults.font));
    // With a "d" 8 wide and the left edge at 100, the text starts at 140, provided the right edge
    // lies beyond that.
    const std::int32_t gap = kNumberGapChars * std::max(1, faces_[first_face].widths['d']);
    text_x_ = left_ + gap < right_ ? left_ + gap : left_;

    CharAttributes source_attributes = defaults;
    CharAttributes translation_attributes = defaults;
    std::int32_t number = 0;
    for (std::int32_t k = 0; k < document.GetCount(); ++k) {
        if (!document.Seek(k))
            break;
        const CProjectSentence sentence = *document.Current();
        // Both texts are styled before the visibility test, because codes in a sentence that is
        // not printed still change the attributes for the ones after it.
        const StyledText source = Style(sentence.source, source_attributes);
        const StyledText translation = Style(sentence.translation, translation_attributes);
        if (!HasVisibleText(sentence.source))
            continue;
        AddText(0, source, ++number);
        if (sentence.kind == kSentenceToTranslate && HasVisibleText(sentence.translation))
            AddText(1, translation, 0);
    }
}

// Gives the index of the font's face, measuring the font on first use. Faces are only ever
// appended, so an index held by a StyledText stays good. Push and Pop keep the device's own font
// unchanged.
std::size_t InterleavedLayout::FaceOf(const svl::Font& font) {
    const svl::Font print_font = PrintFont(font);
    for (std::size_t k = 0; k < faces_.size(); ++k)
        if (faces_[k].font == print_font)
            return k;
    Face face;
    face.font = print_font;
    device_.Push();
    device_.SetFont(print_font);
    face.metric = device_.GetFontMetric();
    for (int c = 1; c < 256; ++c)
        face.widths[c] = device_.GetTextWidth(svl::String(std::string(1, static_cast<char>(c))));
    device_.Pop();
    faces_.push_back(face);
    return faces_.size() - 1;
}

InterleavedLayout::StyledText InterleavedLayout::Style(const CDynString& text,
                                                       CharAttributes& attributes) {
    const PaneFormat& format = document_.GetPaneFormat();
    StyledText styled;
    std::size_t face = FaceOf(ToSvFont(attributes.font));
    const std::string bytes(text.GetStr(), text.GetLength());
    for (std::size_t k = 0; k < bytes.size();) {
        if (bytes[k] == '<') {
            const std::size_t end = bytes.find('>', k);
            // A code without a closing '>' takes the rest of the text with it.
            const std::size_t stop = end == std::string::npos ? bytes.size() : end + 1;
            // Cleared first, so that a set flag afterwards can only come from this code; the face
            // is looked up again only then.
            attributes.changed = false;
            format.ApplyCodes(attributes, CDynString(bytes.substr(k, stop - k).c_str()));
            if (attributes.changed) {
                face = FaceOf(ToSvFont(attributes.font));
                attributes.changed = false;
            }
            k = stop;
            continue;
        }
        char character = bytes[k];
        std::size_t length = 1;
        if (IsEscape(bytes, k)) {
            // "\065" gives 65, an 'A', and a number above 255 wraps: 300 becomes 44. An escaped
            // '<' ("\060") lands in the text as a character and starts no code.
            character = static_cast<char>(
                ((bytes[k + 1] - '0') * 100 + (bytes[k + 2] - '0') * 10 + (bytes[k + 3] - '0')) %
                256);
            length = 4;
        }
        styled.characters += character;
        styled.faces.push_back(face);
        k += length;
    }
    return styled;
}

std::int32_t InterleavedLayout::WidthOf(const StyledText& text, std::size_t index) const {
    // Without the unsigned cast, a byte above 127 could become a negative index where char is
    // signed.
    return faces_[text.faces[index]].widths[static_cast<unsigned char>(text.characters[index])];
}

void InterleavedLayout::AddText(int kind, const StyledText& text, std::int32_t number) {
    const std::string& chars = text.characters;
    const std::int32_t room = std::max<std::int32_t>(1, right_ - text_x_);
    std::size_t start = 0;
    while (true) {
        // Blanks at the start of a line are dropped, so the blank at which the previous line broke
        // does not indent this one.
        while (start < chars.size() && IsBlank(chars[start]))
            ++start;
        if (start >= chars.size())
            return;
        // The longest piece that fits, and the last place before its end
        // where the line may break.
        std::size_t end = start;
        std::size_t last_break = start;
        std::int32_t width = 0;
        while (end < chars.size()) {
            width += WidthOf(text, end);
            if (width > room)
                break;
            // A break at a blank leaves the blank to the next line, while a break after a hyphen
            // keeps the hyphen on this one.
            if (IsBlank(chars[end]))
                last_break = end;
            else if (chars[end] == '-')
                last_break = end + 1;
            ++end;
        }
        std::size_t stop = end;
        // Going back is needed only when the cut falls inside a word. With room for four equal
        // characters, "ab cd" stops at 'd' and goes back to the blank, giving "ab" and "cd"; with
        // room for two, the cut is already at the blank.
        if (end < chars.size() && !IsBlank(chars[end]) && last_break > start)
            stop = last_break;
        // At least one character, so that the text moves on.
        stop = std::max(stop, start + 1);
        std::size_t shown = stop;
        while (shown > start && IsBlank(chars[shown - 1]))
            --shown;
        AddLine(kind, text, start, shown, number);
        number = 0;
        start = stop;
    }
}

void InterleavedLayout::AddLine(int kind, const StyledText& text, std::size_t from, std::size_t to,
                                std::int32_t number) {
    InterleavedLine line;
    line.kind = kind;
    line.number = number;
    std::int32_t descent = 0;
    std::int32_t leading = 0;
    std::int32_t x = text_x_;
    for (std::size_t k = from; k < to; ++k) {
        const Face& face = faces_[text.faces[k]];
        // Metrics are taken in only when a run starts, since characters of the same face cannot
        // raise them.
        if (line.runs.empty() || !(line.runs.back().font == face.font)) {
            line.runs.push_back({x, face.font, {}, face.metric.ascent});
            line.ascent = std::max(line.ascent, face.metric.ascent);
            descent = std::max(descent, face.metric.descent);
            leading = std::max(leading, face.metric.leading);
        }
        line.runs.back().text += text.characters[k];
        x += WidthOf(text, k);
    }
    // The three maxima may come from different fonts: ascents 20 and 16 with descents 4 and 6 make
    // 26, plus the leading.
    line.height = std::max(1, line.ascent + descent + leading);
    lines_.push_back(std::move(line));
}

bool InterleavedLayout::KindChangesAfter(std::size_t index) const {
    return index + 1 < lines_.size() && lines_[index + 1].kind != lines_[index].kind;
}

std::int32_t InterleavedLayout::BlockHeight(std::size_t first) const {
    std::int32_t height = 0;
    for (std::size_t k = first; k < lines_.size(); ++k) {
        // The first line carries the block's own number, so only a later numbered line ends the
        // block. Two source lines and one translation line, each 20 high, with another block
        // following, make 20 + 40 + 40 = 100.
        if (k > first && lines_[k].number != 0)
            break;
        height += lines_[k].height;
        if (KindChangesAfter(k))
            height += lines_[k].height;
    }
    return height;
}

void InterleavedLayout::DrawLine(svl::Printer& printer, const InterleavedLine& line,
                                 std::int32_t y) const {
    if (line.runs.empty())
        return;
    if (line.number != 0) {
        svl::Font font = line.runs.front().font;
        font.SetHeight(font.GetHeight() * 2 / 3);
        device_.Push();
        device_.SetFont(font);
        const std::int32_t ascent = device_.GetFontMetric().ascent;
        device_.Pop();
        // Puts the number on the baseline of the text: with a line ascent of 24 and a number
        // ascent of 16, it is drawn 8 below the line's top.
        printer.DrawText({left_, y + line.ascent - ascent},
                         svl::String(std::to_string(line.number)), font);
    }
    for (const InterleavedRun& run : line.runs)
        printer.DrawText({run.x, y + line.ascent - run.ascent}, svl::String(run.text), run.font);
}

bool InterleavedLayout::PaintPage(svl::Printer& printer, std::int32_t top, std::int32_t limit) {
    std::int32_t y = top;
    const std::size_t page_first = next_;
    while (next_ < lines_.size()) {
        const InterleavedLine& line = lines_[next_];
        // The first line of a page is printed without a limit test, so each call moves on even
        // when a line is taller than the page. On a return of true, next_ still points at the
        // unprinted line, where the following call begins.
        if (next_ != page_first) {
            if (line.number != 0 && y + BlockHeight(next_) > limit)
                return true;
            if (y + line.height > limit)
                return true;
        }
        DrawLine(printer, line, y);
        y += line.height;
        // Must be asked before next_ moves on, as it compares this line with the one after it.
        if (KindChangesAfter(next_))
            y += line.height;
        ++next_;
    }
    return false;
}
