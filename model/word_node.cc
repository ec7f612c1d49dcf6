/*
 * Answers a sentence tree's questions about one word by passing them to the translation choice the
 * node holds, and passes changes on to it in the same way. The code with logic of its own builds
 * the output text from the target side's synthesized attributes, tests whether this word is the
 * separable particle of a verb, and re-analyzes the word when its source text changes. That last
 * step builds a new choice beside the old one, carries over what must survive, swaps it in and
 * then disambiguates it. Loading and saving wrap the base node's fields around the same choice.
 */
#include "model/word_node.h"

#include "core/char_tables.h"
#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/german_particles.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

bool IsTrue(const CAttrValue& value) {
    return value.Equals(CAttrValue(static_cast<std::int32_t>(kValueTrue)));
}

} // namespace

std::int32_t CWordNode::GetNodeType() const {
    return kNodeWord;
}

CDynString CWordNode::GetText() const {
    const CAccessPath target = CAccessPath::OnSide(1);
    CDynString text;
    // Hidden drops the target word alone; trailing words are still added below.
    if (GetSynthAttr(target, kAttrHidden).AsNumber() != kValueTrue) {
        text = GetSynthAttr(target, kAttrTargetWord).ToText();
    }
    const CAttrValue trailing = GetSynthAttr(target, kAttrTrailingWords);
    if (trailing.GetKind() == CAttrValue::kKindText && trailing.ToText().GetLength() != 0) {
        // The blank goes in even when the text is still empty, as with a hidden word. The trimming
        // below removes it, so hidden plus "zu" gives "zu" and not " zu".
        text.AppendChar(' ');
        text.Append(trailing.ToText());
    }
    text.TrimLeft(' ');
    text.TrimRight(' ');
    if (IsTrue(GetSynthAttr(target, kAttrCapitalized))) {
        // With a backquote in front the letter to raise is at index 1, so "`haus" becomes "`Haus".
        // The length test keeps CharAt(1) inside the text when the backquote stands alone. The
        // cast to unsigned char keeps characters above 127 from turning into negative numbers.
        if (text.GetLength() >= 2 && text.CharAt(0) == '`') {
            text.SetAt(1,
                       static_cast<char>(UpperCaseOf(static_cast<unsigned char>(text.CharAt(1)))));
        }
        text.CapitalizeFirst();
    }
    // Runs after the capitalizing step, so all caps wins when both attributes are true.
    if (IsTrue(GetSynthAttr(target, kAttrAllCaps))) {
        text.MakeUpper();
    }
    return text;
}

bool CWordNode::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return choice_.IsAttr(path, operand);
}

bool CWordNode::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return choice_.HasAttr(path, operand);
}

bool CWordNode::ReadTestedEntries(std::uint32_t side, std::int32_t, CTestedEntries& entries) const {
    return choice_.ReadTestedEntries(side, entries);
}

bool CWordNode::CompareWith(CParseNode& other, std::int32_t a, std::int32_t b) {
    // A number node has the word's node type, not its kind.
    if (other.GetArchiveKind() != GetArchiveKind()) {
        return false;
    }
    // The cast relies on the kind test above; comparing GetNodeType instead would let a number
    // node through.
    return choice_.MatchesChoice(static_cast<const CWordNode&>(other).choice_, a, b);
}

bool CWordNode::AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b) {
    // The other node's own override decides, so a word can be matched against a different kind of
    // node. Since the two nodes change places, the values do too: AgreesWith(other, 1, 2) runs
    // CompareWith(*this, 2, 1) on the other. An empty handle is refused before it is dereferenced.
    return !other.IsEmpty() && other->CompareWith(*this, b, a);
}

bool CWordNode::IsParticleOf(const CNodeRef& other, const CWordAnalyzer& analyzer) const {
    if (other.GetNodeType() != kNodeWord) {
        return false;
    }
    const CAccessPath source;
    const CTransEntryRef entry = other.GetEntry(source);
    if (entry.IsEmpty() || entry.GetPartOfSpeech() != kPosVerb) {
        return false;
    }
    const CDynString word = GetSynthAttr(source, kAttrWord).ToText();
    // Only a separable particle as a whole can be one: every other word is
    // refused before the look-up of the joined word, which splits compounds
    // and would otherwise run for each word that a rule tries after a verb.
    if (FindGermanParticle(word, CDynString()) != word) {
        return false;
    }
    const CDynString combined = word + other.GetSynthAttr(source, kAttrWord).ToText();
    // The joined form must be known as a verb before it is worth analyzing: "auf" and "stehst" are
    // looked up as "aufstehst".
    if (!analyzer.IsKnownWord(combined, 0, kPosVerb)) {
        return false;
    }
    CTransChoiceRef analysis = analyzer.AnalyzeWord(combined, 0, nullptr);
    // The verb reading is selected first, so that the entry read next is the verb's and not that
    // of another part of speech.
    analysis.SetAttr(source, CAttrOperand(kAttrOperandPartOfSpeech, kPosVerb, CAttrValue()));
    // Comparing roots refuses a joined form that is a verb but not one built from this particle
    // and that verb. For "auf" and "stehst" the entry's root "stehen" gives "aufstehen", which
    // must equal the root found for "aufstehst".
    return analysis.GetEntry(source).GetRoot() == word + entry.GetRoot();
}

