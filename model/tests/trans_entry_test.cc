/*
 * Exercises a translation entry through its handle: filling it from literal text or from a
 * dictionary entry, testing it against attribute operands, narrowing its vectors and copying it.
 * An entry is filled first by MakeLiteral or CopyEntry, which set its texts, language, attribute
 * vector and the value map's slot 0. TestOperand then reads those stores, while ApplyOperand takes
 * bits out of the attribute vector and of vectors A and B. Handle copies share one body until a
 * writer asks for its own, so the clone tests cover both the separation and a failed allocation.
 * The heap failure counter is the state that outlives a single test, and the fixture resets it.
 */
#include "model/trans_entry.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/dict_entry_ref.h"
#include "model/string_array.h"
#include "model/tests/test_text.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

// Sets just the two cells that the English tests use; the others stay as a new vector has them.
CAttrValues Cells(std::uint8_t cell0, std::uint8_t cell1) {
    CAttrValues values;
    values.SetAt(0, cell0);
    values.SetAt(1, cell1);
    return values;
}

// An English noun "house" (surface "houses"): singular in its attribute
// vector (cell 1 holds singular 1 and singular possessive 4), singular in
// vector A, third person singular in vector B, feature bit 5, the
// specifications "Countable" and "Gender" and the number 7 in attribute 1 of
// its map.
CTransEntryRef EnglishHouse() {
    // The constructor takes no surface, so the inflected form and the specifications are put in
    // afterwards, before CopyEntry reads the source.
    CDictEntryRef source(CDynString("house"), kPosNoun, 0, Cells(0x05, 0x05),
                         CFeatureBits::CFeatureBitsOf(1u << 5), CDynString(), CDynString(),
                         CDynString());
    source.SurfaceRef() = CDynString("houses");
    source.AttrSpecsRef().Parse(CDynString("+Countable+Gender=Neuter"));
    CTransEntryRef entry;
    entry.CopyEntry(CDynString("houses"), source, true, kLangEnglish);
    // These must follow CopyEntry, which derives both vectors from the attribute vector and would
    // overwrite them. Fixed values let the operand tests rely on known bits instead of the
    // derivation.
    entry.AttrValuesARef() = Cells(0, 0x01);
    entry.AttrValuesBRef() = Cells(0, 0x04);
    entry.AttrValueMapRef().Set(1, CAttrValue(7));
    return entry;
}

class TransEntryTest : public ::testing::Test {
protected:
    // Disarms the failure counter even when a test stops early at an ASSERT, so an unspent failure
    // can't hit an allocation in the next test.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(TransEntryTest, ANewEntryIsEmptyWithTagZero) {
    // A default handle has no body, and Describe has to cope with that. MakeUnique then creates
    // one, and the cast checks that it is a CTransEntry and not merely a base class body.
    CTransEntryRef entry;
    EXPECT_TRUE(entry.IsEmpty());
    EXPECT_EQ(Text(entry.Describe()), "");
    entry.MakeUnique();
    ASSERT_NE(dynamic_cast<const CTransEntry*>(entry.GetBody()), nullptr);
    EXPECT_EQ(entry.GetTag(), 0);
    // A body that nothing has filled yet reads language 999 and member index -1; the tag starts at
    // 0, whereas a literal gets 0xFF.
    EXPECT_EQ(entry.GetLanguage(), 999);
    EXPECT_EQ(entry.GetMemberIndex(), -1);
    EXPECT_TRUE(entry.GetAttrValueMap().IsNull());
    EXPECT_TRUE(entry.GetAttrValuesA().IsEmpty());
    EXPECT_TRUE(entry.GetAttrValuesB().IsEmpty());
}

