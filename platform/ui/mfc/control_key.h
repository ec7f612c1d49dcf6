#pragma once

#include "platform/resource_file/res_id.h"

namespace mfc {

class CWnd;

// The test driver's key of the control `id` of kind `type` in `parent`.
svl::ResId ControlKeyIn(const CWnd& parent, svl::ResType type, int id);

} // namespace mfc
