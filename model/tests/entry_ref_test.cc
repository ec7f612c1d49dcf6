/*
 * Checks the counted handles that share one entry body, and which calls separate them. Queries on
 * an empty handle answer fixed defaults. Most changes first give a shared handle its own clone, or
 * an empty handle a new body, while auxiliary text, member index and tagged texts are changed in
 * place for every sharer. When a clone or a new body is refused by the heap, the handle ends up
 * empty, and the tests also check which status it reports.
 */
#include "model/entry_ref.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/attr_value_map.h"
#include "model/dict_entry_ref.h"
#include "model/entry_handle.h"
#include "model/lex_entry_ref.h"
#include "model/string_array.h"
#include "model/tests/test_text.h"

namespace {

// Gives 0 for an empty handle, so a test can ask for the count without checking for a body first.
std::int32_t CountOf(const CEntryRef& handle) {
    return handle.GetBody() != nullptr ? handle.GetBody()->GetRefCount() : 0;
}

// The cell count is checked first, so that a vector of the wrong size cannot pass merely because
// it has no non-zero cell.
bool IsZeroVector(const CAttrValues& values) {
    if (values.GetCellCount() != CAttrValues::kCellCount) {
        return false;
    }
    for (std::uint32_t i = 0; i < CAttrValues::kCellCount; ++i) {
        if (values.GetAt(i) != 0) {
            return false;
        }
    }
    return true;
}

// Makes a new body on every call; the text serves as both surface and root.
CDictEntryRef DictEntry(const char* text) {
    return CDictEntryRef(CDynString(text), 1, 0, CAttrValues(), CFeatureBits(), CDynString(),
                         CDynString(), CDynString());
}

class EntryRefTest : public ::testing::Test {
protected:
    // A refusal that a test armed but did not use up would otherwise hit an allocation in the next
    // test.
    void TearDown() override { FailNextHeapAllocations(0); }
};

// Every query of an empty handle answers its fixed default and leaves the
// handle without a body.
TEST_F(EntryRefTest, AnEmptyHandleAnswersTheSharedDefaults) {
    const CLexEntryRef empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetLanguage(), 999);
    EXPECT_EQ(empty.GetMemberIndex(), -1);
    // The display text is the word "NULL", although the surface of the same handle is an empty
    // text.
    EXPECT_EQ(Text(empty.GetDisplayText()), "NULL");
    // An empty handle answers mark 1, while an entry made from fields starts with 0. The two can
    // be told apart by the mark.
    EXPECT_EQ(empty.GetMark(), 1);
    EXPECT_EQ(empty.GetExCode1(), ' ');
    EXPECT_EQ(empty.GetExCode2(), ' ');
    EXPECT_TRUE(IsZeroVector(empty.GetAttributes()));
    EXPECT_TRUE(IsZeroVector(empty.GetAttrValuesA()));
    EXPECT_TRUE(IsZeroVector(empty.GetAttrValuesB()));

    EXPECT_EQ(Text(empty.GetSurface()), "");
    EXPECT_EQ(Text(empty.GetRoot()), "");
    EXPECT_EQ(Text(empty.GetEmptyText()), "");
    EXPECT_EQ(Text(empty.GetAltText()), "");
    EXPECT_EQ(Text(empty.GetAuxText()), "");
    EXPECT_EQ(Text(empty.GetFormText()), "");
    EXPECT_EQ(Text(empty.GetNoteText()), "");
    EXPECT_EQ(Text(empty.GetExText()), "");
    EXPECT_EQ(empty.GetTag(), 0);
    EXPECT_EQ(empty.GetPartOfSpeech(), 0);
    EXPECT_EQ(empty.GetAuxFlag(), 0);
    EXPECT_EQ(empty.GetExNumber1(), 0);
    EXPECT_EQ(empty.GetExNumber2(), 0);
    EXPECT_EQ(empty.GetFeatures().GetMask(), 0u);
    EXPECT_EQ(empty.GetAttrSpecs().GetCount(), 0u);
    EXPECT_EQ(empty.GetEntrySpecs().GetCount(), 0u);
    EXPECT_EQ(empty.GetNumbers().GetCount(), 0u);
    EXPECT_TRUE(empty.GetAttrValueMap().IsNull());
    EXPECT_FALSE(empty.TestOperand(CAttrOperand(kAttrOperandPartOfSpeech, 0, CAttrValue(1))));
    CStringArray roots(false);
    empty.CollectRoots(roots);
    EXPECT_EQ(roots.GetCount(), 0u);
    EXPECT_TRUE(empty.IsEmpty());
}

