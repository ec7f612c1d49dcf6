// The compilation listing: the listing file's lines, the decision-tree code
// it lays out, its blocks and restarts, and the pattern blocks and cache
// behind it.

#include "rulelang/compiler/rule_debug_listing.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/compiler/pattern_block.h"
#include "rulelang/compiler/pattern_block_cache.h"
#include "rulelang/compiler/tests/compiler_test_support.h"
#include "rulelang/program/tests/tuple_builder.h"

namespace {

// Binary mode keeps the CR LF pairs as they are on disk, which Lines checks for; a text stream on
// Windows would turn them into plain line feeds. A file that cannot be opened reads as an empty
// string, so a listing that was never written shows up as no lines.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The code bytes of the program of `image`.
std::string CodeOf(const CBlockDyn& image) {
    CRuleProgram program;
    if (!program.Load(image)) {
        return "(no program)";
    }
    // The length is passed because the code holds zero bytes, and a string built from the pointer
    // alone would end at the first of them.
    return std::string(reinterpret_cast<const char*>(program.GetCode()), program.GetCodeLength());
}

// Points the file area at a directory of its own, compiles into it and reads the listing back. A
// listed compilation replaces debug.out, so a test that compiles twice has to check the first
// listing before it starts the second compilation.
class RuleDebugListingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OpenFixtureCatalogue(); }
    void SetUp() override { SetFileArea1((data_.Path() + "/").c_str()); }
    // The area is set through a free function and so outlives the fixture. It is set back here so
    // that a later test does not write into this test's directory.
    void TearDown() override { SetFileArea1(""); }

    // Compiles `source` with the listing.
    Compiled CompileListed(const std::string& source,
                           std::uint16_t kind = kRulesetDepthTraverse) const {
        Compiled compiled;
        CDynString message;
        CompileRuleset(compiled.image, source.c_str(), kind, 1, message, compiled.line);
        compiled.message = Str(message);
        return compiled;
    }

    // The lines of the listing file; each must end in CR LF.
    std::vector<std::string> Lines() const {
        const std::string text = ReadAll(data_ / "debug.out");
        std::vector<std::string> lines;
        // Each step takes the text up to the next CR LF and goes on two characters past it. With
        // two lines of one character each, start runs 0, 3, 6 and the loop ends at the size, so
        // the closing CR LF adds no empty last line.
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                // The fatal ASSERT macros cannot be used in a function that returns a value, so
                // the failure is recorded and the loop left by hand. Without the break, end + 2
                // would wrap round to 1 and the loop would go over the text again.
                ADD_FAILURE() << "a line without CR LF: " << text.substr(start);
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // The listing's lines that start with `prefix`.
    std::vector<std::string> LinesStarting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : Lines()) {
            // A line shorter than the prefix compares unequal, so its length needs no check.
            // Indentation counts: a prefix for an indented line has to begin with the same four
            // spaces.
            if (line.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    TempDirectory data_;
    ReportedMessages messages_;
};

// The failing side of the test gets its number, 100, first, but the holding side, 101, is laid out
// first. Once the test holds, rule 0 has nothing left to prove and succeeds; the block without it
// is "{}", which can only fail. The end in "from 0 to 1" is exclusive.
TEST_F(RuleDebugListingTest, OneRuleListsItsSourceAndItsDecisionTree) {
    const Compiled compiled = CompileListed("<NodeType NounPhrase> ==> <1>;");
    ASSERT_TRUE(compiled.Succeeded()) << compiled.message;
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Rule #0",
                           "    Pattern #0",
                           "        1.GroupNode NounPhrase",
                           "{0}",
                           "    if (!1.GroupNode NounPhrase) then goto PatternBranch_100",
                           "PatternBranch_101:",
                           "{0}",
                           "    Successful rule:0",
                           "{}",
                           "    Block Failed -- Jump to end of block",
                           "PatternBranch_100:",
                           "    Block Failed -- Jump to end of block",
                           "Finished Block from 0 to 1",
                           "    Return -- Failure",
                       }));
    // The test, its branch, PushRuleAllowed 0 and JumpIfTrue to the
    // production, the jumps to BreakOut_0, Return, then the production
    // without BeginRule.
    EXPECT_EQ(Hex(CodeOf(compiled.image)), "16 01 01 00 00 64 00 BF 13 00 D3 00 00 BE 17 00 BD 16 "
                                           "00 BD 16 00 C1 C0 01 01 00 B6 00 C3");
    EXPECT_TRUE(messages_.Get().empty());
}

