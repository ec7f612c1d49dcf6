#include "engine/interface/kept_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char kCat[] = "\xF0\x9F\x90\x88"; // U+1F408, outside Windows-1252
constexpr char kArrow[] = "\xE2\x86\x92";   // U+2192

TEST(ToEngineLine, KeepsWhatWindows1252Lacks) {
    const struct {
        std::string line;
        std::string text;
        std::vector<KeptRun> kept;
        bool utf8;
    } cases[] = {
        {"", "", {}, true},
        {"el ni\xC3\xB1o \xE2\x82\xAC", "el ni\xF1o \x80", {}, true},
        {std::string("The cat ") + kCat + " sleeps.", "The cat \x81 sleeps.", {{kCat}}, true},
        {std::string("cat") + kCat + kArrow + ".",
         "cat\x81.",
         {{std::string(kCat) + kArrow, true, true}},
         true},
        {std::string(kArrow) + " a " + kCat, "\x81 a \x81", {{kArrow}, {kCat}}, true},
        {std::string("a\0b", 3), "a b", {}, true},
        // Bytes that are not UTF-8 are Windows-1252; an undefined one is
        // kept as the control character it stands for.
        {"caf\xE9 \xC3\xA9", "caf\xE9 \xE9", {}, false},
        {"x\x81y", "x\x81y", {{"\xC2\x81", true, true}}, false},
    };
    for (const auto& c : cases) {
        EngineLine line;
        EXPECT_EQ(ToEngineLine(c.line, line), c.utf8) << c.line;
        EXPECT_EQ(line.text, c.text) << c.line;
        EXPECT_EQ(line.kept, c.kept) << c.line;
    }
}

// A blank is added only where a neighbour is not already blank: a tab counts as one, and the ends
// of the text get none.
TEST(SeparateStandIns, BlanksKeepAStandInOffTheWords) {
    EXPECT_EQ(SeparateStandIns("cat\x81."), "cat \x81 .");
    EXPECT_EQ(SeparateStandIns("\x81word\x81"), "\x81 word \x81");
    EXPECT_EQ(SeparateStandIns("a \x81\tb"), "a \x81\tb");
    EXPECT_EQ(SeparateStandIns("plain text"), "plain text");
}

TEST(RestoreKept, PutsTheRunsBackInTheirPlaces) {
    const std::vector<KeptRun> apart = {{kCat}};
    const std::vector<KeptRun> joined = {{kCat, true, true}};
    const std::vector<KeptRun> two = {{kCat}, {kArrow}};
    const UnfoundMarker none;
    const UnfoundMarker brackets{"[", "]"};
    const UnfoundMarker star{"*", ""};
    const struct {
        std::string translation;
        // References to the locals above, which outlive the table.
        const std::vector<KeptRun>& runs;
        const UnfoundMarker& marker;
        std::string restored;
    } cases[] = {
        {"El gato \x81 duerme.", apart, none, std::string("El gato ") + kCat + " duerme."},
        {"ni\xF1o \x81", apart, none, std::string("ni\xC3\xB1o ") + kCat},
        {"gato \x81 .", joined, none, std::string("gato") + kCat + "."},
        {"\x81 come \x81", two, none, std::string(kCat) + " come " + kArrow},
        // The marker of an unfound word goes with the stand-in; other
        // brackets stay.
        {"El [\x81] duerme", apart, brackets, std::string("El ") + kCat + " duerme"},
        {"[x] *\x81", apart, star, std::string("[x] ") + kCat},
        {"[\x81]", apart, none, std::string("[") + kCat + "]"},
        // A stand-in that the translation lost: its run follows at the end;
        // one without a run is dropped.
        {"El gato", two, none, std::string("El gato ") + kCat + " " + kArrow},
        {"\x81 y \x81", apart, none, std::string(kCat) + " y "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RestoreKept(c.translation, c.runs, c.marker), c.restored) << c.translation;
    }
}

} // namespace
