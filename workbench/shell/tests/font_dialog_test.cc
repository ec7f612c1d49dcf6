/*
 * Drives the font dialog through a simulated user and compares what its lists, check boxes and
 * sample show with the font it hands back. Each test builds a dialog from a font and a fake
 * catalogue, registers a handler that runs while the dialog is shown, and then calls Execute. The
 * handler reads and works the controls and closes the dialog itself, so it has to be registered
 * before Execute. What it reads goes into locals of the test, which are checked once Execute has
 * returned. Faces, sizes and text widths come from the catalogue, so the expected numbers do not
 * depend on installed fonts.
 */
#include "workbench/shell/font_dialog.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/colour_table.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, FontDialog::kResource};
// The control ids are declared by FormatDialog, the dialog's resource by FontDialog. In(kDialog)
// ties each control to this dialog, which tells the driver where to look for it.
constexpr ResId kFaces = ResId{ResType::kListBox, FormatDialog::kFacesId}.In(kDialog);
constexpr ResId kSizes = ResId{ResType::kListBox, FormatDialog::kSizesId}.In(kDialog);
constexpr ResId kColours = ResId{ResType::kListBox, FormatDialog::kColoursId}.In(kDialog);
constexpr ResId kBold = ResId{ResType::kCheckBox, FormatDialog::kBoldId}.In(kDialog);
constexpr ResId kItalic = ResId{ResType::kCheckBox, FormatDialog::kItalicId}.In(kDialog);
constexpr ResId kOk = ResId{ResType::kOKButton, FormatDialog::kOkId}.In(kDialog);
constexpr ResId kCancel = ResId{ResType::kCancelButton, FormatDialog::kCancelId}.In(kDialog);
constexpr ResId kDefaults = ResId{ResType::kPushButton, FormatDialog::kDefaultsId}.In(kDialog);

constexpr const char* kScalable = "Arial";
constexpr const char* kRaster = "Raster";
// A face whose bold italic widens each letter; bold upright it measures
// true.
constexpr const char* kSlanting = "Slanting";
// A face whose bold widens each letter too.
constexpr const char* kHeavy = "Heavy";

// Counts bytes, not characters, at 10 pixels each, and adds the overhang once per text whatever
// its length. "abc" measures 30 in kScalable and 34 in bold kHeavy.
std::int32_t FakeWidth(const svl::Font& font, const svl::String& text) {
    const std::int32_t letters = static_cast<std::int32_t>(text.Bytes().size());
    std::int32_t overhang = 0;
    // Without bold nothing widens. kHeavy widens as soon as it is bold, kSlanting when it is bold
    // and italic together, and the other two faces not at all.
    if (font.IsBold() && (font.IsItalic() || font.GetName().Bytes() == kHeavy) &&
        (font.GetName().Bytes() == kSlanting || font.GetName().Bytes() == kHeavy))
        overhang = 4;
    return letters * 10 + overhang;
}

// Two scalable faces of our own checks, one scalable face, one raster face
// with the sizes 8, 10, 10 and 12 points; 96 pixels per inch.
FontCatalogue Catalogue() {
    return {{kScalable, kRaster, kSlanting, kHeavy},
            [](const svl::String& name) { return name.Bytes() != kRaster; },
            [](const svl::String& name) {
                // The repeated 10 has to come out once in the size list. The other faces get an
                // empty vector, as they have no sizes of their own.
                return name.Bytes() == kRaster ? std::vector<std::int32_t>{8, 10, 10, 12}
                                               : std::vector<std::int32_t>{};
            },
            96,
            FakeWidth};
}

// The height is in pixels while the dialog lists points: at the catalogue's 96 pixels per inch, 16
// pixels are 12 points.
svl::Font MakeFont(const char* face, std::int32_t pixels, bool bold = false, bool italic = false) {
    svl::Font font{svl::String(face), pixels};
    font.SetWeight(bold ? svl::kWeightBold : svl::kWeightNormal);
    font.SetItalic(italic);
    return font;
}

class FontDialogTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the application already exists when the
    // resources are loaded. The language given here decides the texts that the colour test
    // compares.
    FontDialogTest() {
        std::string error;
        // ASSERT macros cannot be used in a constructor, so a failed load is reported here and the
        // test body still runs. LV_RUN_DIR must expand to a string literal, because it is joined
        // to the file name at compile time.
        EXPECT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    }

    // Declared first, so it is built before the two drivers and destroyed after them.
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
};

// Copies the texts out as plain strings, so that they can still be compared and printed after the
// dialog has closed.
std::vector<std::string> Texts(const std::vector<svl::String>& entries) {
    std::vector<std::string> texts;
    for (const svl::String& entry : entries)
        texts.push_back(entry.Bytes());
    return texts;
}

TEST_F(FontDialogTest, TheSizeListOffersTheFacesSizesAndSelectsTheLargestNotAboveTheFont) {
    // Every size from 9 to 24, then 36, 42 and 48. Other tests pick sizes by their position in
    // this list, so a change here shifts what they select.
    const std::vector<std::string> scalable = {"9",  "10", "11", "12", "13", "14", "15",
                                               "16", "17", "18", "19", "20", "21", "22",
                                               "23", "24", "36", "42", "48"};
    // The face and pixels go in, the rest is expected. The height is that of the selected size,
    // not the one given: 100 pixels are 75 points, the list ends at 48, and 48 * 96 / 72 makes 64
    // pixels.
    struct Case {
        const char* face;
        std::int32_t pixels;
        std::vector<std::string> sizes;
        std::string selected;
        std::int32_t height;
    } cases[] = {
        // 31 pixels are 23.25 points at 96 per inch, 32 are 24.
        {kScalable, 31, scalable, "23", 31},
        {kScalable, 32, scalable, "24", 32},
        // 8 points: every entry is above, the first is taken.
        {kScalable, 11, scalable, "9", 12},
        {kScalable, 100, scalable, "48", 64},
        {kRaster, 15, {"8", "10", "12"}, "10", 13},
        {kRaster, 8, {"8", "10", "12"}, "8", 11},
    };
    for (const Case& test : cases) {
        FontDialog dialog(nullptr, MakeFont(test.face, test.pixels), Catalogue());
        std::vector<std::string> sizes;
        std::string selected;
        // The handler writes to locals declared outside it, which must live until Execute has
        // returned.
        driver_.WhenShown(kDialog, [&] {
            sizes = Texts(driver_.GetEntries(kSizes));
            const int position = driver_.GetSelectedEntry(kSizes);
            // Having no selection is reported as a negative position, which must not be used as an
            // index. The empty text then differs from every expected one and fails the comparison
            // below.
            selected = position < 0 ? "" : sizes[position];
            driver_.Click(kOk);
        });
        EXPECT_EQ(dialog.Execute(), 1);
        EXPECT_EQ(sizes, test.sizes) << test.face << " " << test.pixels;
        EXPECT_EQ(selected, test.selected) << test.face << " " << test.pixels;
        // The height may change although no size was clicked. For the raster face 15 pixels are
        // 11.25 points, so 10 is selected, and its 13.33 pixels round to 13.
        EXPECT_EQ(dialog.GetFont().GetHeight(), test.height) << test.face << " " << test.pixels;
        EXPECT_EQ(dialog.GetSample().GetSampleFont().GetHeight(), test.height);
    }
}

