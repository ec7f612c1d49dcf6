/*
 * Checks how formatting codes become character and paragraph attributes and how attributes become
 * codes again. The fixture supplies a document whose font and style tables the codes refer to by
 * number, and a PaneFormat that looks them up there. Later tests cover the parts that need no
 * document: literal colour, tab stops, page metrics and the mapping of font names. Lengths are in
 * units of 3600 to the inch, which makes 25 units a half-point.
 */
#include "documents/char_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/installed_fonts.h"
#include "documents/mdf_document.h"
#include "documents/pane_format.h"
#include "documents/tests/mdf_test_support.h"

namespace {

// A document with the fonts 5 "Arial" 24 half-points, 6 "Courier New" of
// size 0 and 7 with no name; the styles 1024 (plain), 1025 (indents of one
// inch each side, bold), 1026 (indents that leave less than an inch).
class PaneFormatTest : public ScratchAreaTest {
protected:
    // The base set-up comes first because the document's path is built from the scratch directory.
    void SetUp() override {
        ScratchAreaTest::SetUp();
        document_ = std::make_unique<CMdfDocument>(
            CDynString((temp_.Path() + "/format.mdf").c_str()), true);
        CMdfFontTable& fonts = document_->GetFontTable();
        // The first argument is the number that the "cg" codes of the tests refer to.
        fonts.SetAt(5, CMdfFontEntry(CDynString("Arial"), CDynString("swiss"), 24, CDynString()));
        fonts.SetAt(6, CMdfFontEntry(CDynString("Courier New"), CDynString(), 0, CDynString()));
        fonts.SetAt(7, CMdfFontEntry(CDynString(), CDynString(), 20, CDynString()));
        CMdfStyleTable& styles = document_->GetStyleTable();
        // Add hands out the style numbers in order. They are asserted because the tests write 1024
        // to 1026 directly into their "pa" codes.
        ASSERT_EQ(styles.Add(CDynString("Normal"), 0, List("<cb1l0>")), 1024);
        ASSERT_EQ(styles.Add(CDynString("Sangría"), 0,
                             List("<pk1v+00003600v+00003600v+00000000><ca1l1>")),
                  1025);
        ASSERT_EQ(
            styles.Add(CDynString("Estrecha"), 0, List("<pk1v+00020000v+00005000v+00000000>")),
            1026);
        format_.document = document_.get();
        // Scales a height by 1 / 25 without a rounding offset.
        format_.height = {1, 25, 0, 0};
    }

