/*
 * Checks how the answers of the attributes dialog are merged back into attribute lists. Lambdas
 * stand in for the dialog: they get the shared and the varied attributes, may change both, and
 * return whether the user accepted. Results are compared as text, so the order of the attributes
 * counts too.
 */
#include "workbench/editing/attribute_sets.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

CAttrSpecList Specs(const char* text) {
    CAttrSpecList list;
    list.Parse(text);
    return list;
}

std::string Text(const CAttrSpecList& list) {
    return std::string(list.ToString().View());
}

// A change is found by comparing each source with its own earlier state. In the third case the
// text still names A, but the grid went from +A to nothing, so A goes; in the fourth the grid
// keeps A, but the text lost it, and A goes as well.
TEST(AttributeSetsTest, TheTextAndTheGridEachAddAndRemove) {
    struct Case {
        const char* what;
        const char* opened;
        const char* gridBefore;
        const char* typed;
        const char* gridAfter;
        const char* expected;
    } cases[] = {
        {"nothing changed", "+A+X", "+A", "+A+X", "+A", "+A+X"},
        {"a box checked", "+X", "", "+X", "+A", "+X+A"},
        {"a box cleared though named in the text", "+A+X", "+A", "+A+X", "", "+X"},
        {"a line deleted though its box stays", "+A+X", "+A", "+X", "+A", "+X"},
        {"a line typed", "+X", "", "+X+Number=Plural", "", "+X+Number=Plural"},
        {"undecided kept", "+A", "+A", "+A", "+A", "+A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(EditedAttributeSet(Specs(c.opened), Specs(c.gridBefore), Specs(c.typed),
                                          Specs(c.gridAfter))),
                  c.expected)
            << c.what;
    }
}

// The section's lines "+Animate+B", "+B" through a dialog that answers
// `common` and `varied`; the lines as they end.
std::vector<std::string> SectionAfter(const char* common, const char* varied,
                                      std::string* shownCommon = nullptr,
                                      std::string* shownVaried = nullptr) {
    // Given out of order on purpose: the results expect +Animate+B, so an accepted edit also sorts
    // the line.
    CAttrSpecList first = Specs("+B+Animate");
    CAttrSpecList second = Specs("+B");
    const bool accepted =
        EditSectionAttributes({&first, &second}, [&](CAttrSpecList& shared, CAttrSpecList& some) {
            // Records what the dialog was offered before the answers replace it. The two pointers
            // are passed together or not at all, since only the first is tested.
            if (shownCommon != nullptr) {
                *shownCommon = Text(shared);
                *shownVaried = Text(some);
            }
            shared = Specs(common);
            some = Specs(varied);
            return true;
        });
    EXPECT_TRUE(accepted);
    return {Text(first), Text(second)};
}

// B is on both lines and so is common; Animate is on one and so varies. An attribute answered as
// varied stays where it was, one answered as common goes to both lines, and one in neither answer
// is removed from both.
TEST(AttributeSetsTest, ASectionsVariedAttributeIsKeptAddedOrRemovedOnEveryLine) {
    std::string common;
    std::string varied;
    const auto kept = SectionAfter("+B", "+Animate", &common, &varied);
    EXPECT_EQ(common, "+B");
    EXPECT_EQ(varied, "+Animate");
    EXPECT_EQ(kept, (std::vector<std::string>{"+Animate+B", "+B"})) << "left undecided";
    EXPECT_EQ(SectionAfter("+B+Animate", ""),
              (std::vector<std::string>{"+Animate+B", "+Animate+B"}))
        << "checked";
    EXPECT_EQ(SectionAfter("+B", ""), (std::vector<std::string>{"+B", "+B"})) << "cleared";
    EXPECT_EQ(SectionAfter("", "+Animate"), (std::vector<std::string>{"+Animate", ""}))
        << "a common attribute removed from every line";
}

TEST(AttributeSetsTest, ACancelledDialogLeavesTheLinesAlone) {
    CAttrSpecList line = Specs("+B+A");
    EXPECT_FALSE(EditSectionAttributes({&line}, [](CAttrSpecList& shared, CAttrSpecList&) {
        // Changes the list before cancelling, so the test would notice if the lines were written
        // back regardless. The unsorted +B+A must survive as well.
        shared.Clear();
        return false;
    }));
    EXPECT_FALSE(EditLineAttributes(line, [](CAttrSpecList& shared, CAttrSpecList&) {
        shared.Clear();
        return false;
    }));
    EXPECT_EQ(Text(line), "+B+A");

    EXPECT_TRUE(EditLineAttributes(line, [](CAttrSpecList& shared, CAttrSpecList& varied) {
        EXPECT_EQ(Text(shared), "+A+B") << "sorted for the dialog";
        EXPECT_EQ(varied.GetCount(), 0u);
        shared = Specs("+Z+C");
        return true;
    }));
    EXPECT_EQ(Text(line), "+C+Z");
}

} // namespace
