/*
 * Runs the inflector backwards, from an inflected form to dictionary roots. Small English tables
 * are built from source, and an in-memory dictionary supplies the entries and records which roots
 * are looked up. A form is either found in the dictionary's form index or stripped of possible
 * endings; the roots found are then inflected again, and a reading counts only if its class really
 * produces the form. The later tests call the steps behind this directly: checking readings,
 * generating the forms that items name, and locating and replacing endings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/form_item.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/form_result.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/spelling_rules.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "morphology/inflection/tests/memory_dictionary.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// English verbs (the regular class, the doubling class, go, be and a class
// whose -es puts back an e), a noun with possessives, and two endings that
// only analysis uses.
const std::vector<std::string>& EnglishSource() {
    // The slots after ':' are forms 1 to 6, so "1/3:stopped" in the expected readings means group
    // 1, form 3. An empty slot can be filled by the parent: "go" leaves form 2 open and takes "es"
    // from v.es, which gives "goes".
    static const std::vector<std::string> lines = {
        "language English",
        "paradigm v.reg stem $ : - s ed ed ing -",
        "paradigm v.dbl < v.reg stem $ : - - &ed &ed &ing -",
        "paradigm v.es stem $ : - es ed ed ing -",
        "paradigm go < v.es stem go$ : - - went gone - -",
        "paradigm be stem be! : - @be @was been being -",
        "paradigm v.e stem e$ : - es - - - -",
        "paradigm n.reg stem $ : - s 's s' - -",
        "class Verb 1 want",
        "  g1 v.reg",
        "  attrs 1=1",
        "  rule -@",
        "class Verb 2 stop",
        "  g1 v.dbl",
        "  rule >1",
        "class Verb 5 goe",
        "  g1 v.e",
        "class Verb 32 be",
        "  g1 be",
        "  rule !be",
        "class Verb 41 go",
        "  g1 go",
        "  rule !go",
        "class Noun 1 dog",
        "  g1 n.reg",
        "  rule -@",
        "ending ed stem ed$",
        "ending ung stem %",
    };
    return lines;
}

class FormAnalysisTest : public InflectorFixture {
protected:
    // The order is fixed: the tables must be built before the inflector is made from them, and the
    // spelling rules need the inflector before they are handed back to it.
    void SetUp() override {
        InflectorFixture::SetUp();
        Build(EnglishSource(), kLangEnglish);
        english_ = Make(kLangEnglish, &dictionary_);
        ASSERT_EQ(english_.GetStatus(), 0);
        rules_.SetInflector(english_);
        English().SetSpellingRuleSet(&rules_);
    }

    CInflector& English() { return *english_.Get(); }

    // Analyses `key` into a new word; `found` receives the answer.
    CFormResult Analyze(const char* key, bool& found) {
        // The result must start empty, because readings already in it are taken as found and
        // change the course of the analysis.
        CFormResult result(kLangEnglish, kLangSpanish);
        found = English().AnalyzeForm(CLangString(key, kLangEnglish), result);
        return result;
    }

    // The readings of `word`: "root" with "*" when marked and the items in
    // brackets, joined by blanks.
    static std::string Readings(const CWordRef& word) {
        // Readings without items are shown too, with empty brackets, so the number and order of
        // the entries stay visible.
        std::string shown;
        for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
            shown += (i == 0 ? "" : " ") + Text(word.GetEntryRoot(i)) +
                     (word.IsEntryMarked(i) != 0 ? "*" : "") + "[" + Items(word, i) + "]";
        }
        return shown;
    }

    // Declared before the inflector, which holds its address, and therefore destroyed after it.
    MemoryDictionary dictionary_{kLangEnglish, kLangSpanish};
    CInflectorRef english_;
    CSpellingRules rules_;
};

TEST_F(FormAnalysisTest, StrippedEndingsLeadToTheRootsThatGenerationConfirms) {
    // Tag 0 gives no class, so it has to come from the spelling rules; the entry is "stop", which
    // class 2 covers.
    dictionary_.Add(DictEntry("stop", kPosVerb, 0));
    bool found = false;
    const CFormResult stopped = Analyze("STOPPED", found);
    EXPECT_TRUE(found);
    // Forms 3 and 4 of v.dbl are both "&ed", so one surface confirms two items.
    EXPECT_EQ(Readings(stopped), "stop[1/3:stopped 1/4:stopped]");
    EXPECT_EQ(stopped.GetEntryTag(0), 2) << "the spelling rules gave the class";
    // STOPP is left after plain "ed", STOP after "&ed" with its doubled consonant. PPED is STOPPED
    // without its first three letters.
    EXPECT_EQ(dictionary_.Lookups(), (std::vector<std::string>{"STOPP", "STOP", "PPED"}))
        << "PPED: a plain ending that does not occur is cut from the front";

    // The dictionary's own entry is neither tagged nor given items.
    CWordBaseRef stored(kLangEnglish, kLangSpanish);
    dictionary_.FindEntry("STOP", &stored);
    EXPECT_EQ(stored.GetEntryTag(0), 0);
    EXPECT_EQ(Items(stored, 0), "");

    // Clears the record so that the next list holds the lookups for WALKED alone.
    dictionary_.ForgetLookups();
    const CFormResult unknown = Analyze("WALKED", found);
    EXPECT_FALSE(found);
    EXPECT_EQ(unknown.GetEntryCount(), 0);
    EXPECT_EQ(dictionary_.Lookups(), (std::vector<std::string>{"WALK", "KED"}))
        << "the ending \"ed\" under the rule \"ed$\" gives no candidate";
}

TEST_F(FormAnalysisTest, ARootReachedTwiceIsLookedUpOnce) {
    dictionary_.Add(DictEntry("goe", kPosVerb, 5));
    bool found = false;
    const CFormResult goes = Analyze("GOES", found);
    // GOE is left by "s" and GO by "es". "es" under "e$" leads to GOE again, which causes no
    // second lookup. S is what remains when three letters are cut from the front.
    EXPECT_EQ(dictionary_.Lookups(), (std::vector<std::string>{"GOE", "GO", "S"}));
    // The class of "goe" forms "goes" with the -es under "e$": confirmed only
    // because that ending's number joined the matched ones although the root
    // had come already from "s".
    EXPECT_TRUE(found);
    EXPECT_EQ(Readings(goes), "goe[1/2:goes]");
}

// With an index, the roots come from its entries and no endings are stripped. GONE is not in the
// index, so it causes no lookup at all, although the class of "go" would form it.
TEST_F(FormAnalysisTest, TheFormIndexNamesTheRootsToCheck) {
    dictionary_.Add(DictEntry("go", kPosVerb, 41));
    dictionary_.Add(DictEntry("be", kPosVerb, 0));
    dictionary_.Add(DictEntry("dog", kPosNoun, 1));
    dictionary_.Add(DictEntry("cat", kPosNoun, 1));
    dictionary_.AddForm("goes", "go", 1, 2);
    dictionary_.AddForm("went", "go", 1, 3);
    // "be" has no class of its own here; the rule "!be" supplies class 32, whose "@was" also
    // stands for "were".
    dictionary_.AddForm("were", "be", 1, 3);
    dictionary_.AddForm("dogs'", "dog", 1, 4);
    dictionary_.AddForm("dogs'", "cat", 1, 4);
    const struct {
        const char* key;
        const char* readings;
        std::vector<std::string> lookups;
    } cases[] = {
        {"GOES", "go[1/2:goes]", {"GO"}},
        {"WENT", "go[1/3:went]", {"GO"}},
        {"WERE", "be[1/3:were]", {"BE"}},
        // A possessive: the first root only, checked with all its forms.
        {"DOGS'", "dog[1/4:dogs']", {"DOG"}},
        {"GONE", "", {}},
    };
    for (const auto& c : cases) {
        dictionary_.ForgetLookups();
        bool found = false;
        const CFormResult result = Analyze(c.key, found);
        EXPECT_EQ(found, c.readings[0] != '\0') << c.key;
        EXPECT_EQ(Readings(result), c.readings) << c.key;
        EXPECT_EQ(dictionary_.Lookups(), c.lookups) << c.key;
    }
}

TEST_F(FormAnalysisTest, CheckingTheReadingsOfAWord) {
    CWordBaseRef word(kLangEnglish, kLangSpanish);
    word.AddEntry(DictEntry("go", kPosVerb, 41));
    word.AddEntry(DictEntry("go", kPosVerb, 41));   // the same again: items copied
    word.AddEntry(DictEntry("go", kPosPhrase, 41)); // left alone
    word.AddEntry(DictEntry("goes", kPosNoun, 0));  // no class
    word.AddEntry(DictEntry("goes", kPosNoun, 0, 0, "a note"));
    word.AddEntry(DictEntry("goes", kPosPreposition, 1)); // no groups
    word.AddEntry(DictEntry("zorp", kPosVerb, 200));      // no such class
    word.AddEntry(DictEntry("be", kPosVerb, 32));
    // A star marks a reading that was checked and does not produce GOES. The phrase and the entry
    // with a note are not checked, so they get neither a star nor items. One confirmed reading is
    // enough for the answer true.
    EXPECT_TRUE(English().VerifyReadings(CLangString("GOES", kLangEnglish), CDynUIntArray(), word));
    EXPECT_EQ(Readings(word),
              "go[1/2:goes] go[1/2:goes] go[] goes*[] goes[] goes*[] zorp*[] be*[]");

    CWordBaseRef be(kLangEnglish, kLangSpanish);
    be.AddEntry(DictEntry("be", kPosVerb, 32));
    EXPECT_TRUE(English().CheckReadings(CLangString("ARE", kLangEnglish), be,
                                        CLangString("are", kLangEnglish)));
    EXPECT_EQ(Readings(be), "be[1/2:are]") << "\"@BE\" stands for IS, AM and ARE";

    // Form 1 is an empty slot, so no ending produces "want". The surface equals the root, and the
    // reading is accepted and given the cell that "attrs 1=1" sets.
    CWordBaseRef want(kLangEnglish, kLangSpanish);
    want.AddEntry(DictEntry("want", kPosVerb, 1));
    EXPECT_TRUE(English().CheckReadings(CLangString("want", kLangEnglish), want,
                                        CLangString("want", kLangEnglish)));
    EXPECT_EQ(want.GetEntryAttribute(0, 1), 1) << "the surface itself: the class attributes";
    EXPECT_FALSE(English().CheckReadings(CLangString("", kLangEnglish), want,
                                         CLangString("", kLangEnglish)));
}

TEST_F(FormAnalysisTest, FormItemsNameTheFormsToGenerate) {
    CTaggedTextList items;
    // The items name group 1, form 2 of GO and form 3 of WANT, that is "goes" and "wanted". Only
    // the first equals the key, so "want" is marked.
    items.Append(CFormItem(0, 1, 2, "GO"));
    items.Append(CFormItem(0, 1, 3, "WANT"));
    CWordBaseRef word(kLangEnglish, kLangSpanish);
    word.AddEntry(DictEntry("go", kPosVerb, 41));
    word.AddEntry(DictEntry("want", kPosVerb, 1));
    CDynStringArray forms;
    EXPECT_TRUE(English().MatchReadings(CLangString("GOES", kLangEnglish), items, word, forms));
    // The list receives the confirmed text; "wanted" does not appear in it.
    ASSERT_EQ(forms.GetCount(), 1u);
    EXPECT_EQ(Text(forms.GetAt(0)), "goes");
    EXPECT_EQ(Readings(word), "go[] want*[]") << "only the forms named are generated";

    CWordBaseRef again(kLangEnglish, kLangSpanish);
    again.AddEntry(DictEntry("go", kPosVerb, 41));
    EXPECT_FALSE(English().MatchReadings(CLangString("GOES", kLangEnglish), CTaggedTextList(),
                                         again, forms));
    EXPECT_EQ(Readings(again), "go*[]") << "an empty list confirms nothing";
    // The same word is used again with its star still set. A successful check adds the item but
    // does not remove the mark.
    EXPECT_TRUE(
        English().CheckFormItems(CLangString("GOES", kLangEnglish), CTaggedTextList(), again));
    EXPECT_EQ(Readings(again), "go*[1/2:goes]") << "an empty list generates every form";

    CWordBaseRef noted(kLangEnglish, kLangSpanish);
    noted.AddEntry(DictEntry("go", kPosVerb, 41, 0, "a note"));
    EXPECT_FALSE(English().CheckFormItems(CLangString("GOES", kLangEnglish), items, noted));
    EXPECT_EQ(Readings(noted), "go[]") << "a reading with a note is left alone";
}

TEST_F(FormAnalysisTest, ReadingsFoundAlreadyGetTheirClassAttributes) {
    CFormResult result(kLangEnglish, kLangSpanish);
    // The test dictionary is empty, so the answer true can only rest on the reading placed here
    // beforehand.
    result.AddEntry(DictEntry("want", kPosVerb, 1));
    EXPECT_TRUE(English().AnalyzeForm(CLangString("WANT", kLangEnglish), result));
    EXPECT_EQ(result.GetEntryAttribute(0, 1), 1);
    // An empty key fails even though the result still holds a reading.
    EXPECT_FALSE(English().AnalyzeForm(CLangString("", kLangEnglish), result));
}

TEST_F(FormAnalysisTest, WorkWordsThatCannotBeMadeFailTheAnalysis) {
    bool found = true;
    // Built before allocations start to fail, so that its own memory is not among those refused.
    CFormResult result(kLangEnglish, kLangSpanish);
    FailNextHeapAllocations(100);
    EXPECT_FALSE(English().AnalyzeByEndings(CLangString("Q", kLangEnglish), result, found));
    FailNextHeapAllocations(0);
    // The failure remains in the inflector's status after the call, where a caller can tell it
    // from a form that was merely not found.
    EXPECT_EQ(English().GetStatus(), CInflector::kStatusOutOfMemory);
}

TEST_F(FormAnalysisTest, EndingsAreFoundAndReplacedInTheWord) {
    // The first argument is 4 for endings of two parts: a stem vowel before the ',' and the ending
    // proper after it.
    const CMorphTableEntry braces = CMorphTableEntry::Make(0, 1, "xy{a||b}", kLangEnglish);
    const CMorphTableEntry plain = CMorphTableEntry::Make(0, 1, "ed", kLangEnglish);
    const CMorphTableEntry two = CMorphTableEntry::Make(4, 1, "ue,o", kLangEnglish);
    const CMorphTableEntry blank = CMorphTableEntry::Make(0, 1, "xyz{ ", kLangEnglish);
    const CMorphTableEntry star = CMorphTableEntry::Make(0, 1, "*", kLangEnglish);
    // "xy{a||b}" stands for "xya", "xy" and "xyb"; XY begins at index 1 of ZXYB.
    EXPECT_EQ(English().FindEnding(braces, "ZXYB", false), 1) << "the empty alternative";
    // Braces that match nowhere give no position, whereas a plain ending that is missing gives 0.
    // A result of 0 therefore does not prove that the ending occurs.
    EXPECT_EQ(English().FindEnding(braces, "ZZZ", false), CInflector::kNoPosition);
    EXPECT_EQ(English().FindEnding(plain, "WALKED", false), 4);
    EXPECT_EQ(English().FindEnding(plain, "WALK", false), 0) << "not there: the front";
    EXPECT_EQ(English().FindEnding(two, "PUEDO", true), 1);

    // In PUEDO, UE becomes O and the final O becomes ER, giving PODER. PEDO has no UE, so its
    // first two letters are replaced instead, giving ODER.
    const struct {
        const char* word;
        const char* rule;
        bool result;
        const char* changed;
    } cases[] = {
        {"PUEDO", "O,ER$", true, "PODER"},
        {"PUEDA", "O,ER$", false, "PODA"}, // the second part is not at the end
        {"PUEDO", "OER$", false, "PUEDO"}, // no ',' in the rule
        {"PEDO", "O,ER$", true, "ODER"},   // no first part: at the front
        {"PUE", "O$,ER$", false, "PO"},    // the end changes, the answer is false
    };
    for (const auto& c : cases) {
        // The replacement works in place and can change the word even when the answer is false, as
        // PUEDA to PODA shows, so a caller must drop the word after a false answer.
        CDynString word(c.word);
        EXPECT_EQ(English().ReplaceEndingParts(word, c.rule, two), c.result) << c.word << c.rule;
        EXPECT_EQ(Text(word), c.changed) << c.word << " " << c.rule;
    }

    // A changed stem vowel goes back where generation changed it: the last
    // place before the second part, past an earlier same vowel.
    const struct {
        // In IMPIDIERON the second part starts at index 5, so the search for "i" stops before it
        // and takes the one at index 3, not the one at 0. Changing that to E and IERON to IR gives
        // IMPEDIR.
        const char* entry;
        const char* word;
        const char* changed;
    } stem_vowels[] = {
        {"i,o", "PIDO", "PEDIR"},
        {"i,o", "IMPIDO", "IMPEDIR"},
        {"i,ieron", "IMPIDIERON", "IMPEDIR"}, // the ending's own i stays
        {"ie,o", "DIVIERTO", "DIVERTIR"},
        {"i,amos", "DIVIRTAMOS", "DIVERTIR"},
    };
    for (const auto& c : stem_vowels) {
        const CMorphTableEntry entry = CMorphTableEntry::Make(4, 1, c.entry, kLangEnglish);
        CDynString word(c.word);
        EXPECT_TRUE(English().ReplaceEndingParts(word, "E,IR$", entry)) << c.word;
        EXPECT_EQ(Text(word), c.changed) << c.word;
    }

    EXPECT_FALSE(English().EndingApplies(1, "XYZ", blank)) << "a final blank: never stripped";
    EXPECT_TRUE(English().EndingApplies(1, "ANY", star));
    // A plain ending applies even where it does not occur; the position 0 from FindEnding then
    // cuts the front, and the lookup of the root decides.
    EXPECT_TRUE(English().EndingApplies(1, "ANY", plain));
    // For two parts the second one decides: PUEDO ends in "o" and PUEDA does not.
    EXPECT_TRUE(English().EndingApplies(1, "PUEDO", two));
    EXPECT_FALSE(English().EndingApplies(1, "PUEDA", two));
    EXPECT_TRUE(English().EndingApplies(1, "PIDO", two)) << "the first part counts at the front";
}

} // namespace
