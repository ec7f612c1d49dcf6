#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/geometry.h"
#include "platform/ui/key_event.h"
#include "platform/ui/print_target.h"
#include "platform/ui/resource.h"
#include "platform/ui/ui_string.h"

namespace svl::testing {

// A message box as it was shown.
struct ShownBox {
    std::int32_t bits = 0;
    String text;
    String title;
};

// A window of the layer as it was shown: its key and its title then.
struct ShownWindow {
    ResId id;
    String title;
};

// A file dialog as it was shown: its title, the names of its filters and
// the one chosen.
struct ShownFileDialog {
    String title;
    std::vector<String> filters;
    String current_filter;
};

// An answer to a print or page set-up dialog: kRetOk with the number of
// copies to print, or kRetCancel.
struct PrintAnswer {
    std::int32_t answer = 0;
    int copies = 1;
};

// Drives the program's real windows as a user would, for tests that run
// with QT_QPA_PLATFORM=offscreen: finds windows and controls by resource
// key, clicks, types, reads; answers message boxes from a queue and logs
// every box and window shown; answers file and print dialogs from queues;
// moves the layer's clock; keeps every print job away from the system's
// printers. Make it after the application object.
class UiDriver {
public:
    UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;
    ~UiDriver();

    // Message boxes take the queued answers in order (kRetOk, kRetYes, ...);
    // a box with none left is closed, as with its close box. The toolkit's
    // own boxes (a file dialog's "replace it?") are answered and logged
    // too, with bits 0.
    void QueueAnswer(std::int32_t answer);

    // File dialogs take the queued answers in order: a name (engine text,
    // a full path or one relative to the dialog's directory) typed and
    // confirmed as a user would, or a cancel. A dialog with none left is
    // cancelled; one that refuses a name (an open dialog's missing file, a
    // save dialog's existing file not to be replaced) takes the next.
    void QueueFile(const String& path);
    void QueueFileCancel();
    const std::vector<ShownFileDialog>& FileDialogs() const;

    // While the driver lives the system has no default printer and nothing
    // reaches a real printer. UsePdfPrinter gives it a default printer of
    // that name whose jobs become the PDF files "job-<n>.pdf" in
    // `directory`; PrintedFiles lists those that were ended, in order.
    void UsePdfPrinter(const std::string& directory, const String& name = "PDF");
    const std::vector<std::string>& PrintedFiles() const;
    // The jobs that started while the driver lives, in order, each with
    // its pages and the texts drawn on each (Printer::DrawText): the
    // recording print target, whatever printer the job went to.
    const std::vector<PrintedJob>& RecordedJobs() const;
    // Print and page set-up dialogs take the queued answers in order; one
    // with none left is cancelled.
    void QueuePrintAnswer(std::int32_t answer, int copies = 1);
    const std::vector<ShownBox>& Boxes() const;
    const std::vector<ShownWindow>& ShownWindows() const;
    // Runs `action` once from the event loop, after the window of `id` is
    // next shown.
    void WhenShown(ResId id, std::function<void()> action);
    // Runs `action` once from the event loop for each window of the layer
    // shown from now on that no WhenShown action waits for, with its key;
    // an empty action ends that.
    void WhenAnyShown(std::function<void(ResId)> action);

    bool Exists(ResId id) const;
    bool IsVisible(ResId id) const;
    bool IsEnabled(ResId id) const;
    bool IsMaximized(ResId id) const;
    String GetTitle(ResId id) const;
    // The text a control shows: a button's or label's caption, a field's
    // text, a group's title.
    String GetText(ResId id) const;
    // Whether a check box or radio button is checked.
    bool IsChecked(ResId id) const;

