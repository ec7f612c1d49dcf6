/*
 * Checks the counted reference through which callers hold an inflector: copies share one count,
 * the last holder frees the inflector, and calls are passed on to it or, where there is none,
 * produce nothing. Build has to write the tables before Make runs, because the reference carries
 * its load status as soon as it is made. Lists of forms are compared as one string joined by
 * blanks, so their order is checked too.
 */
#include "morphology/inflection/inflector_ref.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

const std::vector<std::string>& SpanishSource() {
    static const std::vector<std::string> lines = {
        "language Spanish",
        "paradigm v.nf stem ar$ : ando ado ada ados adas -",
        "paradigm v.pres stem ar$ : o as a amos áis an",
        "class Verb 1 hablar",
        "  groups v.nf v.pres",
    };
    return lines;
}

std::string Joined(const CDynStringArray& forms) {
    std::string joined;
    for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
        joined += (i == 0 ? "" : " ") + Text(forms.GetAt(i));
    }
    return joined;
}

CAttrSpecList Specs(const char* text) {
    CAttrSpecList specs;
    specs.Parse(text);
    return specs;
}

// The expected count is the number of live references: first, second and third make 3, and leaving
// the inner block takes two of them away again.
TEST_F(InflectorFixture, CopiesShareTheInflectorAndItsCount) {
    Build(SpanishSource(), kLangSpanish);
    CInflectorRef first = Make(kLangSpanish);
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(first.Get()->GetRefCount(), 1);
    {
        const CInflectorRef second(first);
        EXPECT_EQ(second.Get(), first.Get());
        EXPECT_EQ(first.Get()->GetRefCount(), 2);
        CInflectorRef third;
        third = second;
        EXPECT_EQ(first.Get()->GetRefCount(), 3);
        // Self-assignment must leave the count at 3. Releasing the old target before taking the
        // new one would free the inflector if this were its last holder.
        third = third;
        EXPECT_EQ(first.Get()->GetRefCount(), 3);
    }
    EXPECT_EQ(first.Get()->GetRefCount(), 1);
    // The last holder frees the inflector and its tables; the leak checker
    // reports anything left.
    CInflectorRef survivor(first);
    // Two references are alive here, so emptying first lowers the count from 2 to 1 and survivor
    // must still reach the inflector. In casa the a before s counts and the final a does not,
    // hence 1.
    first = CInflectorRef();
    EXPECT_EQ(survivor.Get()->GetRefCount(), 1);
    EXPECT_EQ(survivor.CountVowelEnds("casa"), 1);
}

TEST_F(InflectorFixture, EveryFormOfARootGroupByGroup) {
    Build(SpanishSource(), kLangSpanish);
    const CInflectorRef spanish = Make(kLangSpanish);
    CDynStringArray forms;
    EXPECT_TRUE(spanish.InflectAll("hablar", kPosVerb, 1, CAttrSpecList(), forms));
    // The forms come group by group. The sixth slot of v.nf is "-", which gives the root, so
    // hablar stands between habladas and hablo.
    EXPECT_EQ(Joined(forms), "hablando hablado hablada hablados habladas hablar "
                             "hablo hablas habla hablamos habláis hablan");
    CDynStringArray impersonal;
    EXPECT_TRUE(spanish.InflectAll("nevar", kPosVerb, 1, Specs("+Impersonal"), impersonal));
    EXPECT_EQ(Joined(impersonal), "nevando nevado nevada nevados nevadas nevar neva nevan")
        << "the feature keeps group 2 to forms 3 and 6";

    // Leaving out the root turns the twelve forms into eleven items. Group 1 fills indexes 0 to 4,
    // so index 5 is already group 2 form 1.
    CTaggedTextList items;
    EXPECT_TRUE(spanish.FormItems("hablar", kPosVerb, 1, CAttrSpecList(), items));
    ASSERT_EQ(items.GetCount(), 11u) << "every form but the root";
    EXPECT_EQ(items.GetAt(0).flag1, 1);
    EXPECT_EQ(items.GetAt(0).flag2, 1);
    EXPECT_EQ(Text(items.GetAt(0).text), "hablando");
    EXPECT_EQ(items.GetAt(5).flag1, 2);
    EXPECT_EQ(items.GetAt(5).flag2, 1);
    EXPECT_EQ(Text(items.GetAt(5).text), "hablo");
    EXPECT_EQ(items.GetAt(10).number, 0);

    CDynStringArray none;
    EXPECT_TRUE(spanish.InflectAll("hablar", kPosVerb, 0xFF, CAttrSpecList(), none));
    EXPECT_EQ(Joined(none), "hablar") << "a literal: group 1 form 1 only";
}

TEST_F(InflectorFixture, FormItemsOfBeAreTheWordsItsStandInsStandFor) {
    Build({"language English", "paradigm be stem be! : - @be @was been being -", "class Verb 32 be",
           "  g1 be"},
          kLangEnglish);
    const CInflectorRef english = Make(kLangEnglish);
    CTaggedTextList items;
    EXPECT_TRUE(english.FormItems("be", kPosVerb, 32, CAttrSpecList(), items));
    std::string joined;
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        joined += (i == 0 ? "" : " ") + Text(items.GetAt(i).text) + "/" +
                  std::to_string(items.GetAt(i).flag2);
    }
    // Forms 2 and 3 of the group, so that the form index leads "is" and
    // "were" back to be.
    EXPECT_EQ(joined, "is/2 am/2 are/2 was/3 were/3 been/4 being/5");
}

// InflectAll and FormItems return true even when they generate nothing, so the empty lists and the
// status are what tell the cases apart.
TEST_F(InflectorFixture, AReferenceWithoutTablesOrInflectorGeneratesNothing) {
    const CInflectorRef missing = Make(kLangItalian);
    EXPECT_EQ(missing.GetStatus(), CInflector::kStatusNoTables);
    ASSERT_NE(missing.Get(), nullptr);
    EXPECT_EQ(missing.Get()->GetStatus(), 0) << "the status moved into the reference";
    CDynStringArray forms;
    EXPECT_TRUE(missing.InflectAll("amare", kPosVerb, 1, CAttrSpecList(), forms));
    EXPECT_EQ(forms.GetCount(), 0u);

    // The failed allocation leaves the reference with a null pointer and a status of its own.
    // Setting the count back to 0 keeps the failure away from the allocations that follow.
    FailNextHeapAllocations(1);
    const CInflectorRef none = Make(kLangItalian);
    FailNextHeapAllocations(0);
    EXPECT_EQ(none.GetStatus(), CInflectorRef::kStatusOutOfMemory);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_TRUE(none.InflectAll("amare", kPosVerb, 1, CAttrSpecList(), forms));
    CTaggedTextList items;
    EXPECT_TRUE(none.FormItems("amare", kPosVerb, 1, CAttrSpecList(), items));
    EXPECT_EQ(forms.GetCount() + items.GetCount(), 0u);
    EXPECT_EQ(none.CountVowelEnds("amare"), 0);
    // A default-made reference also has status 0, so that status does not prove that tables were
    // loaded. With an inflector, amare would count 2, for the a before m and the a before r.
    const CInflectorRef empty;
    EXPECT_EQ(empty.GetStatus(), 0);
    EXPECT_EQ(empty.CountVowelEnds("amare"), 0);
}

} // namespace
