#pragma once

#include <QString>

#include "platform/ui/ui_string.h"

// The one place where the layer's Windows-1252 text meets the toolkit's
// UTF-16 text. Included by the layer's sources only.
namespace svl {

QString ToQString(const String& text);
// Characters that Windows-1252 lacks become '?'.
String FromQString(const QString& text);
// Whether every character of the text has a Windows-1252 form.
bool HasWindows1252Form(const QString& text);

} // namespace svl
