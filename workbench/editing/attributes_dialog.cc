/*
 * Shows two attribute lists both as text and as a grid of three-state boxes, and turns the user's
 * edits into two new lists. The constructor builds the boxes, then records their state and the
 * incoming lists as the starting point; on OK, Accept reads text and grid again and lets
 * EditedAttributeSet merge the changes from both. Names are shown in the interface language but
 * compared and kept in English. The boxes, their English specs and their undecided flags sit in
 * three vectors sharing one index, the attribute's number in the part of speech.
 */
#include "workbench/editing/attributes_dialog.h"

#include <algorithm>
#include <string>

#include "engine/interface/mt_api.h"
#include "platform/ui/application.h"
#include "platform/ui/help.h"
#include "workbench/editing/attribute_names.h"
#include "workbench/editing/attribute_sets.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"

namespace {

using A = LayoutAttachment;

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, AttributesDialog::kResource};

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

A Free() {
    return A::Init(AttachFree);
}

// The spec's text without its leading '+'.
CDynString BareText(const CAttrSpec& spec) {
    const CDynString text = spec.ToString();
    return text.Mid(1, text.GetLength() - 1);
}

} // namespace

AttributeNoteEdit::AttributeNoteEdit(svl::Window* parent, svl::ResId id)
    : svl::MultiLineEdit(parent, id) {
    SetSelection(32767, 32767);
}

void AttributeNoteEdit::SetNotes(const svl::String& text) {
    SetText(text);
    SetSelection(32767, 32767);
}

AttributesDialog::AttributesDialog(svl::Window* parent, const LanguagePairRef& pair,
                                   std::uint8_t partOfSpeech, const CAttrSpecList& common,
                                   const CAttrSpecList& varied)
    : DialogBase(parent, kDialog), standard_label_(this, Control(svl::ResType::kFixedText, 1)),
      grid_(this, Control(svl::ResType::kControl, 1)),
      bar_(this, Control(svl::ResType::kScrollBar, 1)),
      custom_label_(this, Control(svl::ResType::kFixedText, 2)),
      custom_(this, Control(svl::ResType::kMultiLineEdit, 1)),
      varied_label_(this, Control(svl::ResType::kFixedText, 3)),
      varied_field_(this, Control(svl::ResType::kMultiLineEdit, 2)),
      ok_(this, Control(svl::ResType::kOKButton, 1)),
      cancel_(this, Control(svl::ResType::kCancelButton, 1)),
      help_(this, Control(svl::ResType::kPushButton, 1)), pair_(pair),
      part_of_speech_(partOfSpeech), common_(common), varied_(varied), common_before_(common),
      varied_before_(varied) {
    MakeBoxes();
    // The starting state is read back from the boxes, so this must follow MakeBoxes; it holds
    // standard attributes only, while the two lists may also hold custom ones.
    ReadGrid(checked_before_, undecided_before_);
    custom_.SetNotes(TextOf(common_));
    varied_field_.SetNotes(TextOf(varied_));
    ok_.SetClickHdl([this](void*) {
        Accept();
        return 0L;
    });
    cancel_.SetClickHdl([this](void*) {
        EndDialog(0);
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpId);
        return 0L;
    });
    Arrange();
    ok_.GrabFocus();
}

AttributesDialog::~AttributesDialog() = default;

void AttributesDialog::MakeBoxes() {
    CEngineInterface& engine = *pair_.GetEngine();
    const std::int32_t session = pair_.GetSession();
    const std::int32_t count = engine.PofSAttributeCount(session, part_of_speech_);
    for (std::int32_t i = 0; i < count; ++i) {
        const CDynString name = engine.GetPofSAttribute(session, part_of_speech_, i).text;
        const CAttrSpec english(AttrEnglishName(pair_, part_of_speech_, i), {});
        auto box = std::make_unique<svl::TriStateBox>(
            this, Control(svl::ResType::kTriStateBox, static_cast<std::uint16_t>(kFirstBox + i)));
        svl::PlaceInside(*box, grid_);
        box->SetText(svl::String(std::string(name.View())));
        // Varied is tested first, so an attribute in both lists opens undecided. The answer is
        // also stored below and decides, as long as the dialog lives, whether a click may bring
        // the box back to that state.
        const bool undecided = varied_.Contains(english);
        box->SetState(undecided                   ? svl::TriState::kDontKnow
                      : common_.Contains(english) ? svl::TriState::kCheck
                                                  : svl::TriState::kNoCheck);
        // The handler keeps the index and not the box, since `box` is moved into the vector below;
        // the three appends must stay together for one index to fit all of them.
        const std::size_t index = boxes_.size();
        // The toolkit's boxes step through three states; one that may not
        // be undecided goes on to checked.
        box->SetClickHdl([this, index](void*) {
            if (!allows_undecided_[index] &&
                boxes_[index]->GetState() == svl::TriState::kDontKnow) {
                boxes_[index]->SetState(svl::TriState::kCheck);
            }
            return 0L;
        });
        box->Show();
        english_.push_back(english);
        allows_undecided_.push_back(undecided);
        boxes_.push_back(std::move(box));
    }
}

