/*
 * Checks the text built for a table error code, in a user form and a developer form. The fixture
 * loads the strings the text is put together from, and one table of cases gives a subject, a code
 * and a form with the exact text expected. Known codes get a head and a detail; the others get the
 * head alone or a number.
 */
#include "workbench/shell/table_error.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/resource.h"

namespace {

// The percent sign marks where the subject's name goes. It opens two of the heads but stands
// inside the unknown one.
constexpr const char kDeveloperHead[] = "% Error en la base de datos: ";
constexpr const char kUnknownHead[] = "Error en la base de datos % desconocido: ";
constexpr const char kKnownHead[] = "% Error en la base de datos.";
constexpr const char kRecordMissing[] = "No se encontró el registro de la base de datos.";
constexpr const char kInternal[] = "Error interno de la base de datos.";
constexpr const char kLocking[] = "Error al bloquear/desbloquear registros.";
constexpr const char kReserved[] = "Nombre del diccionario reservado.";

class TableErrorTest : public testing::Test {
protected:
    TableErrorTest() {
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetString(19100, "Diccionario");
        resources.SetString(19101, "Conjunto de reglas");
        resources.SetString(19110, kDeveloperHead);
        resources.SetString(19111, kUnknownHead);
        resources.SetString(19112, kKnownHead);
        resources.SetString(19118, kRecordMissing);
        resources.SetString(19124, kInternal);
        resources.SetString(19116, kLocking);
        resources.SetString(19125, kReserved);
    }
};

// The subject is 0 for the dictionary or the string id of a name, such as 19101. Subject 7 has no
// string, so its text starts with an empty name.
struct Case {
    std::int32_t subject;
    std::int16_t code;
    bool developer;
    std::string text;
};

TEST_F(TableErrorTest, EachCodeGetsItsHeadAndDetailInBothForms) {
    // The line break after the user head is not part of the resource string; the code under test
    // has to add it.
    const std::string user = "Diccionario Error en la base de datos.\n";
    const std::string unknown = "Error en la base de datos Diccionario desconocido: ";
    const std::string developer = "Diccionario Error en la base de datos: ";
    // Codes 0 and 34 give no text in either form. The number after an unknown head is the code
    // less 100: 104 gives 4, 48 gives -52 and -5 gives -105. In the developer form that unknown
    // text follows the developer head instead of replacing it.
    const Case kCases[] = {
        {0, 0, false, ""},
        {0, 34, false, ""},
        {0, 0, true, ""},
        {0, 34, true, ""},
        {0, 40, false, user + kRecordMissing},
        {0, 2, false, user + kInternal},
        {0, 35, false, user + kLocking},
        {0, 48, false, user + kReserved},
        {0, 1, false, user},
        {0, 75, false, user},
        {0, -1, false, user},
        {0, 104, false, unknown + "4"},
        {0, -5, false, unknown + "-105"},
        {0, 3, true, developer + "TBL_RECNOTFOUND"},
        {0, 47, true, developer + "TBL_BAD_DELETE_PARAMETERS"},
        {0, 48, true, developer + unknown + "-52"},
        {0, 1, true, developer + unknown + "-99"},
        {0, 104, true, developer + unknown + "4"},
        {19101, 40, false,
         "Conjunto de reglas Error en la base de datos.\n" + std::string(kRecordMissing)},
        {19101, 3, true, "Conjunto de reglas Error en la base de datos: TBL_RECNOTFOUND"},
        {7, 40, false, " Error en la base de datos.\n" + std::string(kRecordMissing)},
    };
    for (const Case& row : kCases) {
        EXPECT_EQ(std::string(TableErrorText(row.subject, row.code, row.developer).GetStr()),
                  row.text)
            << row.subject << " " << row.code << (row.developer ? " developer" : " user");
    }
}

} // namespace
