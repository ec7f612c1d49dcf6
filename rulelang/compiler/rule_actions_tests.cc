// The actions of tests and of the access paths that tests and attribute
// actions address.

#include "model/attr_operand.h"
#include "rulelang/compiler/rule_parser_actions.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_tokens.h"

namespace {

// The code of a word value as a 16-bit operand.
std::int16_t Operand(const CRuleSemValue& value) {
    return static_cast<std::int16_t>(value.AsInt());
}

// An access-path value with `change` made to an empty path.
template <typename Change> CRuleSemValue AccessPathWith(Change change) {
    // Starting from a default path means that only the one changed part is set, and
    // AccessPathAction can merge several such partial paths into one.
    CAccessPath path;
    change(path);
    return CRuleSemValue(path);
}

// An access path of one node-path step.
CRuleSemValue StepPath(std::int32_t op, std::int32_t nodeType, std::int32_t number) {
    // Type and number are cut to 8 bits. Callers pass 0 for the one their step does not use, as
    // production 82 does for both.
    return AccessPathWith([&](CAccessPath& path) {
        path.NodePath().AddStep(op, static_cast<std::uint8_t>(nodeType),
                                static_cast<std::uint8_t>(number));
    });
}

// The "First" and "Last" selectors.
std::int32_t FirstOrLast(const CRuleSemValue& word) {
    // Any word other than T_FIRST counts as last. Productions 88 and 89 supply the two tokens.
    return word.AsInt() == T_FIRST ? CAccessPath::kSelectFirst : CAccessPath::kSelectLast;
}

} // namespace

// Builds the tests of a condition and the attribute descriptions that attribute actions reuse.
// Cases that break have filled `test`, which is wrapped into the result at the end; cases that
// return have set the result themselves or keep the value of the first symbol.
void CRuleParserActions::TestAction(std::int32_t production, RuleRightSide s,
                                    CRuleSemValue& result) {
    CRuleConstTable& constants = Constants();
    // Tests carry the pattern position they belong to.
    CRuleTupleRef test;
    // PatternAction moves currentPath as it walks the pattern, so the path has to be taken now,
    // while the node of this test is still the current one.
    const auto newTest = [&] { test.SetPath(currentPath); };
    switch (production) {
    case 54:
        result.Append(s[3]);
        return;
    case 55:
        result.Or(s[3]);
        return;
    case 57:
        result = s[2];
        return;
    case 59: {
        // The whole list of alternatives is negated as a unit, and the result is then replaced by
        // it.
        CRuleTupleSetListRef negation = s[2].AsTupleSetList();
        negation.Negate();
        result = CRuleSemValue(negation);
        return;
    }
    case 60:
        test = s[2].AsTuple();
        test.SetPath(currentPath);
        test.SetAccessPath(constants, s[1].AsAccessPath());
        break;
    case 61:
    case 62:
        newTest();
        test.SetAccessPath(constants, s[1].AsAccessPath());
        test.SetOpcode(production == 61 ? kOpGroupNode : kOpPunctNode);
        test.SetOperandA(Operand(s[3]));
        break;
    case 63:
    case 64:
        newTest();
        test.SetOpcode(production == 63 ? kOpGlobalEqual : kOpNotGlobalEqual);
        test.SetOperandA(Operand(s[1]));
        test.SetValue(constants, s[3].ToAttrValue());
        break;
    case 65:
        newTest();
        // The tuple holds two nodes: its own path is the current pattern node, and the target path
        // is the node it is compared with.
        test.SetTargetPath(s[4].AsTuple().Path());
        test.SetOperandA(Operand(s[2]));
        test.SetOperandB(Operand(s[6]));
        test.SetOpcode(kOpAgreesWith);
        break;
    case 66:
        newTest();
        test.SetTargetPath(s[2].AsTuple().Path());
        test.SetOpcode(kOpIsParticleOf);
        break;
    case 68:
        // "Nominal" and "Verbal" or "Phrasal" as agreement groups.
        result = CRuleSemValue(64);
        return;
    case 69:
        // A word value of 0 is "Verbal" and any other is "Phrasal", as in production 110. Here
        // both are accepted and get different codes.
        result = CRuleSemValue(s[1].AsInt() == 0 ? 65 : 66);
        return;
    case 97:
        test = s[2].AsTuple();
        // The attribute tuples of productions 101 to 108 have no opcode yet. This case gives them
        // one for a test, while productions 158 and 159 give them one for an edit.
        test.SetOpcode(s[1].AsInt() == T_IS_ATTR ? kOpIsAttr : kOpHasAttr);
        break;
    case 98:
        test = s[1].AsTuple();
        // The left side arrives as a tuple that would push its value. Changing its opcode turns it
        // into a comparison that keeps the same attribute in operand A.
        if (test.Opcode() == kOpPushSynthAttr) {
            test.SetOpcode(kOpSynthEquals);
        } else if (test.Opcode() == kOpPushStringAttr) {
            // The string that "Value" names moves to the second operand.
            test.SetOpcode(kOpStringAttrEqual);
            // The index must be saved before SetValue below replaces it. If the string was
            // constant 5, operand B becomes 5 and the value slot is then free for the constant
            // from s[3].
            test.SetOperandB(static_cast<std::int16_t>(test.ValueIndex()));
        }
        test.SetValue(constants, s[3].ToAttrValue());
        break;
    case 99:
        result = CRuleSemValue(T_IS_ATTR);
        return;
    case 100:
        result = CRuleSemValue(T_HAS_ATTR);
        return;
    case 101:
        newTest();
        // Operand A tells what kind of attribute is meant and operand B holds its code. The cases
        // up to 108 share this layout, and those that compare with something add it as a constant.
        test.SetOperandA(kAttrOperandPartOfSpeech);
        test.SetOperandB(Operand(s[1]));
        break;
    case 102:
        newTest();
        test.SetOperandA(kAttrOperandFeature);
        test.SetOperandB(Operand(s[1]));
        test.SetValue(constants, CAttrValue(s[3].AsInt()));
        break;
    case 103:
    case 104:
        newTest();
        test.SetOperandA(production == 103 ? kAttrOperandAttrSpec : kAttrOperandRoot);
        test.SetValue(constants, CAttrValue(s[3].ToText()));
        test.SetOperandB(Operand(s[1]));
        break;
    case 105:
    case 106:
    case 107:
        newTest();
        // The three productions differ only in this kind. The code they compare with is stored as
        // an integer constant.
        test.SetOperandA(production == 105   ? kAttrOperandGroupForm
                         : production == 106 ? kAttrOperandForm
                                             : kAttrOperandCategory);
        test.SetValue(constants, CAttrValue(s[3].AsInt()));
        test.SetOperandB(Operand(s[1]));
        break;
    case 108:
        newTest();
        test.SetOperandA(kAttrOperandAttrValue);
        test.SetValue(constants, s[3].ToAttrValue());
        test.SetOperandB(Operand(s[1]));
        break;
    case 109:
        // The group codes of morphology queries: 1 nominal, 3 verbal.
        result = CRuleSemValue(1);
        return;
    case 110:
        // The result is set before the check, so it is 3 even when the error is recorded.
        result = CRuleSemValue(3);
        if (s[1].AsInt() != 0) {
            // "Phrasal" stands for "Verbal" here; the parse goes on.
            Fail("Expected 'Verbal'");
        }
        return;
    case 113:
        newTest();
        // Left as it is, the tuple pushes the attribute's value. Production 98 turns it into an
        // equality test, and production 167 into a push from another node.
        test.SetOpcode(kOpPushSynthAttr);
        test.SetOperandA(Operand(s[1]));
        break;
    case 114:
        newTest();
        test.SetOpcode(kOpPushStringAttr);
        test.SetOperandA(Operand(s[3]));
        // The text waits in the value slot until production 98 moves its index to operand B.
        test.SetValue(constants, CAttrValue(s[5].ToText()));
        break;
    default:
        // 56, 58, 67, 111, 112: the value of the one symbol.
        return;
    }
    result = CRuleSemValue(test);
}

