#pragma once

#include <memory>

#include "workbench/shell/language_pair_directory.h"

// The directory of this process's engine: one engine, the engine made and
// started when it does not exist yet, whose pairs are its directions. Null
// when there is no memory for it.
std::unique_ptr<LanguagePairDirectory> MakeEngineDirectory();
