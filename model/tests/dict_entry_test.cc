/*
 * Checks how dictionary entries compare and how they are copied, first on bare bodies and then
 * through the counted handles that hold them. Bare bodies come from NewEntry with the same
 * contents unless a test asks for other texts, so a single changed field decides the result of a
 * comparison. The last test fills every part of an extended entry, forces a copy and reads the
 * parts back. Comparison skips some fields, so equality alone would not prove that a copy is
 * complete.
 */
#include "model/dict_entry.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/dict_entry_ex.h"
#include "model/dict_entry_ref.h"
#include "model/entry_handle.h"
#include "model/lex_entry_ref.h"
#include "model/tests/test_text.h"

namespace {

// The caller owns the returned body and has to wrap it in Body, because no handle counts it. Two
// calls with the same texts give separate bodies with equal contents.
CDictEntry* NewEntry(const char* alt = "alt", const char* form = "form",
                     const char* note = "note") {
    CAttrValues attributes;
    // Cell 2 starts non-zero so that the "attributes" row below, which writes 0x04 over 0x0C,
    // changes a value that is already set.
    attributes.SetAt(2, 0x0C);
    return new (std::nothrow)
        CDictEntry(CDynString("Haus"), 1, 0, attributes, CFeatureBits::CFeatureBitsOf(0x10),
                   CDynString(alt), CDynString(form), CDynString(note));
}

// Deletes through the base pointer although the object is a CDictEntry, so the base class needs a
// virtual destructor.
struct BodyDeleter {
    void operator()(CLexEntryBase* body) const { delete body; }
};
using Body = std::unique_ptr<CLexEntryBase, BodyDeleter>;

TEST(DictEntryTest, AnEntryFromFieldsSharesOneTextForSurfaceAndRoot) {
    const CDictEntryRef entry(CDynString("Haus"), 1, 0xFF, CAttrValues(), CFeatureBits(),
                              CDynString("Haus"), CDynString(), CDynString());
    EXPECT_EQ(Text(entry.GetSurface()), "Haus");
    EXPECT_EQ(Text(entry.GetRoot()), "Haus");
    // Compares addresses, not characters: equal text alone would not show that surface and root
    // share one buffer.
    EXPECT_EQ(entry.GetSurface().GetStr(), entry.GetRoot().GetStr());
    // The language and the member index are not constructor arguments; 999 and -1 are what an
    // entry holds until something sets them.
    EXPECT_EQ(entry.GetLanguage(), 999);
    EXPECT_EQ(entry.GetMemberIndex(), -1);
    EXPECT_EQ(entry.GetMark(), 0);
    // Reading back 0xFF shows that the tag is not narrowed to a signed byte, which would give -1.
    EXPECT_EQ(entry.GetTag(), 0xFF);
    EXPECT_EQ(entry.GetBody()->GetRefCount(), 1);
}

// Each row makes the second entry differ in one field, through its
// texts from fields or a change; only the compared fields make the entries
// differ.
TEST(DictEntryTest, IsSameAsComparesTheFieldsThatNameTheEntry) {
    using Change = void (*)(CDictEntry&);
    // The default texts repeat those of NewEntry, so a row that leaves them out gets an identical
    // second entry. A row that varies a later text must restate the earlier ones.
    struct Case {
        const char* field;
        Change change;
        bool same;
        const char* alt = "alt";
        const char* form = "form";
        const char* note = "note";
    };
    // Used by the rows whose difference, if they have one, comes from the constructor texts. A
    // lambda without captures converts to the plain function pointer that Change is.
    const Change none = [](CDictEntry&) {};
    const Case cases[] = {
        {"nothing", none, true},
        {"mark", [](CDictEntry& e) { e.SetMark(1); }, true},
        {"member index", [](CDictEntry& e) { e.SetMemberIndex(4); }, true},
        {"tagged texts",
         [](CDictEntry& e) {
             e.TaggedTextsRef().Append(CTaggedText{1, 0, 0, CDynString("x")});
         },
         true},
        {"specifications", [](CDictEntry& e) { e.AttrSpecsRef().Parse(CDynString("+A")); }, true},
        {"surface", [](CDictEntry& e) { e.SurfaceRef() = CDynString("haus"); }, false},
        {"root", [](CDictEntry& e) { e.RootRef() = CDynString("Hau"); }, false},
        {"tag", [](CDictEntry& e) { e.TagRef() = 2; }, false},
        {"features", [](CDictEntry& e) { e.FeaturesRef().Assign(0x11); }, false},
        {"attributes", [](CDictEntry& e) { e.AttributesRef().SetAt(2, 0x04); }, false},
        {"part of speech", [](CDictEntry& e) { e.PartOfSpeechRef() = 2; }, false},
        {"auxiliary flag", [](CDictEntry& e) { e.SetAuxFlag(1); }, false},
        {"auxiliary text", [](CDictEntry& e) { e.SetAuxText(CDynString("aux")); }, false},
        {"alternative text", none, false, "other"},
        {"form text", none, false, "alt", "other"},
        {"note text", none, false, "alt", "form", "other"},
    };
    for (const Case& c : cases) {
        Body first(NewEntry());
        // The typed pointer is kept because Change takes a CDictEntry, while Body holds only the
        // base type.
        CDictEntry* second = NewEntry(c.alt, c.form, c.note);
        Body owner(second);
        c.change(*second);
        EXPECT_EQ(static_cast<CDictEntry&>(*first).IsSameAs(second), c.same) << c.field;
    }
    Body entry(NewEntry());
    // A null argument counts as a different entry.
    EXPECT_FALSE(static_cast<CDictEntry&>(*entry).IsSameAs(nullptr));
}

// Both entries start with mask 0x10 and reach an empty set by different calls. If either call left
// the mask alone, the two would differ.
TEST(DictEntryTest, ABitSetWithoutStorageEqualsAnAllZeroOne) {
    Body first(NewEntry());
    Body second(NewEntry());
    first->FeaturesRef().Clear();
    second->FeaturesRef().Assign(0);
    EXPECT_TRUE(static_cast<CDictEntry&>(*first).IsSameAs(second.get()));
}

// Equality here is by content: copy shares the body of entry, while other has its own. An empty
// handle does not even equal another empty one, so callers must test for emptiness separately.
TEST(DictEntryTest, IsSameEntryIsFalseWithAnEmptyHandleOnEitherSide) {
    const CDictEntryRef entry(CDynString("Haus"), 1, 0, CAttrValues(), CFeatureBits(), CDynString(),
                              CDynString(), CDynString());
    const CDictEntryRef copy(entry);
    CDictEntryRef other(CDynString("Haus"), 1, 0, CAttrValues(), CFeatureBits(), CDynString(),
                        CDynString(), CDynString());
    EXPECT_TRUE(entry.IsSameEntry(copy));
    EXPECT_TRUE(entry.IsSameEntry(other));
    EXPECT_FALSE(entry.IsSameEntry(CDictEntryRef()));
    EXPECT_FALSE(CDictEntryRef().IsSameEntry(entry));
    EXPECT_FALSE(CDictEntryRef().IsSameEntry(CDictEntryRef()));
    // This changes the body in place, but other is its only handle, so entry keeps its old text
    // and the two now differ.
    other.SetAuxText(CDynString("aux"));
    EXPECT_FALSE(entry.IsSameEntry(other));
}

TEST(DictEntryTest, CloneCopiesEveryFieldOfTheExtendedEntry) {
    // The 0x0F given to the attribute vector is read back from cell 24 below.
    CEntryHandle entry(CDynString("Haus"), 1, 3, CAttrValues(0x0F), CFeatureBits::CFeatureBitsOf(6),
                       CDynString("alt"), CDynString("form"), CDynString("note"));
    entry.AttrSpecsRef().Parse(CDynString("+Gender=Neut"));
    entry.SetMemberIndex(5);
    entry.SetMark(1);
    entry.SetAuxText(CDynString("aux"));
    entry.SetAuxFlag(2);
    // The hex escape ends before the "u", which is not a hex digit, so \xE4 is one byte.
    entry.TaggedTextsRef().Append(CTaggedText{4, 1, 2, CDynString("H\xE4user")});
    entry.SetExCode1('*');
    entry.SetExCode2('1');
    entry.SetExNumber1(-3);
    entry.SetExText(CDynString("ex"));
    entry.SetExNumber2(8);

    CEntryHandle copy(entry);
    // Writes the value already there: the point is to make the copy leave the shared body, not to
    // change a field.
    copy.SetAuxFlag(2);
    // Stops the test if the body is still shared, since the checks below would then compare the
    // entry with itself.
    ASSERT_NE(copy.GetBody(), entry.GetBody());
    EXPECT_TRUE(copy.IsSameEntry(entry));
    EXPECT_EQ(Text(copy.GetSurface()), "Haus");
    // The clone has its own body but still points to the same characters for the surface.
    EXPECT_EQ(copy.GetSurface().GetStr(), entry.GetSurface().GetStr());
    EXPECT_EQ(copy.GetTag(), 3);
    EXPECT_EQ(copy.GetAttributes().GetAt(24), 0x0F);
    EXPECT_EQ(copy.GetFeatures().GetMask(), 6u);
    EXPECT_EQ(Text(copy.GetAttrSpecs().ToString()), "+Gender=Neut");
    EXPECT_EQ(copy.GetMemberIndex(), 5);
    EXPECT_EQ(copy.GetMark(), 1);
    EXPECT_EQ(Text(copy.GetAuxText()), "aux");
    ASSERT_EQ(copy.TaggedTextsRef().GetCount(), 1u);
    EXPECT_EQ(Text(copy.TaggedTextsRef().GetAt(0).text), "H\xE4user");
    EXPECT_EQ(copy.GetExCode1(), '*');
    EXPECT_EQ(copy.GetExCode2(), '1');
    EXPECT_EQ(copy.GetExNumber1(), -3);
    EXPECT_EQ(Text(copy.GetExText()), "ex");
    EXPECT_EQ(copy.GetExNumber2(), 8);
}

} // namespace
