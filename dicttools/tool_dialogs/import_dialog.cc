/*
 * Builds the import dialog by layering its own controls on the shared main dialog, which is shown
 * only once those controls exist.
 */
#include "dicttools/tool_dialogs/import_dialog.h"

#include "dicttools/tool_dialogs/tool_resources.h"

namespace {

// Called in the base class argument, so the resources are in the table before the base constructor
// makes its first control from them.
svl::ResId Registered(svl::ResId id) {
    RegisterImportResources();
    return id;
}

} // namespace

ImportDialog::ImportDialog(svl::Window* parent, svl::ResId id)
    : ToolMainDialog(parent, Registered(id), ToolKind::kImport),
      description_label_(this, {svl::ResType::kFixedText, kDescriptionLabel}),
      description_(this, {svl::ResType::kEdit, kDescriptionField}),
      filter_headwords_(this, {svl::ResType::kCheckBox, kFilterHeadwordsBox}) {
    filter_headwords_.Check();
    ShowCentred();
}
