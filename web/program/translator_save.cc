// Translating the page the browser shows: its save through the bridge, the
// save's notifications and timer, the page's and its frames' translation.
#include <cstring>

#include "platform/file_system.h"
#include "platform/temp_file.h"
#include "platform/ui/mfc/tick_count.h"
#include "web/file_uri.h"
#include "web/frame_address.h"
#include "web/program/browser_kinds.h"
#include "web/program/program_strings.h"
#include "web/program/select_window_dlg.h"
#include "web/program/translator_window.h"

namespace {

constexpr std::int32_t kTranslated = 101;
constexpr std::int32_t kTextBuffer = 256;
constexpr const char* kContentType = "text/html";

// The frame table entry of `slot` when the record has one to fetch.
bool HasFrame(const TranslatePageOptions& options, int slot) {
    return options.framesEnabled != 0 && options.frameAddresses[slot][0] != '\0' &&
           options.frameLocalAddresses[slot][0] != '\0';
}

} // namespace

void CTranslatorWindow::OnTranslate() {
    // Between frames save_state_ drops back to kIdle while the pass goes on, so save_registered_,
    // set from StartSave until EndSave, is what keeps a second translation out.
    if (save_registered_ || save_state_ != kIdle) {
        ShowString(kTranslateTwiceString);
        return;
    }
    if (current_ == nullptr)
        return;
    CBrowserBridge& bridge = *current_;
    if (bridge.WBIsRunning() != 0) {
        ShowString(NotRunningString(bridge.Kind()));
        return;
    }
    std::uint32_t windows[kMaxBridgeWindows] = {};
    std::int32_t count = kMaxBridgeWindows;
    bridge.WBListWindows(windows, &count);
    if (count == 1) {
        bridge.window = windows[0];
    } else if (bridge.Kind() != 0) {
        bridge.window = 0xFFFFFFFFu;
        CSelectWindowDlg choice(this, bridge);
        if (choice.DoModal() != mfc::IDOK)
            return;
    } else {
        ShowString(kSeveralWindowsString);
    }
    GetBridgePage(bridge, bridge.window, page_address_, page_title_);
    // A fragment only names a place inside the page, so "page.html#part" is saved as "page.html".
    const std::size_t fragment = page_address_.find('#');
    if (fragment != std::string::npos)
        page_address_.erase(fragment);
    if (page_address_.empty())
        return;
    StartSave(page_address_);
}

// The directory is kept for later saves, while each save gets a file of its own. A failure on the
// way goes through EndSave, which also ends a frame pass, so callers have nothing to undo.
bool CTranslatorWindow::StartSave(const std::string& address) {
    if (private_directory_.empty())
        private_directory_ = platform::MakePrivateDirectory(std::string(), "pagevox");
    temp_path_ = private_directory_.empty()
                     ? std::string()
                     : platform::CreateUniqueFile(private_directory_, "htm", ".htm");
    if (temp_path_.empty()) {
        ShowString(kNoTemporaryFileString);
        EndSave();
        return false;
    }
    // The state is set before the bridge is called because a save can run to its end inside
    // WBSaveFile, and kBridgeBegin is accepted only in kSaveRequested.
    save_state_ = kSaveRequested;
    save_registered_ = true;
    saving_address_ = address;
    last_activity_ = mfc::GetTickCount();
    if (current_->WBSaveFile(address.c_str(), temp_path_.c_str()) != 0) {
        const std::string reason = current_->SaveError();
        EndSave();
        if (!reason.empty())
            MessageBox(SaveFailedText(address, reason));
        return false;
    }
    if (SetTimer(kSaveTimer, kSaveTimerPeriod) == 0) {
        EndSave();
        return false;
    }
    // A save that goes on after the bridge's call returned is served from
    // here, every few milliseconds, when the bridge has no descriptor for
    // the event loop to watch.
    if (save_state_ != kSaved && current_->ServedByCalls())
        SetTimer(kServeTimer, kServeTimerPeriod);
    return true;
}

