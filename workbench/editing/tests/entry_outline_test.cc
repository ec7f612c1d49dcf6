/*
 * Drives a tree of dictionary entry nodes, with root words over sections over translation lines,
 * and checks what validation returns and which message boxes it shows. A test builds the tree by
 * hand or from records, validates a node, then compares the boxes collected since the last look.
 * Other tests turn records into an outline and back and compare the senses, or call the feature,
 * label and line-text helpers directly. Message texts have to be set before a box is expected, and
 * any answer to a question has to be queued before the validation that asks it.
 */
#include "workbench/editing/entry_outline.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/editing/entry_features.h"
#include "workbench/editing/entry_labels.h"
#include "workbench/editing/tests/entry_fixtures.h"
#include "workbench/editing/tests/recording_dictionary_engine.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

// An outline over a pair with the dictionaries "General" and "Users"; every
// message text is "<number>:%", so that a box tells which message it was
// and what took its '%'.
class EntryOutlineTest : public testing::Test {
protected:
    // The constructor runs anew for each fixture test, so strings that a test replaces, such as
    // 4314, are back to the plain pattern when the next one starts. A test that needs a number
    // missing from this list has to set the text itself, as the label test does for 1294.
    EntryOutlineTest() {
        for (const std::uint16_t id :
             {4314, 4315, 4317, 4330, 4331, 4332, 4333, 4334, 4335, 4336,
              4337, 4338, 4339, 4341, 4342, 4343, 4344, 4345, 4346, 4349}) {
            svl::GetResMgr().SetString(id, std::to_string(id) + ":%");
        }
    }

    // Switches on developer mode by parsing a two-word command line, program path first, and
    // handing the application a pointer to the result. Nothing here switches the mode off again,
    // so a test must run its ordinary rows before the first call.
    void Develop() {
        const char* arguments[] = {"/opt/lv/lvwin", "develop"};
        command_line_.Parse(2, arguments, "/opt/lv/lvwin");
        application_.SetCommandLine(&command_line_);
    }

    // A root word over one section of `partOfSpeech` with one line, in
    // place of the outline's earlier nodes, which are deleted.
    EntryFieldHandler4* AddLine(const char* word, std::uint8_t partOfSpeech, const char* text) {
        // The nodes of the previous call die here, so a root, section or line pointer kept from
        // before dangles. Callers fetch their nodes again after each call.
        outline_.Clear();
        auto* root = new EntryFieldHandler2(pair_);
        root->word = CDynString(word);
        auto* section = new EntryFieldHandler3(pair_);
        section->partOfSpeech = partOfSpeech;
        auto* line = new EntryFieldHandler4(pair_);
        line->translation = CDynString(text);
        // The tree is linked from the bottom up. Once the root hangs under outline_, the next
        // Clear() deletes all three nodes, so the returned line is borrowed and must not outlive
        // the tree.
        section->SetChildren(line);
        root->SetChildren(section);
        outline_.SetChildren(root);
        return line;
    }

    // The messages shown since the last call, as "<number>:<argument>".
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        // The driver's list keeps growing during a test, so reading starts at the mark. With two
        // boxes already read and one new, i takes the value 2 and one text is returned.
        for (std::size_t i = seen_; i < driver_.Boxes().size(); ++i) {
            texts.push_back(driver_.Boxes()[i].text.Bytes());
        }
        // Moving the mark makes the call consume the messages: a second call straight after it
        // returns an empty vector. A test that skips the call after a box leaves that text for its
        // next comparison.
        seen_ = driver_.Boxes().size();
        return texts;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    WorkbenchCommandLine command_line_;
    // The order of these three declarations matters: pair_ takes the address of engine_, and
    // outline_ is built from pair_. Members are destroyed in reverse, so the outline goes while
    // the pair and engine still exist.
    RecordingDictionaryEngine engine_{{"General", "Users"}};
    LanguagePairRef pair_{&engine_, 4};
    EntryFieldHandler1 outline_{pair_};
    std::size_t seen_ = 0;
};

