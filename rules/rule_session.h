#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "core/dyn_string.h"
#include "model/node_path_ref.h"
#include "model/node_ref.h"
#include "model/sentence_record_ref.h"
#include "model/tree_table.h"
#include "model/word_analyzer.h"
#include "morphology/scan_token_list.h"

class CRuleActivation;
class CRuleBase;
class CRulesetTable;

// Called by the interpreter now and then during a long run (the host lets
// its interface breathe); the result is ignored.
using RuleProgressFn = std::int32_t (*)(void* argument);

// One run of a compiled ruleset, and of every ruleset it calls, over the
// parse tree of one sentence.
//
// The engine builds a session per sentence and calls RunRuleset on "main";
// the rule debugger builds one in debugging mode, calls Start, then Run in
// one of four step modes, and reads where the run stands through the
// queries (TraceLine and the nodes). A session is used for one run: its
// state goes from new to started (Start), ran (Run ended or stopped at a
// success) and finished (Finish).
//
// Every activation of the run belongs to the session: the one its stage
// holds and those that one reaches through its caller links, so that a
// paused debugging run that is abandoned frees them all.
//
// Sessions come from the general heap (core/heap_seam.h) through
// CRuleSessionRef, which counts them.
class CRuleSession {
public:
    // Run modes: only a debugging run pauses.
    static constexpr std::uint8_t kRunTranslate = 0;
    static constexpr std::uint8_t kRunDebug = 2;

    // Step modes of Run.
    enum StepMode : std::int32_t {
        // No pause, unless a call reaches the break ruleset.
        kStepRun = 0,
        // One instruction, then a pause.
        kStepOne = 1,
        // Until the current pass ends (a traversal moves on or restarts
        // after a success, or an activation ends).
        kStepOver = 2,
        // Until an activation ends through Return.
        kStepOut = 3,
    };

    // Results of Run.
    enum RunResult : std::int32_t {
        kPaused = 1,
        kStoppedAtSuccess = 2,
        kEnded = 3,
    };

    enum State : std::int32_t {
        kStateNew = 0,
        kStateStarted = 1,
        kStateRan = 2,
        kStateFinished = 3,
    };

    // Why the run stopped (besides 3000 for memory and the binding's 5001).
    static constexpr std::int32_t kStatusNoActivation = 1;
    static constexpr std::int32_t kStatusBadInstruction = 5;
    static constexpr std::int32_t kStatusBadStart = 10;
    static constexpr std::int32_t kStatusStepLimit = 500;
    // The process asked its long work to stop (core/work_stop.h).
    static constexpr std::int32_t kStatusStopped = 501;
    // The run outgrew one of the bounds below (nodes added, tree depth,
    // calls), or the root's node references were full
    // (CNodeRefArray::kMaxCount).
    static constexpr std::int32_t kStatusOutgrown = 3002;

    // The most instructions one call of Run executes.
    static constexpr std::uint32_t kStepLimit = 20'000'000;
    // The most nodes the instructions of one session add to the tree:
    // kNodeAllowance, and kNodesPerTreeNode for every node of the tree the
    // session starts on, so that what a run may add grows with the
    // sentence, not beyond it.
    static constexpr std::uint32_t kNodeAllowance = 4096;
    static constexpr std::uint32_t kNodesPerTreeNode = 8;
    // The deepest a node that an instruction puts into the tree may lie
    // below the top of its tree (the root at depth 1): every insertion
    // looks up that far, so a run cannot make each step slower than the
    // last by deepening the tree.
    static constexpr std::uint32_t kTreeDepthLimit = 128;
    // The deepest nesting of calls, keyed calls included, below the
    // activation a stage starts with.
    static constexpr std::uint32_t kCallDepthLimit = 4096;

    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // State new, status 0; the tree table is a shared copy of the sentence
    // record's first one. `sentence` and `table` are not owned and may be
    // null; `engineWord` is kept for the engine's own use.
    CRuleSession(std::uint8_t runMode, const CWordAnalyzer& sourceAnalyzer,
                 const CWordAnalyzer& targetAnalyzer, CSentenceRecordRef* sentence,
                 CRulesetTable* table, std::intptr_t engineWord, RuleProgressFn progress,
                 void* progressArgument);
    CRuleSession(const CRuleSession&) = delete;
    CRuleSession& operator=(const CRuleSession&) = delete;
    ~CRuleSession();