// These calls differ from SurfaceRef or SetMark, which would make a body for an empty handle: here
// the values are dropped and the member index still reads -1.
TEST_F(EntryRefTest, InPlaceOperationsOnAnEmptyHandleDoNothing) {
    CDictEntryRef empty;
    empty.SetAuxText(CDynString("aux"));
    empty.SetMemberIndex(4);
    // With no body to hold a list, the call returns a reference to the shared one, as the equal
    // addresses show.
    EXPECT_EQ(&empty.TaggedTextsRef(), &SharedEmptyTaggedTextList());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetMemberIndex(), -1);
}

TEST_F(EntryRefTest, ChangingACopysSurfaceLeavesTheOriginal) {
    CLexEntryRef original;
    // The handle has no body yet, so SurfaceRef makes one before it returns the reference that the
    // assignment writes through.
    original.SurfaceRef() = CDynString("Haus");
    CLexEntryRef copy(original);
    EXPECT_EQ(copy.GetBody(), original.GetBody());
    EXPECT_EQ(CountOf(original), 2);

    // The separation has to happen inside SurfaceRef: once the reference is handed out, the handle
    // cannot see the write that follows.
    copy.SurfaceRef() = CDynString("Baum");
    EXPECT_NE(copy.GetBody(), original.GetBody());
    EXPECT_EQ(Text(original.GetSurface()), "Haus");
    EXPECT_EQ(Text(copy.GetSurface()), "Baum");
    EXPECT_EQ(CountOf(original), 1);
    EXPECT_EQ(CountOf(copy), 1);
}

TEST_F(EntryRefTest, EveryChangeCopiesASharedBodyFirst) {
    CEntryHandle original(CDynString("casa"), 1, 0, CAttrValues(), CFeatureBits(), CDynString(),
                          CDynString(), CDynString());
    struct Change {
        const char* name;
        void (*apply)(CEntryHandle&);
    };
    const Change changes[] = {
        {"RootRef", [](CEntryHandle& h) { h.RootRef() = CDynString("x"); }},
        {"TagRef", [](CEntryHandle& h) { h.TagRef() = 3; }},
        {"PartOfSpeechRef", [](CEntryHandle& h) { h.PartOfSpeechRef() = 3; }},
        {"AttributesRef", [](CEntryHandle& h) { h.AttributesRef().SetAt(0, 1); }},
        {"FeaturesRef", [](CEntryHandle& h) { h.FeaturesRef().Assign(4); }},
        {"SetMark", [](CEntryHandle& h) { h.SetMark(1); }},
        {"SetAltText", [](CEntryHandle& h) { h.SetAltText(CDynString("alt")); }},
        {"SetAuxFlag", [](CEntryHandle& h) { h.SetAuxFlag(1); }},
        {"SetExCode1", [](CEntryHandle& h) { h.SetExCode1('*'); }},
        {"SetExText", [](CEntryHandle& h) { h.SetExText(CDynString("t")); }},
        {"SetExNumber2", [](CEntryHandle& h) { h.SetExNumber2(5); }},
    };
    for (const Change& change : changes) {
        // The copy lives for one round only, so each change starts from a body with count 2.
        CEntryHandle copy(original);
        change.apply(copy);
        EXPECT_NE(copy.GetBody(), original.GetBody()) << change.name;
        // Compares the contents with a fresh entry from another handle class, which shows that the
        // change did not reach the original.
        EXPECT_TRUE(original.IsSameEntry(DictEntry("casa"))) << change.name;
        // The mark takes no part in IsSameEntry and needs its own check.
        EXPECT_EQ(original.GetMark(), 0) << change.name;
        EXPECT_EQ(original.GetExCode1(), ' ') << change.name;
        // The copy is still alive here, so a count of 1 means that it has given up its share.
        EXPECT_EQ(CountOf(original), 1) << change.name;
    }
}

