#pragma once

#include <cstdint>
#include <memory>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "documents/text_range.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_events.h"
#include "workbench/editing/rule_text_edit.h"
#include "workbench/shell/bitmap_button.h"
#include "workbench/shell/hint_list_box.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/tool_window.h"

class CompileAllDialog;

// The rule editor (window 1500, "Editor de reglas"): the rule sets of one
// language pair's rule base are opened by group or key, edited, saved with
// their procedure, phase and keys, compiled one by one or all together,
// and deleted. The editor holds the edit lock of the rule set it shows and
// releases it when it opens another one or closes. Only one editor lives
// at a time (IsRuleEditorOpen). The procedure and phase lists drop down,
// each as wide as its longest entry.
class RuleEditor : public ToolWindow, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 1500;
    // Button, list and field numbers under the window.
    static constexpr std::uint16_t kAddButton = 50;
    static constexpr std::uint16_t kEditButton = 51;
    static constexpr std::uint16_t kCompileButton = 52;
    static constexpr std::uint16_t kDeleteButton = 53;
    static constexpr std::uint16_t kRuleText = 54;
    static constexpr std::uint16_t kOptimizeButton = 56;
    static constexpr std::uint16_t kCompileAllButton = 57;
    static constexpr std::uint16_t kKeysLabel = 58;
    static constexpr std::uint16_t kKeysField = 59;
    static constexpr std::uint16_t kPhaseList = 61;
    static constexpr std::uint16_t kProcedureList = 62;

    RuleEditor(svl::WorkWindow* frame, const LanguagePairRef& pair);
    ~RuleEditor() override;

    // Runs once the window agreed to close, so that its owner lets it go.
    void SetClosedHdl(svl::Link handler) { closed_handler_ = std::move(handler); }

    bool Close() override;
    bool Command(std::uint16_t id) override;
    void UpdateMenus() override;
    void Activate() override;
    void Deactivate() override;
    void Resize() override;
    svl::Size GetMinimumSize() const override;
    // The find dialog's step: FindPattern from the caret for a new search,
    // from the text's start when the search passes over its end, and then
    // no further than where it began; the window names itself in the
    // report. Replacing is not offered.
    std::int32_t FindText(const FindRequest& request, SearchAreaNames& report) override;
    std::int32_t ReplaceText(const FindRequest&, SearchAreaNames&) override { return -1; }
    bool HasLanguagePair() const override { return true; }
    LanguagePairRef GetLanguagePair() const override { return pair_; }

    // Takes the edit lock of `name` and shows it; false (1511 shown when
    // another editor holds it) leaves the editor as it was.
    bool OpenRuleSetForEditing(const CWideString& name);
    // The Add button (a new rule set) and save-as.
    void AddRuleSet(bool saveAs);
    // Stores the rule set with its procedure, phase and keys; true when
    // stored or nothing was to be stored.
    bool SaveRuleSet();
    // Compiles `name`; false after a compile error, shown with its line,
    // the caret put on that line of the rule set's text.
    bool CompileRuleSet(const CWideString& name);
    // The work of the compile-all dialog.
    void CompileAllStep(CompileAllDialog& dialog);
    // The find of the text-document interface: `pattern` looked for from
    // one character after the selection's start (rule_text_search.h); a
    // match is selected and true.
    bool FindPattern(const svl::String& pattern);
    // The same from `start`, for a match that ends at or before `end` (-1:
    // anywhere); `match` takes the selected match's offsets (sentence 0).
    bool FindPatternFrom(const svl::String& pattern, std::int32_t start, std::int32_t end,
                         CTextRange& match);

    // The button of number `id` (kAddButton … kCompileAllButton).
    const BitmapButton& GetButton(std::uint16_t id) const;

    const CWideString& GetRuleSetName() const { return name_; }
    const CWideString& GetGroup() const { return group_; }
    bool IsModified() const { return modified_; }

private:
    void EditRuleSet();
    void CompileShown();
    void CompileAll();
    void DeleteShown();
    bool QuerySaveModified();
    void MarkModified();
    void Empty();
    void ShowTitle();
    void SetRuleText(const svl::String& text);
    void ReleaseLock();
    void BuildLayout();
    void EnableHints(bool enable);
    bool HasEngine() const { return !pair_.IsEmpty(); }

    BitmapButton add_;
    BitmapButton edit_;
    BitmapButton compile_;
    BitmapButton compile_all_;
    BitmapButton delete_;
    ToolButton optimize_;
    HintListBox procedures_;
    HintListBox phases_;
    svl::FixedText keys_label_;
    svl::Edit keys_;
    RuleTextEdit text_;
    LayoutManager layout_;
    LanguagePairRef pair_;
    CWideString name_;
    CWideString group_;
    svl::Link closed_handler_;
    bool developer_;
    bool open_ = false;
    bool modified_ = false;
    bool new_ = false;
    bool suppress_marking_ = false;
    bool closed_ = false;
};

// True while a rule editor lives.
bool IsRuleEditorOpen();
