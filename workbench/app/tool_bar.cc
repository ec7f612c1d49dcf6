/*
 * Builds the main window's toolbar from a table and keeps it in step with the text at the caret.
 * The constructor walks the rows once, making, wiring and placing the controls. Ordinary buttons
 * pass a command to the frame; the lists, bold and italic instead read the active document's
 * format, change one field and send it back through ApplyFormat. In the other direction, ShowFont
 * and ShowFontSizes bring a format into the lists and the two style buttons. Both directions share
 * size_points_, whose order must match the entries of the size list.
 */
#include "workbench/app/tool_bar.h"

#include <array>
#include <string>

#include "platform/ui/device_fonts.h"
#include "platform/ui/resource.h"
#include "workbench/app/main_window.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/font_sizes.h"
#include "workbench/shell/font_styles.h"
#include "workbench/shell/mdi_child_base.h"

namespace {

// The kinds of the toolbar's controls.
enum class Kind { kButton, kTool, kReleasing, kNameList, kSizeList };

struct ControlRow {
    std::uint16_t id;
    Kind kind;
    std::array<std::uint16_t, 4> bitmaps; // normal, pressed, disabled, face
    std::uint16_t command;
    bool gap_after;
};

// Left to right.
constexpr std::array<ControlRow, 16> kControls = {{
    {1, Kind::kButton, {500, 501, 502, 0}, 1201, false},
    {2, Kind::kButton, {503, 504, 505, 0}, 1202, false},
    {3, Kind::kButton, {506, 507, 508, 0}, 1204, true},
    {8, Kind::kButton, {509, 510, 511, 0}, 1405, false},
    {9, Kind::kButton, {515, 516, 517, 0}, 1407, false},
    {10, Kind::kButton, {512, 513, 514, 0}, 1406, true},
    {4, Kind::kButton, {539, 540, 541, 0}, 1601, false},
    {5, Kind::kButton, {542, 543, 544, 0}, 1602, false},
    {6, Kind::kButton, {591, 592, 593, 0}, 1618, true},
    {7, Kind::kButton, {557, 558, 559, 0}, 1606, true},
    {11, Kind::kNameList, {}, 0, true},
    {12, Kind::kSizeList, {}, 0, true},
    {13, Kind::kTool, {572, 573, 574, 575}, 0, false},
    {14, Kind::kTool, {576, 577, 578, 579}, 0, true},
    {15, Kind::kButton, {584, 585, 586, 0}, 1711, true},
    {16, Kind::kReleasing, {588, 589, 590, 0}, 2001, false},
}};

constexpr std::int32_t kGap = 8;
constexpr std::int32_t kTop = 3;
constexpr std::uint16_t kBold = 3;
constexpr std::uint16_t kNormalWeight = 2;
constexpr std::uint16_t kSayCommand = 1711;

// A missing application gives null just like a missing active window, so callers need a single
// test.
MdiChildBase* ActiveDocument() {
    ApplicationBase* application = GetApplicationBase();
    return application == nullptr ? nullptr : application->GetActiveDocWindow();
}

} // namespace

