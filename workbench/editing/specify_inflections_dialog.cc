/*
 * Lets the user pick the inflection model of a word and see the forms it yields, with extra
 * settings for German nouns and verbs. The constructor fills the controls from the given model
 * code and attributes. Each later change of a setting is written to attributes_ first, and the
 * forms are then built again from it. Accepting stores the chosen model's code and ends the dialog
 * with 1; cancelling puts the given attributes back and ends it with 0.
 */
#include "workbench/editing/specify_inflections_dialog.h"

#include <algorithm>

#include "engine/interface/mt_api.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"

namespace {

using A = LayoutAttachment;

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, SpecifyInflectionsDialog::kResource};
// The bottom of a group lies this far below its buttons.
constexpr std::uint8_t kGroupBottomMargin = 6;
// Least width and height of the four move buttons; a button that needs more gets more.
constexpr std::int32_t kSymbolButtonSize = 17;

// The type is part of a control's identity: number 7 is both a fixed text and a group box here.
svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

svl::String ToUi(const CDynString& text) {
    return svl::String(std::string(text.View()));
}

A Free() {
    return A::Init(AttachFree);
}

} // namespace

// german_noun_ and german_verb_ are computed through pair_, so the class must declare pair_ before
// them: members are initialized in declaration order, not in the order written here. For
// german_verb_ the engine is asked about the fixed part of speech 1, not the word's own, and the
// answer is combined with the test for kGermanVerb.
SpecifyInflectionsDialog::SpecifyInflectionsDialog(svl::Window* parent, const LanguagePairRef& pair,
                                                   const CDynString& word,
                                                   std::uint8_t partOfSpeech, std::int32_t gender,
                                                   std::uint8_t modelCode,
                                                   const CAttrSpecList& attributes)
    : DialogBase(parent, kDialog), model_label_(this, Control(svl::ResType::kFixedText, 7)),
      model_list_(this, Control(svl::ResType::kListBox, 5)),
      word_label_(this, Control(svl::ResType::kFixedText, 8)),
      forms_(this, Control(svl::ResType::kMultiLineEdit, 6)),
      limit_group_(this, Control(svl::ResType::kGroupBox, 7)),
      limit_table_(this, Control(svl::ResType::kControl, 6)),
      limit_left_(this, Control(svl::ResType::kPushButton, 4)),
      limit_right_(this, Control(svl::ResType::kPushButton, 5)),
      separable_group_(this, Control(svl::ResType::kGroupBox, 8)),
      separable_table_(this, Control(svl::ResType::kControl, 9)),
      separable_left_(this, Control(svl::ResType::kPushButton, 10)),
      separable_right_(this, Control(svl::ResType::kPushButton, 11)),
      participle_group_(this, Control(svl::ResType::kGroupBox, 12)),
      ge_default_(this, Control(svl::ResType::kRadioButton, 13)),
      ge_suppress_(this, Control(svl::ResType::kRadioButton, 14)),
      ge_force_(this, Control(svl::ResType::kRadioButton, 15)),
      ok_(this, Control(svl::ResType::kOKButton, 1)),
      cancel_(this, Control(svl::ResType::kCancelButton, 2)),
      help_(this, Control(svl::ResType::kHelpButton, 3)), pair_(pair), word_(word),
      part_of_speech_(partOfSpeech), gender_(gender), model_code_(modelCode),
      attributes_(attributes),
      german_noun_(pair_.GetEngine()->IsGermanNoun(pair_.GetSession(), partOfSpeech) != 0),
      german_verb_(pair_.GetEngine()->IsGermanNoun(pair_.GetSession(), 1) != 0 &&
                   partOfSpeech == kGermanVerb) {
    // A German verb has some forty forms: the field wraps and scrolls them.
    forms_.SetReadOnly();
    CDynString label(word_label_.GetText().GetBuffer());
    label.Append(" ");
    label.Append(word_);
    word_label_.SetText(ToUi(label));
    FillModels();

    if (german_noun_) {
        limit_table_.SetWord(word_, NounLimitOf(attributes_), false);
    }
    if (german_verb_) {
        separable_table_.SetWord(word_, SeparablePositionOf(attributes_, word_), true);
        // The conditional yields the button itself, not a copy, so Check acts on the dialog's own
        // control.
        const GeChoice ge = GeChoiceOf(attributes_);
        (ge == GeChoice::kForce      ? ge_force_
         : ge == GeChoice::kSuppress ? ge_suppress_
                                     : ge_default_)
            .Check();
    }

    // The handlers are attached only after the list, tables and radio buttons have their first
    // values, so the set-up above cannot run them.
    model_list_.SetSelectHdl([this](void*) {
        ModelChosen();
        return 0L;
    });
    model_list_.SetDoubleClickHdl([this](void*) {
        // Must come before Accept, which takes the model code from selected_.
        ModelChosen();
        Accept();
        return 0L;
    });
    // Makes the click handler of one move button: the table moves, `update` writes the new
    // position to attributes_, and only then are the forms shown again, since they are built from
    // attributes_. The table is held by reference, which works because it is a member of the
    // dialog; `left` and `update` are copied because they are gone when the handler runs.
    const auto step = [this](InflectionTable& table, bool left,
                             void (SpecifyInflectionsDialog::*update)()) {
        return [this, &table, left, update](void*) {
            left ? table.MoveLeft() : table.MoveRight();
            (this->*update)();
            ShowSelectedModel();
            return 0L;
        };
    };
    limit_left_.SetClickHdl(step(limit_table_, true, &SpecifyInflectionsDialog::UpdateLimit));
    limit_right_.SetClickHdl(step(limit_table_, false, &SpecifyInflectionsDialog::UpdateLimit));
    separable_left_.SetClickHdl(
        step(separable_table_, true, &SpecifyInflectionsDialog::UpdateSeparable));
    separable_right_.SetClickHdl(
        step(separable_table_, false, &SpecifyInflectionsDialog::UpdateSeparable));
    // A move reported by the table itself takes the same two steps as the buttons, in the same
    // order.
    limit_table_.SetMovedHdl([this] {
        UpdateLimit();
        ShowSelectedModel();
    });
    separable_table_.SetMovedHdl([this] {
        UpdateSeparable();
        ShowSelectedModel();
    });
    // One handler serves all three, because UpdateGe reads the state of the buttons and not which
    // one was clicked.
    for (svl::RadioButton* button : {&ge_default_, &ge_suppress_, &ge_force_}) {
        button->SetClickHdl([this](void*) {
            UpdateGe();
            ShowSelectedModel();
            return 0L;
        });
    }
    ok_.SetClickHdl([this](void*) {
        Accept();
        return 0L;
    });
    // `given` is copied when the handler is made, before a control can change attributes_, so it
    // still holds the caller's attributes however many changes follow. model_code_ needs no such
    // copy, as only Accept changes it.
    cancel_.SetClickHdl([this, given = attributes_](void*) {
        attributes_ = given;
        EndDialog(0);
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpId);
        return 0L;
    });
    Arrange();
}