TEST_F(RuleDebugListingTest, RulesThatHoldTogetherAndTheRightReduceShortcut) {
    const std::string twice = "<NodeType NounPhrase> ==> <1>;\n<NodeType NounPhrase> ==> <1>;";
    // The part that both kinds of ruleset share. Both rules ask for the same test, so one test
    // settles them together and the block is still {0, 1} after it holds.
    const std::vector<std::string> header = {
        "Rule #0",
        "    Pattern #0",
        "        1.GroupNode NounPhrase",
        "Rule #1",
        "    Pattern #0",
        "        1.GroupNode NounPhrase",
        "{0, 1}",
        "    if (!1.GroupNode NounPhrase) then goto PatternBranch_100",
        "PatternBranch_101:",
        "{0, 1}",
        "    Successful rule:0",
    };
    const std::vector<std::string> tail = {
        "PatternBranch_100:",
        "    Block Failed -- Jump to end of block",
        "Finished Block from 0 to 2",
        "    Return -- Failure",
    };

    // Each rule that holds asks whether it may apply; the second is tried
    // when the first may not.
    ASSERT_TRUE(CompileListed(twice).Succeeded());
    std::vector<std::string> expected = header;
    // The tree goes on when rule 0 may not apply: its entry is taken off, which leaves {1}, and
    // after rule 1 the block is empty.
    expected.insert(expected.end(), {"{1}", "    Successful rule:1", "{}",
                                     "    Block Failed -- Jump to end of block"});
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Lines(), expected);

    // In a RightReduce ruleset the first rule that holds is the one.
    const Compiled right = CompileListed(twice, kRulesetRightReduce);
    ASSERT_TRUE(right.Succeeded()) << right.message;
    // Here the success of rule 0 ends the branch, so the listing goes straight on to the failing
    // side and rule 1 never appears as a successful rule.
    expected = header;
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Lines(), expected);
    // The search looks at each byte, operands included, so it holds as long as no operand in this
    // small program happens to equal the opcode.
    EXPECT_EQ(CodeOf(right.image).find(static_cast<char>(kOpPushRuleAllowed)), std::string::npos);
}

TEST_F(RuleDebugListingTest, ANodeTestedOnlyAsAWholeIsCheckedToExist) {
    const Compiled compiled =
        CompileListed("<NodeType NounPhrase> <!NodeType VerbPhrase> ==> <1> <2>;");
    ASSERT_TRUE(compiled.Succeeded()) << compiled.message;
    EXPECT_EQ(LinesStarting("    Existence"),
              (std::vector<std::string>{"    Existence Checks in Place.  Rule: 0"}));
    // NodeExists on node 2 comes right before the success code.
    const std::string code = CodeOf(compiled.image);
    const std::size_t check = code.find(std::string("\x1E\x01\x02\xBF", 4));
    // The test has to stop here when nothing is found, since npos + 6 would wrap round to 5 and
    // the next check would look at an unrelated byte.
    ASSERT_NE(check, std::string::npos) << Hex(code);
    // The existence check takes three bytes and the conditional jump after it three more, its
    // opcode and a two-byte target. The next instruction is therefore six bytes on.
    EXPECT_EQ(code[check + 6], static_cast<char>(kOpPushRuleAllowed));

    // A node whose children are tested needs no check; neither does the
    // first node.
    const Compiled deeper = CompileListed(
        "<NodeType NounPhrase> <NodeType VerbPhrase> / <IsAttr Noun> \\ ==> <1> <2> / <2.1> \\;");
    ASSERT_TRUE(deeper.Succeeded()) << deeper.message;
    EXPECT_TRUE(LinesStarting("    Existence").empty());
}

TEST_F(RuleDebugListingTest, BlocksHoldAtMost32Alternatives) {
    std::string rules;
    // One rule more than a block holds. The first block takes alternatives 0 to 31 and the second
    // has just alternative 32, yet its line says 64: the end shown is the start plus the block
    // size, not the number of alternatives.
    for (int i = 0; i < 33; ++i) {
        rules += "<NodeType NounPhrase> ==> <1>;\n";
    }
    ASSERT_TRUE(CompileListed(rules).Succeeded());
    EXPECT_EQ(
        LinesStarting("Finished"),
        (std::vector<std::string>{"Finished Block from 0 to 32", "Finished Block from 32 to 64"}));

    // A ruleset without rules lists no rule and is one Return.
    const Compiled empty = CompileListed("");
    ASSERT_TRUE(empty.Succeeded());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"    Return -- Failure"}));
    EXPECT_EQ(Hex(CodeOf(empty.image)), "C1");
}

