#include "workbench/shell/language_pair_dialog.h"

#include "workbench/shell/translation_session.h"

namespace {

constexpr PairDialogControls kControls{1, 2, 4, 7, 8, 5, 6, 9};

} // namespace

LanguagePairDialog::LanguagePairDialog(svl::Window* parent, svl::ResId id,
                                       TranslationSession& session, std::int32_t sourceFilter)
    : PairDialogBase(parent, id, session, kControls, kHelpId) {
    bool details = Session().IsAnyServerReady();
    if (sourceFilter != 0) {
        // Engine details are shown only when some pair of that source
        // exists; the list holds the pairs of that source either way.
        if (details) {
            details = Session().FilterBySource(sourceFilter) > 0;
        }
        Session().FilterBySource(sourceFilter);
        ShowPairs(false, details, {&ok_, &cancel_, &help_});
        return;
    }
    const bool radio = Session().CountLanguagePairs() == 2 && Session().GetEngineCount() == 1;
    ShowPairs(radio, details, {&ok_, &cancel_, &help_});
}
