#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/dyn_string.h"
#include "platform/ui/controls.h"
#include "platform/ui/resource.h"
#include "workbench/editing/editor_fonts.h"

class CanvasControl;
class LanguagePairRef;

// A row of controls that the entry editor lays over its current line, one
// kind of panel per kind of line. The controls are made from the resource
// of the editor's parent and stand beside the editor (in that window, or
// in the panel the editor is placed inside, PlaceInside); the
// panel places them in the editor's pixels. A panel also paints the lines
// of its kind that are not being edited, each part at the x of the
// control it stands for.
class FieldPanel {
public:
    // The gap between two controls of a row.
    static constexpr std::int32_t kGap = 2;
    // The side of a line's bitmap.
    static constexpr std::int32_t kBitmapSide = 16;

    FieldPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts);
    FieldPanel(const FieldPanel&) = delete;
    FieldPanel& operator=(const FieldPanel&) = delete;
    virtual ~FieldPanel() = default;

    // Marks the panel active, lays its row out at `y`, shows every control
    // and hides what the line does not use.
    void Place(std::int32_t y);
    // Lays the row out again at the row's y, shown or not (after the
    // editor's resize: the painted lines take their x from the controls).
    void Rearrange();
    virtual void Focus() = 0;
    // True when the panel handled the command.
    virtual bool Command(std::uint16_t id);
    virtual void SetLanguagePair(const LanguagePairRef& pair) { pair_ = &pair; }
    // Hides the controls; the panel is inactive.
    void Deactivate();
    bool IsActive() const { return active_; }
    // True when one of the panel's controls has the focus.
    bool HasFocus() const;
    // Moves the row's controls into the container the editor went into,
    // so that they stay beside it.
    void PlaceInside(svl::Window& container);

protected:
    svl::ResId Id(svl::ResType type, std::uint16_t id) const;
    // The row's controls, which Place shows and Deactivate hides.
    void AddToRow(std::initializer_list<svl::Window*> controls);
    // Puts the row's controls at `y`.
    virtual void Arrange(std::int32_t y) = 0;
    virtual void HideUnused() {}
    // In the editor's pixels.
    void MoveTo(svl::Window& control, std::int32_t x, std::int32_t y);
    std::int32_t XOf(const svl::Window& control) const;
    std::int32_t RightOf(const svl::Window& control) const;
    // Puts the controls at `y` from the editor's right edge leftwards, the
    // first right-most; answers the left edge of the last.
    std::int32_t PlaceFromRight(std::initializer_list<svl::Window*> controls, std::int32_t y);

    // Painting a line: the bitmap at x, then each text from x on.
    void DrawBitmapAt(CanvasControl& editor, std::uint16_t bitmap, std::int32_t x) const;
    void DrawPart(CanvasControl& editor, const CDynString& text, int font) const;

    const LanguagePairRef& Pair() const { return *pair_; }
    svl::Window& editor_;
    svl::Window* parent_;
    const EditorFonts& fonts_;

private:
    const LanguagePairRef* pair_ = nullptr;
    std::vector<svl::Window*> row_;
    std::int32_t y_ = 0;
    bool active_ = false;
};

// The edit commands of a panel's text field (cut, copy, paste, delete),
// only while the field has the focus; true when handled.
bool EditFieldCommand(svl::Edit& field, std::uint16_t id);

// `text` between `before` and `after`.
CDynString Framed(const char* before, const CDynString& text, const char* after);

svl::String ToUi(const CDynString& text);
CDynString FromUi(const svl::String& text);
