/*
 * Checks how a lookup result is flattened into the records and display lines of the entry panel,
 * without opening a window. The tests make fake readings, pass them through Build to
 * BuildEntryPanelContents and compare the lines as short strings such as "3:gato*". The fixture
 * first stores the gender names as string resources, on which the expected labels depend. The
 * helper tests at the end need no fixture.
 */
#include "workbench/editing/entry_panel_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/resource.h"
#include "workbench/editing/lookup_window_list.h"
#include "workbench/editing/tests/headword_engine.h"

namespace {

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The lines as "kind:text", the current one starred.
std::vector<std::string> Lines(const EntryPanelContents& contents) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < contents.lines.size(); ++i) {
        const EntryLine& line = contents.lines[i];
        // A star appears only where contents.current is the index of a line, so a list without one
        // means that no translation is marked.
        lines.push_back(std::to_string(line.kind) + ":" + Str(line.text) +
                        (i == contents.current ? "*" : ""));
    }
    return lines;
}

CTransChoiceArray Result(const std::vector<CTransChoiceRef>& choices) {
    CTransChoiceArray result;
    for (const CTransChoiceRef& choice : choices)
        result.Add(choice);
    return result;
}

class EntryPanelLinesTest : public ::testing::Test {
protected:
    EntryPanelLinesTest() {
        auto& resources = svl::GetResMgr();
        resources.SetString(1294, "Neutro");
        resources.SetString(1295, "Masculino");
        resources.SetString(1296, "Femenino");
        resources.SetString(1297, "M/F");
    }

    EntryPanelContents Build(const CTransChoiceArray& result, const char* current = "",
                             std::uint8_t part_of_speech = 0) {
        return BuildEntryPanelContents(pair_, result, CAccessPath(), current, part_of_speech);
    }

    // An empty headword list is enough, because the readings are handed in directly. engine_
    // stands before pair_, which is given its address, so it is destroyed after it.
    HeadwordEngine engine_{{}};
    LanguagePairRef pair_{&engine_, 1};
};

TEST_F(EntryPanelLinesTest, ReadingsGiveTheirGenderLabelsAndCleanedTranslations) {
    struct Case {
        FakeCandidate candidate;
        const char* label;
        const char* target;
    };
    // "BothGenders" wins over "Masculine" although it is listed second. Stars go from the
    // hyphenated targets, so "a*-b*-c" gives "a-b-c", but the one in "perro*" stays. In the last
    // case the surface "Cats" differs from the root "cats", and the label becomes the surface in
    // brackets after a blank.
    const Case cases[] = {
        {{"cat", 1, "gato", {"Masculine", "BothGenders"}}, "M/F", "gato"},
        {{"cat", 1, "gato", {"Feminine", "Neuter"}}, "Femenino", "gato"},
        {{"cat", 1, "gato", {"Neuter"}}, "Neutro", "gato"},
        {{"cat", 1, "gato", {}}, "", "gato"},
        {{"run", 3, "correr", {"Masculine"}}, "", "correr"}, // only nouns have a gender
        {{"x", 1, "x*-y*", {}}, "", "x-y"},
        {{"x", 1, "a*-b*-c", {}}, "", "a-b-c"},
        {{"dog", 1, "perro*", {}}, "", "perro*"},
        {{"cats", 1, "gatos", {}, "Cats"}, " (Cats)", "gatos"}, // the headword is not the root
    };
    for (const Case& c : cases) {
        const EntryPanelContents contents = Build(Result({FakeReading({c.candidate})}));
        // An assertion, since records[0] is read next; a failure here also ends the loop, so later
        // cases do not run.
        ASSERT_EQ(contents.records.size(), 1u) << c.candidate.target;
        const EntryPanelRecord& record = contents.records[0];
        EXPECT_EQ(Str(record.gender_label), c.label) << c.candidate.target;
        EXPECT_EQ(Str(record.target), c.target);
        EXPECT_EQ(Str(record.part_of_speech_name),
                  c.candidate.part_of_speech == 1 ? "Sustantivo" : "Verbo");
        EXPECT_TRUE(contents.has_entries);
    }
}