// These three calls do not separate the sharers, unlike SetAuxFlag in the test above. A caller
// that wants a private change must first take a clone, for example with CopyBodyFrom.
TEST_F(EntryRefTest, InPlaceChangesAreSeenThroughEveryHandleSharingTheBody) {
    CDictEntryRef first = DictEntry("casa");
    CDictEntryRef second(first);
    first.SetAuxText(CDynString("aux"));
    first.SetMemberIndex(3);
    first.TaggedTextsRef().Append(CTaggedText{1, 0, 0, CDynString("casas")});
    EXPECT_EQ(second.GetBody(), first.GetBody());
    EXPECT_EQ(Text(second.GetAuxText()), "aux");
    EXPECT_EQ(second.GetMemberIndex(), 3);
    EXPECT_EQ(second.TaggedTextsRef().GetCount(), 1u);
    EXPECT_EQ(CountOf(first), 2);
}

// The handle's class decides which body is made, and the body decides which setters take effect. A
// setter that the body does not support still creates the body but leaves its default value.
TEST_F(EntryRefTest, AChangeOnAnEmptyHandleMakesTheClassesDefaultBody) {
    CLexEntryRef lex;
    lex.SetMark(1);
    lex.SetAltText(CDynString("alt"));
    ASSERT_FALSE(lex.IsEmpty());
    // An empty handle would answer 1, so this 0 comes from the new body, which did not take the
    // mark.
    EXPECT_EQ(lex.GetMark(), 0);
    EXPECT_EQ(Text(lex.GetAltText()), "");
    EXPECT_EQ(lex.GetLanguage(), 999);
    EXPECT_EQ(lex.GetMemberIndex(), -1);

    CDictEntryRef dict;
    dict.SetMark(1);
    dict.SetExCode1('*');
    dict.SetAltText(CDynString("alt"));
    EXPECT_EQ(dict.GetMark(), 1);
    EXPECT_EQ(Text(dict.GetAltText()), "alt");
    // A dictionary entry keeps the mark and the alternative text but not the extended code, which
    // stays a blank.
    EXPECT_EQ(dict.GetExCode1(), ' ');

    CEntryHandle handle;
    handle.SetExCode1('*');
    handle.SetExNumber1(12);
    EXPECT_EQ(handle.GetExCode1(), '*');
    EXPECT_EQ(handle.GetExNumber1(), 12);
    // The first setter made the body and the second one reused it.
    EXPECT_EQ(CountOf(handle), 1);
}

TEST_F(EntryRefTest, TheGettersAnswerTheBodysFields) {
    CDictEntryRef entry(CDynString("mesa"), 1, 7, CAttrValues(), CFeatureBits::CFeatureBitsOf(9),
                        CDynString("@table"), CDynString("form"), CDynString("note"));
    entry.AttrSpecsRef().Parse(CDynString("+Gender=Fem"));
    entry.SetAuxFlag(2);
    // The display text of a filled entry is its surface.
    EXPECT_EQ(Text(entry.GetDisplayText()), "mesa");
    EXPECT_EQ(Text(entry.GetRoot()), "mesa");
    EXPECT_EQ(entry.GetTag(), 7);
    EXPECT_EQ(entry.GetPartOfSpeech(), 1);
    EXPECT_EQ(entry.GetFeatures().GetMask(), 9u);
    // The leading "@" is part of the stored text and comes back unchanged.
    EXPECT_EQ(Text(entry.GetAltText()), "@table");
    EXPECT_EQ(Text(entry.GetFormText()), "form");
    EXPECT_EQ(Text(entry.GetNoteText()), "note");
    EXPECT_EQ(entry.GetAuxFlag(), 2);
    // For a dictionary entry both getters give the same specifications, unlike the generic entry
    // below.
    EXPECT_EQ(Text(entry.GetEntrySpecs().ToString()), "+Gender=Fem");
    EXPECT_EQ(Text(entry.GetAttrSpecs().ToString()), "+Gender=Fem");

    // A generic entry keeps specifications but hands out none as entry
    // specifications.
    CLexEntryRef lex;
    lex.AttrSpecsRef().Parse(CDynString("+Gender=Fem"));
    EXPECT_EQ(lex.GetAttrSpecs().GetCount(), 1u);
    EXPECT_EQ(lex.GetEntrySpecs().GetCount(), 0u);
}

