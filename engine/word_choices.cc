/*
 * Narrows a word node's readings to the choices held in a word record, and can first swap the node
 * for a literal one. Replacement comes first, then the part of speech, the roots and last the
 * forced grammar values, so later tests see what the earlier steps left. Positive choices go
 * through Restrict, which leaves the node alone when nothing matches. Forced values work the other
 * way round: they subtract the competing codes once a reading with a wanted code is found.
 */
#include "engine/word_choices.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/node_attrs.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The verb form codes (operand kind 151 on verb readings) that a forced
// tense chooses among.
constexpr std::array<std::int32_t, 13> kVerbFormCodes = {20, 22, 23, 24, 25, 26, 27,
                                                         28, 66, 67, 68, 69, 70};

// A forced tense: when the node has a verb reading of the test code, every
// other verb form code but the kept one is taken away.
struct ForcedTense {
    std::uint32_t value;
    // Differs from `kept` only in the first two rows: value 69 looks for code 68 but keeps 69, so
    // 68 itself is subtracted too.
    std::int32_t test;
    std::int32_t kept;
};

constexpr std::array<ForcedTense, 13> kForcedTenses = {{
    {69, 68, 69},
    {70, 68, 70},
    {kValueTnsPresent, 28, 28},
    {kValueTnsInfinitive, 23, 23},
    {kValueTnsPreterite, 27, 27},
    {kValueTnsImperfect, 26, 26},
    {kValueTnsFuture, 24, 24},
    {kValueTnsConditional, 25, 25},
    {kValueTnsGerund, 22, 22},
    {kValueTnsPastParticiple, 20, 20},
    {kValueTnsPluperfect, 66, 66},
    {kValueTnsFutureSubj, 67, 67},
    {kValueTnsPersInfinitive, 68, 68},
}};

// A forced number, person or case: when the node has a reading with one of
// the test codes, the codes to drop are taken away.
struct ForcedForm {
    std::uint32_t value;
    // One matching code is enough; a row with a single test fills the second place with kNoCode.
    std::array<std::int32_t, 2> tests;
    // Only the first `dropCount` entries count. The rest are zero-filled, and 0 is a real code in
    // kForcedCases, so reading past the count would drop it.
    std::array<std::int32_t, 4> drops;
    std::uint32_t dropCount;
};

// Negative because 0 is already taken as a code by the nominative row.
constexpr std::int32_t kNoCode = -1;

constexpr std::array<ForcedForm, 2> kForcedNumbers = {{
    {kValueNumSingular, {2, kNoCode}, {1}, 1},
    {kValueNumPlural, {1, kNoCode}, {2}, 1},
}};

// Each person has two codes, and each row drops the four that belong to the other two persons.
constexpr std::array<ForcedForm, 3> kForcedPersons = {{
    {kValueFirstPerson, {17, 14}, {15, 18, 16, 19}, 4},
    {kValueSecondPerson, {15, 18}, {17, 14, 16, 19}, 4},
    {kValueThirdPerson, {16, 19}, {15, 18, 17, 14}, 4},
}};

constexpr std::array<ForcedForm, 4> kForcedCases = {{
    {kValueCaseNominative, {0, kNoCode}, {4, 5, 6}, 3},
    {kValueCaseAccusative, {4, kNoCode}, {0, 5, 6}, 3},
    {kValueCaseDative, {5, kNoCode}, {0, 4, 6}, 3},
    {kValueCaseGenitive, {6, kNoCode}, {0, 4, 5}, 3},
}};

// Shares its signature with NounForm so that ApplyForcedForm can take either as a function
// pointer.
CAttrOperand VerbForm(std::int32_t code) {
    return CAttrOperand(kAttrOperandForm, kPosVerb, CAttrValue(code));
}

CAttrOperand NounForm(std::int32_t code) {
    return CAttrOperand(kAttrOperandGroupForm, kPosNoun, CAttrValue(code));
}

CAttrOperand RootOperand(std::uint8_t partOfSpeech, const CDynString& root) {
    return CAttrOperand(kAttrOperandRoot, partOfSpeech, CAttrValue(root));
}

