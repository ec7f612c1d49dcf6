/*
 * Exercises the handle CWordAnalyzer, which passes its calls on to a shared, counted body, here a
 * scripted fake. Without a body the handle answers fixed values. With one, most operations tested
 * here first set the body's status to 0 and then forward their arguments. The fake notes the
 * status it was entered with and the arguments of the latest call, so these records must be read
 * before the next call overwrites them. The body belongs to the handles, and a raw pointer to the
 * fake is good only while one of them holds it.
 */
#include "model/word_analyzer.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/analyzed_word_ref.h"
#include "model/node_ref.h"
#include "model/string_set.h"
#include "model/tests/fake_word_analyzer.h"
#include "model/tests/test_text.h"
#include "model/trans_choice.h"

namespace {

// The caller has to put the returned body into a CWordAnalyzer, which takes over its lifetime. The
// word "laufen" gets two readings so that their order can be checked.
FakeWordAnalyzer* NewFake() {
    auto* body = new (std::nothrow) FakeWordAnalyzer(kLangGerman, kLangEnglish);
    body->AddWord("Haus", {{"Haus", 1}});
    body->AddWord("laufen", {{"laufen", 2}, {"Laufen", 1}});
    return body;
}

TEST(WordAnalyzerTest, AnEmptyAnalyzerAnswersItsEmptyValues) {
    const CWordAnalyzer empty;
    EXPECT_EQ(empty.GetLanguage(), 999);
    EXPECT_FALSE(empty.IsKnownWord(CDynString("Haus"), 0, 3));
    EXPECT_EQ(empty.ApplySpellingRule(CDynString("Haus"), 1, 0), 0);
    EXPECT_EQ(empty.AnalyzeToken(CDynString("Haus"), 0, nullptr).GetCount(), 0u);
    CDynStringArray forms;
    EXPECT_FALSE(empty.Inflect(CDynString("Haus"), 1, 1, CAttrSpecList(), forms));
    EXPECT_EQ(forms.GetCount(), 0u);
    CAnalyzedWordRef word;
    // The word gets an entry first, so that the count of 0 below shows that even an empty analyzer
    // clears it.
    word.AddEntry(CDictEntryRef());
    EXPECT_FALSE(AnalyzeIntoWord(empty, CDynString("Haus"), word, false));
    EXPECT_EQ(word.GetEntryCount(), 0);
    const CWordAnalyzer copy(empty);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(WordAnalyzerTest, AbbreviationsOfTheSharedSetWhenEmptyAndWalkedInOrder) {
    GlobalStringSet().Add(CDynString("z.B."));
    const CWordAnalyzer empty;
    ASSERT_EQ(empty.AbbreviationList().GetCount(), 1u);
    EXPECT_EQ(Text(empty.FirstAbbreviation()), "z.B.");
    EXPECT_EQ(Text(empty.NextAbbreviation(CDynString("z.B."))), "");
    // The set is shared by the whole program, so clearing it also keeps the entry away from other
    // tests.
    GlobalStringSet().Clear();
    EXPECT_EQ(Text(empty.FirstAbbreviation()), "");

    FakeWordAnalyzer* fake = NewFake();
    const CWordAnalyzer analyzer(fake);
    EXPECT_EQ(Text(analyzer.FirstAbbreviation()), "");
    fake->SetAbbreviations({"Dr.", "", "Sr.", "etc."});
    struct Case {
        const char* given;
        const char* next;
    };
    // The walk finds the given text and answers the one behind it. After "Dr." comes the empty
    // entry itself, and giving "" then leads on to "Sr.", so an empty answer does not prove that
    // the end is reached. The match heeds case: "dr." is not found and answers "", just like the
    // last entry.
    const Case cases[] = {
        {"Dr.", ""}, {"", "Sr."}, {"Sr.", "etc."}, {"etc.", ""}, {"dr.", ""}, {"Mr.", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(analyzer.NextAbbreviation(CDynString(c.given))), c.next) << c.given;
    }
    EXPECT_EQ(Text(analyzer.FirstAbbreviation()), "Dr.");
}

TEST(WordAnalyzerTest, InflectionReachesTheBodyWithTheHandleAndTheContext) {
    FakeWordAnalyzer* fake = NewFake();
    const CWordAnalyzer analyzer(fake);
    const CWordAnalyzer context;
    // A status other than 0 makes it visible whether the handle resets it before the body runs.
    fake->SetStatus(77);
    analyzer.InflectWord(CNodeRef(), CNodeRef(), &context);
    EXPECT_EQ(fake->last_generation, "nominal");
    EXPECT_EQ(fake->status_on_entry, 0);
    // The body receives the address of the very handle the call was made on, not of a copy.
    EXPECT_EQ(fake->last_analyzer, &analyzer);
    EXPECT_EQ(fake->last_generation_context, &context);
    fake->SetStatus(77);
    analyzer.InflectVerb(CNodeRef(), CNodeRef(), nullptr);
    EXPECT_EQ(fake->last_generation, "verbal");
    EXPECT_EQ(fake->status_on_entry, 77) << "the verb's generation keeps the status";
    EXPECT_EQ(fake->last_generation_context, nullptr);
    // There is no body to ask, so the call just has to return.
    CWordAnalyzer().InflectWord(CNodeRef(), CNodeRef(), &analyzer);
}

TEST(WordAnalyzerTest, OperationsClearTheStatusAndPassTheirArguments) {
    FakeWordAnalyzer* fake = NewFake();
    const CWordAnalyzer analyzer(fake);
    EXPECT_EQ(analyzer.GetLanguage(), kLangGerman);
    EXPECT_EQ(fake->GetOtherLanguage(), kLangEnglish);

    fake->SetStatus(77);
    EXPECT_TRUE(analyzer.IsKnownWord(CDynString("Haus"), 0, 3));
    EXPECT_EQ(fake->status_on_entry, 0);
    EXPECT_EQ(fake->last_filter, 3);
    // The lookup heeds case, so the lower-case form is unknown although "Haus" was added.
    EXPECT_FALSE(analyzer.IsKnownWord(CDynString("haus"), 0, 3));

    fake->SetStatus(77);
    fake->SetFailure(3000);
    // A failing body yields 0xFF, which differs from the 0 of an empty analyzer, and the status
    // set during the call can still be read afterwards.
    EXPECT_EQ(analyzer.ApplySpellingRule(CDynString("Tisch"), 1, 0), 0xFF);
    EXPECT_EQ(fake->status_on_entry, 0);
    EXPECT_EQ(fake->GetStatus(), 3000);
    EXPECT_EQ(fake->last_word, "Tisch");
    fake->SetSpellingCode(4);
    EXPECT_EQ(analyzer.ApplySpellingRule(CDynString("Tisch"), 1, 0), 4);
}

TEST(WordAnalyzerTest, AnalyzeIntoWordReplacesTheWordsEntries) {
    const CWordAnalyzer analyzer(NewFake());
    CAnalyzedWordRef word;
    word.AddEntry(CDictEntryRef(CDynString("old"), 1, 0, CAttrValues(), CFeatureBits(),
                                CDynString(), CDynString(), CDynString()));
    EXPECT_TRUE(AnalyzeIntoWord(analyzer, CDynString("laufen"), word, true));
    // The old entry is gone, and the two readings stand in the order in which the fake was given
    // them.
    ASSERT_EQ(word.GetEntryCount(), 2);
    EXPECT_EQ(Text(word.GetEntryRoot(1)), "Laufen");
    EXPECT_EQ(word.GetEntryPartOfSpeech(0, true), 2);
    EXPECT_TRUE(static_cast<FakeWordAnalyzer*>(analyzer.GetBody())->last_form_mode);

    EXPECT_FALSE(AnalyzeIntoWord(analyzer, CDynString("unbekannt"), word, false));
    // An unknown word does not leave the readings of the previous analysis behind.
    EXPECT_EQ(word.GetEntryCount(), 0);
}

TEST(WordAnalyzerTest, CopiesShareTheBodyUntilTheLastIsReleased) {
    CWordAnalyzer first(NewFake());
    CWordAnalyzer second(first);
    EXPECT_EQ(first.GetBody()->GetRefCount(), 2);
    first.Release();
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(second.IsKnownWord(CDynString("Haus"), 0, 0));
    first = second;
    // Assigning a handle to itself must neither release the body nor count it twice, so the count
    // stays at 2.
    first = first;
    EXPECT_EQ(second.GetBody()->GetRefCount(), 2);

    // The refused allocation makes new return null, and a handle built from null is simply empty
    // with status 0.
    FailNextHeapAllocations(1);
    const CWordAnalyzer failed(new (std::nothrow) FakeWordAnalyzer(kLangGerman, kLangEnglish));
    EXPECT_TRUE(failed.IsEmpty());
    EXPECT_EQ(failed.GetStatus(), 0);
}

TEST(WordAnalyzerTest, AnalyzeWordPassesItsArgumentsAndAnswersTheBodysChoice) {
    EXPECT_TRUE(CWordAnalyzer().AnalyzeWord(CDynString("Haus"), 0, nullptr).IsEmpty());

    FakeWordAnalyzer* fake = NewFake();
    const CWordAnalyzer analyzer(fake);
    // The list type belongs to the morphology; only the address travels.
    int storage = 0;
    auto* context = reinterpret_cast<CScanTokenListRef*>(&storage);
    fake->SetStatus(77);
    const CTransChoiceRef choice = analyzer.AnalyzeWord(CDynString("laufen"), 1, context);
    EXPECT_EQ(fake->status_on_entry, 0);
    EXPECT_EQ(fake->last_initial, 1);
    EXPECT_EQ(fake->last_context, context);
    ASSERT_FALSE(choice.IsEmpty());
    // The two alternatives match the two readings NewFake gives for "laufen".
    EXPECT_EQ(choice.GetBody()->GetCount(), 2u);
    EXPECT_EQ(Text(choice.ToText()), "Word(Unknown((laufen, laufen), 0))");
}

} // namespace
