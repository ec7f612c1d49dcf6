/*
 * Exercises a word's translation choice: a list of source and target candidates, each with a score
 * and an excluded flag, and at most one chosen index. Conditions narrow the list, scores rank what
 * is left, and Disambiguate settles on candidates; once one is chosen, queries go to it alone. An
 * access path picks the candidates a call works on. The handle shares its body among copies and
 * separates before a change, and a compact reading of the entries must give the same answers as
 * the choice.
 */
#include "model/trans_choice.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/string_array.h"
#include "model/tested_entries.h"
#include "model/tests/fake_word_analyzer.h"
#include "model/tests/test_text.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The language is English even where the entry serves as a target, since most tests here care
// about text and part of speech.
CTransEntryRef Literal(const std::string& text, std::uint8_t partOfSpeech) {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString(text.c_str()), partOfSpeech, false, kLangEnglish);
    return entry;
}

// Candidate "(c<i>, t<i>)" of the part of speech on both sides.
CTransProxy Candidate(std::uint32_t index, std::uint8_t partOfSpeech) {
    // The index is part of both texts, so an answer such as "c1" or "t1" names the candidate and
    // the side it came from.
    const std::string number = std::to_string(index);
    return CTransProxy(Literal("c" + number, partOfSpeech), Literal("t" + number, partOfSpeech));
}

// A choice of candidates c0, c1, ... of the given parts of speech.
CTransChoiceRef ChoiceOf(const std::vector<std::uint8_t>& parts) {
    CTransChoiceRef choice;
    for (std::uint32_t i = 0; i < parts.size(); ++i) {
        choice.AddCandidate(Candidate(i, parts[i]));
    }
    return choice;
}

// Selector 0 addresses the included candidates together, -1 the first, -2 the last, and -3 those
// with the given part of speech. A positive number names one candidate counted from 1, so Trans(2)
// is c1. Other negative numbers select nothing. Calls differ in which selectors they accept.
CAccessPath Trans(std::int32_t index, std::uint8_t partOfSpeech = 0) {
    CAccessPath path;
    path.SetTransSelector(index);
    path.SetPartOfSpeech(partOfSpeech);
    return path;
}

// Part of speech 0 asks for no particular one: the score test uses it to reach a verb candidate.
CAttrOperand IsPart(std::uint8_t partOfSpeech) {
    return CAttrOperand(kAttrOperandPartOfSpeech, partOfSpeech, CAttrValue());
}

// Tests for an exact root, which lets a test address one candidate by its text.
CAttrOperand Root(const char* root) {
    return CAttrOperand(kAttrOperandRoot, 0, CAttrValue(CDynString(root)));
}

// The excluded flags as a text: 'x' excluded, '-' not.
std::string Excluded(const CTransChoiceRef& choice) {
    // Reads the body directly, so the handle must not be empty. Position i of the result is
    // candidate i counted from 0.
    std::string flags;
    for (std::uint32_t i = 0; i < choice.GetBody()->GetCount(); ++i) {
        flags += choice.GetBody()->IsExcluded(i) ? 'x' : '-';
    }
    return flags;
}

// The index counts from 0, unlike the selectors of Trans, and is kNoChoice while nothing is
// chosen. The handle must have a body.
std::uint32_t Chosen(const CTransChoiceRef& choice) {
    return choice.GetBody()->GetChosen();
}

// An empty entry yields an empty text, which the tables below use to say that no candidate was
// found.
std::string SourceRoot(const CTransEntryRef& entry) {
    return Text(entry.GetRoot());
}

constexpr std::uint32_t kNone = CTransChoice::kNoChoice;
constexpr std::uint8_t N = kPosNoun;
constexpr std::uint8_t V = kPosVerb;
constexpr std::uint8_t A = kPosAdjective;

