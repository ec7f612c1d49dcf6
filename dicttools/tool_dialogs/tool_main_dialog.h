#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

// The three interchange tools.
enum class ToolKind { kImport, kExport, kConverter };

// One type of a browse button's file dialog: its string and pattern.
struct BrowseFilter {
    std::uint16_t text;
    const char* pattern;
};

// What a browse button shows: an open or a save dialog (svl::kWbOpen,
// svl::kWbSaveAs), its title string and its types.
struct BrowseSpec {
    std::int32_t bits;
    std::uint16_t title;
    std::vector<BrowseFilter> filters;
};

// The main dialog the tools share: three file fields (the dictionary, the
// converter's source dictionary; the LIF file; the exception report), each
// with a browse button, the boxes "~Generar informe" and "Mostrar informe
// en ~Notepad", and the run, close and help buttons (the help file
// "LEXCONV.HLP", context 1 for the import, 2 for the others). Made, it stands
// centred on the screen, shown, the focus in the dictionary field, the
// report's group, field, browse button and Notepad box disabled until
// "~Generar informe" is ticked. Choosing a file fills the other empty
// fields with the names that go with it (companion_names.h). "~Cerrar"
// ends the program's event loop.
class ToolMainDialog : public svl::ModelessDialog {
public:
    ~ToolMainDialog() override;

    ToolKind GetKind() const { return kind_; }
    svl::String GetDictionaryPath() const { return dictionary_.GetEditText(); }
    svl::String GetLifPath() const { return lif_.GetEditText(); }
    svl::String GetReportPath() const { return report_.GetEditText(); }
    bool IsReportWanted() const { return generate_report_.IsChecked(); }
    bool IsReportShown() const { return show_report_.IsChecked(); }

    // What the run button does: the tool's run, inside RunToolJob.
    void SetRunHdl(const svl::Link& handler) { run_.SetClickHdl(handler); }

protected:
    ToolMainDialog(svl::Window* parent, svl::ResId id, ToolKind kind);
    // Centres and shows the dialog; the last step of a tool's constructor.
    void ShowCentred();

private:
    enum class Field { kDictionary, kLif, kReport };

    void Browse(Field field);
    const BrowseSpec& SpecOf(Field field) const;
    svl::Edit& FieldOf(Field field);
    // Fills the empty fields that go with the file just chosen.
    void DeriveCompanions(Field chosen);
    void ReportToggled();
    void EnableReport(bool enable);
    // The converter's run button: enabled while both the source and the
    // LIF field hold a name.
    void UpdateRunButton();

    ToolKind kind_;
    svl::OKButton run_;
    svl::CancelButton close_;
    svl::HelpButton help_;
    svl::GroupBox dictionary_group_;
    svl::Edit dictionary_;
    svl::PushButton dictionary_browse_;
    svl::GroupBox lif_group_;
    svl::Edit lif_;
    svl::PushButton lif_browse_;
    svl::GroupBox report_group_;
    svl::Edit report_;
    svl::PushButton report_browse_;
    svl::CheckBox generate_report_;
    svl::CheckBox show_report_;
};
