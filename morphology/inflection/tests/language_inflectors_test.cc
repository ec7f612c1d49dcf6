/*
 * Covers what differs from language to language: which inflector class the factory makes, how many
 * groups and forms a part of speech has, how Spanish marks the stress, and how French turns a
 * participle reading into an adjective. Apart from the Spanish test, the inflectors are made with
 * neither table file nor dictionary, so their answers come from the class itself and from the word
 * passed in. The French tests hand over an analysed word and then look at the change made to its
 * entries and to the text of the word.
 */
#include "morphology/inflection/language_inflectors.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/analyzed_word_ref.h"
#include "model/form_item.h"
#include "morphology/inflection/make_inflector.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// A code without a class of its own, such as 1006 or 0, gets the English inflector, which then
// records kLangDefault and not the code asked for.
TEST(MakeInflectorTest, EachLanguageGetsItsClass) {
    const struct {
        std::int32_t code;
        std::int32_t recorded;
        bool (*is_class)(CInflector*);
    } cases[] = {
        {kLangEnglish, kLangEnglish,
         [](CInflector* i) { return dynamic_cast<CEnglishInflector*>(i) != nullptr; }},
        {kLangSpanish, kLangSpanish,
         [](CInflector* i) { return dynamic_cast<CSpanishInflector*>(i) != nullptr; }},
        {kLangFrench, kLangFrench,
         [](CInflector* i) { return dynamic_cast<CFrenchInflector*>(i) != nullptr; }},
        {kLangItalian, kLangItalian,
         [](CInflector* i) { return dynamic_cast<CItalianInflector*>(i) != nullptr; }},
        {kLangPortuguese, kLangPortuguese,
         [](CInflector* i) { return dynamic_cast<CPortugueseInflector*>(i) != nullptr; }},
        {1006, kLangDefault,
         [](CInflector* i) { return dynamic_cast<CEnglishInflector*>(i) != nullptr; }},
        {0, kLangDefault,
         [](CInflector* i) { return dynamic_cast<CEnglishInflector*>(i) != nullptr; }},
    };
    for (const auto& c : cases) {
        // The factory hands out a plain pointer with a count of 0, so the caller has to take
        // ownership. Here a unique_ptr does so, where a CInflectorRef would count itself as the
        // first holder.
        const std::unique_ptr<CInflector> inflector(MakeInflector(nullptr, nullptr, c.code));
        ASSERT_NE(inflector, nullptr) << c.code;
        EXPECT_TRUE(c.is_class(inflector.get())) << c.code;
        EXPECT_EQ(inflector->GetLanguage(), c.recorded) << c.code;
        EXPECT_EQ(inflector->GetRefCount(), 0) << "the factory sets no count";
        EXPECT_EQ(inflector->GetStatus(), CInflector::kStatusNoTables) << "no table file";
    }
}

// Running out of memory has to come back as a null pointer, not as an exception. Setting the count
// back to 0 afterwards keeps the failure from reaching another test.
TEST(MakeInflectorTest, NoMemoryGivesNoInflector) {
    FailNextHeapAllocations(1);
    EXPECT_EQ(MakeInflector(nullptr, nullptr, kLangFrench), nullptr);
    FailNextHeapAllocations(0);
}

// The counts are available although no tables are loaded. Groups and forms are separate answers:
// an English pronoun has 0 groups and still 3 forms, so a caller must not take 0 groups to mean
// that there are no forms. Code 1006 answers like English, and a part of speech outside the table
// gives 0 for both.
TEST(FormCountsTest, EachLanguageAnswersFromItsColumn) {
    const struct {
        std::int32_t language;
        std::uint8_t part_of_speech;
        std::uint8_t groups;
        std::uint8_t forms;
    } cases[] = {
        {kLangEnglish, kPosVerb, 1, 5},
        {kLangEnglish, kPosPronoun, 0, 3},
        {kLangSpanish, kPosVerb, 10, 6},
        {kLangSpanish, kPosPersonalPronoun, 2, 6},
        {kLangFrench, kPosArticle, 2, 6},
        {kLangItalian, kPosVerb, 9, 6},
        {kLangPortuguese, kPosVerb, 13, 6},
        {kLangPortuguese, kPosDemonstrative, 0, 6},
        {kLangGerman, kPosAdjective, 24, 5},
        {kLangGerman, kPosSuffix, 1, 4},
        {1006, kPosVerb, 1, 5},
        {kLangSpanish, kPosPhrase, 0, 0},
        {kLangFrench, kPosNote, 0, 1},
        {kLangItalian, 22, 0, 0},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CInflector> inflector(MakeInflector(nullptr, nullptr, c.language));
        EXPECT_EQ(inflector->FormGroupCount(c.part_of_speech), c.groups)
            << c.language << " " << int{c.part_of_speech};
        EXPECT_EQ(inflector->FormCount(c.part_of_speech, 1), c.forms)
            << c.language << " " << int{c.part_of_speech};
    }
    // Checks the edges for each language: a note has no groups, a phrase has no forms, and 23 lies
    // beyond the parts of speech and must give 0.
    for (const std::int32_t language :
         {kLangEnglish, kLangSpanish, kLangGerman, kLangFrench, kLangItalian, kLangPortuguese}) {
        const std::unique_ptr<CInflector> inflector(MakeInflector(nullptr, nullptr, language));
        EXPECT_EQ(inflector->FormGroupCount(kPosNote), 0) << language;
        EXPECT_EQ(inflector->FormGroupCount(23), 0) << language;
        EXPECT_EQ(inflector->FormCount(kPosPhrase, 1), 0) << language;
    }
}

