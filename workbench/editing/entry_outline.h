#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/tree_node.h"
#include "dictionary/entry_list.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "workbench/editing/entry_record_list.h"
#include "workbench/editing/translation_line.h"

class LanguagePairRef;

// A node of the entry editor's outline: root-word nodes below the outline
// root, part-of-speech sections below them, translation lines below the
// sections. Every node holds the editor's language pair (not owned).
class EntryNode : public CTreeNode {
public:
    static constexpr char kOutlineRoot = 'd';
    static constexpr char kRootWord = 'e';
    static constexpr char kSection = 'f';
    static constexpr char kLine = 'g';

    explicit EntryNode(const LanguagePairRef& pair) : pair_(pair) {}

    virtual char Kind() const = 0;
    // With `showMessages` clear the checks run without any box.
    virtual bool Validate(bool showMessages) = 0;
    // The root word, section and translation line the node belongs to or
    // leads to (the first below it); the outline root answers itself.
    virtual EntryNode* RootWordNode() = 0;
    virtual EntryNode* SectionNode() = 0;
    virtual EntryNode* LineNode() = 0;

    const LanguagePairRef& Pair() const { return pair_; }
    EntryNode* Parent() const { return static_cast<EntryNode*>(GetParent()); }
    EntryNode* FirstChild() const { return static_cast<EntryNode*>(GetFirstChild()); }
    EntryNode* Next() const { return static_cast<EntryNode*>(GetNextSibling()); }

private:
    const LanguagePairRef& pair_;
};

// The outline root, embedded in the editor; its children are the root-word
// nodes.
class EntryFieldHandler1 : public EntryNode {
public:
    using EntryNode::EntryNode;
    char Kind() const override { return kOutlineRoot; }
    bool Validate(bool) override { return true; }
    EntryNode* RootWordNode() override { return this; }
    EntryNode* SectionNode() override { return this; }
    EntryNode* LineNode() override { return this; }
    // Deletes every node below the root.
    void Clear() { DeleteChildren(); }
};

// A root word in one dictionary: the word, the dictionary's index (-1 for
// none), whether it is a new word (only then may word and dictionary
// change), the word's status there (1 added, 2 changed, 3 original) and
// the dictionary's entries for it as they were read.
class EntryFieldHandler2 : public EntryNode {
public:
    static constexpr std::int32_t kAdded = 1;
    static constexpr std::int32_t kChanged = 2;
    static constexpr std::int32_t kOriginal = 3;

    using EntryNode::EntryNode;
    char Kind() const override { return kRootWord; }
    // The word, trimmed and stored back: no forbidden character (4330; a
    // ',' is allowed in developer mode), no blank (4332), a section below
    // (4345), and for a new word not already a headword: 4314 in its own
    // dictionary, 4317 in every one of several, else the question 4315 when
    // another has it (without messages the word stays valid then).
    bool Validate(bool showMessages) override;
    EntryNode* RootWordNode() override { return this; }
    EntryNode* SectionNode() override { return FirstChild(); }
    EntryNode* LineNode() override;
    bool operator==(const EntryFieldHandler2& other) const {
        return dictionary == other.dictionary && word == other.word;
    }

    std::int32_t dictionary = -1;
    CDynString word;
    bool newWord = false;
    std::int32_t status = 0;
    CEntryList entries;
};

// A part-of-speech section: part of speech (0 for a new one), gender code
// (0 none, 1 masculine, 2 feminine, 3 neuter, 4 both), inflection class (0
// not specified, 255 when the dictionary data had none) and the
// morphology attributes ("GerNounPl", "ForceGE", "SupressGE",
// "Separable").
class EntryFieldHandler3 : public EntryNode {
public:
    using EntryNode::EntryNode;
    char Kind() const override { return kSection; }
    // An unspecified class is filled in when the engine finds exactly one
    // that fits the word, and asked for (4333) when several fit, but for a
    // section the dictionary holds without a class, which the engine
    // inflects by the class its spelling gives; a section needs a line
    // (4346).
    bool Validate(bool showMessages) override;
    EntryNode* RootWordNode() override { return Parent(); }
    EntryNode* SectionNode() override { return this; }
    EntryNode* LineNode() override { return FirstChild(); }
    bool operator==(const EntryFieldHandler3& other) const {
        return partOfSpeech == other.partOfSpeech && gender == other.gender &&
               inflectionClass == other.inflectionClass && morphology.Equals(other.morphology);
    }
    // No line, or one blank line.
    bool IsBlank() const;

    std::uint8_t partOfSpeech = 0;
    std::int32_t gender = 0;
    std::uint8_t inflectionClass = 0;
    CAttrSpecList morphology;
    // Read from a dictionary that holds it without a class.
    bool classBySpelling = false;
};

// A translation line.
class EntryFieldHandler4 : public EntryNode, public TranslationLine {
public:
    using EntryNode::EntryNode;
    char Kind() const override { return kLine; }
    // Formats the line anew and checks its text: parentheses (4334, 4335),
    // in developer mode inclusion (4344) and attributes (4343), nothing
    // after them (4336), the phrase (4337, 4338, 4339, 4341, 4349 on a
    // verb), a translation (4342) and no forbidden character (4331).
    bool Validate(bool showMessages) override;
    EntryNode* RootWordNode() override { return Parent()->Parent(); }
    EntryNode* SectionNode() override { return Parent(); }
    EntryNode* LineNode() override { return this; }
};

// The outline of the records under `root` (its old nodes deleted); the
// root-word nodes take `newEntry` as their new-word flag. False when a
// node cannot be made.
bool BuildOutline(const EntryRecordList& records, EntryFieldHandler1& root, bool newEntry);
// The records of the outline; false on a node out of place or when the
// list reports an error.
bool BuildRecords(EntryFieldHandler1& root, EntryRecordList& records);
// Validates the nodes in pre-order up to the first invalid one and answers
// its line number (the first root word is line 0), for the editor to
// select; -1 when every node is valid.
int FirstInvalidLine(EntryFieldHandler1& root, bool showMessages);