// Only the order begin, progress any number of times, end is accepted. A notification out of turn
// is reported and leaves both the state and last_activity_ as they were, so it does not put off
// the question about a silent browser.
void CTranslatorWindow::OnBridgeNotification(std::int32_t notification, std::intptr_t parameter) {
    switch (notification) {
    case kBridgeBegin:
        if (save_state_ != kSaveRequested) {
            ShowString(kStrayBeginString);
            return;
        }
        save_state_ = kSaving;
        break;
    case kBridgeProgress:
        if (save_state_ != kSaving) {
            ShowString(kStrayProgressString);
            return;
        }
        save_progress_.SetReceived(parameter);
        break;
    case kBridgeEnd:
        if (save_state_ != kSaving) {
            ShowString(kStrayEndString);
            return;
        }
        // Nothing is translated here: the next kSaveTimer tick finds kSaved and does the work,
        // after the bridge's call has returned.
        save_state_ = kSaved;
        break;
    default:
        return;
    }
    last_activity_ = mfc::GetTickCount();
}

void CTranslatorWindow::OnTimer(std::uintptr_t id) {
    if (id == kSaveTimer && save_registered_) {
        OnSaveTimer();
    } else if (id == kServeTimer) {
        if (current_ != nullptr && current_->ServedByCalls())
            current_->WBProcessEvents();
    }
}

void CTranslatorWindow::OnSaveTimer() {
    if (save_state_ == kIdle) {
        ShowString(kInternalErrorString);
        return;
    }
    if (save_state_ == kSaved) {
        // Both timers stop before a message box or the translation can run, so the same saved file
        // is not handled twice. StartSave starts the timing afresh for the next frame.
        KillTimer(kSaveTimer);
        KillTimer(kServeTimer);
        save_progress_.Hide();
        const std::string failure = SaveFailure();
        // A page that was not saved ends the whole run; a frame that was not saved is only left
        // out, and the pass goes on.
        if (!failure.empty()) {
            MessageBox(SaveFailedText(saving_address_, failure));
            if (frame_pass_)
                NextFrame();
            else
                EndSave();
        } else if (frame_pass_) {
            TranslateSavedFrame();
        } else {
            TranslateSavedPage();
        }
        return;
    }
    // A save that takes longer than a tick shows how it goes, and can be
    // given up.
    if (!save_progress_.IsShown())
        save_progress_.Show(saving_address_);
    // last_activity_ moves with each accepted notification, so the limit measures silence and not
    // the length of the save: 21000 at a period of 500 is 42 ticks without news.
    if (asking_ || mfc::GetTickCount() - last_activity_ < kSilenceLimit)
        return;
    KillTimer(kSaveTimer);
    asking_ = true;
    const int answer = MessageBox(ProgramString(kSilentBrowserString), std::string(),
                                  mfc::MB_ICONERROR | mfc::MB_YESNO);
    asking_ = false;
    if (answer != mfc::IDYES || closing_) {
        EndSave();
        return;
    }
    last_activity_ = mfc::GetTickCount();
    SetTimer(kSaveTimer, kSaveTimerPeriod);
}

void CTranslatorWindow::TranslateSavedPage() {
    save_state_ = kIdle;
    if (!core_.Complete()) {
        EndSave();
        return;
    }
    // The record has to outlive this method: SaveNextFrame reads the frame table from it and each
    // frame is translated with the same record, until EndSave frees it.
    options_ = std::make_unique<TranslatePageOptions>();
    options_->browserKind = static_cast<std::uint16_t>(current_->Kind());
    const std::int32_t result =
        core_.PVTranslatePage(page_address_.c_str(), page_title_.c_str(), kContentType,
                              temp_path_.c_str(), options_.get());
    DeleteTemporaryFile();
    if (result != kTranslated) {
        EndSave();
        return;
    }
    char page[kTextBuffer] = {};
    core_.PVGetPageURL(page, kTextBuffer);
    result_ = page;
    frame_pass_ = true;
    // SaveNextFrame steps the slot before using it, so -1 makes it begin at slot 0.
    frame_slot_ = -1;
    if (!SaveNextFrame())
        FinishPage();
}

