#pragma once

// The converter's texts, numbered as in the interchange tools' string table.

inline constexpr const char kForeignCannotCreate[] = "No fue posible crear "; // 817
inline constexpr const char kForeignSourceNotOpened[] =
    "Error al abrir diccionario de Parlomate.";                                // 818
inline constexpr const char kForeignCannotRead[] = "Error al leer ";           // 819
inline constexpr const char kForeignWrongSuffix[] = "Sufijo incorrecto para "; // 820
inline constexpr const char kForeignCannotOpen[] = "No fue posible abrir ";    // 821
inline constexpr const char kForeignReportTitle[] =
    "Parlomate -> Informe de excepción de conversión Dispatchon\n";                  // 822
inline constexpr const char kForeignReportDate[] = "Fecha: %d/%d/%d  Hora: %d:%d\n"; // 823
inline constexpr const char kForeignReportSource[] = "Archivo origen: %s\n";         // 824
inline constexpr const char kForeignReportLif[] = "Archivo LIF: %s\n\n";             // 825
inline constexpr const char kForeignReportNotCreated[] =
    "No fue posible crear archivo de informe.\nLa exportación continuará."; // 826