// Places every box by its distance from first_row_ and hides those out of view. With h = 20,
// first_row_ = 3 and i = 5 the row is 2, so the box sits at x 5, y 5 + 40 = 45.
void AttributesDialog::PlaceBoxes() {
    const std::int32_t h = row_height_;
    const std::int32_t room = grid_.GetSizePixel().width - h / 4;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const std::int32_t row = static_cast<std::int32_t>(i) - first_row_;
        // The toolkit's box answers clicks on its mark and text only, so it
        // is as wide as they are, within the grid.
        const std::int32_t width = std::min(boxes_[i]->CalcMinimumSize().width, room);
        boxes_[i]->SetPosSizePixel({h / 4, h / 4 + h * row}, {width, h});
        // Only the rows the grid holds show: those scrolled above it or
        // lying below it wait for the bar.
        if (row < 0 || row >= visible_rows_) {
            boxes_[i]->Hide();
        } else {
            boxes_[i]->Show();
        }
    }
}

// Appends to the lists given, which the callers pass in empty. Unchecked boxes go to neither list,
// and two boxes with the same English spec add it once.
void AttributesDialog::ReadGrid(CAttrSpecList& checked, CAttrSpecList& undecided) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const svl::TriState state = boxes_[i]->GetState();
        CAttrSpecList* list = state == svl::TriState::kCheck      ? &checked
                              : state == svl::TriState::kDontKnow ? &undecided
                                                                  : nullptr;
        if (list != nullptr && !list->Contains(english_[i])) {
            list->Append(english_[i]);
        }
    }
}

// Joins the field's lines into one spec text and parses that: the lines a and b become "+a+b" when
// their names need no translation. CR LF leaves an empty piece between its two characters, which
// is skipped like a blank line.
CAttrSpecList AttributesDialog::ReadText(const AttributeNoteEdit& field) const {
    std::string text = field.GetText().Bytes();
    // The added line end closes the last line, so the search below finds an end in every round and
    // `end` is never npos.
    text += '\n';
    CDynString joined;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        joined.Append("+");
        joined.Append(AttrNameToEnglish(pair_, part_of_speech_, CDynString(line.c_str())));
    }
    CAttrSpecList list;
    list.Parse(joined);
    return list;
}

// Reverse of ReadText: the first character of each spec's text is cut off, the name translated,
// and a line end put after every attribute, the last included.
svl::String AttributesDialog::TextOf(const CAttrSpecList& list) const {
    std::string text;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        text += AttrNameFromEnglish(pair_, part_of_speech_, BareText(list.GetAt(i))).View();
        text += "\r\n";
    }
    return svl::String(text);
}

// Text and grid are each compared with their own state at the opening, so clearing a box removes
// its attribute even while its line still stands in the text. The 1 is what ShowAttributesDialog
// takes as OK.
void AttributesDialog::Accept() {
    const CAttrSpecList typed = ReadText(custom_);
    const CAttrSpecList typedVaried = ReadText(varied_field_);
    CAttrSpecList checked;
    CAttrSpecList undecided;
    ReadGrid(checked, undecided);
    common_ = EditedAttributeSet(common_before_, checked_before_, typed, checked);
    varied_ = EditedAttributeSet(varied_before_, undecided_before_, typedVaried, undecided);
    EndDialog(1);
}

