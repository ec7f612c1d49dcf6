/*
 * Keeps the attribute-value layouts as short lists of runs, expands them into row arrays on first
 * use, and tests words against those rows. The arrays are function-local statics, built once and
 * not changed afterwards, so the pointers handed out stay valid and are shared by callers. Both
 * searches walk a layout by pointer until a row whose part of speech is 0, so an array must end
 * with that row. Row order matters to FindLayoutRun, which returns only adjacent rows, while
 * HasLayoutFeaturePair accepts rows of the pair wherever they stand.
 */
#include "generation/attr_value_layout.h"

#include <vector>

#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// A run of layout rows: one row for each cell from `first_cell` to
// `last_cell`.
struct LayoutRun {
    // Must not be 0, since both searches would take the expanded row for the end of the layout and
    // miss the rows behind it.
    std::uint8_t part_of_speech;
    std::uint8_t value_index;
    std::uint8_t first_cell;
    // Inclusive: 2 to 9 makes eight rows. A run for any cell has kAnyCell as both ends, which
    // makes a single row.
    std::uint8_t last_cell;
    std::uint8_t mask;
};

// The French layout, by runs in table order. Verb value 7 stands first
// among the verb rows and again last.
const std::vector<LayoutRun>& FrenchRuns() {
    // Values may share a cell and differ by mask: verb values 2 and 4 both use cells 2 to 9, under
    // 0x02 and 0x08. The runs make 79 rows, 28 for the other parts of speech and 51 for verbs. As
    // the two runs of verb value 7 stand apart, FindLayoutRun gives only the first; the repeat
    // changes no answer of HasLayoutFeaturePair, having the same cell and mask.
    static const std::vector<LayoutRun> runs = {
        {kPosNoun, 1, 1, 2, 0x03},
        {kPosNoun, 2, 1, 2, 0x0C},
        {kPosAdjective, 3, 1, 2, 0x0C},
        {kPosDemonstrative, 7, 1, 1, 0x0C},
        {kPosDemonstrative, 6, 1, 1, 0x03},
        {kPosQuantifier, 1, 1, 1, 0x03},
        {kPosQuantifier, 2, 1, 1, 0x0C},
        {kPosArticle, 6, 1, 2, 0x13},
        {kPosArticle, 7, 1, 2, 0x0C},
        {kPosArticle, 8, 1, 2, 0x15},
        {kPosArticle, 9, 1, 2, 0x0A},
        {kPosPersonalPronoun, 1, 1, 1, 0x01},
        {kPosPersonalPronoun, 8, 1, 1, 0x01},
        {kPosPersonalPronoun, 3, 1, 2, 0x12},
        {kPosPersonalPronoun, 4, 1, 2, 0x04},
        {kPosPersonalPronoun, 2, 1, 2, 0x16},
        {kPosPersonalPronoun, 6, 1, 1, 0x20},
        {kPosPersonalPronoun, 7, 1, 1, 0x08},
        {kPosVerb, 7, 1, 1, 0x1E},
        {kPosVerb, 9, 1, 1, 0x01},
        {kPosVerb, 10, 1, 1, 0x01},
        {kPosVerb, 11, 1, 1, 0x20},
        {kPosVerb, 8, 2, 2, 0xFF},
        {kPosVerb, 2, 2, 9, 0x02},
        {kPosVerb, 4, 2, 9, 0x08},
        {kPosVerb, 6, 2, 8, 0x20},
        {kPosVerb, 3, 2, 8, 0x04},
        {kPosVerb, 21, 2, 8, 0xFF},
        {kPosVerb, 16, 2, 2, 0xFF},
        {kPosVerb, 15, 3, 3, 0xFF},
        {kPosVerb, 14, 4, 4, 0xFF},
        {kPosVerb, 12, 5, 5, 0xFF},
        {kPosVerb, 13, 6, 6, 0xFF},
        {kPosVerb, 18, 7, 7, 0xFF},
        {kPosVerb, 19, 8, 8, 0xFF},
        {kPosVerb, 17, 9, 9, 0xFF},
        {kPosVerb, 7, 1, 1, 0x1E},
    };
    return runs;
}

