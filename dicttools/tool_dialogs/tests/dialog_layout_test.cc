// Every dialog of each interchange tool's resources, opened offscreen as
// the tool opens it, with each layout font: no controls over one another,
// every text whole, no '~' shown. The tools speak Spanish only. A dialog
// the resources hold that no tool class opens is made from its resource
// alone, so a new one is checked as soon as it is registered.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dicttools/tool_dialogs/converter_dialog.h"
#include "dicttools/tool_dialogs/export_dialog.h"
#include "dicttools/tool_dialogs/import_dialog.h"
#include "dicttools/tool_dialogs/tool_progress_dialog.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "platform/ui/application.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::testing::LayoutFaults;

struct Tool {
    const char* name;
    ToolKind kind;
    std::function<void()> register_resources;
};

class ToolDialogLayoutTest : public ::testing::Test {
protected:
    // The faults of the dialog `id` of the tool, opened as the tool opens
    // it: shown at once, the progress dialog with large counts.
    std::vector<std::string> Open(const Tool& tool, ResId id) {
        switch (id.id) {
        case kToolDialogResource:
            if (tool.kind == ToolKind::kImport) {
                ImportDialog dialog(nullptr, id);
                return LayoutFaults(id);
            } else {
                ExportDialog dialog(nullptr, id);
                return LayoutFaults(id);
            }
        case kConverterDialogResource: {
            ConverterDialog dialog(nullptr, id);
            return LayoutFaults(id);
        }
        case kProgressDialogResource: {
            ToolProgressDialog dialog(nullptr, tool.kind);
            dialog.Show();
            dialog.Update(1234567, 1234567);
            std::vector<std::string> faults = LayoutFaults(id);
            dialog.SetFinished("Aceptar");
            for (std::string& fault : LayoutFaults(id))
                faults.push_back("(finished) " + fault);
            return faults;
        }
        default: {
            svl::testing::ResourceDialog dialog(id);
            dialog.Show();
            return LayoutFaults(id);
        }
        }
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(ToolDialogLayoutTest, EveryDialogOfEveryToolFitsItsTexts) {
    const std::vector<Tool> tools = {
        {"leximp", ToolKind::kImport, [] { RegisterImportResources(); }},
        {"lexexp", ToolKind::kExport, [] { RegisterExportResources(); }},
        {"pmconv", ToolKind::kConverter, [] { RegisterConverterResources(); }},
    };
    std::vector<std::string> faults;
    std::size_t dialogs = 0;
    for (const Tool& tool : tools) {
        svl::GetResMgr() = svl::ResMgr();
        tool.register_resources();
        RegisterProgressResources();
        for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
            const svl::testing::ScopedLayoutFont scoped(font);
            for (const ResId& dialog : svl::testing::ResourceDialogs()) {
                ++dialogs;
                for (const std::string& fault : Open(tool, dialog))
                    faults.push_back(std::string(tool.name) + ", " +
                                     svl::testing::LayoutFontName(font) + ": " + fault);
            }
        }
    }
    EXPECT_EQ(dialogs, 3u * 2u * 2u);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
