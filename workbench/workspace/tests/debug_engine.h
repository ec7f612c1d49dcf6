/*
 * Stands in for the translation engine in the debugger's tests with a fixed tree and a scripted
 * run. One counter, steps, drives it: DebugStep advances it, and the step text and the two node
 * answers are worked out from it. Rule groups and procedures are enumerated from public lists that
 * a test fills, while log, breaks, commands and the session lists record what the window asked
 * for.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "model/attr_operand.h"
#include "model/node_path_ref.h"
#include "model/node_ref.h"
#include "model/tests/test_nodes.h"
#include "rulelang/vocabulary/grammar_codes.h"

// A word node with `count` candidates, each a noun (part of speech 1) on
// the source side and a pronoun (2) on the target side.
class CandidateNode : public TestNode {
public:
    CandidateNode(const std::string& text, std::int32_t count)
        : TestNode(kNodeWord, text), count_(count) {}

    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override {
        // The expected part of speech depends on the path's side, so a selector of 1 with operand
        // 1 matches on the source side and fails on the target side.
        return IsCandidate(path) && operand.GetPartOfSpeech() == (path.IsTarget() ? 2 : 1);
    }
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const override {
        return HasAttr(path, operand);
    }

private:
    bool IsCandidate(const CAccessPath& path) const {
        // Selectors count from 1: with two candidates, 1 and 2 match, 0 and 3 do not.
        return path.GetTransSelector() >= 1 && path.GetTransSelector() <= count_;
    }

    std::int32_t count_;
};

// An engine whose debugger run walks a tree of three nodes: the root "S",
// its child "NP" and that one's child "cat". Before any step the root is
// current and "NP" marked; step k makes node k % 3 current and the next
// one marked; the third step ends the run. Its rule base holds the groups
// and procedures it is given. Every call that matters is logged.
class DebugEngine : public CEngineInterfaceStub {
public:
    DebugEngine() {
        root = MakeTestNode(kNodeRoot, "S");
        const CNodeRef phrase = MakeTestNode(kNodeWord, "NP");
        const CNodeRef word = MakeNode<CandidateNode>("cat", 2);
        root.AppendChild(phrase);
        phrase.AppendChild(word);
        // Kept in tree order from the root down, as the step arithmetic picks nodes by index.
        nodes = {root, phrase, word};
    }

    std::int32_t NewSession() override { return next_session_++; }
    // Copies draw on the same counter as new sessions, so the first copy of session 0 is numbered
    // 1.
    std::int32_t Duplicate(std::int32_t session) override {
        duplicated.push_back(session);
        return next_session_++;
    }
    void CloseSession(std::int32_t session) override { closed.push_back(session); }

    void SetSentence(std::int32_t session, const CStringPairList&, const CSentenceRecordRef&,
                     const CNodeRef&) override {
        log.push_back("sentence " + std::to_string(session));
    }
    std::int32_t BeginDebugTranslation(std::int32_t session) override {
        log.push_back("begin " + std::to_string(session));
        return begin_answer;
    }
    void SetDebugBreak(std::int32_t session, const CWideString& text) override {
        // The list keeps the texts in the order they were set, while breakpoint holds the latest
        // for GetDebugPosition.
        breaks.push_back(WideToDynString(text).GetStr());
        log.push_back("break " + std::to_string(session));
        breakpoint = text;
    }
    CWideString GetDebugPosition(std::int32_t) override { return breakpoint; }
    std::int32_t DebugStep(std::int32_t, char command) override {
        commands += command;
        ++steps;
        // Steps 1 and 2 answer 0, the third and later ones 1, which ends the run.
        return steps >= kStepsToEnd ? 1 : 0;
    }
    CWideString GetDebugText1(std::int32_t) override {
        return CWideString(("step " + std::to_string(steps)).c_str());
    }
    CNodeRef GetDebugSentence(std::int32_t) override { return with_tree ? root : CNodeRef(); }
    CNodePathRef GetDebugNode1(std::int32_t) override { return PathTo(steps % 3); }
    // The marked node runs one ahead and wraps: after two steps node 2 is current and the root, 3
    // % 3, is marked.
    CNodePathRef GetDebugNode2(std::int32_t) override { return PathTo((steps + 1) % 3); }
    void EndDebugTranslation(std::int32_t session) override {
        log.push_back("end " + std::to_string(session));
    }

    CWideString FirstRuleGroup(std::int32_t) override {
        return groups.empty() ? CWideString() : W(groups.front());
    }
    CWideString NextRuleGroup(std::int32_t, const CWideString& group) override {
        return After(groups, N(group));
    }
    CWideString FirstRuleSetOfGroup(std::int32_t, const CWideString& group) override {
        // Indexing the map adds an empty list for an unknown group, so that group simply has no
        // procedures.
        const std::vector<std::string>& list = procedures[N(group)];
        return list.empty() ? CWideString() : W(list.front());
    }
    CWideString NextRuleSetOfGroup(std::int32_t, const CWideString& group,
                                   const CWideString& procedure) override {
        return After(procedures[N(group)], N(procedure));
    }

    static constexpr int kStepsToEnd = 3;

    CNodeRef root;
    std::vector<CNodeRef> nodes;
    bool with_tree = true;
    std::int32_t begin_answer = 0;
    int steps = 0;
    std::string commands;
    CWideString breakpoint;
    std::vector<std::string> breaks;
    std::vector<std::string> log;
    std::vector<std::int32_t> duplicated;
    std::vector<std::int32_t> closed;
    std::vector<std::string> groups;
    std::map<std::string, std::vector<std::string>> procedures;

private:
    static CWideString W(const std::string& text) { return CWideString(text.c_str()); }
    static std::string N(const CWideString& text) { return WideToDynString(text).GetStr(); }
    static CWideString After(const std::vector<std::string>& list, const std::string& item) {
        // Stopping one short of the end makes the last name, like an unknown one, answer empty,
        // which ends the enumeration. Names must differ, since the first match decides.
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i] == item)
                return W(list[i + 1]);
        return CWideString();
    }
    CNodePathRef PathTo(int index) const { return root.GetPathTo(nodes[index]); }

    std::int32_t next_session_ = 1;
};