class TransChoiceTest : public ::testing::Test {
protected:
    // Clears a forced allocation failure that a test may have left armed, so that it cannot reach
    // the next one.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(TransChoiceTest, AnEmptyHandleAnswersEmptyValues) {
    const CTransChoiceRef empty;
    const CAccessPath path;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(Text(empty.ToText()), "Word()");
    EXPECT_EQ(empty.GetCandidateCount(path), 0);
    EXPECT_FALSE(empty.IsAttr(path, IsPart(0)));
    EXPECT_FALSE(empty.HasAttr(path, IsPart(0)));
    EXPECT_TRUE(empty.GetEntry(path).IsEmpty());
    EXPECT_EQ(empty.GetSynthAttr(path, 0).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(Text(empty.GetTargetText()), "");
    EXPECT_FALSE(empty.MatchesChoice(ChoiceOf({N}), N, N));

    CTransChoiceRef made;
    // On an empty handle this makes a body without candidates: the text is still "Word()", but the
    // handle no longer counts as empty.
    made.MakeUnique();
    ASSERT_FALSE(made.IsEmpty());
    EXPECT_EQ(Text(made.ToText()), "Word()");
    EXPECT_EQ(Chosen(made), kNone);
    EXPECT_FALSE(made.GetBody()->IsDisambiguated());
}

TEST_F(TransChoiceTest, OnlyALoneCompoundIsChosenWhenAdded) {
    CTransChoiceRef pair;
    pair.AddCandidate(Candidate(0, N));
    // A lone pair stays open although no other candidate competes with it.
    EXPECT_EQ(Chosen(pair), kNone);

    // A compound holds a whole choice inside a candidate. Being the first one added, it is chosen
    // at once.
    CTransProxy compound;
    compound.AppendCompound(ChoiceOf({N}));
    CTransChoiceRef single;
    single.AddCandidate(compound);
    EXPECT_EQ(Chosen(single), 0u);
    EXPECT_EQ(single.GetBody()->GetCandidate(0).GetItem(), compound.GetItem());
    // A second candidate takes the choice back, and it starts with score 0.
    single.AddCandidate(Candidate(1, N));
    EXPECT_EQ(Chosen(single), kNone);
    EXPECT_EQ(single.GetBody()->GetScore(1), 0);
}

TEST_F(TransChoiceTest, ChangesCopyASharedBodyFirst) {
    CTransChoiceRef original = ChoiceOf({N, V});
    CTransChoiceRef copy(original);
    EXPECT_EQ(copy.GetBody(), original.GetBody());
    EXPECT_EQ(original.GetBody()->GetRefCount(), 2);

    // The nouns are kept, so the verb at index 1 is excluded, in the copy's new body alone.
    copy.SetAttr(Trans(0), IsPart(N));
    EXPECT_NE(copy.GetBody(), original.GetBody());
    EXPECT_EQ(original.GetBody()->GetRefCount(), 1);
    EXPECT_EQ(Excluded(copy), "-x");
    EXPECT_EQ(Excluded(original), "--");
    // The copied body shared the candidates' items; the survivor that the
    // narrowing changed has one of its own now, the excluded one still not.
    EXPECT_NE(copy.GetBody()->GetCandidate(0).GetItem(),
              original.GetBody()->GetCandidate(0).GetItem());
    EXPECT_EQ(copy.GetBody()->GetCandidate(1).GetItem(),
              original.GetBody()->GetCandidate(1).GetItem());

    copy = original;
    // Assigning a handle to itself must not release the body first; the count stays at 2 for the
    // two handles.
    copy = copy;
    EXPECT_EQ(original.GetBody()->GetRefCount(), 2);
    copy.Release();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(original.GetBody()->GetRefCount(), 1);
}

TEST_F(TransChoiceTest, AFailedCopyEmptiesTheHandleWithStatus3000) {
    const CTransChoiceRef original = ChoiceOf({N, V});
    CTransChoiceRef copy(original);
    // Path and operand are built before the failure is armed, since it hits the very next
    // allocation, which has to be the copy of the body.
    const CAccessPath path = Trans(0);
    const CAttrOperand noun = IsPart(N);
    FailNextHeapAllocations(1);
    copy.SetAttr(path, noun);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetStatus(), 3000);
    // The failed handle has let go of the shared body, so the count falls from 2 to 1 and the
    // original is untouched.
    EXPECT_EQ(original.GetBody()->GetRefCount(), 1);
    EXPECT_EQ(Excluded(original), "--");

    CTransChoiceRef fresh;
    // Building the candidate allocates too, so it must exist before the failure is armed.
    const CTransProxy candidate = Candidate(0, N);
    FailNextHeapAllocations(1);
    fresh.AddCandidate(candidate);
    EXPECT_TRUE(fresh.IsEmpty());
    EXPECT_EQ(fresh.GetStatus(), 3000);
    // The status stays; a later change makes a body again.
    fresh.AddCandidate(candidate);
    EXPECT_FALSE(fresh.IsEmpty());
    EXPECT_EQ(fresh.GetStatus(), 3000);
}

// One narrowing call and its result: the path's selector and part of speech, the parts of the
// candidates c0, c1 and so on, then the expected flags and chosen index.
struct NarrowCase {
    const char* name;
    bool exclude;
    std::int32_t index;
    std::uint8_t partOfSpeech;
    std::vector<std::uint8_t> parts;
    const char* excluded;
    std::uint32_t chosen;
};

