// Keyed-rule calls: rulesets listed under the base node's key words, and
// the merging of phrase tokens.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/boundary_node.h"
#include "model/tests/test_text.h"
#include "morphology/scan_token.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rules/keyed_calls.h"
#include "rules/tests/rule_test_support.h"

namespace {

class KeyedCallTest : public RuleRunTest {
protected:
    // A Procedure "main" that makes a keyed call of each type in turn.
    void PutMain(const std::vector<std::int32_t>& types) {
        RuleAssembler code;
        for (const std::int32_t type : types) {
            code.Emit("CallKeyedRules", {type});
        }
        code.Emit("Return");
        Put("main", code, kRulesetProcedure);
    }

    // The rulesets that ran, instruction by instruction, repeats dropped,
    // in a debugging run of "main" over `root`.
    std::vector<std::string> RunOrder(const CNodeRef& root) {
        CRuleSessionRef session = Started("main", root, false, CRuleSession::kRunDebug);
        CRuleSession* run = session.GetSession();
        std::vector<std::string> order;
        for (int step = 0; step < 100; ++step) {
            const std::string name(run->CurrentRulesetName().GetStr());
            if (order.empty() || order.back() != name) {
                order.push_back(name);
            }
            if (run->Run(CRuleSession::kStepOne) != CRuleSession::kPaused) {
                break;
            }
        }
        EXPECT_EQ(run->GetStatus(), 0);
        return order;
    }
};

TEST_F(KeyedCallTest, CollectedRulesetsRunInReverseThenTheCallerGoesOn) {
    build_.Words().AddWord("a", {{"uno", kPosNoun}});
    const CNodeRef root = build_.Root({build_.Word("a"), build_.Word("b"), build_.Word("c")});
    RuleAssembler keyed;
    keyed.Emit("Return");
    for (const char* name : {"A", "B", "X", "T"}) {
        Put(name, keyed, kRulesetKeyed);
    }
    rules_.AddKeyedRule("A", "a", 3);
    rules_.AddKeyedRule("X", "a", 5);
    rules_.AddKeyedRule("B", "b", 3);
    rules_.AddKeyedRule("missing", "c", 3);
    rules_.AddKeyedRule("T", "uno", kKeyedTypeTargetKeys);
    PutMain({3, 7, kKeyedTypeTargetKeys});

    EXPECT_EQ(RunOrder(root), (std::vector<std::string>{"main", "B", "A", "main", "T", "main"}))
        << "type 7 finds nothing; type 4 takes the target side's key words";
    EXPECT_EQ(ReportedMessages::Texts(), (std::vector<std::string>{"Ruleset not found: missing"}))
        << "a ruleset that cannot be bound is skipped";
}

// Phrases of the sentence "the ice cream hot dog", between its boundaries.
class PhraseTokenTest : public KeyedCallTest {
protected:
    void SetUp() override {
        for (const char* word : {"the", "ice", "cream", "hot", "dog"}) {
            build_.Words().AddWord(word, {{word, kPosNoun}});
        }
        AddPhrase("ice cream", "helado");
        AddPhrase("hot dog", "perrito");
        PutMain({kKeyedTypePhrases});
    }

    // A noun phrase token of the words, translated as `translation`.
    void AddPhrase(const char* words, const char* translation) {
        build_.Words().AddWord(words, {{translation, kPosNoun}});
        const CTransChoiceRef choice = build_.Analyzer().AnalyzeWord(words, 0, nullptr);
        const std::string pattern = std::string(words) + ":" + translation;
        tokens_.Edit()->Append(
            CScanToken(kLangEnglish, words, kPosNoun, 0, pattern.c_str(), choice, 0));
    }

    // Runs "main" over the root; its children as words, a merged phrase in
    // brackets.
    std::string Merged(const CNodeRef& root) {
        CRuleSessionRef session = Session();
        EXPECT_TRUE(session.Start(tokens_, &rules_, "main", root, false));
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        std::string shown;
        for (CNodeRef child = root.GetFirstChild(); !child.IsEmpty();
             child = child.GetNextSibling()) {
            const bool phrase =
                child.GetSynthAttr(CAccessPath(), kAttrIsFromPhrase).Equals(CAttrValue(kValueTrue));
            shown += (shown.empty() ? "" : " ") + std::string(phrase ? "[" : "") + Shape(child) +
                     (phrase ? "]" : "");
        }
        return shown;
    }

    CScanTokenListRef tokens_;
};

TEST_F(PhraseTokenTest, WordsOfAPhraseBecomeOneWordNode) {
    struct Case {
        const char* name;
        const char* preventLexical;
        bool endBoundary;
        const char* expected;
    };
    const Case cases[] = {
        {"both phrases, the second right after the first", "", true,
         "Start the [ice cream] [hot dog] End"},
        {"a word that prevents phrases", "cream", true, "Start the ice cream [hot dog] End"},
        {"a phrase must be followed by another node", "", false, "Start the [ice cream] hot dog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CNodeRef root = build_.Root({MakeBoundaryNode(true)});
        for (const char* word : {"the", "ice", "cream", "hot", "dog"}) {
            CNodeRef node = build_.Word(word);
            if (std::string(word) == c.preventLexical) {
                TreeBuilder::With(node, kAttrPreventLexical, kValueTrue);
            }
            root.AppendChild(node);
        }
        if (c.endBoundary) {
            root.AppendChild(MakeBoundaryNode(false));
        }
        EXPECT_EQ(Merged(root), c.expected);
    }
}

TEST_F(PhraseTokenTest, TheHeadGivesThePhraseItsSupplement) {
    const CNodeRef cream = TreeBuilder::With(build_.Word("cream"), kAttrSupplementId, 3);
    const CNodeRef root =
        build_.Root({MakeBoundaryNode(true), build_.Word("ice"), cream, MakeBoundaryNode(false)});
    ASSERT_EQ(Merged(root), "Start [ice cream] End");
    const CNodeRef phrase = root.GetChild(2);
    EXPECT_EQ(phrase.GetSynthAttr(CAccessPath(), kAttrSupplementId).AsNumber(), 3)
        << "cream, the last noun, is the head";
    EXPECT_EQ(Text(phrase.GetEntry(CAccessPath::OnSide(1)).GetRoot()), "helado");
}

} // namespace
