#pragma once

#include <cstdint>
#include <optional>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/layout_manager.h"

// "Fijar punto de interrupción" (resource 289): the debugger's breakpoint,
// a rule procedure chosen by its group. The groups of the rule base are
// listed but the phrase assistant's (names holding "~PWGrp#", and its
// template group); the group that holds the run's breakpoint is selected
// with its procedures. "~Aceptar" (or a double click on a procedure) sets
// the chosen procedure as the run's breakpoint; "~Borrar" clears it;
// "Cancelar" leaves it as it was. The dialog works through its own copy of
// the reference, whose session shares the debugger's run.
class OpenProcedureDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 289;
    static constexpr std::uint16_t kProcedureList = 1;
    static constexpr std::uint16_t kAcceptButton = 2;
    static constexpr std::uint16_t kCancelButton = 3;
    static constexpr std::uint16_t kGroupList = 4;
    static constexpr std::uint16_t kGroupCaption = 5;
    static constexpr std::uint16_t kProcedureCaption = 6;
    static constexpr std::uint16_t kHelpButton = 7;
    static constexpr std::uint16_t kClearButton = 8;
    static constexpr std::uint16_t kBreakCaption = 9;
    static constexpr std::uint16_t kBreakText = 10;

    OpenProcedureDialog(svl::Window* parent, const LanguagePairRef& pair);

    // The breakpoint the user settled: the procedure accepted, the empty
    // text after "~Borrar"; nothing when neither happened.
    const std::optional<CWideString>& GetChosenBreakpoint() const { return chosen_; }

private:
    void Arrange();
    void FillGroups();
    // The group's procedures in the procedure list (with an engine); the
    // one equal to the selected procedure is selected.
    void ListProcedures(const CWideString& group);
    void OnGroupSelected();
    void OnProcedureSelected();
    void Accept();
    void Clear();
    void ShowBreakpoint();
    bool HasEngine() const { return !pair_.IsEmpty(); }
    void SetBreak(const CWideString& procedure) const;

    svl::ListBox groups_;
    svl::ListBox procedures_;
    svl::FixedText group_caption_;
    svl::FixedText procedure_caption_;
    svl::FixedText break_caption_;
    svl::FixedText break_text_;
    svl::PushButton accept_;
    svl::PushButton cancel_;
    svl::PushButton help_;
    svl::PushButton clear_;
    LayoutManager layout_;
    LanguagePairRef pair_;
    CWideString group_;
    CWideString procedure_;
    // The run's breakpoint when the dialog opened, put back on Cancel.
    CWideString original_;
    std::optional<CWideString> chosen_;
};
