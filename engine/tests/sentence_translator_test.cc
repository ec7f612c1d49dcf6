/*
 * Runs a translator over a rule base in memory and checks the output pairs, the word records, the
 * status and the look-up sessions. The fixture hands the rule base to the translator but keeps a
 * plain pointer to it, so a test can replace "main", delete it or raise the change count between
 * two translations. PutMain comes before Translate, which prepares the input, runs "main" and
 * assembles the output. A failed translation leaves the status set, and calls made while it is set
 * do no work. The last test checks the style globals without a translator.
 */
#include "engine/sentence_translator.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "engine/style_globals.h"
#include "engine/tests/option_file.h"
#include "engine/tests/sentence_fixture.h"
#include "model/root_node.h"
#include "model/word_record_ref.h"
#include "rulelang/program/rule_program.h"
#include "rules/rule_session.h"
#include "rules/tests/memory_rule_base.h"

namespace {

using Reading = FakeWordAnalyzer::Reading;

// Every word node gets the word of its target side as its target text.
constexpr const char* kTargetRoots =
    "<NodeType WordNode> ==> <1 Target.TargetWord = Node(1).Target.Word>;";

// Only the first string of each pair is shown, after the label in brackets. An output labelled "L"
// with three pairs reads "[L] Hola mundo .", and an empty list without a label reads "[]".
std::string Pairs(const CStringPairList& list) {
    std::string dump = "[" + Str(list.GetLabel()) + "]";
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        dump += " " + Str(list.GetFirst(i));
    }
    return dump;
}

// A rule base in memory that counts the look-up sessions begun and ended
// on it and knows how many are open.
class SessionCountingRuleBase : public MemoryRuleBase {
public:
    using MemoryRuleBase::MemoryRuleBase;

    // Each override moves two counters together, so open equals begun minus ended. Neither of them
    // calls the base class.
    void BeginLookUpSession() override { ++begun, ++open; }
    void EndLookUpSession() override { ++ended, --open; }

    int begun = 0;
    int ended = 0;
    int open = 0;
};

// An English-Spanish translator over a rule base in memory holding rulesets
// compiled from source, with the fake analyzers.
class SentenceTranslatorTest : public ::testing::Test, public SentenceSession {
protected:
    static void SetUpTestSuite() { OpenFixtureCatalogue(); }

    void SetUp() override {
        InitFileAreas((home_.Path() + "/").c_str());
        // The address is noted before the pointer is moved: the translator owns the rule base from
        // then on, and rules_ may be used only while translator_ lives.
        auto rules = std::make_unique<SessionCountingRuleBase>(kLangEnglish, kLangSpanish);
        rules_ = rules.get();
        translator_ = std::make_unique<CSentenceTranslator>(
            "englspan.GPR", kLangEnglish, kLangSpanish, &cache_, &keyed_, std::move(rules));
        translator_->SetSourceAnalyzer(analyzer_);
        translator_->SetTargetAnalyzer(
            CWordAnalyzer(new (std::nothrow) FakeWordAnalyzer(kLangSpanish, kLangEnglish)));
        Words().AddWord("Hello", {Reading("hola", kPosNoun)});
        Words().AddWord("world", {Reading("mundo", kPosNoun)});
        // The first value listed is the one that counts when nothing is chosen. "Address" offers
        // both "Formal" and "formal" so that a test can tell exact matching from matching in any
        // case.
        options_ = WriteOptionSet(home_, "ES.bop",
                                  {{"Address", {"Neutral", "Formal", "formal"}},
                                   {"Author Gender", {"Masculine", "Feminine"}}});
    }
    void TearDown() override { InitFileAreas(""); }

    // The same kind goes to the compiler and into the stored image. A failed assertion returns
    // from this method alone: the test goes on with whatever "main" was there before.
    void PutMain(const std::string& source, std::uint16_t kind = kRulesetDepthTraverse) {
        const Compiled compiled = Compile(source, kind);
        ASSERT_TRUE(compiled.Succeeded()) << compiled.message;
        rules_->PutImage("main", compiled.image, kind);
    }

