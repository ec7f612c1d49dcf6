#include "engine/output_rules.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/char_tables.h"
#include "core/dyn_string.h"
#include "engine/output_pieces.h"
#include "engine/sentence_context.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/word_record_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/adjacent_words.h"
#include "surface/contraction_tables.h"

namespace {

constexpr std::uint32_t kAnyLanguage = 999;

// A part-of-speech condition: 0 takes any word, a positive one a word of
// that kind, a negative one -p (where allowed) any word whose kind is not p.
bool Accepts(std::int8_t condition, std::uint8_t kind, bool negativeAllowed) {
    if (condition == 0) {
        return true;
    }
    if (condition > 0) {
        return kind == static_cast<std::uint8_t>(condition);
    }
    return negativeAllowed && kind != static_cast<std::uint8_t>(-condition);
}

bool StartsWithStar(const CDynString& text) {
    return text.CharAt(0) == '*';
}

bool EndsWithStar(const CDynString& text) {
    return text.GetLength() != 0 && text.CharAt(text.GetLength() - 1) == '*';
}

void RemoveLeadingStar(CDynString& text) {
    if (StartsWithStar(text)) {
        text.Delete(0, 1);
    }
}

void CutTrailingStar(CDynString& text) {
    if (EndsWithStar(text)) {
        text.CutEnd(1);
    }
}

// Upper-cases the first character after a leading "*".
void CapitalizeAfterStar(CDynString& text) {
    const std::uint32_t at = StartsWithStar(text) ? 1 : 0;
    text.SetAt(at, static_cast<char>(UpperCaseOf(static_cast<unsigned char>(text.CharAt(at)))));
}

bool IsWordWildcard(const CDynString& text) {
    return text.View() == "~w~" || text.View() == "~W~";
}

bool HoldsWordWildcard(const CDynString& text) {
    const std::string_view view = text.View();
    return view.find("~w~") != std::string_view::npos || view.find("~W~") != std::string_view::npos;
}

// Puts `word` in place of the first "~w~" of `result`, or else of its
// first "~W~".
void FillWordWildcard(CDynString& result, const CDynString& word) {
    for (const char* wildcard : {"~w~", "~W~"}) {
        std::uint16_t at = 0;
        if (result.Find(wildcard, at, CDynString::kExact, 0, -1, true)) {
            result.Delete(at, 3);
            result.Insert(at, word);
            return;
        }
    }
}

// A pattern with a leading "*" matches a word that ends with the rest: the
// pattern becomes the word, and the part of the word before that ending is
// put in front of `result`.
void MatchSuffix(CDynString& pattern, const CDynString& word, CDynString& result) {
    pattern.Delete(0, 1);
    if (word.EndsWith(pattern, CDynString::kExact)) {
        result = word.Mid(0, word.GetLength() - pattern.GetLength()) + result;
        pattern = word;
    }
}

// A pattern with a trailing "*" matches a word that begins with the rest:
// the pattern becomes the word, and the rest of the word goes after
// `result`.
void MatchPrefix(CDynString& pattern, const CDynString& word, CDynString& result) {
    pattern.CutEnd(1);
    if (word.StartsWith(pattern, CDynString::kExact)) {
        result.Append(word.Mid(pattern.GetLength(), CDynString::kRestOfString));
        pattern = word;
    }
}

// nA * nC / (nA + nB); -1 when A and B are both empty.
std::int32_t JoinBoundary(const CDynString& a, const CDynString& b, const CDynString& c) {
    const std::uint32_t ab = a.GetLength() + b.GetLength();
    return ab == 0 ? -1 : static_cast<std::int32_t>(a.GetLength() * c.GetLength() / ab);
}

// Whether `text`, from `from` on, spells `letters` (`length` of them).
bool SpellsAt(const CDynString& text, std::uint32_t from, const char* letters,
              std::uint32_t length) {
    return text.GetLength() >= from + length &&
           std::memcmp(text.GetStr() + from, letters, length) == 0;
}

bool IsWildcardText(const CDynString& text) {
    return text.GetLength() == 3 &&
           (std::memcmp(text.GetStr(), "~w~", 3) == 0 || std::memcmp(text.GetStr(), "~W~", 3) == 0);
}

// Whether a join rule's first pattern can match `text`: a leading "*"
// matches the words that end with the rest, "~w~" or "~W~" every word, any
// other pattern only its own text. Tried before the patterns are copied, so
// that a rule with a wildcard costs no copies at the words it cannot join.
bool MayMatchFirst(const CDynString& pattern, const CDynString& text) {
    if (StartsWithStar(pattern)) {
        const std::uint32_t length = pattern.GetLength() - 1;
        return text.GetLength() >= length &&
               SpellsAt(text, text.GetLength() - length, pattern.GetStr() + 1, length);
    }
    return IsWildcardText(pattern) || text == pattern;
}

// The same for the second pattern, whose "*" is a trailing one: it matches
// the words that begin with the rest.
bool MayMatchSecond(const CDynString& pattern, const CDynString& text) {
    if (EndsWithStar(pattern)) {
        return SpellsAt(text, 0, pattern.GetStr(), pattern.GetLength() - 1);
    }
    return IsWildcardText(pattern) || text == pattern;
}

bool StartsWithVowel(const CDynString& text) {
    return text.GetLength() != 0 && IsVowel(static_cast<unsigned char>(text.CharAt(0)));
}

// The output pieces with the word records that give their nodes' target
// parts of speech, read from the tree at the first assignment. The tree
// stays as it is while the rules run, so every later assignment (one after
// each change of a word) costs a pass over the pieces, not a walk of the
// tree, and a sentence with many contractions no longer costs a walk for
// each of them.
class OutputPieceKinds {
public:
    explicit OutputPieceKinds(const CSentenceContext& context) : context_(context) {}

