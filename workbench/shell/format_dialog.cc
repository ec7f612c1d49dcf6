/*
 * Runs the controls of a font dialog over one state, choice_, which holds the current font and the
 * flags for what the user touched. ShowFont pushes a font into the controls, adjusting it to the
 * styles and sizes its face offers. The select and click handlers go the other way: they write the
 * control's value into choice_, set the flags and call FontChanged. Arrange is called by the
 * derived class, once its sample window exists, and sizes both the controls and the dialog.
 */
#include "workbench/shell/format_dialog.h"

#include <algorithm>
#include <string>

#include "platform/ui/device_fonts.h"
#include "workbench/shell/colour_table.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/font_sizes.h"
#include "workbench/shell/layout_manager.h"

namespace {

using A = LayoutAttachment;
using svl::ResType;

// The style group is as wide as its title and this much more.
constexpr std::int32_t kGroupExtraWidth = 65;
// The style boxes' inset from the group's left edge.
constexpr std::uint8_t kBoxInset = 16;
constexpr std::uint8_t kColourGap = 12;

// Takes the larger value in each dimension separately, so {50, 10} with a least size of {40, 12}
// becomes {50, 12}.
svl::Size AtLeast(svl::Size size, svl::Size least) {
    return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

// Grows a control to fit its text and never shrinks it below the size it already has.
void SizeToText(svl::Control& control) {
    control.SetSizePixel(AtLeast(control.GetSizePixel(), control.CalcMinimumSize()));
}

} // namespace

FontCatalogue FontCatalogue::Screen() {
    return {svl::GetDeviceFontNames(), svl::IsScalableFont, svl::GetDeviceFontSizes,
            svl::GetScreenPixelsPerInch(), ScreenTextWidth};
}

FormatDialog::FormatDialog(svl::Window* parent, svl::ResId id, FontCatalogue catalogue)
    : DialogBase(parent, id), catalogue_(std::move(catalogue)),
      face_label_(this, {ResType::kFixedText, kFaceLabelId}),
      faces_(this, {ResType::kListBox, kFacesId}),
      size_label_(this, {ResType::kFixedText, kSizeLabelId}),
      size_list_(this, {ResType::kListBox, kSizesId}),
      style_group_(this, {ResType::kGroupBox, kStyleGroupId}),
      italic_(this, {ResType::kCheckBox, kItalicId}), bold_(this, {ResType::kCheckBox, kBoldId}),
      colour_label_(this, {ResType::kFixedText, kColourLabelId}),
      colours_(this, {ResType::kListBox, kColoursId}), ok_(this, {ResType::kOKButton, kOkId}),
      cancel_(this, {ResType::kCancelButton, kCancelId}),
      defaults_(this, {ResType::kPushButton, kDefaultsId}) {
    // The conversion from pixels to points divides by this value, so zero or less is replaced
    // before any font is shown.
    if (catalogue_.pixels_per_inch <= 0)
        catalogue_.pixels_per_inch = 96;
    FillFaces();
    FillColours();
    faces_.SetSelectHdl([this](void*) {
        OnFace();
        return 0L;
    });
    size_list_.SetSelectHdl([this](void*) {
        OnSize();
        return 0L;
    });
    colours_.SetSelectHdl([this](void*) {
        OnColour();
        return 0L;
    });
    // Both boxes share one handler, which reads the two states afresh and need not know which box
    // was clicked.
    for (svl::CheckBox* box : {&italic_, &bold_})
        box->SetClickHdl([this](void*) {
            OnStyle();
            return 0L;
        });
    for (svl::ListBox* list : {&faces_, &size_list_})
        list->SetDoubleClickHdl([this](void*) {
            EndDialog(1);
            return 0L;
        });
}

void FormatDialog::FillFaces() {
    for (const svl::String& name : catalogue_.names)
        faces_.InsertEntry(name);
}

void FormatDialog::FillColours() {
    // Entries keep the table's order, because ShowFont and OnColour use list positions as
    // positions in colour_table.
    for (std::uint16_t position = 0; position < colour_table::kCount; ++position)
        colours_.InsertEntry(colour_table::NameAt(position));
}

void FormatDialog::ClearChangeFlags() {
    // The font is copied out first, since the assignment replaces the whole choice; the flags not
    // named in the braces fall back to false.
    const svl::Font font = choice_.font;
    choice_ = ChosenFont{font};
}

void FormatDialog::ShowFont(const svl::Font& font) {
    choice_.font = font;
    faces_.Enable();
    size_list_.Enable();
    CheckStyles();
    FillSizes();
    ShowStyleBoxes();
    colours_.SelectEntryPos(colour_table::PositionOf(choice_.font.GetColor().GetColorName()));
    const std::uint16_t face = faces_.GetEntryPos(choice_.font.GetName());
    if (face != svl::kListBoxEntryNotFound)
        faces_.SelectEntryPos(face);
    else
        faces_.SelectEntryPos(faces_.GetSelectEntryPos(), false);
}

void FormatDialog::CheckStyles() {
    // Without a measure nothing can be tested, so the font keeps its styles and the boxes their
    // enabled state.
    if (!catalogue_.text_width)
        return;
    const FontStyles styles = CheckFontStyles(choice_.font, catalogue_.text_width);
    bold_.Enable(styles.bold);
    italic_.Enable(styles.italic);
    // Only weight and italic come back from the check. A style the face cannot show is removed
    // from the font, and its box is disabled.
    choice_.font.SetWeight(styles.font.GetWeight());
    choice_.font.SetItalic(styles.font.IsItalic());
}

void FormatDialog::FillSizes() {
    const svl::String& name = choice_.font.GetName();
    // Without a scalable function every face counts as scalable. The sizes function is asked only
    // for raster faces, and an empty list makes FontSizeEntries offer the scalable sizes.
    const bool scalable = !catalogue_.scalable || catalogue_.scalable(name);
    sizes_ = FontSizeEntries(scalable, scalable || !catalogue_.sizes ? std::vector<std::int32_t>()
                                                                     : catalogue_.sizes(name));
    size_list_.Clear();
    for (const std::int32_t points : sizes_)
        size_list_.InsertEntry(svl::String(std::to_string(points)));
    if (sizes_.empty())
        return;
    const std::int32_t ppi = catalogue_.pixels_per_inch;
    // At 96 pixels per inch a height of 40 is (40 * 72 + 48) / 96 = 30 points. Among the scalable
    // sizes the last one not above it is 24, so the height becomes (24 * 96 + 36) / 72 = 32
    // pixels.
    const std::size_t selected =
        FontSizeSelection(sizes_, PointsFromPixels(choice_.font.GetHeight(), ppi));
    choice_.font.SetHeight(PixelsFromPoints(sizes_[selected], ppi));
    size_list_.SelectEntryPos(static_cast<std::uint16_t>(selected));
}

void FormatDialog::ShowStyleBoxes() {
    bold_.Check(choice_.font.GetWeight() == svl::kWeightBold);
    italic_.Check(choice_.font.IsItalic());
}

// Goes through ShowFont because a new face may offer other styles and sizes. The flag is set
// afterwards, and FontChanged receives the adjusted font rather than the local copy.
void FormatDialog::OnFace() {
    svl::Font font = choice_.font;
    font.SetName(faces_.GetSelectEntry());
    ShowFont(font);
    choice_.name_changed = true;
    FontChanged(choice_.font);
}

void FormatDialog::OnSize() {
    const std::uint16_t selected = size_list_.GetSelectEntryPos();
    // sizes_ matches the size list entry by entry, so the position serves as its index; a position
    // beyond it changes nothing.
    if (selected >= sizes_.size())
        return;
    choice_.font.SetHeight(PixelsFromPoints(sizes_[selected], catalogue_.pixels_per_inch));
    choice_.size_changed = true;
    FontChanged(choice_.font);
}

void FormatDialog::OnColour() {
    const std::uint16_t selected = colours_.GetSelectEntryPos();
    if (selected >= colour_table::kCount)
        return;
    choice_.font.SetColor(colour_table::ColourAt(selected));
    choice_.colour_changed = true;
    FontChanged(choice_.font);
}

void FormatDialog::OnStyle() {
    const bool bold = bold_.IsChecked();
    choice_.font.SetWeight(bold ? svl::kWeightBold : svl::kWeightNormal);
    choice_.font.SetItalic(italic_.IsChecked());
    // After a click on either box exactly one of the two weight flags is true, so an italic click
    // also records the current weight.
    choice_.bold_chosen = bold;
    choice_.normal_chosen = !bold;
    FontChanged(choice_.font);
}

// Works in two stages: first the controls get their sizes, then the layout manager places them and
// the dialog takes the resulting extent. The group's width depends on the boxes and labels, so
// those are sized before it.
void FormatDialog::Arrange(svl::Window& sample) {
    for (svl::Control* text :
         {static_cast<svl::Control*>(&face_label_), static_cast<svl::Control*>(&size_label_),
          static_cast<svl::Control*>(&colour_label_)})
        SizeToText(*text);
    ControlSizer boxes(0, 4);
    boxes.Measure(&italic_, 4, 0);
    boxes.Measure(&bold_, 4, 0);
    boxes.Apply();
    ControlSizer buttons(0, 3);
    for (svl::Window* button :
         {static_cast<svl::Window*>(&ok_), static_cast<svl::Window*>(&cancel_),
          static_cast<svl::Window*>(&defaults_)})
        buttons.Measure(button, 3, 3);
    buttons.Apply();
    // With a widest control of 100, inner is 100 + 2 * 16 = 132. If the title is 80 wide, title is
    // 80 + 65 = 145 and wins, and the colour list below gets 145 - 32 = 113.
    const std::int32_t inner =
        std::max({italic_.GetSizePixel().width, colour_label_.GetSizePixel().width,
                  colours_.GetSizePixel().width}) +
        2 * kBoxInset;
    const std::int32_t title =
        style_group_.GetCtrlTextSize(style_group_.GetText()).width + kGroupExtraWidth;
    style_group_.SetSizePixel({std::max(inner, title), style_group_.GetSizePixel().height});
    colours_.SetSizePixel(
        {style_group_.GetSizePixel().width - 2 * kBoxInset, colours_.GetSizePixel().height});

    // The attachments of each entry are given in the order left, right, top, bottom.
    LayoutManager layout(this, 20);
    layout.Add({&face_label_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&faces_, 0, A::InitTo(AttachAlign, &face_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &face_label_), A::InitTo(AttachAlign, &style_group_)});
    // The bottom edge goes around the colour list, the lowest control inside, so the group's
    // height follows its contents. The face and size lists align their bottoms with it.
    layout.Add({&style_group_, 0, A::InitTo(AttachNextTo, &faces_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &face_label_), A::InitTo(AttachAround, &colours_)});
    layout.Add({&italic_, 0, A::InitMarginTo(AttachInside, &style_group_, kBoxInset),
                A::Init(AttachFree), A::InitTo(AttachInside, &style_group_), A::Init(AttachFree)});
    layout.Add({&bold_, 0, A::InitTo(AttachAlign, &italic_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &italic_), A::Init(AttachFree)});
    layout.Add({&colour_label_, 0, A::InitTo(AttachAlign, &italic_), A::Init(AttachFree),
                A::InitMarginTo(AttachNextTo, &bold_, kColourGap), A::Init(AttachFree)});
    layout.Add({&colours_, 0, A::InitTo(AttachAlign, &italic_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &colour_label_), A::Init(AttachFree)});
    layout.Add({&size_label_, 0, A::InitTo(AttachNextTo, &style_group_), A::Init(AttachFree),
                A::Init(AttachOwner), A::Init(AttachFree)});
    layout.Add({&size_list_, 0, A::InitTo(AttachAlign, &size_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &size_label_), A::InitTo(AttachAlign, &style_group_)});
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &size_list_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &size_list_), A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &ok_), A::Init(AttachFree)});
    layout.Add({&defaults_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &cancel_), A::Init(AttachFree)});
    // Starts below the style group and ends at the right edge of the OK button, so it spans all
    // the columns.
    layout.Add({&sample, 0, A::Init(AttachOwner), A::InitTo(AttachAlign, &ok_),
                A::InitTo(AttachNextTo, &style_group_), A::Init(AttachFree)});
    // Must follow the last Add, because entries name controls that are added after them, as the
    // face list does with the style group.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GetExtent());
    // Arranged again because the dialog has just been resized to the extent, and some controls are
    // attached to its edges.
    layout.Arrange();
}