// Narrowing that would leave no candidate is not carried out, and a single survivor is chosen.
// With {V, N, V} and a condition for nouns the flags become "x-x" and index 1 is chosen; with {V,
// V, V} nothing changes. Selectors -1 and -2 exclude just one failing candidate, searched from the
// front or the back, so {N, V, V} gives "-x-" or "--x". Positive selectors narrow nothing.
TEST_F(TransChoiceTest, NarrowingNeverExcludesTheLastCandidates) {
    // SetAttr keeps the nouns, ExcludeAttr drops them.
    const NarrowCase cases[] = {
        {"none satisfies", false, 0, 0, {V, V, V}, "---", kNone},
        {"one satisfies", false, 0, 0, {V, N, V}, "x-x", 1},
        {"two satisfy", false, 0, 0, {N, N, V}, "--x", kNone},
        {"first failing from the front", false, -1, 0, {N, V, V}, "-x-", kNone},
        {"first failing from the back", false, -2, 0, {N, V, V}, "--x", kNone},
        {"first leaves one", false, -1, 0, {V, N}, "x-", 1},
        {"first fails nowhere", false, -1, 0, {N, N}, "--", kNone},
        {"of the part of speech", false, -3, V, {N, V, A}, "-x-", kNone},
        {"of a part of speech that passes", false, -3, N, {N, V, A}, "---", kNone},
        {"an index narrows nothing", false, 2, 0, {V, V, V}, "---", kNone},
        {"an index beyond the count", false, 5, 0, {V, N}, "--", kNone},
        {"an unknown index", false, -4, 0, {V, N}, "--", kNone},
        {"exclude one", true, 0, 0, {V, N, V}, "-x-", kNone},
        {"exclude all but one", true, 0, 0, {N, V, N}, "x-x", 1},
        {"exclude every one", true, 0, 0, {N, N, N}, "---", kNone},
        {"exclude the last", true, -2, 0, {N, V, N}, "--x", kNone},
    };
    for (const NarrowCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row needs a fresh choice because exclusions accumulate and a chosen candidate
        // changes how later calls work.
        CTransChoiceRef choice = ChoiceOf(test.parts);
        const CAccessPath path = Trans(test.index, test.partOfSpeech);
        if (test.exclude) {
            choice.ExcludeAttr(path, IsPart(N));
        } else {
            choice.SetAttr(path, IsPart(N));
        }
        EXPECT_EQ(Excluded(choice), test.excluded);
        EXPECT_EQ(Chosen(choice), test.chosen);
    }
}

TEST_F(TransChoiceTest, OnceChosenNarrowingGoesToTheChosenCandidate) {
    CTransChoiceRef choice = ChoiceOf({N, N, V, A});
    // Only c2 is a verb, so the three others are excluded and index 2 is chosen.
    choice.SetAttr(Trans(0), IsPart(V));
    EXPECT_EQ(Excluded(choice), "xx-x");
    EXPECT_EQ(Chosen(choice), 2u);
    // With a choice, the chosen candidate alone is asked: a pair does not
    // narrow, so nothing changes.
    choice.SetAttr(Trans(0), IsPart(N));
    EXPECT_EQ(Excluded(choice), "xx-x");
    EXPECT_EQ(Chosen(choice), 2u);
}

// One query and its answers: isAttr asks whether the selected candidates all satisfy the
// condition, hasAttr whether at least one does.
struct TestCase {
    const char* name;
    std::int32_t index;
    std::uint8_t partOfSpeech;
    bool isAttr;
    bool hasAttr;
};

TEST_F(TransChoiceTest, TestsSelectCandidatesByTheTransIndex) {
    const CTransChoiceRef choice = ChoiceOf({N, V, N});
    // The candidates are noun, verb, noun. Over all of them IsAttr fails because of c1, while
    // HasAttr finds c0. Where the selector names a single candidate both give the same answer, and
    // where it finds none both are false.
    const TestCase cases[] = {
        {"every candidate", 0, 0, false, true},
        {"first", -1, 0, true, true},
        {"last", -2, 0, true, true},
        {"nouns", -3, N, true, true},
        {"verbs", -3, V, false, false},
        {"no candidate of the part of speech", -3, A, false, false},
        {"second", 2, 0, false, false},
        {"third", 3, 0, true, true},
        {"beyond the count", 4, 0, false, false},
        {"unknown index", -4, 0, false, false},
    };
    for (const TestCase& test : cases) {
        SCOPED_TRACE(test.name);
        const CAccessPath path = Trans(test.index, test.partOfSpeech);
        EXPECT_EQ(choice.IsAttr(path, IsPart(N)), test.isAttr);
        EXPECT_EQ(choice.HasAttr(path, IsPart(N)), test.hasAttr);
    }
}

TEST_F(TransChoiceTest, AChoiceAnswersOnlyForTheChosenCandidate) {
    CTransChoiceRef choice = ChoiceOf({V, N, V});
    // Keeping nouns leaves c1 alone, so it is chosen, and the queries below depend on that.
    choice.SetAttr(Trans(0), IsPart(N));
    ASSERT_EQ(Chosen(choice), 1u);
    EXPECT_TRUE(choice.IsAttr(Trans(0), IsPart(N)));
    EXPECT_TRUE(choice.IsAttr(Trans(-2), IsPart(N)));
    // Selector 2 counts from 1 and so names the chosen index 1. Selectors 1 and 3 name other
    // candidates and get false or an empty entry, even where the candidate exists.
    EXPECT_TRUE(choice.IsAttr(Trans(2), IsPart(N)));
    EXPECT_FALSE(choice.IsAttr(Trans(1), IsPart(N))) << "index 1 names another candidate";
    EXPECT_FALSE(choice.HasAttr(Trans(3), IsPart(N)));
    EXPECT_EQ(SourceRoot(choice.GetEntry(Trans(0))), "c1");
    EXPECT_TRUE(choice.GetEntry(Trans(3)).IsEmpty());
    // With a choice made, selector -1 is answered here; while several candidates are open the same
    // query gives an empty value.
    EXPECT_EQ(Text(choice.GetSynthAttr(Trans(-1), 0).ToText()), "c1");
}

