#pragma once

#include <cstdint>

#include "dicttools/tool_dialogs/tool_resources.h"
#include "platform/ui/resource.h"

// The tools' windows as the test driver finds them.
inline constexpr svl::ResId kMain{svl::ResType::kModelessDialog, kToolDialogResource};
inline constexpr svl::ResId kConverter{svl::ResType::kModelessDialog, kConverterDialogResource};
inline constexpr svl::ResId kProgress{svl::ResType::kModelessDialog, kProgressDialogResource};

// The control `number` of kind `type` in `window`.
inline svl::ResId In(svl::ResId window, svl::ResType type, std::uint16_t number) {
    return svl::ResId{type, number}.In(window);
}
