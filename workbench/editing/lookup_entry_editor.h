#pragma once

#include "workbench/editing/entry_editor.h"
#include "workbench/editing/entry_panel_editor.h"

// The entry editor as the lookup window's entry panel takes it: built from
// the window's resource 201, and telling its states through the panel.
class LookupEntryEditor : public EntryPanelEditor {
public:
    explicit LookupEntryEditor(svl::Window* host, EntryEditor::Clock clock = {});

    EntryEditor& Editor() { return editor_; }

    svl::Control& GetWindow() override { return editor_; }
    void PlaceInside(svl::Control& panel) override { editor_.PlaceInside(panel); }
    void SetScrollBar(svl::ScrollBar* bar) override { editor_.SetScrollBar(bar); }
    void SetLanguagePair(const LanguagePairRef& pair) override { editor_.SetLanguagePair(pair); }
    void ShowEntries(const CTransChoiceRef& choice, const CAccessPath& path) override {
        editor_.ShowEntries(choice, path);
    }
    bool QuerySave(bool ask) override { return editor_.QuerySave(ask); }
    void Close() override { editor_.Close(); }
    CDynString GetWord() const override { return editor_.GetEditorWord(); }
    void SetStateHandler(std::function<void()> handler) override;
    void Invalidate() override { editor_.Invalidate(); }

private:
    EntryEditor editor_;
};
