#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/trans_choice_array.h"
#include "platform/ui/geometry.h"

class LanguagePairRef;

// What the entry panel shows of a look-up result, built without a window:
// one record per translation candidate and the selectable lines drawn
// from them. The panes only draw these.

// One translation candidate.
struct EntryPanelRecord {
    // 1-based within its choice.
    std::uint16_t candidate = 0;
    // The surface text of the first candidate that has one.
    CDynString headword;
    // The source entry's root.
    CDynString source;
    std::uint8_t source_part_of_speech = 0;
    CDynString part_of_speech_name;
    // "M/F", "Masculino", ... for a noun, then " (headword)" when the
    // first choice's headword is not its root.
    CDynString gender_label;
    std::uint8_t target_part_of_speech = 0;
    // The target entry's root, cleaned (CleanTargetText).
    CDynString target;
    // The source entry's comment.
    CDynString note;
    // The candidate belongs to a choice after the first.
    bool expression = false;
};

// The kinds of line.
constexpr std::int32_t kHeadwordLine = 1;
constexpr std::int32_t kTranslationLine = 3;

// One selectable line of the text pane.
struct EntryLine {
    // Where it was drawn last.
    svl::Rectangle rectangle;
    CDynString text;
    std::int32_t kind = 0;
    // Its record.
    std::uint16_t record = 0;
};

// No line is current.
constexpr std::uint8_t kNoEntryLine = 255;

struct EntryPanelContents {
    std::vector<EntryPanelRecord> records;
    std::vector<EntryLine> lines;
    std::uint8_t current = kNoEntryLine;
    // Some choice had a candidate.
    bool has_entries = false;
};

// The records and lines of a result: every candidate of every choice
// (the path's pair index picks the word of an expression). Without any,
// one record holding `current_text` as its headword and root. The current
// line: the first translation line when `current_text` is empty, else the
// last translation line that reads it with the part of speech.
EntryPanelContents BuildEntryPanelContents(const LanguagePairRef& pair,
                                           const CTransChoiceArray& result, const CAccessPath& path,
                                           const CDynString& current_text,
                                           std::uint8_t current_part_of_speech);

// Only a text holding "*-" changes: each "*-" becomes "-", then a final
// '*' goes.
CDynString CleanTargetText(const CDynString& text);
// The first gender attribute the source entry that `path` designates has,
// tried as "BothGenders", "Masculine", "Feminine" and, with `neuter`,
// "Neuter"; empty without any.
CDynString GenderLabelOf(const CTransChoiceRef& choice, const CAccessPath& path,
                         std::uint8_t part_of_speech, bool neuter);
// Every '*' removed, then the blanks at the end and at the start.
CDynString CleanLookupWord(const CDynString& text);
