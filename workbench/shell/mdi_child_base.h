#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/dyn_string.h"
#include "platform/ui/window.h"

class CListNode;
#include "workbench/shell/text_document.h"

// The kinds of document window (MdiChildBase::GetWindowKind).
constexpr std::uint16_t kPlainDocWindow = 0;
constexpr std::uint16_t kToolWindowKind = 1;
constexpr std::uint16_t kProjectWindowKind = 2;
constexpr std::uint16_t kLookupWindowKind = 1293;
constexpr std::uint16_t kWordSearchWindowKind = 4350;

// The toolbar's height, which the frame's output size leaves to the
// document windows.
constexpr std::int32_t kToolbarHeight = 31;

// The base of the document windows inside the main window. Made with a
// frame, a window is placed by the cascade (each new window the line
// height further right and down than the one before, starting again at the
// frame's edge), shown, and joins the list of live document windows until
// it is destroyed. Activating it makes it the application's active
// document window.
class MdiChildBase : public svl::MDIWindow {
public:
    MdiChildBase(svl::WorkWindow* frame, svl::ResId id);
    ~MdiChildBase() override;

    // True when the window could not join the live list.
    bool FailedToJoinList() const { return not_listed_; }

    void Activate() override;

    // The window's own operations, with their answers here.
    virtual std::uint16_t GetWindowKind() const { return kPlainDocWindow; }
    // True when the window carried out the menu or accelerator command.
    virtual bool Command(std::uint16_t) { return false; }
    virtual void UpdateMenus() {}
    virtual svl::Size GetMinimumSize() const { return {1, 1}; }
    // The text-document interface of find and replace and the word
    // explorer. A find or replace step answers 1 when it found (or
    // replaced), 0 when not, -1 when the window does not offer it; the
    // step's outcome goes to the second argument.
    virtual std::int32_t FindText(const FindRequest&, SearchAreaNames&) { return 0; }
    virtual std::int32_t ReplaceText(const FindRequest&, SearchAreaNames&) { return 0; }
    virtual svl::String GetSelectedText() const { return {}; }
    virtual void GetDocumentRange(TextRange&) const {}
    virtual void GetSelectionRange(TextRange&, std::int32_t&) const {}
    virtual void SetSelectionRange(const TextRange&) {}
    virtual bool SyncWordCheck(WordCheckRequest&) { return false; }
    virtual void BeginWordCheck(WordCheckRequest&) {}
    virtual void NextUnknownWord(WordCheckRequest&) {}
    virtual void ChangeWord(WordCheckRequest&) {}
    virtual void ChangeWordAll(WordCheckRequest&) {}
    virtual void RestartWordCheck(WordCheckRequest&) {}
    virtual CharacterFormat GetFontAtCaret() const { return {}; }
    virtual bool ApplyCharacterFormat(const CharacterFormat&) { return false; }
    virtual void FocusText() {}
    // The full path of the document the window shows; empty for none.
    virtual CDynString GetDocumentPath() const { return {}; }

private:
    // Its node in the live list; the node unlinks itself when it goes.
    std::unique_ptr<CListNode> entry_;
    bool not_listed_ = false;
};

// The live document windows, oldest first.
std::vector<MdiChildBase*> LiveDocWindows();
// True when `window` (which may be gone) is a live document window.
bool IsLiveDocWindow(const MdiChildBase* window);

// The cascade counter: how many steps the next window is placed from the
// frame's corner.
std::uint16_t GetCascadeCounter();
void SetCascadeCounter(std::uint16_t counter);
