// Keyed-rule calls: rulesets listed under the base node's key words, and
// the merging of phrase tokens.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/boundary_node.h"
#include "model/entry_handle.h"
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

    // The sentence of the nodes between its boundaries; without the end
    // boundary when `endBoundary` is false.
    CNodeRef Sentence(const std::vector<CNodeRef>& words, bool endBoundary = true) {
        const CNodeRef root = build_.Root({MakeBoundaryNode(true)});
        for (const CNodeRef& word : words) {
            root.AppendChild(word);
        }
        if (endBoundary) {
            root.AppendChild(MakeBoundaryNode(false));
        }
        return root;
    }

    // The node with the text attribute set.
    static CNodeRef WithText(CNodeRef node, std::int32_t attribute, const char* text) {
        node.SetSynthAttr(CAccessPath(), attribute, CAttrValue(CDynString(text)));
        return node;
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

// The phrase is written in its first word's format: a format that ended
// before the phrase (a link around "the") does not run on into it.
TEST_F(PhraseTokenTest, ThePhraseTakesItsFirstWordsFormat) {
    const CNodeRef root = build_.Root(
        {MakeBoundaryNode(true), WithText(build_.Word("the"), kAttrFormatData, "<cH1n0001>"),
         WithText(build_.Word("ice"), kAttrFormatData, "<cH1n0000>"),
         WithText(build_.Word("cream"), kAttrFormatData, "<cb1l1>"), MakeBoundaryNode(false)});
    ASSERT_EQ(Merged(root), "Start the [ice cream] End");
    EXPECT_EQ(Text(root.GetChild(3).GetSynthAttr(CAccessPath(), kAttrFormatData).ToText()),
              "<cH1n0000>");
}

// A token made from a dictionary reading, as analysis makes them, has no
// translation until its phrase joins: then the reading's translation is the
// phrase's.
TEST_F(PhraseTokenTest, AReadingTokenTakesTheReadingsTranslationWhenItJoins) {
    tokens_ = CScanTokenListRef();
    CScanToken token(kLangEnglish, "hot dog", kPosNoun, 0, "hot dog:perrito", CTransChoiceRef(), 0);
    token.SetReading(CEntryHandle(CDynString("hot dog"), kPosNoun, 0, CAttrValues(), CFeatureBits(),
                                  CDynString("perrito"), CDynString(), CDynString("hot dog")),
                     kLangSpanish);
    ASSERT_TRUE(token.choices.IsEmpty());
    tokens_.Edit()->Append(token);
    const CNodeRef root = Sentence({build_.Word("the"), build_.Word("hot"), build_.Word("dog")});
    ASSERT_EQ(Merged(root), "Start the [hot dog] End");
    const CNodeRef phrase = root.GetChild(3);
    EXPECT_EQ(Text(phrase.GetEntry(CAccessPath()).GetRoot()), "hot dog");
    EXPECT_EQ(Text(phrase.GetEntry(CAccessPath::OnSide(1)).GetRoot()), "perrito");
}

// The words of a contraction carry its text as FromContraction and stand
// together for that text as one item of a phrase: they are matched and
// deleted as a whole, and the words after them go on with the next item.
TEST_F(PhraseTokenTest, TheWordsOfAContractionStandForOneItem) {
    AddPhrase("can't stand", "no soporto");
    AddPhrase("if you'd've known", "si hubieras sabido");
    AddPhrase("it's", "es");
    struct Case {
        const char* name;
        // The words, blank-separated; "word/contraction" for a word split
        // off that contraction, a final '!' for PreventLexical True.
        const char* words;
        bool endBoundary;
        const char* expected;
    };
    const Case cases[] = {
        {"a contraction of two words starts the phrase", "can/can't not/can't stand", true,
         "Start [can't stand] End"},
        {"a contraction of three words inside the phrase",
         "if you/you'd've would/you'd've have/you'd've known", true,
         "Start [if you'd've known] End"},
        {"the next contraction's words are left to the next phrase",
         "can/can't not/can't stand it/it's is/it's", true, "Start [can't stand] [it's] End"},
        {"a contraction that no phrase item follows keeps its words", "the can/can't not/can't sit",
         true, "Start the can not sit End"},
        {"the words of another contraction are not this item", "can/cannot not/cannot stand", true,
         "Start can not stand End"},
        {"a contraction's words must be followed by another node", "the it/it's is/it's", false,
         "Start the it is"},
        {"no piece of a contraction whose PreventLexical is True joins",
         "can/can't not/can't! stand", true, "Start can not stand End"},
        {"a capitalised contraction that begins the sentence is a lower-case item",
         "Can/Can't not/Can't stand", true, "Start [can't stand] End"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CNodeRef> words;
        std::string rest = c.words;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            const std::string word = rest.substr(0, blank);
            rest = blank == std::string::npos ? "" : rest.substr(blank + 1);
            // A final '!' marks a word whose PreventLexical is True.
            const bool prevents = !word.empty() && word.back() == '!';
            const std::string written = prevents ? word.substr(0, word.size() - 1) : word;
            const std::size_t slash = written.find('/');
            CNodeRef node = build_.Word(written.substr(0, slash).c_str());
            if (slash != std::string::npos) {
                WithText(node, kAttrFromContraction, written.substr(slash + 1).c_str());
            }
            if (prevents) {
                TreeBuilder::With(node, kAttrPreventLexical, kValueTrue);
            }
            words.push_back(node);
        }
        const CNodeRef root = Sentence(words, c.endBoundary);
        EXPECT_EQ(Merged(root), c.expected);
    }
}

// A word matches an item by what was written (LiteralWord), or by its
// dictionary form (Word) when the item starts with a lower-case letter; a
// token with its flag set matches by root alone.
TEST_F(PhraseTokenTest, WordsMatchByWrittenTextDictionaryFormOrRoot) {
    AddPhrase("New York", "Nueva York");
    struct Case {
        const char* name;
        // Whether the "ice cream" token matches by root.
        bool byRoot;
        // Per word: the text analysed (its root), then the written text and
        // the dictionary form when given.
        struct Word {
            const char* analysed;
            const char* written;
            const char* form;
        } first, second;
        const char* expected;
    };
    const Case cases[] = {
        {"a lower-case item matches the dictionary form",
         false,
         {"ice", "Ice", nullptr},
         {"cream", "CREAM", nullptr},
         "Start [ice cream] End"},
        {"a capitalised item matches what was written",
         false,
         {"New", "New", "new"},
         {"York", "York", nullptr},
         "Start [New York] End"},
        {"a capitalised item does not match the dictionary form",
         false,
         {"New", "new", "New"},
         {"York", "york", "York"},
         "Start New York End"},
        {"by root, a word whose root is the item",
         true,
         {"ice", nullptr, nullptr},
         {"cream", "creams", "creams"},
         "Start [ice cream] End"},
        {"not by root, that word's texts do not match",
         false,
         {"ice", nullptr, nullptr},
         {"cream", "creams", "creams"},
         "Start ice creams End"},
        {"by root, a word also matches as written (a contraction has no root of its own)",
         true,
         {"ice", nullptr, nullptr},
         {"creams", "cream", "cream"},
         "Start [ice cream] End"},
        {"by root, a word with another root and other texts does not match",
         true,
         {"ice", nullptr, nullptr},
         {"creams", "creams", "creams"},
         "Start ice creams End"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScanToken token = tokens_.At(0);
        ASSERT_EQ(Text(token.head), "ice cream");
        token.flag = c.byRoot ? 1 : 0;
        tokens_.Edit()->SetAt(0, token);
        std::vector<CNodeRef> words;
        for (const Case::Word& word : {c.first, c.second}) {
            CNodeRef node = build_.Word(word.analysed);
            if (word.written != nullptr) {
                WithText(node, kAttrLiteralWord, word.written);
            }
            if (word.form != nullptr) {
                WithText(node, kAttrWord, word.form);
            }
            words.push_back(node);
        }
        EXPECT_EQ(Merged(Sentence(words)), c.expected);
    }
}

// The head, the last word of the phrase that can be a noun, gives the
// merged word its cells and its SupplementId; without a head the merged
// word may take every form of a noun.
TEST_F(PhraseTokenTest, WithoutAHeadThePhraseTakesEveryFormOfItsPartOfSpeech) {
    using Reading = FakeWordAnalyzer::Reading;
    struct Case {
        const char* name;
        std::vector<Reading> ice;
        std::vector<Reading> cream;
        std::vector<int> cells;
        int supplement;
    };
    const Case cases[] = {
        {"the last word is the head",
         {{"hielo", kPosNoun, "", 0, {0, 1}}},
         {{"crema", kPosNoun, "", 0, {0, 2}}},
         {0, 2, 0, 0},
         5},
        {"the head is the last word that can be a noun",
         {{"hielo", kPosNoun, "", 0, {0, 2}}},
         {{"batir", kPosVerb, "", 0, {0, 4}}},
         {0, 2, 0, 0},
         3},
        {"the head gives the cells of its noun reading",
         {{"hielo", kPosNoun, "", 0, {0, 1}}},
         {{"batir", kPosVerb, "", 0, {0, 4, 4}}, {"crema", kPosNoun, "", 0, {0, 2}}},
         {0, 2, 0, 0},
         5},
        {"no word can be a noun",
         {{"helado", kPosAdjective, "", 0, {0, 1}}},
         {{"batir", kPosVerb, "", 0, {0, 4}}},
         {0, 255, 255, 0},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build_.Words().AddWord("ice", c.ice);
        build_.Words().AddWord("cream", c.cream);
        const CNodeRef root =
            Sentence({TreeBuilder::With(build_.Word("ice"), kAttrSupplementId, 3),
                      TreeBuilder::With(build_.Word("cream"), kAttrSupplementId, 5)});
        ASSERT_EQ(Merged(root), "Start [ice cream] End");
        const CNodeRef phrase = root.GetChild(2);
        const CTransEntryRef entry = phrase.GetEntry(CAccessPath());
        for (const CAttrValues& values :
             {entry.GetAttributes(), entry.GetAttrValuesA(), entry.GetAttrValuesB()}) {
            std::vector<int> cells;
            for (std::uint32_t i = 0; i < c.cells.size(); ++i) {
                cells.push_back(values.GetAt(i));
            }
            EXPECT_EQ(cells, c.cells);
            if (c.supplement != 0) {
                break; // with a head, only its attribute vector is compared
            }
        }
        EXPECT_EQ(phrase.GetSynthAttr(CAccessPath(), kAttrSupplementId).AsNumber(), c.supplement);
        EXPECT_EQ(Text(phrase.GetEntry(CAccessPath::OnSide(1)).GetRoot()), "helado");
    }
}

// A verb's idiom matches by root and takes the cells and the SupplementId
// of the word its item marked "*" stands for, though another word of the
// idiom can be a verb too ("took place": "take", not "place", the key).
TEST_F(PhraseTokenTest, AVerbsIdiomTakesTheFormOfItsVerb) {
    using Reading = FakeWordAnalyzer::Reading;
    build_.Words().AddWord("take", std::vector<Reading>{{"tomar", kPosVerb, "", 0, {0, 7}}});
    build_.Words().AddWord("place", std::vector<Reading>{{"lugar", kPosNoun, "", 0, {0, 2}},
                                                         {"colocar", kPosVerb, "", 0, {0, 4}}});
    build_.Words().AddWord("take place", {{"tener* lugar", kPosVerb}});
    tokens_ = CScanTokenListRef();
    const CTransChoiceRef choice = build_.Analyzer().AnalyzeWord("take place", 0, nullptr);
    tokens_.Edit()->Append(
        CScanToken(kLangEnglish, "place", kPosPhrase, 0, "take* place:tener* lugar", choice, 1));
    const CNodeRef took = WithText(build_.Word("take"), kAttrLiteralWord, "took");
    const CNodeRef root =
        Sentence({build_.Word("the"), TreeBuilder::With(took, kAttrSupplementId, 4),
                  TreeBuilder::With(build_.Word("place"), kAttrSupplementId, 5)});
    ASSERT_EQ(Merged(root), "Start the [take place] End");
    const CNodeRef phrase = root.GetChild(3);
    EXPECT_EQ(phrase.GetSynthAttr(CAccessPath(), kAttrSupplementId).AsNumber(), 4);
    EXPECT_EQ(phrase.GetEntry(CAccessPath()).GetAttributes().GetAt(1), 7);
    EXPECT_EQ(Text(phrase.GetEntry(CAccessPath::OnSide(1)).GetRoot()), "tener* lugar");
}

// A token that counts more items than its pattern holds stops the whole
// walk where its items run out: no later position and no later token is
// tried. A token that counts none matches nothing.
TEST_F(PhraseTokenTest, ATokenThatRunsOutOfItemsStopsTheWalk) {
    struct Case {
        const char* name;
        std::uint32_t token;
        std::uint8_t count;
        const char* expected;
    };
    const Case cases[] = {
        {"the first phrase runs out", 0, 3, "Start the ice cream hot dog End"},
        {"the second phrase runs out", 1, 3, "Start the [ice cream] hot dog End"},
        {"a token that counts no items is passed over for the next", 0, 0,
         "Start the [ice cream] [hot dog] End"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's two tokens, then a whole "ice cream" token that a
        // walk going on after a token ran out would still merge.
        tokens_ = CScanTokenListRef();
        AddPhrase("ice cream", "helado");
        AddPhrase("hot dog", "perrito");
        AddPhrase("ice cream", "helado");
        CScanToken token = tokens_.At(c.token);
        ASSERT_EQ(token.left_count, 2);
        token.left_count = c.count;
        tokens_.Edit()->SetAt(c.token, token);
        std::vector<CNodeRef> words;
        for (const char* word : {"the", "ice", "cream", "hot", "dog"}) {
            words.push_back(build_.Word(word));
        }
        EXPECT_EQ(Merged(Sentence(words)), c.expected);
    }
}

// A token whose pattern has no first item stops the walk at the first
// position where no token before it in the list matches; a phrase merged
// before that stays merged.
TEST_F(PhraseTokenTest, ATokenWithoutAFirstItemStopsTheWalkWhereItIsReached) {
    tokens_ = CScanTokenListRef();
    AddPhrase("ice cream", "helado");
    AddPhrase("hot dog", "perrito");
    AddPhrase("ice cream", "helado");
    CScanToken token = tokens_.At(2);
    token.pattern = CDynString(":helado;");
    tokens_.Edit()->SetAt(2, token);
    std::vector<CNodeRef> words;
    for (const char* word : {"ice", "cream", "the", "hot", "dog"}) {
        words.push_back(build_.Word(word));
    }
    EXPECT_EQ(Merged(Sentence(words)), "Start [ice cream] the hot dog End");
}

} // namespace
