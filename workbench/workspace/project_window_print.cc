// Printing a project: the set-up before every print, and the page loop that
// prints a pane's text or the line-by-line print with the print status
// dialog.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/block_pool.h"
#include "core/message_hook.h"
#include "platform/ui/application.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/printer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/workspace/interleaved_layout.h"
#include "workbench/workspace/pane_layout.h"
#include "workbench/workspace/print_status_dialog.h"
#include "workbench/workspace/project_window.h"

namespace {

// The print dialog's window bits: copies, no page range.
constexpr std::int32_t kPrintDialogBits = 0x24;
constexpr std::uint16_t kNoDefaultPrinterString = 15315;

// The margins above and below the printed text, in 1/3600 inch.
constexpr std::int64_t kTopMarginUnits = 1200;
constexpr std::int64_t kBottomMarginUnits = 3600;
constexpr std::int64_t kInchUnits = 3600;

// The hidden control a print is laid out on.
constexpr std::uint16_t kPageControlId = 4000;

// The page a print is laid out on: a hidden drawing control of the
// printable area's size in the screen's pixels, the pixels the printer is
// then told to draw in, so that the print has the sizes the panes show.
class PageDevice : public svl::DrawingControl {
public:
    PageDevice(svl::Window* parent, svl::Printer& printer)
        : svl::DrawingControl(parent, {svl::ResType::kControl, kPageControlId}) {
        Hide();
        printer.SetDrawingResolution(GetPixelsPerInch());
        SetOutputSizePixel(printer.GetDrawingOutputSize());
    }

    std::int32_t ToPixels(std::int64_t units) const {
        return static_cast<std::int32_t>((units * GetPixelsPerInch().height + kInchUnits / 2) /
                                         kInchUnits);
    }
};

// How a job went.
enum class JobEnd { kDone, kFailed, kStopped };

svl::String JobName() {
    const svl::Application* application = svl::GetpApp();
    if (application == nullptr || application->GetAppWindow() == nullptr)
        return {};
    return application->GetAppWindow()->GetText();
}

// The page loop: each page is painted (`paint` answers whether lines
// remain), its number shown, and the events handled before the next page
// starts. Cancelling in the status dialog or low memory (after its
// warning) stops the job at once with the pages drawn so far.
JobEnd RunPages(svl::Printer& printer, PrintStatusDialog& status,
                const std::function<bool()>& paint) {
    if (!printer.StartJob(JobName()))
        return JobEnd::kFailed;
    if (!printer.StartPage()) {
        printer.AbortJob();
        return JobEnd::kFailed;
    }
    for (std::int32_t page = 1; paint(); ++page) {
        if (StringMemoryLow()) {
            WarnLowMemory();
            printer.AbortJob();
            return JobEnd::kStopped;
        }
        status.SetPage(page);
        if (status.IsCancelled())
            break;
        printer.EndPage();
        if (svl::Application* application = svl::GetpApp())
            application->Reschedule();
        // "Cancelar" aborted the job; the dialog's activation by the click
        // may have cleared its mark since.
        if (status.IsCancelled() || !printer.IsJobActive())
            break;
        if (!printer.StartPage()) {
            printer.AbortJob();
            return JobEnd::kFailed;
        }
    }
    if (status.IsCancelled() || !printer.IsJobActive()) {
        printer.AbortJob();
        return JobEnd::kStopped;
    }
    printer.EndPage();
    return printer.EndJob() ? JobEnd::kDone : JobEnd::kFailed;
}

// Prints the runs of the lines PaintPage placed, from `first` to before
// `end` or the text's last line: black text at the lines' places.
void PrintPlacedLines(const PaneLayout& layout, std::size_t first, std::size_t end,
                      svl::Printer& printer) {
    for (std::size_t k = first; k < end && k < layout.GetLineCount(); ++k) {
        const LayoutLine& line = layout.GetLine(k);
        const std::int32_t baseline = line.y + line.metrics.ascent;
        for (const PoolPtr<LayoutRun>& run : line.runs) {
            if (run->IsTab() || run->text.IsEmpty())
                continue;
            svl::Font font = run->font;
            font.SetColor(svl::Color(svl::kColBlack));
            font.SetTransparent(true);
            font.SetAlign(svl::FontAlign::kBaseline);
            printer.DrawText({run->x, baseline}, run->text, font);
        }
        if (line.last)
            return;
    }
}

// The status dialog, centred and shown for the life of a print.
class ShownStatus {
public:
    ShownStatus(svl::Window* parent, svl::Printer& printer) : dialog_(parent, printer) {
        CenterWindowOnScreen(dialog_);
        dialog_.Show();
    }
    ShownStatus(const ShownStatus&) = delete;
    ShownStatus& operator=(const ShownStatus&) = delete;
    ~ShownStatus() { dialog_.Hide(); }

    PrintStatusDialog& Get() { return dialog_; }

private:
    PrintStatusDialog dialog_;
};

} // namespace

bool ProjectWindow::PrintSetup() {
    ApplicationBase* application = GetApplicationBase();
    if (svl::Printer::GetDefaultName().IsEmpty() || application == nullptr) {
        ErrorBoxId(this, kNoDefaultPrinterString);
        return false;
    }
    svl::Printer& printer = application->GetPrinter();
    printer.SetCopyCount(1, false);
    svl::PrintDialog dialog(this, kPrintDialogBits);
    dialog.SetPrinter(&printer);
    if (dialog.Execute() == 0)
        return false;
    printer.SetCopyCount(printer.GetCopyCount(), false);
    return true;
}

void ProjectWindow::RunPrintCommand(std::uint16_t command) {
    if (!PrintSetup())
        return;
    if (command == kPrintLineByLineCommand)
        PrintLineByLine();
    else
        PrintPane(command == kPrintSourceCommand ? kTextSource : kTextTranslation);
}

void ProjectWindow::PrintPane(int kind) {
    svl::Printer& printer = GetApplicationBase()->GetPrinter();
    ShownStatus status(this, printer);
    PageDevice page(this, printer);
    PaneLayout layout(page, nullptr, *document_, kind);
    TextPane& pane = kind == kTextSource ? *source_ : *translation_;
    layout.SetDefaultParagraph(pane.GetLayout().GetDefaultAttributes().paragraph);
    layout.SetMargins(page.ToPixels(kTopMarginUnits), page.ToPixels(kBottomMarginUnits));
    layout.PositionAt({0, 0, CTextPosition::kSide});
    const JobEnd end = RunPages(printer, status.Get(), [&] {
        const std::size_t first = layout.GetTopLine();
        const bool more = layout.PaintPage();
        PrintPlacedLines(layout, first, more ? layout.GetTopLine() : layout.GetLineCount(),
                         printer);
        // A line taller than the page never fits: the job ends there.
        return more && layout.GetTopLine() != first;
    });
    if (end == JobEnd::kFailed)
        ErrorBoxId(this, kPrintErrorString);
}

void ProjectWindow::PrintLineByLine() {
    svl::Printer& printer = GetApplicationBase()->GetPrinter();
    ShownStatus status(this, printer);
    PageDevice page(this, printer);
    PaneLayout measures(page, nullptr, *document_, kTextSource);
    measures.SetDefaultParagraph(source_->GetLayout().GetDefaultAttributes().paragraph);
    InterleavedLayout layout(*document_, page, measures.GetDefaultAttributes());
    const std::int32_t top = page.ToPixels(kTopMarginUnits);
    const std::int32_t limit = page.GetOutputSizePixel().height - page.ToPixels(kBottomMarginUnits);
    RunPages(printer, status.Get(), [&] { return layout.PaintPage(printer, top, limit); });
}
