/*
 * Writes a chosen translation into a word record, or finds which candidate of a reading the record
 * holds. For expressions, both split the record's texts into pieces, and a changed piece reaches
 * the record when the joined text is set back.
 */
#include "workbench/workspace/interactive_word_choice.h"

#include "workbench/workspace/expression_piece_list.h"

bool ChooseTranslation(CWordRecordRef& record, bool expression, std::uint16_t expression_word,
                       const CDynString& target, std::uint8_t part_of_speech) {
    if (!expression) {
        record.SetText3(target);
        record.SetKind(part_of_speech);
        return true;
    }
    auto pieces =
        ExpressionPieceList::Split(record.GetText2(), record.GetText3(), record.GetKind());
    if (!pieces)
        return false;
    if (expression_word < pieces->GetPieces().size()) {
        ExpressionPiece& piece = pieces->GetPieces()[expression_word];
        piece.target = target;
        piece.part_of_speech = part_of_speech;
    }
    record.SetText3(pieces->JoinTarget());
    record.SetKind(part_of_speech);
    return true;
}

std::int32_t MatchingCandidate(const CWordRecordRef& record, const CTransChoiceRef& reading,
                               std::uint16_t expression_word) {
    auto pieces =
        ExpressionPieceList::Split(record.GetText2(), record.GetText3(), record.GetKind());
    // The index is tested before any matching: with three pieces, 0 to 2 go on and 3 gives 0.
    if (!pieces || expression_word >= pieces->GetPieces().size())
        return 0;
    pieces->MatchCandidates(reading);
    return pieces->GetPieces()[expression_word].candidate;
}