TEST_F(TransChoiceTest, AllExcludedCandidatesSatisfyIsAttrButNotHasAttr) {
    // Sources are nouns, targets verbs: disambiguating on the target side
    // looks for verb sources and keeps none.
    CTransChoiceRef choice;
    choice.AddCandidate(CTransProxy(Literal("c0", N), Literal("t0", V)));
    choice.AddCandidate(CTransProxy(Literal("c1", N), Literal("t1", V)));
    choice.Disambiguate(Side(1), CWordAnalyzer());
    ASSERT_EQ(Excluded(choice), "xx");
    // With no included candidate there is none that fails, so a test over all of them holds, while
    // one that needs a single match does not. Selector -1 has to find a first candidate and is
    // false.
    EXPECT_TRUE(choice.IsAttr(Trans(0), IsPart(V)));
    EXPECT_FALSE(choice.HasAttr(Trans(0), IsPart(N)));
    EXPECT_FALSE(choice.IsAttr(Trans(-1), IsPart(N)));
    // No included candidate offers a score, so the text falls back to candidate 0 with the low
    // starting score -32000.
    EXPECT_EQ(Text(choice.ToText()), "Word(Unknown((c0, t0), -32000))");
}

// An English adverb "c<i>" whose attribute vector loses every bit to key 34
// when `emptied` is set.
CTransProxy Adverb(std::uint32_t index, bool emptied) {
    const std::string name = std::to_string(index);
    CTransEntryRef source = Literal("c" + name, kPosAdverb);
    CAttrValues cells;
    // Cell 1 decides the case: key 34 takes 0x01 away and leaves the vector empty, but leaves
    // something of 0x02.
    cells.SetAt(1, emptied ? 0x01 : 0x02);
    source.AttributesRef() = cells;
    return CTransProxy(source, Literal("t" + name, kPosAdverb));
}

// One shared constant operand, built on first use, serves the assignment tests.
const CAttrOperand& Key34() {
    static const CAttrOperand operand(kAttrOperandGroupForm, 0, CAttrValue(34));
    return operand;
}

// Assigning changes the vectors and excludes candidates whose vector becomes empty. Unlike
// SetAttr, it chooses nothing when one survivor is left: {true, false, true} gives "x-x" and no
// choice. If each one is emptied, the last is brought back and chosen, as in "x-" with index 1.
TEST_F(TransChoiceTest, AssignAttrExcludesEmptiedCandidatesButNeverAll) {
    struct AssignCase {
        const char* name;
        std::int32_t index;
        std::vector<bool> emptied;
        const char* excluded;
        std::uint32_t chosen;
    };
    const AssignCase cases[] = {
        {"some emptied", 0, {true, false, true}, "x-x", kNone},
        {"all emptied", 0, {true, true}, "x-", 1},
        {"the first", -1, {true, true}, "x-", kNone},
        {"the last", -2, {false, true}, "-x", kNone},
        {"by index", 2, {false, true, false}, "-x-", kNone},
    };
    for (const AssignCase& test : cases) {
        SCOPED_TRACE(test.name);
        CTransChoiceRef choice;
        for (std::uint32_t i = 0; i < test.emptied.size(); ++i) {
            choice.AddCandidate(Adverb(i, test.emptied[i]));
        }
        choice.AssignAttr(Trans(test.index), Key34());
        EXPECT_EQ(Excluded(choice), test.excluded);
        EXPECT_EQ(Chosen(choice), test.chosen);
    }
}

TEST_F(TransChoiceTest, AssignAttrByIndexRestoresThatCandidate) {
    CTransChoiceRef choice;
    choice.AddCandidate(Adverb(0, true));
    choice.AddCandidate(Adverb(1, true));
    // Selector 1 is c0, which is emptied and excluded. One included candidate remains, yet it is
    // not chosen.
    choice.AssignAttr(Trans(1), Key34());
    EXPECT_EQ(Excluded(choice), "x-");
    EXPECT_EQ(Chosen(choice), kNone);
    // Candidate 2 is emptied as well: it was the last one called, so it
    // comes back and is chosen.
    choice.AssignAttr(Trans(2), Key34());
    EXPECT_EQ(Excluded(choice), "x-");
    EXPECT_EQ(Chosen(choice), 1u);
}

TEST_F(TransChoiceTest, RaiseScoreComparesSignedScores) {
    CTransChoiceRef choice = ChoiceOf({N, V, N});
    // Scores start at 0; the nouns c0 and c2 rise to 7 and the verb is left out.
    choice.RaiseScore(Trans(0), IsPart(N), 7);
    EXPECT_EQ(choice.GetBody()->GetScore(0), 7);
    EXPECT_EQ(choice.GetBody()->GetScore(1), 0);
    EXPECT_EQ(choice.GetBody()->GetScore(2), 7);

    choice.RaiseScore(Trans(0), IsPart(N), 3);
    EXPECT_EQ(choice.GetBody()->GetScore(0), 7) << "a lower score leaves the stored one";
    // Each candidate passes this condition, but -5 is below the stored scores. An unsigned
    // comparison would take it for a huge number and store it.
    choice.RaiseScore(Trans(0), IsPart(0), -5);
    EXPECT_EQ(choice.GetBody()->GetScore(1), 0) << "a negative score is lower than 0";
    EXPECT_EQ(choice.GetBody()->GetScore(2), 7);

    // Selector -3 limits the raise to verbs, so c1 rises to 4 and the nouns keep 7.
    choice.RaiseScore(Trans(-3, V), IsPart(0), 4);
    EXPECT_EQ(choice.GetBody()->GetScore(0), 7);
    EXPECT_EQ(choice.GetBody()->GetScore(1), 4);
    choice.RaiseScore(Trans(-1), IsPart(0), 50);
    choice.RaiseScore(Trans(2), IsPart(0), 50);
    EXPECT_EQ(choice.GetBody()->GetScore(1), 4) << "only index 0 and -3 raise scores";

    // Choosing the verb freezes the scores; the raise to 50 that follows has no effect.
    choice.SetAttr(Trans(0), IsPart(V));
    ASSERT_EQ(Chosen(choice), 1u);
    choice.RaiseScore(Trans(0), IsPart(0), 50);
    EXPECT_EQ(choice.GetBody()->GetScore(1), 4) << "a choice made keeps its scores";
}

