#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_path_ref.h"

// The operand of a rule's attribute access: where to go from the current
// node (a node path) and which part of the node reached is meant (its
// primary referent or all referents, which candidate pair, which
// translation, the source or the target side). Nodes and entries take it
// as the argument of their attribute operations. The default value has an
// empty node path and every selector 0: it designates the object it is
// applied to, on the source side.
//
// Copies share the node path (which is copied before a change) and copy
// every other field.
class CAccessPath {
public:
    // Referent selectors.
    enum AccessMode : std::int32_t {
        kAccessNode = 0,
        kAccessPrimary = 1,
        kAccessReferents = 2,
    };

    // Pair and translation selectors besides n > 0 (the n-th) and 0 (none).
    static constexpr std::int32_t kSelectFirst = -1;
    static constexpr std::int32_t kSelectLast = -2;
    // Translation selector only: the translation of the part of speech
    // given by SetPartOfSpeech.
    static constexpr std::int32_t kSelectByPartOfSpeech = -3;

    // The default path on `side` (0 the source, any other value the target).
    static CAccessPath OnSide(std::uint32_t side);
    // The path to the primary word of a node on `side`.
    static CAccessPath PrimaryOnSide(std::uint32_t side);

    const CNodePathRef& GetNodePath() const { return node_path_; }
    // For building the path in place (AddStep, Append).
    CNodePathRef& NodePath() { return node_path_; }
    void SetNodePath(const CNodePathRef& path) { node_path_ = path; }

    std::int32_t GetAccessMode() const { return access_mode_; }
    void SetAccessMode(std::int32_t mode) { access_mode_ = mode; }
    // 0 the source side, any other value the target side.
    std::uint32_t GetSide() const { return side_; }
    void SetSide(std::uint32_t side) { side_ = side; }
    bool IsTarget() const { return side_ != 0; }
    std::int32_t GetPairSelector() const { return pair_selector_; }
    void SetPairSelector(std::int32_t selector) { pair_selector_ = selector; }
    std::int32_t GetTransSelector() const { return trans_selector_; }
    void SetTransSelector(std::int32_t selector) { trans_selector_ = selector; }
    std::uint8_t GetPartOfSpeech() const { return part_of_speech_; }
    void SetPartOfSpeech(std::uint8_t code) { part_of_speech_ = code; }

    // The path as the rule language writes it, parts joined by ".": the
    // node path's text when it has steps; "Primary" or "Referents";
    // "CPair[n]", "CPair[First]" or "CPair[Last]"; "Trans[n]",
    // "Trans[First]", "Trans[Last]" or "Trans[<display name of the part of
    // speech>]"; last "Target" or "Source". So the default path reads
    // "Source". Selector values without a meaning add nothing.
    CDynString ToText() const;

private:
    CNodePathRef node_path_;
    std::int32_t access_mode_ = kAccessNode;
    std::uint32_t side_ = 0;
    std::int32_t pair_selector_ = 0;
    std::int32_t trans_selector_ = 0;
    std::uint8_t part_of_speech_ = 0;
};