// Narrows the node to the readings that satisfy the operand, when some do.
void Restrict(const CNodeRef& node, const CAccessPath& path, const CAttrOperand& operand) {
    if (node.HasAttr(path, operand)) {
        node.SetAttr(path, operand);
    }
}

// The literal translation: a word node over one literal candidate of the
// entry's text takes the node's place.
void ReplaceByLiteral(const CSentenceContext& context, CNodeRef& node, const CWordRecordRef& record,
                      std::uint32_t index) {
    const CDynString text = record.GetText1();
    CTransChoiceRef literal;
    // The candidate is built as a noun whatever kind the record holds.
    literal.Reset({text, kPosNoun, 1, text, context.GetAnalyzerLanguage(),
                   context.GetAnalyzerOtherLanguage()});
    const CNodeRef fresh = MakeWordNode(literal);
    // Without a new node the old one stays in place, and the caller's later steps apply to it.
    if (fresh.IsEmpty()) {
        return;
    }
    // Fetched before the deletion, because it is the anchor for inserting the new node.
    const CNodeRef previous = node.GetPrevSibling();
    node.Delete();
    previous.InsertAfter(fresh);
    // `node` is the caller's reference, so the remaining choices act on the replacement.
    node = fresh;
    SetNumberAttr(node, kAttrSupplementId, static_cast<std::int32_t>(index) + 1);
    SetNumberAttr(node, kAttrPreventLexical, kValueTrue);
}

// Cuts "<part of speech letter><root>--" off the front of `text` when it
// holds "--"; false, leaving it alone, when it does not.
bool CutCompoundPart(CDynString& text, std::uint8_t& partOfSpeech, CDynString& root) {
    std::uint16_t position = 0;
    if (!text.Find("--", position, CDynString::kExact, 0, -1, true)) {
        return false;
    }
    partOfSpeech = static_cast<std::uint8_t>(text.CharAt(0) - 'A');
    // For "Bhaus--tor" the position is 5: the letter B gives 1, the root is the 4 characters
    // "haus", and "tor" remains. At position 0 the unsigned subtraction would wrap, hence the
    // empty root.
    root = position > 0 ? text.Mid(1, position - 1u) : CDynString();
    text = text.Mid(position + 2u, CDynString::kRestOfString);
    return true;
}

// Roots chosen per part of a compound: "#" followed by one
// "<part of speech letter><root>--" per part but the last, then the last
// part's root. Answers whether the second text held such a list.
bool ApplyCompoundRoots(const CNodeRef& node, const CWordRecordRef& record) {
    CDynString source = record.GetText2();
    if (source.CharAt(0) != '#') {
        return false;
    }
    source.Delete(0, 1);
    CDynString target = record.GetText3();
    const bool targetGiven = target.GetLength() != 0;
    if (target.CharAt(0) == '#') {
        target.Delete(0, 1);
    }
    CAccessPath sourcePath;
    CAccessPath targetPath = CAccessPath::OnSide(1);
    // Parts count from 1. With "#Bhaus--tor" pass 1 takes "haus" and pass 2 finds no "--" and
    // stops, leaving both selectors at 2 for the last part.
    for (std::int32_t part = 1;; ++part) {
        sourcePath.SetPairSelector(part);
        targetPath.SetPairSelector(part);
        std::uint8_t partOfSpeech = 0;
        CDynString root;
        if (!CutCompoundPart(source, partOfSpeech, root)) {
            break;
        }
        Restrict(node, sourcePath, RootOperand(partOfSpeech, root));
        // The target is cut once per source part, which keeps the two lists in step. The cut
        // overwrites the letter and root, so the source must be restricted first.
        if (CutCompoundPart(target, partOfSpeech, root) && targetGiven) {
            Restrict(node, targetPath, RootOperand(partOfSpeech, root));
        }
    }
    // The last part carries no letter of its own, so the record's kind stands in.
    const std::uint8_t kind = record.GetKind();
    if (source.GetLength() != 0) {
        Restrict(node, sourcePath, RootOperand(kind, source));
    }
    if (targetGiven && target.GetLength() != 0) {
        Restrict(node, targetPath, RootOperand(kind, target));
    }
    return true;
}

