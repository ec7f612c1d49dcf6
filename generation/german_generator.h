#pragma once

#include "generation/base/target_generator.h"

// The generator of German. It answers as the generator base until its own
// rules are built.
class CGermanGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;
};
