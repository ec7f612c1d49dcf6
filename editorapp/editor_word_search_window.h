#pragma once

#include <cstdint>

#include "documents/services/language_pair_ref.h"
#include "editorapp/editor_window_base.h"
#include "workbench/editing/word_search_content.h"
#include "workbench/shell/mdi_child_base.h"

// The word search window ("Inflexiones") of the dictionary editor: the
// workbench's word search content (resource 4350) in a top-level window.
// It opens where the settings left it when they hold a size, else at the
// next cascade position with its layout's size, and stores its position
// and size as they change (not while minimised or maximised).
class EditorWordSearchWindow : public EditorWindowBase {
public:
    static constexpr svl::ResId kResource{svl::ResType::kMDIWindow, kWordSearchWindowKind};

    EditorWordSearchWindow(EditorApplication& application, const LanguagePairRef& pair);
    // The window's events stop before its content goes.
    ~EditorWordSearchWindow() override;

    WordSearchContent& Content() { return content_; }

    void Activate() override;
    void Deactivate() override;
    void Resize() override;
    void Move() override;
    std::uint16_t GetWindowId() const override { return kWordSearchWindowKind; }
    svl::Size GetMinimumSize() const override;
    bool Command(std::uint16_t id) override;

private:
    WordSearchContent content_;
    bool placed_ = false;
};