    // Record w of `kinds` gets the kind of the last piece of word w.
    void Assign(const CContractionMap& map, CSentenceRecordRef& kinds) {
        if (!read_) {
            Read();
        }
        for (const Piece& piece : pieces_) {
            const std::int32_t word = map.GetWordIndex(piece.pair);
            if (word < 0 || word == static_cast<std::int32_t>(CContractionMap::kFromWordList)) {
                continue;
            }
            kinds.SetWordRecord(static_cast<std::uint32_t>(word), piece.kind);
        }
    }

private:
    struct Piece {
        std::int32_t pair;
        CWordRecordRef kind;
    };

    void Read() {
        const CAccessPath target = CAccessPath::OnSide(1);
        ForEachOutputPiece(context_,
                           [&](const CNodeRef& node, const CDynString&, std::int32_t pair) {
                               CWordRecordRef kind;
                               kind.SetKind(node.GetEntry(target).GetPartOfSpeech());
                               pieces_.push_back({pair, kind});
                           });
        read_ = true;
    }

    const CSentenceContext& context_;
    bool read_ = false;
    std::vector<Piece> pieces_;
};

} // namespace

// The output words as the rules see them: the texts of map 2's words (the
// empty text beyond the last) and their kinds from the scratch record. The
// texts are read from the map once and again only after a rule changed it,
// so that the many rules that match nothing cost a comparison per word.
class COutputWords {
public:
    COutputWords(const CSentenceContext& context, CContractionMap& map,
                 const CStringPairList& pairs, CSentenceRecordRef& kinds)
        : map_(map), pairs_(pairs), kinds_(kinds), piece_kinds_(context) {
        ReadTexts();
    }