TEST_F(TransEntryTest, TestOperandByKind) {
    const CTransEntryRef entry = EnglishHouse();
    const struct {
        std::int32_t kind;
        // The field's role depends on the kind. For features, specifications, roots and forms, 0
        // matches an entry of any part of speech and another number must equal the entry's own.
        // For group forms it picks the vector instead: 1 reads A, 0 reads B, and 5 reads neither
        // and fails. For attribute values it doesn't filter, so a verb operand still matches this
        // noun.
        std::uint8_t partOfSpeech;
        // The value is a key, a bit number or a text, according to the kind. Feature numbers -1
        // and 40 must give false, as neither is a usable shift count for a 32-bit mask. Root texts
        // compare with case and against the root alone, so "House" and "houses" both fail.
        CAttrValue value;
        bool expected;
    } cases[] = {
        {kAttrOperandPartOfSpeech, 0, CAttrValue(3), true},
        {kAttrOperandPartOfSpeech, kPosNoun, CAttrValue(), true},
        {kAttrOperandPartOfSpeech, kPosVerb, CAttrValue(), false},
        {kAttrOperandFeature, 0, CAttrValue(5), true},
        {kAttrOperandFeature, 0, CAttrValue(6), false},
        {kAttrOperandFeature, kPosVerb, CAttrValue(5), false},
        {kAttrOperandFeature, 0, CAttrValue(-1), false},
        {kAttrOperandFeature, 0, CAttrValue(40), false},
        {kAttrOperandAttrSpec, 0, CAttrValue(CDynString("Countable")), true},
        {kAttrOperandAttrSpec, 0, CAttrValue(CDynString("Gender")), true},
        {kAttrOperandAttrSpec, 0, CAttrValue(CDynString("Mass")), false},
        {kAttrOperandAttrSpec, kPosVerb, CAttrValue(CDynString("Countable")), false},
        {kAttrOperandRoot, 0, CAttrValue(CDynString("house")), true},
        {kAttrOperandRoot, 0, CAttrValue(CDynString("House")), false},
        {kAttrOperandRoot, 0, CAttrValue(CDynString("houses")), false},
        {kAttrOperandRoot, kPosVerb, CAttrValue(CDynString("house")), false},
        // Vector A through the English table: singular (2) is there, plural
        // (1) is not; vector B through the person table: third singular (16)
        // is there, first singular (14) is not.
        {kAttrOperandGroupForm, 1, CAttrValue(2), true},
        {kAttrOperandGroupForm, 1, CAttrValue(1), false},
        {kAttrOperandGroupForm, 0, CAttrValue(16), true},
        {kAttrOperandGroupForm, 0, CAttrValue(14), false},
        {kAttrOperandGroupForm, 5, CAttrValue(2), false},
        // The map's value for attribute 1, the noun's part-of-speech number.
        {kAttrOperandAttrValue, 0, CAttrValue(7), true},
        {kAttrOperandAttrValue, kPosVerb, CAttrValue(7), true},
        {kAttrOperandAttrValue, 0, CAttrValue(8), false},
        {kAttrOperandForm, 0, CAttrValue(2), true},
        {kAttrOperandForm, 0, CAttrValue(1), false},
        {kAttrOperandForm, kPosVerb, CAttrValue(2), false},
        {kAttrOperandCategory, 0, CAttrValue(2), false},
        {0, 0, CAttrValue(2), false},
    };
    for (const auto& c : cases) {
        // The cases share one assertion, so the message carries the operand to show which row
        // failed.
        EXPECT_EQ(entry.TestOperand(CAttrOperand(c.kind, c.partOfSpeech, c.value)), c.expected)
            << "kind " << c.kind << " part of speech " << int(c.partOfSpeech) << " value "
            << Text(c.value.ToText());
    }
}

// Kind 145 also holds when the entry's specifications name the feature:
// a literal noun carries the specification "Literal", the name of noun
// feature bit 25, without the bit.
TEST_F(TransEntryTest, AFeatureTestFindsTheFeaturesNameInTheSpecifications) {
    // Pins the name the test depends on: if bit 25 had another name, the lookup in the
    // specifications would have nothing to find.
    ASSERT_EQ(Text(FeatureSpecText(kPosNoun, 1u << 25)), "+Literal");
    CTransEntryRef literal;
    literal.MakeLiteral(CDynString("XP"), kPosNoun, true, kLangEnglish);
    // With the bit shown to be clear, the true answer below can only come from the specification.
    EXPECT_EQ(literal.GetFeatures().GetMask() & (1u << 25), 0u);
    EXPECT_TRUE(literal.TestOperand(CAttrOperand(kAttrOperandFeature, 0, CAttrValue(25))));

    // The counterpart has neither bit 25 nor the specification, which rules out a test that
    // accepts every feature.
    CTransEntryRef plain = EnglishHouse();
    EXPECT_FALSE(plain.TestOperand(CAttrOperand(kAttrOperandFeature, 0, CAttrValue(25))));
}

