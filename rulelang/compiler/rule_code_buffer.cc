#include "rulelang/compiler/rule_code_buffer.h"

#include "core/message_hook.h"
#include "core/string_hash_table.h"

CDynString RuleLabel(const char* word, std::uint32_t number) {
    return CDynString(word) + CDynString::FromULong(number, 0, 0, ' ');
}

CRuleCodeBuffer::CRuleCodeBuffer() = default;

bool CRuleCodeBuffer::Record(LabelList& list, const CDynString& name, const char* tooLarge) {
    const std::uint32_t count = list.GetCount();
    if (count + 1 > kMaxListEntries) {
        ReportMessage(tooLarge);
        SetError(kErrorTooMany);
        list.RemoveAll();
        return false;
    }
    // Doubling: a large ruleset records tens of thousands of labels.
    if (!AppendDoubling(list, LabelEntry{name, GetCodeLength()})) {
        SetError(kStatusOutOfMemory);
        list.RemoveAll();
        return false;
    }
    return true;
}

void CRuleCodeBuffer::EmitBranch(std::uint8_t opcode, const CDynString& label) {
    EmitByte(opcode);
    Record(branches_, label, "branch list too large");
    EmitWord(0);
}

void CRuleCodeBuffer::DefineLabel(const CDynString& label) {
    Record(labels_, label, "definition list too large");
}

void CRuleCodeBuffer::Reset() {
    DiscardCode();
    branches_.RemoveAll();
    labels_.RemoveAll();
}

void CRuleCodeBuffer::ResolveLabels() {
    if (GetError() != 0 || branches_.GetCount() == 0) {
        return;
    }
    // Label names to their first placement, so that each branch finds its
    // label without walking the list.
    CStringHashTable first(CStringHashTable::kDefaultBucketCount);
    for (std::uint32_t i = 0; i < labels_.GetCount(); ++i) {
        first.AddKey(labels_.GetAt(i).name, static_cast<std::uint16_t>(i));
    }
    if (first.GetStatus() != 0) {
        SetError(kStatusOutOfMemory);
        return;
    }
    for (std::uint32_t i = 0; i < branches_.GetCount(); ++i) {
        const LabelEntry& branch = branches_.GetAt(i);
        const std::uint16_t label = first.Find(branch.name);
        if (label == CStringHashTable::kNone) {
            // Also a branch in code that places no label at all: left as it
            // is, it would jump to the start of the program.
            SetError(kErrorUndefinedLabel);
            return;
        }
        PatchWord(branch.offset, static_cast<std::uint16_t>(labels_.GetAt(label).offset));
    }
    branches_.RemoveAll();
    labels_.RemoveAll();
}
