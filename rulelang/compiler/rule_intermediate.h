#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "rulelang/program/intermediate_body.h"
#include "rulelang/program/rule_const_table.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/program/rule_tuple_set.h"
#include "rulelang/program/rule_tuple_set_list.h"

class CRuleCodeBuffer;

// One rule of a ruleset being compiled: its condition (alternatives, each a
// conjunction of tests), its actions in order, and where it stands in the
// source (which the rules that its optional nodes expand into keep), for
// the messages. A new rule has none of them; the handles share their
// bodies with whatever else holds them.
class CRuleIntermediateRule {
public:
    CRuleIntermediateRule() = default;

    void SetCondition(const CRuleTupleSetListRef& condition) { condition_ = condition; }
    void SetActions(const CRuleTupleSetRef& actions) { actions_ = actions; }
    CRuleTupleSetListRef Condition() const { return condition_; }
    CRuleTupleSetRef Actions() const { return actions_; }

    // The rule's number in its ruleset's source, counted from 1, and the
    // scanner's line count where it starts (where it ends, for a verb-frame
    // rule).
    void SetSource(std::uint32_t number, std::int32_t line) {
        source_number_ = number;
        source_line_ = line;
    }
    std::uint32_t SourceNumber() const { return source_number_; }
    std::int32_t SourceLine() const { return source_line_; }

private:
    CRuleTupleSetListRef condition_;
    CRuleTupleSetRef actions_;
    std::uint32_t source_number_ = 0;
    std::int32_t source_line_ = 0;
};

// The intermediate form of one ruleset while it is compiled: its name, its
// kind (RulesetKind), the constant table that its tuples index and its
// rules. The parser fills it rule by rule and hands it to code generation
// with Generate, or GenerateVerbFrame for a VERBFRAME ruleset. Made with
// new (std::nothrow) only.
//
// Status: 0; 3000 when memory ran out (growing the rule list drops every
// rule; making the program gives none); 3050 when a rule would pass
// kMaxRules: "Too many rules in intermediate" goes to the message hook and
// every rule is dropped; after generation, the program's error word when
// that is not 0.
class CRuleIntermediate : public CRuleHeapObject {
public:
    static constexpr std::uint32_t kMaxRules = 32000;
    static constexpr std::int32_t kStatusTooManyRules = 3050;

    CRuleIntermediate();
    CRuleIntermediate(const CRuleIntermediate&) = delete;
    CRuleIntermediate& operator=(const CRuleIntermediate&) = delete;
    ~CRuleIntermediate() = default;

    std::int32_t GetStatus() const { return status_; }
    void SetName(const CDynString& name) { name_ = name; }
    const CDynString& GetName() const { return name_; }
    void SetKind(std::uint8_t kind) { kind_ = kind; }
    std::uint8_t GetKind() const { return kind_; }

    std::uint32_t RuleCount() const { return rules_.GetCount(); }
    // A copy of rule `index` (sharing its condition and actions); an empty
    // rule when the index is not below the count.
    CRuleIntermediateRule RuleAt(std::uint32_t index) const { return rules_.GetAt(index); }
    // Stores a copy of `rule` at the end; not stored when the list cannot
    // grow (see the status).
    void AddRule(const CRuleIntermediateRule& rule);
    // Stores a copy of `rule` right after rule `index`; on a list without
    // rules, index 0 appends. Any other index at or beyond the count changes
    // nothing.
    void InsertRuleAfter(std::uint32_t index, const CRuleIntermediateRule& rule);

    // Expands the pattern nodes written as optional: a rule with such a
    // node becomes the rule with it, followed by the rule without it (its
    // tests and its placement gone, the later siblings moved one place to
    // the left, a ChildCount on its parent one less). A rule with optional
    // nodes X and Y (X found first) thus becomes four, in the order: with
    // both, with X only, with Y only, with neither.
    void PrepareRules();

    // Compiles a ruleset with rules (DepthTraverse, RightReduce,
    // TopTraverse): PrepareRules, then a program of this kind, name and a
    // copy of the constants generates the code: the listing generator
    // (CRuleDebugListing) while the compile state's listing flag is set.
    // The program is returned, also when it carries an error (which the
    // status takes); null, with status 3000, when it cannot be made.
    std::unique_ptr<CRuleProgram> Generate();
    // The same for a VERBFRAME ruleset, without PrepareRules: optional marks
    // stay as they are.
    std::unique_ptr<CRuleProgram> GenerateVerbFrame();
    // After a generation that failed on a rule: what went wrong, naming
    // the rule, and the scanner's line count where the rule starts. Empty
    // and 0 otherwise.
    const CDynString& FailureText() const { return failure_text_; }
    std::int32_t FailureLine() const { return failure_line_; }

    // The access paths and values that the rules' tuples index; the parser
    // fills it through CRuleTupleRef::SetAccessPath and SetValue.
    CRuleConstTable constants;

private:
    class RuleList : public CDynArray<CRuleIntermediateRule> {
    public:
        // Takes over the other's rules, leaving it empty.
        void TakeFrom(RuleList& other) { this->TakeOver(other); }
    };

    // Room for one rule more; false, with the rules dropped, when the limit
    // is passed or the heap refuses.
    bool MakeRoom();
    // Appends `rule`'s expansions of its optional nodes (itself when it has
    // none); false once a rule could not be stored.
    bool Expand(const CRuleIntermediateRule& rule);
    // `buffer`, given this ruleset's kind, name and constants, runs
    // `generate` over the rules; the status takes its error. Null, with
    // status 3000, when there is no buffer.
    std::unique_ptr<CRuleProgram>
    RunGenerator(std::unique_ptr<CRuleCodeBuffer> buffer,
                 void (CRuleCodeBuffer::*generate)(const CRuleIntermediate&));

    std::int32_t status_ = 0;
    CDynString failure_text_;
    std::int32_t failure_line_ = 0;
    CDynString name_;
    std::uint8_t kind_ = 0;
    RuleList rules_;
};
