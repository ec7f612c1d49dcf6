#pragma once

#include <vector>

#include "platform/resource_file/res_id.h"
#include "platform/ui/ui_string.h"

// What the test driver of platform/ui/testing/ cannot read of the face's
// windows: the texts of a list box, as the user sees them.
namespace mfc::testing {

// The texts of the list box of `id`, in order; empty when there is none.
std::vector<svl::String> ListEntries(svl::ResId id);

} // namespace mfc::testing
