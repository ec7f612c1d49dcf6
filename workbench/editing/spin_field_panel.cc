/*
 * Edits the part of speech, gender and inflection class of a section line. Load takes them from
 * the node and fills the lists, the select handlers correct the held gender and class as the user
 * chooses, and Read writes the result back. Whether the gender list is in use decides where Read
 * finds the gender and whether Command moves the focus. Load has to run before Read, because until
 * then the held values are only zeros.
 */
#include "workbench/editing/spin_field_panel.h"

#include <cstdio>

#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/bitmap.h"
#include "workbench/editing/entry_editor_keys.h"
#include "workbench/editing/entry_labels.h"
#include "workbench/editing/entry_outline.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/canvas_control.h"

using svl::ResType;

SpinFieldPanel::SpinFieldPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts)
    : FieldPanel(editor, parent, fonts), spin_(parent, Id(ResType::kSpinButton, 214)),
      bitmap_(parent, Id(ResType::kFixedBitmap, 204)), parts_(parent, Id(ResType::kListBox, 215)),
      genders_(parent, Id(ResType::kListBox, 216)),
      morphology_(parent, Id(ResType::kPushButton, 218), 651, 652, 653),
      attributes_(parent, Id(ResType::kPushButton, 217), 648, 649, 650),
      delete_(parent, Id(ResType::kPushButton, 219), 597, 598, 599),
      new_section_(parent, Id(ResType::kPushButton, 220), 639, 640, 641),
      new_line_(parent, Id(ResType::kPushButton, 221), 642, 643, 644) {
    bitmap_.SetBitmap(svl::Bitmap(svl::ResId{ResType::kBitmap, kDiamondBitmap}));
    bitmap_.SetSizePixel({kBitmapSide, kBitmapSide});
    parts_.SetSelectHdl([this](void*) {
        PartChosen();
        return 0L;
    });
    genders_.SetSelectHdl([this](void*) {
        GenderChosen();
        return 0L;
    });
    AddToRow({&spin_, &bitmap_, &parts_, &genders_, &morphology_, &attributes_, &delete_,
              &new_section_, &new_line_});
    Deactivate();
}

// The source language is that of the pair's session, so the pair needs an engine.
bool SpinFieldPanel::HasGenders() const {
    CEngineInterface& engine = *Pair().GetEngine();
    return engine.GetLanguageFlag(engine.SessionSourceLang(Pair().GetSession())) != 0;
}

// Selects the held gender after filling the list, so callers set that gender before they call
// this.
void SpinFieldPanel::ShowGenders(bool shown) {
    gender_in_use_ = shown;
    if (shown) {
        genders_.Fill(Pair());
        genders_.Select(gender_);
        genders_.Show();
    } else {
        genders_.Hide();
    }
}

void SpinFieldPanel::Load(const EntryFieldHandler3& node) {
    loaded_part_ = node.partOfSpeech;
    loaded_gender_ = node.gender;
    gender_ = node.gender;
    inflection_class_ = node.inflectionClass;
    parts_.Fill(Pair());
    parts_.Select(node.partOfSpeech);
    ShowGenders(node.partOfSpeech == EditorListBox1::kNoun && HasGenders());
}

// Compares with the loaded part, not with the previous choice. From a noun of gender 2 and class
// 5, choosing a verb gives gender 1 and class 0, and going back to the noun does not restore them.
void SpinFieldPanel::PartChosen() {
    const std::int32_t part = parts_.Selected();
    if (part != loaded_part_) {
        inflection_class_ = 0;
        gender_ = 1;
    }
    ShowGenders(part == EditorListBox1::kNoun && HasGenders());
}

void SpinFieldPanel::GenderChosen() {
    gender_ = genders_.Selected();
    if (gender_ != loaded_gender_) {
        inflection_class_ = 0;
    }
}

// With the gender list out of use, the gender is the loaded one, or 1 if another part of speech
// was chosen meanwhile.
bool SpinFieldPanel::Read(EntryFieldHandler3& node) {
    const auto part = static_cast<std::uint8_t>(parts_.Selected());
    const std::int32_t gender = gender_in_use_ ? genders_.Selected() : gender_;
    // Must be worked out before the assignments below, after which node and panel agree.
    const bool changed = part != node.partOfSpeech || gender != node.gender ||
                         inflection_class_ != node.inflectionClass;
    node.partOfSpeech = part;
    node.gender = gender;
    node.inflectionClass = inflection_class_;
    return changed;
}

void SpinFieldPanel::Arrange(std::int32_t y) {
    const std::int32_t quarter = parts_.GetSizePixel().height / 4;
    const std::int32_t spin = spin_.GetSizePixel().width;
    // With a list height of 20 and a spin button 16 wide, the diamond goes to 2 * 5 + 16 = 26 and
    // the spin button to 10.
    MoveTo(bitmap_, 2 * quarter + spin, y);
    MoveTo(spin_, XOf(bitmap_) - spin, y);
    MoveTo(parts_, RightOf(bitmap_) + kGap, y);
    MoveTo(genders_, RightOf(parts_) + kGap, y);
    PlaceFromRight({&new_line_, &new_section_, &delete_, &attributes_, &morphology_}, y);
}

// The gender list belongs to the row like the other controls, yet has to stay hidden while it is
// not in use.
void SpinFieldPanel::HideUnused() {
    if (!gender_in_use_) {
        genders_.Hide();
    }
}

void SpinFieldPanel::Focus() {
    parts_.GrabFocus();
}

// Handles just two moves, forward from parts to genders and back again. A false result leaves the
// command to the caller, as when the next field is asked for from the gender list.
bool SpinFieldPanel::Command(std::uint16_t id) {
    if (!gender_in_use_) {
        return false;
    }
    if (id == kEditorNextField && parts_.HasFocus()) {
        genders_.GrabFocus();
        return true;
    }
    if (id == kEditorPreviousField && genders_.HasFocus()) {
        parts_.GrabFocus();
        return true;
    }
    return false;
}

void SpinFieldPanel::Paint(const EntryFieldHandler3& node, CanvasControl& editor) const {
    DrawBitmapAt(editor, kDiamondBitmap, XOf(bitmap_));
    editor.SetPos({XOf(parts_), editor.GetPos().y});
    DrawPart(editor, GetPofSNameText(Pair(), node.partOfSpeech), 5);
    // Decided from the node and not from the state of the gender list, which reflects the section
    // last loaded or edited in the panel.
    if (node.partOfSpeech == EditorListBox1::kNoun && HasGenders()) {
        DrawPart(editor, Framed(" (", GenderLabel(node.gender), ")"), 3);
    }
    if (IsDeveloperMode()) {
        char inflection[16];
        // Pads to two digits, so class 7 is drawn as [07].
        std::snprintf(inflection, sizeof inflection, " [%02u]", node.inflectionClass);
        DrawPart(editor, CDynString(inflection), 4);
        if (node.morphology.GetCount() > 0) {
            DrawPart(editor, Framed(" [", node.morphology.ToString(), "]"), 4);
        }
    }
}
