#pragma once

// Fills MakeGenerator's table of makers (generation/base/make_generator.h)
// with the six language generators: CEnglishGenerator for 1000,
// CSpanishGenerator 1001, CGermanGenerator 1002, CFrenchGenerator 1003,
// CItalianGenerator 1004 and CPortugueseGenerator 1005. The engine calls it
// at start-up before it makes the first word analyzer; calling it again
// changes nothing.
void RegisterTargetGenerators();
