/*
 * Checks the style table, which stores each style under a number with a name, an origin, a base
 * style and its own codes. Add, AddWithBase and FindOrAddDerived hand out numbers, while Define
 * and DefineFromCodes take the one given. GetDefinition resolves a style by adding to its own
 * codes those of its base, and on down the chain, that are not set yet. A root style is its own
 * base, and 0 stands for no style where a number is returned.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "documents/mdf_status.h"
#include "documents/mdf_style_table.h"
#include "documents/tests/mdf_test_support.h"

namespace {

const char kNormal[] = "<ca1l0><cb1l0><cd1l0><pi0n0000><pv0n0001>";

// A table with "Normal" (1024) and "Heading" based on it (1025).
class MdfStyleTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(styles_.Add(CDynString("Normal"), 0, List(kNormal)), 1024);
        ASSERT_TRUE(
            styles_.Define(CDynString("Heading"), 0, 1025, 1024, List("<ca1l1><pb1n0002>"), 1));
    }

    CMdfStyleTable styles_;
};

TEST_F(MdfStyleTableTest, ADerivedStyleResolvesToItsCodesAndTheRestOfItsBase) {
    const CMdfCodeList full = styles_.GetDefinition(1025);
    EXPECT_EQ(Text(full.GetText()), "<ca1l1><pb1n0002><cb1l0><cd1l0><pi0n0000><pv0n0001>");
    EXPECT_TRUE(full.Equals(List("<ca1l1><pb1n0002><cb1l0><cd1l0><pi0n0000><pv0n0001>")));
    // A second table resolves the style in override order first, so that its result cannot come
    // from the call above.
    CMdfStyleTable fresh;
    fresh.Add(CDynString("Normal"), 0, List(kNormal));
    fresh.Define(CDynString("Heading"), 0, 1025, 1024, List("<ca1l1><pb1n0002>"), 1);
    const CMdfCodeList overridden = fresh.GetDefinition(1025, true);
    EXPECT_EQ(Text(overridden.GetText()), "<cb1l0><cd1l0><pi0n0000><pv0n0001><ca1l1><pb1n0002>")
        << "override order puts the base's codes first";
    // Equal although the texts differ: Equals does not look at the order of the codes.
    EXPECT_TRUE(overridden.Equals(full));
    EXPECT_EQ(styles_.GetDefinition(3000).GetCount(), 0u);
}

TEST_F(MdfStyleTableTest, NamesOriginsAndBasesAreFoundByNumber) {
    ASSERT_TRUE(styles_.Define(CDynString("Quote"), 7, 1030, 1025, List("<ca1l1>"), 1));
    // A root such as 1024 answers itself as base, whereas a number not in the table, such as 1026
    // in the gap before 1030, gives 0 and an empty name.
    const struct {
        std::uint16_t number;
        const char* name;
        std::uint16_t origin;
        std::uint16_t base;
    } cases[] = {
        {1024, "Normal", 0, 1024},
        {1025, "Heading", 0, 1024},
        {1030, "Quote", 7, 1025},
        {1026, "", 0, 0},
        {0, "", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(styles_.GetName(c.number)), c.name) << c.number;
        EXPECT_EQ(styles_.GetOrigin(c.number), c.origin) << c.number;
        EXPECT_EQ(styles_.GetBaseStyle(c.number), c.base) << c.number;
    }
}

TEST(MdfStyleTableSourceTest, AddWithBaseWaitsForABaseDefinedLater) {
    CMdfStyleTable styles;
    // A source sheet: style 12 based on 10, which comes later; 10 is a root.
    const std::uint16_t heading =
        styles.AddWithBase(CDynString("Heading"), 12, 10, List("<ca1l1>"));
    // 12 and 10 are numbers of the source sheet; the table gives its own, from 1024 on.
    ASSERT_EQ(heading, 1024);
    EXPECT_EQ(styles.GetBaseStyle(heading), heading) << "its own base for now";
    EXPECT_EQ(Text(styles.GetDefinition(heading).GetText()), "<ca1l1>");
    // Source style 10 is what Heading waits for, so adding it also changes Heading's base from
    // 1024 to 1025, and the definition resolved above as ca1l1 alone now gains cb1l1.
    const std::uint16_t normal = styles.AddWithBase(CDynString("Normal"), 10, 10, List("<cb1l1>"));
    ASSERT_EQ(normal, 1025);
    EXPECT_EQ(styles.GetBaseStyle(normal), normal);
    EXPECT_EQ(styles.GetBaseStyle(heading), normal) << "the base arrived";
    EXPECT_EQ(Text(styles.GetDefinition(heading).GetText()), "<ca1l1><cb1l1>");
    EXPECT_EQ(Text(styles.GetOwnDefinition(heading).GetText()), "<ca1l1>");
    EXPECT_EQ(Text(styles.GetName(heading)), "Heading");

    const std::uint16_t quote = styles.AddWithBase(CDynString("Quote"), 14, 12, List("<cd1l1>"));
    EXPECT_EQ(styles.GetBaseStyle(quote), heading) << "a base already there is taken at once";
    EXPECT_EQ(Text(styles.GetDefinition(quote).GetText()), "<cd1l1><ca1l1><cb1l1>");
    EXPECT_EQ(styles.GetOwnDefinition(3000).GetCount(), 0u);
}

TEST_F(MdfStyleTableTest, FindOrAddDerivedReusesAnEqualStyleOfTheSameOrigin) {
    const CMdfCodeList heading = styles_.GetDefinition(1025);
    // The list passed is the resolved one, so it has to match Heading's full definition, not its
    // two own codes.
    EXPECT_EQ(styles_.FindOrAddDerived(CDynString("Heading"), 0, heading), 1025);
    EXPECT_EQ(styles_.GetCount(), 2u);
    EXPECT_EQ(styles_.FindOrAddDerived(CDynString("Heading"), 7, heading), 1026)
        << "another origin without a flagged style gets a root style";
    const CMdfStyleEntry root = styles_.GetAt(2);
    EXPECT_EQ(root.GetBasedOn(), 1026);
    EXPECT_EQ(root.GetFlag(), 0);
    EXPECT_TRUE(root.GetDefinition().Equals(heading));

    CMdfCodeList italic = heading;
    italic.SetCode(CMdfCode("cb1", CMdfValue(kMdfValueFlag, 1)));
    EXPECT_EQ(styles_.FindOrAddDerived(CDynString("Italic"), 0, italic), 1027);
    const CMdfStyleEntry derived = styles_.GetAt(3);
    EXPECT_EQ(derived.GetBasedOn(), 1025) << "based on the last flagged style of the origin";
    // Heading's own ca1l1 and pb1n0002 are left out. The codes cd1l0, pi0n0000 and pv0n0001 stay
    // although Heading inherits the same values from Normal, since the comparison is with its own
    // codes.
    EXPECT_EQ(Text(derived.GetDefinition().GetText()), "<cd1l0><pi0n0000><pv0n0001><cb1l1>")
        << "only what the flagged style does not hold equally";
    EXPECT_TRUE(styles_.GetDefinition(1027).Equals(italic));
}

TEST_F(MdfStyleTableTest, StylesReadFromAFileKeepTheirNumbers) {
    // The de0 fields are the style's number 3000, base 1024, origin 5, name and flag.
    CMdfCodeList codes = List("<de0n3000n1024n0005s\"Quote\"l1><cb1l1><df0>");
    EXPECT_TRUE(styles_.DefineFromCodes(codes));
    EXPECT_EQ(styles_.GetNextNumber(), 3001);
    EXPECT_EQ(styles_.GetOrigin(3000), 5);
    EXPECT_EQ(styles_.GetOrigin(4000), 0);
    const CMdfStyleEntry quote = styles_.GetAt(static_cast<std::uint32_t>(styles_.Find(3000)));
    EXPECT_EQ(Text(quote.GetName()), "Quote");
    EXPECT_EQ(Text(quote.GetText()), "<de0n3000n1024n0005s\"Quote\"l1><cb1l1><df0>");
    EXPECT_EQ(styles_.Add(CDynString("Next"), 0, CMdfCodeList()), 3001);
    // Without the opening de0 code there is no number to store under, so nothing is added: the
    // four are Normal, Heading, Quote and Next.
    EXPECT_FALSE(styles_.DefineFromCodes(List("<cb1l1><df0>")));
    EXPECT_EQ(styles_.GetCount(), 4u);
}

TEST_F(MdfStyleTableTest, TheDefaultStyleIsWrittenAsADefinitionRun) {
    EXPECT_EQ(Text(styles_.GetAt(0).GetText()),
              std::string("<de0n1024n1024n0000s\"Normal\"l1>") + kNormal + "<df0>");
    EXPECT_EQ(Text(styles_.GetAt(5).GetText()), "");
    EXPECT_EQ(styles_.GetAt(5).GetNumber(), 0);
}

TEST_F(MdfStyleTableTest, ClearStartsTheNumbersAgain) {
    // Raises the next number to 3001, so that the return to 1024 shows.
    styles_.DefineFromCodes(List("<de0n3000n3000n0000s\"A\"l1><df0>"));
    styles_.Clear();
    EXPECT_EQ(styles_.GetCount(), 0u);
    EXPECT_EQ(styles_.GetNextNumber(), 1024);
    EXPECT_EQ(styles_.Find(1024), -1);
}

TEST(MdfStyleTableLoopTest, StylesBasedOnEachOtherResolveWithoutLooping) {
    CMdfStyleTable styles;
    ASSERT_TRUE(styles.DefineFromCodes(List("<de0n2000n2001n0000s\"A\"l1><ca1l1><df0>")));
    ASSERT_TRUE(styles.DefineFromCodes(List("<de0n2001n2000n0000s\"B\"l1><cb1l1><df0>")));
    ASSERT_TRUE(styles.DefineFromCodes(List("<de0n2002n2002n0000s\"C\"l1><df0>")));
    ASSERT_TRUE(styles.DefineFromCodes(List("<de0n2003n2003n0000s\"D\"l1><ci1n0001><df0>")));
    // 2000 is based on 2001 and 2001 on 2000. Resolving 2000 takes its ca1l1, then cb1l1 from
    // 2001, and has to stop on coming back to 2000. In override order 2001 gives its base's ca1l1
    // first, hence the same text.
    EXPECT_EQ(Text(styles.GetDefinition(2000).GetText()), "<ca1l1><cb1l1>");
    EXPECT_EQ(Text(styles.GetDefinition(2001, true).GetText()), "<ca1l1><cb1l1>");
    EXPECT_EQ(styles.GetDefinition(2002).GetCount(), 0u);
}

TEST(MdfStyleTableLimitTest, NumbersThatFourDigitsCannotHoldAreRefused) {
    CMdfStyleTable styles;
    ASSERT_TRUE(styles.DefineFromCodes(List("<de0n9999n9999n0000s\"Last\"l1><df0>")));
    // The next number would be 10000, so 0 comes back, which is no style's number.
    EXPECT_EQ(styles.Add(CDynString("Next"), 0, CMdfCodeList()), 0);
    EXPECT_EQ(styles.GetStatus(), MDF_MEMORYALLOCERROR);
    EXPECT_EQ(styles.FindOrAddDerived(CDynString("Next"), 0, List("<ca1l1>")), 0);
    CMdfStyleTable signed_numbers;
    EXPECT_FALSE(signed_numbers.DefineFromCodes(List("<de0v-00000001n0000n0000s\"X\"l1><df0>")));
    EXPECT_EQ(signed_numbers.GetCount(), 0u);
}

TEST(MdfStyleTableLimitTest, ATableTheHeapRefusesIsClearedWithTheStatus) {
    CMdfStyleTable styles;
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(styles.Add(CDynString("S"), 0, CMdfCodeList()), 0);
    }
    FailNextHeapAllocations(1);
    EXPECT_EQ(styles.Add(CDynString("S"), 0, CMdfCodeList()), 0);
    // Taken back at once, so that no refusal outlasts the call under test.
    FailNextHeapAllocations(0);
    EXPECT_EQ(styles.GetStatus(), MDF_MEMORYALLOCERROR);
    // The six styles added before go too, not just the new one.
    EXPECT_EQ(styles.GetCount(), 0u);
}

} // namespace
