/*
 * Converts between the "#" text form of a multi-word expression and a list of pieces that can be
 * edited one by one. Split parses the source and target texts and pairs their words by position,
 * MatchCandidates links each piece to a candidate of a reading, and JoinTarget writes the target
 * side back.
 */
#include "workbench/workspace/expression_piece_list.h"

#include <string>
#include <string_view>

#include "model/access_path.h"

namespace {

constexpr std::string_view kSeparator = "--";

struct Word {
    std::uint8_t part_of_speech = 0;
    std::string text;
};

// The words of one text in expression form; none without its "#".
std::optional<std::vector<Word>> WordsOf(const CDynString& text, std::uint8_t last) {
    const std::string_view form(text.GetStr(), text.GetLength());
    if (!form.starts_with('#'))
        return std::nullopt;
    std::vector<Word> words;
    // With last = 4, "#Bcasa--Cde--campo" gives casa with 1 ('B' - 'A'), de with 2, and campo with
    // 4. The last word carries no letter.
    std::string_view rest = form.substr(1);
    for (std::size_t end = rest.find(kSeparator); end != std::string_view::npos;
         end = rest.find(kSeparator)) {
        const std::string_view word = rest.substr(0, end);
        Word piece;
        // Nothing between two separators still counts as a word, with part of speech 0 and no
        // text, so later words keep their positions.
        if (!word.empty()) {
            piece.part_of_speech = static_cast<std::uint8_t>(word.front() - 'A');
            piece.text = std::string(word.substr(1));
        }
        words.push_back(std::move(piece));
        rest = rest.substr(end + kSeparator.size());
    }
    // Added even when nothing is left, so "#" alone yields one empty word and the list is never
    // empty.
    words.push_back({last, std::string(rest)});
    return words;
}

} // namespace

std::optional<ExpressionPieceList> ExpressionPieceList::Split(const CDynString& source,
                                                              const CDynString& target,
                                                              std::uint8_t last_part_of_speech) {
    const auto sources = WordsOf(source, last_part_of_speech);
    const auto targets = WordsOf(target, last_part_of_speech);
    if (!sources || !targets)
        return std::nullopt;
    ExpressionPieceList list;
    // The target decides the number of pieces: with three target and two source words the third
    // piece has no source text, and surplus source words are dropped.
    for (std::size_t i = 0; i < targets->size(); ++i) {
        ExpressionPiece piece;
        if (i < sources->size())
            piece.source = CDynString((*sources)[i].text.c_str());
        piece.target = CDynString((*targets)[i].text.c_str());
        piece.part_of_speech = (*targets)[i].part_of_speech;
        list.pieces_.push_back(std::move(piece));
    }
    return list;
}

CDynString ExpressionPieceList::JoinTarget() const {
    std::string form = "#";
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const ExpressionPiece& piece = pieces_[i];
        const std::string text(piece.target.GetStr(), piece.target.GetLength());
        // The last piece's part of speech is not written, so a caller has to keep it elsewhere to
        // split the text again.
        if (i + 1 == pieces_.size()) {
            form += text;
        } else {
            form += static_cast<char>('A' + piece.part_of_speech);
            form += text;
            form += kSeparator;
        }
    }
    return CDynString(form.c_str());
}

void ExpressionPieceList::MatchCandidates(const CTransChoiceRef& reading) {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        ExpressionPiece& piece = pieces_[i];
        piece.candidate = 0;
        CAccessPath path;
        // Words and candidates are counted from 1 here, so pieces_[0] asks for pair 1. An empty
        // reading has no candidates and leaves each piece at 0.
        path.SetPairSelector(static_cast<std::int32_t>(i) + 1);
        path.SetSide(1);
        const std::int32_t count = reading.IsEmpty() ? 0 : reading.GetCandidateCount(path);
        for (std::int32_t k = 1; k <= count && piece.candidate == 0; ++k) {
            path.SetTransSelector(k);
            const CTransEntryRef entry = reading.GetEntry(path);
            const bool matches = piece.part_of_speech == 0
                                     ? entry.IsEmpty()
                                     : entry.GetRoot() == piece.target &&
                                           entry.GetPartOfSpeech() == piece.part_of_speech;
            if (matches)
                piece.candidate = k;
        }
    }
}
