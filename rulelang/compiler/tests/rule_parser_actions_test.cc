// What the parser's actions make of rules, as compiled code, and the checks
// that tie a rule's production to its pattern.

#include <string>

#include <gtest/gtest.h>

#include "rulelang/compiler/tests/compiler_test_support.h"

namespace {

// Runs source text through the compiler and compares the code or the error message that comes out.
// The catalogue is opened once for the suite, before the first compilation.
class RuleParserActionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OpenFixtureCatalogue(); }
};

// The code of a compiled image, after its header and constants.
std::string CodeHex(const Compiled& compiled) {
    CRuleProgram program;
    // An image that does not load gives this text, which no hex dump can equal, so the comparison
    // fails readably.
    if (!program.Load(compiled.image)) {
        return "(no program)";
    }
    // The code has zero bytes in it, so its length is passed along with the pointer.
    return Hex(
        std::string(reinterpret_cast<const char*>(program.GetCode()), program.GetCodeLength()));
}

TEST_F(RuleParserActionsTest, ANodeTypeRulePlacingItsNode) {
    const Compiled compiled = Compile("<NodeType NounPhrase> ==> <1>;");
    ASSERT_TRUE(compiled.Succeeded()) << compiled.message;
    EXPECT_EQ(CodeHex(compiled), "D9 00 00 16 01 01 00 00 64 00 BF 16 00 D3 00 00 BF 20 00 BD 19 "
                                 "00 BD 20 00 C0 01 01 00 B6 00 C3 C1");
    CRuleProgram program;
    ASSERT_TRUE(program.Load(compiled.image));
    // The node type goes into the test without an entry among the access paths or the values, so
    // both tables stay empty.
    EXPECT_EQ(program.Constants().GetAccessPathCount(), 0u);
    EXPECT_EQ(program.Constants().GetValueCount(), 0u);
}

