// The records of a rule file (".RUL"), and rule files whole. The first byte
// chooses: 0 to 3 a group, source, image or keyed-rule record, read as the
// table hands a record over and, when it reads, written and read back
// unchanged; 4 the rest as a rule file, opened and walked: its groups,
// rulesets, sources, images and rule keys.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/language_table.h"
#include "fuzz/fuzz_input.h"
#include "rules/rule_file.h"
#include "rules/rule_records.h"

namespace {

// Hands `bytes` to the record as the table does: Reserve of the length
// plus two, the bytes and two zero bytes, Unpack. The record's status.
std::int32_t ReadAsTable(CRuleRecord& record, const std::string& bytes) {
    record.Clear();
    const auto length = static_cast<std::uint32_t>(bytes.size());
    unsigned char* buffer = record.Reserve(length + 2);
    if (buffer == nullptr) {
        return -1;
    }
    std::memcpy(buffer, bytes.data(), length);
    buffer[length] = 0;
    buffer[length + 1] = 0;
    record.Unpack();
    return record.GetStatus();
}

std::string Packed(CRuleRecord& record) {
    record.Pack();
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length());
}

// A record that reads packs to bytes that read and pack to the same bytes.
template <typename Record> void RoundTrip(const std::string& bytes) {
    Record record;
    if (ReadAsTable(record, bytes) != 0) {
        return;
    }
    const std::string written = Packed(record);
    if (record.GetStatus() != 0) {
        return;
    }
    Record again;
    if (ReadAsTable(again, written) != 0 || Packed(again) != written) {
        __builtin_trap();
    }
}

// Every name a walk meets is bounded by the file's size, and so is the
// number of steps.
void WalkRuleFile(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(data, size, "FUZZ.RUL");
    CRuleFile rules("FUZZ", kLangEnglish, kLangSpanish);
    if (!rules.IsOpen()) {
        return;
    }
    std::size_t steps = 0;
    const auto step = [&steps, size] {
        if (++steps > size) {
            __builtin_trap();
        }
    };
    for (CDynString group = rules.FirstRuleGroup(); group.GetLength() != 0;
         group = rules.NextRuleGroup(group)) {
        step();
        rules.GetRuleGroupText(group);
        for (CDynString ruleset = rules.FirstRulesetInGroup(group); ruleset.GetLength() != 0;
             ruleset = rules.NextRulesetInGroup(group, ruleset)) {
            step();
            rules.GetRulesetSource(ruleset);
            rules.GetRulesetKind(ruleset);
            rules.GetCompiledCode(ruleset);
            rules.GetCompiledImage(ruleset);
        }
    }
    for (CDynString key = rules.FirstRuleKey(); key.GetLength() != 0;
         key = rules.NextRuleKey(key)) {
        step();
        rules.GetKeyedRules(key);
    }
    rules.AllCompiled();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0:
        RoundTrip<CRuleGroupRecord>(bytes);
        break;
    case 1:
        RoundTrip<CRuleSourceRecord>(bytes);
        break;
    case 2:
        RoundTrip<CRuleImageRecord>(bytes);
        break;
    case 3:
        RoundTrip<CKeyedRuleRecord>(bytes);
        break;
    default:
        WalkRuleFile(data + 1, size - 1);
        break;
    }
    return 0;
}
