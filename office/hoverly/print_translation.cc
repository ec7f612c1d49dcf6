#include "office/hoverly/print_translation.h"

#include <algorithm>

#include "office/hoverly/utility_strings.h"
#include "platform/ui/font.h"
#include "platform/ui/printer.h"

namespace hoverly {
namespace {

// The text is laid out as on a screen of 96 pixels an inch, in a font of
// 10 points.
constexpr std::int32_t kDrawingResolution = 96;
constexpr std::int32_t kFontHeight = 10 * kDrawingResolution / 72;
constexpr std::int32_t kLineHeight = kFontHeight * 5 / 4;

} // namespace

void PrintTranslation(const std::string& documentName, const std::string& text,
                      const UtilityMessage& message) {
    svl::Printer printer;
    svl::PrintDialog dialog(nullptr, 0);
    dialog.SetPrinter(&printer);
    if (dialog.Execute() != 1)
        return;
    if (!printer.StartJob(documentName.substr(0, 79)) || !printer.StartPage()) {
        if (printer.IsJobActive())
            printer.AbortJob();
        message(kNoPrintString);
        return;
    }
    printer.SetDrawingResolution({kDrawingResolution, kDrawingResolution});
    const std::int32_t pageHeight = printer.GetDrawingOutputSize().height;
    const std::int32_t margin = pageHeight / 22;
    const std::int32_t lastLine = pageHeight - 2 * margin;
    const svl::Font font("", kFontHeight);
    std::int32_t y = margin;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (y + kLineHeight > lastLine) {
            if (!printer.EndPage() || !printer.StartPage()) {
                printer.AbortJob();
                return;
            }
            y = margin;
        }
        printer.DrawText({0, y}, line, font);
        y += kLineHeight;
        start = end + 1;
    }
    if (!printer.EndPage() || !printer.EndJob())
        printer.AbortJob();
}

} // namespace hoverly
