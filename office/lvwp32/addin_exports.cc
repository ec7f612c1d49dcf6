// The add-in's exports: the host calls wdAutoOpen when it loads the
// library and wdAutoRemove when it unloads it, and the commands by the
// names the add-in registered for its menu items.
#include <cstdint>
#include <memory>

#include "office/lvwp32/addin_services.h"
#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/addin_strings.h"
#include "office/lvwp32/progress_dialog.h"
#include "office/word_link/word_link.h"
#include "platform/ui/mfc/win_app.h"

namespace {

constexpr std::int16_t kNoSession = 112;
constexpr int kCannotCreateDialog = 126;

struct Addin {
    AddinStrings strings;
    std::unique_ptr<word::WordLink> link;
    std::unique_ptr<AddinState> state;
    bool started = false;
};

Addin& TheAddin() {
    static Addin addin;
    return addin;
}

// A translation run inside its progress dialog: 0, or the answer to the
// message that the dialog could not be shown.
std::int16_t RunCommand(int mode) {
    Addin& addin = TheAddin();
    const mfc::CToolkitScope toolkit;
    if (addin.state == nullptr || !toolkit.IsReady()) {
        return kNoSession;
    }
    ProgressDialog dialog(*addin.state, mode);
    if (dialog.DoModal() != 0) {
        return static_cast<std::int16_t>(addin.link->ShowMessage(kCannotCreateDialog, 0));
    }
    return 0;
}

} // namespace

extern "C" {

std::int16_t wdAutoOpen(std::int16_t document_id) {
    Addin& addin = TheAddin();
    if (addin.started) {
        return 0;
    }
    addin.started = true;
    mfc::KeepToolkitLoaded();
    addin.link = std::make_unique<word::WordLink>(document_id, AddinLinkServices(addin.strings));
    if (addin.link->Status() != 0) {
        return 0;
    }
    addin.state = std::make_unique<AddinState>(addin.link.get(), &addin.strings);
    if (addin.state->Status() != 0) {
        addin.link->ShowWordError(addin.state->Status(), 0);
        return 0;
    }
    if (const std::int16_t status = addin.state->InstallMenus(); status != 0) {
        addin.link->ShowWordError(status, 0);
        return 0;
    }
    return 1;
}

// Leaves no menu of the add-in behind and lets the host open the add-in
// again.
void wdAutoRemove() {
    Addin& addin = TheAddin();
    if (addin.state != nullptr) {
        addin.state->Remove();
    }
    addin.state.reset();
    addin.link.reset();
    addin.started = false;
}

std::int16_t VRNTranslateDirection() {
    Addin& addin = TheAddin();
    const mfc::CToolkitScope toolkit;
    if (addin.state == nullptr || !toolkit.IsReady()) {
        return kNoSession;
    }
    return static_cast<std::int16_t>(addin.state->DirectionCommand());
}

std::int16_t VRNTranslateOptions() {
    Addin& addin = TheAddin();
    const mfc::CToolkitScope toolkit;
    if (addin.state == nullptr || !toolkit.IsReady()) {
        return kNoSession;
    }
    return static_cast<std::int16_t>(addin.state->OptionsCommand());
}

std::int16_t VRNTranslateDocument() {
    return RunCommand(TranslationContext::kDocumentRun);
}

std::int16_t VRNTranslateSelection() {
    return RunCommand(TranslationContext::kSelectionRun);
}

std::int16_t VRNTranslateSentence() {
    return RunCommand(TranslationContext::kSentenceRun);
}

} // extern "C"