TEST_F(EntryOutlineTest, TranslationLinesGetTheirMessages) {
    struct Case {
        const char* text;
        std::uint8_t partOfSpeech;
        std::vector<std::string> messages;
    };
    // For "casa (nota) roja" the argument is what follows the closing bracket, space included,
    // hence "4336: roja". "casa) (nota" has one bracket of each kind and still fails, so their
    // order counts as well as their number. Message 4331 lists the whole set of refused
    // characters, not the one found; brackets, asterisk and colon are absent from it because the
    // line syntax uses them.
    const Case kCases[] = {
        {"(nota) casa", kNounCode, {}},
        {"casa* roja", kNounCode, {}},
        {"casa (nota) roja", kNounCode, {"4336: roja"}},
        {"casa (nota", kNounCode, {"4334:"}},
        {"casa) (nota", kNounCode, {"4334:"}},
        {"(a) casa (b)", kNounCode, {"4335:"}},
        {"perro : dog", kVerbCode, {"4349:"}},
        {"perro : dog", kNounCode, {}},
        {": dog", kNounCode, {"4337:"}},
        {"perro :", kNounCode, {"4339:"}},
        {"a : b : c", kNounCode, {"4338:"}},
        {"casa *roja", kNounCode, {"4341:"}},
        {"", kNounCode, {"4342:"}},
        {"casa/roja", kNounCode, {"4331:\"\\/!\xA1?\xBF<>;/+=|$%^&&"}},
    };
    for (const Case& row : kCases) {
        EntryFieldHandler4* line = AddLine("casa", row.partOfSpeech, row.text);
        EXPECT_EQ(line->Validate(true), row.messages.empty()) << row.text;
        EXPECT_EQ(Shown(), row.messages) << row.text;
        // The silent run must give the same verdict as the run with boxes, so validating a line
        // once must not change the outcome of validating it again.
        EXPECT_EQ(line->Validate(false), row.messages.empty()) << row.text;
        EXPECT_TRUE(Shown().empty()) << "silent validation: " << row.text;
    }
}

TEST_F(EntryOutlineTest, DeveloperModeChecksInclusionAndAttributes) {
    Develop();
    struct Case {
        const char* text;
        std::vector<std::string> messages;
    };
    const Case kCases[] = {
        {"casa", {}},
        {"casa {", {"4344:"}},
        {"casa ]", {"4343:"}},
    };
    for (const Case& row : kCases) {
        EntryFieldHandler4* line = AddLine("casa", kNounCode, row.text);
        line->initials = CDynString();
        EXPECT_EQ(line->Validate(true), row.messages.empty()) << row.text;
        EXPECT_EQ(Shown(), row.messages) << row.text;
    }
    EntryFieldHandler4* line = AddLine("casa", kNounCode, "casa");
    // Printed as it is, this character would give "{(}", a bracket inside the line's own syntax,
    // so the display shows "~" in its place. AddLine() leaves display unset; it is Validate() that
    // fills it.
    line->inclusion = '(';
    EXPECT_TRUE(line->Validate(true));
    EXPECT_EQ(Str(line->display), "casa {~} []") << "the inclusion stands in for a bracket";
}

TEST_F(EntryOutlineTest, RootWordsAreTrimmedAndChecked) {
    struct Case {
        const char* word;
        bool developer;
        std::vector<std::string> messages;
    };
    // "a b*" expects 4330 and then 4332, so the character check does not end validation before the
    // check for spaces. The developer row comes last because the mode stays on once set; there the
    // comma passes.
    const Case kCases[] = {
        {"  casa ", false, {}},
        {"casa grande", false, {"4332:"}},
        {"a,b", false, {"4330:\"\\/,!\xA1?\xBF<>{}[]()*;:/+=|$%^&&"}},
        {"a b*", false, {"4330:\"\\/,!\xA1?\xBF<>{}[]()*;:/+=|$%^&&", "4332:"}},
        {"a,b", true, {}},
    };
    for (const Case& row : kCases) {
        if (row.developer) {
            Develop();
        }
        AddLine(row.word, kNounCode, "casa");
        auto* root = static_cast<EntryFieldHandler2*>(outline_.FirstChild());
        EXPECT_EQ(root->Validate(true), row.messages.empty()) << row.word;
        EXPECT_EQ(Shown(), row.messages) << row.word;
    }
    EXPECT_EQ(Str(static_cast<EntryFieldHandler2*>(outline_.FirstChild())->word), "a,b");
    // This node gets no section. It replaces the tree left by the last row, so the word of that
    // row has to be checked before Clear() deletes it.
    auto* bare = new EntryFieldHandler2(pair_);
    bare->word = CDynString("casa");
    outline_.Clear();
    outline_.SetChildren(bare);
    EXPECT_FALSE(bare->Validate(true));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4345:"})) << "a word without a section";
}