TEST_F(RuleParserActionsTest, RulesCompileToTheirTestsAndActions) {
    // A listing line starts with the byte offset of its instruction. An instruction that is added,
    // dropped or changes length therefore shifts the numbers after it, and one change in the code
    // generator can alter many expected lines. The targets of jumps are not shown, so a wrong
    // target would not be seen here.
    const struct {
        const char* source;
        const char* listing;
    } cases[] = {
        // A node with a child pattern of three tests counts its children.
        {"<NodeType NounPhrase> / <IsAttr Noun> <IsAttr Verb> <IsAttr Adjective> \\ ==> "
         "<1> / <1.1> <1.2> <1.3> \\;",
         "0 BeginRule()\n3 1.GroupNode(NounPhrase)\n10 JumpIfFalse\n"
         "13 1.1.IsAttr(,,Noun)\n25 JumpIfFalse\n28 1.2.IsAttr(,,Verb)\n40 JumpIfFalse\n"
         "43 1.3.IsAttr(,,Adjective)\n55 JumpIfFalse\n58 1.ChildCount(3)\n63 JumpIfFalse\n"
         "66 PushRuleAllowed(0)\n69 JumpIfFalse\n72 Jump\n75 Jump\n"
         "78 SetNodeRack\n83 SetNodeRack\n88 SetNodeRack\n93 SetNodeRack\n"
         "97 MoveNode\n99 DescendInto\n100 MoveNode\n102 MoveNode\n104 MoveNode\n"
         "106 AscendToParent\n107 RuleSucceed\n108 Return\n"},
        // With {ALL} after the children there is no count; the group is
        // placed by the marker's number.
        {"<NodeType NounPhrase> / <IsAttr Noun> {ALL} \\ ==> <1> / <1.1> {1.2} \\;",
         "0 BeginRule()\n3 1.GroupNode(NounPhrase)\n10 JumpIfFalse\n"
         "13 1.1.IsAttr(,,Noun)\n25 JumpIfFalse\n28 PushRuleAllowed(0)\n31 JumpIfFalse\n"
         "34 Jump\n37 Jump\n40 DefAllGroup\n45 SetNodeRack\n50 SetNodeRack\n54 MoveNode\n"
         "56 DescendInto\n57 MoveNode\n59 MoveAllGroup\n61 AscendToParent\n62 RuleSucceed\n"
         "63 Return\n"},
        // A child placed outside its parent's block leaves the parent.
        {"<NodeType NounPhrase> / <IsAttr Noun> \\ ==> <1> <1.1>;",
         "0 BeginRule()\n3 1.GroupNode(NounPhrase)\n10 JumpIfFalse\n"
         "13 1.1.IsAttr(,,Noun)\n25 JumpIfFalse\n28 1.ChildCount(1)\n33 JumpIfFalse\n"
         "36 PushRuleAllowed(0)\n39 JumpIfFalse\n42 Jump\n45 Jump\n48 SetNodeRack\n"
         "53 SetNodeRack\n57 MoveNode\n59 MoveNode\n61 RemoveRef\n63 RuleSucceed\n64 Return\n"},
        // An optional node placed as optional: the rule with it and the rule
        // without it.
        {"<IsAttr Noun> [IsAttr Verb] ==> [2] <1>;",
         "0 BeginRule()\n3 1.IsAttr(,,Noun)\n14 JumpIfFalse\n17 2.IsAttr(,,Verb)\n"
         "28 JumpIfFalse\n31 PushRuleAllowed(0)\n34 JumpIfFalse\n37 Jump\n40 Jump\n"
         "43 SetNodeRack\n47 SetNodeRack\n51 MoveNode\n53 MoveNode\n55 RuleSucceed\n"
         "56 BeginRule()\n59 1.IsAttr(,,Noun)\n70 JumpIfFalse\n73 PushRuleAllowed(1)\n"
         "76 JumpIfFalse\n79 Jump\n82 Jump\n85 SetNodeRack\n89 MoveNode\n91 RuleSucceed\n"
         "92 Return\n"},
        // "Nil" makes a group without a primary: member 2 is only added.
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> AddGroup(NounPhrase, Nil, 2) / <2> \\;",
         "0 BeginRule()\n3 1.IsAttr(,,Noun)\n14 JumpIfFalse\n17 2.IsAttr(,,Verb)\n"
         "28 JumpIfFalse\n31 PushRuleAllowed(0)\n34 JumpIfFalse\n37 Jump\n40 Jump\n"
         "43 SetNodeRack\n47 SetNodeRack\n51 MoveNode\n53 AddGroup(NounPhrase)\n"
         "56 AddReference\n58 DescendInto\n59 MoveNode\n61 AscendToParent\n62 RuleSucceed\n"
         "63 Return\n"},
        // The first member is the primary.
        {"<IsAttr Noun> <IsAttr Verb> ==> AddGroup(NounPhrase, 1, 2) / <1> <2> \\;",
         "0 BeginRule()\n3 1.IsAttr(,,Noun)\n14 JumpIfFalse\n17 2.IsAttr(,,Verb)\n"
         "28 JumpIfFalse\n31 PushRuleAllowed(0)\n34 JumpIfFalse\n37 Jump\n40 Jump\n"
         "43 SetNodeRack\n47 SetNodeRack\n51 AddGroup(NounPhrase)\n54 SetPrimaryRef\n"
         "56 AddReference\n58 DescendInto\n59 MoveNode\n61 MoveNode\n63 AscendToParent\n"
         "64 RuleSucceed\n65 Return\n"},
        // A conditional tests the node placed last.
        {"<IsAttr Noun> ==> <1> if {IsAttr Noun:Plural} AddPunct(Comma) else "
         "{AddPunct(Period)};",
         "0 BeginRule()\n3 1.IsAttr(,,Noun)\n14 JumpIfFalse\n17 PushRuleAllowed(0)\n"
         "20 JumpIfFalse\n23 Jump\n26 Jump\n29 SetNodeRack\n33 MoveNode\n"
         "35 1.IsAttr(,1,Noun)\n45 JumpIfFalse\n48 AddPunctuation(punctuation)\n"
         "51 Jump\n54 AddPunctuation(punctuation)\n57 RuleSucceed\n58 Return\n"},
    };
    // The rows can be read by their offsets. The optional node yields two rules, the second with
    // its own BeginRule at 56 and number 1 in PushRuleAllowed. In the conditional, the branch for
    // a passed test is at 48 and ends with a jump at 51 over the other branch at 54; both go on at
    // 57.
    for (const auto& row : cases) {
        const Compiled compiled = Compile(row.source);
        // The listing needs a loaded image, so the test stops at the first source that does not
        // compile. The source is added to the failure text because the rows share these lines.
        ASSERT_TRUE(compiled.Succeeded()) << row.source << ": " << compiled.message;
        EXPECT_EQ(Listing(compiled.image), row.listing) << row.source;
    }
}

