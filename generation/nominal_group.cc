#include "generation/nominal_group.h"

#include <cstddef>

#include "generation/generation_steps.h"
#include "model/attr_operand.h"
#include "model/lex_entry_ref.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The parts of speech that a word of a multi-word translation is read as,
// in that order, when none of its readings has the entry's.
constexpr std::uint8_t kFallbackPartsOfSpeech[] = {kPosAdjective, kPosNoun, kPosArticle, kPosVerb};

// A word of a multi-word translation marked for inflection, analysed again
// in the target language and inflected with the reading of the part of
// speech `required` when that is not 0, else with the reading that fits the
// entry's part of speech; the word itself when nothing comes of it.
CDynString InflectMarkedWord(const NominalWordInflection& inflect, const CDynString& word,
                             std::uint8_t partOfSpeech, std::uint8_t required,
                             const CNodeRef& agreement, const CWordAnalyzer* analyzer,
                             const CWordAnalyzer* context) {
    if (analyzer == nullptr) {
        return word;
    }
    // The analyzer's readings hold the target-language entry on their own
    // side, the side of the analysed word.
    const CAccessPath own;
    CTransChoiceRef choice = analyzer->AnalyzeWord(word, 0, nullptr);
    const CAttrOperand wanted = CAttrOperand::PartOfSpeech(partOfSpeech);
    if (required != 0) {
        choice.SetAttr(own, CAttrOperand::PartOfSpeech(required));
    } else if (choice.HasAttr(own, wanted)) {
        choice.SetAttr(own, wanted);
    } else {
        for (const std::uint8_t fallback : kFallbackPartsOfSpeech) {
            choice.SetAttr(own, CAttrOperand::PartOfSpeech(fallback));
        }
    }
    const CWordAnalyzer none;
    const CWordAnalyzer& disambiguation = context != nullptr ? *context : none;
    choice.Disambiguate(own, disambiguation);
    choice.Disambiguate(own, disambiguation);
    const CTransEntryRef reading = choice.GetEntry(own);
    const CDynString inflected =
        inflect(reading.GetRoot(), CLexEntryRef::CopyOf(reading), agreement);
    return inflected.GetLength() != 0 ? inflected : word;
}

// The words of the group: the preceding words, the root (marked for
// inflection when the preceding or trailing words hold a mark, or by
// "Modal2") and the trailing words.
CDynString NominalText(const CNodeRef& node, const CTransEntryRef& entry,
                       const CDynString& preceding, const CDynString& trailing,
                       const NominalGroupStyle& style) {
    const bool modal2 = TargetNumber(node, kAttrModal2) != 0;
    CDynString text;
    if (style.surface_for_modal2 && modal2) {
        text = entry.GetSurface();
    } else {
        text = preceding + " " + entry.GetRoot();
        if (preceding.ContainsChar('*', CDynString::kExact, 0) ||
            trailing.ContainsChar('*', CDynString::kExact, 0) ||
            (!style.surface_for_modal2 && modal2)) {
            text.AppendChar('*');
        }
    }
    if (style.surface_for_modal2 && trailing.GetLength() != 0 &&
        entry.GetRoot() != entry.GetSurface() && text.Contains(trailing, CDynString::kExact, 0)) {
        return TrimBlanks(text);
    }
    return TrimBlanks(text + " " + trailing);
}

bool EndsWithStar(const CDynString& word) {
    return word.GetLength() != 0 && word.CharAt(word.GetLength() - 1) == '*';
}

CDynString WithoutStar(const CDynString& word) {
    CDynString plain = word;
    if (EndsWithStar(plain)) {
        plain.CutEnd(1);
    }
    return plain;
}

} // namespace

void InflectNominalGroupWith(const NominalWordInflection& inflect, const CNodeRef& node,
                             const CNodeRef& base, const CWordAnalyzer* analyzer,
                             const CWordAnalyzer* context, const NominalGroupStyle& style) {
    const CTransEntryRef entry = TargetEntry(node);
    const CDynString trailing = TargetText(node, kAttrTrailingWords);
    const CDynString preceding = TargetText(node, kAttrPrecedingWords);
    node.SetSynthAttr(TargetPath(), kAttrTrailingWords, CAttrValue());
    node.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue());
    CNodeRef agreement = ReferencedNode(node, base, kAttrAgreeWith);
    if (agreement.IsEmpty()) {
        agreement = node;
    }

    const CDynString text = NominalText(node, entry, preceding, trailing, style);
    // A hyphenated word whose parts the text does not mark is one word to
    // the tables, which give its plural ("grands-pères", "week-ends").
    char separator = ' ';
    if (style.hyphen_separates && text.ContainsChar('-', CDynString::kExact, 0) &&
        text.ContainsChar('*', CDynString::kExact, 0)) {
        separator = '-';
    }

    CDynString result;
    if (!text.ContainsChar(separator, CDynString::kExact, 0)) {
        const CDynString word = WithoutStar(text);
        result = inflect(word, CLexEntryRef::CopyOf(entry), agreement);
        if (result.GetLength() == 0) {
            result = word;
            node.SetSynthAttr(TargetPath(), kAttrUnknownWord, CAttrValue(kValueTrue));
        }
    } else {
        CDynString rest = text;
        std::size_t marked = 0;
        while (rest.GetLength() != 0) {
            std::uint16_t end = 0;
            const bool more = rest.FindChar(separator, end, CDynString::kExact, 0);
            const CDynString word = more ? rest.Mid(0, end) : rest;
            rest = more ? rest.Mid(end + 1u, rest.GetLength() - end - 1u) : CDynString();
            if (word.GetLength() == 0) {
                continue;
            }
            if (result.GetLength() != 0) {
                result.AppendChar(separator);
            }
            if (!EndsWithStar(word)) {
                result.Append(word);
                continue;
            }
            const std::uint8_t required = marked < style.marked_parts_of_speech.size()
                                              ? style.marked_parts_of_speech[marked]
                                              : 0;
            ++marked;
            result.Append(InflectMarkedWord(inflect, WithoutStar(word), entry.GetPartOfSpeech(),
                                            required, agreement, analyzer, context));
        }
    }
    WriteWordResult(node, style.compound_text ? TrimBlanks(style.compound_text(node, result))
                                              : TrimBlanks(CompoundLead(node) + result));
}
