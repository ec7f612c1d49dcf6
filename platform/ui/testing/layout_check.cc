/*
 * Checks the layout of a shown window against its resource, reports each fault as a line of text,
 * and builds plain dialogs from the resource table to be checked. A check finds the window by key,
 * takes its visible controls with their rectangles in window coordinates, then tests each one
 * alone and each pair once. The layout font has to be set before the dialog is made and shown, and
 * the faults asked for after that, since designed sizes and text widths follow the window's font.
 */
#include "platform/ui/testing/layout_check.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QListWidget>
#include <map>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/mnemonic.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/find_widget.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/widget_text.h"
#include "platform/ui/window_ids.h"

namespace svl::testing {
namespace {

// A control with its rectangle in the coordinates of the checked window, so that controls nested
// at different depths can be compared directly.
struct Placed {
    QWidget* widget;
    ResId key;
    QRect place; // in the window's pixels
};

std::string Name(ResId key) {
    return ResIdName(key);
}

std::string Quoted(const QString& text) {
    return " \"" + text.toStdString() + "\"";
}

// The bottom right of a QRect is its last pixel, not one past it: 10 pixels from 0 end at 9. Equal
// rectangles therefore contain each other, and a control may fill its window completely.
bool Contains(const QRect& outer, const QRect& inner) {
    return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight());
}

// The visible controls of the window, each at its place in the window.
std::vector<Placed> VisibleControls(QWidget& window) {
    std::vector<Placed> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        ResId key;
        if (widget->isWindow() || !widget->isVisible() || !WidgetResId(*widget, key))
            continue;
        controls.push_back(
            {widget, key, QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())});
    }
    return controls;
}

// The controls of the window that stay hidden though nothing hid them: a
// control made after its window was shown shows only when the program
// shows it, and one inside such a control neither. A control the program
// hid on purpose is no fault.
std::vector<ResId> NeverShownControls(QWidget& window) {
    std::vector<ResId> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        ResId key;
        // A window of its own made inside this one (a dialog kept for
        // later) holds its controls itself.
        if (widget->isWindow() || widget->window() != &window || !WidgetResId(*widget, key))
            continue;
        for (const QWidget* step = widget; step != nullptr && step != &window;
             step = step->parentWidget()) {
            // A call to show or hide sets the attribute, so hidden without it means that neither
            // was made. The climb covers the outer widgets too and stops at the first hit, so that
            // a control is listed once.
            if (step->isHidden() && !step->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                controls.push_back(key);
                break;
            }
        }
    }
    return controls;
}

// The window's size as its resource designs it; empty when the resource
// leaves the size to the window.
QSize DesignedSize(const QWidget& window, ResId id) {
    const WindowResource* resource = GetResMgr().FindWindow(id);
    if (resource == nullptr)
        return {};
    // Dialog units scale with the window's own font, so the designed pixel size of a dialog can
    // differ from one layout font to another.
    const Rectangle box = IsInDialogUnits(id)
                              ? DialogUnitsToPixels(resource->rectangle, BaseUnitsOf(window.font()))
                              : resource->rectangle;
    if (box.size.width <= 0 || box.size.height <= 0)
        return {};
    return {box.size.width, box.size.height};
}

std::string Pixels(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

bool IsFrame(const Placed& control) {
    return qobject_cast<QGroupBox*>(control.widget) != nullptr ||
           control.key.type == ResType::kControl;
}

void CheckTexts(const Placed& control, std::vector<std::string>& faults) {
    const QString shown = ShownText(*control.widget);
    if (shown.contains(u'~'))
        faults.push_back(Name(control.key) + Quoted(shown) + " shows a '~'");
    const int width = TextWidthNeeded(*control.widget);
    // Exactly enough room is no fault: a text that needs 80 pixels passes in a control 80 wide and
    // is reported in one of 79.
    if (width > control.place.width())
        faults.push_back(Name(control.key) + Quoted(shown) + ": the text needs " +
                         std::to_string(width) + " pixels across, the control has " +
                         std::to_string(control.place.width()));
    const int height = TextHeightNeeded(*control.widget);
    if (height > control.place.height())
        faults.push_back(Name(control.key) + Quoted(shown) + ": the text needs " +
                         std::to_string(height) + " pixels down, the control has " +
                         std::to_string(control.place.height()));
}

// A list of several entries shows two of its lines at least: one a line
// high has no room to scroll its entries into view, and drops down
// instead.
void CheckList(const Placed& control, std::vector<std::string>& faults) {
    const auto* list = qobject_cast<QListWidget*>(control.widget);
    if (list == nullptr || list->count() < 2)
        return;
    // The first row stands for all of them. With lines of 16 pixels a viewport of 32 passes and
    // one of 31 is a fault; a hint of zero or less gives nothing to measure by.
    const int line = list->sizeHintForRow(0);
    if (line > 0 && list->viewport()->height() < 2 * line)
        faults.push_back(Name(control.key) + " shows one line of its " +
                         std::to_string(list->count()) + " entries");
}

} // namespace

