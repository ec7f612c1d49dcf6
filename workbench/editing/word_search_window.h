#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "model/trans_choice_ref.h"
#include "platform/ui/window_events.h"
#include "workbench/editing/word_search_content.h"
#include "workbench/shell/tool_window.h"

constexpr svl::ResId kWordSearchWindowId{svl::ResType::kMDIWindow, kWordSearchWindowKind};

// The word search window in the workbench's frame: a tool window hosting
// the word search content. It joins the list of open word search windows
// while it lives, and keeps its size in the settings.
class WordSearchWindow : public ToolWindow, public svl::WindowEventHandler {
public:
    WordSearchWindow(svl::WorkWindow* frame, const LanguagePairRef& pair);
    ~WordSearchWindow() override;

    WordSearchContent& Content() { return content_; }
    bool LookUpWord(const CDynString& word, bool message) {
        return content_.LookUpWord(word, message);
    }

    void Resize() override;
    void Activate() override;
    void Deactivate() override;
    bool Close() override;
    std::uint16_t GetWindowKind() const override { return kWordSearchWindowKind; }
    bool Command(std::uint16_t id) override;
    void UpdateMenus() override;
    svl::Size GetMinimumSize() const override;
    bool HasLanguagePair() const override { return true; }
    LanguagePairRef GetLanguagePair() const override { return content_.GetLanguagePair(); }
    void SetLanguagePair(const LanguagePairRef& pair) override { content_.SetLanguagePair(pair); }
    svl::String GetKindName() const override;

private:
    WordSearchContent content_;
    bool sized_ = false;
    bool closed_ = false;
};

// Where the functions below open their windows: the frame, which owns each
// new window (`adopt`) until it closes (`release`). The program sets it
// once its main window stands.
struct WordSearchWindowPlace {
    svl::WorkWindow* frame = nullptr;
    std::function<void(std::unique_ptr<MdiChildBase>)> adopt;
    std::function<void(MdiChildBase*)> release;
};
void SetWordSearchWindowPlace(WordSearchWindowPlace place);

// A new window of the pair, always.
WordSearchWindow* OpenWordSearchWindow(const LanguagePairRef& pair);
// The first open window of an equivalent pair, else a new one, looking the
// word up with a message when it is unknown.
WordSearchWindow* ShowWordSearchWindow(const LanguagePairRef& pair, const CDynString& word);
// The first open window of an equivalent pair, else a new one, brought to
// the top and showing the reading's candidate (1-based), its root in the
// search box.
WordSearchWindow* ShowInflectionsOfReading(const LanguagePairRef& pair,
                                           const CTransChoiceRef& reading, std::uint16_t candidate);
// The first open window whose pair is equivalent to `pair`; null when none.
WordSearchWindow* FindWordSearchWindow(const LanguagePairRef& pair);
std::uint32_t CountWordSearchWindows();
