#pragma once

#include "generation/base/target_generator.h"

// The generator of English. It answers as the generator base until its own
// rules are built.
class CEnglishGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;
};
