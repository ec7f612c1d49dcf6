#pragma once

#include "core/dyn_string.h"

// The texts that the import and export tools report, in Windows-1252, by
// their numbers in the tools' string tables. Texts that end in a blank are
// followed by a path and ".".

// 807: a dictionary or LIF file that cannot be opened, and an empty
// dictionary field.
inline constexpr char kLifTextCannotOpen[] = "No fue posible abrir ";

// Import: 808, 810, 811, 816, 817, 818, 819.
inline constexpr char kImportTextNoLexicon[] = "No fue posible abrir l\xE9xico.";
inline constexpr char kImportTextNoReport[] =
    "No fue posible crear archivo de informe.\nLa importaci\xF3n continuar\xE1.";
inline constexpr char kImportTextReportTitle[] =
    "Informe de excepci\xF3n de importaci\xF3n del diccionario de Varnemont Lumivox\n";
inline constexpr char kImportTextNotLanguagePair[] =
    "Las 2 primeras letras en el nombre del diccionario deben indicar la pareja de idiomas.";
inline constexpr char kImportTextCannotDelete[] = "No fue posible borrar ";
inline constexpr char kImportTextReplaceQuestion[] = "Un archivo con este nombre ya existe. \xBF"
                                                     "Desea reemplazar el archivo existente?";
inline constexpr char kImportTextWarningTitle[] = "Mensaje de advertencia";

// Import: the report's line of a line not imported, "Línea 12: " and the
// line as read.
inline constexpr char kImportTextReportLine[] = "L\xEDnea ";
inline constexpr char kImportTextReportLineEnd[] = ": ";

// Export: 808, 809, 810, 811.
inline constexpr char kExportTextCannotCreate[] = "No fue posible crear ";
inline constexpr char kExportTextWriteError[] = "Error al escribir ";
inline constexpr char kExportTextNoReport[] =
    "No fue posible crear archivo de informe.\nLa exportaci\xF3n continuar\xE1.";
inline constexpr char kExportTextReportTitle[] =
    "Informe de excepci\xF3n de exportaci\xF3n del diccionario de Varnemont Lumivox\n";

// 812: the report's date line as a printf format (month, day, year, hour,
// minute). 813, 814: the report's path lines, the path put between the two
// texts.
inline constexpr char kLifReportDateFormat[] = "Fecha: %d/%d/%d  Hora: %d:%d\n";
inline constexpr char kLifReportDictionaryLabel[] = "Diccionario: ";
inline constexpr char kLifReportDictionaryEnd[] = "\n";
inline constexpr char kLifReportLifLabel[] = "Archivo LIF: ";
inline constexpr char kLifReportLifEnd[] = "\n\n";

// Reports `text` followed by `path` and "." through the message hook.
void ReportLifMessage(const char* text, const CDynString& path);
