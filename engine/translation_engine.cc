/*
 * Manages the engine's session table, its list of directions and the one engine object of the
 * process. Callers hold session numbers, which index a table that moves when it grows, so a
 * pointer or reference to a session must not be kept across NewSession or Duplicate. Directions
 * are opened when a session or a language guess needs them. Translators asked to keep look-ups are
 * noted by raw pointer and told to stop before the directions are dropped.
 */
#include "engine/translation_engine.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "core/heap_seam.h"
#include "core/language_table.h"

CTranslationEngine::CTranslationEngine() = default;

CTranslationEngine::CTranslationEngine(CTableFile* tableFile, CEngineConfig* config)
    : config_(config), table_file_(tableFile) {
    MakeDirectionList();
}

CTranslationEngine::~CTranslationEngine() {
    EndKeptLookUps();
    FreeSessions();
    DropTables();
}

// A configuration and table file handed to the constructor leave both owned flags 0, so they are
// forgotten here but not deleted. Clearing the pointers and flags makes a second call harmless.
void CTranslationEngine::DropTables() {
    if (config_owned_ != 0) {
        delete config_;
    }
    if (table_file_owned_ != 0) {
        delete table_file_;
    }
    config_ = nullptr;
    table_file_ = nullptr;
    config_owned_ = 0;
    table_file_owned_ = 0;
}

CEngineSession* CTranslationEngine::GetSession(std::int32_t session) const {
    // The bound is the count of numbers handed out, not the capacity: with 6 slots and 1 session,
    // number 1 is refused although its slot exists.
    if (sessions_ == nullptr || session < 0 || session >= session_count_) {
        return nullptr;
    }
    return &sessions_[session];
}

void CTranslationEngine::Close() {}

void CTranslationEngine::Restart(CEngineSession& session) {
    session = CEngineSession();
    session.direction = UsedDirection(0);
    // The settings are built from the direction's options, so the direction has to be assigned
    // first.
    session.option_settings = COptionSettings(session.direction.options, kLangEnglish);
}

const CTranslationDirection& CTranslationEngine::UsedDirection(std::uint32_t index) {
    // Static, because the caller receives a reference that must outlive this call.
    static const CTranslationDirection empty;
    if (table_file_ == nullptr || index >= directions_.GetCount()) {
        return empty;
    }
    CDirectionEntry& entry = directions_.EntryAt(index);
    OpenDirection(*table_file_, entry);
    return entry.direction;
}

void CTranslationEngine::MakeDirectionList() {
    if (table_file_ != nullptr) {
        MakeDirections(*table_file_, directions_, unlisted_directions_);
    }
}

SourceAnalyzerOf CTranslationEngine::SourceAnalyzers() {
    // The returned function holds `this` and must not be called after the engine is gone.
    return [this](std::uint32_t direction) { return UsedDirection(direction).source_analyzer; };
}

void CTranslationEngine::DropDirections() {
    // Comes before the list is emptied, while the noted translators can still be called.
    EndKeptLookUps();
    directions_.RemoveAll();
    unlisted_directions_.RemoveAll();
    for (std::int32_t i = 0; i < session_count_; ++i) {
        sessions_[i].direction = CTranslationDirection();
    }
}

std::int32_t CTranslationEngine::FirstClosed() const {
    for (std::int32_t i = 0; i < session_count_; ++i) {
        if (sessions_[i].open == 0) {
            return i;
        }
    }
    return -1;
}

std::int32_t CTranslationEngine::NewSession() {
    if (const std::int32_t reused = FirstClosed(); reused >= 0) {
        Restart(sessions_[reused]);
        // The new owner must not take over a document run left by the closed session.
        sessions_[reused].document_translation.Reset();
        return reused;
    }
    if (!GrowSessions(session_count_ + 1)) {
        return -1;
    }
    Restart(sessions_[session_count_]);
    // The count rises after the growth succeeded, so a failed call leaves the table and its
    // numbers as they were.
    return session_count_++;
}

std::int32_t CTranslationEngine::Duplicate(std::int32_t session) {
    if (GetSession(session) == nullptr) {
        return -1;
    }
    if (const std::int32_t reused = FirstClosed(); reused >= 0) {
        // The copy carries the given session's open flag; the number handed
        // out is open whatever that flag was, so that NewSession does not
        // hand it to a second owner.
        sessions_[reused] = sessions_[session];
        sessions_[reused].open = 1;
        sessions_[reused].document_translation.Reset();
        return reused;
    }
    if (!GrowSessions(session_count_ + 1)) {
        return -1;
    }
    // Reached when no session is closed, so the copied open flag is already set. `session` is an
    // index and stays good although GrowSessions may have just replaced the table.
    sessions_[session_count_] = sessions_[session];
    return session_count_++;
}

