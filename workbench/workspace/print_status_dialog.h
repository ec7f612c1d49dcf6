#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/printer.h"
#include "platform/ui/window_events.h"
#include "workbench/shell/plain_button.h"

// "Estado de impresión" (resource 256): the modeless dialog shown while a
// job prints, with the number of the page just printed (1 when made).
// "Cancelar" marks the job cancelled and aborts the printer's job at once:
// the pages drawn so far are printed, the page under way is not finished.
// Activation clears the cancelled mark.
class PrintStatusDialog : public svl::ModelessDialog, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 256;
    static constexpr std::uint16_t kCancelId = 1;
    static constexpr std::uint16_t kPrintingId = 1;
    static constexpr std::uint16_t kPageNumberId = 2;
    static constexpr std::uint16_t kPageLabelId = 3;

    PrintStatusDialog(svl::Window* parent, svl::Printer& printer);
    PrintStatusDialog(const PrintStatusDialog&) = delete;
    PrintStatusDialog& operator=(const PrintStatusDialog&) = delete;
    ~PrintStatusDialog() override;

    void SetPage(std::int32_t number);
    bool IsCancelled() const { return cancelled_; }

    // WindowEventHandler.
    void Activate() override { cancelled_ = false; }

private:
    svl::Printer& printer_;
    svl::FixedText printing_;
    svl::FixedText page_label_;
    svl::FixedText page_number_;
    PlainButton cancel_;
    bool cancelled_ = false;
};