TEST_F(EntryOutlineTest, ANewWordAlreadyAHeadwordIsRefusedOrQuestioned) {
    // These texts carry a second placeholder: '%' takes the word and '#' the name of the
    // dictionary being added to, so 4314 for "gato" in dictionary 0 reads "4314 gato General".
    svl::GetResMgr().SetString(4314, "4314 % #");
    svl::GetResMgr().SetString(4315, "4315 % #");
    svl::GetResMgr().SetString(4317, "4317 % #");
    // The entry lists are empty because what counts is that the headword exists. "gato" is in
    // General alone and "perro" in both, which gives three cases: in the target dictionary (4314,
    // refused), in another one (4315, a question) and in both (4317, refused).
    engine_.Put(0, "gato", CEntryList());
    engine_.Put(1, "perro", CEntryList());
    engine_.Put(0, "perro", CEntryList());
    // Setting newWord is what calls for the headword check, and dictionary is the index of the
    // target. The returned root belongs to the outline and lives until the next call.
    auto check = [this](const char* word, std::int32_t dictionary) {
        AddLine(word, kNounCode, "x");
        auto* root = static_cast<EntryFieldHandler2*>(outline_.FirstChild());
        root->newWord = true;
        root->dictionary = dictionary;
        return root;
    };
    EXPECT_FALSE(check("gato", 0)->Validate(true));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4314 gato General"}));

    driver_.QueueAnswer(kAnswerNo);
    EXPECT_FALSE(check("gato", 1)->Validate(true)) << "No keeps it out";
    driver_.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(check("gato", 1)->Validate(true));
    // Both questions are read together here, since the No and the Yes run each showed one box.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4315 gato Users", "4315 gato Users"}));
    EXPECT_TRUE(check("gato", 1)->Validate(false)) << "the silent check lets it pass";

    EXPECT_FALSE(check("perro", 1)->Validate(true));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4317 perro Users"}));
    EXPECT_TRUE(check("raton", 1)->Validate(true));
}

