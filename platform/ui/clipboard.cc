/*
 * Passes plain text between the program's strings and the desktop clipboard; without a clipboard
 * copying does nothing, and without text pasting gives an empty string.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/ui/qt_text.h"

namespace svl {

void Clipboard::CopyString(const String& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQString(text));
}

String Clipboard::PasteString() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return {};
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr || !data->hasText())
        return {};
    return FromQString(data->text());
}

std::uint32_t Clipboard::GetDataLen() {
    // Counts the bytes of the converted string, reading the clipboard anew each time.
    return static_cast<std::uint32_t>(PasteString().Bytes().size());
}

} // namespace svl
