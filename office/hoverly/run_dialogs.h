#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "office/hoverly/translation_server.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/progress_bar.h"
#include "platform/ui/mfc/text_box.h"

// The dialogs of a translation run, each in the six interface languages
// (template family and language letter): the wait box while the server
// loads, the direction list, the progress box, the result and the box
// shown while the result prints.

namespace hoverly {

enum RunDialogId : int {
    kWaitBoxDialog = 1101,
    kDirectionBoxDialog = 1102,
    kProgressBoxDialog = 1103,
    kTranslationBoxDialog = 1104,
    kAbortDialog = 1106,
};

enum RunControlId : int {
    kMessageStatic = 111,
    kDirectionList = 110,
    kProgressBar = 112,
    kResultText = 106,
    kReplaceButton = 107,
    kCopyButton = 108,
    kPrintButton = 109,
};

// "WaitBox": shown modeless while the server loads.
std::unique_ptr<mfc::CDialog> MakeWaitBox(std::int32_t language);

// "DirectionBox": the server's directions as "source\target" in the
// interface language, the current one (or the first) selected. DoModal
// answers 0 for OK (the chosen index in `chosen`, its text in
// `chosenText`) and 1 for Cancel.
class DirectionDialog : public mfc::CDialog {
public:
    DirectionDialog(mfc::CWnd* owner, TranslationServer& server, std::int32_t language,
                    int current);
    int chosen = -1;
    std::string chosenText;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    TranslationServer& server_;
    std::int32_t language_;
    int current_;
};

// How a run's polling ended.
enum class RunEnd { kDone, kCancelled, kServerFailed, kOutOfRange };

// "ProgressBox", modeless: polls TransDocContinue every 50 ms of the
// layer's clock and shows the percentage in a bar; Cancel aborts the run
// on the server. Finished() once the run ended, End() says how.
class ProgressDialog : public mfc::CDialog {
public:
    ProgressDialog(mfc::CWnd* owner, TranslationServer& server, std::int32_t session,
                   std::int32_t language);
    // Shows the dialog and starts polling.
    bool Start();
    bool Finished() const { return finished_; }
    RunEnd End() const { return end_; }

protected:
    // The bar, at 0 percent.
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Finish(RunEnd end);

    TranslationServer& server_;
    std::int32_t session_;
    RunEnd end_ = RunEnd::kCancelled;
    bool finished_ = false;
    std::unique_ptr<mfc::CProgressBar> bar_;
};

// "Abort", modeless, while a print job runs: any command (its button,
// Return, Escape) asks the job to stop; its close box does nothing.
class AbortDialog : public mfc::CDialog {
public:
    AbortDialog(mfc::CWnd* owner, std::int32_t language);
    bool Aborted() const { return aborted_; }
    bool OnCommand(int id, int code) override;

private:
    bool aborted_ = false;
};

// "TranslationBox": the result in a text box (selected whole), resizable
// down to 230 by 100 dialog units, with
// Replace (`replace` with the selected text, or the whole text when none is
// selected; the dialog ends when it answers true), Copy (the same text to
// the clipboard, and the dialog ends), Print (the whole text, named by the
// dialog's title; the dialog stays) and Cancel.
class ResultDialog : public mfc::CDialog {
public:
    ResultDialog(const std::string& caption, const std::string& text, std::int32_t language,
                 std::function<bool(const std::string&)> replace, std::function<void(int)> message);
    mfc::CTextBox& TextBox() { return *textBox_; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    // The text box takes the room the row of buttons at the bottom leaves;
    // Cancel keeps to the right edge.
    void OnSize(int width, int height) override;

private:
    std::string ChosenText() const;

    std::string text_;
    std::function<bool(const std::string&)> replace_;
    std::int32_t language_;
    std::function<void(int)> message_;
    std::unique_ptr<mfc::CTextBox> textBox_;
};

} // namespace hoverly
