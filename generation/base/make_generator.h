#pragma once

#include <cstdint>

#include "generation/base/target_generator_ref.h"

class CDictionaryList;
class CTableFile;

// Makes the generator of a language, 1000 to 1005: a new object (null when
// memory runs out) whose count is 1, constructed from the arguments as
// CTargetGenerator's constructor takes them.
using GeneratorMaker = CTargetGenerator* (*)(CDictionaryList* dictionaries, CTableFile* tableFile,
                                             std::int32_t language);

// Installs the maker of the language generators, which live above this
// library; the engine installs it at start-up. Null, as before any
// installation, makes the base generator for every language.
void SetGeneratorMaker(GeneratorMaker maker);

// The generator of `language` with count 1, made by the installed maker;
// a non-zero status of the generator moves into the reference (the
// generator's own is cleared), which holds the generator even then. An
// empty reference with status 3000 for a language outside 1000 to 1005 and
// when memory runs out.
CTargetGeneratorRef MakeGenerator(CDictionaryList* dictionaries, CTableFile* tableFile,
                                  std::int32_t language);
