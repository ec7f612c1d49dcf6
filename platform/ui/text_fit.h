#pragma once

class QWidget;

// Controls whose texts (a translation, a text the program sets) are wider
// than the resource made them: the layer widens them into the free space of
// their window, never over a neighbour. Included by the layer's sources and
// its test driver only.
namespace svl {

// The width a button, check box, radio button, label or group box needs to
// show its whole text, a drop-down list its widest entry; 0 for a control
// that shows no text of its own.
int TextWidthNeeded(const QWidget& control);
// The height it needs for its text's lines; 0 as above.
int TextHeightNeeded(const QWidget& control);

// Widens the control, when its text does not fit, as far as the text needs
// and the free space to its right allows: up to its window's edge, inside
// a group box around it, and short of every visible control beside it.
void FitControlText(QWidget& control);
// FitControlText for each visible control of the window (each widget
// that carries a control's resource key).
void FitControlTexts(QWidget& window);

} // namespace svl
