/*
 * Registers the export tool's resources while the base class's argument is evaluated, ahead of
 * ToolMainDialog's own construction.
 */
#include "dicttools/tool_dialogs/export_dialog.h"

#include "dicttools/tool_dialogs/tool_resources.h"

namespace {

svl::ResId Registered(svl::ResId id) {
    RegisterExportResources();
    return id;
}

} // namespace

ExportDialog::ExportDialog(svl::Window* parent, svl::ResId id)
    : ToolMainDialog(parent, Registered(id), ToolKind::kExport) {
    ShowCentred();
}
