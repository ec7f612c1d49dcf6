#pragma once

#include <cstdint>

#include "documents/paragraph_metrics.h"
#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/numeric_edit.h"
#include "workbench/shell/plain_button.h"

// "Párrafo" (resource 262): the left, first-line and right indents of the
// selected paragraphs, in inches with one decimal (the values are tenths
// of an inch), and whether extra line breaks are to be removed. "Aceptar"
// refuses indents that leave less than an inch of text or take the first
// line left of the margin (15301), and asks 15303 before removing line
// breaks; a No keeps the dialog open. "Cancelar" ends with 0.
class ParagraphDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 262;
    static constexpr std::uint16_t kLeftLabelId = 6;
    static constexpr std::uint16_t kFirstLineLabelId = 7;
    static constexpr std::uint16_t kRightLabelId = 8;
    static constexpr std::uint16_t kLeftId = 9;
    static constexpr std::uint16_t kFirstLineId = 10;
    static constexpr std::uint16_t kRightId = 11;
    static constexpr std::uint16_t kRemoveBreaksId = 17;
    static constexpr std::uint16_t kOkId = 1;
    static constexpr std::uint16_t kCancelId = 2;
    static constexpr std::uint16_t kHelpId = 3;
    static constexpr std::uint16_t kBadIndentsString = 15301;
    static constexpr std::uint16_t kRemoveBreaksString = 15303;
    static constexpr std::int32_t kHelpContext = 19;
    // The text width used when the page's own is out of reason.
    static constexpr std::int32_t kDefaultWidth = 85;

    explicit ParagraphDialog(svl::Window* parent);

    // Keeps the measures (tenths of an inch) and shows their indents.
    void SetValues(const ParagraphMetrics& tenths);
    // The three indents of the fields into `tenths`; the rest stays.
    void GetValues(ParagraphMetrics& tenths) const;
    bool IsRemoveBreaksChecked() const { return remove_breaks_.IsChecked(); }

private:
    void OnOk();
    void Arrange();

    ParagraphMetrics kept_;
    svl::FixedText left_label_;
    svl::FixedText first_line_label_;
    svl::FixedText right_label_;
    NumericEdit left_;
    NumericEdit first_line_;
    NumericEdit right_;
    svl::CheckBox remove_breaks_;
    PlainButton ok_;
    svl::CancelButton cancel_;
    svl::HelpButton help_;
};
