/*
 * Converts text between the layer's Windows-1252 bytes and the toolkit's UTF-16, going through
 * UTF-8 in both directions.
 */
#include "platform/ui/qt_text.h"

#include <string>
#include <vector>

#include "platform/system_name.h"

namespace svl {

QString ToQString(const String& text) {
    const std::string utf8 = platform::SystemText(text.Bytes());
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

String FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::string bytes;
    std::vector<std::string> lacking;
    platform::Windows1252TextKeeping(utf8.toStdString(), '?', bytes, lacking);
    return String(std::move(bytes));
}

bool HasWindows1252Form(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::string bytes;
    std::vector<std::string> lacking;
    // A failed conversion and a non-empty list of lacking characters both count as having no form;
    // the converted bytes are discarded.
    return platform::Windows1252TextKeeping(utf8.toStdString(), '?', bytes, lacking) &&
           lacking.empty();
}

} // namespace svl
