#pragma once

#include <istream>
#include <ostream>

#include "engine/interface/look_up_holder.h"
#include "engine/interface/mt_api.h"
#include "tools/lvtrans/command_line.h"
#include "tools/lvtrans/document_translation.h"

// Exit statuses of lvtrans.
constexpr int kExitSuccess = 0;
// A sentence's translation set an error, the direction is not installed,
// an option or value name is unknown, a document translation failed, the
// output could not be written, or the engine's data are missing.
constexpr int kExitFailure = 1;
// Bad arguments, or the input cannot be read.
constexpr int kExitUsage = 2;

// Carries out `command` over the engine's interface (--help is the
// program's): lists the directions, prints the engine's name and version,
// lists the options of a direction with their values and defaults
// (--options), translates the document of --document (TranslateDocument,
// document_translation.h), or translates `input` (UTF-8) into `output`
// (UTF-8) line by line, each line sentence by sentence with one Translate
// call a sentence, keeping the blanks between sentences and each line's end
// (LF, CR LF or none). Option and value names of --option are matched in
// any case. Characters that Windows-1252 lacks are carried through
// untranslated in their places, a NUL is read as a blank, and a line that
// is not UTF-8 is read as Windows-1252. Problems and warnings go to
// `errors`, each naming its line; the result is one of the exit statuses
// above.
//
// `output` is standard output: a write to it that fails ends the work at
// once, said in one line (stream_failure.h), and everything written is
// flushed before the answer. An input that fails to be read to its end is
// said in one line too (kExitUsage), after the lines read were translated.
//
// With `lookUps`, the engine's look-ups are held while a document is
// translated and while lines are waiting in `input`; before a read that
// may wait, they are released and `output` is flushed. With `opened`, the
// engine opens the document's files under those names (document_files.h),
// else under those of the command line.
int RunTranslationDriver(MTDocApi& engine, const CommandLine& command, std::istream& input,
                         std::ostream& output, std::ostream& errors,
                         CLookUpHolder* lookUps = nullptr, const DocumentNames* opened = nullptr);
