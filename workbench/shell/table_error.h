#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// Subjects of a table error: the dictionary (string 19100 names it) and
// the rule set (string 19101).
constexpr std::int32_t kDictionarySubject = 0;
constexpr std::int32_t kRuleSetSubject = 19101;

// The text of a failure of the dictionary store's tables (`code`, a table
// status code of dictionary/table_status.h: 2 to 47, 48 a reserved name,
// above 100 a keyed-file manager code plus 100) about `subject` (any other
// subject names nothing). Empty for 0 and 34 (a lock that was not held),
// which are no failures to show.
//
// The user form: "% Error en la base de datos." and a line feed for -1 to
// 100, else "Error en la base de datos % desconocido: " and code - 100;
// then, for 2 to 48, a plain explanation. The developer form: "% Error en
// la base de datos: " and the code's TBL_ name for 2 to 47, else the user
// form's second head text and code - 100. '%' is the subject's name.
CDynString TableErrorText(std::int32_t subject, std::int16_t code, bool developer);

// TableErrorText in an error box over the main window; the developer form
// when the command line holds "DEVELOP". Nothing for 0 and 34.
void ShowTableError(std::int32_t subject, std::int16_t code);
