/*
 * Checks that a TextFont survives the trip to svl::Font and back, and that ReadInstalledFonts
 * fills the program-wide InstalledFonts list from a device, so that MapFontName can replace a
 * requested name by an installed one. The second test sets up an application, a drawing driver and
 * a frame before it creates the device.
 */
#include "workbench/workspace/text_font_conversion.h"

#include <gtest/gtest.h>

#include "documents/installed_fonts.h"
#include "platform/ui/application.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/window.h"

namespace {

TEST(TextFontConversionTest, AFontCrossesToTheLayerAndBack) {
    TextFont font;
    font.name = "Tms Rmn";
    font.height = 24;
    font.weight = kTextWeightBold;
    font.italic = true;
    font.underline = true;
    font.colour = kTextColourRed;
    const svl::Font layer = ToSvFont(font);
    EXPECT_EQ(layer.GetName(), svl::String("Tms Rmn"));
    EXPECT_EQ(layer.GetWeight(), svl::kWeightBold);
    EXPECT_EQ(layer.GetColor().GetColorName(), svl::kColRed);
    EXPECT_EQ(layer.GetFillColor().GetColorName(), svl::kColWindowWorkspace);
    EXPECT_EQ(layer.GetAlign(), svl::FontAlign::kBaseline);
    EXPECT_EQ(FromSvFont(layer), font);
    // The normal weight 1 of the attributes is the layer's normal.
    font.weight = kTextWeightNormal;
    EXPECT_EQ(ToSvFont(font).GetWeight(), svl::kWeightNormal);
}

TEST(TextFontConversionTest, TheInstalledFontsComeFromTheFirstDevice) {
    svl::Application application;
    svl::testing::DrawingDriver drawing;
    constexpr svl::ResId frame_id{svl::ResType::kWorkWindow, 600};
    svl::WorkWindow frame(nullptr, frame_id);
    svl::DrawingControl device(&frame, svl::ResId{svl::ResType::kControl, 1}.In(frame_id));
    ReadInstalledFonts(device);
    const InstalledFonts& fonts = InstalledFonts::Program();
    ASSERT_EQ(fonts.GetNames().size(), 3u);
    EXPECT_EQ(fonts.GetDefaultIndex(), 0u);
    // The two requests cover both directions of a partial match: the installed "Arial" begins the
    // requested "Arial Narrow", while the requested "Tms" begins the installed "Tms Rmn".
    CDynString name("Arial Narrow");
    MapFontName(name);
    EXPECT_EQ(name, CDynString("Arial"));
    name = "Tms";
    MapFontName(name);
    EXPECT_EQ(name, CDynString("Tms Rmn"));
}

} // namespace
