#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "platform/ui/controls.h"

class LanguagePairRef;

// The three lists of the entry editor's lines drop down from a field as
// high as the line; after each fill a list is sized to its entries.

// The part-of-speech list of a section line: the pair's part-of-speech
// names in code order, read once, every non-empty name but that of code
// 11 listed.
class EditorListBox1 : public svl::ListBox {
public:
    static constexpr std::uint8_t kHiddenCode = 11;
    static constexpr std::uint8_t kNoun = 1;

    EditorListBox1(svl::Window* parent, svl::ResId id)
        : svl::ListBox(parent, id, svl::ListBoxKind::kDropDown) {}
    void Fill(const LanguagePairRef& pair);
    void Select(std::int32_t code);
    // The code of the selected name; a noun when none matches.
    std::int32_t Selected() const;

private:
    std::vector<CDynString> names_;
};

// The gender list of a noun section: "Masculino", "Femenino", "Neutro"
// (only for a German source) and "M/F", for the codes 1, 2, 3 and 4.
class EditorListBox2 : public svl::ListBox {
public:
    EditorListBox2(svl::Window* parent, svl::ResId id)
        : svl::ListBox(parent, id, svl::ListBoxKind::kDropDown) {}
    void Fill(const LanguagePairRef& pair);
    void Select(std::int32_t code);
    // 1 to 4 by the selected label; 1 when none matches.
    std::int32_t Selected() const;

private:
    bool filled_ = false;
    bool neuter_ = false;
};

// The dictionary list of a root-word line: the pair's dictionaries in
// index order; for a new word with a text only those that do not hold it
// yet.
class EditorListBox3 : public svl::ListBox {
public:
    EditorListBox3(svl::Window* parent, svl::ResId id)
        : svl::ListBox(parent, id, svl::ListBoxKind::kDropDown) {}
    void Fill(const LanguagePairRef& pair, const CDynString& word, bool newWord);
    void Select(std::int32_t dictionary);
    // The index of the selected dictionary; 0 when none matches.
    std::int32_t Selected() const;

private:
    std::vector<CDynString> names_;
    CDynString word_;
    bool filled_ = false;
};