TEST_F(RuleParserActionsTest, AttributeTestsAndNodeActionsAndVerbFrames) {
    // A value is pushed before the instruction that stores it, as in PushConstant(3) at 89 and
    // SetSynthAttr at 92. Negation goes into the opcode: "!=" gives NotGlobalEqual and "!IsAttr"
    // gives NotIsAttr. An access path is listed in a fixed order, so Trans[2] written before
    // CPair[Last] appears after it.
    const struct {
        const char* source;
        // The kind decides the frame around the rules. A verb frame has no BeginRule; it starts by
        // testing for a Statement, returns if that fails, and calls InitFrame once before the
        // first rule. Its rule ends with FinishFrameRule where other rules end with RuleSucceed.
        std::uint16_t kind;
        const char* listing;
    } cases[] = {
        {"<IsAttr Noun && CurNode.1.Parent.Child(NounPhrase).Primary.Trans[2].CPair[Last].Target."
         "Number == 3> <IsAttr Verb && Audience != 2 && !IsAttr Verb + \"x\"> ==> <1 Number = 3 "
         "Tense = Node(2).Tense SetAttr Noun:Plural Guess Noun:Plural 2 Disambiguate ChangeWord "
         "\"x\" Audience = 5 InflectWord()> <2 AgreeWith = Node(1) Referents.ExcludeAttr "
         "Noun+\"y\"> AddTargetWord(\"y\", Noun) AddStringNode \"s\" AddAuxNode Node(2) "
         "AddSubjectPPro Node(1);",
         kRulesetDepthTraverse,
         "0 BeginRule()\n3 1.IsAttr(,,Noun)\n14 JumpIfFalse\n"
         "17 "
         "1.CurNode.1.Parent.Child(100).Primary.CPair[Last].Trans[2].Target.PushSynthAttr(Number)\n"
         "24 PushConstant(3)\n27 CompareEqual\n28 JumpIfFalse\n31 2.IsAttr(,,Verb)\n"
         "42 JumpIfFalse\n45 NotGlobalEqual(global variable,2)\n50 JumpIfFalse\n"
         "53 2.NotIsAttr(,x,Verb)\n64 JumpIfFalse\n67 PushRuleAllowed(0)\n70 JumpIfFalse\n"
         "73 Jump\n76 Jump\n79 SetNodeRack\n83 SetNodeRack\n87 MoveNode\n"
         "89 PushConstant(3)\n92 SetSynthAttr(Number)\n97 PushProdSynth(Tense)\n"
         "103 SetSynthAttr(Tense)\n108 SetAttr(,1,Noun)\n117 GuessAttr(,1,Noun)\n"
         "128 Disambiguate\n131 PushConstant(x)\n134 CD_ChangeWord\n137 PushConstant(5)\n"
         "140 SetGlobal(global variable)\n143 CallIntrinsic(InflectWord)\n146 MoveNode\n"
         "148 SetNodeRefAttr\n154 Referents.ExcludeAttr(,y,Noun)\n163 PushConstant(y)\n"
         "166 AddTargetWord(Noun)\n169 PushConstant(s)\n172 AddStringNode\n"
         "173 AddAuxNode(aux node)\n176 AddAuxNode(aux node)\n179 RuleSucceed\n"
         "180 Return\n"},
        {"\"give\" Obj(SX_Direct) Particle(\"up\", IsAttr Noun) ==> \"donate\" "
         "AddObj(SX_Indirect, \"to\", \"a\") Make(SX_Direct, SX_Indirect, Number = 3) "
         "Delete(SX_Direct) VerbAction(SetAttr Verb:Plural);",
         kRulesetVerbFrame,
         "0 1.GroupNode(Statement)\n6 JumpIfTrue\n9 Return\n10 InitFrame\n"
         "11 MatchVerb(give)\n14 JumpIfFalse\n17 MatchParticleObject(1051(SX_Direct))\n"
         "20 JumpIfFalse\n23 Particle(up)\n26 JumpIfFalse\n29 1.IsAttr(,,Noun)\n"
         "40 JumpIfFalse\n43 PushRuleAllowed(0)\n46 JumpIfFalse\n49 Jump\n52 Jump\n"
         "55 RemoveReferenced\n56 DeleteParticle\n57 ChangeVerb(donate)\n"
         "60 PushCValue(to)\n63 PushCValue(a)\n66 AddObj(1052(SX_Indirect))\n"
         "69 PushCValue(1051(SX_Direct))\n72 Make(1052(SX_Indirect))\n75 PushConstant(3)\n"
         "78 SetSynthAttr(Number)\n83 DeleteObject(1051(SX_Direct))\n86 GotoVerb\n"
         "87 SetAttr(,1,Verb)\n96 FinishFrameRule\n97 Return\n98 Return\n"},
    };
    // In the verb frame row, what the pattern matched is taken away before the production adds
    // anything: RemoveReferenced and DeleteParticle at 55 and 56 come ahead of ChangeVerb at 57.
    for (const auto& row : cases) {
        const Compiled compiled = Compile(row.source, row.kind);
        ASSERT_TRUE(compiled.Succeeded()) << row.source << ": " << compiled.message;
        EXPECT_EQ(Listing(compiled.image), row.listing) << row.source;
    }
}

