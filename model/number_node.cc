/*
 * Implements the parse-tree node of a number token, which answers attribute tests as a cardinal
 * quantifier. The constructor analyses the text once, filling three feature sets and two attribute
 * maps, one map for each side of the translation. The attribute and agreement tests read the
 * feature sets and SubtractAttr updates them, while GetSynthAttr and SetSynthAttr work on the
 * maps. The token's text is also kept in a field of its own, so a change to the maps does not
 * alter the root test or ToText. Load and Save carry all of this state, so a loaded node needs no
 * new analysis.
 */
#include "model/number_node.h"

#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/services/number_token.h"

namespace {

// The agreement codes of the rules that this node tells apart.
constexpr std::int32_t kAgreeSelf = 64;
constexpr std::int32_t kAgreeVerb = 65;

} // namespace

CNumberNode::CNumberNode(const CDynString& text, std::int32_t language)
    : text_(text), language_(language) {
    std::uint8_t ordinal = 0;
    std::uint8_t hour = 0;
    AnalyzeNumberToken(noun_, verb_, number_, text_, language, ordinal, hour);
    const CAttrValue word(text_);
    source_.Set(kAttrWord, word);
    target_.Set(kAttrWord, word);
    // Only the target side gets this attribute, and GetText reads it from there, so a later
    // SetSynthAttr on side 1 can change what GetText answers.
    target_.Set(kAttrTargetWord, word);
    for (CAttrValueMap* map : {&source_, &target_}) {
        map->Set(kAttrSynthOrdinal, CAttrValue(static_cast<std::int32_t>(ordinal)));
        map->Set(kAttrSynthHour, CAttrValue(static_cast<std::int32_t>(hour)));
    }
}

std::int32_t CNumberNode::GetNodeType() const {
    return kNodeWord;
}

CDynString CNumberNode::GetText() const {
    return target_.Get(kAttrTargetWord).ToText();
}

bool CNumberNode::IsAttr(const CAccessPath&, const CAttrOperand& operand) const {
    const std::uint8_t pos = operand.GetPartOfSpeech();
    const CAttrValue& value = operand.GetValue();
    const bool quantifier = pos == kPosQuantifier;
    // Except for the group forms, each kind handled here requires the quantifier as part of
    // speech. A group form asks the noun set for a noun and the verb set for any other part of
    // speech.
    switch (operand.GetKind()) {
    case kAttrOperandPartOfSpeech:
        return quantifier;
    case kAttrOperandFeature:
        return quantifier && value.AsNumber() == 0;
    case kAttrOperandAttrSpec:
        return quantifier && value.ToText() == CDynString("Cardinal");
    case kAttrOperandRoot:
        return quantifier && text_ == value.ToText();
    case kAttrOperandGroupForm:
        return pos == kPosNoun ? noun_.MatchesLanguageTable(value.AsNumber(), language_)
                               : verb_.MatchesSharedTable(value.AsNumber(), language_);
    case kAttrOperandForm:
        return quantifier && number_.Matches(kPosQuantifier, value.AsNumber(), language_);
    default:
        return false;
    }
}

bool CNumberNode::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return IsAttr(path, operand);
}

bool CNumberNode::CompareWith(CParseNode& other, std::int32_t a, std::int32_t b) {
    // The codes change places: CompareWith(other, 64, 65) becomes AgreesWith(other, 65, 64), the
    // verb test with no part of speech selected. The temporary handle adds a reference and gives
    // it up again, so `other` must already be held by another handle or it would be destroyed
    // here.
    return AgreesWith(CNodeRef(&other), b, a);
}

bool CNumberNode::AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b) {
    CAccessPath path;
    path.SetAccessMode(CAccessPath::kAccessPrimary);
    // Any other `b` is taken as the part of speech to select in the other node, cut to 8 bits by
    // the cast.
    if (b != kAgreeSelf && b != kAgreeVerb) {
        path.SetTransSelector(CAccessPath::kSelectByPartOfSpeech);
        path.SetPartOfSpeech(static_cast<std::uint8_t>(b));
    }
    // 64 takes the noun test, as every code but 65 does.
    const bool verbTest = a == kAgreeVerb;
    const CAttrValues& features = verbTest ? verb_ : noun_;
    const std::uint8_t pos = verbTest ? kPosVerb : kPosNoun;
    const std::int32_t values[2] = {verbTest ? 16 : 1, verbTest ? 19 : 2};
    // The same value must hold in both nodes. In the verb test, a number matching only 19 and
    // another node having only 16 give false: 16 fails here, 19 fails there.
    for (const std::int32_t value : values) {
        if (features.MatchesLanguageTable(value, language_) &&
            other.HasAttr(path, CAttrOperand(kAttrOperandGroupForm, pos, CAttrValue(value)))) {
            return true;
        }
    }
    return false;
}

void CNumberNode::SubtractAttr(const CAccessPath&, const CAttrOperand& operand) {
    const bool form =
        operand.GetKind() == kAttrOperandForm && operand.GetPartOfSpeech() == kPosQuantifier;
    // An operand that passes is applied to all three sets below, whatever its part of speech.
    if (operand.GetKind() != kAttrOperandGroupForm && !form) {
        return;
    }
    const std::int32_t value = operand.GetValue().AsNumber();
    number_.Apply(operand.GetPartOfSpeech(), value, language_);
    noun_.ApplyLanguageTable(value, language_);
    verb_.ApplySharedTable(value, language_);
}

const CAttrValueMap& CNumberNode::MapOf(const CAccessPath& path) const {
    return path.GetSide() == 1 ? target_ : source_;
}

CAttrValue CNumberNode::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return MapOf(path).Get(attribute);
}

// Chooses the map as MapOf does (side 1 is the target, every other side the source), but MapOf
// answers a const reference, which cannot be written through.
void CNumberNode::SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) {
    (path.GetSide() == 1 ? target_ : source_).Set(attribute, value);
}

CDynString CNumberNode::ToText() const {
    CDynString text("Number(\"");
    text.Append(text_);
    text.Append("\")");
    return text;
}

// Must read the fields in the order in which Save writes them, the base class first.
CBinArchive& CNumberNode::Load(CBinArchive& archive) {
    return CParseNode::Load(archive)
        .ReadString(text_)
        .Read(source_)
        .Read(target_)
        .Read(noun_)
        .Read(verb_)
        .Read(number_)
        .ReadInt32(language_);
}

CBinArchive& CNumberNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive)
        .WriteString(text_)
        .Write(source_)
        .Write(target_)
        .Write(noun_)
        .Write(verb_)
        .Write(number_)
        .WriteInt32(language_);
}

CNodeRef MakeNumberNode(const CDynString& text, std::int32_t language) {
    return MakeNode<CNumberNode>(text, language);
}