    // Binds the ruleset `name` of `ruleBase` over `node` as the run's first
    // activation. False with status 10 for a missing rule base, name or
    // node or a session already started (the state stays); with 3000 when
    // memory ran out; with the binding's status when the ruleset cannot be
    // bound. The node becomes the start node in any case.
    bool Start(const CScanTokenListRef& tokens, CRuleBase* ruleBase, const CDynString& name,
               const CNodeRef& node, bool stopAtFirstSuccess);
    // Runs the started session in `stepMode`: kPaused (a debugging run
    // paused), kStoppedAtSuccess or kEnded (the run ended, or stopped with
    // a status). kEnded at once when the status is not 0, the session is
    // not in state started, or there is nothing to run.
    std::int32_t Run(std::int32_t stepMode);
    // After a run: state finished, and when the status is 0 the session's
    // tree table is stored into the sentence record. False, doing nothing,
    // unless the state is ran.
    bool Finish();
    // Start, Run in the session's step mode, Finish: true only when a rule
    // succeeded with the stop flag set and the result was stored.
    bool RunRuleset(const CScanTokenListRef& tokens, CRuleBase* ruleBase, const CDynString& name,
                    const CNodeRef& node, bool stopAtFirstSuccess);
    // Makes room for n stage entries (n + 2 when it has to grow). False
    // with status 3000, and no stage table, when memory ran out.
    bool GrowStages(std::uint32_t n);

    std::int32_t GetStatus() const { return status_; }
    std::int32_t GetState() const { return state_; }
    std::int32_t GetStepMode() const { return step_mode_; }
    std::uint8_t GetRunMode() const { return run_mode_; }
    std::uint32_t GetStageCapacity() const { return stage_capacity_; }
    std::intptr_t GetEngineWord() const { return engine_word_; }
    const CWordAnalyzer& GetSourceAnalyzer() const { return source_analyzer_; }
    const CWordAnalyzer& GetTargetAnalyzer() const { return target_analyzer_; }
    const CTreeTable& GetTreeTable() const { return tree_table_; }
    // For the rules that record noun phrases.
    CTreeTable& TreeTable() { return tree_table_; }
    const CScanTokenListRef& GetTokens() const { return tokens_; }
    // The run's rule base (none before Start), the engine's table of loaded
    // rulesets and the sentence record; each may be null.
    CRuleBase* GetRuleBase() const { return rule_base_; }
    CRulesetTable* GetRulesetTable() const { return ruleset_table_; }
    CSentenceRecordRef* GetSentence() const { return sentence_; }
    // A status other than 0 ends the run.
    void SetStatus(std::int32_t status) { status_ = status; }
    // The node the current stage started on; empty without a stage table.
    CNodeRef GetStageNode() const {
        return stages_ != nullptr ? stages_[stage_index_].node : CNodeRef();
    }
    // The name of a ruleset at whose call a debugging run pauses.
    CDynString& BreakText() { return break_text_; }
    // The activation that runs next (the innermost); null when none.
    const CRuleActivation* GetActivation() const;

    // The rule debugger's view of the activation that runs next; none of
    // them changes anything.
    //
    // "At Start" before Start; "Finished" once the run ended or failed;
    // "Error" when there is nothing to run. Otherwise two lines: "Ruleset: ",
    // the name, "        Rule #" and the rule number, then, with two values
    // or more on the stack, "          Stack: " and the second one; a
    // newline, the instruction at the pc as the disassembler writes it and,
    // with a value on the stack, six blanks and the top one. A number 1
    // shows " (True)" after it, 0 " (False)".
    CDynString TraceLine() const;
    // The ruleset's name; empty when there is nothing to run.
    CDynString CurrentRulesetName() const;
    // The path from the start node to the node the rules look at; empty
    // when there is nothing to run.
    CNodePathRef CurrentNode() const;
    // The path from the start node to the node that the instruction at the
    // pc tests (AddressesNodeByPath); empty for other instructions and
    // unless the run is started and sound.
    CNodePathRef InstructionNode() const;
    CNodeRef StartNode() const { return start_node_; }

private:
    friend class CRuleSessionRef;
    friend class CRuleMachine;

