#pragma once

#include <QString>

// The interface texts mark a control's mnemonic letter with '~' ("~Aceptar",
// "A~yuda") and write a '~' of their own as "~~"; the toolkit marks it with
// '&' and writes a '&' of its own as "&&". Included by the layer's sources
// only.
namespace svl {

// The toolkit's form of an interface text.
QString ToolkitMnemonics(const QString& text);
// The interface form of a text marked as the toolkit marks it (the MFC
// face's texts are).
QString TildeMnemonics(const QString& text);
// The text as shown, without a mnemonic mark (a label with no control to
// lead to shows its letter plain).
QString WithoutMnemonics(const QString& text);
// The mnemonic letter in lower case; empty when the text marks none.
QString MnemonicLetter(const QString& text);

} // namespace svl
