#include "buildpeek/buildpeek_strings.h"

#include <map>

namespace buildpeek {
namespace {

constexpr int kEnglishBase = 4000;
constexpr int kBases[] = {1000, 2000, 3000, 4000, 5000, 6000};

const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> texts{
            {1300, "Cerrar"},
            {2300, "Fermez"},
            {3300, "Schliessen"},
            {4300, "Close"},
            {5300, "Chiudi"},
            {6300, "Fechar"},
            {kOleFailedText, "OLE initialization failed.  Make sure that the OLE libraries are the "
                             "correct version."},
            {kAboutItemText, "&About Buildpeek..."},
        };
        // The lists read alike in every language: the columns keep the
        // English titles rather than none.
        for (const int base : kBases) {
            texts[base + kFirstColumnTitle] = "Name";
            texts[base + kSecondColumnTitle] = "Version";
        }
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
