#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_events.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/layout_manager.h"

class CMdfDocument;

// The style and font tables of an MDF document as text, a line each:
// "Style Table", then for each style in the table's order "[RAW] " and the
// style as written in the file, "[FULL]" and its full definition
// (CMdfStyleTable::GetDefinition) as codes, and an empty line; then an
// empty line, "Font Table", and for each font "[RAW] " and its "dh0" code.
CDynString MdfTablesText(CMdfDocument& document);

// "MDF Tables": a diagnostic dialog that lists the style and font tables
// of a project's MDF document in one text field filling it. It stands at
// the application window's top, two thirds across it, one third of its
// width wide and two thirds of its height high. The caller runs it
// (Execute).
class MdfDebugView : public DialogBase, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 4089;
    static constexpr std::uint16_t kTextField = 1;

    // `document` (not owned; null for none, which leaves the field empty)
    // is read once, here.
    MdfDebugView(svl::Window* parent, CMdfDocument* document);
    ~MdfDebugView() override;
    MdfDebugView(const MdfDebugView&) = delete;
    MdfDebugView& operator=(const MdfDebugView&) = delete;

    // The field keeps filling the dialog.
    void Resize() override;

    const svl::MultiLineEdit& GetField() const { return field_; }

private:
    void PlaceOverApplicationWindow();

    svl::MultiLineEdit field_;
    LayoutManager layout_;
};
