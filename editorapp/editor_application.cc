/*
 * Runs the dictionary editor from start-up to exit and owns its session, settings, accelerator
 * tables and windows. Main makes these in turn, lets the user choose a language pair, opens the
 * first window and enters the event loop. Windows live in windows_ and are found again by their
 * language pair; a closed one moves to released_ until an idle handler frees it, and the last one
 * to close ends the loop. Shutdown takes everything down in a fixed order and can be called again,
 * as the destructor does after Main.
 */
#include "editorapp/editor_application.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/message_hook.h"
#include "editorapp/editor_lookup_window.h"
#include "editorapp/editor_word_search_window.h"
#include "platform/ui/accelerator.h"
#include "platform/ui/help.h"
#include "workbench/editing/dictionary_window_keys.h"
#include "workbench/editing/entry_editor_keys.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/edition_language.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/program_start.h"
#include "workbench/shell/splash_window.h"
#include "workbench/shell/translation_session.h"
#include "workbench/shell/workbench_command_line.h"

EditorApplication::EditorApplication(std::string programDirectory, SessionFactory makeSession)
    : program_directory_(std::move(programDirectory)), make_session_(std::move(makeSession)) {}

EditorApplication::~EditorApplication() {
    Shutdown(false);
}

int EditorApplication::Main(int argc, char** argv) {
    ResetState();
    // Nothing has been made yet at this point, so this exit needs no Shutdown.
    if (!LoadProgramResources(program_directory_))
        return 1;
    ShowSplash();
    if (!OpenSession()) {
        ShowStartupError(kStartFailedString);
        Shutdown(false);
        return 1;
    }
    if (!ParseCommandLine(argc, argv)) {
        Shutdown(true);
        return 1;
    }
    if (session_->CountLanguagePairs() < 1) {
        ShowStartupError(kNoTranslatorsString);
        Shutdown(false);
        return 1;
    }
    LoadAccelerators();
    svl::Help::SetLanguage(StringTableLanguage(svl::GetSystemLanguage()));
    LanguagePairRef pair = ChooseLanguagePair();
    if (pair.IsEmpty()) {
        Shutdown(false);
        return 0;
    }
    splash_.reset();
    // The loop is entered only with a window open, because it is the release of the last window
    // that calls Quit here.
    if (ShowInLookupWindow(pair, CDynString()) != nullptr)
        Execute();
    // This local reference would otherwise still point to its pair while Shutdown closes the
    // session.
    pair = LanguagePairRef();
    Shutdown(true);
    return 0;
}

void EditorApplication::ResetState() {
    active_window_ = nullptr;
    SetCommandLine(nullptr);
    command_line_.reset();
}

void EditorApplication::ShowSplash() {
    splash_ = std::make_unique<SplashWindow>();
    CenterWindowOnScreen(*splash_);
    splash_->Show();
    splash_->Update();
}

// Calling an empty std::function throws, so a missing factory is treated like one that answers
// null. Settings are loaded only once a session exists.
bool EditorApplication::OpenSession() {
    session_ = make_session_ ? make_session_() : nullptr;
    if (session_ == nullptr)
        return false;
    SetEditionLanguage(*session_);
    settings_ = std::make_unique<EditorSettings>(UserEditorSettings(program_directory_));
    settings_->Load();
    return true;
}

bool EditorApplication::ParseCommandLine(int argc, char** argv) {
    command_line_ = std::make_unique<WorkbenchCommandLine>();
    SetCommandLine(command_line_.get());
    command_line_->Parse(argc, argv, CDynString((program_directory_ + "/").c_str()));
    if (command_line_->GetStatus() != 0) {
        command_line_->ClearError();
        return false;
    }
    return true;
}

// Each table is filled at the index of its kind constant, which SetAccelerators later uses to pick
// it. The three share one handler, which passes the item's id to the active window and answers 1
// if it was handled, else 0.
void EditorApplication::LoadAccelerators() {
    for (auto& table : accelerators_)
        table = std::make_unique<svl::Accelerator>();
    FillEntryEditorKeys(*accelerators_[kEntryEditorKeys]);
    FillLookupWindowKeys(*accelerators_[kLookupKeys]);
    FillWordSearchWindowKeys(*accelerators_[kWordSearchKeys]);
    for (auto& table : accelerators_)
        table->SetSelectHdl([this](void* accelerator) -> long {
            return OnAccelerator(static_cast<svl::Accelerator*>(accelerator)->GetCurItemId()) ? 1
                                                                                              : 0;
        });
}

LanguagePairRef EditorApplication::ChooseLanguagePair() {
    LanguagePairRef chosen;
    if (session_ == nullptr)
        return chosen;
    std::unique_ptr<LanguagePairDialog> dialog(new (std::nothrow) LanguagePairDialog(
        nullptr, {svl::ResType::kModalDialog, LanguagePairDialog::kResource}, *session_, 0));
    if (dialog == nullptr) {
        WarnLowMemory();
        return chosen;
    }
    CenterWindowOnScreen(*dialog);
    if (dialog->Execute() == 1)
        chosen = dialog->GetSelectedPair();
    return chosen;
}