TEST_F(TransChoiceTest, DisambiguateChoosesOnItsSecondCallAmongEqualCandidates) {
    CTransChoiceRef choice = ChoiceOf({N, N, N});
    // The scores become 5, 9 and 9, so c1 and c2 tie for the best.
    choice.RaiseScore(Trans(0), Root("c0"), 5);
    choice.RaiseScore(Trans(0), Root("c1"), 9);
    choice.RaiseScore(Trans(0), Root("c2"), 9);

    // The three candidates agree in part of speech, so the first call excludes none. It just
    // records that it has run.
    choice.Disambiguate(CAccessPath(), CWordAnalyzer());
    EXPECT_EQ(Excluded(choice), "---");
    EXPECT_EQ(Chosen(choice), kNone);
    EXPECT_TRUE(choice.GetBody()->IsDisambiguated());

    // The second call settles the tie in favour of the first of the best, index 1. The others stay
    // unmarked, so a chosen index does not imply that the rest are excluded.
    choice.Disambiguate(CAccessPath(), CWordAnalyzer());
    EXPECT_EQ(Excluded(choice), "---");
    EXPECT_EQ(Chosen(choice), 1u);
}

TEST_F(TransChoiceTest, DisambiguateKeepsTheBestCandidatesPartOfSpeechAndAgreement) {
    auto* fake = new (std::nothrow) FakeWordAnalyzer(kLangEnglish, kLangGerman);
    // The analyzer knows "t0" under another root, so the changed target text shows that the
    // survivor was looked up.
    fake->AddWord("t0", {{"resolved", N}});
    const CWordAnalyzer analyzer(fake);

    // The best candidate is a noun with the noun agreement feature; the
    // other noun lacks it.
    CTransEntryRef source = Literal("c0", N);
    source.FeaturesRef() = CFeatureBits::CFeatureBitsOf(0x100000 | 0x8);
    const CTransProxy best(source, Literal("t0", N));
    CTransChoiceRef choice;
    choice.AddCandidate(Candidate(1, N));
    choice.AddCandidate(best);
    choice.AddCandidate(Candidate(2, V));
    // A score of 1 against 0 makes c0 the best candidate. It was added second, so it stands at
    // index 1.
    choice.RaiseScore(Trans(0), Root("c0"), 1);

    choice.Disambiguate(CAccessPath(), analyzer);
    // Index 0 is a noun without the feature and index 2 is a verb, so both go. A single survivor
    // is chosen in the first call already.
    EXPECT_EQ(Excluded(choice), "x-x");
    EXPECT_EQ(Chosen(choice), 1u);
    // The survivor's target was resolved through the analyzer; the proxy
    // outside the choice that shared its pair keeps the old one.
    EXPECT_EQ(Text(choice.GetEntry(Side(1)).GetRoot()), "resolved");
    EXPECT_EQ(Text(best.GetEntry(Side(1)).GetRoot()), "t0");

    // Without features both nouns stay, and nothing is chosen.
    CTransChoiceRef plain = ChoiceOf({N, N, V});
    // The scores are equal, so the first noun sets the pattern: the verb goes, both nouns fit, and
    // the first call leaves the tie open.
    plain.Disambiguate(CAccessPath(), analyzer);
    EXPECT_EQ(Excluded(plain), "--x");
    EXPECT_EQ(Chosen(plain), kNone);
}

TEST_F(TransChoiceTest, TheTextShowsTheChosenOrTheBestCandidate) {
    CTransChoiceRef choice = ChoiceOf({N, V});
    choice.RaiseScore(Trans(0), Root("c0"), 2);
    choice.RaiseScore(Trans(0), Root("c1"), 7);
    // While no candidate is chosen the text shows the one with the highest score, wrapped in
    // "Unknown" together with that score.
    EXPECT_EQ(Text(choice.ToText()), "Word(Unknown((c1, t1), 7))");

    // The choice falls on c0 although c1 scores higher, and the text then shows the chosen pair
    // without a score.
    choice.SetAttr(Trans(0), IsPart(N));
    EXPECT_EQ(Text(choice.ToText()), "Word((c0, t0))");
}