// The same token is tried first through the tables and then directly. In these words the accent
// goes to the second-to-last vowel that counts, taken from the whole word before the ending is
// cut: examen has e, a, e, so the a is marked although "en" is then replaced. Counting only the
// stem exam would mark its first e. The accented ó of canción is passed over, which moves the mark
// to the a.
TEST_F(InflectorFixture, SpanishBackquoteTokensMarkTheStress) {
    Build({"language Spanish", "paradigm n.jov stem $ : - `es - - - -", "class Noun 2 joven",
           "  g1 n.jov"},
          kLangSpanish);
    CInflectorRef spanish = Make(kLangSpanish);
    ASSERT_EQ(spanish.GetStatus(), 0);
    EXPECT_EQ(Generate(*spanish.Get(), LexEntry(kPosNoun, 2), "joven", 1, 2), "jóvenes");

    const struct {
        const char* word;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"joven", "$", "`es", "jóvenes"},
        {"pan", "$", "`es", "panes"},     // one vowel: no accent
        {"canción", "$", "`", "cánción"}, // ó is not counted
        {"JOVEN", "$", "`ES", "JOVENES"}, // capitals are not counted
        {"examen", "en$", "`enes", "exámenes"},
    };
    for (const auto& c : cases) {
        CLangString word(c.word, kLangSpanish);
        spanish.Get()->MarkStress(word, c.pattern, c.replacement);
        EXPECT_EQ(Text(word.GetText()), c.expected) << c.word;
        EXPECT_EQ(word.GetLanguage(), kLangSpanish);
    }
}

// Works without tables, since the derivation reads the form items that the entries already carry.
// Each test starts with a fresh analysed word.
class FrenchDerivedReadingsTest : public ::testing::Test {
protected:
    void SetUp() override { inflector_.reset(MakeInflector(nullptr, nullptr, kLangFrench)); }

    // A verb reading of `root` whose form items are `items`.
    static CEntryHandle Verb(const char* root, std::initializer_list<CTaggedText> items) {
        // The feature bit and the Transitive specification belong to the verb. They let a test see
        // that the derived adjective does not inherit them.
        CEntryHandle entry = DictEntry(root, kPosVerb, 1, 0x4);
        entry.AttrSpecsRef().Parse("+Transitive");
        for (const CTaggedText& item : items) {
            entry.TaggedTextsRef().Append(item);
        }
        return entry;
    }

    // The flag found says whether the analysis had a result; when it is false, nothing is derived.
    bool Derive(bool found = true) {
        return inflector_->AddDerivedReadings(word_, analysed_, found);
    }

    std::unique_ptr<CInflector> inflector_;
    // Starts in capitals, so that a derivation, which writes the root in small letters, can be
    // told from a word left alone.
    CLangString word_{"PARTIES", kLangFrench};
    CAnalyzedWordRef analysed_;
};

