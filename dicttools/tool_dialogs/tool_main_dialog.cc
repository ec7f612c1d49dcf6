/*
 * Runs the main dialog common to the import, export and converter tools. The tool kind picks a
 * table entry for each browse button, giving the file dialog's mode, title and filters. A chosen
 * file goes into its field, then gives names to related fields that are still empty, so nothing
 * the user has entered there is overwritten. The constructor only wires the controls and sets
 * their first state; the derived class calls ShowCentred when its own controls are made.
 */
#include "dicttools/tool_dialogs/tool_main_dialog.h"

#include "dicttools/tool_dialogs/center_window.h"
#include "dicttools/tool_dialogs/companion_names.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "platform/ui/application.h"
#include "platform/ui/dir_entry.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"

namespace {

using svl::ResType;

// The numbers are looked up in the running tool's own strings when a dialog opens, so a spec is
// valid only with the resources of its tool. The import saves the dictionary and opens the LIF
// file; the export does the reverse.
const BrowseSpec kImportDictionary{svl::kWbSaveAs, 800, {{809, "*.CDS"}, {801, "*.*"}}};
const BrowseSpec kImportLif{svl::kWbOpen, 804, {{803, "*.LIF"}, {801, "*.*"}}};
const BrowseSpec kImportReport{svl::kWbSaveAs, 806, {{805, "*.TXT"}, {801, "*.*"}}};
const BrowseSpec kExportDictionary{svl::kWbOpen, 800, {{802, "*.CDS"}, {801, "*.*"}}};
const BrowseSpec kExportLif{svl::kWbSaveAs, 804, {{803, "*.LIF"}, {801, "*.*"}}};
const BrowseSpec kExportReport{svl::kWbSaveAs, 806, {{805, "*.TXT"}, {801, "*.*"}}};
// One filter for each language pair and direction, then all files. The extension chosen here later
// decides the prefix of the LIF name.
const BrowseSpec kConverterSource{svl::kWbOpen,
                                  811,
                                  {{800, "*.ESA"},
                                   {805, "*.SEA"},
                                   {801, "*.EFA"},
                                   {807, "*.FEA"},
                                   {802, "*.EIA"},
                                   {808, "*.IEA"},
                                   {803, "*.EGA"},
                                   {806, "*.GEA"},
                                   {810, "*.*"}}};
const BrowseSpec kConverterLif{svl::kWbSaveAs, 813, {{812, "*.LIF"}, {810, "*.*"}}};
const BrowseSpec kConverterReport{svl::kWbSaveAs, 815, {{814, "*.TXT"}, {810, "*.*"}}};

svl::String Text(std::uint16_t number) {
    return svl::GetResMgr().GetString(number);
}

} // namespace

// Each control is bound to its resource by type and number, so both must match the registered
// layout.
ToolMainDialog::ToolMainDialog(svl::Window* parent, svl::ResId id, ToolKind kind)
    : svl::ModelessDialog(parent, id), kind_(kind), run_(this, {ResType::kOKButton, kRunButton}),
      close_(this, {ResType::kCancelButton, kCloseButton}),
      help_(this, {ResType::kHelpButton, kToolHelpButton}),
      dictionary_group_(this, {ResType::kGroupBox, kDictionaryGroup}),
      dictionary_(this, {ResType::kEdit, kDictionaryField}),
      dictionary_browse_(this, {ResType::kPushButton, kDictionaryBrowse}),
      lif_group_(this, {ResType::kGroupBox, kLifGroup}), lif_(this, {ResType::kEdit, kLifField}),
      lif_browse_(this, {ResType::kPushButton, kLifBrowse}),
      report_group_(this, {ResType::kGroupBox, kReportGroup}),
      report_(this, {ResType::kEdit, kReportField}),
      report_browse_(this, {ResType::kPushButton, kReportBrowse}),
      generate_report_(this, {ResType::kCheckBox, kGenerateReportBox}),
      show_report_(this, {ResType::kCheckBox, kShowReportBox}) {
    // Engine messages show over this dialog from now on, until the destructor takes it back.
    SetEngineMessageParent(this);
    close_.SetClickHdl([](void*) {
        // Without an application object there is no event loop to end, and the click does nothing.
        if (svl::Application* application = svl::GetpApp()) {
            application->Quit();
        }
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LEXCONV.HLP", kind_ == ToolKind::kImport ? 1 : 2);
        return 0L;
    });
    dictionary_browse_.SetClickHdl([this](void*) {
        Browse(Field::kDictionary);
        return 0L;
    });
    lif_browse_.SetClickHdl([this](void*) {
        Browse(Field::kLif);
        return 0L;
    });
    report_browse_.SetClickHdl([this](void*) {
        Browse(Field::kReport);
        return 0L;
    });
    generate_report_.SetClickHdl([this](void*) {
        ReportToggled();
        return 0L;
    });
    // Both fields share this handler, as the run button depends on the two together.
    const svl::Link update = [this](void*) {
        UpdateRunButton();
        return 0L;
    };
    dictionary_.SetModifyHdl(update);
    lif_.SetModifyHdl(update);
    // Matches the unticked report box, whose handler runs only on a click and so cannot set the
    // first state.
    EnableReport(false);
    UpdateRunButton();
}