void ApplyPlainRoots(const CNodeRef& node, const CWordRecordRef& record) {
    const std::uint8_t kind = record.GetKind();
    if (const CDynString root = record.GetText2(); root.GetLength() != 0) {
        Restrict(node, CAccessPath(), RootOperand(kind, root));
    }
    if (const CDynString root = record.GetText3(); root.GetLength() != 0) {
        Restrict(node, CAccessPath::OnSide(1), RootOperand(kind, root));
    }
}

void ApplyForcedTense(const CNodeRef& node, const CAccessPath& path, std::uint32_t value) {
    for (const ForcedTense& tense : kForcedTenses) {
        if (tense.value != value) {
            continue;
        }
        // For kValueTnsPreterite, a node with a reading of code 27 loses the twelve other codes; a
        // node without one is left untouched.
        if (node.HasAttr(path, VerbForm(tense.test))) {
            for (const std::int32_t code : kVerbFormCodes) {
                if (code != tense.kept) {
                    node.SubtractAttr(path, VerbForm(code));
                }
            }
        }
        return;
    }
}

template <std::size_t N>
void ApplyForcedForm(const CNodeRef& node, const CAccessPath& path, std::uint32_t value,
                     const std::array<ForcedForm, N>& table,
                     CAttrOperand (*operand)(std::int32_t)) {
    for (const ForcedForm& form : table) {
        if (form.value != value) {
            continue;
        }
        // Settled before anything is subtracted, so that the removals cannot influence the tests.
        bool applies = false;
        for (const std::int32_t test : form.tests) {
            applies = applies || (test != kNoCode && node.HasAttr(path, operand(test)));
        }
        if (applies) {
            for (std::uint32_t k = 0; k < form.dropCount; ++k) {
                node.SubtractAttr(path, operand(form.drops[k]));
            }
        }
        return;
    }
}

void ApplyForcedValues(const CNodeRef& node, const CAccessPath& path,
                       const CWordRecordRef& record) {
    const std::uint8_t kind = record.GetKind();
    // The first two slots count when marked, while the last two count when they are not zero.
    if (record.IsMarkedPos0()) {
        ApplyForcedTense(node, path, record.GetPos0());
    }
    if (record.IsMarkedPos1()) {
        // Codes 1 and 2 are shared by both kinds of word; the kind decides which operand they are
        // looked up under.
        ApplyForcedForm(node, path, record.GetPos1(), kForcedNumbers,
                        kind == kPosVerb ? VerbForm : NounForm);
    }
    if (record.GetPos2() != 0 && kind == kPosVerb) {
        ApplyForcedForm(node, path, record.GetPos2(), kForcedPersons, VerbForm);
    }
    if (record.GetPos3() != 0) {
        ApplyForcedForm(node, path, record.GetPos3(), kForcedCases, NounForm);
    }
}

} // namespace

void ApplyWordChoices(const CSentenceContext& context, CNodeRef& node, const CWordRecordRef& record,
                      std::uint32_t index) {
    if (record.HasFlag1()) {
        ReplaceByLiteral(context, node, record, index);
    }
    if (record.HasFlag2()) {
        SetNumberAttr(node, kAttrPreventLexical, kValueTrue);
    }
    const std::uint8_t kind = record.GetKind();
    if (kind != 0) {
        Restrict(node, CAccessPath(), CAttrOperand::PartOfSpeech(kind));
    }
    bool targetSide = kind != 0;
    if (CompoundPartCount(node) != 0) {
        // The call stands first in the condition so that the roots are applied even when the kind
        // is 0. Forced values reach side 1 only with a kind set and, for compounds, a "#" list.
        targetSide = ApplyCompoundRoots(node, record) && targetSide;
    } else {
        ApplyPlainRoots(node, record);
    }
    ApplyForcedValues(node, CAccessPath::OnSide(targetSide ? 1 : 0), record);
}