std::string FaultLines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

const char* LayoutFontName(LayoutFont font) {
    return font == LayoutFont::kFixedPitch ? "fixed-pitch font" : "general font";
}

// Defined here to keep QFont out of the header; the destructor of the owner has to stand where
// this type is complete.
struct ScopedLayoutFont::Saved {
    QFont font;
};

// The initializer copies the current font before the body replaces it. Nested instances have to
// end in reverse order, so that each puts back the font it found.
ScopedLayoutFont::ScopedLayoutFont(LayoutFont font)
    : saved_(std::make_unique<Saved>(Saved{QApplication::font()})) {
    QApplication::setFont(QFontDatabase::systemFont(
        font == LayoutFont::kFixedPitch ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont));
}

ScopedLayoutFont::~ScopedLayoutFont() {
    QApplication::setFont(saved_->font);
}

std::vector<std::string> LayoutFaults(ResId id) {
    std::vector<std::string> faults;
    QWidget* window = FindWidget(id);
    if (window == nullptr || !window->isVisible())
        return faults;
    if (qobject_cast<QDialog*>(window) != nullptr &&
        (!window->isWindow() || !window->windowFlags().testFlag(Qt::WindowTitleHint) ||
         window->windowFlags().testFlag(Qt::FramelessWindowHint)))
        faults.push_back(Name(id) + " is no window of its own with a frame and a title");
    if (window->windowTitle().contains(u'~'))
        faults.push_back(Name(id) + Quoted(window->windowTitle()) + " shows a '~' in its title");
    // A dialog opens at least at its designed size, larger where its
    // controls need it; another window may come out somewhat smaller than
    // its resource (its frame shares the screen), but one below two thirds
    // of it is cut short.
    if (const QSize designed = DesignedSize(*window, id); !designed.isEmpty()) {
        if (qobject_cast<QDialog*>(window) != nullptr) {
            if (window->width() < designed.width() || window->height() < designed.height())
                faults.push_back(Name(id) + " is " + Pixels(window->size()) +
                                 " pixels, smaller than its designed " + Pixels(designed));
        } else if (window->width() * 3 < designed.width() * 2 ||
                   window->height() * 3 < designed.height() * 2) {
            // Multiplying by 3 and 2 keeps the two-thirds test in whole numbers. For a designed
            // width of 300, a window of 200 passes, since 600 < 600 is false, and one of 199 is a
            // fault, since 597 < 600.
            faults.push_back(Name(id) + " is " + Pixels(window->size()) +
                             " pixels, far smaller than its designed " + Pixels(designed));
        }
    }
    // These controls are missing from the visible ones gathered next, so they get this one fault
    // and none of the checks below.
    for (const ResId& key : NeverShownControls(*window))
        faults.push_back(Name(key) + " is never shown");
    const std::vector<Placed> controls = VisibleControls(*window);
    // Holds each mnemonic letter with the first control that claimed it.
    std::map<QString, ResId> letters;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Placed& control = controls[i];
        if (control.place.isEmpty())
            faults.push_back(Name(control.key) + " has no room (" + Pixels(control.place.size()) +
                             " pixels)");
        CheckTexts(control, faults);
        CheckList(control, faults);
        if (const QString letter = MnemonicLetter(WidgetText(*control.widget)); !letter.isEmpty()) {
            // emplace keeps an entry already there, so of three controls with one letter the
            // second and the third are reported, both against the first.
            const auto [first, fresh] = letters.emplace(letter, control.key);
            if (!fresh)
                faults.push_back(Name(control.key) + " has the mnemonic letter of " +
                                 Name(first->second) + Quoted(letter));
        }
        if (!Contains(window->rect(), control.place))
            faults.push_back(Name(control.key) + " runs out of its window");
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Placed& other = controls[j];
            // Controls that abut share their border line, one pixel.
            const QRect common = control.place.intersected(other.place);
            // Both directions must share more than one pixel to count. A control 10 wide at x 0
            // ends at 9: a neighbour starting at 9 shares a width of 1 and passes, one starting at
            // 8 shares 2 and goes on to the tests below, if they also share more than one pixel
            // down.
            if (common.width() <= 1 || common.height() <= 1)
                continue;
            // A group box, or a frame the program draws, holds the controls
            // inside it.
            const bool framed = (IsFrame(control) && Contains(control.place, other.place)) ||
                                (IsFrame(other) && Contains(other.place, control.place));
            // A control's own parts (a combo box's field) lie inside it.
            const bool part = control.widget->isAncestorOf(other.widget) ||
                              other.widget->isAncestorOf(control.widget);
            if (!framed && !part)
                faults.push_back(Name(control.key) + " overlaps " + Name(other.key));
        }
    }
    return faults;
}

