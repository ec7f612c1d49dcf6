#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/printer.h"
#include "workbench/shell/text_document.h"

class MdiChildBase;
class WorkbenchCommandLine;
class ConfigFile;
struct UiSettings;

// What every window program of the suite needs beyond the layer's
// application object: the nested wait pointer, the count of open dialogs,
// the line height of the workbench's own bars, the shared printer, and the
// message hook and
// message-box seam through which the core library, the engine and the
// shell reach the user. One lives at a time; it installs the hook and the
// seam when it is made and puts back the ones it found when it goes.
class ApplicationBase : public svl::MDIApplication {
public:
    ApplicationBase();
    ~ApplicationBase() override;

    // Nested wait requests: the first begin switches the wait pointer on,
    // the end that brings the depth back to zero switches it off.
    void BeginWait();
    void EndWait();
    std::uint16_t GetWaitDepth() const { return wait_depth_; }

    void IncrementDialogCount() { ++dialog_count_; }
    void DecrementDialogCount();
    std::uint16_t GetDialogCount() const { return dialog_count_; }

    // The height of a line of the main window's font in pixels, rounded up
    // to a multiple of 4.
    void SetLineHeight(std::int32_t fontHeight);
    std::uint16_t GetLineHeight() const { return line_height_; }

    // The shared printer: made for the system's default printer on the
    // first call, and made anew on a later call when the system had no
    // default printer when it was made (one may have been set up since).
    svl::Printer& GetPrinter();

    // The document window last activated; GetActiveDocWindow answers it
    // only while it is in the list of live document windows, else null.
    void SetActiveDocWindow(MdiChildBase* window) { active_doc_window_ = window; }
    MdiChildBase* GetActiveDocWindow() const;

    // The program's command line, which the program owns; null when it has
    // none.
    void SetCommandLine(const WorkbenchCommandLine* commandLine) { command_line_ = commandLine; }
    const WorkbenchCommandLine* GetCommandLine() const { return command_line_; }
    // The program's settings, which the program owns; null when it has
    // none.
    void SetConfigFile(ConfigFile* config) { config_ = config; }
    ConfigFile* GetConfigFile() const { return config_; }
    // The interface settings of "MTUI.CFG" (fonts and voices), which the
    // program owns; null when it has none.
    void SetUiSettings(UiSettings* settings) { ui_settings_ = settings; }
    UiSettings* GetUiSettings() const { return ui_settings_; }

    // The menu bar and accelerator tables of the window in front, and the
    // state of the save and print items: the program that has menus
    // overrides them; here they do nothing. Menu bar kinds: 0 the empty
    // workspace, 1 a tool window, 2 the project window; accelerator kind 0
    // removes every table, 1 selects none.
    virtual void SetMenuBar(int kind);
    virtual void SetAccelerators(int kind);
    // Inserts the kind's table above those in force.
    virtual void AddAccelerators(int kind);
    virtual void EnableSaveItems(bool enable);
    virtual void EnablePrint(bool enable);
    // What the text panes show outside themselves: the font at the caret
    // on the toolbar, the sentence commands' texts for one sentence or
    // several, and a command enabled or disabled (menu item and button).
    virtual void ShowCaretFont(const CharacterFormat& format);
    virtual void SetSentenceItemTexts(bool oneSentence);
    virtual void EnableCommand(std::uint16_t command, bool enable);
    // The menu item alone, as a document window's UpdateMenus sets it
    // while a popup is open.
    virtual void EnableMenuItem(std::uint16_t id, bool enable);
    // The find service: the find dialog shown in find or replace mode for
    // the active document window's text (its FindText and ReplaceText); the
    // program that has one overrides it; here it does nothing.
    virtual void OpenFindDialog(bool replace);

private:
    std::unique_ptr<svl::Printer> printer_;
    bool had_default_printer_ = false;
    std::uint16_t wait_depth_ = 0;
    std::uint16_t dialog_count_ = 0;
    std::uint16_t line_height_ = 0;
    MdiChildBase* active_doc_window_ = nullptr;
    const WorkbenchCommandLine* command_line_ = nullptr;
    ConfigFile* config_ = nullptr;
    UiSettings* ui_settings_ = nullptr;
};

// The application object alive as an ApplicationBase; null when there is
// none (or it is no ApplicationBase).
ApplicationBase* GetApplicationBase();

// True when the application's command line holds "DEVELOP": error
// messages then take their developer form.
bool IsDeveloperMode();

// The message hook of the window programs: `text` in an error box (window
// bits 528) over the application window.
void ShowHookMessage(const char* text);
