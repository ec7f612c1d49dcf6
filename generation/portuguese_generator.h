#pragma once

#include "generation/base/target_generator.h"

// The generator of Portuguese. It answers as the generator base until its own
// rules are built.
class CPortugueseGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;
};
