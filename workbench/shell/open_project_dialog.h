#pragma once

#include <cstdint>

#include "workbench/shell/pair_dialog_base.h"

// "Abrir" (resource 291, titled by its caller): the language pair of a
// document that is no project. "~Traducción rápida" asks for a quick
// translation: it sets the flag and ends the dialog with OK. Radio buttons
// when no engine details are shown and the session counts exactly two
// pairs of one engine, else the list. "A~yuda" shows the workbench's help
// file at help id 2.
class OpenProjectDialog : public PairDialogBase {
public:
    static constexpr std::uint16_t kResource = 291;
    static constexpr std::uint16_t kHelpId = 2;

    OpenProjectDialog(svl::Window* parent, svl::ResId id, TranslationSession& session);

    bool IsQuickTranslation() const { return quick_translation_; }

private:
    svl::PushButton quick_;
    bool quick_translation_ = false;
};
