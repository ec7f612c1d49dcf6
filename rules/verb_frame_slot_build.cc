// The slot operations that rebuild a complement and build a new one. The
// words they make are target-language words: analysed by the target
// analyzer and disambiguated with the source analyzer, twice, so that the
// second pass settles on the best of the candidates the first one kept.

#include <cstdint>
#include <initializer_list>

#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/group_node.h"
#include "model/trans_choice_ref.h"
#include "model/word_analyzer.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rules/verb_frame_slot.h"
#include "rules/verb_frame_words.h"

namespace {

// Morphology forms of the rule language that the number and gender of a new
// word are read from.
constexpr std::int32_t kFormPlural = 1;
constexpr std::int32_t kFormMasculine = 38;
constexpr std::int32_t kFormFeminine = 39;
constexpr std::int32_t kFormNeuter = 43;

// Restricts the choice to the first of the parts of speech that one of its
// candidates has; answers it, or 0 (nothing restricted) when none has any.
std::uint8_t ImposeFirstPartOfSpeech(CTransChoiceRef& choice,
                                     std::initializer_list<std::uint8_t> partsOfSpeech) {
    for (const std::uint8_t partOfSpeech : partsOfSpeech) {
        if (choice.HasAttr(CAccessPath(), CAttrOperand::PartOfSpeech(partOfSpeech))) {
            choice.SetAttr(CAccessPath(), CAttrOperand::PartOfSpeech(partOfSpeech));
            return partOfSpeech;
        }
    }
    return 0;
}

// Links `child` into `parent` as its first child and primary referent.
void PutFirst(const CNodeRef& parent, const CNodeRef& child) {
    parent.PrependChild(child);
    parent.SetPrimaryRef(child);
}

// Puts the slot's phrase, which stands in no tree, into a new
// PrepositionPhrase after a new PrepositionBar of the preposition `text`,
// and that phrase first under the slot's node.
void WrapInPrepositionPhrase(CVerbFrameSlot& slot, const CDynString& text,
                             const CWordAnalyzer& sourceAnalyzer,
                             const CWordAnalyzer& targetAnalyzer) {
    slot.preposition_bar =
        GroupOf(kNodePrepositionBar, MakePrepositionWord(text, sourceAnalyzer, targetAnalyzer));
    slot.preposition_phrase = MakeGroupNode(kNodePrepositionPhrase, slot.phrase);
    slot.preposition_phrase.AppendChild(slot.preposition_bar);
    slot.preposition_phrase.AppendChild(slot.phrase);
    PutFirst(slot.node, slot.preposition_phrase);
}

// Gives the bar the preposition `text`: its first word when that is a
// preposition, choosing the target candidate whose root is the text or
// else changing its target word to it; otherwise a new preposition word.
// Every other child of the bar goes.
void ReplaceBarWord(const CNodeRef& bar, const CDynString& text,
                    const CWordAnalyzer& sourceAnalyzer, const CWordAnalyzer& targetAnalyzer) {
    const CNodeRef old = bar.GetFirstChild();
    for (CNodeRef child = old; !child.IsEmpty(); child = bar.GetFirstChild()) {
        child.Delete();
    }
    CNodeRef word;
    if (old.IsAttr(CAccessPath(), CAttrOperand::PartOfSpeech(kPosPreposition))) {
        word = old;
        SetTargetWord(word, kPosPreposition, text, sourceAnalyzer, targetAnalyzer);
    } else {
        word = MakePrepositionWord(text, sourceAnalyzer, targetAnalyzer);
    }
    PutFirst(bar, word);
}

// Sets the role and the preposition on the node that carries a complement:
// ObjectType on the source side, ObjectPrep on `prepSide`.
void SetRole(const CNodeRef& node, std::int32_t code, const CDynString& preposition,
             std::uint32_t prepSide) {
    node.SetSynthAttr(CAccessPath(), kAttrObjectType, CAttrValue(code));
    node.SetSynthAttr(CAccessPath::OnSide(prepSide), kAttrObjectPrep, CAttrValue(preposition));
}

} // namespace