TEST_F(TransChoiceTest, ResetLeavesOneLiteralCandidate) {
    CTransChoiceRef choice = ChoiceOf({N, V});
    choice.SetAttr(Trans(0), IsPart(N));
    // This second handle keeps the old body alive, so the reset must make a new one and leave the
    // old text intact.
    const CTransChoiceRef before = choice;

    choice.Reset({CDynString("Haus"), N, 1, CDynString("house"), kLangGerman, kLangEnglish});
    ASSERT_FALSE(choice.IsEmpty());
    EXPECT_NE(choice.GetBody(), before.GetBody());
    // The one literal candidate gets score 0 and is not chosen, so its text has the "Unknown"
    // form, and the earlier exclusions are gone.
    EXPECT_EQ(Text(choice.ToText()), "Word(Unknown((Haus, house), 0))");
    EXPECT_EQ(Chosen(choice), kNone);
    const CTransEntryRef source = choice.GetEntry(CAccessPath());
    EXPECT_EQ(source.GetLanguage(), kLangGerman);
    EXPECT_EQ(source.GetTag(), 0xFF);
    EXPECT_NE(source.GetFeatures().GetMask() & 0x100000, 0u) << "a proper noun";
    EXPECT_EQ(choice.GetEntry(Side(1)).GetLanguage(), kLangEnglish);
    EXPECT_EQ(Text(before.ToText()), "Word((c0, t0))");

    // With an empty translation the source text serves on both sides.
    choice.Reset({CDynString("Rom"), N, 0, CDynString(), kLangGerman, kLangEnglish});
    EXPECT_EQ(Text(choice.ToText()), "Word(Unknown((Rom, Rom), 0))");
}

TEST_F(TransChoiceTest, QueriesAndChangesSelectTheirCandidates) {
    // c0 (noun) excluded, c1 verb, c2 noun.
    CTransChoiceRef choice = ChoiceOf({N, V, N});
    // Selector -1 excludes the first candidate that is no verb, which is c0; two remain, so
    // nothing is chosen.
    choice.SetAttr(Trans(-1), IsPart(V));
    ASSERT_EQ(Excluded(choice), "x--");

    // The source root of the entry and the text of attribute 0 that one selector gives; an empty
    // text means that nothing was found.
    struct EntryCase {
        std::int32_t index;
        std::uint8_t partOfSpeech;
        const char* entry;
        const char* synth;
    };
    // GetEntry answers c1 for 0, -1 and also -2, although c2 is the last included candidate.
    // GetSynthAttr answers 0 but not -1 or -2 while the choice is open. Selector 1 names the
    // excluded c0, so both find nothing.
    const EntryCase cases[] = {
        {0, 0, "c1", "c1"},  {-1, 0, "c1", ""}, {-2, 0, "c1", ""},
        {-3, N, "c2", "c2"}, {-3, A, "", ""},   {1, 0, "", ""},
        {3, 0, "c2", "c2"},  {4, 0, "", ""},    {-4, 0, "", ""},
    };
    for (const EntryCase& test : cases) {
        SCOPED_TRACE(test.index);
        const CAccessPath path = Trans(test.index, test.partOfSpeech);
        EXPECT_EQ(SourceRoot(choice.GetEntry(path)), test.entry);
        EXPECT_EQ(Text(choice.GetSynthAttr(path, 0).ToText()), test.synth);
    }

    // Setting does not stop at the first candidate: with -1 the value reaches both included ones,
    // c1 and c2, and skips the excluded c0.
    choice.SetSynthAttr(Trans(-1), 40, CAttrValue(CDynString("on")));
    const CTransChoice& body = *choice.GetBody();
    EXPECT_EQ(body.GetCandidate(0).GetSynthAttr(CAccessPath(), 40).GetKind(),
              CAttrValue::kKindEmpty);
    EXPECT_EQ(Text(body.GetCandidate(1).GetSynthAttr(CAccessPath(), 40).ToText()), "on");
    EXPECT_EQ(Text(body.GetCandidate(2).GetSynthAttr(CAccessPath(), 40).ToText()), "on");

    // The array accepts duplicates, so the count of 2 really shows that one root came from each
    // included candidate.
    CStringArray roots(false);
    choice.CollectRoots(CAccessPath(), roots);
    ASSERT_EQ(roots.GetCount(), 2u);
    EXPECT_EQ(Text(roots.GetAt(0)), "c1");

    CAttrValues cells;
    cells.SetAt(3, 9);
    // Selector 1 points to the excluded c0 and -1 is not accepted, so both report that nothing was
    // stored. Selector 0 stores in the included candidates: c2 reads 9 and c0 still 0.
    EXPECT_EQ(choice.SetAttributes(Trans(1), cells, cells, cells), CTransChoice::kNothingStored);
    EXPECT_EQ(choice.SetAttributes(Trans(-1), cells, cells, cells), CTransChoice::kNothingStored);
    EXPECT_EQ(choice.SetAttributes(Trans(0), cells, cells, cells), 0);
    EXPECT_EQ(choice.GetBody()->GetCandidate(2).GetAttrValuesA(CAccessPath()).GetAt(3), 9);
    EXPECT_EQ(choice.GetBody()->GetCandidate(0).GetAttrValuesA(CAccessPath()).GetAt(3), 0);
}