    std::string Translate(CStringPairList& output, const COptionSettings& options) {
        translator_->TranslateSentence(nullptr, input_, output, record_, CNodeRef(), options,
                                       nullptr, nullptr);
        return Pairs(output);
    }
    std::string Translate() {
        CStringPairList output;
        return Translate(output, COptionSettings(options_, kLangEnglish));
    }

    TempDirectory home_;
    CRulesetTable cache_;
    CKeyedRuleCache keyed_;
    SessionCountingRuleBase* rules_ = nullptr;
    // Declared after cache_ and keyed_, which it is given by address, so that it is destroyed
    // before them.
    std::unique_ptr<CSentenceTranslator> translator_;
    COptionSet options_;
    CStringPairList input_ = [] {
        CStringPairList input = Tokens({"Hello", "world", "."});
        input.SetLabel("L");
        return input;
    }();
};

TEST_F(SentenceTranslatorTest, MainRunsOverThePreparedTreeAndTheOutputIsAssembled) {
    PutMain(kTargetRoots);
    EXPECT_EQ(Translate(), "[L] Hola mundo .");
    EXPECT_EQ(translator_->GetStatus(), 0);
    // The words wrote back the output pairs they became; the end
    // punctuation, no leaf of the tree, keeps its record as preparation
    // made it.
    ASSERT_EQ(record_.GetWordRecordCount(), 3u);
    EXPECT_EQ(record_.GetWordRecord(0).GetIndexB(), 0);
    EXPECT_EQ(record_.GetWordRecord(1).GetIndexB(), 1);
    EXPECT_EQ(Str(record_.GetWordRecord(1).GetText4()), "mundo");
}

TEST_F(SentenceTranslatorTest, KeptLookUpsLastFromOneSentenceToTheNextAndAreRenewed) {
    PutMain(kTargetRoots);
    EXPECT_EQ(Translate(), "[L] Hola mundo .");
    EXPECT_EQ(rules_->begun, 1);
    EXPECT_EQ(rules_->open, 0) << "a sentence's own session ends with it";

    translator_->KeepLookUps(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Translate(), "[L] Hola mundo .");
        EXPECT_EQ(rules_->open, 1) << "kept after sentence " << i;
    }
    const int ended = rules_->ended;
    // sleep_for waits at least the time asked for, and the 10 ms on top put the next sentence
    // beyond the span.
    std::this_thread::sleep_for(CSentenceTranslator::kKeptLookUpsSpan +
                                std::chrono::milliseconds(10));
    EXPECT_EQ(Translate(), "[L] Hola mundo .");
    // Two ended while the open count stayed at 1, so two were begun as well: the sentence's own
    // and the new kept one.
    EXPECT_EQ(rules_->ended, ended + 2) << "the old kept session and the sentence's own";
    EXPECT_EQ(rules_->open, 1) << "a new one is kept";

    translator_->KeepLookUps(false);
    EXPECT_EQ(rules_->open, 0);
    EXPECT_EQ(Translate(), "[L] Hola mundo .");
    EXPECT_EQ(rules_->open, 0);

    translator_->KeepLookUps(true);
    EXPECT_EQ(Translate(), "[L] Hola mundo .");
    // Keeping is still switched on here; the change of analyzer alone has to close what was kept.
    translator_->SetTargetAnalyzer(
        CWordAnalyzer(new (std::nothrow) FakeWordAnalyzer(kLangSpanish, kLangEnglish)));
    EXPECT_EQ(rules_->open, 0) << "a new analyzer ends the kept sessions";
    EXPECT_EQ(rules_->begun, rules_->ended);
}

