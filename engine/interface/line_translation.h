#pragma once

#include <cstdint>
#include <string>

#include "engine/interface/kept_text.h"
#include "engine/interface/mt_api.h"

// The marker that the session's option "Unfound Word Marker" puts around a
// word that no dictionary holds, as the engine writes it: none for any
// value but "*" and "[]", and none without the option.
UnfoundMarker SessionUnfoundMarker(MTApi& engine, std::int32_t session);

// `line` translated for `session`, in UTF-8: one engine Translate call for
// each of its sentences (SplitSentences, surface/sentence_split.h, with the
// session's abbreviations), so that the work grows with the line's length.
// The line may hold line ends, which count as blanks. What stands between
// the sentences (blanks, line ends, and kept runs at a sentence's ends,
// which need no translation) is copied as it stood; the kept runs of a
// sentence come back in their places, and a sentence that the engine
// answers with nothing stays as it was. The engine's last error is left in
// the session for the caller to read (`Error`): one failed sentence does
// not stop the others.
std::string TranslateEngineLine(MTApi& engine, std::int32_t session, const EngineLine& line,
                                const UnfoundMarker& marker);
