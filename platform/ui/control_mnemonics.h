#pragma once

#include <QObject>

// The mnemonic of a button in a document window goes before the menu bar's
// of the same letter ("~Aceptar" before "~Archivo"), as the window handles
// its controls' letters before the menu bar sees the key. The toolkit
// finds the two ambiguous and only moves the focus to the button; this
// filter of the application clicks it. Included by the layer's sources
// only.
namespace svl {

class ControlMnemonics : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace svl