TEST_F(SentenceTranslatorTest, ARecompiledRulesetIsRunAtTheNextTranslation) {
    PutMain(kTargetRoots);
    EXPECT_EQ(Translate(), "[L] Hola mundo .");
    // Storing a new image under the same name doesn't make the translator run it. The change count
    // is what tells it that its cached program is out of date.
    PutMain("<NodeType WordNode> ==> <1 Target.TargetWord = \"x\">;");
    EXPECT_EQ(Translate(), "[L] Hola mundo .") << "the cached program while the count stands";
    rules_->RaiseChangeCount();
    // Both words were given a lower-case "x", so the capital on the first one is added after the
    // rules have run.
    EXPECT_EQ(Translate(), "[L] X x .");
}

TEST_F(SentenceTranslatorTest, AFailedRunLeavesTheOutputAndSetsTheStatusLowByte) {
    // A rule that succeeds without changing anything is tried again at the
    // same place, for ever.
    PutMain("<NodeType WordNode> ==> <1>;", kRulesetRightReduce);
    CStringPairList output;
    // This pair and the missing label mark an untouched output: the input is labelled "L", and a
    // success would have carried that over.
    output.AddPair("kept", "");
    EXPECT_EQ(Translate(output, COptionSettings()), "[] kept");
    EXPECT_EQ(translator_->TakeStatus(), CRuleSession::kStatusStepLimit & 0xFF);

    rules_->DeleteRuleset("main");
    EXPECT_EQ(Translate(output, COptionSettings()), "[] kept");
    EXPECT_NE(translator_->GetStatus(), 0);
    const std::int32_t status = translator_->GetStatus();
    // The ruleset is good again, but the status left by the last failure keeps it from being run,
    // and that status isn't replaced by another.
    PutMain(kTargetRoots);
    EXPECT_EQ(Translate(output, COptionSettings()), "[] kept") << "a translator in error waits";
    EXPECT_EQ(translator_->GetStatus(), status);
}

TEST(SentenceTranslatorOpenTest, WithoutARuleBaseNothingHappens) {
    CRulesetTable cache;
    CKeyedRuleCache keyed;
    CSentenceTranslator translator("englspan.GPR", kLangEnglish, kLangSpanish, &cache, &keyed,
                                   nullptr);
    EXPECT_EQ(translator.GetStatus(), 3000);
    EXPECT_EQ(Str(translator.GetName()), "englspan.GPR");
    CStringPairList input = Tokens({"Hello"});
    CStringPairList output;
    CSentenceRecordRef record;
    translator.TranslateSentence(nullptr, input, output, record, CNodeRef(), COptionSettings(),
                                 nullptr, nullptr);
    EXPECT_EQ(output.GetCount(), 0u);
    EXPECT_EQ(record.GetWordRecordCount(), 0u);
    EXPECT_EQ(translator.GetStatus(), 3000);
}

TEST(SentenceTranslatorOpenTest, TheRuleBasesErrorAtOpeningIsTaken) {
    CRulesetTable cache;
    auto rules = std::make_unique<MemoryRuleBase>(kLangEnglish, kLangSpanish);
    rules->SetError(12);
    CRuleBase* held = rules.get();
    CSentenceTranslator translator("englspan.GPR", kLangEnglish, kLangSpanish, &cache, nullptr,
                                   std::move(rules));
    // The error changes hands: 12 becomes the translator's status and the rule base is back at 0.
    EXPECT_EQ(translator.GetStatus(), 12);
    EXPECT_EQ(held->GetError(), 0);
}

