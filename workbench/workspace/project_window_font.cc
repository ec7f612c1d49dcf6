// The project window's font command: the font dialog over the font of the
// active pane's selection, and what the user changed applied to it.

#include "documents/project_document.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/font_dialog.h"
#include "workbench/workspace/project_window.h"

namespace {

svl::Font FontOf(const CharacterFormat& format) {
    svl::Font font(format.face_name, format.height);
    font.SetWeight(format.weight == svl::kWeightBold ? svl::kWeightBold : svl::kWeightNormal);
    font.SetItalic(format.italic);
    return font;
}

// The format that changes what the user touched: the face, the size, and
// the weight with the slant (both chosen together in the dialog). The
// panes' text carries no colour of its own, so a colour alone changes
// nothing.
CharacterFormat FormatOf(const ChosenFont& choice) {
    CharacterFormat format;
    format.face_name = choice.font.GetName();
    format.height = static_cast<std::int16_t>(choice.font.GetHeight());
    format.weight = choice.font.GetWeight();
    format.italic = choice.font.IsItalic();
    if (choice.name_changed)
        format.changes |= CharacterFormat::kChangeName;
    if (choice.size_changed)
        format.changes |= CharacterFormat::kChangeSize;
    if (choice.bold_chosen || choice.normal_chosen)
        format.changes |= CharacterFormat::kChangeWeight | CharacterFormat::kChangeItalic;
    return format;
}

} // namespace

void ProjectWindow::FontCommand() {
    FontDialog dialog(this, FontOf(active_pane_->GetFontAtCaret()));
    // A selection of mixed faces or sizes shows neither.
    const CharacterFormat selection = active_pane_->GetFontOfSelection();
    if (selection.face_name.IsEmpty() || selection.height == 0)
        dialog.SelectFont(FontOf(selection));
    CenterWindowOnScreen(dialog);
    if (dialog.Execute() != 1)
        return;
    const CharacterFormat format = FormatOf(dialog.GetChoice());
    if (format.changes == 0)
        return;
    const WaitPointer wait;
    if (!active_pane_->ApplyCharacterFormat(format))
        return;
    document_->SetModified();
    if (ApplicationBase* application = GetApplicationBase())
        application->ShowCaretFont(active_pane_->GetFontAtCaret());
    active_pane_->GrabFocus();
}
