#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/dyn_string.h"
#include "model/trans_choice_ref.h"

// One word of a multi-word expression in a word record: its source text,
// its target text, its part of speech and the number of the reading's
// candidate whose target entry it is (0 when none matches).
struct ExpressionPiece {
    CDynString source;
    CDynString target;
    std::uint8_t part_of_speech = 0;
    std::int32_t candidate = 0;
};

// The words of an expression as a word record holds them in its second
// (source) and third (target) texts: "#", then for every word but the
// last a letter ('A' + its part of speech), its text and "--", then the
// last word's text, whose part of speech is the record's kind.
class ExpressionPieceList {
public:
    // The pieces of the two texts; none when either is not in expression
    // form. The parts of speech come from the target text.
    static std::optional<ExpressionPieceList>
    Split(const CDynString& source, const CDynString& target, std::uint8_t last_part_of_speech);

    std::vector<ExpressionPiece>& GetPieces() { return pieces_; }
    const std::vector<ExpressionPiece>& GetPieces() const { return pieces_; }
    // The target texts in expression form.
    CDynString JoinTarget() const;
    // Each piece's candidate: the first of the reading's candidates whose
    // target entry for the piece's word has the piece's text as its root
    // and its part of speech (for part of speech 0, an empty entry).
    void MatchCandidates(const CTransChoiceRef& reading);

private:
    std::vector<ExpressionPiece> pieces_;
};