// Sizes buttons and labels, lays out the controls, and only then counts the rows, because that
// needs the height the layout gives the grid.
void AttributesDialog::Arrange() {
    {
        ControlSizer buttons(0, 0);
        for (svl::PushButton* button : {static_cast<svl::PushButton*>(&ok_),
                                        static_cast<svl::PushButton*>(&cancel_), &help_}) {
            buttons.Measure(button, 3, 3);
        }
        buttons.Apply();
    }
    {
        ControlSizer labels(0, 0);
        labels.Include(standard_label_.CalcMinimumSize());
        labels.Include(custom_label_.CalcMinimumSize());
        labels.AddWindow(&standard_label_);
        labels.AddWindow(&custom_label_);
        labels.Apply();
    }
    const bool hasVaried = varied_before_.GetCount() > 0;
    LayoutManager layout(this, 10);
    layout.Add({&standard_label_, 0, A::Init(AttachOwner), Free(), A::Init(AttachOwner), Free()});
    layout.Add({&grid_, 0, A::Init(AttachOwner), Free(), A::InitTo(AttachNextTo, &standard_label_),
                A::Init(AttachOwner)});
    layout.Add({&bar_, 0, A::InitMarginTo(AttachNextTo, &grid_, 0), Free(),
                A::InitTo(AttachAlign, &grid_), A::InitTo(AttachAlign, &grid_)});
    layout.Add({&custom_label_, 0, A::InitTo(AttachAlign, &custom_), Free(), A::Init(AttachOwner),
                Free()});
    // With varied attributes the custom field ends at the dialog's middle, leaving the lower half
    // to the varied label and field; without them it reaches down to the dialog's edge.
    layout.Add({&custom_, 0, A::InitTo(AttachNextTo, &bar_), A::InitTo(AttachNextTo, &ok_),
                A::InitTo(AttachNextTo, &custom_label_),
                A::Init(hasVaried ? AttachOwnerMiddle : AttachOwner)});
    if (hasVaried) {
        layout.Add({&varied_label_, 0, A::InitTo(AttachNextTo, &bar_), Free(),
                    A::InitTo(AttachNextTo, &custom_), Free()});
        layout.Add({&varied_field_, 0, A::InitTo(AttachNextTo, &bar_),
                    A::InitTo(AttachNextTo, &ok_), A::InitTo(AttachNextTo, &varied_label_),
                    A::Init(AttachOwner)});
    } else {
        varied_label_.Hide();
        varied_field_.Hide();
    }
    layout.Add({&ok_, 0, Free(), A::Init(AttachOwner), A::InitTo(AttachAlign, &custom_), Free()});
    layout.Add({&cancel_, 0, Free(), A::Init(AttachOwner), A::InitTo(AttachNextTo, &ok_), Free()});
    layout.Add(
        {&help_, 0, Free(), A::Init(AttachOwner), A::InitTo(AttachNextTo, &cancel_), Free()});
    // Some entries refer to controls added after them, as custom_ does to ok_, so the links are
    // resolved after the last Add.
    layout.ResolveLinks();
    layout.Arrange();

    const std::int32_t count = static_cast<std::int32_t>(boxes_.size());
    // Starting from 1 keeps the division by the row height valid when there are no boxes.
    row_height_ = 1;
    for (const auto& box : boxes_) {
        row_height_ = std::max(row_height_, box->CalcMinimumSize().height);
    }
    const std::int32_t h = row_height_;
    // A quarter row is set aside above and below: with h = 20 and a grid 210 high, (210 - 10) / 20
    // gives 10 full rows.
    visible_rows_ = (grid_.GetSizePixel().height - (2 * h) / 4) / h;
    if (visible_rows_ < count) {
        bar_.Enable();
        // With 15 boxes and 10 rows the range ends at 5, where boxes 5 to 14 fill the grid. The
        // page size is one less than the rows shown, so a page step keeps one row in view.
        bar_.SetRange(0, count - visible_rows_);
        bar_.SetLineSize(1);
        bar_.SetPageSize(std::max(visible_rows_ - 1, 1));
        bar_.SetScrollHdl([this](void*) {
            first_row_ = bar_.GetThumbPos();
            PlaceBoxes();
            return 0L;
        });
    } else {
        bar_.Disable();
    }
    PlaceBoxes();
}

bool ShowAttributesDialog(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                          CAttrSpecList& common, CAttrSpecList& varied) {
    svl::Application* application = svl::GetpApp();
    AttributesDialog dialog(application != nullptr ? application->GetAppWindow() : nullptr, pair,
                            partOfSpeech, common, varied);
    if (dialog.Execute() != 1) {
        return false;
    }
    common = dialog.GetCommon();
    varied = dialog.GetVaried();
    return true;
}
