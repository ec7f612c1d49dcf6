#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/controls.h"
#include "workbench/shell/layout_manager.h"

// The kinds of a phrase template's slots: a fixed word, or a word of a part
// of speech the user fills in.
enum PhraseSlotKind : std::int32_t {
    kSlotFixedWord = 1,
    kSlotNoun = 2,
    kSlotVerb = 3,
    kSlotAdjective = 4,
    kSlotAdverb = 5,
    kSlotParticle = 6,
};

// A field that remembers the kind of slot it was made for.
class PhraseEdit : public svl::Edit {
public:
    PhraseEdit(svl::Window* parent, svl::ResId id, std::int32_t kind)
        : svl::Edit(parent, id), kind_(kind) {}
    std::int32_t GetKind() const { return kind_; }

private:
    std::int32_t kind_;
};

// One side of a phrase template, shown in a group box of a dialog: its
// slots from left to right, each a part of speech's name over a field, or a
// fixed word. The slots' controls are made by the pane under the dialog,
// numbered from `firstId` on.
class PhraseTemplatePane {
public:
    // The names of the parts of speech are the strings 2451 (kind 2) to
    // 2455 (kind 6).
    static constexpr std::uint16_t kFirstKindString = 2451;

    PhraseTemplatePane(svl::Window* dialog, svl::GroupBox& group, std::uint16_t firstId);

    // A slot of a part of speech (kinds 2 to 6; another kind is ignored).
    void AddSlot(std::int32_t kind);
    // A slot showing `text`, without a field.
    void AddFixedWord(const svl::String& text);
    // The group box grown to hold the slots side by side.
    void FitGroup();
    // Places the slots inside the group box, left to right, and shows them.
    void Arrange();
    void Show();
    void Hide();

    std::size_t GetSlotCount() const { return slots_.size(); }
    std::int32_t GetSlotKind(std::size_t slot) const { return slots_[slot].kind; }
    const svl::FixedText& GetSlotLabel(std::size_t slot) const { return *slots_[slot].label; }
    const PhraseEdit* GetSlotEdit(std::size_t slot) const { return slots_[slot].edit.get(); }

private:
    struct Slot {
        std::int32_t kind;
        std::unique_ptr<svl::FixedText> label;
        std::unique_ptr<PhraseEdit> edit;
    };

    void Add(std::int32_t kind, const svl::String& text, bool field);

    svl::Window* dialog_;
    svl::GroupBox& group_;
    std::uint16_t next_id_;
    LayoutManager layout_;
    std::vector<Slot> slots_;
};
