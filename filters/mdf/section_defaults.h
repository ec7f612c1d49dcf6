#pragma once

#include "documents/mdf_code_list.h"

// The section definition that the filters' readers start a document with:
// "sv0" (part 1, event and four more numbers 0), "si0" (margins 3600,
// 3600, 23400, 32400 in MDF units), then "sm0", "sa0", "sb0", "sc0", "sd0"
// (1), "se0" and "sf0" with zero arguments.
CMdfCodeList DefaultSectionCodes();
