// The actions of rules and their patterns.

#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_parser_actions.h"
#include "rulelang/compiler/rule_scanner.h"
#include "rulelang/program/opcode_table.h"

// Builds a rule's condition as its pattern is parsed and stores the finished rule. Production 42
// must come first: it resets the state that the pattern and production actions share, above all
// currentPath, patternNodes and the {ALL} markers. Productions 43, 44, 50 and 51 then walk
// currentPath over the tree, 49, 52 and 53 record what stands at each position, and 41 calls
// CheckRule before it hands condition and actions to the context.
std::int32_t CRuleParserActions::PatternAction(std::int32_t production, RuleRightSide s,
                                               CRuleSemValue& result) {
    switch (production) {
    case 41: {
        const std::int32_t outcome = CheckRule();
        if (outcome != 0) {
            return outcome;
        }
        CRuleIntermediate& context = *RuleCompileState().context;
        CRuleIntermediateRule rule;
        rule.SetCondition(s[2].AsTupleSetList());
        rule.SetActions(s[4].AsTupleSet());
        // Rules are numbered from 1. The line was saved by production 42, since the lexer has
        // moved on by now.
        rule.SetSource(context.RuleCount() + 1, rule_line_);
        context.AddRule(rule);
        return 0;
    }
    case 42:
        rule_line_ = RuleLexLineNumber();
        // A rule's code does not depend on the rule before it.
        currentPath.SetSingle(1);
        patternNodes.Clear();
        childCount = 0;
        allCount = 0;
        blockDepth = 0;
        productionPath = CRulePath();
        newNodeCreated = 0;
        return 0;
    case 43:
        result.Append(s[2]);
        currentPath.NextSibling();
        return 0;
    case 44:
        currentPath.NextSibling();
        return 0;
    case 46: {
        result.Append(s[3]);
        CRuleTupleRef count;
        count.SetOpcode(kOpChildCount);
        count.SetPath(currentPath);
        count.SetOperandA(static_cast<std::int16_t>(childCount));
        result.AppendTuple(count);
        return 0;
    }
    case 47:
        // Further children are allowed: no count.
        result.Append(s[3]);
        return 0;
    case 49:
        if (allCount == kMaxAllMarkers) {
            return Fail("A rule has more than 64 {ALL} markers");
        }
        allPositions[allCount] = currentPath;
        allUsed[allCount] = 0;
        ++allCount;
        return 0;
    case 50:
        if (currentPath.GetLength() == CRulePath::kMaxBuiltSteps) {
            return Fail("A pattern nests nodes more than 8 levels deep");
        }
        currentPath.AppendStep(1);
        return 0;
    case 51:
        // Productions 43 and 44 step past the last child too, so the last step is one too high:
        // after two children the path 1.1 has become 1.3, and 3 - 1 gives 2. Production 46 must
        // read childCount before another list closes.
        childCount = currentPath.GetStep(currentPath.GetLength() - 1) - 1;
        currentPath.ToParent();
        return 0;
    case 52:
        result = s[2];
        patternNodes.Add(currentPath, 0);
        return 0;
    case 53:
        result = s[2];
        // The mark 1 is what CheckOptional later compares with the form used in the production.
        result.MarkOptional(currentPath, 1);
        patternNodes.Add(currentPath, 1);
        return 0;
    default:
        // 45 and 48: the node test alone.
        return 0;
    }
}

// Reports the first pattern node or {ALL} marker whose flag PlaceNode or PlaceAllGroup has not
// set.
std::int32_t CRuleParserActions::CheckRule() {
    for (std::uint32_t i = 0; i < patternNodes.Count(); ++i) {
        if (patternNodes.FlagAt(i) == 0) {
            return Fail(CDynString("Node missing in production: ") +
                        patternNodes.GetAt(i).ToText());
        }
    }
    for (std::uint32_t k = 0; k < allCount; ++k) {
        if (allUsed[k] == 0) {
            return Fail("{" + allPositions[k].ToText() + "} missing in production");
        }
    }
    return 0;
}