// The order of kControls matters, since Place puts each control at the running next_x_. buttons_
// owns the buttons, while entries_, bold_ and italic_ keep plain pointers to them; these stay good
// when the unique_ptr moves into the vector, because the object itself does not move.
ToolBar::ToolBar(MainWindow& frame, bool speech)
    : svl::FrameBar(frame, kToolBarId, kToolBarHeight), frame_(frame),
      pixels_per_inch_(svl::GetScreenPixelsPerInch()) {
    for (const ControlRow& row : kControls) {
        const svl::ResId id{row.kind == Kind::kNameList || row.kind == Kind::kSizeList
                                ? svl::ResType::kListBox
                                : svl::ResType::kPushButton,
                            row.id};
        if (row.kind == Kind::kNameList || row.kind == Kind::kSizeList) {
            auto list = std::make_unique<HintListBox>(
                this, id,
                svl::GetResMgr().GetString(row.kind == Kind::kNameList ? kFontNameHintString
                                                                       : kFontSizeHintString),
                svl::ListBoxKind::kDropDown);
            // SetButtonState with 1501 enables both lists later; ShowFontSizes enables the size
            // list by itself.
            list->Disable();
            if (row.kind == Kind::kNameList) {
                for (const svl::String& name : svl::GetDeviceFontNames())
                    list->InsertEntry(name);
                list->WidenToEntries();
                list->SetSelectHdl([this](void*) { return ChooseName(), 0L; });
                names_ = std::move(list);
            } else {
                // The list fills once a text shows its font: it is made as
                // wide as the sizes it may then hold need.
                for (const std::int32_t points : FontSizeEntries(true, {}))
                    list->InsertEntry(svl::String(std::to_string(points)));
                list->WidenToEntries();
                // Only the width was wanted; size_points_ is still empty here, and ShowFontSizes
                // fills both together.
                list->Clear();
                list->SetSelectHdl([this](void*) { return ChooseSize(), 0L; });
                sizes_ = std::move(list);
            }
            Place(row.kind == Kind::kNameList ? *names_ : *sizes_, row.gap_after);
            continue;
        }
        std::unique_ptr<BitmapButton> button;
        if (row.kind == Kind::kTool) {
            auto tool = std::make_unique<ToolButton>(this, id, row.bitmaps[0], row.bitmaps[1],
                                                     row.bitmaps[2], row.bitmaps[3]);
            (row.id == 13 ? bold_ : italic_) = tool.get();
            tool->SetClickHdl([this, bold = row.id == 13](void*) {
                bold ? ToggleWeight() : ToggleItalic();
                return 0L;
            });
            tool->SetButtonState(kButtonDisabled);
            button = std::move(tool);
        } else {
            if (row.kind == Kind::kReleasing)
                button = std::make_unique<ReleasingBitmapButton>(this, id, row.bitmaps[0],
                                                                 row.bitmaps[1], row.bitmaps[2]);
            else
                button = std::make_unique<BitmapButton>(this, id, row.bitmaps[0], row.bitmaps[1],
                                                        row.bitmaps[2]);
            button->SetClickHdl([this, command = row.command](void*) {
                frame_.Command(command);
                return 0L;
            });
            entries_.push_back({row.command, button.get()});
        }
        // Without speech the button is made but neither shown nor placed, so the next one takes
        // its position and no hole is left. It stays in entries_ and buttons_, so calls for its
        // command still find it.
        if (row.command == kSayCommand && !speech) {
            button->Hide();
        } else {
            button->Show();
            Place(*button, row.gap_after);
        }
        buttons_.push_back(std::move(button));
    }
}

ToolBar::~ToolBar() = default;

// Advances by the control's width at this moment, so the lists must be widened before they come
// here. With buttons 24 pixels wide, the first three stand at 4, 28 and 52, and the gap after the
// third puts the fourth at 84.
void ToolBar::Place(svl::Window& control, bool gapAfter) {
    control.SetPosPixel({next_x_, kTop});
    next_x_ += control.GetSizePixel().width;
    if (gapAfter)
        next_x_ += kGap;
}

BitmapButton* ToolBar::GetButton(std::uint16_t command) const {
    for (const Entry& entry : entries_)
        if (entry.command == command)
            return entry.button;
    return nullptr;
}

void ToolBar::SetButtonState(std::uint16_t command, bool enable) {
    if (command == kFontFormatCommand) {
        names_->Enable(enable);
        sizes_->Enable(enable);
        // Enabling leaves bold and italic alone: their state depends on the format and its face,
        // which ShowStyleButtons works out.
        if (!enable) {
            bold_->SetButtonState(kButtonDisabled);
            italic_->SetButtonState(kButtonDisabled);
        }
        return;
    }
    if ((command == 1405 || command == 1406 || command == 1407) && !enable)
        return;
    if (BitmapButton* button = GetButton(command))
        button->SetButtonState(enable ? kButtonNormal : kButtonDisabled);
}

void ToolBar::SetButtonHint(std::uint16_t command, const svl::String& hint) {
    if (command == kFontFormatCommand) {
        bold_->SetHint(hint);
        italic_->SetHint(hint);
        return;
    }
    if (BitmapButton* button = GetButton(command))
        button->SetHint(hint);
}

// The sizes depend on the face, so the list is rebuilt each time. size_points_ and the entries are
// filled in the same order, which lets ChooseSize use a list position as an index. A face missing
// from the name list leaves the selection there as it was.
void ToolBar::ShowFontSizes(const CharacterFormat& format) {
    sizes_->Enable();
    sizes_->Clear();
    size_points_ = FontSizeEntries(svl::IsScalableFont(format.face_name),
                                   svl::GetDeviceFontSizes(format.face_name));
    for (std::int32_t points : size_points_)
        sizes_->InsertEntry(svl::String(std::to_string(points)));
    const std::int32_t points = PointsFromPixels(format.height, pixels_per_inch_);
    if (!size_points_.empty())
        sizes_->SelectEntryPos(static_cast<std::uint16_t>(FontSizeSelection(size_points_, points)));
    const std::uint16_t name = names_->GetEntryPos(format.face_name);
    if (name != svl::kListBoxEntryNotFound)
        names_->SelectEntryPos(name);
    ShowStyleButtons(format);
    shown_ = format;
    shown_.changes = 0;
}

