#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "workbench/editing/inflection_attributes.h"
#include "workbench/editing/inflection_models.h"
#include "workbench/editing/inflection_table.h"
#include "workbench/shell/dialog_base.h"

// "Especificar inflexiones" (resource 3200): the inflection model of a
// dictionary word, chosen from those the engine offers for its part of
// speech (the one its spelling suggests first), with the forms the choice
// gives shown as the user chooses. For a German noun the user also sets how
// much of its end its endings replace, for a German verb its separable
// prefix and the "ge" of its past participle; these go into the attribute
// list. Other languages show only the models, the word and its forms.
class SpecifyInflectionsDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 3200;
    static constexpr std::uint16_t kNoInflectionsString = 3201;
    static constexpr std::int32_t kHelpId = 9;
    static constexpr std::uint8_t kNoModel = 0xFF;
    static constexpr std::uint8_t kGermanVerb = 3;

    SpecifyInflectionsDialog(svl::Window* parent, const LanguagePairRef& pair,
                             const CDynString& word, std::uint8_t partOfSpeech, std::int32_t gender,
                             std::uint8_t modelCode, const CAttrSpecList& attributes);

    // After OK: the chosen model's code (kNoModel when the engine offered
    // none) and the attributes; after Cancel what the dialog was given.
    std::uint8_t GetModelCode() const { return model_code_; }
    const CAttrSpecList& GetAttributes() const { return attributes_; }
    const std::vector<InflectionModel>& GetModels() const { return models_; }

private:
    void FillModels();
    void ShowModel(std::size_t index);
    void ShowSelectedModel() { ShowModel(selected_); }
    void ModelChosen();
    void UpdateLimit();
    void UpdateSeparable();
    void UpdateGe();
    void Accept();
    void Arrange();

    svl::FixedText model_label_;
    svl::ListBox model_list_;
    svl::FixedText word_label_;
    svl::MultiLineEdit forms_;
    svl::GroupBox limit_group_;
    InflectionTable limit_table_;
    svl::PushButton limit_left_;
    svl::PushButton limit_right_;
    svl::GroupBox separable_group_;
    InflectionTable separable_table_;
    svl::PushButton separable_left_;
    svl::PushButton separable_right_;
    svl::GroupBox participle_group_;
    svl::RadioButton ge_default_;
    svl::RadioButton ge_suppress_;
    svl::RadioButton ge_force_;
    svl::OKButton ok_;
    svl::CancelButton cancel_;
    svl::HelpButton help_;

    LanguagePairRef pair_;
    CDynString word_;
    std::uint8_t part_of_speech_;
    std::int32_t gender_;
    std::uint8_t model_code_;
    CAttrSpecList attributes_;
    std::vector<InflectionModel> models_;
    std::size_t selected_ = 0;
    bool german_noun_;
    bool german_verb_;
};
