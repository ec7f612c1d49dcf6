/*
 * Ties a button and the window's events to one cancelled mark: a click sets it and aborts the job,
 * and activation, received through the handler registered in the constructor, clears it.
 */
#include "workbench/workspace/print_status_dialog.h"

#include <string>

namespace {

using svl::ResType;

constexpr svl::ResId kDialogId{ResType::kModelessDialog, PrintStatusDialog::kResource};

} // namespace

// The printer is held by reference and must outlive the dialog.
PrintStatusDialog::PrintStatusDialog(svl::Window* parent, svl::Printer& printer)
    : svl::ModelessDialog(parent, kDialogId), printer_(printer),
      printing_(this, {ResType::kFixedText, kPrintingId}),
      page_label_(this, {ResType::kFixedText, kPageLabelId}),
      page_number_(this, {ResType::kFixedText, kPageNumberId}),
      cancel_(this, {ResType::kPushButton, kCancelId}) {
    SetPage(1);
    cancel_.SetClickHdl([this](void*) {
        // Set before the abort, so anything running during AbortJob already sees the mark.
        cancelled_ = true;
        printer_.AbortJob();
        return 0L;
    });
    svl::SetWindowEventHandler(*this, this);
}

PrintStatusDialog::~PrintStatusDialog() {
    // Unregisters this object before it goes away.
    svl::SetWindowEventHandler(*this, nullptr);
}

void PrintStatusDialog::SetPage(std::int32_t number) {
    page_number_.SetText(svl::String(std::to_string(number)));
}