std::vector<String> ShownTexts(ResId id) {
    std::vector<String> texts;
    QWidget* window = FindWidget(id);
    if (window == nullptr || !window->isVisible())
        return texts;
    // The title goes in even when it is empty, so the first entry for a shown window is its title;
    // controls without text are left out.
    texts.push_back(FromQString(window->windowTitle()));
    for (const Placed& control : VisibleControls(*window))
        if (const QString shown = ShownText(*control.widget); !shown.isEmpty())
            texts.push_back(FromQString(shown));
    return texts;
}

std::vector<ResId> ResourceDialogs() {
    std::vector<ResId> dialogs;
    for (const ResId& id : GetResMgr().GetWindowIds()) {
        if (!id.HasParent() &&
            (id.type == ResType::kModalDialog || id.type == ResType::kModelessDialog))
            dialogs.push_back(id);
    }
    return dialogs;
}

namespace {

std::unique_ptr<Window> MakeControl(Window* dialog, ResId key) {
    // The key is rebuilt from kind and number without its parent part; the dialog is handed to the
    // constructor separately.
    const ResId id{key.type, key.id};
    switch (key.type) {
    case ResType::kPushButton:
        return std::make_unique<PushButton>(dialog, id);
    case ResType::kOKButton:
        return std::make_unique<OKButton>(dialog, id);
    case ResType::kCancelButton:
        return std::make_unique<CancelButton>(dialog, id);
    case ResType::kHelpButton:
        return std::make_unique<HelpButton>(dialog, id);
    case ResType::kRadioButton:
        return std::make_unique<RadioButton>(dialog, id);
    case ResType::kCheckBox:
        return std::make_unique<CheckBox>(dialog, id);
    case ResType::kTriStateBox:
        return std::make_unique<TriStateBox>(dialog, id);
    case ResType::kEdit:
        return std::make_unique<Edit>(dialog, id);
    case ResType::kMultiLineEdit:
        return std::make_unique<MultiLineEdit>(dialog, id);
    case ResType::kFixedText:
        return std::make_unique<FixedText>(dialog, id);
    case ResType::kFixedBitmap:
        return std::make_unique<FixedBitmap>(dialog, id);
    case ResType::kGroupBox:
        return std::make_unique<GroupBox>(dialog, id);
    case ResType::kListBox:
        return std::make_unique<ListBox>(dialog, id);
    case ResType::kComboBox:
        return std::make_unique<ComboBox>(dialog, id);
    case ResType::kScrollBar:
        return std::make_unique<ScrollBar>(dialog, id);
    case ResType::kSpinButton:
        return std::make_unique<SpinButton>(dialog, id);
    case ResType::kControl:
        return std::make_unique<DrawingControl>(dialog, id);
    // A kind without a case here gives null, and the dialog is built without it.
    default:
        return nullptr;
    }
}

} // namespace

// The dialog comes first because each control takes it as its parent. Controls are made in key
// order, and only those directly under the dialog's key. Members are destroyed in reverse order of
// declaration, so the controls go before the dialog they stand in.
ResourceDialog::ResourceDialog(ResId id) : dialog_(std::make_unique<ModelessDialog>(nullptr, id)) {
    for (const ResId& key : GetResMgr().GetWindowIds()) {
        if (key.Parent() == id) {
            if (std::unique_ptr<Window> control = MakeControl(dialog_.get(), key))
                controls_.push_back(std::move(control));
        }
    }
}

// Stands here, where Window is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
ResourceDialog::~ResourceDialog() = default;

void ResourceDialog::Show() {
    dialog_->Show();
}

} // namespace svl::testing