void CWordNode::ChangeWord(const CAccessPath& path, CDynString text,
                           const CWordAnalyzer& sourceAnalyzer,
                           const CWordAnalyzer& targetAnalyzer) {
    // On the target side no source analysis takes place and sourceAnalyzer goes unused; the call
    // gets a default path, not the caller's.
    if (path.IsTarget()) {
        ChangeVerb(CAccessPath(), text, targetAnalyzer);
        return;
    }
    CTransChoiceRef analysis = sourceAnalyzer.AnalyzeWord(text, 0, nullptr);
    // Both ends of the range are included. A part of speech is excluded when the new analysis has
    // it and the old choice lacks it: if the old word was a noun and the new text can be noun or
    // verb, the verb goes and the noun stays.
    for (std::uint8_t pos = kPosNoun; pos <= kPosQuantifier; ++pos) {
        const CAttrOperand operand(kAttrOperandPartOfSpeech, pos, CAttrValue());
        if (analysis.HasAttr(path, operand) && !choice_.HasAttr(path, operand)) {
            analysis.ExcludeAttr(path, operand);
        }
    }
    const CAccessPath source = CAccessPath::OnSide(0);
    const CAccessPath target = CAccessPath::OnSide(1);
    // The synthesized attributes come from the old choice, so this copying has to finish before
    // choice_ is replaced. Both sides are copied, whatever side the path names.
    for (std::int32_t attribute = 0; attribute < kNodeAttributeCount; ++attribute) {
        analysis.SetSynthAttr(source, attribute, choice_.GetSynthAttr(source, attribute));
        analysis.SetSynthAttr(target, attribute, choice_.GetSynthAttr(target, attribute));
    }
    choice_ = analysis;
    // Must follow the assignment, because it works on choice_, which now holds the new analysis.
    Disambiguate(source, targetAnalyzer);
}

void CWordNode::SetAttr(const CAccessPath& path, const CAttrOperand& operand) {
    choice_.SetAttr(path, operand);
}

void CWordNode::ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) {
    choice_.ExcludeAttr(path, operand);
}

void CWordNode::SubtractAttr(const CAccessPath& path, const CAttrOperand& operand) {
    choice_.AssignAttr(path, operand);
}

void CWordNode::GuessAttr(const CAccessPath& path, const CAttrOperand& operand,
                          std::int32_t score) {
    choice_.RaiseScore(path, operand, score);
}

void CWordNode::Disambiguate(const CAccessPath& path, const CWordAnalyzer& targetAnalyzer) {
    choice_.Disambiguate(path, targetAnalyzer);
}

// The class adds no node handle to its base, so there is nothing of its own to drop.
void CWordNode::RemoveReference(CNodeRef) {}

CAttrValue CWordNode::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return choice_.GetSynthAttr(path, attribute);
}

void CWordNode::SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) {
    choice_.SetSynthAttr(path, attribute, value);
}

CAttrValue CWordNode::GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                    const CDynString& name) const {
    return choice_.GetStringAttr(path, partOfSpeech, name);
}

CTransEntryRef CWordNode::GetEntry(const CAccessPath& path) const {
    return choice_.GetEntry(path);
}

CDynString CWordNode::GetTargetText() const {
    return choice_.GetTargetText();
}

CDynString CWordNode::ToText() const {
    return choice_.ToText();
}

void CWordNode::SwapSides() {
    choice_.SwapSides();
}

void CWordNode::CollectKeyWords(const CAccessPath& path, CStringArray& keyWords) const {
    choice_.CollectRoots(path, keyWords);
}

void CWordNode::ChangeVerb(const CAccessPath& path, CDynString text,
                           const CWordAnalyzer& targetAnalyzer) {
    choice_.SetTargetText(path, text, targetAnalyzer);
}

// The base fields come first here and in Save. The two orders must stay alike, or saved nodes
// would be read back into the wrong fields.
CBinArchive& CWordNode::Load(CBinArchive& archive) {
    return CParseNode::Load(archive).Read(choice_);
}

CBinArchive& CWordNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).Write(choice_);
}

CNodeRef MakeWordNode(const CTransChoiceRef& choice) {
    return MakeNode<CWordNode>(choice);
}
