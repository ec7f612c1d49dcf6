/*
 * Runs the entry editor's two dialogs and carries their results back into the data being edited.
 * One fills a morphology request, the other changes the attribute lists of outline lines and then
 * rebuilds their display text. Both answer whether the user accepted, and InstallEditorDialogs
 * hands them to the editor as callbacks.
 */
#include "workbench/editing/editor_dialogs.h"

#include <vector>

#include "workbench/editing/attribute_sets.h"
#include "workbench/editing/attributes_dialog.h"
#include "workbench/editing/specify_inflections_dialog.h"
#include "workbench/editing/translation_line.h"
#include "workbench/shell/application_base.h"

bool RunSpecifyInflections(svl::Window* parent, const LanguagePairRef& pair,
                           MorphologyRequest& request) {
    SpecifyInflectionsDialog dialog(parent, pair, request.word, request.partOfSpeech,
                                    request.gender, request.inflectionClass, request.attributes);
    if (dialog.Execute() != 1) {
        return false;
    }
    // The request is written only after a result of 1, so the caller must not read new values from
    // it on false.
    request.inflectionClass = dialog.GetModelCode();
    request.attributes = dialog.GetAttributes();
    return true;
}

bool RunEntryAttributes(EntryNode& node) {
    EntryNode* section = node.SectionNode();
    if (section == nullptr || section->Kind() != EntryNode::kSection) {
        return false;
    }
    // The part of speech comes from the section even when `node` is a single line.
    const std::uint8_t partOfSpeech = static_cast<EntryFieldHandler3*>(section)->partOfSpeech;
    const LanguagePairRef& pair = node.Pair();
    const AttributeListsDialog dialog = [&](CAttrSpecList& common, CAttrSpecList& varied) {
        return ShowAttributesDialog(pair, partOfSpeech, common, varied);
    };
    std::vector<EntryFieldHandler4*> lines;
    if (node.Kind() == EntryNode::kSection) {
        for (EntryNode* line = section->FirstChild(); line != nullptr; line = line->Next()) {
            lines.push_back(static_cast<EntryFieldHandler4*>(line));
        }
    } else if (node.Kind() == EntryNode::kLine) {
        lines.push_back(static_cast<EntryFieldHandler4*>(&node));
    }
    std::vector<CAttrSpecList*> lists;
    for (EntryFieldHandler4* line : lines) {
        lists.push_back(&line->attributes);
    }
    // A node that is neither a section nor a line leaves `lists` empty and gives false; the
    // emptiness test also keeps front() off an empty vector.
    const bool accepted = node.Kind() == EntryNode::kSection
                              ? EditSectionAttributes(lists, dialog)
                              : !lists.empty() && EditLineAttributes(*lists.front(), dialog);
    if (accepted) {
        const bool developer = IsDeveloperMode();
        for (EntryFieldHandler4* line : lines) {
            // The display text is derived from the line, so it is stale once the attributes
            // change.
            line->display = FormatTranslationLine(*line, developer);
        }
    }
    return accepted;
}

void InstallEditorDialogs(EntryEditor& editor) {
    editor.SetMorphologyDialog([&editor](MorphologyRequest& request) {
        // The pair is fetched when the dialog opens, so one set after installation is used.
        return RunSpecifyInflections(&editor, editor.Outline().Pair(), request);
    });
    editor.SetAttributesDialog([](EntryNode& node) { return RunEntryAttributes(node); });
}