// Takes out whichever tables exist, then puts in one: kind 1 leaves the dictionary window's keys
// in force, and -1 leaves none. The null check lets Shutdown call this before LoadAccelerators has
// run.
void EditorApplication::SetAccelerators(int kind) {
    for (auto& table : accelerators_)
        if (table != nullptr)
            svl::RemoveAccel(table.get());
    accelerator_kind_ = kind;
    AddAccelerators(kind);
}

// Adds a table without removing the others or changing the recorded kind. The range is checked
// before the cast, since -1 would become a huge index.
void EditorApplication::AddAccelerators(int kind) {
    if (kind >= 0 && kind < static_cast<int>(accelerators_.size()) &&
        accelerators_[static_cast<std::size_t>(kind)] != nullptr)
        svl::InsertAccel(accelerators_[static_cast<std::size_t>(kind)].get());
}

bool EditorApplication::OnAccelerator(std::uint16_t id) {
    return active_window_ != nullptr && active_window_->Command(id);
}

// The raw pointer is taken before the move, which empties `window`. It stays valid while windows_
// or released_ holds the object, even when the vector grows. A null argument means that the
// nothrow allocation failed.
template <typename Window> Window* EditorApplication::Adopt(std::unique_ptr<Window> window) {
    if (window == nullptr) {
        WarnLowMemory();
        return nullptr;
    }
    Window* made = window.get();
    windows_.push_back(std::move(window));
    made->Show();
    return made;
}

EditorLookupWindow* EditorApplication::ShowInLookupWindow(const LanguagePairRef& pair,
                                                          const CDynString& word) {
    // The first window that matches the pair is reused, so asking again for the same pair looks
    // the word up there instead of opening a second window.
    for (const auto& window : windows_) {
        auto* lookup = dynamic_cast<EditorLookupWindow*>(window.get());
        if (lookup != nullptr && lookup->MatchesPair(pair)) {
            BringToTop(*lookup);
            lookup->LookUpWord(word, false);
            return lookup;
        }
    }
    EditorLookupWindow* made = Adopt(
        std::unique_ptr<EditorLookupWindow>(new (std::nothrow) EditorLookupWindow(*this, pair)));
    if (made != nullptr)
        made->LookUpWord(word, false);
    return made;
}

EditorWordSearchWindow* EditorApplication::ShowInflections(const LanguagePairRef& pair,
                                                           const CTransChoiceRef& reading,
                                                           std::uint16_t candidate) {
    EditorWordSearchWindow* found = nullptr;
    for (const auto& window : windows_) {
        auto* search = dynamic_cast<EditorWordSearchWindow*>(window.get());
        if (search != nullptr && search->Content().MatchesPair(pair)) {
            found = search;
            break;
        }
    }
    // A new window takes the same path as a found one below, so the reading is shown in one place.
    if (found == nullptr)
        found = Adopt(std::unique_ptr<EditorWordSearchWindow>(
            new (std::nothrow) EditorWordSearchWindow(*this, pair)));
    if (found != nullptr) {
        BringToTop(*found);
        found->Content().ShowReading(reading, candidate, true);
    }
    return found;
}

void EditorApplication::BringToTop(EditorWindowBase& window) {
    window.Show();
    window.ToTop();
}

void EditorApplication::ShowHelp(std::int32_t topic) {
    svl::Help::Start(active_window_, svl::String(kHelpFile), topic);
}

// The window may still be running its own close handling when it calls this, so it is moved to
// released_ and not deleted here. A pointer that windows_ does not hold is ignored, which makes a
// repeated release harmless.
void EditorApplication::ReleaseWindow(EditorWindowBase* window) {
    const auto kept = std::find_if(windows_.begin(), windows_.end(),
                                   [window](const auto& entry) { return entry.get() == window; });
    if (kept == windows_.end())
        return;
    if (active_window_ == window)
        active_window_ = nullptr;
    released_.push_back(std::move(*kept));
    windows_.erase(kept);
    // One pending handler serves several closings: if two windows close before the loop is idle,
    // the second finds release_idle_ set and both are freed in one go.
    if (release_idle_ == 0)
        release_idle_ = InsertIdleHdl(
            [this](void*) -> long {
                RemoveIdleHdl(release_idle_);
                release_idle_ = 0;
                released_.clear();
                return 0;
            },
            0);
    if (windows_.empty())
        Quit();
}

// Windows go before the session, because they were built on its language pairs. released_ is
// cleared here too, since the loop may have ended before the idle handler ran, and that handler is
// removed so that it cannot fire later. The null checks allow a call after a start-up that stopped
// halfway.
void EditorApplication::Shutdown(bool save) {
    SetCommandLine(nullptr);
    command_line_.reset();
    active_window_ = nullptr;
    windows_.clear();
    if (release_idle_ != 0) {
        RemoveIdleHdl(release_idle_);
        release_idle_ = 0;
    }
    released_.clear();
    if (session_ != nullptr)
        session_->CloseAll();
    session_.reset();
    if (settings_ != nullptr && save)
        settings_->Save();
    settings_.reset();
    splash_.reset();
    // The tables are taken out of force before they are freed, so the application keeps no pointer
    // to a deleted one.
    SetAccelerators(-1);
    for (auto& table : accelerators_)
        table.reset();
}
