/*
 * Runs print jobs through a QPrinter and one QPainter that stays active from StartJob until the
 * job ends or is aborted. That painter's active state is what tells whether a job is running, and
 * the flags in State track the page within it. When the shared PrintTarget is redirected, output
 * goes to numbered PDF files and jobs, pages and texts are recorded there too. PrintDialog lets
 * the user change the settings of the same QPrinter before a job starts.
 */
#include "platform/ui/printer.h"

#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

#include "platform/system_name.h"
#include "platform/ui/font_face.h"
#include "platform/ui/front_window.h"
#include "platform/ui/print_target.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_owner.h"

namespace svl {

// One target for the whole process, made at the first call; callers change it through the
// reference.
PrintTarget& GetPrintTarget() {
    static PrintTarget target;
    return target;
}

namespace {

// A redirected printer's next job goes to a new file of the directory.
void ChooseNextFile(QPrinter& printer) {
    PrintTarget& target = GetPrintTarget();
    if (!target.redirected || target.directory.empty())
        return;
    // The number is used up when a file is chosen, not when a job starts. The first printer takes
    // job-1.pdf when it is made and job-2.pdf once its first job is over, whether or not a second
    // follows.
    const std::string file =
        target.directory + "/job-" + std::to_string(++target.jobs_started) + ".pdf";
    printer.setOutputFileName(QString::fromUtf8(platform::SystemName(file).c_str()));
}

// The record of the job under way while the target is redirected; null
// otherwise.
PrintedJob* RecordedJob() {
    // The pointer leads into the `jobs` vector, which may move as jobs are added, so it is fetched
    // again for each use and not kept.
    PrintTarget& target = GetPrintTarget();
    if (!target.redirected || target.jobs.empty())
        return nullptr;
    return &target.jobs.back();
}

} // namespace

// The painter is declared after the printer and is therefore destroyed before it; a painter must
// not outlive the device it paints on.
struct Printer::State {
    QPrinter printer{QPrinter::HighResolution};
    String name;
    QPainter painter;
    // Within a job: a page is open, a page was opened.
    bool page_open = false;
    bool any_page = false;
    // The file a job that prints to a file writes.
    QString output_file;
    // The pixels per inch of the drawing calls; none set: the printer's.
    Size drawing_resolution;
};

// The name is fixed here, and an empty one later makes Setup, StartJob and PrintDialog refuse. A
// redirected target without a directory leaves the file name unset, which StartJob checks.
Printer::Printer() : state_(std::make_unique<State>()) {
    state_->name = GetDefaultName();
    if (GetPrintTarget().redirected) {
        state_->printer.setOutputFormat(QPrinter::PdfFormat);
        ChooseNextFile(state_->printer);
    } else if (!state_->name.IsEmpty()) {
        state_->printer.setPrinterName(ToQString(state_->name));
    }
}

// A job still running is closed and recorded as aborted, not as ended.
Printer::~Printer() {
    if (state_->painter.isActive())
        AbortJob();
}

String Printer::GetDefaultName() {
    const PrintTarget& target = GetPrintTarget();
    if (target.redirected)
        return String(target.printer_name);
    return FromQString(QPrinterInfo::defaultPrinterName());
}

String Printer::GetName() const {
    return state_->name;
}

void Printer::SetCopyCount(std::uint16_t count, bool collate) {
    // A count of 0 is raised to 1.
    state_->printer.setCopyCount(count < 1 ? 1 : count);
    state_->printer.setCollateCopies(collate);
}

std::uint16_t Printer::GetCopyCount() const {
    return static_cast<std::uint16_t>(state_->printer.copyCount());
}

bool Printer::IsCollateCopy() const {
    return state_->printer.collateCopies();
}

// The dialog works on this printer's own QPrinter, so a confirmed set-up holds for the jobs that
// follow.
bool Printer::Setup(Window* parent) {
    if (state_->name.IsEmpty())
        return false;
    QPageSetupDialog dialog(&state_->printer, OwnerWidget(parent));
    dialog.setObjectName(QStringLiteral("svlPrinterSetup"));
    return ExecInFront(dialog) == QDialog::Accepted;
}

bool Printer::StartJob(const String& name) {
    if (state_->name.IsEmpty() || state_->painter.isActive())
        return false;
    // Remembered for FinishJob, which lists this file once the job is done.
    state_->output_file = state_->printer.outputFileName();
    // A test's job goes to its file, never to a printer of the system.
    if (GetPrintTarget().redirected && state_->output_file.isEmpty())
        return false;
    state_->printer.setDocName(ToQString(name));
    state_->page_open = false;
    state_->any_page = false;
    if (!state_->painter.begin(&state_->printer))
        return false;
    // Recorded only after the painter has begun, so a failed start leaves no record and later
    // calls find this job as the last one.
    if (GetPrintTarget().redirected)
        GetPrintTarget().jobs.push_back({name.Bytes(), {}, false, false});
    return true;
}

// The first call only sets the flags, as asking for a new page would leave a blank sheet in front.
// From the second page on, any_page is true and newPage is called; if that fails, no page is open.
bool Printer::StartPage() {
    if (!state_->painter.isActive() || state_->page_open)
        return false;
    // The toolkit opens the first page with the job.
    if (state_->any_page && !state_->printer.newPage())
        return false;
    state_->page_open = true;
    state_->any_page = true;
    if (PrintedJob* job = RecordedJob())
        job->pages.emplace_back();
    return true;
}

// Only closes the page for drawing. The printer moves to a new sheet in the next StartPage, so the
// last page is not followed by an empty one.
bool Printer::EndPage() {
    if (!state_->painter.isActive() || !state_->page_open)
        return false;
    state_->page_open = false;
    return true;
}

bool Printer::EndJob() {
    if (!state_->painter.isActive())
        return false;
    const bool ended = FinishJob();
    if (PrintedJob* job = RecordedJob())
        job->ended = ended;
    return ended;
}

// Ends the painter just as EndJob does; the difference lies in the record, where `aborted` is set
// and `ended` stays false.
void Printer::AbortJob() {
    if (!state_->painter.isActive())
        return;
    FinishJob();
    if (PrintedJob* job = RecordedJob())
        job->aborted = true;
}

// Shared by EndJob and AbortJob, which have checked that the painter is active. The finished file
// is listed before the next one is chosen, and a new file is chosen even when ending failed, so
// that the next job does not write over this one.
bool Printer::FinishJob() {
    state_->page_open = false;
    const bool ended = state_->painter.end();
    if (ended && GetPrintTarget().redirected && !state_->output_file.isEmpty())
        GetPrintTarget().printed.push_back(platform::EngineName(state_->output_file.toStdString()));
    ChooseNextFile(state_->printer);
    return ended;
}

bool Printer::IsJobActive() const {
    return state_->painter.isActive();
}

Size Printer::GetOutputSizePixel() const {
    const QRect area = state_->printer.pageLayout().paintRectPixels(state_->printer.resolution());
    return {area.width(), area.height()};
}

Size Printer::GetResolution() const {
    return {state_->printer.logicalDpiX(), state_->printer.logicalDpiY()};
}

void Printer::SetDrawingResolution(Size pixels_per_inch) {
    state_->drawing_resolution = pixels_per_inch;
}

// Converts the printable area from printer to drawing pixels. At 600 per inch and a drawing
// resolution of 96, an area of 4800 × 6600 becomes 768 × 1056; fractions are cut off. The product
// is formed in 64 bits so that it cannot overflow. If either resolution is not positive, the
// printer's own pixels are returned.
Size Printer::GetDrawingOutputSize() const {
    const Size pixels = GetOutputSizePixel();
    const Size resolution = GetResolution();
    const Size drawing = state_->drawing_resolution;
    if (drawing.width <= 0 || drawing.height <= 0 || resolution.width <= 0 ||
        resolution.height <= 0)
        return pixels;
    return {static_cast<std::int32_t>(static_cast<std::int64_t>(pixels.width) * drawing.width /
                                      resolution.width),
            static_cast<std::int32_t>(static_cast<std::int64_t>(pixels.height) * drawing.height /
                                      resolution.height)};
}

bool Printer::DrawText(Point position, const String& text, const Font& font) {
    if (!state_->page_open)
        return false;
    // Recorded ahead of the check for empty text, so empty texts appear in the record too, with
    // the position as the caller gave it.
    if (PrintedJob* job = RecordedJob(); job != nullptr && !job->pages.empty())
        job->pages.back().texts.push_back({position, text.Bytes(), font.GetHeight()});
    if (text.IsEmpty())
        return true;
    const FontFace face(font);
    const FontMetric metric = face.GetMetric();
    // The toolkit is given the base line. With ascent 12, descent 3 and position.y 100, it is 112
    // for top alignment, 97 for bottom and 100 for base line.
    std::int32_t baseline = position.y;
    if (font.GetAlign() == FontAlign::kTop)
        baseline += metric.ascent;
    else if (font.GetAlign() == FontAlign::kBottom)
        baseline -= metric.descent;
    QPainter& painter = state_->painter;
    // The scale multiplies into the painter's transformation, so without save and restore it would
    // build up from one text to the next.
    painter.save();
    const Size resolution = GetResolution();
    const Size drawing = state_->drawing_resolution;
    // Position and glyphs are both in drawing pixels and are enlarged together. For 600 over 96
    // the factor is 6.25, so x = 96 lands on printer pixel 600, one inch in.
    if (drawing.width > 0 && drawing.height > 0)
        painter.scale(static_cast<double>(resolution.width) / drawing.width,
                      static_cast<double>(resolution.height) / drawing.height);
    face.DrawText(painter, position.x, baseline, ToQString(text));
    painter.restore();
    return true;
}

// The Printer keeps ownership; the pointer is valid only as long as it lives.
QPrinter* Printer::GetQPrinter() const {
    return &state_->printer;
}

PrintDialog::PrintDialog(Window* parent, std::int32_t bits) : parent_(parent), bits_(bits) {}

// Without a usable printer no dialog appears. Otherwise the choices go straight into the Printer's
// QPrinter, where the next StartJob finds them.
std::int32_t PrintDialog::Execute() {
    if (printer_ == nullptr || printer_->GetName().IsEmpty())
        return 0;
    QPrintDialog dialog(printer_->GetQPrinter(), OwnerWidget(parent_));
    dialog.setObjectName(QStringLiteral("svlPrintDialog"));
    // The bits are only attached to the dialog as a property; nothing here acts on their value.
    dialog.setProperty("svlBits", bits_);
    return ExecInFront(dialog) == QDialog::Accepted ? 1 : 0;
}

} // namespace svl