bool CVerbFrameSlot::Remake(std::int32_t newCode, std::int32_t newKind,
                            const CDynString& newPreposition, const CWordAnalyzer& sourceAnalyzer,
                            const CWordAnalyzer& targetAnalyzer) {
    if (newKind == SLOT_NounPhrase) {
        switch (kind) {
        case SLOT_PrepPhrase:
            // Without its noun phrase the PrepositionPhrase holds something
            // else, which must not be lost.
            if (phrase.IsEmpty()) {
                return true;
            }
            phrase.Detach();
            preposition_bar.Delete();
            preposition_phrase.Delete();
            PutFirst(node, phrase);
            SetRole(node, newCode, CDynString(), 0);
            break;
        case SLOT_Relativized:
            preposition_bar.Delete();
            SetRole(relative_bar, newCode, CDynString(), 0);
            break;
        default:
            node.SetSynthAttr(CAccessPath(), kAttrObjectType, CAttrValue(newCode));
            break;
        }
    } else if (newKind == SLOT_PrepPhrase) {
        switch (kind) {
        case SLOT_NounPhrase:
            phrase.Detach();
            WrapInPrepositionPhrase(*this, newPreposition, sourceAnalyzer, targetAnalyzer);
            SetRole(node, newCode, newPreposition, 1);
            break;
        case SLOT_PrepPhrase:
            ReplaceBarWord(preposition_bar, newPreposition, sourceAnalyzer, targetAnalyzer);
            SetRole(node, newCode, newPreposition, 1);
            break;
        case SLOT_Relativized:
            if (preposition_bar.IsEmpty()) {
                preposition_bar = MakeGroupNode(kNodePrepositionBar, CNodeRef());
                relative_bar.PrependChild(preposition_bar);
            }
            ReplaceBarWord(preposition_bar, newPreposition, sourceAnalyzer, targetAnalyzer);
            SetRole(relative_bar, newCode, newPreposition, 1);
            break;
        default:
            break;
        }
    }
    return true;
}

CVerbFrameSlot CVerbFrameSlot::BuildObject(std::int32_t code, std::int32_t kind,
                                           const CDynString& preposition,
                                           const CDynString& determiner, const CDynString& headWord,
                                           const CWordAnalyzer& sourceAnalyzer,
                                           const CWordAnalyzer& targetAnalyzer) {
    CVerbFrameSlot slot;
    if (kind != SLOT_NounPhrase && kind != SLOT_PrepPhrase && kind != SLOT_AdjPhrase &&
        kind != SLOT_Particle) {
        return slot;
    }
    slot.code = code;
    slot.kind = kind;
    slot.preposition = preposition;

    // The head word, its number and gender read from its forms. A personal
    // pronoun's forms are asked of the pronoun, a word of none of these
    // parts of speech is asked as a noun.
    const CAccessPath none;
    CTransChoiceRef head = targetAnalyzer.AnalyzeWord(headWord, 0, nullptr);
    const std::uint8_t imposed = ImposeFirstPartOfSpeech(
        head, {kPosNoun, kPosAdjective, kPosPronoun, kPosPersonalPronoun, kPosVerb});
    if (imposed == kPosVerb) {
        head.SetSynthAttr(none, kAttrTense, CAttrValue(kValueTnsInfinitive));
    }
    std::uint8_t forms = imposed;
    if (imposed == kPosPersonalPronoun) {
        forms = kPosPronoun;
    } else if (imposed == 0) {
        forms = kPosNoun;
    }
    DisambiguateTwice(head, sourceAnalyzer);
    const auto isForm = [&](std::int32_t form) {
        return head.IsAttr(none, CAttrOperand(kAttrOperandForm, forms, CAttrValue(form)));
    };
    head.SetSynthAttr(none, kAttrNumber,
                      CAttrValue(isForm(kFormPlural) ? kValueNumPlural : kValueNumSingular));
    const std::int32_t gender = isForm(kFormMasculine)  ? kValueGenMasculine
                                : isForm(kFormFeminine) ? kValueGenFeminine
                                : isForm(kFormNeuter)   ? kValueGenNeuter
                                                        : kValueNone;
    if (gender != kValueNone) {
        head.SetSynthAttr(none, kAttrGender, CAttrValue(gender));
    }
    head.MakeUnique();
    const CNodeRef word = MakeWordNode(head);

    slot.phrase = GroupOf(kNodeNounPhrase, GroupOf(kNodeNounBar, word));
    if (determiner.GetLength() != 0) {
        // The determiner agrees with the head: it takes the head's number
        // and gender on the side where the head has them.
        CTransChoiceRef choice = targetAnalyzer.AnalyzeWord(determiner, 0, nullptr);
        ImposeFirstPartOfSpeech(
            choice, {kPosArticle, kPosPossessiveAdjective, kPosDemonstrative, kPosAdjective});
        DisambiguateTwice(choice, sourceAnalyzer);
        choice.MakeUnique();
        for (const std::int32_t attribute : {kAttrNumber, kAttrGender}) {
            const CAttrValue value = word.GetSynthAttr(none, attribute);
            if (value.GetKind() != 0) {
                choice.SetSynthAttr(none, attribute, value);
            }
        }
        const CNodeRef group = GroupOf(kNodeDeterminer, MakeWordNode(choice));
        slot.phrase.PrependChild(group);
        slot.phrase.AddReference(group);
    }

    slot.node = MakeGroupNode(kNodeObject, CNodeRef());
    switch (kind) {
    case SLOT_PrepPhrase:
        if (preposition.GetLength() != 0) {
            WrapInPrepositionPhrase(slot, preposition, sourceAnalyzer, targetAnalyzer);
        } else {
            PutFirst(slot.node, slot.phrase);
        }
        break;
    case SLOT_Particle:
        word.Delete();
        PutFirst(slot.node, word);
        slot.phrase.Release();
        break;
    default:
        PutFirst(slot.node, slot.phrase);
        break;
    }
    SetRole(slot.node, code, preposition, 0);
    return slot;
}