TEST_F(RuleParserActionsTest, ChecksOfTheProductionAgainstThePattern) {
    // The production has to account for the pattern exactly. A required node is placed once, in
    // "<", and an optional one in "[", even when the placement deletes it. An {ALL} group is named
    // by its position among the children: after one child it is {1.2}, so {1.3} is refused.
    // References inside actions are held to the pattern's nodes as well.
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"<IsAttr Noun> <IsAttr Verb> ==> <1>;", "Node missing in production: 2: [393]"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> <2> <3>;", "Node does not appear in pattern: 3"},
        {"<IsAttr Noun> ==> <1> <1>;", "Node appears twice in production: 1: [434]"},
        // Optional nodes are placed with "[", required ones with "<".
        {"<IsAttr Noun> [IsAttr Verb] ==> <1> <2>;", "Optional node mismatch: [394]"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> [2];", "Optional node mismatch: [394]"},
        {"<IsAttr Noun> [IsAttr Verb] ==> <1> <2 Delete>;", "Optional node mismatch: [394]"},
        // {ALL} groups.
        {"<NodeType NounPhrase> / <IsAttr Noun> {ALL} \\ ==> <1> / <1.1> \\;",
         "{1.2} missing in production: [393]"},
        {"<NodeType NounPhrase> / <IsAttr Noun> {ALL} \\ ==> <1> / <1.1> {1.3} \\;",
         "{ALL} does not exist in that position: 1.3"},
        {"<NodeType NounPhrase> / <IsAttr Noun> {ALL} \\ ==> <1> / <1.1> {1.2} {1.2} \\;",
         "{1.2} appears twice in production: [434]"},
        // Node references name pattern nodes, also when they copy another
        // node's reference or read its attribute.
        {"<IsAttr Noun> <IsAttr Verb> ==> <1 AgreeWith = Node(3)> <2>;",
         "Node reference points to a node that does not exist in the pattern: [394]"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1 AgreeWith = Node(3).AgreeWith> <2>;",
         "Node reference points to a node that does not exist in the pattern: [394]"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1 Number = Node(3).Number> <2>;",
         "Node reference points to a node that does not exist in the pattern: [454]"},
        // Group members are placed in the block after the group.
        {"<NodeType NounPhrase> / <IsAttr Noun> <IsAttr Verb> \\ ==> <1 SetPrimary(1.2)> / "
         "<1.1> \\ <1.2>;",
         "AddGroup/SetPrimary/AddSecondary references a node that is not a child node: 1 2"},
        // "Phrasal" stands for "Verbal"; the parse goes on but the
        // compilation fails, and the first message stays.
        {"<IsAttr Phrasal:Plural> ==> <1>;", "Expected 'Verbal': [428]"},
        {"<IsAttr Phrasal:Plural> ==> ;", "Expected 'Verbal': [428]"},
        // A message with a path replaces an earlier one.
        {"<IsAttr Phrasal:Plural> ==> <2>;", "Node does not appear in pattern: 2"},
    };
    for (const auto& row : cases) {
        const Compiled compiled = Compile(row.source);
        // These checks do not stop the test, so one run shows each row that went wrong.
        EXPECT_FALSE(compiled.Succeeded()) << row.source;
        // The whole message is compared, with its path and bracketed number, so a change of
        // wording has to be made in these rows too. A path is written with dots in some messages
        // and with spaces in others, as in "1 2" for node 1.2.
        EXPECT_EQ(compiled.message, row.message) << row.source;
        EXPECT_EQ(compiled.line, 0) << row.source;
    }
}

