#pragma once

// The converter's texts, numbered as in the interchange tools' string
// table. Its report's date line and LIF path line are those of the import
// and export (dicttools/lif_tool_texts.h).

inline constexpr char kForeignCannotCreate[] = "No fue posible crear ";                       // 817
inline constexpr char kForeignSourceNotOpened[] = "Error al abrir diccionario de Parlomate."; // 818
inline constexpr char kForeignCannotRead[] = "Error al leer ";                                // 819
inline constexpr char kForeignWrongSuffix[] = "Sufijo incorrecto para ";                      // 820
inline constexpr char kForeignCannotOpen[] = "No fue posible abrir ";                         // 821
inline constexpr char kForeignReportTitle[] =
    "Parlomate -> Informe de excepción de conversión Dispatchon\n";     // 822
inline constexpr char kForeignReportSourceLabel[] = "Archivo origen: "; // 824
inline constexpr char kForeignReportSourceEnd[] = "\n";
inline constexpr char kForeignReportNotCreated[] =
    "No fue posible crear archivo de informe.\nLa exportación continuará."; // 826
