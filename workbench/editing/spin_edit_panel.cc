/*
 * Edits a translation line as one string. Load formats the node's fields into the text control.
 * Read parses the text into a copy and writes it to the node only when the two differ. Both take
 * the developer flag at the moment they run and pass it to the formatter or parser. Paint draws
 * the line from the node itself, but at the controls' horizontal positions, so Arrange has to have
 * placed them first.
 */
#include "workbench/editing/spin_edit_panel.h"

#include <ctime>
#include <string>

#include "platform/ui/bitmap.h"
#include "workbench/editing/developer_stamp.h"
#include "workbench/editing/entry_outline.h"
#include "workbench/editing/translation_line.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/canvas_control.h"
#include "workbench/shell/config_file.h"

using svl::ResType;

namespace {

std::int32_t SystemClock() {
    return static_cast<std::int32_t>(std::time(nullptr));
}

// Without an application or a config file the initials are empty.
CDynString UserInitials() {
    const ApplicationBase* application = GetApplicationBase();
    const ConfigFile* settings = application != nullptr ? application->GetConfigFile() : nullptr;
    return settings != nullptr ? settings->GetInitials() : CDynString();
}

} // namespace

SpinEditPanel::SpinEditPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts,
                             Clock clock)
    : FieldPanel(editor, parent, fonts), spin_(parent, Id(ResType::kSpinButton, 227)),
      bitmap_(parent, Id(ResType::kFixedBitmap, 205)), text_(parent, Id(ResType::kEdit, 226)),
      attributes_(parent, Id(ResType::kPushButton, 222), 648, 649, 650),
      delete_(parent, Id(ResType::kPushButton, 223), 597, 598, 599),
      new_section_(parent, Id(ResType::kPushButton, 224), 639, 640, 641),
      new_line_(parent, Id(ResType::kPushButton, 225), 642, 643, 644),
      clock_(clock ? std::move(clock) : Clock(SystemClock)) {
    bitmap_.SetBitmap(svl::Bitmap(svl::ResId{ResType::kBitmap, kCircleBitmap}));
    bitmap_.SetSizePixel({kBitmapSide, kBitmapSide});
    AddToRow({&spin_, &bitmap_, &text_, &attributes_, &delete_, &new_section_, &new_line_});
    Deactivate();
}

void SpinEditPanel::Load(EntryFieldHandler4& node) {
    text_.SetEditText(ToUi(FormatTranslationLine(node, IsDeveloperMode())));
}

bool SpinEditPanel::Read(EntryFieldHandler4& node) {
    const bool developer = IsDeveloperMode();
    // Starts as a copy of the node's line, so a field the parser does not set keeps its value and
    // the node stays untouched until the end.
    TranslationLine scratch = node;
    ParseTranslationLine(FromUi(text_.GetEditText()), scratch, developer);
    scratch.display = FormatTranslationLine(scratch, developer);
    const TranslationLine& old = node;
    if (scratch == old) {
        return false;
    }
    // Stamped only after the comparison, which would otherwise be made against a line with a new
    // time.
    scratch.timeStamp = clock_();
    scratch.initials = UserInitials();
    // Assigns the translation line part alone; whatever else the handler holds stays as it is.
    static_cast<TranslationLine&>(node) = scratch;
    return true;
}

void SpinEditPanel::Arrange(std::int32_t y) {
    const std::int32_t height = text_.GetSizePixel().height;
    const std::int32_t spin = spin_.GetSizePixel().width;
    // With a height of 20 and a spin button 16 wide, the circle goes to 3 * 5 + 32 = 47 and the
    // spin button to 31, ending where the circle begins.
    MoveTo(bitmap_, 3 * (height / 4) + 2 * spin, y);
    MoveTo(spin_, XOf(bitmap_) - spin, y);
    const std::int32_t right =
        PlaceFromRight({&new_line_, &new_section_, &delete_, &attributes_}, y);
    const std::int32_t left = RightOf(bitmap_) + kGap;
    MoveTo(text_, left, y);
    // The text takes what is left between circle and buttons; the minimum of 1 keeps the width
    // positive in a narrow window.
    text_.SetSizePixel({std::max(right - kGap - left, 1), height});
}

void SpinEditPanel::Focus() {
    text_.GrabFocus();
}

bool SpinEditPanel::Command(std::uint16_t id) {
    return EditFieldCommand(text_, id);
}

void SpinEditPanel::Paint(const EntryFieldHandler4& node, CanvasControl& editor) const {
    DrawBitmapAt(editor, kCircleBitmap, XOf(bitmap_));
    editor.SetPos({XOf(text_), editor.GetPos().y});
    if (node.phraseSource.GetLength() > 0) {
        DrawPart(editor, Framed("", node.phraseSource, " : "), 6);
    }
    DrawPart(editor, node.translation, 5);
    if (node.comment.GetLength() > 0) {
        DrawPart(editor, Framed(" (", node.comment, ")"), 7);
    }
    if (IsDeveloperMode()) {
        DrawPart(editor, DeveloperStamp(node.inclusion, node.initials, node.timeStamp), 9);
        if (node.attributes.GetCount() > 0) {
            DrawPart(editor, Framed(" [", node.attributes.ToString(), "]"), 8);
        }
    }
}
