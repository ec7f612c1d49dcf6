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

// Installs the maker of the generator of `language` (1000 to 1005; other
// codes are ignored) in the table of makers. The language generators live
// above this library, which fills the table through one explicit call
// (RegisterTargetGenerators, generation/register_generators.h) that the
// engine makes at start-up. Null, as before any installation, makes the
// base generator.
void SetGeneratorMaker(std::int32_t language, GeneratorMaker maker);
// The maker installed for `language`; null for none and for other codes.
GeneratorMaker GetGeneratorMaker(std::int32_t language);

// The generator of `language` with count 1, made by its installed maker;
// a non-zero status of the generator moves into the reference (the
// generator's own is cleared), which holds the generator even then. An
// empty reference with status 3000 for a language outside 1000 to 1005 and
// when memory runs out.
CTargetGeneratorRef MakeGenerator(CDictionaryList* dictionaries, CTableFile* tableFile,
                                  std::int32_t language);