TEST_F(TransChoiceTest, GetStringAttrLooksForTheGivenPartOfSpeech) {
    CTransEntryRef verb = Literal("c0", V);
    // Both entries carry the same attribute name with different values, so the answer shows which
    // candidate was asked.
    verb.AttrSpecsRef().Parse(CDynString("+Gloss=one"));
    CTransEntryRef noun = Literal("c1", N);
    noun.AttrSpecsRef().Parse(CDynString("+Gloss=two"));
    CTransChoiceRef choice;
    choice.AddCandidate(CTransProxy(verb, Literal("t0", V)));
    choice.AddCandidate(CTransProxy(noun, Literal("t1", N)));
    const CDynString gloss("Gloss");

    EXPECT_EQ(Text(choice.GetStringAttr(Trans(0), N, gloss).ToText()), "two");
    // The part of speech decides here: selector 2 would name the noun c1, but asking for a verb
    // finds c0.
    EXPECT_EQ(Text(choice.GetStringAttr(Trans(2), V, gloss).ToText()), "one");
    EXPECT_EQ(choice.GetStringAttr(Trans(0), A, gloss).GetKind(), CAttrValue::kKindEmpty);
    // Choosing the verb excludes c1, whose value can then no longer be reached.
    choice.SetAttr(Trans(0), IsPart(V));
    ASSERT_EQ(Chosen(choice), 0u);
    EXPECT_EQ(Text(choice.GetStringAttr(Trans(0), V, gloss).ToText()), "one");
    EXPECT_EQ(choice.GetStringAttr(Trans(0), N, gloss).GetKind(), CAttrValue::kKindEmpty)
        << "the excluded noun is not asked";
}

TEST_F(TransChoiceTest, DescribeTakesAnIndexedCandidateEvenWhenExcluded) {
    CTransChoiceRef choice = ChoiceOf({N, V});
    choice.SetAttr(Trans(0), IsPart(N));
    ASSERT_EQ(Excluded(choice), "-x");
    const CTransChoice& body = *choice.GetBody();
    // Selector 2 names c1 directly, and its exclusion does not matter. Selector 0 goes to the
    // chosen c0, while -1 and an index past the end give an empty text.
    EXPECT_EQ(Text(choice.Describe(Trans(2))), Text(body.GetCandidate(1).Describe(CAccessPath())));
    EXPECT_EQ(Text(choice.Describe(Trans(0))), Text(body.GetCandidate(0).Describe(CAccessPath())));
    EXPECT_EQ(Text(choice.Describe(Trans(-1))), "");
    EXPECT_EQ(Text(choice.Describe(Trans(3))), "");
}

// A candidate of the part of speech whose source vectors hold `cellA` and
// `cellB` in cell 1.
CTransProxy WithVectors(std::uint8_t partOfSpeech, std::uint8_t cellA, std::uint8_t cellB) {
    // Only the source side carries vectors; the target is a plain literal of the same part of
    // speech.
    CTransEntryRef source = Literal("src", partOfSpeech);
    CAttrValues first;
    first.SetAt(1, cellA);
    CAttrValues second;
    second.SetAt(1, cellB);
    source.AttrValuesARef() = first;
    source.AttrValuesBRef() = second;
    return CTransProxy(source, Literal("tgt", partOfSpeech));
}

TEST_F(TransChoiceTest, MatchesChoiceLooksAtChosenOrIncludedCandidates) {
    // The adjective's 0x01 agrees with the last noun. The verb has the same cell but the wrong
    // part of speech, and the first noun has 0x02, which shares no bit with it.
    CTransChoiceRef adjective;
    adjective.AddCandidate(WithVectors(A, 0x01, 0));
    CTransChoiceRef nouns;
    nouns.AddCandidate(WithVectors(V, 0x01, 0));
    nouns.AddCandidate(WithVectors(N, 0x02, 0));
    nouns.AddCandidate(WithVectors(N, 0x01, 0));
    EXPECT_TRUE(adjective.MatchesChoice(nouns, A, N));
    // No candidate has the part of speech V + 10, so there is nothing to compare with.
    EXPECT_FALSE(adjective.MatchesChoice(nouns, A, V + 10));

    // Selector -2 excludes the last candidate that is no verb, the noun with 0x01. The noun with
    // 0x02 remains and does not match.
    nouns.SetAttr(Trans(-2), IsPart(V));
    ASSERT_EQ(Excluded(nouns), "--x");
    EXPECT_FALSE(adjective.MatchesChoice(nouns, A, N)) << "the matching noun is excluded";
    EXPECT_FALSE(adjective.MatchesChoice(CTransChoiceRef(), A, N));
}

TEST_F(TransChoiceTest, SwapSidesExchangesTheEntriesOfEveryCandidate) {
    CTransChoiceRef choice = ChoiceOf({N, V});
    choice.SetAttr(Trans(0), IsPart(N));
    // The swap covers the excluded c1 as well, and flags and chosen index stay with their
    // positions, so the text still shows candidate 0 with its sides exchanged.
    choice.SwapSides();
    EXPECT_EQ(Text(choice.GetBody()->GetCandidate(1).ToText()), "(t1, c1)");
    EXPECT_EQ(Text(choice.ToText()), "Word((t0, c0))");
}