void CTranslationEngine::CloseSession(std::int32_t session) {
    if (CEngineSession* found = GetSession(session); found != nullptr) {
        found->open = 0;
    }
}

std::int32_t CTranslationEngine::Error(std::int32_t session) {
    CEngineSession* found = GetSession(session);
    return found != nullptr ? std::exchange(found->last_error, 0) : -1;
}

void CTranslationEngine::SetProgressCallback(TranslationProgressFn function, void* argument) {
    progress_ = function;
    progress_argument_ = argument;
}

void CTranslationEngine::HoldLookUps() {
    ++look_up_holds_;
}

void CTranslationEngine::ReleaseLookUps() {
    // Holds nest: after two holds the first release leaves 1 and the second ends the look-ups. A
    // release without a hold is ignored and cannot drive the count below 0.
    if (look_up_holds_ > 0 && --look_up_holds_ == 0) {
        EndKeptLookUps();
    }
}

void CTranslationEngine::ReadyTranslator(const CEngineSession& state,
                                         CSentenceTranslatorBase& translator) {
    // Applied at every call, before the early return, because sessions with different selections
    // may use the same direction.
    ApplyDictionarySelection(state.direction, state.dictionary_selection);
    if (look_up_holds_ == 0 || std::find(keeping_look_ups_.begin(), keeping_look_ups_.end(),
                                         &translator) != keeping_look_ups_.end()) {
        return;
    }
    // Without room to note it, the translator begins and ends its sessions
    // at every sentence, as it does when nothing is held.
    try {
        // Noted before it is told to keep, so that no translator keeps look-ups without
        // EndKeptLookUps knowing of it.
        keeping_look_ups_.push_back(&translator);
    } catch (const std::bad_alloc&) {
        return;
    }
    translator.KeepLookUps(true);
}

void CTranslationEngine::EndKeptLookUps() {
    for (CSentenceTranslatorBase* translator : keeping_look_ups_) {
        translator->KeepLookUps(false);
    }
    keeping_look_ups_.clear();
}

bool CTranslationEngine::GrowSessions(std::int32_t n) {
    if (sessions_ != nullptr && session_capacity_ >= n) {
        return true;
    }
    // The five spare slots save a move at each new session: the first session makes 6 slots, the
    // seventh makes 12.
    const std::int32_t capacity = n + 5;
    void* memory = HeapAllocate(sizeof(CEngineSession) * static_cast<std::size_t>(capacity));
    if (memory == nullptr) {
        return false;
    }
    auto* grown = static_cast<CEngineSession*>(memory);
    // The memory comes raw from the heap, so each slot is constructed before anything is assigned
    // to it, the spare ones included.
    std::uninitialized_value_construct_n(grown, capacity);
    for (std::int32_t i = 0; i < session_count_; ++i) {
        grown[i] = sessions_[i];
        // A document translation under way goes on in the grown table.
        grown[i].document_translation = std::move(sessions_[i].document_translation);
    }
    // Has to run before session_capacity_ changes, since it destroys as many elements as the old
    // capacity says.
    FreeSessions();
    sessions_ = grown;
    session_capacity_ = capacity;
    return true;
}

void CTranslationEngine::FreeSessions() {
    if (sessions_ == nullptr) {
        return;
    }
    // Goes by capacity, not by count, because GrowSessions constructs the spare slots too.
    std::destroy_n(sessions_, session_capacity_);
    HeapFree(sessions_);
    sessions_ = nullptr;
}

namespace {

CTranslationEngine*& TheEngine() {
    static CTranslationEngine* engine = nullptr;
    return engine;
}

} // namespace

CEngineInterface* GetTranslationEngine(const CWideString&) {
    CTranslationEngine*& engine = TheEngine();
    if (engine == nullptr) {
        // `engine` refers to the static pointer, so ExistingTranslationEngine already answers the
        // object while Initialize runs.
        engine = new (std::nothrow) CTranslationEngine();
        if (engine != nullptr) {
            engine->Initialize(CWideString());
        }
    }
    return engine;
}

CEngineInterface* ExistingTranslationEngine() {
    return TheEngine();
}
