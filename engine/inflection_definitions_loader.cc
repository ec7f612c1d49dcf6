/*
 * Makes the inflection definitions of one file and hands them over only when they report status 0,
 * after telling an optional hook of the load.
 */
#include "engine/inflection_definitions_loader.h"

#include <new>

namespace {

InflectionDefinitionsLoadHook& LoadHook() {
    static InflectionDefinitionsLoadHook hook = nullptr;
    return hook;
}

} // namespace

std::unique_ptr<CInflectionDefinitions> LoadInflectionDefinitions(std::int32_t sourceLangId,
                                                                  std::int32_t interfaceLangId,
                                                                  const CDynString& fileName) {
    if (LoadHook() != nullptr) {
        LoadHook()(fileName);
    }
    // Only a failed allocation of the object itself gives null here; an exception from the
    // constructor would still reach the caller.
    std::unique_ptr<CInflectionDefinitions> definitions(
        new (std::nothrow) CInflectionDefinitions(sourceLangId, interfaceLangId, fileName));
    if (definitions != nullptr && definitions->GetStatus() != 0) {
        definitions.reset();
    }
    return definitions;
}

void SetInflectionDefinitionsLoadHook(InflectionDefinitionsLoadHook hook) {
    LoadHook() = hook;
}