TEST_F(FontDialogTest, EachControlSetsOnlyItsOwnChangeFlag) {
    // Each row works one control. The flags after the font are positional, so they depend on the
    // order of members in ChosenFont; each row has one of them true, at a different place.
    struct Case {
        const char* name;
        std::function<void(svl::testing::UiDriver&)> act;
        ChosenFont expected;
    } cases[] = {
        {"colour",
         [](svl::testing::UiDriver& driver) { driver.SelectEntry(kColours, 16); },
         {MakeFont(kScalable, 16), false, false, false, false, true}},
        {"face",
         [](svl::testing::UiDriver& driver) { driver.SelectEntry(kFaces, 1); },
         {MakeFont(kRaster, 16), true, false, false, false, false}},
        {"size",
         [](svl::testing::UiDriver& driver) { driver.SelectEntry(kSizes, 0); },
         {MakeFont(kScalable, 12), false, true, false, false, false}},
        {"bold",
         [](svl::testing::UiDriver& driver) { driver.Click(kBold); },
         {MakeFont(kScalable, 16, true), false, false, false, true, false}},
        {"italic",
         [](svl::testing::UiDriver& driver) { driver.Click(kItalic); },
         {MakeFont(kScalable, 16, false, true), false, false, true, false, false}},
    };
    // MakeFont takes no colour, so the red of the colour row is set afterwards, which is why the
    // table is not const. The entry at position 16 is red, as the colour test checks.
    cases[0].expected.font.SetColor(svl::Color(svl::kColRed));
    for (const Case& test : cases) {
        // 16 pixels are 12 points, a size both kScalable and kRaster offer. Changing the face
        // therefore leaves the height alone, and the face row can expect no change of size.
        FontDialog dialog(nullptr, MakeFont(kScalable, 16), Catalogue());
        driver_.WhenShown(kDialog, [&] {
            test.act(driver_);
            driver_.Click(kOk);
        });
        EXPECT_EQ(dialog.Execute(), 1) << test.name;
        // A reference into the dialog, valid while the dialog lives, which is to the end of this
        // round of the loop.
        const ChosenFont& choice = dialog.GetChoice();
        EXPECT_EQ(choice.font.GetName().Bytes(), test.expected.font.GetName().Bytes()) << test.name;
        EXPECT_EQ(choice.font.GetHeight(), test.expected.font.GetHeight()) << test.name;
        EXPECT_EQ(choice.font.GetWeight(), test.expected.font.GetWeight()) << test.name;
        EXPECT_EQ(choice.font.IsItalic(), test.expected.font.IsItalic()) << test.name;
        EXPECT_EQ(choice.font.GetColor(), test.expected.font.GetColor()) << test.name;
        EXPECT_EQ(choice.name_changed, test.expected.name_changed) << test.name;
        EXPECT_EQ(choice.size_changed, test.expected.size_changed) << test.name;
        EXPECT_EQ(choice.normal_chosen, test.expected.normal_chosen) << test.name;
        EXPECT_EQ(choice.bold_chosen, test.expected.bold_chosen) << test.name;
        EXPECT_EQ(choice.colour_changed, test.expected.colour_changed) << test.name;
        // The sample shows what was chosen.
        EXPECT_EQ(dialog.GetSample().GetSampleFont().GetName().Bytes(),
                  choice.font.GetName().Bytes());
        EXPECT_EQ(dialog.GetSample().GetSampleFont().GetColor(), choice.font.GetColor());
    }
}

TEST_F(FontDialogTest, TheColourListEndsWithTheDefaultColourAndShowsTheFontsColour) {
    // The table's last position is the default colour. The handler below relies on this when it
    // selects kCount - 1.
    EXPECT_EQ(colour_table::ColourAt(colour_table::kCount - 1), svl::kColDefault);
    EXPECT_EQ(colour_table::PositionOf(svl::kColRed), 16);
    svl::Font red = MakeFont(kScalable, 16);
    red.SetColor(svl::Color(svl::kColRed));
    FontDialog dialog(nullptr, red, Catalogue());
    std::vector<std::string> colours;
    int shown = -1;
    driver_.WhenShown(kDialog, [&] {
        colours = Texts(driver_.GetEntries(kColours));
        // Read before the next line selects another entry; afterwards the colour of the given font
        // could no longer be seen here.
        shown = driver_.GetSelectedEntry(kColours);
        driver_.SelectEntry(kColours, colour_table::kCount - 1);
        driver_.Click(kOk);
    });
    dialog.Execute();
    // Stops the test when the count is wrong, since front and back must not be called on an empty
    // vector.
    ASSERT_EQ(colours.size(), colour_table::kCount);
    EXPECT_EQ(colours.front(), "Texto de ventana");
    EXPECT_EQ(colours.back(), "Valores predeterminados");
    EXPECT_EQ(shown, 16);
    EXPECT_EQ(dialog.GetFont().GetColor(), svl::Color(svl::kColDefault));
}

