#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "platform/ui/ui_string.h"

// Between the engine interface's wide texts, the core library's texts and
// the interface's texts.

// Each character narrowed to a byte; characters above 255 become '.'.
svl::String ToSvString(const CWideString& text);
// Each byte widened.
CWideString FromSvString(const svl::String& text);
// The text narrowed and converted between the character sets 0 (DOS),
// 1 (Windows) and 2 (Macintosh): as a wide text, or as a core text.
CWideString ConvertCharSet(const CWideString& text, int from, int to);
CDynString ConvertedCopy(const CWideString& text, int from, int to);

// The String resource `id` as a core text; empty when the table lacks it.
CDynString ResourceText(std::uint16_t id);

// The first `marker` removed and `argument` put in its place; a text
// without the marker is unchanged.
CDynString ReplaceMarker(const CDynString& text, char marker, const CDynString& argument);
svl::String ReplaceMarkerInSvString(const svl::String& text, char marker,
                                    const svl::String& argument);