// The Portuguese verb runs, which follow the French runs of the other parts
// of speech. Value 7 stands first and again last.
const std::vector<LayoutRun>& PortugueseVerbRuns() {
    // Values 6, 3 and 21 leave out cell 9, so each has two runs, kept side by side so that
    // FindLayoutRun still returns them as one: value 6 gives ten rows, cells 2 to 8 and 10 to 12.
    static const std::vector<LayoutRun> runs = {
        {kPosVerb, 7, 1, 1, 0x1E},    {kPosVerb, 9, 1, 1, 0x01},    {kPosVerb, 10, 1, 1, 0x01},
        {kPosVerb, 11, 1, 1, 0x20},   {kPosVerb, 8, 2, 2, 0xFF},    {kPosVerb, 2, 2, 12, 0x02},
        {kPosVerb, 4, 2, 12, 0x08},   {kPosVerb, 6, 2, 8, 0x20},    {kPosVerb, 6, 10, 12, 0x20},
        {kPosVerb, 3, 2, 8, 0x04},    {kPosVerb, 3, 10, 12, 0x04},  {kPosVerb, 21, 2, 8, 0xFF},
        {kPosVerb, 21, 10, 12, 0xFF}, {kPosVerb, 16, 2, 2, 0xFF},   {kPosVerb, 15, 3, 3, 0xFF},
        {kPosVerb, 14, 4, 4, 0xFF},   {kPosVerb, 12, 5, 5, 0xFF},   {kPosVerb, 13, 6, 6, 0xFF},
        {kPosVerb, 18, 7, 7, 0xFF},   {kPosVerb, 19, 8, 8, 0xFF},   {kPosVerb, 19, 10, 10, 0xFF},
        {kPosVerb, 17, 9, 9, 0xFF},   {kPosVerb, 22, 10, 10, 0xFF}, {kPosVerb, 23, 11, 11, 0xFF},
        {kPosVerb, 24, 12, 12, 0xFF}, {kPosVerb, 7, 1, 1, 0x1E},
    };
    return runs;
}

