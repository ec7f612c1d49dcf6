#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "morphology/inflection_definitions.h"

// The inflection definitions of a source language read from `fileName`
// with the names of `interfaceLangId`; null when they cannot be made or
// report a status.
std::unique_ptr<CInflectionDefinitions> LoadInflectionDefinitions(std::int32_t sourceLangId,
                                                                  std::int32_t interfaceLangId,
                                                                  const CDynString& fileName);

// Called with the file name before every load; null (the default) for
// none. Tests count the loads through it.
using InflectionDefinitionsLoadHook = void (*)(const CDynString& fileName);
void SetInflectionDefinitionsLoadHook(InflectionDefinitionsLoadHook hook);
