/*
 * Sets the selectors of access paths from plain numbers and compares the text the path writes for
 * them. The text joins the node path, the referent choice, the pair, the translation and the side
 * with dots, and leaves out selectors that are 0. Further tests cover the constructor that takes
 * just a side, the part of speech selector and the independence of copies.
 */
#include "model/access_path.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "model/tests/test_text.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

struct PathCase {
    bool withNodePath;
    std::int32_t mode;
    std::int32_t pair;
    std::int32_t trans;
    std::uint32_t side;
    const char* text;
};

TEST(AccessPathTest, TextNamesEverySelector) {
    // Mode 1 writes Primary and 2 writes Referents. For the pair and the translation, -1 gives
    // First, -2 gives Last and a positive number stands as itself; 0 writes nothing, and neither
    // do -4, -5 and mode 3. Side 7 reads as Target, like 1.
    const PathCase cases[] = {
        {false, 0, 0, 0, 0, "Source"},
        {false, 1, -1, 2, 1, "Primary.CPair[First].Trans[2].Target"},
        {false, 2, 3, -2, 7, "Referents.CPair[3].Trans[Last].Target"},
        {false, 0, -2, -1, 0, "CPair[Last].Trans[First].Source"},
        {false, 3, -4, -5, 0, "Source"},
        {true, 0, 0, 0, 0, "CurNode.Parent.2.Source"},
        {true, 1, 1, 0, 1, "CurNode.Parent.2.Primary.CPair[1].Target"},
    };
    for (const PathCase& c : cases) {
        CAccessPath path;
        if (c.withNodePath) {
            path.NodePath().AddStep(kPathParent, 0, 0);
            path.NodePath().AddStep(kPathChild, 0, 2);
        }
        path.SetAccessMode(c.mode);
        path.SetPairSelector(c.pair);
        path.SetTransSelector(c.trans);
        path.SetSide(c.side);
        EXPECT_EQ(Text(path.ToText()), c.text);
    }
}

TEST(AccessPathTest, OnSideIsTheDefaultPathOnThatSide) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "Source"}, {1, "Target"}, {7, "Target"}};
    for (const auto& [side, text] : cases) {
        const CAccessPath path = CAccessPath::OnSide(side);
        // The number is stored unchanged: 7 comes back as 7 although its text is Target.
        EXPECT_EQ(path.GetSide(), side);
        EXPECT_EQ(path.GetNodePath().GetStepCount(), 0u);
        EXPECT_EQ(path.GetAccessMode(), CAccessPath::kAccessNode);
        EXPECT_EQ(path.GetPairSelector(), 0);
        EXPECT_EQ(path.GetTransSelector(), 0);
        EXPECT_EQ(path.GetPartOfSpeech(), 0);
        EXPECT_EQ(Text(path.ToText()), text);
    }
}

TEST(AccessPathTest, TranslationByPartOfSpeechUsesTheDisplayName) {
    CAccessPath path;
    path.SetTransSelector(CAccessPath::kSelectByPartOfSpeech);
    path.SetPartOfSpeech(kPosVerb);
    EXPECT_EQ(Text(path.ToText()), "Trans[" + Text(PosDisplayName(kPosVerb)) + "].Source");
}

TEST(AccessPathTest, CopiesShareTheNodePathButNotItsChanges) {
    CAccessPath original;
    original.NodePath().AddStep(kPathParent, 0, 0);
    original.SetAccessMode(CAccessPath::kAccessPrimary);
    original.SetSide(1);
    CAccessPath copy(original);
    EXPECT_TRUE(copy.GetNodePath().Equals(original.GetNodePath()));
    // The copy must get a node path of its own before the step goes in, or the original would also
    // read CurNode.Parent.1.
    copy.NodePath().AddStep(kPathChild, 0, 1);
    copy.SetSide(0);
    EXPECT_EQ(Text(original.ToText()), "CurNode.Parent.Primary.Target");
    EXPECT_EQ(Text(copy.ToText()), "CurNode.Parent.1.Primary.Source");
    copy = original;
    EXPECT_EQ(Text(copy.ToText()), "CurNode.Parent.Primary.Target");
}

} // namespace