TEST_F(TransEntryTest, ApplyOperandNarrowsTheVectorsOfANoun) {
    CTransEntryRef entry = EnglishHouse();
    // Cell 0 keeps the third-person bits of the noun table (16 and 19 live
    // there), cell 1 singular and plural with their possessives.
    entry.AttributesRef() = Cells(0x05, 0x0F);
    // Both vectors start with more bits than should survive, 0x03 and 0x3F, so that each has
    // something to lose.
    entry.AttrValuesARef() = Cells(0, 0x03);
    entry.AttrValuesBRef() = Cells(0, 0x3F);

    // Excluding the plural (1) leaves bits in the attribute vector.
    EXPECT_FALSE(entry.ApplyOperand(CAttrOperand(kAttrOperandForm, kPosNoun, CAttrValue(1))));
    EXPECT_EQ(entry.GetAttributes().GetAt(0), 0x05);
    // The plain plural and its possessive go together: 0x0F loses 0x02 and 0x08 and leaves 0x05.
    // As the vector isn't empty, the call answered false.
    EXPECT_EQ(entry.GetAttributes().GetAt(1), 0x05);
    // Vector A loses the plural through the English table.
    EXPECT_EQ(entry.GetAttrValuesA().GetAt(1), 0x01);
    // Vector B keeps only the third singular (16): the attribute vector
    // matches no other person key of the noun table.
    EXPECT_EQ(entry.GetAttrValuesB().GetAt(1), 0x04);
}

TEST_F(TransEntryTest, ApplyOperandOfKind148AnswersWhetherTheAttributeVectorEmptied) {
    CTransEntryRef adverb;
    adverb.MakeLiteral(CDynString("well"), kPosAdverb, false, kLangEnglish);
    adverb.AttributesRef() = Cells(0, 0x01);
    adverb.AttrValuesBRef() = Cells(0, 0x3F);
    // Key 34 is the only form the adverb's cell 1 holds.
    EXPECT_TRUE(adverb.ApplyOperand(CAttrOperand(kAttrOperandGroupForm, 0, CAttrValue(34))));
    // Cell 1 held 0x01 alone, so removing key 34 leaves 0 and the answer is true. A true result
    // therefore means that no form is left, not that the operand matched.
    EXPECT_EQ(adverb.GetAttributes().GetAt(1), 0);
    // An adverb takes no person keys beyond the operand's own.
    adverb.AttributesRef() = Cells(0, 0x02);
    // Key 14 is no form of the adverb, so the attribute vector keeps its bit and the answer is
    // false.
    EXPECT_FALSE(adverb.ApplyOperand(CAttrOperand(kAttrOperandGroupForm, 0, CAttrValue(14))));
    // Vector B isn't refilled between the two calls, so this covers both: key 34 took none of the
    // bits still expected here, and key 14 took 0x01, turning 0x3F into 0x3E.
    EXPECT_EQ(adverb.GetAttrValuesB().GetAt(1), 0x3E);
}

TEST_F(TransEntryTest, ApplyOperandOfAnotherKindOrPartOfSpeechChangesNothing) {
    CTransEntryRef entry = EnglishHouse();
    const CTransEntryRef before(entry);
    // Key 2 is the singular, which this noun does hold, so a wrongly accepted operand would show
    // up as a changed vector.
    EXPECT_FALSE(entry.ApplyOperand(CAttrOperand(kAttrOperandForm, kPosVerb, CAttrValue(2))));
    // Part of speech 0 is no wildcard here. TestOperand accepts the same operand for this noun,
    // but ApplyOperand needs the exact part of speech before it removes a form.
    EXPECT_FALSE(entry.ApplyOperand(CAttrOperand(kAttrOperandForm, 0, CAttrValue(2))));
    EXPECT_FALSE(entry.ApplyOperand(CAttrOperand(kAttrOperandPartOfSpeech, 0, CAttrValue(2))));
    EXPECT_TRUE(entry.GetAttributes() == before.GetAttributes());
    EXPECT_TRUE(entry.GetAttrValuesA() == before.GetAttrValuesA());
    EXPECT_TRUE(entry.GetAttrValuesB() == before.GetAttrValuesB());
}