TEST_F(EntryOutlineTest, AnUnspecifiedClassIsFilledWhenOneFits) {
    // "casa" has one fitting class, so the section takes the spelling's class, 7. "banco" has two,
    // so the choice stays open: the class remains 0, meaning unspecified, and 4333 asks for it.
    engine_.fitting = {{"casa", 1}, {"banco", 2}};
    engine_.spellingClass = 7;
    AddLine("casa", kNounCode, "house");
    auto* section = static_cast<EntryFieldHandler3*>(outline_.FirstChild()->FirstChild());
    EXPECT_TRUE(section->Validate(true));
    EXPECT_EQ(section->inflectionClass, 7);

    AddLine("banco", kNounCode, "bank");
    section = static_cast<EntryFieldHandler3*>(outline_.FirstChild()->FirstChild());
    EXPECT_FALSE(section->Validate(true));
    EXPECT_EQ(section->inflectionClass, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4333:"}));
    section->inflectionClass = 3;
    EXPECT_TRUE(section->Validate(true)) << "a class given is not asked again";
    // The test relies on the deleted line leaving its section, which then has no child and fails
    // with 4346.
    delete section->FirstChild();
    EXPECT_FALSE(section->Validate(true));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4346:"}));

    // A word the dictionary holds without a class inflects by its
    // spelling: changed and stored, it is not asked for one, but the same
    // sense opened as a new entry is.
    EntryRecordList records;
    records.Add(EntryRecord{0, ListOf({Sense("banco", kNounCode, 0, "bank")}), CDynString("banco"),
                            CEntryDataArray()});
    // BuildOutline() fills the same outline on each pass, so the section is fetched again. The
    // single 4333 expected after the loop comes from the pass with newEntry true.
    for (const bool newEntry : {false, true}) {
        ASSERT_TRUE(BuildOutline(records, outline_, newEntry));
        section = static_cast<EntryFieldHandler3*>(outline_.FirstChild()->FirstChild());
        EXPECT_EQ(section->Validate(true), !newEntry) << newEntry;
        EXPECT_EQ(section->inflectionClass, 0);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4333:"}));
}

TEST_F(EntryOutlineTest, RecordsBecomeAnOutlineAndBack) {
    EntryRecordList records;
    const CEntryList general =
        ListOf({Sense("cat", kNounCode, 0, "gato"), Sense("cat", kNounCode, 0, "minino"),
                Sense("cat", kVerbCode, kDoesNotInflect, "vomitar")});
    CEntryList users;
    // This sense has a comment, initials and a stamp, while those of the first record leave them
    // empty or 0. It is the one that would show such a field being lost on the way back.
    CEntryForms comment = Sense("cat", kNounCode, 2, "felino");
    comment.SetForm3(CDynString("zool."));
    comment.SetForm5(CDynString("ABC"));
    comment.SetNumber(99);
    users.GetEntryFormsList()->Add(comment);
    records.Add(EntryRecord{0, general, CDynString("cat"), CEntryDataArray()});
    records.Add(EntryRecord{1, users, CDynString("cat"), CEntryDataArray()});

    ASSERT_TRUE(BuildOutline(records, outline_, false));

    std::string shape;
    // The walk starts below the outline node, which therefore adds no letter. The first record
    // gives "efggfg", a root word, a noun section with two lines and a verb section with one; the
    // second gives "efg".
    for (CTreeNode* node = outline_.NextPreorder(); node != nullptr; node = node->NextPreorder()) {
        shape += static_cast<EntryNode*>(node)->Kind();
    }
    EXPECT_EQ(shape, "efggfgefg") << "two root-word lines, a section per part of speech";
    auto* line = static_cast<EntryFieldHandler4*>(outline_.FirstChild()->LineNode());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->RootWordNode(), outline_.FirstChild());

    EntryRecordList rebuilt;
    ASSERT_TRUE(BuildRecords(outline_, rebuilt));
    ASSERT_EQ(rebuilt.GetCount(), 2u);
    for (std::uint32_t r = 0; r < 2; ++r) {
        const CEntryDataArray& before = *records.ElementAt(r).entries.GetEntryFormsList();
        const CEntryDataArray& after = *rebuilt.ElementAt(r).entries.GetEntryFormsList();
        EXPECT_EQ(rebuilt.ElementAt(r).dictionary, records.ElementAt(r).dictionary);
        ASSERT_EQ(after.GetCount(), before.GetCount());
        for (std::uint32_t s = 0; s < before.GetCount(); ++s) {
            const CEntryForms& a = before.GetAt(s);
            const CEntryForms& b = after.GetAt(s);
            EXPECT_EQ(Str(b.GetForm2()), Str(a.GetForm2()));
            EXPECT_EQ(Str(b.GetForm3()), Str(a.GetForm3()));
            EXPECT_EQ(Str(b.GetForm5()), Str(a.GetForm5()));
            EXPECT_EQ(b.GetPartOfSpeech(), a.GetPartOfSpeech());
            EXPECT_EQ(b.GetTag(), a.GetTag()) << "0xFF, does not inflect, included";
            EXPECT_EQ(b.GetNumber(), a.GetNumber());
        }
    }
}

TEST_F(EntryOutlineTest, NounsOfAGenderLanguageGetASectionPerGender) {
    engine_.genderFlag = 1;
    auto noun = [](const char* translation, const char* features) {
        // All three senses get class 4, so gender is what separates their sections.
        CEntryForms sense = Sense("Band", kNounCode, 4, translation);
        CAttrSpecList list;
        list.Parse(CDynString(features));
        sense.SetFeatures(list);
        return sense;
    };
    CEntryList entries;
    entries.GetEntryFormsList()->Add(noun("ribbon", "+Neuter+Fabric"));
    entries.GetEntryFormsList()->Add(noun("tie", "+Neuter"));
    entries.GetEntryFormsList()->Add(noun("volume", "+Masculine+GerNounPl"));
    EntryRecordList records;
    records.Add(EntryRecord{0, entries, CDynString("Band"), CEntryDataArray()});

    ASSERT_TRUE(BuildOutline(records, outline_, false));

    // Sections follow the order of the senses, so neuter (3) precedes masculine (1). The two
    // neuter senses share the first section.
    auto* neuter = static_cast<EntryFieldHandler3*>(outline_.FirstChild()->FirstChild());
    auto* masculine = static_cast<EntryFieldHandler3*>(neuter->Next());
    ASSERT_NE(masculine, nullptr);
    EXPECT_EQ(neuter->gender, 3);
    EXPECT_EQ(masculine->gender, 1);
    EXPECT_EQ(Str(masculine->morphology.ToString()), "+GerNounPl");
    auto* ribbon = static_cast<EntryFieldHandler4*>(neuter->FirstChild());
    EXPECT_EQ(Str(ribbon->attributes.ToString()), "+Fabric") << "the gender is the section's";

    EntryRecordList rebuilt;
    ASSERT_TRUE(BuildRecords(outline_, rebuilt));
    const CEntryDataArray& senses = *rebuilt.ElementAt(0).entries.GetEntryFormsList();
    ASSERT_EQ(senses.GetCount(), 3u);
    // The section's gender and morphology are merged back into each sense. The order of features
    // may change: "+Neuter+Fabric" returns as "+Fabric+Neuter".
    EXPECT_EQ(Str(senses.GetAt(0).GetFeatures().ToString()), "+Fabric+Neuter");
    EXPECT_EQ(Str(senses.GetAt(2).GetFeatures().ToString()), "+GerNounPl+Masculine");
}

TEST_F(EntryOutlineTest, TheFirstInvalidNodeNamesItsLine) {
    EntryRecordList records;
    // Class 2 is given so that the section itself passes. The second line has two colons and the
    // third is empty, so two lines are invalid and the walk has to pick the earlier.
    const CEntryList entries =
        ListOf({Sense("cat", kNounCode, 2, "gato"), Sense("cat", kNounCode, 2, "a : b : c"),
                Sense("cat", kNounCode, 2, "")});
    records.Add(EntryRecord{0, entries, CDynString("cat"), CEntryDataArray()});
    ASSERT_TRUE(BuildOutline(records, outline_, false));

    EXPECT_EQ(FirstInvalidLine(outline_, true), 3) << "root word 0, section 1, lines 2 to 4";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4338:"})) << "the walk stops there";
    // LineNode() gives the first translation line, so its Next() is the one at position 3. With
    // that repaired, the empty line at position 4 is the first to fail.
    static_cast<EntryFieldHandler4*>(outline_.FirstChild()->LineNode()->Next())->translation =
        CDynString("minino");
    EXPECT_EQ(FirstInvalidLine(outline_, false), 4);
    EXPECT_TRUE(Shown().empty());
}

TEST(EntryFeaturesTest, GenderAndMorphologyFeatures) {
    CAttrSpecList features;
    features.Parse(CDynString("+Neuter+Animate+Separable+Feminine"));
    EXPECT_EQ(GenderFromFeatures(features), 2) << "Feminine is tested before Neuter";
    // Setting a gender removes both genders present before adding Masculine at the end; 0, used
    // below, removes the gender and adds none.
    SetGenderFeature(1, features);
    EXPECT_EQ(Str(features.ToString()), "+Animate+Separable+Masculine");
    CAttrSpecList morphology;
    SplitMorphology(features, morphology);
    EXPECT_EQ(Str(features.ToString()), "+Animate+Masculine");
    EXPECT_EQ(Str(morphology.ToString()), "+Separable");
    SetGenderFeature(0, features);
    EXPECT_EQ(GenderFromFeatures(features), 0);

    CAttrSpecList unsorted;
    unsorted.Parse(CDynString("+Plural+Animate+Human"));
    SortAttrSpecList(unsorted);
    EXPECT_EQ(Str(unsorted.ToString()), "+Animate+Human+Plural");
}

TEST_F(EntryOutlineTest, LabelsNameGendersStatusesAndDictionaries) {
    svl::GetResMgr().SetString(1294, "Neutro");
    svl::GetResMgr().SetString(1297, "M/F");
    svl::GetResMgr().SetString(4301, "Original");
    svl::GetResMgr().SetString(4303, "Adicion");
    // The string numbers do not run in step with the codes: gender 3 maps to 1294 but 4 to 1297,
    // and status 1 to 4303 but 3 to 4301. Codes without a label give empty text.
    EXPECT_EQ(Str(GenderLabel(3)), "Neutro");
    EXPECT_EQ(Str(GenderLabel(4)), "M/F");
    EXPECT_EQ(Str(GenderLabel(5)), "");
    EXPECT_EQ(Str(StatusLabel(1)), "Adicion");
    EXPECT_EQ(Str(StatusLabel(3)), "Original");
    EXPECT_EQ(Str(StatusLabel(0)), "");
    EXPECT_EQ(Str(GetDictionaryNameText(pair_, 1)), "Users");
}

TEST(TranslationLineTest, FormattingThenParsingGivesTheLineBack) {
    struct Case {
        const char* translation;
        const char* comment;
        const char* phraseSource;
        const char* text;
    };
    // An empty part drops its separator too: without a phrase source there is no " : ", and
    // without a comment no double space or brackets.
    const Case kCases[] = {
        {"canción", "", "", "canción"},
        {"casa", "nota", "", "casa  (nota)"},
        {"dar* la lata", "coloquial", "bother*", "bother* : dar* la lata  (coloquial)"},
        {"pão de ló", "", "sponge* cake", "sponge* cake : pão de ló"},
        {"Straße", "f.", "", "Straße  (f.)"},
    };
    for (const Case& row : kCases) {
        TranslationLine line;
        line.translation = CDynString(row.translation);
        line.comment = CDynString(row.comment);
        line.phraseSource = CDynString(row.phraseSource);
        EXPECT_EQ(Str(FormatTranslationLine(line, false)), row.text);
        TranslationLine parsed;
        ParseTranslationLine(FormatTranslationLine(line, false), parsed, false);
        EXPECT_EQ(Str(parsed.translation), row.translation) << row.text;
        EXPECT_EQ(Str(parsed.comment), row.comment) << row.text;
        EXPECT_EQ(Str(parsed.phraseSource), row.phraseSource) << row.text;
    }

    TranslationLine line;
    // The parser accepts a comment on each side and joins them with a space, although validation
    // refuses such a line with 4335. Formatting puts the joined comment behind the translation, so
    // this text does not come back as it was typed.
    ParseTranslationLine(CDynString(" (a) casa (b) {*} [+Animate] "), line, true);
    EXPECT_EQ(Str(line.comment), "a b");
    EXPECT_EQ(Str(line.translation), "casa");
    EXPECT_EQ(line.inclusion, '*');
    EXPECT_EQ(Str(line.attributes.ToString()), "+Animate");
    EXPECT_EQ(Str(FormatTranslationLine(line, true)), "casa  (a b) {*} [+Animate]");
    // The same line object is reused on purpose, as its attributes from the previous parse are
    // what the next two checks look at.
    ParseTranslationLine(CDynString("casa"), line, false);
    EXPECT_EQ(Str(line.attributes.ToString()), "+Animate") << "kept outside developer mode";
    ParseTranslationLine(CDynString("casa"), line, true);
    EXPECT_EQ(line.attributes.GetCount(), 0u) << "no brackets: no attributes";
}

TEST(TranslationLineTest, AnAsteriskMustFollowTheWordItMarks) {
    // The character before an asterisk must belong to a word: "casa**" fails on its second
    // asterisk and "dar-*" on the hyphen, while "dar*-lata" passes because the hyphen comes after.
    // Text without an asterisk passes, even when empty.
    const std::pair<const char*, bool> kCases[] = {
        {"casa* roja", true}, {"casa *roja", false}, {"*casa", false},    {"casa*", true},
        {"casa**", false},    {"dar-* x", false},    {"dar*-lata", true}, {"", true},
    };
    for (const auto& [text, passes] : kCases) {
        EXPECT_EQ(CheckAsteriskPlacement(CDynString(text)), passes) << text;
    }
}

} // namespace
