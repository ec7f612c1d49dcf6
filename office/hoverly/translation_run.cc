/*
 * Translates a captured text by handing the server one scratch file and reading its answer from
 * another. TranslateText prepares the files and calls RunTranslation, which turns to
 * ChooseDirection when the connection or the direction is lacking, then opens a session and waits
 * for the progress dialog. The client in server_ is kept from run to run until Release, and the
 * chosen direction lives in the shared UtilityState, so later runs skip the direction dialog. A
 * failure is reported through message_ where it is found; callers further up only pass it on.
 */
#include "office/hoverly/translation_run.h"

#include <fstream>

#include "office/hoverly/clipboard_keeper.h"
#include "office/hoverly/run_dialogs.h"
#include "office/hoverly/utility_strings.h"
#include "platform/system_name.h"
#include "platform/temp_file.h"
#include "platform/ui/mfc/message_pump.h"

namespace hoverly {
namespace {

// The run's scratch directory and its two files, removed whatever path the
// run took.
class RunFiles {
public:
    RunFiles() : directory_(platform::MakePrivateDirectory("", "hoverly")) {}
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;
    ~RunFiles() {
        // Either name is still empty when the run stopped early. The files go first because the
        // directory can only be removed once it is empty.
        for (const std::string& file : {source, result}) {
            if (!file.empty())
                std::remove(platform::SystemName(file).c_str());
        }
        if (!directory_.empty())
            platform::RemoveEmptyDirectory(directory_);
    }

    // MakeUtilityTempFile: a new empty file "HV..." in the directory.
    std::string MakeFile() const {
        // An empty directory_ means no scratch directory could be made; the empty name carries
        // that to TranslateText, which reports it.
        return directory_.empty() ? std::string()
                                  : platform::CreateUniqueFile(directory_, "HV", ".tmp");
    }

    std::string source;
    std::string result;

private:
    std::string directory_;
};

// The text and one blank; false on a short write.
bool WriteSource(const std::string& path, const std::string& text) {
    std::ofstream file(platform::SystemName(path), std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.put(' ');
    // Closing flushes the buffer, so the state tested next also covers a write that fails only at
    // this point.
    file.close();
    return static_cast<bool>(file);
}

} // namespace

TranslationRun::TranslationRun(UtilityState& state, ServerConnector connect, UtilityMessage message)
    : state_(state), connect_(std::move(connect)), message_(std::move(message)) {}

int TranslationRun::ChooseDirection(mfc::CWnd* owner) {
    if (server_ == nullptr) {
        std::unique_ptr<mfc::CDialog> wait = MakeWaitBox(state_.options.language);
        wait->Create();
        // connect_ runs on this thread, so waiting events get their turn first, while the box can
        // still react to them.
        RunEventsFor(0);
        server_ = connect_();
        wait->DestroyWindow();
    }
    // server_ stays null after a failed connection, so the next call tries again.
    if (server_ == nullptr) {
        message_(kNoServerString);
        return 1;
    }
    DirectionDialog dialog(owner, *server_, state_.options.language, state_.currentDirection);
    if (dialog.DoModal() != 0)
        return 1;
    state_.currentDirection = dialog.chosen;
    // The whole caption, label and colon included, is held to 127 bytes; a long direction name
    // loses its end.
    state_.texts.directionCaption =
        (UiString(state_.options.language, kDirectionString, 128) + ": " + dialog.chosenText)
            .substr(0, 127);
    return 0;
}

bool TranslationRun::RunTranslation(mfc::CWnd* owner, const std::string& source,
                                    const std::string& result) {
    // A negative direction means none was chosen yet. After Release the direction is still known
    // but the client is gone, and the dialog comes up again because ChooseDirection is also what
    // connects.
    if ((state_.currentDirection < 0 || server_ == nullptr) && ChooseDirection(owner) != 0)
        return false;
    const std::int32_t session = server_->NewSession();
    if (session == -1) {
        message_(kCannotStartString);
        return false;
    }
    server_->SetDirection(session, state_.currentDirection);
    // The session is open from here on, so each way out has to close it.
    if (server_->TransDocStart(session, source, result) != 0) {
        server_->CloseSession(session);
        message_(kCannotReadTempString);
        return false;
    }
    ProgressDialog progress(owner, *server_, session, state_.options.language);
    if (!progress.Start()) {
        server_->CloseSession(session);
        message_(kNoDialogString);
        return false;
    }
    // The progress dialog's timer polls the run; the events go on meanwhile.
    while (!progress.Finished())
        mfc::WaitForMessage();
    // Closed before the outcome is looked at, so all the ends below share this one call.
    server_->CloseSession(session);
    switch (progress.End()) {
    case RunEnd::kDone:
        return true;
    case RunEnd::kServerFailed:
        message_(kCannotReadTempString);
        return false;
    case RunEnd::kOutOfRange:
        message_(kUnknownErrorString);
        return false;
    // Cancelling gives no message, unlike the two failures above.
    case RunEnd::kCancelled:
        return false;
    }
    return false;
}

bool TranslationRun::TranslateText(mfc::CWnd* owner, std::string text, const std::string& caption,
                                   const std::function<bool(const std::string&)>& replace) {
    RunFiles files;
    files.source = files.MakeFile();
    if (files.source.empty()) {
        message_(kNoTempFileString);
        return false;
    }
    // A text of 40000 bytes, for example, is cut to its first 32767.
    const bool cut = text.size() > kRunTextLimit;
    if (cut)
        text.resize(kRunTextLimit);
    if (!WriteSource(files.source, text)) {
        message_(kCannotWriteTempString);
        return false;
    }
    // Told only after the write succeeded, so a failed write shows one message and not two.
    if (cut)
        message_(kTooLongString);
    files.result = files.MakeFile();
    if (files.result.empty()) {
        message_(kNoTempFileString);
        return false;
    }
    if (!RunTranslation(owner, files.source, files.result))
        return false;

    // Opened at its end, so that tellg below gives the file's size.
    std::ifstream file(platform::SystemName(files.result), std::ios::binary | std::ios::ate);
    if (!file) {
        message_(kCannotOpenTempString);
        return false;
    }
    const std::streamoff length = file.tellg();
    // A result of 50000 bytes is read up to 32767 and the user is told; an empty one passes as a
    // result of length 0 and is still shown.
    const bool longResult = length > static_cast<std::streamoff>(kRunTextLimit);
    std::string translation(static_cast<std::size_t>(longResult ? kRunTextLimit : length), '\0');
    file.seekg(0);
    if (!file.read(translation.data(), static_cast<std::streamsize>(translation.size()))) {
        message_(kCannotReadTempString);
        return false;
    }
    if (longResult)
        message_(kTooLongString);
    const std::string title =
        (UiString(state_.options.language, kTranslationOfString) + caption).substr(0, 255);
    ResultDialog dialog(title, translation, state_.options.language, replace, message_);
    // The dialog's answer does not matter: the result was shown, which is what true means. The
    // scratch files stay until it closes, as `files` lives to the end of this method.
    dialog.DoModal();
    return true;
}

// Does nothing without a client. The direction in state_ is kept, and a later ChooseDirection
// connects anew.
void TranslationRun::Release() {
    if (server_ != nullptr)
        server_->Close();
    server_.reset();
}

} // namespace hoverly