    struct Stage {
        std::int32_t tag = 0;
        CNodeRef node;
        CRuleActivation* activation = nullptr;
    };

    // The interpreter: runs the activation in `*slot` and every one it
    // calls, writing the innermost back into `*slot` on every return.
    std::int32_t Execute(CRuleActivation** slot);
    // Frees the activations of every stage and the stage table.
    void FreeStages();

    std::int32_t status_ = 0;
    std::uint32_t refs_ = 1;
    // The nodes the instructions added so far, and the most they may add
    // (kNodeAllowance, set by Start).
    std::uint32_t nodes_added_ = 0;
    std::uint32_t node_limit_ = kNodeAllowance;
    CWordAnalyzer source_analyzer_;
    CWordAnalyzer target_analyzer_;
    std::uint8_t run_mode_;
    CRuleBase* rule_base_ = nullptr;
    std::int32_t step_mode_ = kStepRun;
    std::uint32_t stage_index_ = 0;
    Stage* stages_ = nullptr;
    std::uint32_t stage_count_ = 0;
    std::uint32_t stage_capacity_ = 0;
    bool stop_at_first_success_ = false;
    CSentenceRecordRef* sentence_;
    CTreeTable tree_table_;
    CScanTokenListRef tokens_;
    CNodeRef start_node_;
    std::int32_t state_ = kStateNew;
    CDynString break_text_;
    CRulesetTable* ruleset_table_;
    std::intptr_t engine_word_;
    RuleProgressFn progress_;
    void* progress_argument_;
};

// The counted handle of a rule session: copies share the session, the last
// one destroys it. Without a session (memory ran out: status 3000) every
// operation answers false or an empty value.
class CRuleSessionRef {
public:
    // No session.
    CRuleSessionRef() = default;
    // A new session built from these values (CRuleSession's constructor);
    // status 3000 and no session when memory ran out.
    CRuleSessionRef(std::uint8_t runMode, const CWordAnalyzer& sourceAnalyzer,
                    const CWordAnalyzer& targetAnalyzer, CSentenceRecordRef* sentence,
                    CRulesetTable* table, std::intptr_t engineWord, RuleProgressFn progress,
                    void* progressArgument);
    CRuleSessionRef(const CRuleSessionRef& other);
    // Shares the other's session and takes its status; nothing changes when
    // both hold the same session.
    CRuleSessionRef& operator=(const CRuleSessionRef& other);
    ~CRuleSessionRef() { Release(); }

    std::int32_t GetStatus() const { return status_; }
    // The handle's status; it becomes 0.
    std::int32_t TakeStatus() { return std::exchange(status_, 0); }
    CRuleSession* GetSession() const { return session_; }
    // Drops the share; the session is destroyed with the last one.
    void Release();

    // The session's break text; a shared empty text without a session.
    CDynString& Text();
    bool Start(const CScanTokenListRef& tokens, CRuleBase* ruleBase, const CDynString& name,
               const CNodeRef& node, bool stopAtFirstSuccess);
    bool RunRuleset(const CScanTokenListRef& tokens, CRuleBase* ruleBase, const CDynString& name,
                    const CNodeRef& node, bool stopAtFirstSuccess);

    // The session's debugger queries; empty answers without a session.
    CDynString TraceLine() const;
    CDynString CurrentRulesetName() const;
    CNodePathRef CurrentNode() const;
    CNodePathRef InstructionNode() const;
    CNodeRef StartNode() const;

private:
    std::int32_t status_ = 0;
    CRuleSession* session_ = nullptr;
};
