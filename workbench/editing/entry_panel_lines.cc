/*
 * Turns a look-up result into plain records and lines, without needing a window.
 * BuildEntryPanelContents walks the candidates of each choice in order, reads the source and
 * target entry of each, stores one record and adds the lines that refer to it by index. Several
 * lines can share a record, which is how a drawn line reaches its part of speech, gender and note.
 * The remaining functions clean '*' marks out of texts and find the gender label for a source
 * entry.
 */
#include "workbench/editing/entry_panel_lines.h"

#include <array>
#include <string>

#include "documents/services/language_pair_ref.h"
#include "model/attr_operand.h"
#include "workbench/editing/entry_labels.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr std::uint8_t kNoun = 1;

struct GenderTest {
    const char* attribute;
    std::uint16_t label;
};
// The order is the order of precedence, and "Neuter" must stay last because GenderLabelOf leaves
// it out by shortening the loop by one.
constexpr std::array<GenderTest, 4> kGenderTests = {
    {{"BothGenders", 1297}, {"Masculine", 1295}, {"Feminine", 1296}, {"Neuter", 1294}}};

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Works on a copy, so the caller's pair selector is kept while candidate and side change. Side 0
// is read as the source entry and side 1 as the target.
CAccessPath CandidatePath(const CAccessPath& path, std::int32_t candidate, std::uint32_t side) {
    CAccessPath selected = path;
    selected.SetTransSelector(candidate);
    selected.SetSide(side);
    return selected;
}

} // namespace

CDynString CleanTargetText(const CDynString& text) {
    std::string cleaned = Text(text);
    if (cleaned.find("*-") == std::string::npos) {
        return text;
    }
    // Erasing the '*' leaves the '-' at the same position, where the search resumes. For example
    // "ab*-c*" becomes "ab-c*" here, and the final '*' goes below. A text such as "abc*" has
    // already been returned unchanged.
    for (std::size_t at = cleaned.find("*-"); at != std::string::npos;
         at = cleaned.find("*-", at)) {
        cleaned.erase(at, 1);
    }
    if (!cleaned.empty() && cleaned.back() == '*') {
        cleaned.pop_back();
    }
    return CDynString(cleaned.c_str());
}

CDynString CleanLookupWord(const CDynString& text) {
    std::string cleaned;
    for (const char c : Text(text)) {
        if (c != '*') {
            cleaned.push_back(c);
        }
    }
    // The stars are gone by now, so blanks they enclosed are trimmed too: " *ab *" becomes " ab "
    // and then "ab". A text of blanks only is emptied here, and the next step then erases nothing.
    const std::size_t last = cleaned.find_last_not_of(' ');
    cleaned.erase(last == std::string::npos ? 0 : last + 1);
    cleaned.erase(0, cleaned.find_first_not_of(' ') == std::string::npos
                         ? cleaned.size()
                         : cleaned.find_first_not_of(' '));
    return CDynString(cleaned.c_str());
}

CDynString GenderLabelOf(const CTransChoiceRef& choice, const CAccessPath& path,
                         std::uint8_t part_of_speech, bool neuter) {
    const std::size_t tests = neuter ? kGenderTests.size() : kGenderTests.size() - 1;
    for (std::size_t i = 0; i < tests; ++i) {
        const CAttrOperand operand(kAttrOperandAttrSpec, part_of_speech,
                                   CAttrValue(CDynString(kGenderTests[i].attribute)));
        if (choice.HasAttr(path, operand)) {
            return ResourceText(kGenderTests[i].label);
        }
    }
    return CDynString();
}

EntryPanelContents BuildEntryPanelContents(const LanguagePairRef& pair,
                                           const CTransChoiceArray& result, const CAccessPath& path,
                                           const CDynString& current_text,
                                           std::uint8_t current_part_of_speech) {
    EntryPanelContents contents;
    CDynString headword;
    CDynString previous_source;
    bool first_record = true;
    for (std::uint32_t i = 0; i < result.GetCount(); ++i) {
        const CTransChoiceRef& choice = result.ElementAt(i);
        const std::int32_t count = choice.GetCandidateCount(path);
        for (std::int32_t k = 1; k <= count; ++k) {
            contents.has_entries = true;
            const CAccessPath source_path = CandidatePath(path, k, 0);
            const CTransEntryRef source = choice.GetEntry(source_path);
            const CTransEntryRef target = choice.GetEntry(CandidatePath(path, k, 1));
            // Taken once, from the first candidate with a surface text, and then kept for all
            // later candidates and choices.
            if (headword.GetLength() == 0) {
                headword = source.GetSurface();
            }
            EntryPanelRecord record;
            record.candidate = static_cast<std::uint16_t>(k);
            record.headword = headword;
            record.source = source.GetRoot();
            record.source_part_of_speech = source.GetPartOfSpeech();
            record.part_of_speech_name = GetPofSNameText(pair, record.source_part_of_speech);
            if (record.source_part_of_speech == kNoun) {
                record.gender_label = GenderLabelOf(choice, source_path, kNoun, true);
            }
            // With surface "casas" and root "casa" the label gains " (casas)". This applies to
            // other parts of speech as well as nouns, whose label is then just the bracketed part.
            if (i == 0 && !(record.headword == record.source)) {
                record.gender_label.Append(" (");
                record.gender_label.Append(record.headword);
                record.gender_label.Append(")");
            }
            record.target_part_of_speech = target.GetPartOfSpeech();
            record.target = CleanTargetText(target.GetRoot());
            record.note = source.GetNoteText();
            record.expression = i >= 1;

            const auto index = static_cast<std::uint16_t>(contents.records.size());
            if (i < 2 && (first_record || !(record.source == previous_source))) {
                contents.lines.push_back({{}, record.source, kHeadwordLine, index});
            }
            if (i >= 1) {
                contents.lines.push_back({{}, record.source, kTranslationLine, index});
            }
            contents.lines.push_back({{}, record.target, kTranslationLine, index});
            previous_source = record.source;
            first_record = false;
            contents.records.push_back(std::move(record));
        }
    }
    if (current_text.GetLength() == 0) {
        contents.current = contents.lines.size() > 1 ? 1 : kNoEntryLine;
    } else {
        // The search does not stop at a match, so the last one wins. The limit keeps the index
        // below 255, the value that means no line.
        for (std::size_t n = 0; n < contents.lines.size() && n < kNoEntryLine; ++n) {
            const EntryLine& line = contents.lines[n];
            if (line.kind == kTranslationLine && line.text == current_text &&
                contents.records[line.record].target_part_of_speech == current_part_of_speech) {
                contents.current = static_cast<std::uint8_t>(n);
            }
        }
    }
    // The stand-alone record gives the not-found display its word. It has no line, and has_entries
    // stays false.
    if (contents.records.empty()) {
        EntryPanelRecord record;
        record.headword = current_text;
        record.source = current_text;
        contents.records.push_back(std::move(record));
    }
    return contents;
}
