/*
 * Turns a node into the text the debugger shows for it: a fixed name for some node types, a table
 * of candidates for the others. The table is an array of lines that grows to the right: a
 * candidate with a source part of speech pads the lines to a common left edge, then appends its
 * header and attribute rows. Source and target values are read through two access paths of the
 * same candidate that differ only in the side, 0 for the source and 1 for the target.
 */
#include "workbench/workspace/node_detail_text.h"

#include <algorithm>
#include <array>

#include "model/access_path.h"
#include "model/attr_operand.h"
#include "platform/ui/resource.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::uint16_t kPunctuationNodeString = 15591;
constexpr std::uint16_t kStartNodeString = 15592;
constexpr std::uint16_t kEndNodeString = 15593;

// The parts of speech a candidate is tested for, in order.
constexpr std::int32_t kFirstPartOfSpeech = 1;
// The codes must stay within a byte, since they are cast to std::uint8_t for each test.
constexpr std::int32_t kLastPartOfSpeech = 20;
// The attributes listed, by number.
constexpr std::int32_t kAttributeCount = 67;

using Lines = std::array<std::string, kDetailMaxLines>;

CAccessPath CandidatePath(std::int32_t candidate, std::uint32_t side) {
    CAccessPath path = CAccessPath::OnSide(side);
    path.SetTransSelector(candidate);
    return path;
}

// The first part of speech the side of the candidate has; 0 when none.
std::int32_t PartOfSpeechOf(const CNodeRef& node, const CAccessPath& path) {
    for (std::int32_t code = kFirstPartOfSpeech; code <= kLastPartOfSpeech; ++code)
        if (node.HasAttr(path, CAttrOperand::PartOfSpeech(static_cast<std::uint8_t>(code))))
            return code;
    return 0;
}

// A node reference is a number that the root node resolves to a node, shown by its address.
// Numbers are followed by their name in brackets and texts are quoted; any other kind gives an
// empty text, so its side of the row stays blank.
std::string ValueText(const CNodeRef& node, std::int32_t attribute, const CAttrValue& value) {
    if (IsNodeRefAttribute(attribute))
        return node.GetRoot().GetNodeRefAttr(value.AsNumber()).GetAddress().GetStr();
    switch (value.GetKind()) {
    case CAttrValue::kKindNumber:
    case CAttrValue::kKindOtherNumber:
        return std::string(value.ToText().GetStr()) + " (" +
               AttrValueName(value.AsNumber()).GetStr() + ")";
    case CAttrValue::kKindText:
    case CAttrValue::kKindOtherText:
        return "\"" + std::string(value.ToText().GetStr()) + "\"";
    default:
        return std::string();
    }
}

// Adds the candidate's column: the header and a row per named attribute,
// each line padded to the column's left edge first.
void AddColumn(const CNodeRef& node, std::int32_t candidate, std::int32_t source_pos,
               std::int32_t target_pos, Lines& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    // Four blanks part the columns: if the longest line so far has 20 characters, the new column
    // starts at 24. The first column starts at 0.
    const std::size_t edge = longest == 0 ? 0 : longest + 4;
    const auto put = [&](std::size_t index, const std::string& text) {
        lines[index].resize(std::max(lines[index].size(), edge), ' ');
        lines[index] += text;
    };
    put(0, std::string(PosTagName(source_pos).GetStr()) + "-->" + PosTagName(target_pos).GetStr());
    const CAccessPath source = CandidatePath(candidate, 0);
    const CAccessPath target = CandidatePath(candidate, 1);
    std::size_t row = 1;
    // Row 0 is the header, so the 67 attributes fit in rows 1 to 67 of the 68 lines. Nameless
    // attributes take no row.
    for (std::int32_t attribute = 0; attribute < kAttributeCount && row < lines.size();
         ++attribute) {
        const CDynString name = AttributeName(attribute);
        if (name.GetLength() == 0)
            continue;
        put(row++, "    " + std::string(name.GetStr()) + " = " +
                       ValueText(node, attribute, node.GetSynthAttr(source, attribute)) + ", " +
                       ValueText(node, attribute, node.GetSynthAttr(target, attribute)));
    }
}

std::string CandidateTable(const CNodeRef& node) {
    Lines lines;
    // The header is measured before a column is added, so the last column may carry it past the
    // limit: at 180 characters one more is built, at 181 none.
    for (std::int32_t candidate = 1;
         candidate <= kDetailMaxCandidates && lines[0].size() <= kDetailMaxHeader; ++candidate) {
        const CAccessPath source = CandidatePath(candidate, 0);
        const std::int32_t source_pos = PartOfSpeechOf(node, source);
        if (source_pos == 0)
            continue;
        std::int32_t target_pos = PartOfSpeechOf(node, CandidatePath(candidate, 1));
        // A target without a part of speech is shown with the source's.
        if (target_pos == 0)
            target_pos = source_pos;
        if (node.IsAttr(source, CAttrOperand::PartOfSpeech(static_cast<std::uint8_t>(source_pos))))
            AddColumn(node, candidate, source_pos, target_pos, lines);
    }
    std::string text;
    // Rows that no column reached are still empty and are left out; without a usable candidate the
    // whole text is empty.
    for (const std::string& line : lines)
        if (!line.empty())
            text += line + "\r\n";
    return text;
}

std::string StringText(std::uint16_t id) {
    return svl::GetResMgr().GetString(id).Bytes();
}

} // namespace

std::optional<std::string> NodeDetailText(const CNodeRef& node) {
    if (node.IsEmpty())
        return std::string();
    switch (node.GetNodeType()) {
    case kNodePunct:
        return StringText(kPunctuationNodeString);
    case kNodeStart:
        return StringText(kStartNodeString);
    case kNodeEnd:
        return StringText(kEndNodeString);
    case kNodeRoot:
        return std::nullopt;
    default:
        return CandidateTable(node);
    }
}
