#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "workbench/shell/history_combo_box.h"
#include "workbench/shell/plain_button.h"
#include "workbench/workspace/find_state.h"
#include "workbench/workspace/find_steps.h"

class MdiChildBase;

// The find and replace dialog (modeless, resource 264, "Buscar" or
// "Reemplazar") over the application's FindState, for the active document
// window. The find box and the replace box keep the recent texts; in find
// mode the replace row is empty and "~Reemplazar..." switches to replace
// mode. Closing only hides it: the application keeps it for its whole
// run. Each button's step is FindSteps'.
class CFindUI : public svl::ModelessDialog {
public:
    static constexpr std::uint16_t kResource = 264;
    static constexpr std::uint16_t kFindLabel = 11;
    static constexpr std::uint16_t kFindBox = 12;
    static constexpr std::uint16_t kReplaceLabel = 21;
    static constexpr std::uint16_t kReplaceBox = 20;
    static constexpr std::uint16_t kDirectionGroup = 15;
    static constexpr std::uint16_t kUpButton = 10;
    static constexpr std::uint16_t kDownButton = 16;
    static constexpr std::uint16_t kSelectionOnlyBox = 17;
    static constexpr std::uint16_t kMatchCaseBox = 13;
    static constexpr std::uint16_t kWholeWordBox = 14;
    static constexpr std::uint16_t kFindNextButton = 1;
    static constexpr std::uint16_t kReplaceModeButton = 18;
    static constexpr std::uint16_t kReplaceButton = 23;
    static constexpr std::uint16_t kReplaceAllButton = 24;
    static constexpr std::uint16_t kCancelButton = 2;
    static constexpr std::uint16_t kCloseButton = 22;
    static constexpr std::uint16_t kHelpButton = 19;
    // The title in find mode.
    static constexpr std::uint16_t kFindTitleString = 15535;
    // The help contexts of the two modes.
    static constexpr std::int32_t kFindHelp = 3;
    static constexpr std::int32_t kReplaceHelp = 4;

    CFindUI(svl::Window* parent, FindState& state, bool replace);

    // Shows the dialog centred, in find or replace mode, with the focus in
    // its find box.
    void Open(bool replace);
    // Find mode hides the replace row and the replace buttons and shows
    // "~Reemplazar..."; replace mode the other way round. Nothing happens
    // in the mode the dialog is in.
    void SetReplaceMode(bool replace);
    bool IsReplaceMode() const { return replace_mode_; }

    // The buttons' actions.
    void FindNext();
    void Replace();
    void ReplaceAll();
    // The direction and check boxes go to the options; the dialog hides.
    void Close();

private:
    void Arrange();
    // The texts and options of the controls into the state's options.
    void ReadOptions();
    // The next step begins a new search; the boxes take the accent key of
    // the active project's source language.
    void MakeNew();
    void UpdateButtons();
    // After a step: the texts at the top of the lists, the focus back here.
    void AfterStep(bool replacing);
    MdiChildBase* ActiveWindow() const;

    FindState& state_;
    FindSteps steps_;
    svl::FixedText find_label_;
    HistoryComboBox find_box_;
    svl::FixedText replace_label_;
    HistoryComboBox replace_box_;
    svl::GroupBox direction_;
    svl::RadioButton up_;
    svl::RadioButton down_;
    svl::CheckBox selection_only_;
    svl::CheckBox match_case_;
    svl::CheckBox whole_word_;
    PlainButton find_next_;
    svl::PushButton replace_mode_button_;
    svl::PushButton replace_;
    svl::PushButton replace_all_;
    svl::PushButton cancel_;
    svl::PushButton close_;
    svl::PushButton help_;
    bool replace_mode_ = false;
    // The window whose source language gave the boxes their accent key.
    const MdiChildBase* accent_window_ = nullptr;
};