TEST_F(TransEntryTest, MakeLiteralSetsTheNounFeatureOnlyWithTheFlag) {
    CTransEntryRef clear;
    clear.MakeLiteral(CDynString("Smith"), kPosNoun, false, kLangEnglish);
    EXPECT_EQ(clear.GetFeatures().GetMask() & CTransEntry::kLiteralNounFeature, 0u);

    CTransEntryRef set;
    set.MakeLiteral(CDynString("Smith"), kPosNoun, true, kLangEnglish);
    // Compares the whole mask, so the flag must add this one bit and no other.
    EXPECT_EQ(set.GetFeatures().GetMask(), CTransEntry::kLiteralNounFeature);

    // The flag has no effect on a verb: the bit needs both the flag and the noun.
    CTransEntryRef verb;
    verb.MakeLiteral(CDynString("run"), kPosVerb, true, kLangEnglish);
    EXPECT_EQ(verb.GetFeatures().GetMask(), 0u);
}

TEST_F(TransEntryTest, MakeLiteralFillsTheEntry) {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString("XP-1"), kPosNoun, true, kLangGerman);
    // The one text serves as surface, root and slot 0 of the map.
    EXPECT_EQ(Text(entry.GetSurface()), "XP-1");
    EXPECT_EQ(Text(entry.GetRoot()), "XP-1");
    EXPECT_EQ(entry.GetTag(), 0xFF);
    EXPECT_EQ(entry.GetPartOfSpeech(), kPosNoun);
    EXPECT_EQ(entry.GetLanguage(), kLangGerman);
    EXPECT_EQ(Text(entry.GetAttrSpecs().ToString()), "+Literal");
    EXPECT_EQ(Text(entry.GetAttrValueMap().Get(0).ToText()), "XP-1");
    // The German literal defaults.
    for (std::uint32_t cell = 1; cell <= 8; ++cell) {
        // The attribute vector gets 15 in cells 1 to 8, but vector A gets it only in cells 1 to 4
        // and has 0 in 5 to 8.
        EXPECT_EQ(entry.GetAttributes().GetAt(cell), 15) << cell;
        EXPECT_EQ(entry.GetAttrValuesA().GetAt(cell), cell <= 4 ? 15 : 0) << cell;
    }
    EXPECT_EQ(entry.GetAttrValuesB().GetAt(1), 36);
}

TEST_F(TransEntryTest, CopyEntryWithTheFlagTakesTheDictionaryEntry) {
    CDictEntryRef source(CDynString("Haus"), kPosNoun, 3, Cells(0, 0x0F),
                         CFeatureBits::CFeatureBitsOf(1u << 13), CDynString("house"),
                         CDynString("form"), CDynString("note"));
    // The hex escape ends before "u", which is no hex digit, so this is the single byte E4
    // followed by "user". A following letter from a to f would be read as part of the escape.
    source.SurfaceRef() = CDynString("H\xE4user");
    source.AttrSpecsRef().Parse(CDynString("+Plural=er"));
    source.SetMemberIndex(4);

    CTransEntryRef entry;
    entry.CopyEntry(CDynString("H\xE4user"), source, true, kLangGerman);
    EXPECT_EQ(Text(entry.GetSurface()), "H\xE4user");
    EXPECT_EQ(Text(entry.GetRoot()), "Haus");
    EXPECT_EQ(entry.GetTag(), 3);
    EXPECT_EQ(entry.GetPartOfSpeech(), kPosNoun);
    EXPECT_EQ(entry.GetLanguage(), kLangGerman);
    EXPECT_EQ(entry.GetMemberIndex(), 4);
    EXPECT_EQ(Text(entry.GetFormText()), "form");
    EXPECT_EQ(entry.GetFeatures().GetMask(), 1u << 13);
    EXPECT_EQ(Text(entry.GetAttrSpecs().ToString()), "+Plural=er");
    EXPECT_TRUE(entry.GetAttributes() == source.GetAttributes());
    EXPECT_EQ(Text(entry.GetAttrValueMap().Get(0).ToText()), "H\xE4user");

    // The derivations work in place, hence a fresh copy for each. Using the same functions for the
    // expected values checks that CopyEntry passes on the right language, part of speech and
    // features, not that the derived cells themselves are right.
    CAttrValues a = source.GetAttributes();
    CAttrValues::DeriveCellsA(a, kLangGerman, kPosNoun, source.GetFeatures());
    CAttrValues b = source.GetAttributes();
    CAttrValues::DeriveCellsB(b, kLangGerman, kPosNoun, source.GetFeatures());
    EXPECT_TRUE(entry.GetAttrValuesA() == a);
    EXPECT_TRUE(entry.GetAttrValuesB() == b);
}