// Compares the answers of the entries that ReadTestedEntries reads with the
// choice's own IsAttr and HasAttr, on both sides, for tests of the part of
// speech and the root.
void ExpectTestedEntriesAnswerAsTheChoice(const CTransChoiceRef& choice) {
    // The operands include a root found on one side only, an empty root, and a root combined with
    // a part of speech, so both halves of a condition are compared.
    const CAttrOperand operands[] = {
        IsPart(0),  IsPart(N),
        IsPart(V),  Root("c0"),
        Root("c1"), Root("t2"),
        Root(""),   CAttrOperand(kAttrOperandRoot, V, CAttrValue(CDynString("t2"))),
    };
    for (std::uint32_t side = 0; side < 2; ++side) {
        CTestedEntries entries;
        // Reading must succeed before the comparison makes sense; each side gets a fresh set of
        // entries.
        ASSERT_TRUE(choice.ReadTestedEntries(side, entries));
        for (const CAttrOperand& operand : operands) {
            SCOPED_TRACE("side " + std::to_string(side) + ", kind " +
                         std::to_string(operand.GetKind()) + ", part of speech " +
                         std::to_string(operand.GetPartOfSpeech()) + ", value " +
                         Text(operand.GetValue().ToText()));
            // The path names a side but no selector, so the choice answers over its included
            // candidates or, once one is chosen, for that one.
            EXPECT_EQ(entries.IsAttr(operand), choice.IsAttr(Side(side), operand));
            EXPECT_EQ(entries.HasAttr(operand), choice.HasAttr(Side(side), operand));
        }
    }
}

TEST_F(TransChoiceTest, TestedEntriesAnswerAsTheChoiceDoes) {
    {
        SCOPED_TRACE("no body");
        ExpectTestedEntriesAnswerAsTheChoice(CTransChoiceRef());
    }
    {
        SCOPED_TRACE("a body without candidates");
        CTransChoiceRef made;
        // A body without candidates is a different state from no body at all, and both must give
        // matching answers.
        made.MakeUnique();
        ExpectTestedEntriesAnswerAsTheChoice(made);
    }
    {
        SCOPED_TRACE("candidates of two parts of speech");
        ExpectTestedEntriesAnswerAsTheChoice(ChoiceOf({N, V, V}));
    }
    {
        SCOPED_TRACE("one candidate excluded");
        CTransChoiceRef choice = ChoiceOf({N, N, V});
        // Excludes the verb c2 from the back and leaves two nouns, so the reading has to respect
        // exclusion without a choice.
        choice.SetAttr(Trans(-2), IsPart(N));
        ASSERT_EQ(Excluded(choice), "--x");
        ExpectTestedEntriesAnswerAsTheChoice(choice);
    }
    {
        SCOPED_TRACE("a chosen candidate");
        CTransChoiceRef choice = ChoiceOf({V, N, V});
        // The noun c1 is left alone and chosen, so the entries must answer for it and not for the
        // verbs around it.
        choice.SetAttr(Trans(0), IsPart(N));
        ASSERT_EQ(Chosen(choice), 1u);
        ExpectTestedEntriesAnswerAsTheChoice(choice);
    }
    {
        SCOPED_TRACE("every candidate excluded");
        CTransChoiceRef choice;
        choice.AddCandidate(CTransProxy(Literal("c0", N), Literal("t0", V)));
        choice.AddCandidate(CTransProxy(Literal("c1", N), Literal("t1", V)));
        // The sources are nouns and the targets verbs, so disambiguating on the target side
        // excludes both. A test over all included candidates then holds for want of any, and the
        // reading must reproduce that.
        choice.Disambiguate(Side(1), CWordAnalyzer());
        ASSERT_EQ(Excluded(choice), "xx");
        ExpectTestedEntriesAnswerAsTheChoice(choice);
    }
    {
        SCOPED_TRACE("a side without an entry body");
        CTransChoiceRef choice;
        // The target handle is empty, so reading side 1 meets a candidate without an entry and
        // must still agree with the choice.
        choice.AddCandidate(CTransProxy(Literal("c0", N), CTransEntryRef()));
        ExpectTestedEntriesAnswerAsTheChoice(choice);
    }
}

TEST_F(TransChoiceTest, TestedEntriesAreNotReadPastPairsOrTheirRoom) {
    CTestedEntries entries;
    CTransProxy compound;
    // A compound has a nested choice where a pair has its entries, so the reading must refuse the
    // whole list even though its first candidate is a pair.
    compound.AppendCompound(ChoiceOf({N}));
    CTransChoiceRef withCompound = ChoiceOf({N});
    withCompound.AddCandidate(compound);
    EXPECT_FALSE(withCompound.ReadTestedEntries(0, entries)) << "a compound is no pair";

    // Exactly kRoom candidates still fit and one more is refused, so a caller must be ready to ask
    // the choice itself when reading answers false. The vector is built in its count and value
    // form.
    EXPECT_TRUE(ChoiceOf(std::vector<std::uint8_t>(CTestedEntries::kRoom, N))
                    .ReadTestedEntries(0, entries));
    EXPECT_FALSE(ChoiceOf(std::vector<std::uint8_t>(CTestedEntries::kRoom + 1, N))
                     .ReadTestedEntries(0, entries));
}

} // namespace