TEST_F(RuleParserActionsTest, ConditionalsPlaceTheSameNodesInBothBranches) {
    // After a conditional the compiler must know which nodes have been placed, whichever branch
    // ran. If just one branch places node 2, the node is missing on the other path. The first two
    // rows swap the branches to show that it does not matter which one lacks the node, and the
    // third does the same for a group.
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> if {IsAttr Noun} <2> else {AddPunct(Period)};",
         "Node missing in production: 2: [400]"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> if {IsAttr Noun} AddPunct(Period) else {<2>};",
         "Node missing in production: 2: [400]"},
        {"<NodeType NounPhrase> / <IsAttr Noun> {ALL} \\ ==> <1> / <1.1> if {IsAttr Noun} "
         "{1.2} else {AddPunct(Period)} \\;",
         "{1.2} missing in production: [400]"},
        // A node placed in both branches is placed once; again after them
        // is twice.
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> if {IsAttr Noun} <2> else {<2>} <2>;",
         "Node appears twice in production: 2: [434]"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> if {As Noun AgreesWith 2 As Noun} <2> else {<2>};",
         "AgreesWith and IsParticleOf cannot be tested in a conditional: [400]"},
    };
    for (const auto& row : cases) {
        const Compiled compiled = Compile(row.source);
        // A row that compiles by mistake is reported here, and the loop still goes on to the rest.
        EXPECT_FALSE(compiled.Succeeded()) << row.source;
        EXPECT_EQ(compiled.message, row.message) << row.source;
    }

    // Nested conditionals, alternatives in the test, and both branches
    // placing the same nodes.
    const Compiled nested =
        Compile("<IsAttr Noun> <IsAttr Verb> ==> <1> if {IsAttr Noun || IsAttr Verb} if {IsAttr "
                "Noun:Plural} <2> AddPunct(Comma) else {<2>} else {<2> AddPunct(Period)};");
    // There are three ways through: both tests pass, the outer passes and the inner fails, or the
    // outer fails. Each places node 2 exactly once, so the rule is complete on each path.
    ASSERT_TRUE(nested.Succeeded()) << nested.message;
}

