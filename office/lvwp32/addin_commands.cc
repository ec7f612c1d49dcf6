// The add-in's two dialog commands: the choice of the language pair and
// the translation settings.
#include "core/ansi_string.h"
#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/pair_dialog.h"
#include "office/lvwp32/settings_dialog.h"
#include "office/lvwp32/translator_backends.h"

namespace {

constexpr std::int32_t kNoSession = 112;
constexpr int kCannotCreateDialog = 126;
constexpr int kServerNotFound = 127;
constexpr int kServerNotResponding = 128;

bool SameName(TranslatorDirectory& directory, std::int32_t first, std::int32_t other) {
    const CAnsiString a = directory.ServerName(first);
    const CAnsiString b = directory.ServerName(other);
    return std::string(a.GetData(), a.GetLength()) == std::string(b.GetData(), b.GetLength());
}

} // namespace

// Answers 0 without a server, 1 for one server with exactly two pairs, 2 for one server with
// another number of pairs or several servers that share one name, and 3 when names differ.
int AddinState::DirectionDialogKind() {
    DirectoryHandle directory = OpenDirectory(context_);
    if (directory == nullptr || directory->ServerCount() == 0) {
        return 0;
    }
    const std::int32_t count = directory->ServerCount();
    if (count == 1) {
        return directory->PairCount(0) == 2 ? 1 : 2;
    }
    // Comparing with record 0 is enough to prove all names equal: with A, A, B the loop stops at
    // record 2 and answers 3.
    for (std::int32_t record = 1; record < count; ++record) {
        if (!SameName(*directory, 0, record)) {
            return 3;
        }
    }
    return 2;
}

std::int32_t AddinState::DirectionCommand() {
    const int kind = DirectionDialogKind();
    if (kind == 0) {
        link_->ShowMessage(kServerNotFound, 0);
    } else {
        const PairDialog::Kind kinds[] = {PairDialog::Kind::kChoice, PairDialog::Kind::kList,
                                          PairDialog::Kind::kServerList};
        // kind is 1 to 3 here, so kind - 1 stays inside the array.
        PairDialog dialog(kinds[kind - 1], context_);
        const int answer = dialog.DoModal();
        if (answer == -1) {
            link_->ShowMessage(kCannotCreateDialog, 0);
        } else if (context_.direction != context_.labelled_direction) {
            // Apart from -1 the answer does not matter here, so a changed direction is relabelled
            // even after a cancel. A missing session is reported only when the direction already
            // matches its label.
            RelabelDirection();
        } else if (answer == 1 && !context_.HasSession()) {
            context_.CloseConnection();
            link_->ShowMessage(kServerNotResponding, 0);
        }
    }
    // The session decides, not the dialog: a cancel with a session already open still answers 0.
    return context_.HasSession() ? 0 : kNoSession;
}

std::int32_t AddinState::OptionsCommand() {
    // The direction dialog runs first only when there is no session; with one open, && skips it.
    if (!context_.HasSession() && DirectionCommand() != 0) {
        return kNoSession;
    }
    WordSettingsDialog dialog(context_);
    if (dialog.DoModal() == -1) {
        link_->ShowMessage(kCannotCreateDialog, 0);
        return kNoSession;
    }
    return 0;
}
