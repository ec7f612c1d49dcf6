/*
 * Gives GetOptionDefault a body, so that an engine may leave it out.
 */
#include "engine/interface/mt_api.h"

std::int32_t CEngineInterface::GetOptionDefault(std::int32_t, std::int32_t) {
    return 0;
}
