/*
 * Builds the pair dialog with one extra button, which sets a flag and ends the dialog with 1; the
 * caller reads the flag afterwards to tell a quick translation from a plain OK.
 */
#include "workbench/shell/open_project_dialog.h"

#include "workbench/shell/translation_session.h"

namespace {

constexpr PairDialogControls kControls{1, 2, 5, 8, 9, 6, 7, 10};
constexpr std::uint16_t kQuickTranslationButton = 3;

} // namespace

OpenProjectDialog::OpenProjectDialog(svl::Window* parent, svl::ResId id,
                                     TranslationSession& session)
    : PairDialogBase(parent, id, session, kControls, kHelpId),
      quick_(this, {svl::ResType::kPushButton, kQuickTranslationButton}) {
    quick_.SetClickHdl([this](void*) {
        quick_translation_ = true;
        EndDialog(1);
        return 0L;
    });
    const bool details = Session().IsAnyServerReady();
    // The session is asked for its counts only when no details are shown.
    const bool radio =
        !details && Session().CountLanguagePairs() == 2 && Session().GetEngineCount() == 1;
    ShowPairs(radio, details, {&ok_, &quick_, &cancel_, &help_});
}
