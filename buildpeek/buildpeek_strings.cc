#include "buildpeek/buildpeek_strings.h"

#include <map>

namespace buildpeek {
namespace {

constexpr int kEnglishBase = 4000;

const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> texts{
            // The column titles and the close button of each language.
            {1100, "Nombre"},
            {1101, "Versi\xF3n"},
            {1300, "Cerrar"},
            {2100, "Nom"},
            {2101, "Version"},
            {2300, "Fermez"},
            {3100, "Name"},
            {3101, "Version"},
            {3300, "Schliessen"},
            {4100, "Name"},
            {4101, "Version"},
            {4300, "Close"},
            {5100, "Nome"},
            {5101, "Versione"},
            {5300, "Chiudi"},
            {6100, "Nome"},
            {6101, "Vers\xE3o"},
            {6300, "Fechar"},
            {kOleFailedText, "OLE initialization failed.  Make sure that the OLE libraries are the "
                             "correct version."},
            {kAboutItemText, "&About Buildpeek..."},
        };
        return texts;
    }();
    return table;
}

} // namespace

int LanguageBase(std::int32_t language) {
    switch (language & 0xFF) {
    case 7:
        return 3000;
    case 10:
        return 1000;
    case 12:
        return 2000;
    case 16:
        return 5000;
    case 22:
        return 6000;
    default:
        return kEnglishBase;
    }
}

std::string LoadString(int id) {
    const auto found = Table().find(id);
    return found == Table().end() ? std::string() : found->second;
}

} // namespace buildpeek
