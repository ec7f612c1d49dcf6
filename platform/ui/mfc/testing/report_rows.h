#pragma once

#include <vector>

#include "platform/resource_file/res_id.h"
#include "platform/ui/ui_string.h"

// What the test driver of platform/ui/testing/ cannot read of a report-view
// list (CListCtrl): its column titles and its rows, as the user sees them.
namespace mfc::testing {

struct ReportView {
    std::vector<svl::String> titles;
    // One row of cells per item, in order.
    std::vector<std::vector<svl::String>> rows;
};

// The report-view list of `id`; no titles and no rows when there is none.
ReportView ReportRows(svl::ResId id);

} // namespace mfc::testing
