#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "rulelang/program/rule_tokens.h"

// The grammar of the rule language: its terminals (the token numbers of
// rulelang/program/rule_tokens.h, 0 being the end of the input), its 73
// nonterminals and its productions 0 to 169. The numbers and the order of
// the productions are part of the compiler's contract: the parser's actions
// are attached to production numbers, and the parser's state numbers, by
// which the diagnostics pick their texts, follow from the order.
//
// A compilation unit is a procedure: a rule procedure (a traversal word, a
// name, "()" and rules in braces), a call procedure ("Procedure" or
// "REDUCESETXXX", a name, "()" and calls in braces) or a verb-frame
// procedure ("VERBFRAME", a name, "()" and frame rules in braces). A rule is
// a pattern of node tests, "==>", the actions of its production and ";".

// The nonterminals, numbered 1 to 73; Accept (0) is the left side of the
// augmented production 0, Program followed by the end of the input.
enum class RuleNonterminal : std::int32_t {
    Accept,
    Program,
    ProgramStart,
    DeclarationList,
    Declaration,
    RuleProcedure,
    CallProcedure,
    VerbFrameProcedure,
    FrameRuleList,
    FrameRule,
    FramePattern,
    FrameActions,
    FrameSlotList,
    FrameSlot,
    FrameSlotKind,
    Literal,
    FrameSlotCondition,
    FrameConditionStart,
    TestExpression,
    FrameActionList,
    FrameAction,
    NodeActionList,
    CallList,
    CallStatement,
    TraversalMode,
    RuleList,
    Rule,
    startRule,
    Pattern,
    ActionList,
    PatternElement,
    NodeTest,
    ChildrenBegin,
    ChildrenEnd,
    AllMarker,
    UnaryTestExpression,
    Test,
    AttrRef,
    AttrTest,
    NodeRef,
    GroupSpec,
    NodeNumber,
    NodePath,
    ReferentSelector,
    TransSelector,
    CPairSelector,
    SideSelector,
    PathSteps,
    PathStep,
    TransIndex,
    FirstLast,
    CPairIndex,
    AttrTestKind,
    AttrParm,
    AttrValueRef,
    GroupKind,
    Action,
    SimpleAction,
    BlockBegin,
    BlockEnd,
    GroupMembers,
    ValueExpr,
    AuxNodeKind,
    WordKind,
    ProductionNode,
    AllGroupRef,
    NodeAction,
    AttrAction,
    IntrinsicCall,
    GroupRefKind,
    AttrEdit,
    WordAction,
    AttrEditKind,
    SimpleValue,
};

// A grammar symbol as one number: a terminal is its token number (below
// kFirstNonterminalSymbol), a nonterminal kFirstNonterminalSymbol plus its
// number.
class RuleSymbol {
public:
    static constexpr std::int32_t kFirstNonterminalSymbol = 1000;
    static constexpr std::int32_t kNonterminalCount = 74;

    constexpr RuleSymbol() = default;
    // Implicit, so that a production is written with tokens and
    // nonterminals side by side.
    constexpr RuleSymbol(RuleToken token) : value_(token) {}
    constexpr RuleSymbol(RuleNonterminal nonterminal)
        : value_(kFirstNonterminalSymbol + static_cast<std::int32_t>(nonterminal)) {}
    static constexpr RuleSymbol EndOfInput() { return RuleSymbol(); }

    constexpr std::int32_t Value() const { return value_; }
    constexpr bool IsTerminal() const { return value_ < kFirstNonterminalSymbol; }
    // The nonterminal's number, REQUIRES: !IsTerminal().
    constexpr std::int32_t NonterminalNumber() const { return value_ - kFirstNonterminalSymbol; }
    // The token number, REQUIRES: IsTerminal().
    constexpr std::int32_t Token() const { return value_; }

    constexpr bool operator==(const RuleSymbol& other) const = default;

private:
    std::int32_t value_ = 0;
};

// One production: its left side and its right side of up to kMaxLength
// symbols.
struct RuleProduction {
    static constexpr std::uint32_t kMaxLength = 10;

    constexpr RuleProduction(RuleNonterminal leftSide, std::initializer_list<RuleSymbol> rightSide)
        : left(leftSide), length(static_cast<std::uint8_t>(rightSide.size())) {
        std::uint32_t i = 0;
        for (const RuleSymbol symbol : rightSide) {
            right[i++] = symbol;
        }
    }

    RuleNonterminal left;
    std::uint8_t length;
    std::array<RuleSymbol, kMaxLength> right{};
};

// The number of productions, 0 (the augmented start) included.
constexpr std::int32_t kRuleProductionCount = 170;

// Production `number`, 0 to 169.
const RuleProduction& RuleProductionAt(std::int32_t number);

// How the grammar writes a symbol: a word or a punctuation mark in double
// quotes ("if", "=="), a class of words by its token name (T_ATTRIBUTE), a
// nonterminal by its name, the end of the input as "end of input"; a token
// that no production takes but the scanner may return by its token name
// (T_SCAN_ERROR, "RefAttr"); any other number "?".
const char* RuleSymbolName(RuleSymbol symbol);