TEST_F(TransEntryTest, CopyEntryWorksOutTheFormsOfEnglishBe) {
    // The source's attribute vector is empty, so whatever forms the entry ends up with were worked
    // out from "be" and "is".
    CDictEntryRef source(CDynString("be"), kPosVerb, 0, CAttrValues(), CFeatureBits(), CDynString(),
                         CDynString(), CDynString());
    source.SurfaceRef() = CDynString("is");
    CTransEntryRef entry;
    entry.CopyEntry(CDynString("is"), source, true, kLangEnglish);

    CAttrValues expected;
    CAttrValues::ApplyEnglishBeForms(expected, CDynString("be"), CDynString("is"));
    // Without this check, two empty vectors would compare equal and the test would pass with no
    // forms worked out.
    ASSERT_FALSE(expected.IsEmpty());
    EXPECT_TRUE(entry.GetAttributes() == expected);

    // The same source copied as German stays empty, so the rule depends on the language argument
    // and not on the words alone.
    CTransEntryRef german;
    german.CopyEntry(CDynString("is"), source, true, kLangGerman);
    EXPECT_TRUE(german.GetAttributes().IsEmpty());
}

TEST_F(TransEntryTest, CopyEntryWithoutTheFlagTakesTheAlternativeText) {
    const struct {
        const char* surface;
        const char* alt;
        const char* text;
        // Slot 0 takes the lower-case text when the alternative starts in lower case and the
        // source surface does not. A digit or an empty surface counts as not lower case, so "1er"
        // with "first" turns "FIRST" into "first". With surface "haus", or with alternative
        // "House" or none, the text is stored as passed.
        const char* stored;
    } cases[] = {
        // A capitalised source whose translation starts in lower case.
        {"Haus", "house", "House", "house"}, {"Haus", "House", "House", "House"},
        {"haus", "house", "House", "House"}, {"1er", "first", "FIRST", "first"},
        {"", "first", "FIRST", "first"},     {"Haus", "", "House", "House"},
    };
    for (const auto& c : cases) {
        // The source has a bit set in cell 1, so the empty vector checked below shows that its
        // attributes are not carried over on this path.
        CDictEntryRef source(CDynString(c.surface), kPosNoun, 0, Cells(0, 1), CFeatureBits(),
                             CDynString(c.alt), CDynString(), CDynString());
        CTransEntryRef entry;
        entry.CopyEntry(CDynString(c.text), source, false, kLangEnglish);
        EXPECT_EQ(Text(entry.GetRoot()), c.alt) << c.surface;
        // Root and surface take the alternative even when it is empty; the passed text reaches
        // only slot 0.
        EXPECT_EQ(Text(entry.GetSurface()), c.alt) << c.surface;
        EXPECT_EQ(entry.GetPartOfSpeech(), kPosNoun) << c.surface;
        EXPECT_EQ(entry.GetLanguage(), kLangEnglish) << c.surface;
        EXPECT_TRUE(entry.GetAttributes().IsEmpty()) << c.surface;
        EXPECT_EQ(Text(entry.GetAttrValueMap().Get(0).ToText()), c.stored) << c.surface;
    }
}

