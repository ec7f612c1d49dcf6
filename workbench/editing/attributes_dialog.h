#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing_control.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "workbench/shell/dialog_base.h"

// A text field of attributes, one a line, whose cursor starts at the end.
class AttributeNoteEdit : public svl::MultiLineEdit {
public:
    AttributeNoteEdit(svl::Window* parent, svl::ResId id);
    // The text, the cursor put at its end.
    void SetNotes(const svl::String& text);
};

// "Atributos" (resource 3650): the attributes of a translation line, or of
// all the lines of a section. The standard attributes of the part of speech
// are a grid of boxes named in the interface language: checked when every
// line has the attribute, undecided (and only then able to be undecided)
// when some lines have it. Every attribute the lines share is also listed
// in the custom text, one a line, where others can be typed; those only
// some lines have are listed in the varied text, shown only when there are
// any. The entries keep the attributes' English names.
class AttributesDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 3650;
    static constexpr std::int32_t kHelpId = 24;
    // The grid's boxes are TriStateBox kFirstBox + i of the dialog.
    static constexpr std::uint16_t kFirstBox = 100;

    AttributesDialog(svl::Window* parent, const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                     const CAttrSpecList& common, const CAttrSpecList& varied);
    ~AttributesDialog() override;

    // After OK: the attributes for every line, and those that vary.
    const CAttrSpecList& GetCommon() const { return common_; }
    const CAttrSpecList& GetVaried() const { return varied_; }
    std::size_t GetBoxCount() const { return boxes_.size(); }
    svl::TriStateBox& GetBox(std::size_t index) { return *boxes_[index]; }

private:
    void MakeBoxes();
    void PlaceBoxes();
    void ReadGrid(CAttrSpecList& checked, CAttrSpecList& undecided) const;
    CAttrSpecList ReadText(const AttributeNoteEdit& field) const;
    svl::String TextOf(const CAttrSpecList& list) const;
    void Accept();
    void Arrange();

    svl::FixedText standard_label_;
    svl::DrawingControl grid_;
    svl::ScrollBar bar_;
    svl::FixedText custom_label_;
    AttributeNoteEdit custom_;
    svl::FixedText varied_label_;
    AttributeNoteEdit varied_field_;
    svl::OKButton ok_;
    svl::CancelButton cancel_;
    svl::PushButton help_;

    LanguagePairRef pair_;
    std::uint8_t part_of_speech_;
    std::vector<std::unique_ptr<svl::TriStateBox>> boxes_;
    std::vector<bool> allows_undecided_;
    std::vector<CAttrSpec> english_;
    std::int32_t visible_rows_ = 0;
    std::int32_t first_row_ = 0;
    std::int32_t row_height_ = 1;
    CAttrSpecList common_;
    CAttrSpecList varied_;
    CAttrSpecList checked_before_;
    CAttrSpecList undecided_before_;
    CAttrSpecList common_before_;
    CAttrSpecList varied_before_;
};

// Runs the attributes dialog over the application window; on OK the two
// lists take its results and the answer is true.
bool ShowAttributesDialog(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                          CAttrSpecList& common, CAttrSpecList& varied);
