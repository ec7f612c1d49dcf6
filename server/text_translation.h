#pragma once

#include <cstdint>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

// A client's `text` (UTF-16) translated for the engine session `session`,
// as lvtrans translates a line (TranslateEngineLine,
// engine/interface/line_translation.h): one engine `Translate` call for
// each sentence, so that the work grows with the length of the text, not
// its square; the blanks and line ends between the sentences as they
// stood; the characters that Windows-1252 has converted both ways, and
// each run of those it lacks carried through untranslated in its place.
// A sentence that the engine answers with nothing stays as it was; a
// sentence that fails leaves its error in the session (`Error`) and the
// others are translated all the same.
CWideString TranslateClientText(MTApi& engine, std::int32_t session, const CWideString& text);
