#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_events.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/tool_window.h"
#include "workbench/workspace/sentence_fields.h"
#include "workbench/workspace/splitter.h"
#include "workbench/workspace/text_pane.h"

class CProjectDocument;
class InteractiveDialog;
class ComparisonDialog;
class TranslateProgressDialog;
class VoiceDialog;

// The document window of one project: the source text in the upper pane,
// the translation in the lower one, the two partnered, the splitter
// between them; the shared horizontal bar along the bottom and a vertical
// bar beside each pane, all placed by a layout manager. It
// owns the project document, the forward reference (the project's
// direction, used by the source pane and every translation) and a reversed
// copy for the translation pane, and the fields of the current sentence.
class ProjectWindow : public ToolWindow, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 3000;
    static constexpr std::uint16_t kSourcePaneId = 2;
    static constexpr std::uint16_t kTranslationPaneId = 3;
    static constexpr std::uint16_t kSplitterId = 4;
    static constexpr std::uint16_t kHorizontalBarId = 6;
    static constexpr std::uint16_t kSourceBarId = 3;
    static constexpr std::uint16_t kTranslationBarId = 5;
    static constexpr std::uint16_t kUntitledString = 15274;
    static constexpr std::uint16_t kChangedString = 15275;
    static constexpr std::uint16_t kKindNameString = 15559;
    static constexpr std::uint16_t kIcon = 261;
    // The closest the splitter comes to the top, and (with the horizontal
    // bar's height added) to the bottom.
    static constexpr std::int32_t kSplitterLimit = 64;
    // The menu bar and accelerator kinds of the project window.
    static constexpr int kMenuBar = 2;
    static constexpr int kAccelerators = 5;
    // The navigation commands: previous, next (the toolbar's too), first,
    // current and last sentence.
    static constexpr std::uint16_t kFirstSentenceCommand = 1404;
    static constexpr std::uint16_t kCurrentSentenceCommand = 1407;
    static constexpr std::uint16_t kLastSentenceCommand = 1408;
    static constexpr std::uint16_t kSaveCommand = 1204;
    static constexpr std::uint16_t kSaveAsCommand = 1205;
    // The save-as dialog's title; "%%" stands for the window's title.
    static constexpr std::uint16_t kSaveAsTitleString = 15262;
    // The status a developer's build appends to the title: five characters.
    static constexpr const char* kQaPassed = "   OK";
    static constexpr const char* kQaFailed = " fail";

    ProjectWindow(svl::WorkWindow* frame, const LanguagePairRef& pair,
                  std::unique_ptr<CProjectDocument> document);
    ~ProjectWindow() override;

    CProjectDocument& GetDocument() const { return *document_; }
    TextPane& GetSourcePane() { return *source_; }
    TextPane& GetTranslationPane() { return *translation_; }
    TextPane& GetActivePane() { return *active_pane_; }
    Splitter& GetSplitter() { return *splitter_; }
    SentenceFields& GetSentenceFields() { return *fields_; }
    std::int32_t GetCurrentSentence() const { return current_sentence_; }

    // The sentence fields take sentence `number`; false when it cannot be
    // sought.
    bool SetCurrentSentence(std::int32_t number);
    // The translation pane lays out from sentence `number` and selects it;
    // the document seeks it.
    void GoToSentence(std::int32_t number);
    // Both panes select sentence `number`, which becomes current.
    void SetSentenceBoth(std::int32_t number);
    // The active pane moves by `step` (-2 first, -1 previous, 0 current, 1
    // next, 2 last); the other pane follows; with DEVELOP the title shows
    // whether the sentence's translation matches its QA text.
    void MoveBySentences(int step);
    void CheckQaSentence();
    // The pair's name, a blank and the file name; unnamed, the name of the
    // file it was imported from, else "Sin título", a blank and the
    // program's next running number.
    void UpdateCaption();
    // The document, still without a name of its own, was imported from the
    // file `file_name`: the title shows it.
    void ShowImportedName(const std::string& file_name);
    // Both panes lay out and paint again.
    void ResetPanes();
    // Reads the project again from `path` (none: an empty project) into a
    // new document that takes the old one's place in the window and both
    // panes; its options go to both sessions; sentence 0 becomes current
    // and the source pane active. When the new document cannot be made
    // (low memory reported) or the file does not read (its error shown),
    // the window keeps the document it had: false.
    bool Reopen(const CDynString& path);
    // Saves the project under its name; unnamed, as SaveAs. False when it
    // was not saved (the error shown) or the dialog was cancelled.
    bool Save();
    // Saves the project under a name chosen in the save dialog, which it
    // keeps from then on.
    bool SaveAs();
    // With `ask` and the project modified, asks whether to save it first:
    // Yes saves (false when that fails or is cancelled), No goes on, Cancel
    // or a box that could not be shown keeps the window. True when the
    // window may close.
    bool QuerySaveClose(bool ask);

    // The commands of the menus, accelerators and toolbar
    // (project_window_commands.cc).
    //
    // The file commands: close, revert to the saved project (after
    // 15304), save the source or the translation as a document, import a
    // document's sentences (DEVELOP).
    static constexpr std::uint16_t kCloseCommand = 1203;
    static constexpr std::uint16_t kRevertCommand = 1207;
    static constexpr std::uint16_t kSaveSourceCommand = 1210;
    static constexpr std::uint16_t kSaveTranslationCommand = 1211;
    static constexpr std::uint16_t kImportCommand = 1221;
    static constexpr std::uint16_t kImportTitleString = 15257;
    static constexpr std::uint16_t kSaveSourceTitleString = 15258;
    static constexpr std::uint16_t kSaveTranslationTitleString = 15259;
    static constexpr std::uint16_t kImportQuestionString = 15291;
    static constexpr std::uint16_t kRevertQuestionString = 15304;
    // The clipboard's text is pasted up to this many bytes; longer text is
    // refused with 15286.
    static constexpr std::uint32_t kMaxPasteLength = 0x7FFF;
    static constexpr std::uint16_t kPasteTooLongString = 15286;
    // Resetting the selection's sentences, and every sentence.
    static constexpr std::uint16_t kResetSentenceCommand = 1613;
    static constexpr std::uint16_t kResetDocumentCommand = 1619;
    static constexpr std::uint16_t kResetSelectionString = 15290;
    static constexpr std::uint16_t kResetDocumentString = 15272;
    static constexpr std::uint16_t kSayCommand = 1711;
    // The toolbar's switch between the panes.
    static constexpr std::uint16_t kSwitchPaneCommand = 5024;

    // Marks the document modified, clears its undo list, and marks (`on`)
    // or unmarks the active pane's selected sentences literal; the
    // translation pane then goes to the first of them.
    void SetLiteralMark(bool on);
    // The speaking of the voice dialog: the active pane's selection (its
    // sentence to the end of the document when nothing is selected) in
    // the voice of that pane's language, sentence by sentence, without
    // codes; sentences between the first and the last become current in
    // both panes, the dialog's changed settings reach the voice between
    // sentences, and speaking stops at the first failure or Cancel. Both
    // panes then get their selections back.
    void SaySelection(VoiceDialog& dialog);

    // Printing (project_window_print.cc): the source, the translation, or
    // both line by line, each after PrintSetup.
    static constexpr std::uint16_t kPrintSourceCommand = 4001;
    static constexpr std::uint16_t kPrintTranslationCommand = 4002;
    static constexpr std::uint16_t kPrintLineByLineCommand = 4003;
    static constexpr std::uint16_t kPrintErrorString = 15550;
    // False (after 15315) without a default printer; otherwise the print
    // dialog over the window (bits 0x24: copies, no page range) for the
    // application's printer, whose copy count starts at 1 without
    // collation: false when cancelled, else true with the chosen copies.
    bool PrintSetup();
    // Prints the text of `kind` (0 source, 1 translation) laid out as its
    // pane lays it out, a third of an inch below each page's top and an
    // inch above its bottom, with the print status dialog; 15550 when the
    // job fails. Cancelling in the dialog ends the job at once with the
    // pages printed so far; so does low memory, after its warning.
    void PrintPane(int kind);
    // The same for the line-by-line print (InterleavedLayout), which
    // reports no failure.
    void PrintLineByLine();

    // Translation runs (project_window_translate.cc).
    //
    // 1601 translates the document's untranslated sentences in the run
    // dialog; 1602 the current sentence, or, when the source selection
    // spans several sentences, their untranslated ones in the run dialog
    // titled 15570.
    static constexpr std::uint16_t kTranslateDocumentCommand = 1601;
    static constexpr std::uint16_t kTranslateSentenceCommand = 1602;
    static constexpr std::uint16_t kOfString = 15520;
    static constexpr std::uint16_t kSentenceString = 15521;
    static constexpr std::uint16_t kNothingToTranslateString = 15317;
    static constexpr std::uint16_t kSentencesTitleString = 15570;
    static constexpr std::uint16_t kRunFailedString = 15571;
    // Writes leading text + translation text + trailing text of the
    // sentence fields as the translation of sentence `number` and the
    // detail text as its fourth text, and clears the document's undo list;
    // the translation pane's selection collapses first. Nothing is written
    // when the sentence cannot be sought.
    void StoreTranslation(std::int32_t number);
    // Translates the active pane's sentence anew, whatever it holds, and
    // shows it; the document is marked modified. An engine below interface
    // level 2 translates the plain source text.
    void TranslateSentence();
    // The run of a run dialog, whole in one call: each sentence with an
    // empty translation and visible source text, of the document or (during
    // a sentence-range run) of the source selection, is translated and
    // stored, the dialog showing "Oración n de m" and the share done, until
    // the last or Stop (the sentence in progress then keeps its empty
    // translation). 15317 when there is none. The translation pane paints
    // during the run only with the dialog's update box on. After a
    // document run, the bell with BELL_ON.
    void TranslateDocumentStep(TranslateProgressDialog& dialog);
    // The run dialog while a run goes on; null otherwise.
    TranslateProgressDialog* GetRunDialog() const { return run_dialog_; }
    // The comparison test of a developer's build: every sentence of kind 1
    // or 2 with visible source is translated anew as a run translates it,
    // stored, and counted as equal to its QA text or not, the dialog
    // showing "Oración n de m", the share done and both counts, until the
    // last or Stop. The QA texts stay as they are.
    void ComparisonStep(ComparisonDialog& dialog);
    // The comparison dialog over the document (15571 when it could not
    // start); the translation pane lays out anew after it.
    void RunComparison();

    // 1618: the interactive dialog on the current sentence
    // (project_window_interactive.cc), one at a time; the window does not
    // close while it is open.
    static constexpr std::uint16_t kInteractiveCommand = 1618;
    void OpenInteractiveDialog();
    // The interactive dialog while it is open; null otherwise.
    InteractiveDialog* GetInteractiveDialog() const { return interactive_dialog_; }
    // The forward reference itself (GetLanguagePair answers a copy with a
    // session of its own).
    const LanguagePairRef& GetForwardPair() const { return forward_; }

    // MdiChildBase.
    std::uint16_t GetWindowKind() const override { return kProjectWindowKind; }
    // Closes the window after QuerySaveClose with asking on: it is hidden
    // and the closed handler called with it. A closed window agrees to
    // close again without asking.
    bool Close() override;
    void SetClosedHdl(const svl::Link& handler) { closed_handler_ = handler; }
    bool Command(std::uint16_t command) override;
    void Activate() override;
    void Deactivate() override;
    // The project's items: saving, printing, the commands on the project;
    // paste while the clipboard holds text, undo when the document can,
    // cut, copy and delete with a selection in the active pane, "Revertir
    // a guardado" when the project has a name.
    void UpdateMenus() override;
    svl::Size GetMinimumSize() const override;
    CDynString GetDocumentPath() const override;
    svl::String GetSelectedText() const override;
    void FocusText() override;
    CharacterFormat GetFontAtCaret() const override;
    bool ApplyCharacterFormat(const CharacterFormat& format) override;
    // The word check runs in the active pane; restarting it begins it anew.
    bool SyncWordCheck(WordCheckRequest& request) override;
    void BeginWordCheck(WordCheckRequest& request) override;
    void NextUnknownWord(WordCheckRequest& request) override;
    void ChangeWord(WordCheckRequest& request) override;
    void ChangeWordAll(WordCheckRequest& request) override;
    void RestartWordCheck(WordCheckRequest& request) override;
    // Find and replace run in the active pane (project_window_find.cc),
    // which names itself and the scope in the report; the pane reported
    // with a selection is 0 for the source and 1 for the translation.
    std::int32_t FindText(const FindRequest& request, SearchAreaNames& report) override;
    std::int32_t ReplaceText(const FindRequest& request, SearchAreaNames& report) override;
    void GetDocumentRange(TextRange& range) const override;
    void GetSelectionRange(TextRange& range, std::int32_t& pane) const override;
    void SetSelectionRange(const TextRange& range) override;

    // ToolWindow.
    bool HasOptions() const override { return true; }
    std::unique_ptr<OptionSet> GetOptions() const override;
    void SetOptions(const OptionSet& options) override;
    svl::String GetKindName() const override;
    svl::String GetDocumentName() const override;
    svl::String GetFileName() const override { return GetDocumentName(); }
    bool HasLanguagePair() const override { return true; }
    LanguagePairRef GetLanguagePair() const override { return forward_; }
    // Both references get their own session of `pair`; the second is
    // turned to the reverse direction.
    void SetLanguagePair(const LanguagePairRef& pair) override;
    const LanguagePairRef& GetReversePair() const { return reverse_; }

    // WindowEventHandler: the panes and bars follow the window's size,
    // which is stored unless the window is minimised or maximised.
    void Resize() override;

