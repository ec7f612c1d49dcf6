#pragma once

#include "generation/base/target_generator.h"

// The generator of French. It answers as the generator base until its own
// rules are built.
class CFrenchGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;
};
