#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/frame_bar.h"
#include "workbench/shell/bitmap_button.h"
#include "workbench/shell/hint_list_box.h"
#include "workbench/shell/text_document.h"

class MainWindow;

constexpr svl::ResId kToolBarId{svl::ResType::kWorkWindow, 258};
constexpr std::int32_t kToolBarHeight = 31;
constexpr std::uint16_t kFontNameHintString = 15444;
constexpr std::uint16_t kFontSizeHintString = 15445;

// The commands of the toolbar's buttons that are not menu items: the
// font name and size lists, bold and italic.
constexpr std::uint16_t kFontFormatCommand = 1501;

// The main window's toolbar: fourteen bitmap buttons and the font name and
// size lists, left to right from x 4, y 3, groups 8 pixels apart. The
// lists drop down, each as wide as its widest entry. A click
// on a button gives its command to MainWindow::Command; the lists, bold
// and italic format the text at the caret of the active document window
// (nothing without one).
class ToolBar : public svl::FrameBar {
public:
    // `speech` shows "Decir".
    ToolBar(MainWindow& frame, bool speech);
    ~ToolBar() override;

    // Enables (state 1) or disables (state 3) the button of the command;
    // 1405, 1406 and 1407 are only enabled here; 1501 enables or disables
    // both lists, and disabling it disables bold and italic too.
    void SetButtonState(std::uint16_t command, bool enable);
    // The hint of the command's button; for 1501 those of bold and italic.
    void SetButtonHint(std::uint16_t command, const svl::String& hint);
    // Shows the format at the caret: its name, size (pixels, shown in
    // points) and whether it is bold and italic.
    void ShowFont(const CharacterFormat& format);
    // Fills the size list for the face of `format` and selects its size.
    void ShowFontSizes(const CharacterFormat& format);
    void RepaintButtons();
    // Lets the buttons show their hints, or stops them and hides any
    // bubble (the main window's activation and deactivation).
    void EnableHints();
    void DisableHints();

    BitmapButton* GetButton(std::uint16_t command) const;
    svl::ListBox& GetFontNames() { return *names_; }
    svl::ListBox& GetFontSizes() { return *sizes_; }
    const CharacterFormat& GetShownFont() const { return shown_; }

private:
    struct Entry {
        std::uint16_t command;
        BitmapButton* button;
    };
    void Place(svl::Window& control, bool gapAfter);
    void ApplyFormat(CharacterFormat format, std::uint16_t changes);
    void ChooseName();
    void ChooseSize();
    // Bold and italic as the format has them; a style its face cannot
    // show truly is disabled (font_styles.h).
    void ShowStyleButtons(const CharacterFormat& format);
    void ToggleWeight();
    void ToggleItalic();

    MainWindow& frame_;
    std::vector<std::unique_ptr<BitmapButton>> buttons_;
    std::vector<Entry> entries_;
    std::unique_ptr<HintListBox> names_;
    std::unique_ptr<HintListBox> sizes_;
    ToolButton* bold_ = nullptr;
    ToolButton* italic_ = nullptr;
    std::vector<std::int32_t> size_points_;
    CharacterFormat shown_;
    std::int32_t next_x_ = 4;
    std::int32_t pixels_per_inch_ = 96;
};
