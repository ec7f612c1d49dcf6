#pragma once

#include <functional>
#include <vector>

#include "platform/ui/drawing_control.h"
#include "workbench/workspace/trace_lines.h"

// The debugger's drawing of the parse tree: a line per node in pre-order,
// its address (with "-->" for the marked node) in the left column and its
// printable form indented by its depth; the current node emphasised, the
// selected one in an inverted band; "No hay árbol" without a tree. The
// two scroll bars' thumbs (read through the given functions) scroll it by
// character cells across and by lines down. A click on a line selects its
// node: the owner hears of the click first and of the new selection after.
class TraceView : public svl::DrawingControl {
public:
    // The face of the view and of the debugger's detail text.
    static constexpr const char* kFontName = "Nuevo Courier";
    static constexpr std::int32_t kFontHeight = 16;

    TraceView(svl::Window* parent, svl::ResId id);

    // The thumbs of the horizontal and the vertical bar.
    void SetThumbs(std::function<std::int32_t()> horizontal,
                   std::function<std::int32_t()> vertical);
    // Runs before a click is looked at, and after it selected a node.
    void SetClickHdl(std::function<void()> handler) { on_click_ = std::move(handler); }
    void SetSelectHdl(std::function<void()> handler) { on_select_ = std::move(handler); }

    // The tree (empty: none); a selected node outside it is dropped.
    void SetTree(const CNodeRef& root);
    void SetCurrentNode(const CNodeRef& node);
    void SetMarkedNode(const CNodeRef& node);
    const CNodeRef& GetTree() const { return state_.root; }
    const CNodeRef& GetSelectedNode() const { return state_.selected; }

    // The measures in the view's font, and the lines as painted now.
    TraceMeasures Measures() const;
    std::vector<TraceLine> Lines() const;

    void Paint(const svl::Rectangle& rectangle) override;
    void MouseButtonDown(const svl::MouseEvent& event) override;

private:
    svl::Font ViewFont() const;
    // The state with the bars' thumbs.
    TraceState Scrolled() const;

    TraceState state_;
    std::function<std::int32_t()> horizontal_;
    std::function<std::int32_t()> vertical_;
    std::function<void()> on_click_;
    std::function<void()> on_select_;
};
