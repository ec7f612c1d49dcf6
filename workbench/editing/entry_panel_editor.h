#pragma once

#include <functional>

#include "core/dyn_string.h"

class CAccessPath;
class CTransChoiceRef;
class LanguagePairRef;

namespace svl {
class ScrollBar;
class Control;
} // namespace svl

// What the entry panel asks of the entry editor that takes its place in
// edit mode. The host that builds a panel with an editor hands one in; the
// panel owns it, lays out its window and reports its state to the host.
class EntryPanelEditor {
public:
    virtual ~EntryPanelEditor() = default;

    // The editor's window, arranged by the panel.
    virtual svl::Control& GetWindow() = 0;
    // Moves the editor's window, with the controls it lays over its lines,
    // into the panel's area.
    virtual void PlaceInside(svl::Control& panel) = 0;
    // The bar the editor scrolls by (made by the panel).
    virtual void SetScrollBar(svl::ScrollBar* bar) = 0;
    virtual void SetLanguagePair(const LanguagePairRef& pair) = 0;
    // The entries of a reading, the path selecting the word of an
    // expression.
    virtual void ShowEntries(const CTransChoiceRef& choice, const CAccessPath& path) = 0;
    // Whether the editor may close, asking about unsaved changes when
    // `ask` is set.
    virtual bool QuerySave(bool ask) = 0;
    // Unlocks the word and reports state 0.
    virtual void Close() = 0;
    virtual CDynString GetWord() const = 0;
    // Called on every change of the editor's state.
    virtual void SetStateHandler(std::function<void()> handler) = 0;
    virtual void Invalidate() = 0;
};
