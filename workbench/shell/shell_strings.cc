/*
 * Looks up the shell's fixed interface texts by number in a small table, taking the first entry
 * that matches.
 */
#include "workbench/shell/shell_strings.h"

#include <array>

namespace {

struct ShellText {
    std::int32_t id;
    const char* text;
};

// The size must equal the number of entries: with fewer than 7, the rest would hold id 0 and a
// null text.
constexpr std::array<ShellText, 7> kTexts = {{
    {kMaxPairsOpenString, "El número máximo de parejas de idiomas está abierto. Intente "
                          "guardar todos los proyectos y reiniciar Lumivox."},
    {kVersionLabelString, " Ver "},
    {kProjectsFilterString, "Proyectos (*.mtp)"},
    {kAllFilesFilterString, "Todos los archivos (*.*)"},
    {kHtmlFilterString, "HTML (*.htm)"},
    {kRtfFilterString, "Rich Text Format (*.rtf)"},
    {kTextFilterString, "Texto (*.txt)"},
}};

} // namespace

CDynString ShellString(std::int32_t id) {
    for (const ShellText& entry : kTexts) {
        if (entry.id == id) {
            return CDynString(entry.text);
        }
    }
    return CDynString();
}
