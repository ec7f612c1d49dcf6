/*
 * Takes one ruleset run from binding to storing its result, and counts the handles that share the
 * session. Start binds the first activation into stage 0, Run lets the interpreter advance it, and
 * Finish writes the tree table back to the sentence record. Each step checks the state the one
 * before it left, so the order is fixed. A nonzero status makes Run end at once and keeps Finish
 * from storing anything.
 */
#include "rules/rule_session.h"

#include <utility>

#include "core/heap_seam.h"
#include "model/tree_size.h"
#include "rules/rule_activation.h"

// Being noexcept, a null result makes the new expression skip the constructor and yield null,
// which CRuleSessionRef turns into its memory status.
void* CRuleSession::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CRuleSession::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// Called by the language only if the constructor throws inside a nothrow new.
void CRuleSession::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CRuleSession::CRuleSession(std::uint8_t runMode, const CWordAnalyzer& sourceAnalyzer,
                           const CWordAnalyzer& targetAnalyzer, CSentenceRecordRef* sentence,
                           CRulesetTable* table, std::intptr_t engineWord, RuleProgressFn progress,
                           void* progressArgument)
    : source_analyzer_(sourceAnalyzer), target_analyzer_(targetAnalyzer), run_mode_(runMode),
      sentence_(sentence),
      tree_table_(sentence != nullptr ? sentence->GetTreeTable1() : CTreeTable()),
      ruleset_table_(table), engine_word_(engineWord), progress_(progress),
      progress_argument_(progressArgument) {}

CRuleSession::~CRuleSession() {
    FreeStages();
}

// Goes through the capacity, not the count, because GrowStages constructs every slot; unused ones
// hold a null activation. The fields are reset so that the destructor can run after a failed
// growth has already freed the table.
void CRuleSession::FreeStages() {
    for (std::uint32_t i = 0; i < stage_capacity_; ++i) {
        // The stage holds the innermost activation; the others hang from it.
        CRuleActivation* activation = stages_[i].activation;
        // The exchange steps to the caller before the delete, since the link lies in the object
        // being freed.
        while (activation != nullptr) {
            delete std::exchange(activation, activation->caller);
        }
        stages_[i].~Stage();
    }
    HeapFree(stages_);
    stages_ = nullptr;
    stage_count_ = 0;
    stage_capacity_ = 0;
}

bool CRuleSession::GrowStages(std::uint32_t n) {
    if (stages_ != nullptr && stage_capacity_ >= n) {
        return true;
    }
    // The first GrowStages(1) therefore allocates 3 entries.
    const std::uint32_t capacity = n + 2;
    void* memory = HeapAllocate(sizeof(Stage) * std::size_t{capacity});
    // The old table goes too, with every activation it held, so pointers into it are dead after a
    // failure.
    if (memory == nullptr) {
        FreeStages();
        status_ = kStatusOutOfMemory;
        return false;
    }
    Stage* grown = static_cast<Stage*>(memory);
    // The memory is raw: each slot must be a live Stage before it can be assigned to or destroyed.
    for (std::uint32_t i = 0; i < capacity; ++i) {
        new (&grown[i]) Stage();
    }
    // A Stage does not delete its activation, so the pointer simply changes tables.
    for (std::uint32_t i = 0; i < stage_capacity_; ++i) {
        grown[i] = std::move(stages_[i]);
        stages_[i].~Stage();
    }
    HeapFree(stages_);
    stages_ = grown;
    stage_capacity_ = capacity;
    return true;
}

bool CRuleSession::Start(const CScanTokenListRef& tokens, CRuleBase* ruleBase,
                         const CDynString& name, const CNodeRef& node, bool stopAtFirstSuccess) {
    start_node_ = node;
    if (ruleBase == nullptr || name.GetLength() == 0 || node.IsEmpty() || state_ != kStateNew) {
        status_ = kStatusBadStart;
        return false;
    }
    stop_at_first_success_ = stopAtFirstSuccess;
    rule_base_ = ruleBase;
    // A tree of 100 nodes gives 4096 + 8 * 100 = 4896. The sum is made in 64 bits so that a huge
    // tree is capped below rather than wrapped to a small limit.
    const std::uint64_t limit =
        kNodeAllowance + std::uint64_t{kNodesPerTreeNode} * CountTreeNodes(node);
    node_limit_ = limit < UINT32_MAX ? static_cast<std::uint32_t>(limit) : UINT32_MAX;
    if (!GrowStages(1)) {
        return false;
    }
    auto* activation =
        new (std::nothrow) CRuleActivation(ruleBase, name, nullptr, node, ruleset_table_);
    if (activation == nullptr) {
        status_ = kStatusOutOfMemory;
        return false;
    }
    // The constructor reports a failed binding through this field, so it is read before the
    // activation is deleted.
    if (activation->status != 0) {
        status_ = std::exchange(activation->status, 0);
        delete activation;
        return false;
    }
    // Filled only once binding has succeeded; the state changes last, so a failed Start never
    // looks started to Run.
    stages_[0].tag = 0;
    stages_[0].node = node;
    stages_[0].activation = activation;
    stage_index_ = 0;
    stage_count_ = 1;
    tokens_ = tokens;
    state_ = kStateStarted;
    return true;
}