TEST_F(RuleDebugListingTest, AnErrorRestartsWithHalfTheBlockUntilItGivesUp) {
    // The third rule names more nodes than there are registers: its
    // production fails at every block size.
    std::string pattern;
    std::string production;
    // Every pattern node is also placed in the production, so the rule does not fail for a missing
    // node before the registers run out.
    for (int i = 1; i <= 33; ++i) {
        pattern += "<NodeType NounPhrase> ";
        production += " <" + std::to_string(i) + ">";
    }
    const Compiled compiled = CompileListed("<NodeType NounPhrase> ==> <1>;\n"
                                            "<NodeType VerbPhrase> ==> <1>;\n" +
                                            pattern + "==>" + production + ";");
    EXPECT_FALSE(compiled.Succeeded());
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the message begins with the prefix.
    EXPECT_EQ(compiled.message.rfind("Error building compiled image: ", 0), 0u) << compiled.message;

    const std::string stars(60, '*');
    std::vector<std::string> outline;
    // Only the skeleton of the run is kept. The block size goes from 3 to 1, as 3 / 2 is rounded
    // down, so the second pass has three blocks of one rule. A size of 1 cannot be halved, and the
    // compiler gives up. The indented "Return -- Failure" lines do not start with "Fail" and stay
    // out.
    for (const std::string& line : Lines()) {
        if (line.rfind("Finished", 0) == 0 || line.rfind("Fail", 0) == 0 || line == stars) {
            outline.push_back(line);
        }
    }
    EXPECT_EQ(outline, (std::vector<std::string>{
                           "Finished Block from 0 to 3",
                           stars,
                           "Failure!!!   restarting",
                           stars,
                           "Finished Block from 0 to 1",
                           "Finished Block from 1 to 2",
                           "Finished Block from 2 to 3",
                           stars,
                           "Failure!!!   restarting",
                           stars,
                           "Failed Completely!!!",
                       }));
}

TEST_F(RuleDebugListingTest, CodePastItsLimitIsNamedThoughNoOneRuleIsToBlame) {
    const Compiled compiled = CompileListed(TwoWayRule(12));
    EXPECT_FALSE(compiled.Succeeded());
    // Only the start is compared, since the message goes on after the semicolon.
    EXPECT_EQ(compiled.message.rfind("Error building compiled image: the ruleset's compiled code "
                                     "passes 32000 bytes, the most a compiled ruleset holds; ",
                                     0),
              0u)
        << compiled.message;
    EXPECT_EQ(Lines().back(), "Failed Completely!!!");
}

TEST_F(RuleDebugListingTest, WithoutAListingFileTheCompilationFails) {
    // The directory "missing" is not created, so the listing file cannot be opened in it.
    SetFileArea1((data_.Path() + "/missing/").c_str());
    const Compiled compiled = CompileListed("<NodeType NounPhrase> ==> <1>;");
    EXPECT_FALSE(compiled.Succeeded());
    EXPECT_EQ(compiled.message, "Error building compiled image: [390]");
    // The failure comes out in two places: as a code in the compilation's message and as these two
    // reported messages, in this order.
    EXPECT_EQ(messages_.Get(), (std::vector<std::string>{"oops", "debug output file not found"}));

    // Without the listing flag nothing is written and all is well.
    const Compiled plain = Compile("<NodeType NounPhrase> ==> <1>;");
    EXPECT_TRUE(plain.Succeeded()) << plain.message;
}

TEST(PatternBlockTest, RuleListsNameEachRunOfARuleOnce) {
    const CRuleTupleSetRef tests = S("A");
    CPatternBlock block;
    EXPECT_EQ(Str(block.RuleListText()), "{}");
    for (const std::uint32_t rule : {3u, 3u, 5u, 3u}) {
        block.Add(tests, rule);
    }
    // Only neighbours are merged: 3, 3, 5, 3 gives three names, and rule 3 appears again after
    // rule 5.
    EXPECT_EQ(Str(block.RuleListText()), "{3, 5, 3}");
    block.RemoveFirst();
    // RemoveFirst leaves 3, 5, 3 and removing index 1 then takes out the 5. The two entries of
    // rule 3 become neighbours and are named once.
    block.RemoveAt(1);
    EXPECT_EQ(Str(block.RuleListText()), "{3}");
    // Reading past the end gives an entry marked as having no rule instead of failing.
    EXPECT_EQ(block.GetAt(7).Rule(), CPatternEntry::kNoRule);
}

