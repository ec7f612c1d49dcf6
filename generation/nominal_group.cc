#include "generation/nominal_group.h"

#include <cstdint>

#include "generation/generation_steps.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/lex_entry_ref.h"
#include "model/trans_choice_ref.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The parts of speech that try a noun reading first when a word of a
// multi-word translation is analysed again, in that order.
constexpr std::uint8_t kFallbackPartsOfSpeech[] = {kPosAdjective, kPosNoun, kPosArticle, kPosVerb};

// A word of a multi-word translation marked for inflection, analysed again
// in the target language and inflected with the reading that fits the
// entry's part of speech; the word itself when nothing comes of it.
CDynString InflectMarkedWord(const NominalWordInflection& inflectWord, const CDynString& word,
                             std::uint8_t partOfSpeech, const CNodeRef& agreement,
                             const CWordAnalyzer* analyzer, const CWordAnalyzer* context) {
    if (analyzer == nullptr) {
        return word;
    }
    // The analyzer's readings hold the target-language entry on their own
    // side, the side of the analysed word.
    const CAccessPath own;
    CTransChoiceRef choice = analyzer->AnalyzeWord(word, 0, nullptr);
    const CAttrOperand wanted = CAttrOperand::PartOfSpeech(partOfSpeech);
    if (choice.HasAttr(own, wanted)) {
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
        inflectWord(reading.GetRoot(), CLexEntryRef::CopyOf(reading), agreement);
    return inflected.GetLength() != 0 ? inflected : word;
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

void InflectNominalGroup(const NominalWordInflection& inflectWord, const CNodeRef& node,
                         const CNodeRef& base, const CWordAnalyzer* analyzer,
                         const CWordAnalyzer* context) {
    const CTransEntryRef entry = TargetEntry(node);
    const CDynString trailing = TargetText(node, kAttrTrailingWords);
    const CDynString preceding = TargetText(node, kAttrPrecedingWords);
    node.SetSynthAttr(TargetPath(), kAttrTrailingWords, CAttrValue());
    node.SetSynthAttr(TargetPath(), kAttrPrecedingWords, CAttrValue());
    CNodeRef agreement = ReferencedNode(node, base, kAttrAgreeWith);
    if (agreement.IsEmpty()) {
        agreement = node;
    }

    CDynString text = preceding + " " + entry.GetRoot();
    if (preceding.ContainsChar('*', CDynString::kExact, 0) ||
        trailing.ContainsChar('*', CDynString::kExact, 0) || TargetNumber(node, kAttrModal2) != 0) {
        text.AppendChar('*');
    }
    text = TrimBlanks(text + " " + trailing);

    CDynString result;
    if (!text.ContainsChar(' ', CDynString::kExact, 0)) {
        const CDynString word = WithoutStar(text);
        result = inflectWord(word, CLexEntryRef::CopyOf(entry), agreement);
        if (result.GetLength() == 0) {
            result = word;
            node.SetSynthAttr(TargetPath(), kAttrUnknownWord, CAttrValue(kValueTrue));
        }
    } else {
        CDynString rest = text;
        while (rest.GetLength() != 0) {
            std::uint16_t blank = 0;
            const bool more = rest.FindChar(' ', blank, CDynString::kExact, 0);
            const CDynString word = more ? rest.Mid(0, blank) : rest;
            rest = more ? rest.Mid(blank + 1u, rest.GetLength() - blank - 1u) : CDynString();
            if (word.GetLength() == 0) {
                continue;
            }
            if (result.GetLength() != 0) {
                result.AppendChar(' ');
            }
            result.Append(EndsWithStar(word) ? InflectMarkedWord(inflectWord, WithoutStar(word),
                                                                 entry.GetPartOfSpeech(), agreement,
                                                                 analyzer, context)
                                             : word);
        }
    }
    WriteWordResult(node, TrimBlanks(CompoundLead(node) + result));
}