    // Pairs of adjacent words (M, M + 1) there are now.
    std::int32_t PairCount() const { return static_cast<std::int32_t>(texts_.size()) - 1; }
    std::int32_t WordCount() const { return static_cast<std::int32_t>(texts_.size()); }
    const CDynString& Text(std::int32_t word) const {
        return word < WordCount() ? texts_[static_cast<std::size_t>(word)] : empty_;
    }
    std::uint8_t Kind(std::int32_t word) const {
        return kinds_.GetWordRecord(static_cast<std::uint32_t>(word)).GetKind();
    }

    // False when no word can match a rule's first pattern: a pattern
    // without "*" or "~" matches only a word that spells it, in its own
    // letters, with a capital first letter or in capitals.
    bool MayMatch(const CDynString& pattern) const {
        const std::uint32_t length = pattern.GetLength();
        const char* letters = pattern.GetStr();
        if (std::memchr(letters, '*', length) != nullptr ||
            std::memchr(letters, '~', length) != nullptr) {
            return true;
        }
        for (const CDynString& text : texts_) {
            if (text.GetLength() == length && SameLetters(text.GetStr(), letters, length)) {
                return true;
            }
        }
        return false;
    }

    // Word `word` becomes `text`.
    void SetWordText(std::int32_t word, const CDynString& text) {
        map_.SetWordText(word, text, pairs_);
        Changed();
    }
    // Words `word` and `word` + 1 become `text`, cut at `at` between them.
    void SetJoinedText(std::int32_t word, const CDynString& text, std::uint32_t at) {
        map_.SetJoinedText(word, text, at, pairs_);
        Changed();
    }

private:
    static bool SameLetters(const char* a, const char* b, std::uint32_t length) {
        for (std::uint32_t i = 0; i < length; ++i) {
            if (UpperCaseOf(static_cast<unsigned char>(a[i])) !=
                UpperCaseOf(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    }

    void ReadTexts() {
        texts_.clear();
        const std::uint32_t count = map_.GetWordCount();
        texts_.reserve(count);
        for (std::uint32_t w = 0; w < count; ++w) {
            texts_.push_back(map_.GetWholeText(static_cast<std::int32_t>(w), pairs_));
        }
    }
    void Changed() {
        piece_kinds_.Assign(map_, kinds_);
        ReadTexts();
    }

    CContractionMap& map_;
    const CStringPairList& pairs_;
    CSentenceRecordRef& kinds_;
    OutputPieceKinds piece_kinds_;
    std::vector<CDynString> texts_;
    const CDynString empty_;
};

std::array<CContractionRecord, 6> BuildPunctuationJoinTable() {
    const auto join = [](const char* a, const char* b, const char* c) {
        return CContractionRecord(kAnyLanguage, kContractionJoin, a, 0, b, 0, c, "");
    };
    return {join(".", ".", "."), join(",", ".", "."), join(",", ",", ","),
            join(",", "?", "?"), join(",", "!", "!"), join(".", ".", ".")};
}

const std::array<CContractionRecord, 6>& PunctuationJoinTable() {
    static const std::array<CContractionRecord, 6> table = BuildPunctuationJoinTable();
    return table;
}

void CSentenceContext::TestAdjacentContraction(CDynString& previous, CDynString& current,
                                               const CNodeRef& node, std::uint8_t& join) const {
    const CAccessPath target = CAccessPath::OnSide(1);
    const bool verb = node.HasAttr(target, CAttrOperand::PartOfSpeech(kPosVerb));
    const bool relative = node.HasAttr(target, CAttrOperand::PartOfSpeech(kPosRelative));
    ContractAdjacentWords(target_language_, previous, current, verb, relative, join);
}

void CSentenceContext::ApplyOutputRules(CContractionMap& map, const CStringPairList& pairs) const {
    CSentenceRecordRef kinds;
    AssignOutputWordKinds(map, pairs, kinds);
    COutputWords words(*this, map, pairs, kinds);
    for (const CContractionRecord& rule : PunctuationJoinTable()) {
        if (words.MayMatch(rule.firstPattern)) {
            ApplyJoinRule(words, rule, -1);
        }
    }
    const std::uint32_t count = ContractionCount(target_language_);
    for (std::uint32_t i = 0; i < count; ++i) {
        const CContractionRecord& rule = ContractionAt(target_language_, i);
        if (!words.MayMatch(rule.firstPattern)) {
            continue;
        }
        switch (rule.kind) {
        case kContractionRewrite:
            ApplyReplacementRule(words, rule);
            break;
        case kContractionJoin:
            ApplyJoinRule(words, rule, -1);
            break;
        case kContractionPair:
            ApplyRewriteRule(words, rule);
            break;
        default:
            break;
        }
    }
}

void CSentenceContext::AssignOutputWordKinds(const CContractionMap& map, const CStringPairList&,
                                             CSentenceRecordRef& kinds) const {
    OutputPieceKinds(*this).Assign(map, kinds);
}

void CSentenceContext::ApplyReplacementRule(CContractionMap& map, const CStringPairList& pairs,
                                            CSentenceRecordRef& kinds,
                                            const CContractionRecord& rule) const {
    COutputWords words(*this, map, pairs, kinds);
    ApplyReplacementRule(words, rule);
}

void CSentenceContext::ApplyReplacementRule(COutputWords& words,
                                            const CContractionRecord& rule) const {
    CDynString a = rule.firstPattern;
    CDynString b = rule.secondPattern;
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) {
            CapitalizeAfterStar(a);
            CapitalizeAfterStar(b);
        } else if (pass == 2) {
            a.MakeUpper();
            b.MakeUpper();
        }
        RemoveLeadingStar(b);
        CutTrailingStar(b);
        for (std::int32_t h = 0; h < words.WordCount(); ++h) {
            const CDynString& text = words.Text(h);
            CDynString pattern = a;
            CDynString result = b;
            if (StartsWithStar(pattern)) {
                MatchSuffix(pattern, text, result);
            }
            if (EndsWithStar(pattern)) {
                MatchPrefix(pattern, text, result);
            }
            if (text == pattern) {
                words.SetWordText(h, result);
            }
        }
    }
}

void CSentenceContext::ApplyJoinRule(CContractionMap& map, const CStringPairList& pairs,
                                     CSentenceRecordRef& kinds, const CContractionRecord& rule,
                                     std::int32_t boundary) const {
    COutputWords words(*this, map, pairs, kinds);
    ApplyJoinRule(words, rule, boundary);
}

void CSentenceContext::ApplyJoinRule(COutputWords& words, const CContractionRecord& rule,
                                     std::int32_t boundary) const {
    CDynString a = rule.firstPattern;
    CDynString b = rule.secondPattern;
    CDynString c = rule.firstResult;
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) {
            CapitalizeAfterStar(a);
            CapitalizeAfterStar(c);
        } else if (pass == 2) {
            a.MakeUpper();
            b.MakeUpper();
            c.MakeUpper();
        }
        RemoveLeadingStar(c);
        CutTrailingStar(c);
        const bool plain = !StartsWithStar(a) && !EndsWithStar(b) && !HoldsWordWildcard(a) &&
                           !HoldsWordWildcard(b);
        const std::int32_t plainBoundary = boundary == -1 ? JoinBoundary(a, b, c) : boundary;
        for (std::int32_t m = 0; m < words.PairCount(); ++m) {
            const CDynString& textM = words.Text(m);
            if (plain && !(textM == a)) {
                // A plain pattern matches only its own text.
                continue;
            }
            const CDynString& textN = words.Text(m + 1);
            if (!plain && !(MayMatchFirst(a, textM) && MayMatchSecond(b, textN))) {
                continue;
            }
            CDynString first = a;
            CDynString second = b;
            CDynString result = c;
            if (!plain) {
                if (StartsWithStar(first)) {
                    MatchSuffix(first, textM, result);
                } else if (IsWordWildcard(first)) {
                    first = textM;
                    FillWordWildcard(result, first);
                }
                if (EndsWithStar(second)) {
                    MatchPrefix(second, textN, result);
                } else if (IsWordWildcard(second)) {
                    second = textN;
                    FillWordWildcard(result, second);
                }
            }
            if (textM == first && textN == second &&
                Accepts(rule.firstCondition, words.Kind(m), !plain) &&
                Accepts(rule.secondCondition, words.Kind(m + 1), !plain)) {
                const std::int32_t at = plain            ? plainBoundary
                                        : boundary == -1 ? JoinBoundary(first, second, result)
                                                         : boundary;
                words.SetJoinedText(m, result, static_cast<std::uint32_t>(at));
            }
        }
    }
}

