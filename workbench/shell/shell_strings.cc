#include "workbench/shell/shell_strings.h"

#include <array>

namespace {

struct ShellText {
    std::int32_t id;
    const char* text;
};

constexpr std::array<ShellText, 2> kTexts = {{
    {kMaxPairsOpenString, "El número máximo de parejas de idiomas está abierto. Intente "
                          "guardar todos los proyectos y reiniciar Lumivox."},
    {kVersionLabelString, " Ver "},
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
