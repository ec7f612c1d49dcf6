#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/numeric_edit.h"
#include "workbench/shell/plain_button.h"

// "Ir a la oración" (resource 266): asks for a sentence number between 1
// and the document's count − 1 (sentence 0 is the document's head record).
// "Aceptar" ends with 1 once the field holds a number in range; otherwise
// the field's error box names the range and the dialog stays open.
// "Cancelar" ends with 0.
class GoToSentenceDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 266;
    static constexpr std::uint16_t kLabelId = 1;
    static constexpr std::uint16_t kNumberId = 1;
    static constexpr std::uint16_t kOkId = 10;
    static constexpr std::uint16_t kCancelId = 2;

    // The field starts on `current`, or on 1 when `current` is the head
    // record.
    GoToSentenceDialog(svl::Window* parent, std::int32_t current, std::int32_t count);

    std::int32_t GetNumber() const { return number_.GetValue(false); }

private:
    void Arrange();

    svl::FixedText label_;
    NumericEdit number_;
    PlainButton ok_;
    svl::CancelButton cancel_;
};