TEST_F(SentenceTranslatorTest, ADebugRunStandsAtTheStartOfMainWithTheStyleSet) {
    PutMain(kTargetRoots);
    CRuleSessionRef run;
    CStringPairList output;
    // Preparation is done in full, so the tree, the three word records and the style globals are
    // ready, but the run stops before the first rule and the output stays empty.
    translator_->BeginDebugTranslation(nullptr, input_, output, record_, CNodeRef(), run,
                                       Chosen(options_, {{"Address", "Formal"}}));
    ASSERT_NE(run.GetSession(), nullptr);
    EXPECT_EQ(run.GetSession()->GetState(), CRuleSession::kStateStarted);
    EXPECT_EQ(run.GetSession()->GetRunMode(), CRuleSession::kRunDebug);
    EXPECT_EQ(Str(run.CurrentRulesetName()), "main");
    const CNodeRef root = run.StartNode();
    EXPECT_EQ(root.GetGlobal(kGlobalAddressType).AsNumber(), kValueSxFormal);
    EXPECT_EQ(Leaves(root), "START | Word Hello #1 | Word world #2 | END") << "nothing executed";
    EXPECT_EQ(output.GetCount(), 0u);
    EXPECT_EQ(record_.GetWordRecordCount(), 3u);

    // A translator in error only lets the earlier run go.
    const CRuleSessionRef earlier = run;
    rules_->DeleteRuleset("main");
    Translate();
    ASSERT_NE(translator_->GetStatus(), 0);
    translator_->BeginDebugTranslation(nullptr, input_, output, record_, CNodeRef(), run,
                                       COptionSettings());
    EXPECT_EQ(run.GetSession(), nullptr);
    // The copy taken above still holds the session, so letting go of it through run neither ends
    // nor advances it.
    EXPECT_EQ(earlier.GetSession()->GetState(), CRuleSession::kStateStarted);
}

TEST_F(SentenceTranslatorTest, StyleOptionsBecomeGlobalsByExactValueNames) {
    const COptionSet withoutGenderAndAudience =
        WriteOptionSet(home_, "EF.bop", {{"Address", {"Familiar Plural", "Informal"}}});
    // Written to the address global beforehand, so a case that expects it shows that
    // SetStyleGlobals left that global alone.
    const std::int32_t untouched = 7;
    // "formal" misses "Formal" by the case of one letter and "Neutral" sets no address form, so
    // both leave 7. The "EF.bop" set with no choice takes its first value, "Familiar Plural".
    // Gender is masculine even there, where the set has no such option.
    const struct {
        const COptionSet* set;
        std::vector<std::pair<std::string, std::string>> choices;
        std::int32_t address;
        std::int32_t gender;
    } cases[] = {
        {&options_, {{"Address", "formal"}}, untouched, kValueGenMasculine},
        {&options_, {{"Address", "Neutral"}}, untouched, kValueGenMasculine},
        {&options_,
         {{"Address", "Formal"}, {"Author Gender", "Feminine"}},
         kValueSxFormal,
         kValueGenFeminine},
        {&withoutGenderAndAudience, {}, kValueSxFamiliarPlural, kValueGenMasculine},
        {&withoutGenderAndAudience,
         {{"Address", "Informal"}},
         kValueSxInformalSingular,
         kValueGenMasculine},
    };
    for (const auto& c : cases) {
        const CNodeRef root = MakeRootNode();
        root.SetGlobal(kGlobalAddressType, CAttrValue(untouched));
        SetStyleGlobals(root, Chosen(*c.set, c.choices));
        EXPECT_EQ(root.GetGlobal(kGlobalAddressType).AsNumber(), c.address);
        EXPECT_EQ(root.GetGlobal(kGlobalAuthorGender).AsNumber(), c.gender);
        EXPECT_EQ(root.GetGlobal(kGlobalAudience).AsNumber(), kValueIndirectAudience);
    }
    const COptionSet audience =
        WriteOptionSet(home_, "EI.bop", {{"Audience", {"Indirect Audience", "Direct Audience"}}});
    const CNodeRef root = MakeRootNode();
    SetStyleGlobals(root, Chosen(audience, {{"Audience", "Direct Audience"}}));
    EXPECT_EQ(root.GetGlobal(kGlobalAudience).AsNumber(), kValueDirectAudience);
}

} // namespace
