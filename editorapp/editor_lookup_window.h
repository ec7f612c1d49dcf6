#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "editorapp/editor_window_base.h"
#include "workbench/editing/lookup_content.h"
#include "workbench/shell/mdi_child_base.h"

// The dictionary window of the dictionary editor: the workbench's lookup
// content (resource 1293) in a top-level window. It opens where the
// settings left it, with the stored size or, when none is stored, the
// size its layout asks for, and stores its position and size as they
// change (not while minimised or maximised).
class EditorLookupWindow : public EditorWindowBase {
public:
    static constexpr svl::ResId kResource{svl::ResType::kMDIWindow, kLookupWindowKind};

    EditorLookupWindow(EditorApplication& application, const LanguagePairRef& pair);
    // The window's events stop before its content goes.
    ~EditorLookupWindow() override;

    LookupContent& Content() { return content_; }
    bool LookUpWord(const CDynString& word, bool message) {
        return content_.LookUpWord(word, message);
    }
    bool MatchesPair(const LanguagePairRef& pair) const {
        return content_.MatchesPair(pair, kLookupMode);
    }

    void Activate() override;
    void Deactivate() override;
    void Resize() override;
    void Move() override;
    // Editing asks first whether to keep the entry.
    bool Close() override;
    std::uint16_t GetWindowId() const override { return kLookupWindowKind; }
    svl::Size GetMinimumSize() const override;
    bool Command(std::uint16_t id) override;

private:
    LookupContent content_;
    bool placed_ = false;
};
