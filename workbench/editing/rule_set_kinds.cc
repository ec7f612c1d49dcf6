/*
 * Maps the positions of the rule editor's procedure and phase lists to the codes stored with a
 * rule set and back, and cuts the keys field into single keys. Procedure codes go through one
 * table in both directions, phase codes are shifted by one, and values out of range fall back to a
 * fixed result.
 */
#include "workbench/editing/rule_set_kinds.h"

namespace {

// Indexed by list entry, so the order must follow kProcedureEntries: entry 2 saves as 16, and 16
// shows as entry 2.
constexpr std::int32_t kEntryCodes[kProcedureEntryCount] = {10, 12, 16, 13, 14, 15, 17};
constexpr std::int32_t kDepthTraverseEntry = 1;
constexpr std::int32_t kProceduralCode = 10;

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::int32_t ProcedureEntryOfCode(std::int32_t code) {
    for (std::int32_t entry = 0; entry < kProcedureEntryCount; ++entry) {
        if (kEntryCodes[entry] == code) {
            return entry;
        }
    }
    return kDepthTraverseEntry;
}

std::int32_t ProcedureCodeOfEntry(std::int32_t entry) {
    return entry >= 0 && entry < kProcedureEntryCount ? kEntryCodes[entry] : kProceduralCode;
}

std::int32_t PhaseEntryOfCode(std::int32_t code) {
    return code >= 2 && code <= kPhaseEntryCount ? code - 1 : 0;
}

std::int32_t PhaseCodeOfEntry(std::int32_t entry) {
    return entry >= 0 && entry < kPhaseEntryCount ? entry + 1 : -1;
}

std::vector<std::string> SplitKeys(std::string_view text) {
    std::vector<std::string> keys;
    std::string_view rest = TrimBlanks(text);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view key = TrimBlanks(rest.substr(0, comma));
        if (!key.empty()) {
            keys.emplace_back(key);
        }
        // Without a further comma the rest becomes empty, which ends the loop: "a, ,b" gives "a"
        // and "b".
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return keys;
}