// Fills the model list and selects the entry of model_code_. Entries are inserted in the order of
// models_, and the other methods use a list position as an index into models_, so the two must
// stay in step. When no model has the code, selected_ keeps its initial value.
void SpecifyInflectionsDialog::FillModels() {
    models_ = InflectionModelsOf(pair_, word_, part_of_speech_, gender_);
    // The message takes the place of the forms and the list stays empty; Accept then gives
    // kNoModel.
    if (models_.empty()) {
        forms_.SetText(svl::GetResMgr().GetString(kNoInflectionsString));
        return;
    }
    const bool developer = IsDeveloperMode();
    bool found = false;
    for (std::size_t i = 0; i < models_.size(); ++i) {
        // When several models share the code, the first one is selected.
        if (!found && models_[i].code == model_code_) {
            selected_ = i;
            found = true;
        }
        model_list_.InsertEntry(ToUi(ModelEntryText(models_[i], developer)));
    }
    model_list_.SelectEntryPos(static_cast<std::uint16_t>(selected_));
    ShowSelectedModel();
}

void SpecifyInflectionsDialog::ShowModel(std::size_t index) {
    // With no models every index is out of range, so the message set by FillModels stays in the
    // field.
    if (index >= models_.size()) {
        return;
    }
    forms_.SetText(
        ToUi(InflectedFormsText(pair_, word_, part_of_speech_, models_[index].code, attributes_)));
}

