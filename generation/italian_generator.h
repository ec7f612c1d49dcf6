#pragma once

#include "generation/base/target_generator.h"

// The generator of Italian. It answers as the generator base until its own
// rules are built.
class CItalianGenerator : public CTargetGenerator {
public:
    using CTargetGenerator::CTargetGenerator;
};