void CSentenceContext::ApplyRewriteRule(CContractionMap& map, const CStringPairList& pairs,
                                        CSentenceRecordRef& kinds,
                                        const CContractionRecord& rule) const {
    COutputWords words(*this, map, pairs, kinds);
    ApplyRewriteRule(words, rule);
}

void CSentenceContext::ApplyRewriteRule(COutputWords& words, const CContractionRecord& rule) const {
    for (int pass = 0; pass < 5; ++pass) {
        CDynString a = rule.firstPattern;
        CDynString b = rule.secondPattern;
        CDynString c = rule.firstResult;
        CDynString d = rule.secondResult;
        const bool starred = StartsWithStar(a) || StartsWithStar(c);
        const bool anyVowel = b.CharAt(0) == '%';
        if (pass == 1) {
            if (starred) {
                continue;
            }
            a.CapitalizeFirst();
            c.CapitalizeFirst();
        } else if (pass == 2) {
            if (starred || anyVowel) {
                continue;
            }
            a.CapitalizeFirst();
            c.CapitalizeFirst();
            b.CapitalizeFirst();
            d.CapitalizeFirst();
        } else if (pass == 3) {
            if (anyVowel) {
                continue;
            }
            b.CapitalizeFirst();
            d.CapitalizeFirst();
        } else if (pass == 4) {
            a.MakeUpper();
            b.MakeUpper();
            c.MakeUpper();
            d.MakeUpper();
        }
        RemoveLeadingStar(c);
        CutTrailingStar(d);
        const bool plain = !StartsWithStar(a) && !EndsWithStar(b);
        // A first pattern with a leading "*" matches the words that end with
        // the rest of it; any other matches only its own text.
        CDynString ending = a;
        RemoveLeadingStar(ending);
        for (std::int32_t m = 0; m < words.PairCount(); ++m) {
            const CDynString& textM = words.Text(m);
            if (StartsWithStar(a) ? !textM.EndsWith(ending, CDynString::kExact) : !(textM == a)) {
                continue;
            }
            CDynString first = a;
            CDynString second = b;
            CDynString firstResult = c;
            CDynString secondResult = d;
            const CDynString& textN = words.Text(m + 1);
            if (!plain) {
                if (StartsWithStar(first)) {
                    MatchSuffix(first, textM, firstResult);
                }
                if (EndsWithStar(second)) {
                    MatchPrefix(second, textN, secondResult);
                }
            }
            // "vieux" keeps its form before a plural or "et": this pair is
            // passed over, and the rule goes on with the next.
            if (IsFrenchVieuxEt(target_language_, plain ? textM : first, plain ? textN : second)) {
                continue;
            }
            const bool secondMatches =
                plain && second == CDynString("%") ? StartsWithVowel(textN) : textN == second;
            if (textM == first && secondMatches &&
                Accepts(rule.firstCondition, words.Kind(m), false) &&
                Accepts(rule.secondCondition, words.Kind(m + 1), false)) {
                if (!(firstResult == first)) {
                    words.SetWordText(m, firstResult);
                }
                if (!(secondResult == second)) {
                    words.SetWordText(m + 1, secondResult);
                }
            }
        }
    }
}
