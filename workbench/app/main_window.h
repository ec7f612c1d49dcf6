#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/window.h"

constexpr svl::ResId kMainWindowId{svl::ResType::kWorkWindow, 1};
constexpr svl::ResId kMainIconId{svl::ResType::kIcon, 256};
constexpr std::uint16_t kProductNameString = 256;
constexpr std::uint16_t kNoDefaultPrinterString = 15315;
constexpr std::uint16_t kNoConverseString = 15594;

// The conversation program, started from the program's directory.
constexpr const char* kConverseProgram = "converse";

// The workbench's main window: the frame of the document windows, titled
// with the product's name. Every menu item and accelerator key arrives at
// Command.
class MainWindow : public svl::WorkWindow {
public:
    MainWindow();
    ~MainWindow() override;

    // Offers the command to the active document window, then carries out
    // the application's own commands; true when it was taken (also when
    // nothing was to be done).
    bool Command(std::uint16_t id);

    // Every document window is asked to close; when all agree the window
    // closes, which ends the program.
    bool Close() override;
    // The help index of the workbench.
    void RequestHelp();

    // The directory the conversation program is started from: the
    // program's own unless set.
    void SetProgramDirectory(const std::string& directory) { program_directory_ = directory; }
    // The process id of the conversation program this window started; 0
    // for none.
    int GetConverseProcess() const { return converse_process_; }
    bool IsToolbarHidden() const { return toolbar_hidden_; }

private:
    void StartConversationProgram();
    void EndConversationProgram();
    void SetupPrinter();
    void ShowHelpFile(std::uint16_t id);
    void ArrangeDocuments(std::uint16_t id);

    std::string program_directory_;
    int converse_process_ = 0;
    bool toolbar_hidden_ = false;
};