    // False when no such window exists.
    bool Click(ResId id);
    // Types the text key by key; characters beyond ASCII go as key events
    // that carry the character.
    bool TypeText(ResId id, const String& text);
    // Types UTF-8 text as a keyboard of any layout does: each character a
    // key event that carries it, those Windows-1252 lacks included.
    bool TypeUnicode(ResId id, const std::string& utf8);
    // Commits UTF-8 text as an input method does when a dead key or a
    // compose sequence ends.
    bool CommitText(ResId id, const std::string& utf8);
    // Presses and releases the key (a layer code with its modifier bits) in
    // the window, as a user does in the window that has the focus; its
    // window becomes the active one first. A mnemonic's button (Alt and
    // the letter) is clicked before it returns.
    bool PressKey(ResId id, KeyCode key);
    // Types the text, and presses the key, as a user does at the keyboard
    // with the window that holds `id` in front: it becomes the active
    // window first, and the keys go to whatever control has the focus in
    // it. False when no control of that window has the focus.
    bool TypeAtFocus(ResId id, const String& text);
    bool PressKeyAtFocus(ResId id, KeyCode key);
    // The key of the control that has the focus (of the control a field
    // belongs to, such as a combo box's); false when no window of the
    // layer has it.
    bool GetFocus(ResId& id) const;
    // Selects the entry at `position` of a list (a drop-down list too), as
    // a click on it does.
    bool SelectEntry(ResId id, int position);
    // Double-clicks the entry at `position` of a list: it is selected,
    // then the list's double-click handler runs.
    bool DoubleClickEntry(ResId id, int position);
    // Moves a scroll bar as the user does: a line or a page (the position
    // is then ignored), or a drag of the thumb to `position`. The bar's
    // handler has run when it returns.
    bool Scroll(ResId id, ScrollType type, std::int32_t position = 0);
    // The entries of a list, in order; none when there is no such list.
    std::vector<String> GetEntries(ResId id) const;
    // The position of a list's selected entry; -1 when none is selected.
    int GetSelectedEntry(ResId id) const;
    // Puts the text on the clipboard, as copying it in another program does.
    void SetClipboardText(const String& text);
    // Brings the window to the front as a click on its title does: a
    // document window becomes its frame's active one. The events that
    // follow are handled before it returns.
    bool Activate(ResId id);
    // Whether the window that holds `id` is the active one, as the system
    // makes a window active when it shows: on a display with a window
    // manager, waits up to two seconds for it to say so. Nothing is
    // activated meanwhile.
    bool IsActive(ResId id) const;
    // Closes the window as its close box does.
    bool Close(ResId id);
    // Maximises the window as its title bar's button does: a document
    // window fills its frame. The events that follow are handled before
    // it returns.
    bool Maximize(ResId id);
    // Moves a top-level window to `position` (screen pixels) as dragging
    // its title bar does. The events that follow are handled before it
    // returns.
    bool MoveWindow(ResId id, Point position);
    // While the driver lives the layer's clock stands still: timers and idle
    // handlers run only when the test moves it on. AdvanceClock moves it by
    // `milliseconds`, calling each timer that falls due at its own time, in
    // order, and handling the events each call posts.
    void AdvanceClock(std::uint64_t milliseconds);
    std::uint64_t Now() const;

    // Mouse input over the window at `position` (its own pixels, outside
    // it when it holds the mouse): the left button pressed or released, or
    // the pointer moved there (the system's pointer moves with it, so
    // Pointer::GetPosPixel follows). The events are handled before it
    // returns.
    bool MouseDown(ResId id, Point position);
    bool MouseUp(ResId id, Point position);
    bool MouseMove(ResId id, Point position);
    // Whether a bubble of help text is shown, and its text.
    bool IsBubbleShown() const;
    String GetBubbleText() const;

    // The application window's menu bar as text (Menu::Dump): each item
    // with its popup's items nested below it; empty without a menu bar.
    std::string MenuTree() const;
    // Opens the popup of the menu bar item `barItem`, chooses its item `id`
    // as a click does (0 chooses nothing) and closes it; false when the bar
    // has no such popup.
    bool ChooseMenuItem(std::uint16_t barItem, std::uint16_t id);

    // The warning beeps (Sound::Beep) and the times the program slept
    // waiting for events (Application::WaitForEvents) since the driver was
    // made.
    std::uint32_t BeepCount() const;
    std::uint32_t EventWaitCount() const;
    // From now on every text given to the control of `id` (Control::SetText)
    // is kept, in order; WatchedTexts answers them.
    void WatchText(ResId id);
    std::vector<String> WatchedTexts(ResId id) const;

    // Writes a picture of the window (PNG), for a failing test.
    bool Grab(ResId id, const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace svl::testing