TEST_F(TransEntryTest, CopyEntryFromAnEmptyHandleReadsAnEmptyEntry) {
    // Starting from a filled entry shows that the old root, part of speech and language are
    // replaced, not left standing when the source has no body.
    CTransEntryRef entry = EnglishHouse();
    entry.CopyEntry(CDynString("Text"), CDictEntryRef(), true, kLangFrench);
    EXPECT_EQ(Text(entry.GetRoot()), "");
    EXPECT_EQ(entry.GetPartOfSpeech(), 0);
    EXPECT_EQ(entry.GetLanguage(), kLangFrench);
    EXPECT_EQ(entry.GetMemberIndex(), -1);
    // The text comes from the argument, not the source, so it is stored all the same.
    EXPECT_EQ(Text(entry.GetAttrValueMap().Get(0).ToText()), "Text");
}

TEST_F(TransEntryTest, CloneCopiesEveryStoreAndAChangeStaysInTheCopy) {
    CTransEntryRef original = EnglishHouse();
    // An index other than -1 is needed, since a clone that forgot the field could still read -1.
    original.SetMemberIndex(2);
    CTransEntryRef copy(original);
    // The copy shares the original's body up to this point; asking for a writable map gives it a
    // body of its own, which the next line then changes further.
    copy.AttrValueMapRef().Set(1, CAttrValue(8));
    copy.AttrValuesARef().SetAt(1, 0x02);
    ASSERT_NE(copy.GetBody(), original.GetBody());

    EXPECT_EQ(Text(original.GetAttrValueMap().Get(1).ToText()), "7");
    EXPECT_EQ(original.GetAttrValuesA().GetAt(1), 0x01);
    EXPECT_EQ(Text(copy.GetAttrValueMap().Get(1).ToText()), "8");
    EXPECT_EQ(Text(copy.GetAttrValueMap().Get(0).ToText()), "houses");
    // From here on come stores the copy never wrote to, so their values must have come across in
    // the clone.
    EXPECT_EQ(copy.GetAttrValuesB().GetAt(1), 0x04);
    EXPECT_EQ(Text(copy.GetRoot()), "house");
    EXPECT_EQ(Text(copy.GetSurface()), "houses");
    EXPECT_EQ(copy.GetPartOfSpeech(), kPosNoun);
    EXPECT_EQ(copy.GetFeatures().GetMask(), 1u << 5);
    EXPECT_EQ(copy.GetLanguage(), kLangEnglish);
    EXPECT_EQ(copy.GetMemberIndex(), 2);
    EXPECT_EQ(Text(copy.GetAttrSpecs().ToString()), "+Countable+Gender=Neuter");
    EXPECT_TRUE(copy.GetAttributes() == original.GetAttributes());
}

TEST_F(TransEntryTest, ACloneRefusedByTheHeapLeavesTheHandleEmpty) {
    CTransEntryRef original = EnglishHouse();
    CTransEntryRef copy(original);
    // Armed only after the copy exists, so the one failure falls on the body that MakeUnique
    // allocates for the shared handle.
    FailNextHeapAllocations(1);
    copy.MakeUnique();
    // On failure the handle gives up its share and reports the status; it doesn't go on pointing
    // at the common body. Code that writes after MakeUnique has to allow for an empty handle,
    // while the original keeps its data.
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(Text(original.GetAttrValueMap().Get(1).ToText()), "7");
}

TEST_F(TransEntryTest, CollectRootsAndDescribe) {
    const CTransEntryRef entry = EnglishHouse();
    CStringArray roots(true);
    entry.CollectRoots(roots);
    // The second call finds "house" already in the array and adds nothing, so the count stays at
    // 1.
    entry.CollectRoots(roots);
    ASSERT_EQ(roots.GetCount(), 1u);
    EXPECT_EQ(Text(roots.GetAt(0)), "house");

    const CDynString description = entry.Describe();
    // Checked first so that the comparison below can't succeed on two empty texts. The description
    // is that of the attribute vector, read with the entry's own part of speech and language.
    EXPECT_NE(description.GetLength(), 0u);
    EXPECT_EQ(Text(description), Text(entry.GetAttributes().Describe(kPosNoun, kLangEnglish)));
}

} // namespace
