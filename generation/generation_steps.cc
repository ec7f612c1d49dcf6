/*
 * Generators use these helpers to read a node's target side, run the inflector and store the
 * finished word. Reads and writes of attributes go through one access path, so what one step
 * stores a later step can read back. Inflection changes only a copy of the text; nothing reaches
 * the node until a result is written, and writing a word also marks its morphology as done.
 */
#include "generation/generation_steps.h"

#include <string_view>

#include "model/attr_operand.h"
#include "model/lex_entry.h"
#include "model/number_node.h"
#include "morphology/inflection/inflector.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/word_features.h"

const CAccessPath& TargetPath() {
    static const CAccessPath path = CAccessPath::OnSide(1);
    return path;
}

bool IsWordNode(const CNodeRef& node) {
    return node.GetNodeType() == kNodeWord;
}

bool IsNumberNode(const CNodeRef& node) {
    return node.GetArchiveKind() == CNumberNode::kArchiveKind;
}

CTransEntryRef TargetEntry(const CNodeRef& node) {
    return node.GetEntry(TargetPath());
}

std::int32_t TargetNumber(const CNodeRef& node, std::int32_t attribute) {
    return node.GetSynthAttr(TargetPath(), attribute).AsNumber();
}

// A text of "0" counts as unset and comes back empty, so callers need only test the length.
CDynString TargetText(const CNodeRef& node, std::int32_t attribute) {
    const CDynString text = node.GetSynthAttr(TargetPath(), attribute).ToText();
    return text.View() == "0" ? CDynString() : text;
}

// The number is read from the node but looked up in the base; zero means no reference and gives an
// empty handle.
CNodeRef ReferencedNode(const CNodeRef& node, const CNodeRef& base, std::int32_t attribute) {
    const std::int32_t number = TargetNumber(node, attribute);
    return number != 0 ? base.GetNodeRefAttr(number) : CNodeRef();
}

// Singular gives 1 to 3 and plural 4 to 6: second person plural is 2 + 3 = 5. An unset or unknown
// person counts as third.
std::uint8_t PersonNumberOf(const CNodeRef& node) {
    const std::int32_t person = TargetNumber(node, kAttrPerson);
    std::uint8_t personNumber = person == kValueFirstPerson    ? 1
                                : person == kValueSecondPerson ? 2
                                                               : 3;
    if (TargetNumber(node, kAttrNumber) == kValueNumPlural) {
        personNumber += 3;
    }
    return personNumber;
}

// The operand takes a bit index, so only the lowest set bit of the mask is tested; pass masks of
// one bit.
bool HasWordFeature(const CNodeRef& node, std::uint8_t partOfSpeech, std::uint32_t mask) {
    const CAttrOperand feature(kAttrOperandFeature, partOfSpeech, CAttrValue(LowestBitIndex(mask)));
    return node.IsAttr(TargetPath(), feature);
}

CDynString TrimBlanks(const CDynString& text) {
    CDynString trimmed = text;
    trimmed.TrimLeft(' ');
    trimmed.TrimRight(' ');
    return trimmed;
}

bool IsOneOf(const CDynString& text, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (text.View() == word) {
            return true;
        }
    }
    return false;
}

CDynString CompoundLead(const CNodeRef& node) {
    return node.GetTargetText();
}

// Puts the particle in front of the form. A caller that needs it elsewhere, as the German
// generator does, takes the two parts from GenerateWordParts.
CDynString GenerateWordForm(const CInflectorRef& inflector, const CDynString& text,
                            const CEntryRef& entry, std::uint8_t form, std::uint8_t index,
                            bool& ok) {
    CDynString particle;
    const CDynString generated =
        GenerateWordParts(inflector, text, entry, form, index, ok, particle);
    return particle + generated;
}

CDynString GenerateWordParts(const CInflectorRef& inflector, const CDynString& text,
                             const CEntryRef& entry, std::uint8_t form, std::uint8_t index,
                             bool& ok, CDynString& particle) {
    // Both outputs are set before the early return, so a word that is not inflected counts as a
    // success without a particle.
    ok = true;
    particle.Empty();
    const std::uint8_t tag = entry.GetTag();
    if (inflector.Get() == nullptr || tag == 0 || tag == CLexEntry::kLiteralTag) {
        return text;
    }
    CDynString generated = text;
    inflector.Get()->GenerateForm(generated, entry, form, index, ok, particle);
    return generated;
}

// A second call replaces the text of the first, which lets a generator refine a word it has
// already written.
void WriteWordResult(const CNodeRef& node, const CDynString& targetWord) {
    node.SetSynthAttr(TargetPath(), kAttrTargetWord, CAttrValue(targetWord));
    node.SetSynthAttr(TargetPath(), kAttrMorphologyDone, CAttrValue(kValueTrue));
}

void WriteVerbResult(const CNodeRef& node, const CDynString& aux, const CDynString& targetWord) {
    node.SetSynthAttr(TargetPath(), kAttrAux, CAttrValue(aux));
    WriteWordResult(node, targetWord);
}
