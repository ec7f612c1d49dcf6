#pragma once

#include <cstdint>

#include "workbench/shell/pair_dialog_base.h"

// "Seleccione traductor" (resource 290): the user chooses the language pair
// of a new project, a dictionary tool or the rule editor. With a source
// language filter (a Windows language identifier) the list holds only the
// pairs of that source; without one, two radio buttons when the session
// counts exactly two pairs of one engine, else the list of every pair.
// "A~yuda" shows the workbench's help file at help id 1.
class LanguagePairDialog : public PairDialogBase {
public:
    static constexpr std::uint16_t kResource = 290;
    static constexpr std::uint16_t kHelpId = 1;

    LanguagePairDialog(svl::Window* parent, svl::ResId id, TranslationSession& session,
                       std::int32_t sourceFilter);
};
