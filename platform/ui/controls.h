#pragma once

#include <cstdint>

#include "platform/ui/font.h"
#include "platform/ui/window.h"

namespace svl {

class Bitmap;

// A control of a window: made from the window's resource by the control's
// (kind, number), which the window's resource holds (a control is known
// only under its window: ResId::In). It takes the resource's text as its
// label or text and the resource's rectangle as its place. It shows
// whenever its window shows, made before the window showed or after,
// until it is hidden.
class Control : public Window {
public:
    void SetText(const String& text) override;
    String GetText() const override;

    // The size in pixels that `text` takes in the control's font (one line;
    // line ends do not break it; a mnemonic's '~' takes no room).
    Size GetCtrlTextSize(const String& text) const;
    // The least size in pixels that shows the control's whole text with
    // its frame, box or margins; 0 by 0 for a control that shows no text
    // of its own (a field, a list).
    Size CalcMinimumSize() const;
    Window* GetParent() const { return parent_; }
    // The control shows its text in `font` (its face, height and styles).
    void SetControlFont(const Font& font);

protected:
    // `widget` is the control's new toolkit window, made over
    // ContentWidget(parent).
    Control(QWidget* widget, Window* parent, ResId id);
    // Where a control of `parent` sits: a frame window's or a document
    // window's content area, or the window itself.
    static QWidget* ContentWidget(Window* parent);

private:
    Window* parent_;
};

// A button; its click handler runs when the user presses it.
class PushButton : public Control {
public:
    PushButton(Window* parent, ResId id);
    void SetClickHdl(const Link& handler) { click_ = handler; }
    const Link& GetClickHdl() const { return click_; }
    // Runs the click handler.
    virtual void Click();
    // Return presses the button that has the focus, as Space does.
    void KeyInput(const KeyEvent& event) override;

private:
    Link click_;
};

// Without a click handler, ends the modal dialog that holds it with 1.
class OKButton : public PushButton {
public:
    OKButton(Window* parent, ResId id);
    void Click() override;
};

// Without a click handler, ends the modal dialog that holds it with 0.
class CancelButton : public PushButton {
public:
    CancelButton(Window* parent, ResId id) : PushButton(parent, id) {}
    void Click() override;
};

// Its click handler shows the help; the program sets it.
class HelpButton : public PushButton {
public:
    HelpButton(Window* parent, ResId id) : PushButton(parent, id) {}
};

// A button with a checked state: its click handler runs when the user
// clicks it.
class StateButton : public Control {
public:
    void Check(bool check = true);
    bool IsChecked() const;
    void SetClickHdl(const Link& handler) { click_ = handler; }

protected:
    // `button` is a toolkit button, as for Control.
    StateButton(QWidget* button, Window* parent, ResId id);

private:
    Link click_;
};

// A radio button: checking one unchecks the others of the same window.
class RadioButton : public StateButton {
public:
    RadioButton(Window* parent, ResId id);
};

class CheckBox : public StateButton {
public:
    CheckBox(Window* parent, ResId id);
};

// The states of a TriStateBox.
enum class TriState : std::uint8_t { kNoCheck = 0, kCheck = 1, kDontKnow = 2 };

// A check box with a third state, "don't know"; the user's clicks cycle
// through the three.
class TriStateBox : public StateButton {
public:
    TriStateBox(Window* parent, ResId id);
    void SetState(TriState state);
    TriState GetState() const;
};

// A one-line text field.
class Edit : public Control {
public:
    Edit(Window* parent, ResId id);
    // The field's text (the same as SetText and GetText).
    void SetEditText(const String& text) { SetText(text); }
    String GetEditText() const { return GetText(); }
    // Selects the whole text.
    void SelectAll();
    // The clipboard commands on the selection; DeleteForward deletes the
    // selection, or without one the character after the cursor.
    void Cut();
    void Copy();
    void Paste();
    void DeleteForward();
    // Runs when the user changes the text.
    void SetModifyHdl(const Link& handler) { modify_ = handler; }

private:
    Link modify_;
};

// A text field of several lines; its lines end in a line feed. Positions
// count the characters of the text from 0.
class MultiLineEdit : public Control {
public:
    MultiLineEdit(Window* parent, ResId id);
    void SetReadOnly(bool read_only = true);
    // The selection from `start` to `end` (the cursor at `end`); equal
    // positions put the cursor there. Positions past the end stand at it.
    void SetSelection(std::int32_t start, std::int32_t end);
    std::int32_t GetSelectionStart() const;
    std::int32_t GetSelectionEnd() const;
    // Puts `text` in place of the selection; the cursor follows it.
    void ReplaceSelection(const String& text);
    // The clipboard commands on the selection; DeleteForward deletes the
    // selection, or without one the character after the cursor.
    void Cut();
    void Copy();
    void Paste();
    void DeleteForward();
    // Runs whenever the text changes, by the user or by the program.
    void SetModifyHdl(const Link& handler) { modify_ = handler; }

private:
    Link modify_;
};

// A label.
class FixedText : public Control {
public:
    FixedText(Window* parent, ResId id);
};

// A picture.
class FixedBitmap : public Control {
public:
    FixedBitmap(Window* parent, ResId id);
    void SetBitmap(const Bitmap& bitmap);
};

// A frame with a title around other controls of the same window.
class GroupBox : public Control {
public:
    GroupBox(Window* parent, ResId id);
};

// Positions in a list; kListBoxAppend adds at the end, kListBoxEntryNotFound
// answers "none".
constexpr std::uint16_t kListBoxAppend = 0xFFFF;
constexpr std::uint16_t kListBoxEntryNotFound = 0xFFFF;

// How a list box shows its texts: all of them in a list, or the selected
// one in a field whose list drops down when clicked (a combo box without a
// text to type, as high as its field).
enum class ListBoxKind { kList, kDropDown };

// A list of texts of which the user selects one. CalcMinimumSize of a
// drop-down list answers the width that shows its widest entry whole.
class ListBox : public Control {
public:
    ListBox(Window* parent, ResId id, ListBoxKind kind = ListBoxKind::kList);
    // Answers the entry's position.
    std::uint16_t InsertEntry(const String& text, std::uint16_t position = kListBoxAppend);
    void RemoveEntry(std::uint16_t position);
    void Clear();
    std::uint16_t GetEntryCount() const;
    // Empty for a position beyond the end.
    String GetEntry(std::uint16_t position) const;
    std::uint16_t GetEntryPos(const String& text) const;
    void SelectEntryPos(std::uint16_t position, bool select = true);
    std::uint16_t GetSelectEntryPos() const;
    String GetSelectEntry() const;
    // An entry shown with the picture of a Bitmap resource before its text;
    // GetEntryBitmap answers that resource's number (0 for an entry without
    // one, and beyond the end).
    std::uint16_t InsertEntry(const String& text, std::uint16_t bitmap, std::uint16_t position);
    std::uint16_t GetEntryBitmap(std::uint16_t position) const;
    // The entry at `position` takes the text and the bitmap in its place;
    // the selection stays as it is.
    void SetEntry(std::uint16_t position, const String& text, std::uint16_t bitmap);
    // Run when the user selects an entry (SelectEntryPos does not run it),
    // and on a double click.
    void SetSelectHdl(const Link& handler) { select_ = handler; }
    void SetDoubleClickHdl(const Link& handler) { double_click_ = handler; }

private:
    Link select_;
    Link double_click_;
};

// Moves the control into the area of another control (a panel that
// arranges it), keeping its resource key under its window; its position
// is from then on within the container.
void PlaceInside(Window& control, Window& container);

// A text field with a list of texts to choose from. It is as high as its
// field, whatever height its resource or its window gives it (that height
// takes in the list that drops down below the field).
class ComboBox : public Control {
public:
    ComboBox(Window* parent, ResId id);
    std::uint16_t InsertEntry(const String& text, std::uint16_t position = kListBoxAppend);
    void RemoveEntry(std::uint16_t position);
    void Clear();
    std::uint16_t GetEntryCount() const;
    String GetEntry(std::uint16_t position) const;
    std::uint16_t GetEntryPos(const String& text) const;
    void SetSelectHdl(const Link& handler) { select_ = handler; }
    // Run when the user changes the field's text (setting it does not).
    void SetModifyHdl(const Link& handler) { modify_ = handler; }

private:
    Link select_;
    Link modify_;
};

// What moved a scroll bar's thumb.
enum class ScrollType { kDontKnow, kLineUp, kLineDown, kPageUp, kPageDown, kDrag };

// A scroll bar: vertical when its resource's rectangle is taller than wide,
// else horizontal. The thumb stays within the range.
class ScrollBar : public Control {
public:
    ScrollBar(Window* parent, ResId id);
    void SetRange(std::int32_t minimum, std::int32_t maximum);
    std::int32_t GetRangeMin() const;
    std::int32_t GetRangeMax() const;
    void SetThumbPos(std::int32_t position);
    std::int32_t GetThumbPos() const;
    void SetLineSize(std::int32_t size);
    void SetPageSize(std::int32_t size);
    void SetVisibleSize(std::int32_t size);
    // Runs when the user moves the thumb.
    void SetScrollHdl(const Link& handler) { scroll_ = handler; }
    const Link& GetScrollHdl() const { return scroll_; }
    // How the user last moved the thumb.
    ScrollType GetType() const { return type_; }

private:
    Link scroll_;
    ScrollType type_ = ScrollType::kDontKnow;
};

// Two arrow buttons, up and down, with a handler each.
class SpinButton : public Control {
public:
    SpinButton(Window* parent, ResId id);
    void SetUpHdl(const Link& handler) { up_ = handler; }
    void SetDownHdl(const Link& handler) { down_ = handler; }

private:
    Link up_;
    Link down_;
};

} // namespace svl