// Item 10/4 is the feminine plural participle. Removing "es" from parties gives the root parti,
// the form number 4 becomes attribute 1, and the item moves to group 1 as 1/4. The surface stays
// parties, while the text of the word becomes the new root.
TEST_F(FrenchDerivedReadingsTest, AParticipleBecomesAnAdjective) {
    const CEntryHandle verb = Verb("partir", {CFormItem(0, 10, 4, "parties")});
    analysed_.AddEntry(verb);
    EXPECT_TRUE(Derive());
    const CDictEntryRef& adjective = analysed_.GetEntryAt(0);
    EXPECT_EQ(Text(adjective.GetRoot()), "parti");
    EXPECT_EQ(Text(adjective.GetSurface()), "parties");
    EXPECT_EQ(adjective.GetPartOfSpeech(), kPosAdjective);
    EXPECT_EQ(adjective.GetTag(), 1);
    EXPECT_EQ(adjective.GetFeatures().GetMask(), 0u);
    EXPECT_EQ(Text(adjective.GetAttrSpecs().ToString()), "+FrenAdjFromPastPart+TPofS=Verb");
    EXPECT_EQ(adjective.GetAttributes().GetAt(1), 4);
    EXPECT_EQ(Items(analysed_, 0), "1/4:parties");
    EXPECT_EQ(Text(word_.GetText()), "parti");
    EXPECT_EQ(word_.GetLanguage(), kLangFrench);
    // The handle and the entry in the word start out with the same body, so the derivation has to
    // give the entry a body of its own before changing it.
    EXPECT_EQ(Text(verb.GetRoot()), "partir") << "the verb's own body is not changed";
    EXPECT_EQ(Items(analysed_, 0), "1/4:parties");
}

// The form decides how much is cut: nothing for 1, "e" for 2, "s" for 3 and "es" for 4. Form 1 is
// stored as 0 in attribute 1, the others under their own number. A participle shorter than its
// ending, such as "x" for form 4, gives an empty root and must not be cut below zero length.
TEST_F(FrenchDerivedReadingsTest, EachFormGivesItsRootAndItsOwnItem) {
    const struct {
        std::uint8_t form;
        const char* participle;
        const char* root;
        std::uint8_t cell;
    } cases[] = {
        {1, "parti", "parti", 0},   {2, "partie", "parti", 2}, {3, "partis", "parti", 3},
        {4, "parties", "parti", 4}, {4, "x", "", 4},
    };
    for (const auto& c : cases) {
        analysed_.ClearEntries();
        analysed_.AddEntry(Verb("partir", {CFormItem(0, 10, c.form, c.participle)}));
        EXPECT_TRUE(Derive());
        EXPECT_EQ(Text(analysed_.GetEntryRoot(0)), c.root) << c.participle;
        EXPECT_EQ(analysed_.GetEntryAttribute(0, 1), c.cell) << c.participle;
        EXPECT_EQ(Items(analysed_, 0), "1/" + std::to_string(c.form) + ":" + c.participle);
    }
    // Form 1 after another participle still gets its own item.
    analysed_.ClearEntries();
    // Two participles in one word are both turned into adjectives. The second must not reuse the
    // item of the first, and the word ends up with the root of the last one, sorti.
    analysed_.AddEntry(Verb("partir", {CFormItem(0, 10, 4, "parties")}));
    analysed_.AddEntry(Verb("sortir", {CFormItem(0, 10, 1, "sorti")}));
    EXPECT_TRUE(Derive());
    EXPECT_EQ(Items(analysed_, 1), "1/1:sorti");
    EXPECT_EQ(Text(word_.GetText()), "sorti");
}

// Each case fails one condition for a derivation. An adjective anywhere among the entries is
// enough to stop it, even when the participle comes first, and group 2 is not the participle group
// 10.
TEST_F(FrenchDerivedReadingsTest, OtherReadingsStayAsTheyAre) {
    const struct {
        const char* what;
        bool found;
        std::vector<CEntryHandle> entries;
    } cases[] = {
        {"not found", false, {Verb("partir", {CFormItem(0, 10, 4, "parties")})}},
        {"an adjective already",
         true,
         {Verb("partir", {CFormItem(0, 10, 4, "parties")}), DictEntry("parti", kPosAdjective, 1)}},
        {"another group", true, {Verb("partir", {CFormItem(0, 2, 4, "partons")})}},
        {"no items", true, {Verb("partir", {})}},
        {"no verb", true, {DictEntry("partie", kPosNoun, 1)}},
    };
    for (const auto& c : cases) {
        analysed_.ClearEntries();
        for (const CEntryHandle& entry : c.entries) {
            analysed_.AddEntry(entry);
        }
        // The call returns true here too, so its result does not say whether a reading was
        // derived.
        EXPECT_TRUE(Derive(c.found)) << c.what;
        // Comparing the bodies shows that the entry still holds the one it was given, which equal
        // texts alone would not prove. The word is not reset between the cases, so none of them
        // may change it.
        EXPECT_EQ(analysed_.GetEntryAt(0).GetBody(), c.entries[0].GetBody()) << c.what;
        EXPECT_EQ(Text(word_.GetText()), "PARTIES") << c.what;
    }
}

} // namespace
