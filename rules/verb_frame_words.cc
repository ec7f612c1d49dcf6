/*
 * Makes target-language words for the verb-frame operations and finds the word a group stands for.
 * A new word goes through analysis by the target analyzer, restriction to a part of speech, two
 * disambiguations and MakeUnique, and only then into a node. Disambiguation takes the source
 * analyzer although the words are target words.
 */
#include "rules/verb_frame_words.h"

#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/group_node.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Longer chains of primary referents than this are taken for cycles.
constexpr int kMaxChain = 1024;

} // namespace

void DisambiguateTwice(CTransChoiceRef& choice, const CWordAnalyzer& sourceAnalyzer) {
    choice.Disambiguate(CAccessPath(), sourceAnalyzer);
    choice.Disambiguate(CAccessPath(), sourceAnalyzer);
}

CNodeRef MakePrepositionWord(const CDynString& text, const CWordAnalyzer& sourceAnalyzer,
                             const CWordAnalyzer& targetAnalyzer) {
    CTransChoiceRef choice = targetAnalyzer.AnalyzeWord(text, 0, nullptr);
    // Restricting comes first, so that the disambiguation weighs only the preposition candidates.
    choice.SetAttr(CAccessPath(), CAttrOperand::PartOfSpeech(kPosPreposition));
    DisambiguateTwice(choice, sourceAnalyzer);
    choice.MakeUnique();
    return MakeWordNode(choice);
}

void SetTargetWord(const CNodeRef& word, std::uint8_t partOfSpeech, const CDynString& text,
                   const CWordAnalyzer& sourceAnalyzer, const CWordAnalyzer& targetAnalyzer) {
    const CAccessPath target = CAccessPath::OnSide(1);
    const CAttrOperand root(kAttrOperandRoot, partOfSpeech, CAttrValue(text));
    if (word.HasAttr(target, root)) {
        word.SetAttr(target, root);
    } else {
        word.ChangeWord(target, text, sourceAnalyzer, targetAnalyzer);
    }
}

CNodeRef GroupOf(std::int32_t type, const CNodeRef& child) {
    const CNodeRef group = MakeGroupNode(type, child);
    // MakeGroupNode gets the child as primary referent; this separate step puts it among the
    // children.
    group.PrependChild(child);
    return group;
}

CNodeRef PrimaryWordOf(const CNodeRef& node) {
    CNodeRef reached = node;
    // The start node is tested at step 0, so at most 1024 nodes are looked at.
    for (int step = 0; step < kMaxChain; ++step) {
        if (reached.IsEmpty() || reached.GetNodeType() == kNodeWord) {
            return reached;
        }
        reached = reached.GetPrimaryRef();
    }
    return CNodeRef();
}
