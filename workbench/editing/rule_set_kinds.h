#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the rule editor's two lists and its keys field stand for in the
// rule base.

// The procedure list's entries, in order, and the procedure codes they
// save as; "Template" (the last) is offered only to developers.
inline constexpr const char* kProcedureEntries[] = {
    "Procedural",   "Depth Traverse", "Reduce Group", "Right Reduce",
    "Top Traverse", "Verb Frame",     "Template"};
inline constexpr std::int32_t kProcedureEntryCount = 7;

// The entry that shows a stored procedure code: 11 and any code the list
// lacks show as Depth Traverse.
std::int32_t ProcedureEntryOfCode(std::int32_t code);
// The code an entry saves as (Depth Traverse as 12); 10 for no entry (-1).
std::int32_t ProcedureCodeOfEntry(std::int32_t entry);

// The phase list's entries, in order; entry i is phase code i + 1.
inline constexpr const char* kPhaseEntries[] = {"Disambiguation", "Analysis", "SourceTree", "Final",
                                                "Frame"};
inline constexpr std::int32_t kPhaseEntryCount = 5;

// The entry of a stored phase code (codes outside 2 to 5: the first).
std::int32_t PhaseEntryOfCode(std::int32_t code);
// The code an entry saves as; -1 for no entry (-1).
std::int32_t PhaseCodeOfEntry(std::int32_t entry);

// The keys of the keys field: the text cut at its commas, each part
// trimmed of blanks, empty parts dropped, the order kept.
std::vector<std::string> SplitKeys(std::string_view text);