void SpecifyInflectionsDialog::ModelChosen() {
    // Choosing the current model again does nothing. That leaves no stale forms, because changes
    // of the attributes refresh them through their own handlers.
    const std::uint16_t position = model_list_.GetSelectEntryPos();
    if (position == svl::kListBoxEntryNotFound || position >= models_.size() ||
        position == selected_) {
        return;
    }
    ShowModel(position);
    selected_ = position;
}

void SpecifyInflectionsDialog::UpdateLimit() {
    // The table is given the word only for a German noun. Accept calls this for other words too,
    // and without the test it would write the position of a table that was never filled.
    if (german_noun_) {
        SetNounLimit(attributes_, static_cast<std::int32_t>(word_.GetLength()),
                     limit_table_.GetPosition());
    }
}

void SpecifyInflectionsDialog::UpdateSeparable() {
    if (german_verb_) {
        SetSeparablePrefix(attributes_, word_, separable_table_.GetPosition());
    }
}

void SpecifyInflectionsDialog::UpdateGe() {
    if (german_verb_) {
        // Force is tested first, then suppress; with neither checked the choice is the default.
        SetGeChoice(attributes_, ge_force_.IsChecked()      ? GeChoice::kForce
                                 : ge_suppress_.IsChecked() ? GeChoice::kSuppress
                                                            : GeChoice::kDefault);
    }
}

// Reads the settings from the controls once more before closing, so attributes_ matches what they
// show. The three updates can be called for any word, as each one tests whether it applies.
void SpecifyInflectionsDialog::Accept() {
    // selected_ may index models_ only when there is at least one model.
    model_code_ = models_.empty() ? kNoModel : models_[selected_].code;
    UpdateLimit();
    UpdateSeparable();
    UpdateGe();
    EndDialog(1);
}