    // Owned here, while format_ gets just the pointer. Members are destroyed in reverse order, so
    // format_ goes before the document.
    std::unique_ptr<CMdfDocument> document_;
    PaneFormat format_;
};

TEST_F(PaneFormatTest, TheLiteralCodeDrawsRedAndAParagraphStyleEndsIt) {
    CharAttributes attributes;
    format_.ApplyCodes(attributes, "<cz1l1>");
    EXPECT_TRUE(attributes.literal);
    EXPECT_EQ(attributes.font.colour, kTextColourRed);
    EXPECT_EQ(Text(attributes.codes.GetText()), "<cz1l1>");

    // The literal state is left over from the call above, and italic is switched on just before
    // the paragraph code, so both have to be undone by the style change.
    format_.ApplyCodes(attributes, "<cb1l1><pa1n1024>");
    EXPECT_FALSE(attributes.literal);
    EXPECT_EQ(attributes.font.colour, kTextColourWindowText);
    EXPECT_EQ(attributes.paragraph_count, 1);
    // Only the style's character codes and the literal-off code stay; the
    // style sets italic off again.
    EXPECT_EQ(Text(attributes.codes.GetText()), "<cb1l0><cz1l0>");
    EXPECT_FALSE(attributes.italic);
}

TEST_F(PaneFormatTest, AParagraphStyleKeepsTheFlagsItDoesNotSet) {
    CharAttributes attributes;
    // Style 1025 says nothing about underline, so that flag stays set. Its code is nevertheless
    // gone from the list below, which means flags and code list can differ after a paragraph code.
    format_.ApplyCodes(attributes, "<ck1n0001n0000><pa1n1025>");
    EXPECT_TRUE(attributes.underline);
    EXPECT_TRUE(attributes.bold);
    EXPECT_EQ(attributes.font.weight, kTextWeightBold);
    EXPECT_EQ(attributes.paragraph.left_indent, 3600);
    EXPECT_EQ(attributes.paragraph.right_indent, 3600);
    // The horizontal scale of a new format is 1 / 80.
    EXPECT_EQ(attributes.indent_position, 7200 / 80);
    EXPECT_EQ(Text(attributes.codes.GetText()), "<ca1l1><cz1l0>");
}

TEST_F(PaneFormatTest, IndentsLeavingLessThanAnInchResetTheParagraph) {
    CharAttributes attributes;
    // With a page of 30600 and a left margin of 3600, indents of 20000 and 5000 leave at most
    // 2000, short of the 3600 in an inch. The whole metrics then fall back to their defaults, not
    // just the indents.
    format_.ApplyCodes(attributes, "<pa1n1026>");
    EXPECT_EQ(attributes.paragraph, ParagraphMetrics());
}

TEST_F(PaneFormatTest, AFontCodeChangesTheFontOnlyForAUsableEntry) {
    CharAttributes attributes;
    const TextFont before = attributes.font;
    // Entry 99 does not exist, 6 has size 0 and 7 has no name. The font stays as it was, but the
    // code is still recorded in the list, so it is not lost when the codes are written back.
    for (const char* code : {"<cg1n0099>", "<cg1n0006>", "<cg1n0007>"}) {
        CharAttributes tried;
        format_.ApplyCodes(tried, code);
        EXPECT_EQ(tried.font, before) << code;
        EXPECT_EQ(tried.height, 0) << code;
        EXPECT_EQ(Text(tried.codes.GetText()), code);
    }
    format_.ApplyCodes(attributes, "<cg1n0005>");
    EXPECT_EQ(Text(attributes.font.name), "Arial");
    // 12 points: 24 half-points, height 600, drawn 600 / 25 units high.
    EXPECT_EQ(attributes.height, 600);
    EXPECT_EQ(attributes.font.height, 24);
}

TEST_F(PaneFormatTest, CodesAreWrittenBackFromTheAttributes) {
    CharAttributes attributes;
    attributes.font.name = "Arial";
    attributes.height = 613;
    attributes.bold = true;
    attributes.underline = true;
    // 613 is written back as 25 half-points: a new entry of the table.
    const CDynString codes = format_.CodesText(attributes);
    // The number of the new entry is not fixed, so it is taken from the code's argument.
    const CMdfCode font = attributes.codes.FindCode('c', 'g');
    const CMdfFontEntry entry = document_->GetFontTable().GetByIndex(
        static_cast<std::uint16_t>(font.GetArg(0).GetNumber()));
    EXPECT_EQ(Text(entry.GetName()), "Arial");
    EXPECT_EQ(entry.GetSize(), 25);
    // Flags that are off are written too, after the font and in a fixed order.
    EXPECT_EQ(Text(codes), Text(font.GetText()) + "<ca1l1><cb1l0><cz1l0><ck1n0001n0000>");
    // Height 600 finds the table's own entry of 24 half-points.
    attributes.height = 600;
    format_.SetAttributeCodes(attributes);
    EXPECT_EQ(attributes.codes.FindCode('c', 'g').GetArg(0).GetNumber(), 5);

    CharAttributes running;
    // Bold on and italic off agree with the target and are left out. Literal off is written
    // although the flag is already off, because the running code list lacks it. The font code
    // comes last here, not first.
    format_.ApplyCodes(running, "<ca1l1><cb1l0>");
    EXPECT_EQ(Text(format_.ChangedCodesText(running, attributes)),
              "<cz1l0><ck1n0001n0000>" + Text(attributes.codes.FindCode('c', 'g').GetText()));
}

TEST_F(PaneFormatTest, WithoutADocumentCodesChangeNothing) {
    // Even bold, which needs no table, is ignored without a document, and no code is recorded.
    const PaneFormat bare;
    CharAttributes attributes;
    bare.ApplyCodes(attributes, "<ca1l1><cz1l1>");
    EXPECT_FALSE(attributes.bold);
    EXPECT_TRUE(attributes.codes.IsEmpty());
}

TEST_F(PaneFormatTest, AFontChoiceChangesOnlyWhatTheUserTouched) {
    FontChoice choice;
    choice.name = "Arial";
    choice.size = 24;
    // Name and size are filled in but not marked as changed, so no font code results, just the
    // bold and italic state.
    choice.bold_chosen = true;
    EXPECT_EQ(Text(FormatChangeCodes(choice, document_->GetFontTable()).GetText()),
              "<ca1l1><cb1l0>");
    choice.bold_chosen = false;
    choice.size_changed = true;
    choice.size = 30;
    CMdfCodeList change = FormatChangeCodes(choice, document_->GetFontTable());
    ASSERT_FALSE(change.FindCode('c', 'g').IsEmpty());
    // A run in "Arial" 24 that is underlined keeps its face and underline
    // and takes the new size.
    format_.MergeFontCode(change, choice, List("<cg1n0005><ck1n0001n0000>"));
    const CMdfCode font = change.FindCode('c', 'g');
    const CMdfFontEntry entry = document_->GetFontTable().GetByIndex(
        static_cast<std::uint16_t>(font.GetArg(0).GetNumber()));
    EXPECT_EQ(Text(entry.GetName()), "Arial");
    EXPECT_EQ(Text(entry.GetFamily()), "swiss");
    EXPECT_EQ(entry.GetSize(), 30);
    EXPECT_FALSE(change.FindCode('c', 'k').IsEmpty());
}

TEST(CharAttributesTest, TheLiteralColourChangesOnlyWhenItMust) {
    CharAttributes attributes;
    // Cleared first, so that a true value below can come only from the call.
    attributes.changed = false;
    attributes.SetLiteralColour(true);
    EXPECT_EQ(attributes.font.colour, kTextColourRed);
    EXPECT_EQ(attributes.colour_state, kColourLiteral);
    EXPECT_TRUE(attributes.changed);
    // While the literal flag is set, a request for the normal colour is refused and the state
    // stays literal. It takes effect once the flag is cleared.
    attributes.literal = true;
    attributes.SetLiteralColour(false);
    EXPECT_EQ(attributes.colour_state, kColourLiteral);
    attributes.literal = false;
    attributes.SetLiteralColour(false);
    EXPECT_EQ(attributes.font.colour, kTextColourWindowText);
    EXPECT_EQ(attributes.colour_state, kColourNormal);
}

TEST(CharAttributesTest, TabStopsAreEveryHalfInchPastTheIndent) {
    CharAttributes attributes;
    // 96 pixels per inch: 48 pixels per half inch.
    const PaneScale scale{96, 3600, 1800, 48};
    // NextTabStop counts from the indent position, so this has to run first. The margin of 3600
    // becomes (3600 * 96 + 1800) / 3600 = 96.
    attributes.ComputePositions(scale.multiplier, scale.divisor, scale.offset);
    ASSERT_EQ(attributes.indent_position, 96);
    struct Case {
        std::int32_t x;
        std::int32_t stop;
    };
    // Stops lie at 96, 144, 192 and so on. A position already on a stop moves to the next, so 96
    // gives 144, while 95 gives 96.
    for (const Case& c : std::vector<Case>{{0, 96}, {95, 96}, {96, 144}, {100, 144}, {144, 192}})
        EXPECT_EQ(attributes.NextTabStop(c.x, scale), c.stop) << c.x;
}

TEST(ParagraphMetricsTest, ValidateKeepsOnlyAParagraphWithAnInchOfText) {
    struct Case {
        ParagraphMetrics metrics;
        bool kept;
    };
    // The inch is what remains after both margins and the indent: 30600 - 3600 - 5400 - 18000 =
    // 3600 is kept, and one unit more of indent is refused. A first line offset of -3601 starts at
    // 3600 - 3601 = -1, off the page.
    const std::vector<Case> cases = {
        {{30600, 3600, 0, 0, 0, 5400}, true},         {{28800, 0, 0, 0, 0, 0}, true},
        {{28000, 3600, 0, 0, 0, 5400}, false},        // narrower than 8 inches
        {{39700, 3600, 0, 0, 0, 5400}, false},        // wider than 11 inches
        {{30600, 3600, 18001, 0, 0, 5400}, false},    // less than an inch left
        {{30600, 3600, 14000, 4001, 0, 5400}, false}, // the first line past it
        {{30600, 3600, 0, -3601, 0, 5400}, false},    // first line left of the page
        {{30600, 3600, 18000, 0, 0, 5400}, true},     // exactly one inch
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        // Validate changes the metrics in place, so it works on a copy and the case stays
        // available for comparison.
        ParagraphMetrics metrics = cases[k].metrics;
        metrics.Validate();
        EXPECT_EQ(metrics, cases[k].kept ? cases[k].metrics : ParagraphMetrics()) << k;
    }
    ParagraphMetrics scaled;
    // The offset 1800 is half the divisor and rounds to nearest: (30600 * 96 + 1800) / 3600 gives
    // 816.
    scaled.Scale(96, 3600, 1800);
    EXPECT_EQ(scaled.page_width, 816);
    EXPECT_EQ(scaled.left_margin, 96);
}

TEST(MapFontNameTest, NamesMapOntoTheInstalledFonts) {
    InstalledFonts fonts;
    fonts.Read({"Courier New", "Arial", "Times New Roman"});
    // A list that is already filled is not read again, so this call has no effect and index 1
    // remains "Arial".
    fonts.Read({"Ignored"});
    ASSERT_EQ(fonts.GetDefaultIndex(), 1u);
    struct Case {
        const char* name;
        const char* mapped;
    };
    // Matching ignores case and works by prefix in both directions: "arial narrow" begins with an
    // installed name, while "cour" begins one. A name without a match takes the default font.
    for (const Case& c : std::vector<Case>{{"Arial", "Arial"},
                                           {"arial narrow", "Arial"},
                                           {"Times", "Times New Roman"},
                                           {"cour", "Courier New"},
                                           {"Wingdings", "Arial"}}) {
        CDynString name(c.name);
        MapFontName(name, fonts);
        EXPECT_EQ(Text(name), c.mapped) << c.name;
    }
    InstalledFonts without_arial;
    // With no "Arial" installed, the default becomes "Tms Rmn", not simply the first name of the
    // list.
    without_arial.Read({"System", "Tms Rmn"});
    CDynString name("Wingdings");
    MapFontName(name, without_arial);
    EXPECT_EQ(Text(name), "Tms Rmn");
}

} // namespace