private:
    void BuildLayout();
    void MakeFields();
    void Arrange();
    void OnPaneFocus(TextPane& pane);
    void OnSelect(TextPane& pane);
    void OnHorizontalScroll();
    void OnSplitterMoved();

    std::unique_ptr<CProjectDocument> document_;
    LanguagePairRef forward_;
    LanguagePairRef reverse_;
    std::unique_ptr<svl::ScrollBar> horizontal_bar_;
    std::unique_ptr<svl::ScrollBar> source_bar_;
    std::unique_ptr<svl::ScrollBar> translation_bar_;
    std::unique_ptr<TextPane> source_;
    std::unique_ptr<TextPane> translation_;
    std::unique_ptr<Splitter> splitter_;
    std::unique_ptr<LayoutManager> layout_;
    std::unique_ptr<SentenceFields> fields_;
    TextPane* active_pane_ = nullptr;
    std::int32_t current_sentence_ = 0;
    std::string imported_name_;
    svl::Link closed_handler_;
    bool closed_ = false;

    // The command of `command` under way; false for one the window does
    // not handle.
    bool RunCommand(std::uint16_t command);
    // One of the print commands, after PrintSetup.
    void RunPrintCommand(std::uint16_t command);
    // The active pane's selected text in a dictionary window of the pane's
    // direction (project_window_lookup.cc).
    void LookUpSelectedWord();
    // The active pane's selected text in a word search window of the
    // pane's direction (project_window_lookup.cc).
    void ShowSelectedWordInflections();
    // After a command: the document's error word, shown once.
    void ReportDocumentError();
    // 1301: the document's newest edit undone, its range selected in the
    // pane it was made in, which becomes the active one; the beep when
    // there is nothing to undo.
    void Undo();
    void Paste();
    void RevertToSaved();
    // 1210 (`kind` 0) and 1211 (kind 1): the text exported as the
    // document type chosen in the save dialog.
    void SaveTextAs(int kind);
    // 1221: the sentences of a document the filters read are appended.
    void ImportWithFilter();
    void ResetSentences();
    void ResetDocument();
    // 1711: the voice dialog speaking through SaySelection.
    void Say();
    // 1401 and 1402: the application's find dialog, in find or replace
    // mode (project_window_find.cc).
    void OpenFind(bool replace);
    // Whether the source pane is to be the active one when a command ends.
    bool source_active_after_command_ = true;
    // A command of this window is under way: another one is refused.
    bool busy_ = false;
    CDynString last_save_path_;
    CDynString last_import_path_;

    // Translation runs: the run dialog over the document or over the
    // source selection's sentences; 15571 when it could not start.
    void RunTranslation(bool selectionOnly);
    bool selection_only_ = false;
    TranslateProgressDialog* run_dialog_ = nullptr;

    InteractiveDialog* interactive_dialog_ = nullptr;

    // 1502: the paragraph dialog over the active pane's selection; 1403:
    // the go-to dialog (project_window_paragraph.cc).
    void ParagraphCommand();
    void GoToSentenceCommand();
    // 1501: the font dialog over the font of the active pane's selection;
    // what the user changed is applied to it (project_window_font.cc).
    void FontCommand();
    // The measures the paragraph dialog showed last, in tenths of an inch.
    ParagraphMetrics paragraph_tenths_;

    // The quality checks of a developer's build (project_window_qa.cc).
    // 1609: the sentences whose translation differs from their QA text go
    // into "qa.txt" of the data area, which the report viewer then shows.
    void WriteQaReport();
    // 1611: the current sentence's translation becomes its QA text, after
    // a question that shows the three texts.
    void AcceptTranslationAsQa();
    // 1612: every differing QA text becomes its translation, after a
    // question; the count changed is shown.
    void UpdateQaStrings();
    // One sentence of a run, the sentence fields' one, by its kind: kind 1
    // translated anew, another only handed to the engine; below interface
    // level 2 as plain text.
    void TranslateRunSentence(bool sentence_api, bool detail);
};