// The German layout, by runs in table order; cells that are not
// consecutive are written as runs of their own.
const std::vector<LayoutRun>& GermanRuns() {
    constexpr std::uint8_t any = AttrValueLayout::kAnyCell;
    // Personal pronoun value 2 has two rows, with masks 0x02 and 0x04; a match on either is enough
    // for HasLayoutFeaturePair.
    static const std::vector<LayoutRun> runs = {
        {kPosNoun, 1, 1, 1, 0xFF},
        {kPosNoun, 1, 3, 3, 0xFF},
        {kPosNoun, 1, 5, 5, 0xFF},
        {kPosNoun, 2, 2, 2, 0xFF},
        {kPosNoun, 2, 4, 4, 0xFF},
        {kPosNoun, 2, 6, 6, 0xFF},
        {kPosNoun, 4, 1, 2, 0x08},
        {kPosNoun, 5, any, any, 0x01},
        {kPosNoun, 6, any, any, 0x02},
        {kPosNoun, 7, any, any, 0x04},
        {kPosNoun, 8, any, any, 0x12},
        {kPosNoun, 9, any, any, 0x10},
        {kPosAdjective, 5, any, any, 0x01},
        {kPosAdjective, 6, any, any, 0x02},
        {kPosAdjective, 7, any, any, 0x04},
        {kPosAdjective, 8, any, any, 0x08},
        {kPosAdjective, 9, any, any, 0x10},
        {kPosAdjective, 3, 4, 4, 0xFF},
        {kPosAdjective, 3, 8, 8, 0xFF},
        {kPosAdjective, 3, 12, 12, 0xFF},
        {kPosAdjective, 3, 16, 16, 0xFF},
        {kPosAdjective, 3, 20, 20, 0xFF},
        {kPosAdjective, 3, 24, 24, 0xFF},
        {kPosAdjective, 1, 9, 16, 0xFF},
        {kPosAdjective, 2, 17, 24, 0xFF},
        {kPosQuantifier, 1, 1, 3, 0xFF},
        {kPosQuantifier, 1, 5, 7, 0xFF},
        {kPosQuantifier, 2, 4, 4, 0xFF},
        {kPosQuantifier, 2, 8, 8, 0xFF},
        {kPosArticle, 1, any, any, 0x01},
        {kPosArticle, 2, any, any, 0x02},
        {kPosArticle, 3, any, any, 0x04},
        {kPosArticle, 4, any, any, 0x08},
        {kPosPronoun, 1, any, any, 0x01},
        {kPosPronoun, 2, any, any, 0x02},
        {kPosPronoun, 3, any, any, 0x04},
        {kPosPronoun, 4, any, any, 0x08},
        {kPosPossessiveAdjective, 1, any, any, 0x01},
        {kPosPossessiveAdjective, 2, any, any, 0x02},
        {kPosPossessiveAdjective, 3, any, any, 0x04},
        {kPosPossessiveAdjective, 4, any, any, 0x08},
        {kPosDemonstrative, 1, any, any, 0x01},
        {kPosDemonstrative, 2, any, any, 0x02},
        {kPosDemonstrative, 3, any, any, 0x04},
        {kPosDemonstrative, 4, any, any, 0x08},
        {kPosRelative, 1, any, any, 0x01},
        {kPosRelative, 2, any, any, 0x02},
        {kPosRelative, 3, any, any, 0x04},
        {kPosRelative, 4, any, any, 0x08},
        {kPosPersonalPronoun, 1, any, any, 0x01},
        {kPosPersonalPronoun, 2, any, any, 0x02},
        {kPosPersonalPronoun, 2, any, any, 0x04},
        {kPosPersonalPronoun, 3, any, any, 0x02},
        {kPosPersonalPronoun, 4, any, any, 0x04},
        {kPosPersonalPronoun, 7, any, any, 0x08},
        {kPosPersonalPronoun, 8, any, any, 0x01},
        {kPosPersonalPronoun, 9, any, any, 0x02},
        {kPosPersonalPronoun, 10, any, any, 0x04},
        {kPosPersonalPronoun, 11, any, any, 0x08},
        {kPosPersonalPronoun, 12, any, any, 0x10},
        {kPosVerb, 11, 1, 1, 0x01},
        {kPosVerb, 7, 1, 1, 0x02},
        {kPosVerb, 9, 1, 1, 0x04},
        {kPosVerb, 10, 1, 1, 0x04},
        {kPosVerb, 8, 5, 5, 0xFF},
        {kPosVerb, 8, 4, 4, 0xFF},
        {kPosVerb, 20, 4, 4, 0xFF},
        {kPosVerb, 20, 3, 3, 0xFF},
        {kPosVerb, 21, 2, 8, 0xFF},
        {kPosVerb, 16, 2, 2, 0xFF},
        {kPosVerb, 18, 3, 3, 0xFF},
        {kPosVerb, 19, 4, 4, 0xFF},
        {kPosVerb, 14, 5, 5, 0xFF},
        {kPosVerb, 17, 6, 6, 0xFF},
        {kPosVerb, 1, 2, 5, 0x01},
        {kPosVerb, 4, 2, 6, 0x08},
        {kPosVerb, 2, 2, 6, 0x02},
        {kPosVerb, 5, 2, 6, 0x10},
        {kPosVerb, 3, 2, 5, 0x04},
        {kPosVerb, 6, 2, 5, 0x20},
    };
    return runs;
}

// The rows of the runs, with the zero row at the end.
std::vector<AttrValueLayout> Expand(const std::vector<LayoutRun>& runs) {
    std::vector<AttrValueLayout> rows;
    for (const LayoutRun& run : runs) {
        // The counter is wider than the cell fields because a run may end at 255: an 8-bit counter
        // would wrap to 0 after it and the loop would not end.
        for (unsigned cell = run.first_cell; cell <= run.last_cell; ++cell) {
            rows.push_back(
                {run.part_of_speech, run.value_index, static_cast<std::uint8_t>(cell), run.mask});
        }
    }
    rows.push_back({0, 0, 0, 0});
    return rows;
}

bool CellsCarry(const CAttrValues& cells, const AttrValueLayout& row) {
    // kAnyCell is a marker and not an index, so it must not reach TestAt; such a row is tried on
    // the cells one by one instead.
    if (row.cell != AttrValueLayout::kAnyCell) {
        return cells.TestAt(row.cell, row.mask);
    }
    for (std::uint32_t cell = 0; cell < CAttrValues::kCellCount; ++cell) {
        if (cells.TestAt(cell, row.mask)) {
            return true;
        }
    }
    return false;
}