TEST_F(EntryPanelLinesTest, OneHeadwordLinePerRootAndTheCurrentTranslationMarked) {
    const CTransChoiceArray result = Result({FakeReading(
        {{"cat", 1, "gato", {}}, {"cat", 1, "felino", {}}, {"cat", 3, "azotar", {}}})});
    EXPECT_EQ(Lines(Build(result)),
              (std::vector<std::string>{"1:cat", "3:gato*", "3:felino", "3:azotar"}))
        << "with no current translation the first translation line";
    EXPECT_EQ(Lines(Build(result, "azotar", 3)),
              (std::vector<std::string>{"1:cat", "3:gato", "3:felino", "3:azotar*"}));
    // "azotar" exists only as a verb (3), so asking for the noun (1) marks nothing. There is no
    // fall back to the first translation, as there is for an empty current word.
    EXPECT_EQ(Lines(Build(result, "azotar", 1)),
              (std::vector<std::string>{"1:cat", "3:gato", "3:felino", "3:azotar"}))
        << "the part of speech must match too";
}

TEST_F(EntryPanelLinesTest, ExpressionsPairTheirSourceAndTargetUnderOneHeadword) {
    const CTransChoiceArray result = Result({
        FakeReading({{"hot", 2, "caliente", {}}}),
        FakeReading({{"hot dog", 1, "perrito caliente", {}}}),
        FakeReading({{"hot air", 1, "palabrería", {}}}),
    });
    const EntryPanelContents contents = Build(result);
    // "hot dog" opens the one headword line for expressions. Each expression then adds two lines
    // of kind 3, its source and its target, so "hot air" follows without a headword line of its
    // own.
    EXPECT_EQ(Lines(contents),
              (std::vector<std::string>{"1:hot", "3:caliente*", "1:hot dog", "3:hot dog",
                                        "3:perrito caliente", "3:hot air", "3:palabrería"}));
    EXPECT_FALSE(contents.records[0].expression);
    EXPECT_TRUE(contents.records[1].expression);
    EXPECT_EQ(Str(contents.records[2].headword), "hot") << "the first candidate's surface";
}

TEST_F(EntryPanelLinesTest, AnEmptyResultKeepsTheTypedWordForTheNotFoundLines) {
    const EntryPanelContents contents = Build(CTransChoiceArray(), "zzyzx");
    EXPECT_FALSE(contents.has_entries);
    EXPECT_TRUE(contents.lines.empty());
    // There are no lines, yet one record carries the typed word. Code that needs to know whether
    // anything was found must therefore ask has_entries and not count the records.
    ASSERT_EQ(contents.records.size(), 1u);
    EXPECT_EQ(Str(contents.records[0].headword), "zzyzx");
    EXPECT_EQ(Str(contents.records[0].source), "zzyzx");
}

TEST(EntryPanelHelpersTest, LookupWordsLoseTheirStarsAndOuterBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"  gato* ", "gato"}, {"*", ""}, {"   ", ""}, {"casa *roja", "casa roja"}, {"a b", "a b"}};
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(Str(CleanLookupWord(text)), cleaned) << text;
}

TEST(EntryPanelHelpersTest, TheLookupWindowListClosesItsGaps) {
    LookupWindowList list;
    int windows[3];
    // The ints merely lend three distinct addresses; the test compares the pointers and never
    // reads through them.
    for (int& window : windows)
        list.Append(reinterpret_cast<svl::Window*>(&window));
    // Removing index 1 moves the third window down to index 1. Index 7 is out of range and changes
    // nothing, so two entries remain and index 2 gives null.
    list.RemoveAt(1);
    list.RemoveAt(7);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(1), reinterpret_cast<svl::Window*>(&windows[2]));
    EXPECT_EQ(list.GetAt(2), nullptr);
}

} // namespace
