#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/window_events.h"
#include "workbench/editing/lookup_content.h"
#include "workbench/shell/tool_window.h"

constexpr svl::ResId kLookupWindowId{svl::ResType::kMDIWindow, kLookupWindowKind};

// The dictionary window in the workbench's frame: a tool window hosting
// the lookup content. It joins the list of open lookup windows while it
// lives, and keeps its size in the settings.
class LookupWindow : public ToolWindow, public svl::WindowEventHandler {
public:
    LookupWindow(svl::WorkWindow* frame, const LanguagePairRef& pair, int mode);
    ~LookupWindow() override;

    LookupContent& Content() { return content_; }
    bool LookUpWord(const CDynString& word, bool message) {
        return content_.LookUpWord(word, message);
    }
    bool MatchesPair(const LanguagePairRef& pair, int mode) const {
        return content_.MatchesPair(pair, mode);
    }
    bool IsEditMode() const { return content_.IsEditMode(); }
    void AddWord() { content_.AddWord(); }

    void Resize() override;
    void Activate() override;
    void Deactivate() override;
    bool Close() override;
    std::uint16_t GetWindowKind() const override { return kLookupWindowKind; }
    bool Command(std::uint16_t id) override;
    void UpdateMenus() override;
    svl::Size GetMinimumSize() const override;
    bool HasLanguagePair() const override { return true; }
    LanguagePairRef GetLanguagePair() const override { return content_.GetLanguagePair(); }
    void SetLanguagePair(const LanguagePairRef& pair) override { content_.SetLanguagePair(pair); }
    svl::String GetKindName() const override;

private:
    LookupContent content_;
    bool sized_ = false;
    bool closed_ = false;
};

// Where the functions below open their windows: the frame, which owns
// each new window (`adopt`) until it closes (`release`), how many language
// pairs the session offers, and the help the windows show. The program
// sets it once its main window stands.
struct LookupWindowPlace {
    svl::WorkWindow* frame = nullptr;
    std::function<void(std::unique_ptr<MdiChildBase>)> adopt;
    std::function<void(MdiChildBase*)> release;
    std::function<std::int32_t()> count_pairs;
    std::function<void(std::int32_t)> show_help;
};
void SetLookupWindowPlace(LookupWindowPlace place);

// A window on the word: with `reuse`, an open window of an equivalent pair
// that is not editing; else a new one.
LookupWindow* ShowInLookupWindow(const LanguagePairRef& pair, const CDynString& word, bool message,
                                 bool reuse);
// The same for adding a word: a window found takes the word and starts
// adding unless it is already editing.
LookupWindow* ShowInEditWindow(const LanguagePairRef& pair, const CDynString& word, bool message,
                               bool reuse);
// A new window looking the word up (1302 when there are too many already).
LookupWindow* CreateLookupWindow(const LanguagePairRef& pair, int mode, const CDynString& word,
                                 bool message);
// At least twice as many open windows as the session has pairs.
bool TooManyLookupWindows();
LookupWindow* FindLookupWindow(const LanguagePairRef& pair, int mode);
std::uint32_t CountLookupWindows();
