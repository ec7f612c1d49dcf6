/*
 * Registers the converter's resources while the base class's argument is evaluated, so they exist
 * before ToolMainDialog is constructed.
 */
#include "dicttools/tool_dialogs/converter_dialog.h"

#include "dicttools/tool_dialogs/tool_resources.h"

namespace {

svl::ResId Registered(svl::ResId id) {
    RegisterConverterResources();
    return id;
}

} // namespace

ConverterDialog::ConverterDialog(svl::Window* parent, svl::ResId id)
    : ToolMainDialog(parent, Registered(id), ToolKind::kConverter) {
    ShowCentred();
}