bool CTranslatorWindow::SaveNextFrame() {
    TranslatePageOptions& options = *options_;
    // The slot moves on before each test, so a frame that failed or was skipped is not tried
    // again. Each run of kMaxFrames slots is one level: slot 0 raises frameLevel, and so does slot
    // kMaxFrames.
    while (++frame_slot_ < TranslatePageOptions::kFrameSlots) {
        if (frame_slot_ % TranslatePageOptions::kMaxFrames == 0) {
            // Frames found in this level's pages are entered one level down.
            ++options.frameLevel;
            if (options.frameLevel <= options.maxLevel &&
                options.frameLevel < TranslatePageOptions::kMaxFrameLevels)
                options.frameIndex = -1;
        }
        if (!HasFrame(options, frame_slot_) ||
            !MayTranslateFrame(page_address_.c_str(), options.frameAddresses[frame_slot_]))
            continue;
        CDynString target;
        if (!PathFromFileUri(options.frameLocalAddresses[frame_slot_], target) ||
            std::strlen(target.GetStr()) >= TranslatePageOptions::kTextSize)
            continue;
        // A frame whose save cannot start ends the pass (StartSave said why).
        StartSave(options.frameAddresses[frame_slot_]);
        // True even when StartSave failed: EndSave has by then freed options_ and cleared result_,
        // so nothing is left for FinishPage to show.
        return true;
    }
    return false;
}

void CTranslatorWindow::TranslateSavedFrame() {
    TranslatePageOptions& options = *options_;
    CDynString target;
    PathFromFileUri(options.frameLocalAddresses[frame_slot_], target);
    std::strncpy(options.targetPath, target.GetStr(), TranslatePageOptions::kTextSize - 1);
    options.nonInteractive = 1;
    // The result is not looked at: a frame that cannot be translated does not hold up the others.
    core_.PVTranslatePage(options.frameAddresses[frame_slot_], page_title_.c_str(), kContentType,
                          temp_path_.c_str(), &options);
    NextFrame();
}

std::string CTranslatorWindow::SaveFailure() const {
    // The bridge's own reason comes first; the missing file is reported only when the bridge gives
    // none.
    std::string reason = current_ != nullptr ? current_->SaveError() : std::string();
    if (reason.empty() && !platform::IsRegularFile(temp_path_))
        reason = "el navegador no ha escrito la p\xE1gina";
    return reason;
}

void CTranslatorWindow::NextFrame() {
    // The file goes first, since StartSave puts a new path into temp_path_ and the old one would
    // be lost.
    DeleteTemporaryFile();
    save_state_ = kIdle;
    if (!SaveNextFrame())
        FinishPage();
}

void CTranslatorWindow::OnCancelSave() {
    // In kSaved the file phase is over, so a late cancel is ignored. During a frame pass a cancel
    // drops the whole page, as EndSave clears result_ before it is shown.
    if (save_state_ != kSaveRequested && save_state_ != kSaving)
        return;
    const std::string address = saving_address_;
    EndSave();
    MessageBox(SaveCancelledText(address));
}

void CTranslatorWindow::FinishPage() {
    if (!result_.empty())
        current_->WBShowFile(result_.c_str(), current_->window);
    EndSave();
}

void CTranslatorWindow::EndSave() {
    // The bridge is told to cancel only while a save is still under way, and before the temporary
    // file is deleted. A bridge may lack the function, hence the null test. The remaining steps
    // can be done in any state.
    if ((save_state_ == kSaveRequested || save_state_ == kSaving) && current_ != nullptr &&
        current_->WBCancelSave != nullptr)
        current_->WBCancelSave();
    KillTimer(kSaveTimer);
    KillTimer(kServeTimer);
    save_progress_.Hide();
    DeleteTemporaryFile();
    save_registered_ = false;
    save_state_ = kIdle;
    frame_pass_ = false;
    options_.reset();
    result_.clear();
}

void CTranslatorWindow::DeleteTemporaryFile() {
    if (!temp_path_.empty())
        platform::DeleteFileName(temp_path_);
    temp_path_.clear();
}