void SpecifyInflectionsDialog::Arrange() {
    // The dialog opens at its resource's size at least: the room the
    // groups it hides would take goes to the forms and the model list.
    const svl::Size designed = GetOutputSizePixel();
    for (svl::PushButton* button :
         {&limit_left_, &limit_right_, &separable_left_, &separable_right_}) {
        // The button's own minimum wins over the 17 pixels where it is larger, for width and
        // height separately.
        const svl::Size least = button->CalcMinimumSize();
        button->SetSizePixel(
            {std::max(kSymbolButtonSize, least.width), std::max(kSymbolButtonSize, least.height)});
    }
    {
        ControlSizer list(0, 0);
        // Equal limits ask for ten rows whatever the number of models.
        list.min_rows = 10;
        list.max_rows = 10;
        list.Measure(&model_list_, 8, 8);
        list.Include(model_label_.CalcMinimumSize());
        list.Apply();
    }
    {
        ControlSizer buttons(0, 0);
        buttons.Measure(&ok_, 3, 3);
        buttons.Measure(&cancel_, 3, 3);
        buttons.Measure(&help_, 3, 3);
        buttons.Apply();
    }
    // Each radio button has a sizer of its own, so the measure of one does not enter into the
    // others; the three buttons above share one.
    for (svl::RadioButton* radio : {&ge_default_, &ge_suppress_, &ge_force_}) {
        ControlSizer sizer(0, 0);
        sizer.Measure(radio, 5, 0);
        sizer.Apply();
    }
    model_label_.SetSizePixel(model_label_.CalcMinimumSize());
    word_label_.SetSizePixel(word_label_.CalcMinimumSize());

    // The upper part is laid out from left to right: the model list under its label, the forms
    // under the word, then the column of buttons. The forms end level with the list, and OK starts
    // level with its top.
    LayoutManager layout(this, 25);
    layout.Add({&model_label_, 0, A::Init(AttachOwner), Free(), A::Init(AttachOwner), Free()});
    layout.Add({&model_list_, 0, A::Init(AttachOwner), Free(),
                A::InitTo(AttachNextTo, &model_label_), Free()});
    layout.Add({&word_label_, 0, A::InitTo(AttachNextTo, &model_list_), Free(),
                A::Init(AttachOwner), Free()});
    layout.Add({&forms_, 0, A::InitTo(AttachNextTo, &model_list_), Free(),
                A::InitTo(AttachNextTo, &word_label_), A::InitTo(AttachAlign, &model_list_)});
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &forms_), Free(),
                A::InitTo(AttachAlign, &model_list_), Free()});
    layout.Add({&cancel_, 0, A::InitTo(AttachNextTo, &forms_), Free(),
                A::InitTo(AttachNextTo, &ok_), Free()});
    layout.Add({&help_, 0, A::InitTo(AttachNextTo, &forms_), Free(),
                A::InitTo(AttachNextTo, &cancel_), Free()});

    // Places one group below the model list, from the dialog's left edge to the right edge of OK.
    // Group and contents depend on each other without a circle: the table takes its top and sides
    // from the group, the buttons follow the table, and the group's bottom is then set around the
    // left button. Both groups use this same place.
    const auto addGroup = [&](svl::GroupBox& group, InflectionTable& table, svl::PushButton& left,
                              svl::PushButton& right) {
        layout.Add({&group, 0, A::Init(AttachOwner), A::InitTo(AttachAlign, &ok_),
                    A::InitTo(AttachNextTo, &model_list_),
                    A::InitMarginTo(AttachAround, &left, kGroupBottomMargin)});
        layout.Add({&table, 0, A::InitTo(AttachInside, &group), A::InitTo(AttachInside, &group),
                    A::InitTo(AttachInside, &group), Free()});
        layout.Add({&left, 0, A::InitTo(AttachAlign, &table), Free(),
                    A::InitTo(AttachNextTo, &table), Free()});
        layout.Add({&right, 0, A::InitMarginTo(AttachNextTo, &left, 0), Free(),
                    A::InitTo(AttachAlign, &left), Free()});
    };
    const auto hide = [](std::initializer_list<svl::Window*> windows) {
        for (svl::Window* window : windows) {
            window->Hide();
        }
    };
    if (german_noun_) {
        addGroup(limit_group_, limit_table_, limit_left_, limit_right_);
    } else {
        // Controls that do not apply are hidden and also kept out of the layout, so nothing is
        // attached to them.
        hide({&limit_group_, &limit_table_, &limit_left_, &limit_right_});
    }
    if (german_verb_) {
        addGroup(separable_group_, separable_table_, separable_left_, separable_right_);
        // Shares the left and right edges of the group above it. Its bottom is set by the first
        // radio button alone, which is enough for the row because the other two are aligned to
        // that button.
        layout.Add({&participle_group_, 0, A::InitTo(AttachAlign, &separable_group_),
                    A::InitTo(AttachAlign, &separable_group_),
                    A::InitTo(AttachNextTo, &separable_group_),
                    A::InitMarginTo(AttachAround, &ge_default_, kGroupBottomMargin)});
        layout.Add({&ge_default_, 0, A::InitTo(AttachInside, &participle_group_), Free(),
                    A::InitTo(AttachInside, &participle_group_), Free()});
        layout.Add({&ge_suppress_, 0, A::InitTo(AttachNextTo, &ge_default_), Free(),
                    A::InitTo(AttachAlign, &ge_default_), Free()});
        layout.Add({&ge_force_, 0, A::InitTo(AttachNextTo, &ge_suppress_), Free(),
                    A::InitTo(AttachAlign, &ge_default_), Free()});
    } else {
        hide({&separable_group_, &separable_table_, &separable_left_, &separable_right_,
              &participle_group_, &ge_default_, &ge_suppress_, &ge_force_});
    }
    // Comes after the last Add, because an attachment can name a control added later, as a group
    // does with its left button.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    // `designed` was read before the controls were resized. The forms and the model list are
    // handed over as the controls that may grow, and the second Arrange places everything again
    // for the new window size.
    SetOutputSizePixel(layout.GrowTo(designed, {&forms_}, {&model_list_}));
    layout.Arrange();
}
