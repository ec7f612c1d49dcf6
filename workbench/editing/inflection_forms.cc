/*
 * Works out which inflected words a dictionary reading produces by querying the language pair's
 * engine form by form. The part of speech is read once at construction and goes into each query.
 * Rows drops inflections without a name or a word, and ListedForms and MatchingForm follow the
 * same rule, so that their list positions agree. Results are not cached: each call asks the engine
 * again.
 */
#include "workbench/editing/inflection_forms.h"

#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/node_ref.h"
#include "model/trans_entry_ref.h"
#include "model/word_node.h"

namespace {

// Selects the reading's candidate on either side, so that source and target roots belong to the
// same translation.
CAccessPath CandidatePath(const WordReading& reading, std::uint32_t side) {
    CAccessPath path = CAccessPath::OnSide(side);
    path.SetTransSelector(reading.candidate);
    return path;
}

char Letter(std::uint8_t part_of_speech) {
    return static_cast<char>(part_of_speech);
}

} // namespace

CDynString ReadingRoot(const WordReading& reading, std::uint32_t side) {
    return reading.choice.GetEntry(CandidatePath(reading, side)).GetRoot();
}

std::uint8_t ReadingPartOfSpeech(const WordReading& reading) {
    return reading.choice.GetEntry(CandidatePath(reading, 0)).GetPartOfSpeech();
}

InflectionForms::InflectionForms(const LanguagePairRef& pair, const WordReading& reading)
    : pair_(pair), reading_(reading), part_of_speech_(ReadingPartOfSpeech(reading)) {}

// An empty pair or reading counts as 0, so loops over the forms end before reaching the engine.
// The name queries make no such check and need indexes taken from the counts.
std::int32_t InflectionForms::CountForms() const {
    if (pair_.IsEmpty() || reading_.choice.IsEmpty())
        return 0;
    return pair_.GetEngine()->CountForms(pair_.GetSession(), Letter(part_of_speech_));
}

CDynString InflectionForms::FormName(std::int32_t form) const {
    return WideToDynString(
        pair_.GetEngine()->FormName(pair_.GetSession(), Letter(part_of_speech_), form));
}

std::int32_t InflectionForms::CountInflections(std::int32_t form) const {
    if (pair_.IsEmpty() || reading_.choice.IsEmpty())
        return 0;
    return pair_.GetEngine()->CountInflections(pair_.GetSession(), Letter(part_of_speech_), form);
}

CDynString InflectionForms::InflectionName(std::int32_t form, std::int32_t inflection) const {
    return WideToDynString(pair_.GetEngine()->InflectionName(
        pair_.GetSession(), Letter(part_of_speech_), form, inflection));
}

// Works on a copy, so the reading on display keeps its own roots and attributes.
CDynString InflectionForms::InflectedText(std::int32_t form, std::int32_t inflection) const {
    CTransChoiceRef copy = reading_.choice;
    // Roots are read from the reading with its candidate selected, but written to the copy on a
    // path without a selector. Reading from the original also keeps the first write from
    // influencing the second root.
    for (std::uint32_t side : {0u, 1u}) {
        const CDynString root = ReadingRoot(reading_, side);
        copy.SetAttr(CAccessPath::OnSide(side),
                     CAttrOperand(kAttrOperandRoot, part_of_speech_, CAttrValue(root)));
    }
    const CNodeRef node = MakeWordNode(copy);
    CEngineInterface* engine = pair_.GetEngine();
    // The engine applies the inflection to the node; its effect is picked up by taking the choice
    // back out of the node below.
    engine->ForEachAttribute(pair_.GetSession(), node, part_of_speech_, form, inflection);
    // The source language's generator inflects the word on the target side,
    // as it does in translation: the word and its new attributes go there.
    CTransChoiceRef inflected = node.GetTransChoice();
    inflected.SwapSides();
    return WideToDynString(engine->AnalyzeWordForms(pair_.GetSession(), inflected));
}

// Row numbers and inflection numbers can differ: if inflection 1 has no name, the first two rows
// carry inflections 0 and 2, which is why each row keeps its own number. The name is tested first,
// which spares generating a word for a row that would be dropped.
std::vector<InflectionRow> InflectionForms::Rows(std::int32_t form,
                                                 const CDynString& searched) const {
    std::vector<InflectionRow> rows;
    const std::int32_t count = CountInflections(form);
    for (std::int32_t inflection = 0; inflection < count; ++inflection) {
        InflectionRow row;
        row.inflection = inflection;
        row.name = InflectionName(form, inflection);
        if (row.name.GetLength() == 0)
            continue;
        row.text = InflectedText(form, inflection);
        if (row.text.GetLength() == 0)
            continue;
        row.searched = row.text == searched;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Applies the same two tests as Rows but stops at the first hit. Change both together, or the
// positions from MatchingForm no longer fit ListedForms.
bool InflectionForms::FormHasInflections(std::int32_t form) const {
    const std::int32_t count = CountInflections(form);
    for (std::int32_t inflection = 0; inflection < count; ++inflection)
        if (InflectionName(form, inflection).GetLength() != 0 &&
            InflectedText(form, inflection).GetLength() != 0)
            return true;
    return false;
}

// With inflections only in forms 0, 2 and 5, list position 1 stands for form 2.
std::vector<std::int32_t> InflectionForms::ListedForms() const {
    std::vector<std::int32_t> forms;
    const std::int32_t count = CountForms();
    for (std::int32_t form = 0; form < count; ++form)
        if (FormHasInflections(form))
            forms.push_back(form);
    return forms;
}

// An empty `searched` finds nothing, since Rows keeps no empty words.
FormMatch InflectionForms::MatchingForm(const CDynString& searched) const {
    FormMatch match;
    std::uint16_t position = 0;
    const std::int32_t count = CountForms();
    for (std::int32_t form = 0; form < count; ++form) {
        const std::vector<InflectionRow> rows = Rows(form, searched);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].searched) {
                match.form = form;
                match.position = position;
                match.row = static_cast<std::uint16_t>(row);
                match.found = true;
                return match;
            }
        }
        // Only forms with rows take up a list position. If form 0 has rows, form 1 none and form 2
        // the match, the answer is form 2 at position 1.
        if (!rows.empty())
            ++position;
    }
    return match;
}
