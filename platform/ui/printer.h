#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/ui_string.h"

class QPrinter;

namespace svl {

class Window;

// A printer of the system, the default one when it was made. A job is
// StartJob, then StartPage and EndPage for each page, then EndJob; the
// pages go to the printer as the job ends. Drawing on a page comes through
// the toolkit's printer (GetQPrinter) while a page is open.
class Printer {
public:
    // The system's default printer; without one, a printer that prints
    // nothing (StartJob fails).
    Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    ~Printer();

    // The name of the system's default printer; empty when it has none.
    static String GetDefaultName();
    // The name of this printer; empty when the system had no printer.
    String GetName() const;

    void SetCopyCount(std::uint16_t count, bool collate);
    std::uint16_t GetCopyCount() const;
    bool IsCollateCopy() const;

    // The printer's page set-up (paper, orientation, margins) over
    // `parent`; true when the user confirmed it.
    bool Setup(Window* parent = nullptr);

    // Starts a job named `name`; false when it cannot start (no printer,
    // a job already running, the printer refused).
    bool StartJob(const String& name);
    // Begins a page (the first, or a new sheet after the last); false
    // outside a job or after AbortJob.
    bool StartPage();
    bool EndPage();
    // Ends the job, which sends its pages; false when the job failed, was
    // aborted, or none was running.
    bool EndJob();
    // Ends the job at once with the pages drawn so far (the toolkit cannot
    // withdraw a page already drawn); later page calls and EndJob fail.
    void AbortJob();
    bool IsJobActive() const;

    // The printable area of a page in the printer's pixels; a page's
    // drawing starts at its top left corner.
    Size GetOutputSizePixel() const;
    // Pixels per inch across and down.
    Size GetResolution() const;

    // Drawing on the open page. Positions and font heights are in the
    // pixels of a device of `pixels_per_inch` (a layout made for the
    // screen prints at the size it has there); in the printer's own until
    // set. The origin is the printable area's top left corner.
    void SetDrawingResolution(Size pixels_per_inch);
    // The printable area in drawing pixels.
    Size GetDrawingOutputSize() const;
    // Draws `text` in the font's colour, its left end at `position`, which
    // stands for the top, base line or bottom of the line as the font is
    // aligned; false when no page is open.
    bool DrawText(Point position, const String& text, const Font& font);

    QPrinter* GetQPrinter() const;

private:
    // Ends the painting of the job; false when the toolkit failed it.
    bool FinishJob();

    struct State;
    std::unique_ptr<State> state_;
};

// The dialog in which the user chooses how a job prints (printer, pages,
// copies) before it starts.
class PrintDialog {
public:
    PrintDialog(Window* parent, std::int32_t bits);
    void SetPrinter(Printer* printer) { printer_ = printer; }
    // 1 when the user confirmed: the printer then prints as chosen (its copy
    // count among it); 0 when cancelled or no printer was given.
    std::int32_t Execute();

private:
    Window* parent_;
    std::int32_t bits_;
    Printer* printer_ = nullptr;
};

} // namespace svl
