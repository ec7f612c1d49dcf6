/*
 * Answers questions about geometry, visibility, focus and text extents from the real svl windows.
 * Most queries forward to a single call on the window. The text and list queries first find out by
 * dynamic_cast which kind of control they were given and fall back to an empty answer. The object
 * holds no state of its own, so one instance serves every caller of WindowMetrics.
 */
#include "workbench/shell/layout_metrics.h"

#include "platform/ui/controls.h"

namespace {

class RealWindowMetrics : public LayoutMetrics {
public:
    // The plain forwards use the pointer unchecked, so `window` must not be null here.
    svl::Size GetOutputSize(svl::Window* window) override { return window->GetOutputSizePixel(); }
    void SetOutputSize(svl::Window* window, svl::Size size) override {
        window->SetOutputSizePixel(size);
    }
    svl::Point GetPos(svl::Window* window) override { return window->GetPosPixel(); }
    void SetPos(svl::Window* window, svl::Point position) override {
        window->SetPosPixel(position);
    }
    svl::Size GetSize(svl::Window* window) override { return window->GetSizePixel(); }
    void SetSize(svl::Window* window, svl::Size size) override { window->SetSizePixel(size); }
    void SetPosSize(svl::Window* window, svl::Point position, svl::Size size) override {
        window->SetPosSizePixel(position, size);
    }
    void Show(svl::Window* window, bool show) override {
        if (show) {
            window->Show();
        } else {
            window->Hide();
        }
    }
    bool IsVisible(svl::Window* window) override { return window->IsVisible(); }
    bool HasFocus(svl::Window* window) override { return window->HasFocus(); }
    void GrabFocus(svl::Window* window) override { window->GrabFocus(); }
    svl::Size GetTextSize(svl::Window* control) override {
        // The cast also yields null for a null pointer, which therefore measures as empty too.
        const auto* shown = dynamic_cast<svl::Control*>(control);
        return shown == nullptr ? svl::Size() : shown->GetCtrlTextSize(shown->GetText());
    }
    int GetEntryCount(svl::Window* control) override {
        if (const auto* list = dynamic_cast<svl::ListBox*>(control))
            return list->GetEntryCount();
        if (const auto* combo = dynamic_cast<svl::ComboBox*>(control))
            return combo->GetEntryCount();
        return 0;
    }
    svl::Size GetEntryTextSize(svl::Window* control, int index) override {
        // The index is narrowed to 16 bits, so 65536 would ask for entry 0.
        const auto position = static_cast<std::uint16_t>(index);
        if (const auto* list = dynamic_cast<svl::ListBox*>(control))
            return list->GetCtrlTextSize(list->GetEntry(position));
        if (const auto* combo = dynamic_cast<svl::ComboBox*>(control))
            return combo->GetCtrlTextSize(combo->GetEntry(position));
        return {};
    }
};

} // namespace

LayoutMetrics& WindowMetrics() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static RealWindowMetrics metrics;
    return metrics;
}
