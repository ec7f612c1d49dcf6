/*
 * Maps a language identifier to the base number of its block of texts and looks up single texts by
 * number. A caller adds a text's offset to what LanguageBase returns and passes the sum to
 * LoadString, so 5000 + 300 gives "Chiudi". The bases lie 1000 apart and the offsets stay below
 * that, which keeps the blocks from overlapping. The OLE message is keyed by its bare number, 100,
 * with no base added, and exists in English only.
 */
#include "buildpeek/buildpeek_strings.h"

#include <map>

namespace buildpeek {
namespace {

constexpr int kEnglishBase = 4000;

// The map is built on the first call and stays for the rest of the run. Its texts are Windows-1252
// bytes. A literal is split after an escape when a hexadecimal digit follows: unsplit, the "b" of
// "ber" would be read as part of \xFC.
const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> texts{
            // The column titles, the close button, the About item and the
            // About box of each language.
            {1100, "Nombre"},
            {1101, "Versi\xF3n"},
            {1102, "&Acerca de Buildpeek..."},
            {1103, "Acerca de Buildpeek"},
            {1104, "Buildpeek versi\xF3n 1.0"},
            {1105, "Copyright (C) Varnemont"},
            {1300, "Cerrar"},
            {1301, "Aceptar"},
            {2100, "Nom"},
            {2101, "Version"},
            {2102, "\xC0 &propos de Buildpeek..."},
            {2103, "\xC0 propos de Buildpeek"},
            {2104, "Buildpeek version 1.0"},
            {2105, "Copyright (C) Varnemont"},
            {2300, "Fermez"},
            {2301, "OK"},
            {3100, "Name"},
            {3101, "Version"},
            {3102, "&Info \xFC"
                   "ber Buildpeek..."},
            {3103, "Info \xFC"
                   "ber Buildpeek"},
            {3104, "Buildpeek Version 1.0"},
            {3105, "Copyright (C) Varnemont"},
            {3300, "Schliessen"},
            {3301, "OK"},
            {4100, "Name"},
            {4101, "Version"},
            {4102, "&About Buildpeek..."},
            {4103, "About Buildpeek"},
            {4104, "Buildpeek Version 1.0"},
            {4105, "Copyright (C) Varnemont"},
            {4300, "Close"},
            {4301, "OK"},
            {5100, "Nome"},
            {5101, "Versione"},
            {5102, "&Informazioni su Buildpeek..."},
            {5103, "Informazioni su Buildpeek"},
            {5104, "Buildpeek versione 1.0"},
            {5105, "Copyright (C) Varnemont"},
            {5300, "Chiudi"},
            {5301, "OK"},
            {6100, "Nome"},
            {6101, "Vers\xE3o"},
            {6102, "&Sobre o Buildpeek..."},
            {6103, "Sobre o Buildpeek"},
            {6104, "Buildpeek vers\xE3o 1.0"},
            {6105, "Copyright (C) Varnemont"},
            {6300, "Fechar"},
            {6301, "OK"},
            {kOleFailedText, "OLE initialization failed.  Make sure that the OLE libraries are the "
                             "correct version."},
        };
        return texts;
    }();
    return table;
}

} // namespace

int LanguageBase(std::int32_t language) {
    // The low byte picks the language and drops the sublanguage bits above it: 0x0410 & 0xFF is
    // 16, so it gets the same block as a plain 16.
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
