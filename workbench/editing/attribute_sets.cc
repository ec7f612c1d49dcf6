/*
 * Works out attribute lists by set arithmetic: one step merges the text and grid views of a single
 * list, and the line editors hand sorted copies to a dialog and write the results back. A line
 * changes only after the dialog has answered true.
 */
#include "workbench/editing/attribute_sets.h"

#include "workbench/editing/entry_features.h"

namespace {

CAttrSpecList Minus(const CAttrSpecList& a, const CAttrSpecList& b) {
    CAttrSpecList result;
    a.Difference(result, b);
    return result;
}

} // namespace

CAttrSpecList EditedAttributeSet(const CAttrSpecList& opened, const CAttrSpecList& gridBefore,
                                 const CAttrSpecList& typed, const CAttrSpecList& gridAfter) {
    CAttrSpecList result = opened;
    result.UnionWith(gridBefore);
    result.UnionWith(Minus(typed, opened));
    result.UnionWith(Minus(gridAfter, gridBefore));
    // Removals come last, so they win: with opened {a, b}, gridBefore {a}, typed {a, b} and
    // gridAfter empty, a still stands in the text but its box was cleared, and {b} remains.
    result.Subtract(Minus(opened, typed));
    result.Subtract(Minus(gridBefore, gridAfter));
    return result;
}

bool EditSectionAttributes(const std::vector<CAttrSpecList*>& lines,
                           const AttributeListsDialog& dialog) {
    if (lines.empty() || !dialog) {
        return false;
    }
    CAttrSpecList common = *lines.front();
    CAttrSpecList all = *lines.front();
    for (const CAttrSpecList* line : lines) {
        common.IntersectWith(*line);
        all.UnionWith(*line);
    }
    CAttrSpecList varied = Minus(all, common);
    const CAttrSpecList commonBefore = common;
    const CAttrSpecList variedBefore = varied;
    SortAttrSpecList(common);
    SortAttrSpecList(varied);
    if (!dialog(common, varied)) {
        return false;
    }
    // An attribute moved from varied to common is not dropped: when varied goes from {x, y} to {y}
    // and common gains x, the inner difference {x} minus common is empty, so x reaches every line.
    const CAttrSpecList dropped = Minus(Minus(variedBefore, varied), common);
    for (CAttrSpecList* line : lines) {
        CAttrSpecList result = Minus(*line, commonBefore);
        result.UnionWith(common);
        result.Subtract(dropped);
        SortAttrSpecList(result);
        *line = result;
    }
    return true;
}

bool EditLineAttributes(CAttrSpecList& line, const AttributeListsDialog& dialog) {
    if (!dialog) {
        return false;
    }
    CAttrSpecList common = line;
    SortAttrSpecList(common);
    CAttrSpecList varied;
    if (!dialog(common, varied)) {
        return false;
    }
    SortAttrSpecList(common);
    line = common;
    return true;
}