TEST_F(EntryRefTest, ACloneThatTheHeapRefusesLeavesTheHandleEmptyWith3000) {
    CLexEntryRef original;
    original.SurfaceRef() = CDynString("Haus");
    CLexEntryRef copy(original);
    // The next allocation is the clone that SurfaceRef needs, because the body is shared at this
    // point.
    FailNextHeapAllocations(1);
    // The call still has to return a usable reference; with no body it names an empty text.
    CDynString& surface = copy.SurfaceRef();
    FailNextHeapAllocations(0);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetStatus(), 3000);
    EXPECT_EQ(surface.GetLength(), 0u);
    // The copy gave up its share although the clone failed, so it does not fall back to the old
    // body.
    EXPECT_EQ(CountOf(original), 1);
    EXPECT_EQ(Text(original.GetSurface()), "Haus");

    // The next change tries again; the status stays.
    copy.SurfaceRef() = CDynString("Baum");
    EXPECT_EQ(Text(copy.GetSurface()), "Baum");
    EXPECT_EQ(copy.GetStatus(), 3000);

    // A failed status travels with copies.
    const CLexEntryRef copyOfCopy(copy);
    EXPECT_EQ(copyOfCopy.GetStatus(), 3000);
}

TEST_F(EntryRefTest, ABodyThatCannotBeMadeLeavesTheHandleEmpty) {
    CDictEntryRef entry;
    FailNextHeapAllocations(1);
    // Applying an operand needs a body, so an empty handle tries to make one first. The refusal
    // shows up as false and as status 3000.
    EXPECT_FALSE(entry.ApplyOperand(CAttrOperand(kAttrOperandForm, 0, CAttrValue(1))));
    EXPECT_TRUE(entry.IsEmpty());
    EXPECT_EQ(entry.GetStatus(), 3000);

    // Construction from fields reports the refusal differently: the status stays 0, so only
    // IsEmpty tells that the body is missing.
    FailNextHeapAllocations(1);
    const CDictEntryRef fromFields = DictEntry("x");
    EXPECT_TRUE(fromFields.IsEmpty());
    EXPECT_EQ(fromFields.GetStatus(), 0);
}

TEST_F(EntryRefTest, CopyBodyFromTakesAPrivateClone) {
    CDictEntryRef source = DictEntry("casa");
    source.SetMemberIndex(2);
    source.TaggedTextsRef().Append(CTaggedText{1, 0, 0, CDynString("casas")});
    CDictEntryRef target = DictEntry("mesa");
    EXPECT_TRUE(target.CopyBodyFrom(source));
    EXPECT_NE(target.GetBody(), source.GetBody());
    EXPECT_EQ(CountOf(target), 1);
    // The source keeps count 1, which shows that the target took a clone and not a share.
    EXPECT_EQ(CountOf(source), 1);
    EXPECT_EQ(Text(target.GetSurface()), "casa");
    EXPECT_EQ(target.GetMemberIndex(), 2);
    ASSERT_EQ(target.TaggedTextsRef().GetCount(), 1u);
    // Tagged texts are changed in place, so the clone needs a list of its own; otherwise an append
    // to one entry would show in the other.
    EXPECT_NE(&target.TaggedTextsRef(), &source.TaggedTextsRef());

    // From an empty handle: false, and the target is left empty.
    EXPECT_FALSE(target.CopyBodyFrom(CDictEntryRef()));
    EXPECT_TRUE(target.IsEmpty());

    // From itself: nothing changes.
    const CLexEntryBase* body = source.GetBody();
    // Copying from itself succeeds only when there is a body: source answers true and keeps the
    // same one, while target, empty by now, answers false.
    EXPECT_TRUE(source.CopyBodyFrom(source));
    EXPECT_EQ(source.GetBody(), body);
    EXPECT_FALSE(target.CopyBodyFrom(target));

    // A refused clone: empty with status 3000.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(target.CopyBodyFrom(source));
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(target.GetStatus(), 3000);
}

TEST_F(EntryRefTest, AssignmentSharesTheBody) {
    CDictEntryRef first = DictEntry("casa");
    CDictEntryRef second = DictEntry("mesa");
    // Kept only to compare addresses. The assignment below drops the last handle on this body, so
    // the pointer must not be followed afterwards.
    const CLexEntryBase* secondBody = second.GetBody();
    second = first;
    EXPECT_EQ(second.GetBody(), first.GetBody());
    EXPECT_EQ(CountOf(first), 2);
    // Both handles already share the body, so assigning again must leave the count at 2, and so
    // must the self-assignment below.
    second = first;
    EXPECT_EQ(CountOf(first), 2);
    second = second;
    EXPECT_EQ(CountOf(first), 2);
    EXPECT_NE(first.GetBody(), secondBody);
    // Gives up this handle's share only; the body lives on through first.
    second.Release();
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(CountOf(first), 1);
}

} // namespace