ToolMainDialog::~ToolMainDialog() {
    // Otherwise a later engine message would use a destroyed window as its parent.
    SetEngineMessageParent(nullptr);
}

void ToolMainDialog::ShowCentred() {
    CenterWindow(*this, nullptr);
    Show();
    // Done last, once the window is visible, so that typing starts in the dictionary field.
    dictionary_.GrabFocus();
}

const BrowseSpec& ToolMainDialog::SpecOf(Field field) const {
    switch (kind_) {
    case ToolKind::kImport:
        return field == Field::kDictionary ? kImportDictionary
               : field == Field::kLif      ? kImportLif
                                           : kImportReport;
    case ToolKind::kExport:
        return field == Field::kDictionary ? kExportDictionary
               : field == Field::kLif      ? kExportLif
                                           : kExportReport;
    case ToolKind::kConverter:
        // The converter's specs are returned below the switch, which gives the function a result
        // on every path.
        break;
    }
    return field == Field::kDictionary ? kConverterSource
           : field == Field::kLif      ? kConverterLif
                                       : kConverterReport;
}

svl::Edit& ToolMainDialog::FieldOf(Field field) {
    return field == Field::kDictionary ? dictionary_ : field == Field::kLif ? lif_ : report_;
}

void ToolMainDialog::Browse(Field field) {
    const BrowseSpec& spec = SpecOf(field);
    svl::Edit& edit = FieldOf(field);
    svl::FileDialog dialog(this, spec.bits);
    dialog.SetText(Text(spec.title));
    for (const BrowseFilter& filter : spec.filters) {
        dialog.AddFilter(Text(filter.text), filter.pattern);
    }
    // An empty field sets no path, so the file dialog opens at its own default place.
    const svl::String current = edit.GetEditText();
    if (!current.IsEmpty()) {
        // The dictionary dialogs start in the dictionary's directory, the
        // others at the file named.
        dialog.SetPath(field == Field::kDictionary ? svl::DirEntry(current).GetPath().GetFull()
                                                   : current);
    }
    // Any result but 1 leaves all the fields as they were.
    if (dialog.Execute() != 1) {
        return;
    }
    edit.SetEditText(dialog.GetPath());
    // The field must already hold the new path, because DeriveCompanions reads it from there
    // rather than taking it as an argument.
    DeriveCompanions(field);
    UpdateRunButton();
}

void ToolMainDialog::DeriveCompanions(Field chosen) {
    const svl::String path = FieldOf(chosen).GetEditText();
    // A report name says nothing about the other files, so nothing is derived from it.
    if (chosen == Field::kReport) {
        return;
    }
    if (kind_ == ToolKind::kConverter) {
        // Only the source gives a name here: "base.ESA" gives "ESbase.LIF". Choosing the LIF file
        // leaves the source empty, since the pair's extension cannot be told from it.
        if (chosen == Field::kDictionary && lif_.GetEditText().IsEmpty()) {
            lif_.SetEditText(ConverterLifName(path));
        }
    } else if (chosen == Field::kDictionary && lif_.GetEditText().IsEmpty()) {
        lif_.SetEditText(WithExtension(path, "LIF"));
    } else if (chosen == Field::kLif && dictionary_.GetEditText().IsEmpty()) {
        dictionary_.SetEditText(WithExtension(path, "CDS"));
    }
    // Named after the file just chosen, whichever it was: "words.lif" gives "words.TXT". This
    // holds for all three tools.
    if (IsReportWanted() && report_.GetEditText().IsEmpty()) {
        report_.SetEditText(WithExtension(path, "TXT"));
    }
}

void ToolMainDialog::ReportToggled() {
    const bool wanted = IsReportWanted();
    EnableReport(wanted);
    // Unticking keeps the name, so ticking again finds the field filled and leaves it alone. With
    // no dictionary named there is nothing to derive from, and the field stays empty.
    if (wanted && report_.GetEditText().IsEmpty() && !dictionary_.GetEditText().IsEmpty()) {
        report_.SetEditText(WithExtension(dictionary_.GetEditText(), "txt"));
    }
}

void ToolMainDialog::EnableReport(bool enable) {
    report_group_.Enable(enable);
    report_.Enable(enable);
    report_browse_.Enable(enable);
    show_report_.Enable(enable);
}

void ToolMainDialog::UpdateRunButton() {
    // For the import and the export this does nothing, so their run button can be clicked with
    // empty fields and the run handler has to cope with them.
    if (kind_ == ToolKind::kConverter) {
        run_.Enable(!dictionary_.GetEditText().IsEmpty() && !lif_.GetEditText().IsEmpty());
    }
}
