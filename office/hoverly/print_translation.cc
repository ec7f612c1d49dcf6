#include "office/hoverly/print_translation.h"

#include <algorithm>

#include "office/hoverly/run_dialogs.h"
#include "office/hoverly/utility_strings.h"
#include "platform/ui/font.h"
#include "platform/ui/mfc/message_pump.h"
#include "platform/ui/printer.h"

namespace hoverly {
namespace {

// The text is laid out as on a screen of 96 pixels an inch, in a font of
// 10 points.
constexpr std::int32_t kDrawingResolution = 96;
constexpr std::int32_t kFontHeight = 10 * kDrawingResolution / 72;
constexpr std::int32_t kLineHeight = kFontHeight * 5 / 4;

// Draws the lines on the open page and the pages after it, the abort box
// answering between two lines; false when it asked to stop or a new page
// could not start.
bool PrintLines(svl::Printer& printer, const std::string& text, const AbortDialog& abort) {
    printer.SetDrawingResolution({kDrawingResolution, kDrawingResolution});
    const std::int32_t pageHeight = printer.GetDrawingOutputSize().height;
    const std::int32_t margin = pageHeight / 22;
    const std::int32_t lastLine = pageHeight - 2 * margin;
    const svl::Font font("", kFontHeight);
    std::int32_t y = margin;
    std::size_t start = 0;
    while (start <= text.size()) {
        mfc::PumpWaitingMessages();
        if (abort.Aborted())
            return false;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (y + kLineHeight > lastLine) {
            if (!printer.EndPage() || !printer.StartPage())
                return false;
            y = margin;
        }
        printer.DrawText({0, y}, line, font);
        y += kLineHeight;
        start = end + 1;
    }
    return true;
}

} // namespace

void PrintTranslation(mfc::CDialog& owner, std::int32_t language, const std::string& text,
                      const UtilityMessage& message) {
    owner.EnableWindow(false);
    svl::Printer printer;
    svl::PrintDialog dialog(nullptr, 0);
    dialog.SetPrinter(&printer);
    if (dialog.Execute() == 1) {
        if (printer.StartJob(owner.GetWindowText().Bytes().substr(0, 79)) && printer.StartPage()) {
            AbortDialog abort(&owner, language);
            // The box takes input though its owner takes none.
            abort.EnableWindow(true);
            if (!abort.Create() || !PrintLines(printer, text, abort) || !printer.EndPage() ||
                !printer.EndJob())
                printer.AbortJob();
            abort.DestroyWindow();
        } else {
            if (printer.IsJobActive())
                printer.AbortJob();
            message(kNoPrintString);
        }
    }
    owner.EnableWindow(true);
    owner.BringToFront();
}

} // namespace hoverly
