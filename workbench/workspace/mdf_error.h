#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// Reports of document conversion results: the MDF_ codes of
// documents/mdf_status.h and the codes of the filters and the selector.

// Where a report goes.
enum class MdfErrorOutput : std::uint8_t {
    kNone = 0,        // not shown
    kMessageHook = 1, // a warning to the message hook: the conversion went on
    kErrorBox = 2,    // an error box: the conversion failed
};

struct MdfErrorReport {
    CDynString text;
    MdfErrorOutput output = MdfErrorOutput::kNone;
};

// The report of `code` (String resources; lines joined by line feeds).
//
// The user form: a heading by range (1 and 2 19000 "a slight error", 500
// to 569 19001 "a serious error", none for other codes) and a line with
// the explanation (1 19010, 500 19040, 501 to 568 by the code, codes
// without one of their own 19030 "Error interno"; 512 and every other code
// 19003 "Error desconocido"). Code 1 goes to the message hook, 500 to 569
// to a box, any other code nowhere.
//
// The developer form: 19002 (the format error and "Código:"), a blank and
// the code's MDF_ name (19003 for a code without one). Codes 1 and 2 go to
// the message hook, 500 to 569 to a box, any other code nowhere.
//
// Code 0 (success) has no report.
MdfErrorReport MdfErrorText(std::int32_t code, bool developer);

// The MDF_ name of a code that has one (1, and 500 to 568 but 512); null
// for any other code.
const char* MdfErrorName(std::int32_t code);

// True for the codes of a failed conversion, 500 to 569.
bool IsMdfFailure(std::int32_t code);

// Sends MdfErrorText of `code` where it goes: to the message hook, or in
// an error box over the main window. The developer form when the command
// line holds "DEVELOP".
void ShowMdfError(std::int32_t code);