std::int32_t CRuleSession::Run(std::int32_t stepMode) {
    if (status_ != 0 || state_ != kStateStarted || stages_ == nullptr ||
        stages_[stage_index_].activation == nullptr) {
        return kEnded;
    }
    step_mode_ = stepMode;
    // The slot's address is passed because the innermost activation changes with calls and
    // returns.
    const std::int32_t result = Execute(&stages_[stage_index_].activation);
    // A pause leaves the state started, so the next Run goes on from the activation in the slot.
    if (result == kStoppedAtSuccess || result == kEnded) {
        state_ = kStateRan;
    }
    return result;
}

// Also true when nothing was stored, as with a nonzero status or no sentence.
bool CRuleSession::Finish() {
    if (state_ != kStateRan) {
        return false;
    }
    state_ = kStateFinished;
    if (status_ != 0 || sentence_ == nullptr || sentence_->IsEmpty()) {
        return true;
    }
    if (CTreeTable* table = sentence_->EditTreeTable1()) {
        *table = tree_table_;
    }
    return true;
}

bool CRuleSession::RunRuleset(const CScanTokenListRef& tokens, CRuleBase* ruleBase,
                              const CDynString& name, const CNodeRef& node,
                              bool stopAtFirstSuccess) {
    if (!Start(tokens, ruleBase, name, node, stopAtFirstSuccess)) {
        return false;
    }
    // A run that ends without stopping at a success skips Finish, so the sentence record keeps its
    // table and the state stays ran.
    return Run(step_mode_) == kStoppedAtSuccess && Finish();
}

const CRuleActivation* CRuleSession::GetActivation() const {
    return stages_ != nullptr ? stages_[stage_index_].activation : nullptr;
}

// The new session's count already starts at 1, which stands for this handle.
CRuleSessionRef::CRuleSessionRef(std::uint8_t runMode, const CWordAnalyzer& sourceAnalyzer,
                                 const CWordAnalyzer& targetAnalyzer, CSentenceRecordRef* sentence,
                                 CRulesetTable* table, std::intptr_t engineWord,
                                 RuleProgressFn progress, void* progressArgument)
    : session_(new (std::nothrow) CRuleSession(runMode, sourceAnalyzer, targetAnalyzer, sentence,
                                               table, engineWord, progress, progressArgument)) {
    if (session_ == nullptr) {
        status_ = kStatusOutOfMemory;
    }
}

CRuleSessionRef::CRuleSessionRef(const CRuleSessionRef& other)
    : status_(other.status_), session_(other.session_) {
    if (session_ != nullptr) {
        ++session_->refs_;
    }
}

CRuleSessionRef& CRuleSessionRef::operator=(const CRuleSessionRef& other) {
    if (session_ != other.session_) {
        // The copy raises the new session's count first; after the swap its destructor drops the
        // share in the old one.
        CRuleSessionRef copy(other);
        std::swap(session_, copy.session_);
        status_ = other.status_;
    }
    return *this;
}

// The count is a plain integer, so handles to one session must not be copied or released on
// several threads at once. Nulling the pointer makes a second Release harmless.
void CRuleSessionRef::Release() {
    if (session_ != nullptr && --session_->refs_ == 0) {
        delete session_;
    }
    session_ = nullptr;
}

CDynString& CRuleSessionRef::Text() {
    if (session_ != nullptr) {
        return session_->BreakText();
    }
    // Whatever a caller wrote into it last time is gone.
    static CDynString empty;
    empty.Empty();
    return empty;
}

// A failure's status stays in the session, not in this handle's own status.
bool CRuleSessionRef::Start(const CScanTokenListRef& tokens, CRuleBase* ruleBase,
                            const CDynString& name, const CNodeRef& node, bool stopAtFirstSuccess) {
    return session_ != nullptr && session_->Start(tokens, ruleBase, name, node, stopAtFirstSuccess);
}

bool CRuleSessionRef::RunRuleset(const CScanTokenListRef& tokens, CRuleBase* ruleBase,
                                 const CDynString& name, const CNodeRef& node,
                                 bool stopAtFirstSuccess) {
    return session_ != nullptr &&
           session_->RunRuleset(tokens, ruleBase, name, node, stopAtFirstSuccess);
}