TEST_F(RuleParserActionsTest, WhatTheCompilerCannotHoldIsAnError) {
    // A rule of n top-level nodes, each with an {ALL} marker of its own.
    const auto markers = [](int n) {
        std::string pattern;
        // The markers sit under different top-level nodes, so the limit is on the markers of the
        // whole rule and not on those of one node.
        for (int i = 0; i < n; ++i) {
            pattern += "<NodeType NounPhrase> / {ALL} \\ ";
        }
        return pattern;
    };
    // A pattern of `levels` nested nodes.
    const auto nested = [](int levels) {
        std::string pattern = "<NodeType NounPhrase>";
        for (int level = 1; level < levels; ++level) {
            pattern += " / <NodeType NounPhrase>";
        }
        // The first node opens no child pattern, so there is one closing backslash fewer than
        // there are levels: three levels give two "/" and two closers, and one level gives none.
        return pattern + std::string(static_cast<std::size_t>(levels - 1), '\\');
    };
    // An action inside `depth` nested blocks.
    const auto blocks = [](int depth) {
        std::string actions;
        for (int i = 0; i < depth; ++i) {
            actions += "AddPunct(Comma) / ";
        }
        // Each "/" opens a block that needs its closer. A depth of 2 gives three actions, the last
        // of them inside both blocks, followed by two backslashes.
        return actions + "AddPunct(Comma)" + std::string(static_cast<std::size_t>(depth), '\\');
    };
    const struct {
        // Each source goes one past its limit: 65 markers, 9 levels, 9 parts in a node number, 65
        // blocks. The first one also leaves nodes 2 to 65 and their groups unplaced, but the
        // message about the limit is the one that is given.
        std::string source;
        const char* message;
    } cases[] = {
        {markers(65) + "==> <1>;", "A rule has more than 64 {ALL} markers: [417]"},
        {nested(9) + " ==> <1>;", "A pattern nests nodes more than 8 levels deep: [401]"},
        {"<IsAttr Noun> ==> <1> <1.1.1.1.1.1.1.1.1>;",
         "A node number has more than 8 parts: [434]"},
        {"<IsAttr Noun> ==> <1> " + blocks(65) + ";",
         "Action blocks are nested more than 64 deep: [400]"},
    };
    for (const auto& row : cases) {
        const Compiled compiled = Compile(row.source);
        EXPECT_FALSE(compiled.Succeeded()) << row.source;
        EXPECT_EQ(compiled.message, row.message) << row.source;
    }
    // The limits themselves are fine as far as the rule goes: the 64
    // markers' groups and the nodes 8 levels deep are placed.
    std::string groups = "<1>";
    // Starts at 2 because "<1>" is already there. Nodes and groups are placed in full, or the rule
    // would fail for a missing node or group and tell nothing about the limit.
    for (int i = 2; i <= 64; ++i) {
        groups += " <" + std::to_string(i) + ">";
    }
    for (int i = 1; i <= 64; ++i) {
        // The marker is the first thing among its node's children, so its position is 1: the group
        // of node 5 is {5.1}.
        groups += " {" + std::to_string(i) + ".1}";
    }
    const Compiled most = Compile(markers(64) + "==> " + groups + ";");
    // Success is not asked for, since a rule with 64 nodes may fail for a reason of its own. It is
    // enough that the message does not speak of {ALL}; an empty message passes too.
    EXPECT_EQ(most.message.find("{ALL}"), std::string::npos) << most.message;
    std::string deepest = "<1>";
    std::string number = "1";
    // The number gains one part per level: 1, then 1.1, up to eight parts at level 8. That also
    // reaches the limit on the parts of a node number without passing it.
    for (int level = 2; level <= 8; ++level) {
        number += ".1";
        deepest += " <" + number + ">";
    }
    const Compiled deep = Compile(nested(8) + " ==> " + deepest + ";");
    // The nodes are placed side by side, outside their parents' blocks, which is allowed. This
    // rule has just eight of them, so it can be asked to compile completely.
    EXPECT_TRUE(deep.Succeeded()) << deep.message;
}

} // namespace