// Builds access paths piece by piece: most cases yield a path with a single part set, and
// productions 70, 71 and 77 merge such parts into the result.
void CRuleParserActions::AccessPathAction(std::int32_t production, RuleRightSide s,
                                          CRuleSemValue& result) {
    switch (production) {
    case 70:
        // The first symbol's value is already in the result, so the merge starts at the second and
        // takes in the four that follow it.
        for (std::int32_t k = 2; k <= 5; ++k) {
            result.MergeAccessPath(s[k]);
        }
        break;
    case 71:
    case 77:
        // The part to merge is the second symbol in production 71 and the third in production 77.
        result.MergeAccessPath(s[production == 71 ? 2 : 3]);
        break;
    case 72:
    case 73:
        result = AccessPathWith([&](CAccessPath& path) {
            path.SetAccessMode(production == 72 ? CAccessPath::kAccessReferents
                                                : CAccessPath::kAccessPrimary);
        });
        break;
    case 74:
    case 94:
    case 95:
        // "Source." sets nothing: the source side is the default.
        result = CRuleSemValue(CAccessPath());
        break;
    case 96:
        // Side 1 is the only one that needs setting, because a new path starts on the source side.
        result = AccessPathWith([](CAccessPath& path) { path.SetSide(1); });
        break;
    case 75:
        result = s[3];
        break;
    case 76:
    case 84:
    case 91:
        result = CRuleSemValue();
        break;
    case 79:
        result = StepPath(kPathChild, 0, s[1].AsInt());
        break;
    case 80:
        // The step's operation is the integer value of s[1] itself, and the node type comes from
        // s[3]. No child number applies, so it is 0.
        result = StepPath(s[1].AsInt(), s[3].AsInt(), 0);
        break;
    case 81:
        result = StepPath(kPathParentNotRoot, s[3].AsInt(), 0);
        break;
    case 82:
        result = StepPath(kPathParent, 0, 0);
        break;
    case 85:
        // The number is used directly as the selector, whereas the next two productions use named
        // selector constants.
        result = AccessPathWith([&](CAccessPath& path) { path.SetTransSelector(s[3].AsInt()); });
        break;
    case 86:
        result = AccessPathWith([&](CAccessPath& path) {
            // The selector only says that a part of speech decides, so the part of speech has to
            // be stored with it.
            path.SetTransSelector(CAccessPath::kSelectByPartOfSpeech);
            path.SetPartOfSpeech(static_cast<std::uint8_t>(s[3].AsInt()));
        });
        break;
    case 87:
        result =
            AccessPathWith([&](CAccessPath& path) { path.SetTransSelector(FirstOrLast(s[3])); });
        break;
    case 88:
        result = CRuleSemValue(T_FIRST);
        break;
    case 89:
        result = CRuleSemValue(T_LAST);
        break;
    case 92:
        result = AccessPathWith([&](CAccessPath& path) { path.SetPairSelector(s[3].AsInt()); });
        break;
    case 93:
        result =
            AccessPathWith([&](CAccessPath& path) { path.SetPairSelector(FirstOrLast(s[3])); });
        break;
    default:
        // 78, 83, 90: the value of the first symbol.
        break;
    }
}
