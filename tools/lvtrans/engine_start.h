#pragma once

#include "engine/translation_engine.h"

// Starts the translation engine (GetTranslationEngine) with the reports of
// its start-up held back, and from then on has the engine's reports written
// to standard error in UTF-8, one a line. Null when the engine could not be
// made, which one line says.
//
// When the start found no direction, the engine's data are missing (the
// program was copied without its run directory) or cannot be loaded: one
// line on standard error says so and names the directory where the engine
// looked, in place of the engine's own reports, and `dataFound` is false.
// Otherwise the reports held back are written.
CEngineInterface* StartEngine(bool& dataFound);