bool RowHolds(const AttrValueLayout& row, const CWordRef& word, LayoutEntries entries) {
    // An analysed entry decides alone: when its part of speech or its cells do not fit, the word's
    // other entries are not asked, even under kOwnOrAny.
    if (word.HasAnalysedEntry()) {
        const CDictEntryRef entry = word.GetAnalysedEntry();
        return entry.GetPartOfSpeech() == row.part_of_speech &&
               CellsCarry(entry.GetAttributes(), row);
    }
    if (entries == LayoutEntries::kOwnOnly) {
        return false;
    }
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        // Part of speech and cells must fit in the same entry; a noun entry with the right bits
        // does not help a verb row.
        if (word.GetEntryPartOfSpeech(i, false) == row.part_of_speech &&
            CellsCarry(word.GetEntryAttributes(i), row)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool HasLayoutFeaturePair(const AttrValueLayout* layout, const CWordRef& word,
                          std::uint8_t partOfSpeech, std::uint8_t valueIndex,
                          LayoutEntries entries) {
    // The scan goes on past the first run of the pair, so rows of the pair that stand apart count
    // too. A part of speech of 0 gives false, as the loop stops before comparing it.
    for (const AttrValueLayout* row = layout; row->part_of_speech != 0; ++row) {
        if (row->part_of_speech == partOfSpeech && row->value_index == valueIndex &&
            RowHolds(*row, word, entries)) {
            return true;
        }
    }
    return false;
}

// Finds the first row of the pair, then moves on while rows still match. In the French layout verb
// value 2 gives the eight rows for cells 2 to 9. Without a match both pointers stop at the zero
// row and the span is empty. The span points into the layout and owns nothing.
std::span<const AttrValueLayout> FindLayoutRun(const AttrValueLayout* layout,
                                               std::uint8_t partOfSpeech, std::uint8_t valueIndex) {
    const auto matches = [&](const AttrValueLayout* row) {
        return row->part_of_speech == partOfSpeech && row->value_index == valueIndex;
    };
    const AttrValueLayout* first = layout;
    while (first->part_of_speech != 0 && !matches(first)) {
        ++first;
    }
    const AttrValueLayout* end = first;
    // The test for 0 is needed beside the match: asked for the pair (0, 0), the zero row itself
    // would match and the scan would run off the array.
    while (end->part_of_speech != 0 && matches(end)) {
        ++end;
    }
    return {first, end};
}

bool TestLayoutFeatureGroup(const AttrValueLayout* layout, const CWordRef& word) {
    return HasLayoutFeaturePair(layout, word, kPosVerb, 17) ||
           HasLayoutFeaturePair(layout, word, kPosVerb, 11) ||
           HasLayoutFeaturePair(layout, word, kPosVerb, 10);
}

const AttrValueLayout* FrenchAttrValueLayout() {
    static const std::vector<AttrValueLayout> rows = Expand(FrenchRuns());
    return rows.data();
}

const AttrValueLayout* SpanishAttrValueLayout() {
    static const std::vector<AttrValueLayout> rows = [] {
        std::vector<LayoutRun> runs = FrenchRuns();
        for (auto run = runs.begin(); run != runs.end(); ++run) {
            if (run->part_of_speech == kPosVerb && run->value_index == 19) {
                // Placed right behind the run for cell 8, the new row stays adjacent to it, and
                // FindLayoutRun returns cells 8 and 10 together.
                runs.insert(run + 1, {kPosVerb, 19, 10, 10, 0xFF});
                // Stopping here is required: the insertion may invalidate the iterators, and the
                // new run would itself match and be added again without end.
                break;
            }
        }
        return Expand(runs);
    }();
    return rows.data();
}

const AttrValueLayout* PortugueseAttrValueLayout() {
    static const std::vector<AttrValueLayout> rows = [] {
        std::vector<LayoutRun> runs;
        // The filter drops the 51 French verb rows and keeps 28; the 70 rows of the Portuguese
        // verb runs then bring the layout to 98.
        for (const LayoutRun& run : FrenchRuns()) {
            if (run.part_of_speech != kPosVerb) {
                runs.push_back(run);
            }
        }
        const std::vector<LayoutRun>& verbs = PortugueseVerbRuns();
        runs.insert(runs.end(), verbs.begin(), verbs.end());
        return Expand(runs);
    }();
    return rows.data();
}

const AttrValueLayout* ItalianAttrValueLayout() {
    // The rows of the other parts of speech are shared by French, Portuguese
    // and Italian, and the Italian verb rows are the French ones.
    return FrenchAttrValueLayout();
}

const AttrValueLayout* GermanAttrValueLayout() {
    static const std::vector<AttrValueLayout> rows = Expand(GermanRuns());
    return rows.data();
}
