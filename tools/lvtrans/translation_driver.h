#pragma once

#include <istream>
#include <ostream>

#include "engine/interface/mt_api.h"
#include "tools/lvtrans/command_line.h"

// Exit statuses of lvtrans.
constexpr int kExitSuccess = 0;
// A line's translation set an error, the direction is not installed, an
// option or value name is unknown, or the input holds a character that
// Windows-1252 lacks.
constexpr int kExitFailure = 1;
// Bad arguments, or the input file cannot be read.
constexpr int kExitUsage = 2;

// Carries out `command` over the engine's interface: lists the directions,
// or translates `input` line by line (one Translate call a line, in UTF-8
// on both sides) into `output`. Problems go to `errors`, each naming its
// line; the result is one of the exit statuses above.
int RunTranslationDriver(MTApi& engine, const CommandLine& command, std::istream& input,
                         std::ostream& output, std::ostream& errors);