TEST(PatternBlockTest, TheChosenTestDecidesMostEntriesAndAssumingItNarrowsTheBlock) {
    // A on the first node; B and C, which contradict each other, on the
    // second. B is held by two entries and contradicted by the third.
    const CRuleTupleRef b = Tuple(kOpGroupNode, {2}, T('B').OperandA());
    const CRuleTupleRef c = Tuple(kOpGroupNode, {2}, T('C').OperandA());
    CPatternBlock block;
    block.Add(Set({T('A'), b}), 0);
    block.Add(Set({b}), 1);
    block.Add(Set({c}), 2);
    CRuleTupleRef chosen;
    // B says something about all three entries, being required by two and ruled out by the third,
    // whereas A is found in the first entry only.
    ASSERT_TRUE(block.ChooseTest(chosen));
    EXPECT_TRUE(chosen == b);

    CPatternBlock holds = block;
    // Assuming B takes it out of the entries that require it and drops entry 2, whose C
    // contradicts it. Entry 0 keeps A, and entry 1 has no tests left.
    holds.Assume(b);
    EXPECT_EQ(Str(holds.RuleListText()), "{0, 1}");
    EXPECT_EQ(holds.GetAt(0).Tests().Count(), 1u);
    EXPECT_TRUE(holds.GetAt(0).Contains(T('A')));
    // Entry 1 is already empty here, but the question is about the first entry, which still waits
    // for A.
    EXPECT_FALSE(holds.FirstIsEmpty());
    holds.Assume(T('A'));
    EXPECT_TRUE(holds.FirstIsEmpty());

    CRuleTupleRef notB = b;
    notB.Negate();
    CPatternBlock fails = block;
    // With B assumed false, the two entries that require it are dropped and the one that asks for
    // C stays.
    fails.Assume(notB);
    EXPECT_EQ(Str(fails.RuleListText()), "{2}");

    // Equal scores: the first candidate.
    CPatternBlock even;
    even.Add(S("A"), 0);
    even.Add(S("B"), 1);
    ASSERT_TRUE(even.ChooseTest(chosen));
    EXPECT_TRUE(chosen == T('A'));
    // A block without entries has no candidate, which the return value tells.
    EXPECT_FALSE(CPatternBlock().ChooseTest(chosen));
}

TEST(PatternBlockTest, TheCacheFindsEqualBlocksOnly) {
    CPatternBlock first;
    first.Add(S("AB"), 0);
    CPatternBlock same;
    same.Add(S("AB"), 0);
    CPatternBlock otherRule;
    otherRule.Add(S("AB"), 1);
    CPatternBlock otherOrder;
    otherOrder.Add(S("BA"), 0);

    EXPECT_TRUE(first.Equals(same));
    // Equal blocks must hash alike, or a lookup with an equal block could miss. The hashes of
    // unequal blocks are not compared, since they may collide.
    EXPECT_EQ(first.Hash(), same.Hash());
    EXPECT_FALSE(first.Equals(otherRule));
    EXPECT_FALSE(first.Equals(otherOrder));
    EXPECT_TRUE(CPatternBlock().Equals(CPatternBlock()));

    CPatternBlockCache cache;
    // 0 means not found, so it cannot serve as the number of a branch.
    EXPECT_EQ(cache.Lookup(first), 0u);
    cache.Insert(first, 101);
    cache.Insert(otherRule, 103);
    EXPECT_EQ(cache.Lookup(same), 101u);
    EXPECT_EQ(cache.Lookup(otherOrder), 0u);
    // Inserting an equal block replaces the number held for it: the lookup through first now gives
    // 105 instead of 101.
    cache.Insert(same, 105);
    EXPECT_EQ(cache.Lookup(first), 105u);
    cache.Clear();
    EXPECT_EQ(cache.Lookup(first), 0u);
    EXPECT_EQ(cache.Lookup(otherRule), 0u);
}

} // namespace
