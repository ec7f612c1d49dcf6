#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/resource.h"

namespace svl {
class Window;
}

// Checks of a shown window's layout, for the layout tests every window
// program runs over the dialogs of its resources.
namespace svl::testing {

// The interface languages of the programs' resources.
inline constexpr const char* kInterfaceLanguages[] = {"es", "en", "fr", "de", "it", "pt"};

// The fonts a layout is checked with: the desktop's general font and its
// fixed-pitch font, whose every character is as wide as the widest.
enum class LayoutFont { kGeneral, kFixedPitch };
inline constexpr LayoutFont kLayoutFonts[] = {LayoutFont::kGeneral, LayoutFont::kFixedPitch};
const char* LayoutFontName(LayoutFont font);

// While it lives, windows made take the font as the application's.
class ScopedLayoutFont {
public:
    explicit ScopedLayoutFont(LayoutFont font);
    ScopedLayoutFont(const ScopedLayoutFont&) = delete;
    ScopedLayoutFont& operator=(const ScopedLayoutFont&) = delete;
    ~ScopedLayoutFont();

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// What is wrong with the shown window of `id`, one line each: a dialog
// that is no window of its own with a frame and a title, a dialog smaller
// than the width or height its resource designs, another window below two
// thirds of them, a control that stays hidden though the program never hid
// it (made after its window was shown), a visible control without room,
// two visible controls that overlap (other than a group box or a frame the
// program draws around a control, or two that abut, sharing one border
// line), a control that runs out of its window, a text wider or taller
// than its control, a list of several entries that shows fewer than two of
// its lines, a '~' shown, two visible controls with one mnemonic letter
// (Alt with it would reach neither at once). Empty when nothing is, or no
// such window shows.
std::vector<std::string> LayoutFaults(ResId window);

// The texts the shown window of `id` shows, as they read (no mnemonic
// mark): its title, then the text of each visible control that has one.
std::vector<String> ShownTexts(ResId window);

// The faults, one a line, for a test's message.
std::string FaultLines(const std::vector<std::string>& faults);

// The dialogs (modal and modeless) of the program's resource table.
std::vector<ResId> ResourceDialogs();

// A dialog made from its resource alone, modeless: every control that the
// table holds under it, of its kind, with its text and at its place.
class ResourceDialog {
public:
    explicit ResourceDialog(ResId id);
    ResourceDialog(const ResourceDialog&) = delete;
    ResourceDialog& operator=(const ResourceDialog&) = delete;
    ~ResourceDialog();

    void Show();

private:
    std::unique_ptr<Window> dialog_;
    std::vector<std::unique_ptr<Window>> controls_;
};

} // namespace svl::testing