// An empty face name or a zero height stands for a value not given, and the matching list loses
// its selection. The size list is rebuilt only when both are present. A height alone is looked up
// among the sizes already listed, and if it is not there no entry gets selected.
void ToolBar::ShowFont(const CharacterFormat& format) {
    if (format.face_name.IsEmpty())
        names_->SelectEntryPos(names_->GetSelectEntryPos(), false);
    if (format.height == 0)
        sizes_->SelectEntryPos(sizes_->GetSelectEntryPos(), false);
    if (!format.face_name.IsEmpty() && format.height != 0) {
        ShowFontSizes(format);
    } else if (!format.face_name.IsEmpty()) {
        const std::uint16_t name = names_->GetEntryPos(format.face_name);
        if (name != svl::kListBoxEntryNotFound)
            names_->SelectEntryPos(name);
    } else if (format.height != 0) {
        const std::string points =
            std::to_string(PointsFromPixels(format.height, pixels_per_inch_));
        const std::uint16_t size = sizes_->GetEntryPos(svl::String(points));
        if (size != svl::kListBoxEntryNotFound)
            sizes_->SelectEntryPos(size);
    }
    ShowStyleButtons(format);
    shown_ = format;
}

// Works in two passes: the buttons first follow the format, then a style the face cannot show
// overrides that with disabled. A bold format in a face without true bold thus ends disabled, not
// toggled. Without a face name the first pass stands.
void ToolBar::ShowStyleButtons(const CharacterFormat& format) {
    bold_->SetButtonState(format.weight == kBold ? kButtonToggled : kButtonNormal);
    italic_->SetButtonState(format.italic ? kButtonToggled : kButtonNormal);
    if (format.face_name.IsEmpty())
        return;
    svl::Font font(format.face_name, format.height);
    font.SetWeight(format.weight == kBold ? svl::kWeightBold : svl::kWeightNormal);
    font.SetItalic(format.italic);
    const FontStyles styles = CheckFontStyles(font, ScreenTextWidth);
    if (!styles.bold)
        bold_->SetButtonState(kButtonDisabled);
    if (!styles.italic)
        italic_->SetButtonState(kButtonDisabled);
}

void ToolBar::RepaintButtons() {
    for (const std::unique_ptr<BitmapButton>& button : buttons_)
        button->SetButtonState(button->GetButtonState());
}

void ToolBar::EnableHints() {
    for (const std::unique_ptr<BitmapButton>& button : buttons_)
        button->EnableHint(true);
    names_->EnableHint(true);
    sizes_->EnableHint(true);
}

void ToolBar::DisableHints() {
    for (const std::unique_ptr<BitmapButton>& button : buttons_)
        button->EnableHint(false);
    names_->EnableHint(false);
    sizes_->EnableHint(false);
    BubbleHelp::Hide();
}

// The last step of all four format handlers. `changes` names the one field the user altered; the
// rest of `format` is what the caret had. The focus goes back to the text because the user's
// action was on the toolbar.
void ToolBar::ApplyFormat(CharacterFormat format, std::uint16_t changes) {
    MdiChildBase* window = ActiveDocument();
    if (window == nullptr)
        return;
    format.changes = changes;
    window->ApplyCharacterFormat(format);
    window->FocusText();
}

// ShowFontSizes runs before the format is applied, so the size list already belongs to the new
// face. It may select another size there, but only the name is marked as changed.
void ToolBar::ChooseName() {
    MdiChildBase* window = ActiveDocument();
    if (window == nullptr)
        return;
    CharacterFormat format = window->GetFontAtCaret();
    format.face_name = names_->GetSelectEntry();
    ShowFontSizes(format);
    ApplyFormat(format, CharacterFormat::kChangeName);
}

void ToolBar::ChooseSize() {
    MdiChildBase* window = ActiveDocument();
    const std::uint16_t selected = sizes_->GetSelectEntryPos();
    // The position indexes size_points_, so it must lie inside it; with no sizes listed, every
    // position is turned away.
    if (window == nullptr || selected >= size_points_.size())
        return;
    CharacterFormat format = window->GetFontAtCaret();
    // Formats hold heights in pixels, so the points are converted with the same resolution that
    // ShowFontSizes uses the other way.
    format.height =
        static_cast<std::int16_t>(PixelsFromPoints(size_points_[selected], pixels_per_inch_));
    ApplyFormat(format, CharacterFormat::kChangeSize);
}

void ToolBar::ToggleWeight() {
    MdiChildBase* window = ActiveDocument();
    if (window == nullptr)
        return;
    CharacterFormat format = window->GetFontAtCaret();
    // The button's state decides, not the weight at the caret: on writes 3, off writes 2.
    format.weight = bold_->IsOn() ? kBold : kNormalWeight;
    ApplyFormat(format, CharacterFormat::kChangeWeight);
}

void ToolBar::ToggleItalic() {
    MdiChildBase* window = ActiveDocument();
    if (window == nullptr)
        return;
    CharacterFormat format = window->GetFontAtCaret();
    format.italic = italic_->IsOn();
    ApplyFormat(format, CharacterFormat::kChangeItalic);
}
