#include "workbench/workspace/interleaved_layout.h"

#include <algorithm>

#include "documents/project_sentence.h"

namespace {

// The gap left of the text for the block number, in widths of "d".
constexpr std::int32_t kNumberGapChars = 5;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TextOf(const CDynString& text) {
    const CDynString plain = TextWithoutCodes(text);
    return std::string(plain.GetStr(), plain.GetLength());
}

} // namespace

InterleavedLayout::InterleavedLayout(CProjectDocument& document, svl::OutputDevice& device,
                                     const svl::Font& font, std::int32_t left, std::int32_t right)
    : font_(font), number_font_(font), left_(left), right_(right) {
    font_.SetColor(svl::Color(svl::kColBlack));
    font_.SetTransparent(true);
    font_.SetAlign(svl::FontAlign::kTop);
    number_font_ = font_;
    number_font_.SetHeight(font_.GetHeight() * 2 / 3);

    device.Push();
    device.SetFont(number_font_);
    number_ascent_ = device.GetFontMetric().ascent;
    device.SetFont(font_);
    const svl::FontMetric metric = device.GetFontMetric();
    ascent_ = metric.ascent;
    line_height_ = std::max(1, metric.ascent + metric.descent + metric.leading);
    for (int c = 1; c < 256; ++c)
        widths_[c] = device.GetTextWidth(svl::String(std::string(1, static_cast<char>(c))));
    device.Pop();

    const std::int32_t gap = kNumberGapChars * std::max(1, widths_['d']);
    text_x_ = left_ + gap < right_ ? left_ + gap : left_;

    std::int32_t number = 0;
    for (std::int32_t k = 0; k < document.GetCount(); ++k) {
        if (!document.Seek(k))
            break;
        const CProjectSentence& sentence = *document.Current();
        if (!HasVisibleText(sentence.source))
            continue;
        AddText(0, TextOf(sentence.source), ++number);
        const std::string translation = TextOf(sentence.translation);
        if (sentence.kind == kSentenceToTranslate && !translation.empty())
            AddText(1, translation, 0);
    }
}

std::int32_t InterleavedLayout::Width(const std::string& text, std::size_t from,
                                      std::size_t to) const {
    std::int32_t width = 0;
    for (std::size_t k = from; k < to; ++k)
        width += widths_[static_cast<unsigned char>(text[k])];
    return width;
}

void InterleavedLayout::AddText(int kind, const std::string& text, std::int32_t number) {
    const std::int32_t room = std::max<std::int32_t>(1, right_ - text_x_);
    std::size_t start = 0;
    while (true) {
        while (start < text.size() && IsBlank(text[start]))
            ++start;
        if (start >= text.size())
            return;
        // The longest piece that fits, and the last place before its end
        // where the line may break.
        std::size_t end = start;
        std::size_t last_break = start;
        std::int32_t width = 0;
        while (end < text.size()) {
            width += widths_[static_cast<unsigned char>(text[end])];
            if (width > room)
                break;
            if (IsBlank(text[end]))
                last_break = end;
            else if (text[end] == '-')
                last_break = end + 1;
            ++end;
        }
        std::size_t stop = end;
        if (end < text.size() && !IsBlank(text[end]) && last_break > start)
            stop = last_break;
        // At least one character, so that the text moves on.
        stop = std::max(stop, start + 1);
        std::size_t shown = stop;
        while (shown > start && IsBlank(text[shown - 1]))
            --shown;
        lines_.push_back({kind, text.substr(start, shown - start), text_x_, number});
        number = 0;
        start = stop;
    }
}

bool InterleavedLayout::KindChangesAfter(std::size_t index) const {
    return index + 1 < lines_.size() && lines_[index + 1].kind != lines_[index].kind;
}

std::int32_t InterleavedLayout::BlockHeight(std::size_t first) const {
    std::int32_t height = 0;
    for (std::size_t k = first; k < lines_.size(); ++k) {
        if (k > first && lines_[k].number != 0)
            break;
        height += line_height_;
        if (KindChangesAfter(k))
            height += line_height_;
    }
    return height;
}

void InterleavedLayout::DrawLine(svl::Printer& printer, const InterleavedLine& line,
                                 std::int32_t y) const {
    if (line.number != 0)
        printer.DrawText({left_, y + ascent_ - number_ascent_},
                         svl::String(std::to_string(line.number)), number_font_);
    printer.DrawText({line.x, y}, svl::String(line.text), font_);
}

bool InterleavedLayout::PaintPage(svl::Printer& printer, std::int32_t top, std::int32_t limit) {
    std::int32_t y = top;
    const std::size_t page_first = next_;
    while (next_ < lines_.size()) {
        const InterleavedLine& line = lines_[next_];
        if (next_ != page_first) {
            if (line.number != 0 && y + BlockHeight(next_) > limit)
                return true;
            if (y + line_height_ > limit)
                return true;
        }
        DrawLine(printer, line, y);
        y += line_height_;
        if (KindChangesAfter(next_))
            y += line_height_;
        ++next_;
    }
    return false;
}