TEST_F(FontDialogTest, AFaceThatWidensItsLettersCannotBeMadeItalicOrBold) {
    // For a text of n letters the fake measures bold italic as 10n for kScalable and 10n + 4 for
    // the others. Bold alone is wider just for kHeavy, so kSlanting keeps its bold and loses
    // italic, and kHeavy loses both.
    struct Case {
        const char* face;
        bool bold_enabled;
        bool italic_enabled;
        std::uint8_t weight;
    } cases[] = {
        {kScalable, true, true, svl::kWeightBold},
        {kSlanting, true, false, svl::kWeightBold},
        {kHeavy, false, false, svl::kWeightNormal},
    };
    for (const Case& test : cases) {
        // Given bold and italic: what the face cannot show is taken off.
        FontDialog dialog(nullptr, MakeFont(test.face, 16, true, true), Catalogue());
        bool bold_enabled = false;
        bool italic_enabled = false;
        bool italic_checked = false;
        driver_.WhenShown(kDialog, [&] {
            bold_enabled = driver_.IsEnabled(kBold);
            italic_enabled = driver_.IsEnabled(kItalic);
            italic_checked = driver_.IsChecked(kItalic);
            driver_.Click(kCancel);
        });
        // Cancel gives 0, where OK gives 1. The styles a face cannot show are gone from the font
        // even so, because they are taken off without any click.
        EXPECT_EQ(dialog.Execute(), 0);
        EXPECT_EQ(bold_enabled, test.bold_enabled) << test.face;
        EXPECT_EQ(italic_enabled, test.italic_enabled) << test.face;
        // A disabled italic box must be unchecked as well, and an enabled one keeps the italic
        // that was given, so one expected value serves both checks.
        EXPECT_EQ(italic_checked, test.italic_enabled) << test.face;
        EXPECT_EQ(dialog.GetFont().IsItalic(), test.italic_enabled) << test.face;
        EXPECT_EQ(dialog.GetFont().GetWeight(), test.weight) << test.face;
    }
}

TEST_F(FontDialogTest, DefaultsDoesNothingAndADoubleClickOnASizeChoosesIt) {
    FontDialog dialog(nullptr, MakeFont(kScalable, 16), Catalogue());
    bool still_shown = false;
    driver_.WhenShown(kDialog, [&] {
        driver_.Click(kDefaults);
        still_shown = driver_.IsVisible(kDialog);
        // 13 points.
        driver_.DoubleClickEntry(kSizes, 4);
    });
    // The double click alone ends the dialog with the result of OK. Position 4 is 13 points, and
    // 13 * 96 / 72 = 17.33 pixels round to 17.
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_TRUE(still_shown);
    EXPECT_EQ(dialog.GetFont().GetHeight(), 17);
    EXPECT_TRUE(dialog.GetChoice().size_changed);
    EXPECT_FALSE(dialog.GetChoice().name_changed);
}

TEST_F(FontDialogTest, AMixedSelectionLeavesTheUnknownListsWithoutASelection) {
    FontDialog dialog(nullptr, MakeFont(kScalable, 16), Catalogue());
    // An empty name and a height of 0 stand for values that differ within the selection, while
    // bold is known.
    dialog.SelectFont(MakeFont("", 0, true, false));
    // Started at 0 so that the -1 expected below can come only from the dialog, not from a handler
    // that never ran.
    int face = 0;
    int size = 0;
    bool bold = false;
    driver_.WhenShown(kDialog, [&] {
        face = driver_.GetSelectedEntry(kFaces);
        size = driver_.GetSelectedEntry(kSizes);
        bold = driver_.IsChecked(kBold);
        driver_.Click(kOk);
    });
    dialog.Execute();
    EXPECT_EQ(face, -1);
    EXPECT_EQ(size, -1);
    EXPECT_TRUE(bold);
    // The empty name does not replace the face the dialog was built with. Bold shows as checked,
    // yet it counts as chosen only when the user clicks it, so both flags stay false.
    EXPECT_EQ(dialog.GetFont().GetName().Bytes(), kScalable);
    EXPECT_FALSE(dialog.GetChoice().name_changed || dialog.GetChoice().bold_chosen);
}

} // namespace
