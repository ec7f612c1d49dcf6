#pragma once

#include <cstdint>

#include "core/block_dyn.h"
#include "core/language_table.h"
#include "model/root_node.h"
#include "model/sentence_record_ref.h"
#include "model/tree_size.h"
#include "morphology/scan_token_list.h"
#include "rulelang/program/rule_program.h"
#include "rules/rule_session.h"
#include "rules/ruleset_table.h"
#include "rules/tests/memory_rule_base.h"
#include "rules/tests/tree_builder.h"

// What the harnesses of rule programs share: a compiled image run as the
// ruleset "main" over a small sentence tree, the way the engine runs a
// sentence's rules. "main" may call itself, so calls nest too.

// The ruleset kinds the interpreter runs, chosen by a selector byte.
inline std::uint16_t RulesetKindOf(std::uint8_t selector) {
    static constexpr std::uint16_t kKinds[] = {
        kRulesetProcedure, kRulesetDepthTraverse, kRulesetRightReduce, kRulesetTopTraverse,
        kRulesetVerbFrame, kRulesetReduceSet,     kRulesetKeyed};
    return kKinds[selector % (sizeof(kKinds) / sizeof(kKinds[0]))];
}

// "The cat sleeps on the mat ." as Root(Statement(NounPhrase(the cat)
// VerbPhrase(VerbBar(sleeps) Object(on NounPhrase(the mat)))) .), with the
// words known to the tree builder's analyzer.
inline CNodeRef SmallSentence(TreeBuilder& build) {
    using Reading = FakeWordAnalyzer::Reading;
    build.Words().AddWord("the", {Reading("el", kPosArticle)});
    build.Words().AddWord("cat", {Reading("gato", kPosNoun)});
    build.Words().AddWord("sleeps", {Reading("dormir", kPosVerb)});
    build.Words().AddWord("on", {Reading("en", kPosPreposition)});
    const CNodeRef verb = build.Word("sleeps");
    const CNodeRef bar = build.VerbBar({verb});
    bar.SetPrimaryRef(verb);
    const CNodeRef subject = build.Group(kNodeNounPhrase, {build.Word("the"), build.Word("cat")});
    const CNodeRef object = build.Object(1051, {build.PrepPhrase("on", "mat")});
    const CNodeRef clause =
        build.Group(kNodeStatement, {subject, build.Group(kNodeVerbPhrase, {bar, object})});
    return build.Root({clause, build.Punct(".")});
}

// Stops the process unless the tree under `root` and the root's node
// references kept within the bounds of a run: the nodes the session may add
// to the tree it started with, and CNodeRefArray::kMaxCount references in a
// block of about that many.
inline void CheckBounded(const CNodeRef& root, std::uint32_t startNodes) {
    const CNodeRefArray& refs = static_cast<const CRootNode*>(root.GetNode())->GetNodeRefs();
    if (refs.GetCount() > CNodeRefArray::kMaxCount ||
        refs.GetCapacity() > CNodeRefArray::kMaxCapacity) {
        __builtin_trap();
    }
    const std::uint32_t mayAdd =
        CRuleSession::kNodeAllowance + CRuleSession::kNodesPerTreeNode * startNodes;
    if (CountTreeNodes(root) > startNodes + mayAdd) {
        __builtin_trap();
    }
}

// The most instructions a harness lets a run execute: a debugging run,
// which pauses after every instruction, is given up after this many. A
// program of the heaviest instructions takes tens of seconds to reach the
// interpreter's own step limit under the sanitizers; what the harnesses
// look for, a run whose memory or whose cost per step grows, shows long
// before.
constexpr std::uint32_t kMostHarnessSteps = 1'000'000;

// Runs `image` as "main" of `kind` over a fresh small sentence, one
// instruction at a time, for at most kMostHarnessSteps instructions; the
// session's status afterwards.
inline std::int32_t RunRuleImage(const CBlockDyn& image, std::uint16_t kind) {
    MemoryRuleBase rules(kLangEnglish, kLangSpanish);
    rules.PutImage("main", image, kind);
    for (std::uint16_t type = 0; type < 6; ++type) {
        rules.AddKeyedRule("main", "cat", type);
    }
    CRulesetTable table;
    CSentenceRecordRef sentence;
    TreeBuilder build;
    const CNodeRef root = SmallSentence(build);
    const std::uint32_t startNodes = CountTreeNodes(root);
    CRuleSessionRef session(CRuleSession::kRunDebug, build.Analyzer(), build.Analyzer(), &sentence,
                            &table, 0, nullptr, nullptr);
    CRuleSession* run = session.GetSession();
    if (run == nullptr || !run->Start(CScanTokenListRef(), &rules, "main", root, false)) {
        return run != nullptr ? run->GetStatus() : 0;
    }
    for (std::uint32_t steps = 0; steps < kMostHarnessSteps; ++steps) {
        if (run->Run(CRuleSession::kStepOne) != CRuleSession::kPaused) {
            run->Finish();
            break;
        }
    }
    CheckBounded(root, startNodes);
    return run->GetStatus();
}
