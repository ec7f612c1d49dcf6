/*
 * Holds the interface texts in six languages and finds them by number. A language number is turned
 * into a block base, the base plus a small n gives the resource number, and the lookup subtracts
 * the base again to pick the text from the tables. One function copies the found text into a fixed
 * buffer and another wraps that copy as a string, so both cut at the given size and put an error
 * text in place of a missing string. The tables are constant, so calls share no changing state.
 */
#include "office/hoverly/utility_strings.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace hoverly {
namespace {

// Both ends are included, so a block holds 28 - 3 + 1 = 26 texts. Changing either bound moves or
// resizes every language block, and also the range test in StringResource.
constexpr int kFirstLocalized = 3;
constexpr int kLastLocalized = 28;
using LanguageBlock = std::array<const char*, kLastLocalized - kFirstLocalized + 1>;

// Strings 3 to 28 of each block.
constexpr LanguageBlock kEnglish = {
    "Direction",
    "&Document",
    "&Selection",
    "Translation of ",
    "HOVRLY.HLP",
    "Unable to display pop-up menu.",
    "Host application is currently not available.",
    "There is no text selected for translation.",
    "There is no text available for translation.",
    "Unable to copy text to the Clipboard.",
    "Unable to create temporary file.",
    "Not enough memory to complete the operation.",
    "Unable to open temporary file.",
    "Unable to write into temporary file.",
    "Unable to read temporary file.",
    "Document is no longer available.",
    "Host application is not able to paste text.",
    "Failed to create OLE Server.",
    "Unable to read translation language pairs.",
    "Your selection is too long. Translation will be truncated.",
    "Unable to start print job.",
    "Unable to display Help.",
    "Hoverly is already running.",
    "Unable to start translation.",
    "Unable to create dialog.",
    "Unknown error during translation.",
};

// Position decides the number: index i is string i + 3, so the menu message at index 5 is string
// 8, kNoPopupMenuString. An entry inserted or dropped in the middle shifts all later messages of
// this language.
constexpr LanguageBlock kSpanish = {
    "Dirección ",
    "&Documento",
    "&Selección",
    "Traducción de ",
    "HOVRLY.HLP",
    "Imposible mostrar menú emergente.",
    "Programa host no es disponible ahora.",
    "No hay texto seleccionado a traducir.",
    "No hay texto disponible a traducir.",
    "Imposible copiar texto al portapapeles.",
    "Imposible crear archivo temporario.",
    "No hay suficiente memoria para completar la operación.",
    "Imposible abrir archivo temporario.",
    "Imposible escribir en archivo temporario.",
    "Imposible leer archivo temporario.",
    "Documento no es disponible.",
    "Programa host no puede pegar texto.",
    "No fue posible crear Servidor OLE.",
    "Imposible leer pareja de idiomas de traducción.",
    "La selección es demasiado larga. La traducción será truncada.",
    "Imposible iniciar impresión.",
    "Imposible mostrar Ayuda.",
    "Hoverly ya está  en curso.",
    "Imposible iniciar traducción.",
    "Imposible crear diálogo.",
    "Error desconocido durante la traducción.",
};

// A list shorter than 26 still compiles, and its last pointers are then null; StringResource would
// build a std::string from one of them, which is undefined. Keep the count equal in each language.
constexpr LanguageBlock kGerman = {
    "Richtung",
    "&Dokument",
    "&Auswahl",
    "Übersetzung von ",
    "HOVRLY.HLP",
    "Popup-Menü kann nicht angezeigt werden.",
    "Host-Programm ist zur Zeit nicht verfügbar.",
    "Kein Text wurde zum Übersetzen ausgewählt.",
    "Kein Text ist zum Übersetzen vorhanden.",
    "Text kann nicht in die Zwischenablage kopiert werden.",
    "Temporäre Datei kann nicht angelegt werden.",
    "Nicht genügend Arbeitsspeicher für diese Anwendung.",
    "Temporäre Datei kann nicht geöffnet werden.",
    "Temporäre Datei kann nicht geschrieben werden.",
    "Temporäre Datei kann nicht gelesen werden.",
    "Dokument ist nicht mehr verfügbar.",
    "Host-Programm kann Text nicht einfügen.",
    "OLE-Server konnte nicht erstellt werden.",
    "Übersetzungssprachpaare können nicht gelesen werden.",
    "Ausgewählter Text ist zu lang. Übersetzung wird abgeschnitten.",
    "Druckauftrag kann nicht gestartet werden.",
    "Hilfe kann nicht angezeigt werden.",
    "Hoverly wird bereits ausgeführt.",
    "Übersetzung kann nicht gestartet werden.",
    "Dialog kann nicht erstellt werden.",
    "Unbekannter Fehler beim Übersetzen.",
};

constexpr LanguageBlock kFrench = {
    "Direction ",
    "&Document",
    "&Sélection",
    "Traduction de ",
    "HOVRLY.HLP",
    "Impossible d'afficher menu déroulant.",
    "L'application hôte n'est pas disponible actuellement.",
    "Aucun texte sélectionné pour traduction.",
    "Aucun texte disponible pour traduction.",
    "Impossible de copier texte dans le Presse-papiers.",
    "Impossible de créer le fichier temporaire.",
    "Mémoire insuffisante pour effectuer cette opération.",
    "Impossible d'ouvrir le fichier temporaire.",
    "Impossible d'écrire dans le fichier temporaire.",
    "Impossible de lire le fichier temporaire.",
    "Le document n'est plus disponible.",
    "L'application hôte ne peut pas coller le texte.",
    "Echec de création du Serveur OLE.",
    "Impossible de lire les paires linguistiques de traduction.",
    "Votre sélection est trop longue. La traduction sera tronquée.",
    "Impossible de démarrer le travail d'impression.",
    "Impossible d'afficher Aide.",
    "Hoverly est déjà en cours.",
    "Impossible de démarrer la traduction.",
    "Impossible de créer la boîte de dialogue.",
    "Erreur inconnue pendant la traduction.",
};

constexpr LanguageBlock kItalian = {
    "Direzione ",
    "&Documento",
    "&Selezione",
    "Traduzione di ",
    "HOVRLY.HLP",
    "Impossibile mostrare il menu di scelta rapida.",
    "L'applicazione host non è disponibile.",
    "Il testo per la traduzione non è stato selezionato.",
    "Il testo per la traduzione non è disponibile.",
    "Impossibile copiare il testo negli Appunti.",
    "Impossibile creare file temporaneo.",
    "Memoria insufficiente per completare l'operazione.",
    "Impossibile aprire file temporaneo.",
    "Impossibile scrivere nel file temporaneo.",
    "Impossibile leggere file temporaneo.",
    "Il documento non è più disponibile.",
    "L'applicazione host non può incollare il testo.",
    "Impossibile creare server OLE.",
    "Impossibile leggere le coppie di lingue per la traduzione.",
    "La Vostra selezione è troppo lunga. La traduzione sarà troncata.",
    "Impossibile iniziare il processo di stampa.",
    "Impossibile visualizzare la Guida.",
    "Hoverly è già in esecuzione.",
    "Impossibile iniziare la traduzione.",
    "Impossibile creare il dialogo.",
    "Errore sconosciuto durante la traduzione.",
};

constexpr LanguageBlock kPortuguese = {
    "Direção ",
    "&Documento",
    "Se&leção",
    "Tradução de ",
    "HOVRLY.HLP",
    "Impossível mostrar menu popup.",
    "Programa host não está disponível no momento.",
    "Nenhum texto foi selecionado para tradução.",
    "Não há texto disponível para tradução.",
    "Impossível copiar texto à área de transferência.",
    "Impossível criar arquivo temporário.",
    "Não há memória suficiente para completar esta tarefa.",
    "Impossível abrir arquivo temporário.",
    "Impossível gravar no arquivo temporário.",
    "Impossível ler arquivo temporário.",
    "Documento não está disponível.",
    "Aplicativo host não pode colar texto.",
    "Não foi possível criar Servidor OLE.",
    "Impossível ler pares de idiomas de tradução.",
    "A seleção é grande demais. A tradução será truncada.",
    "Impossível iniciar impressão.",
    "Impossível mostrar Ajuda.",
    "Hoverly já está em andamento",
    "Impossível iniciar tradução.",
    "Impossível criar diálogo.",
    "Erro desconhecido durante a tradução.",
};

struct Block {
    int base;
    const LanguageBlock* texts;
    const char* languageMenu; // 507
    const char* languageName; // 508
};

// The order is Spanish, German, French here but French, Spanish, German in kLanguageItems, so an
// index into one table must not be used in the other. The bases must agree with StringBase and lie
// 1000 apart, the span that StringResource tests.
constexpr Block kBlocks[] = {
    {1000, &kEnglish, "&Language", "English"}, {2000, &kSpanish, "&Idioma", "Español"},
    {3000, &kGerman, "&Sprache", "Deutsch"},   {4000, &kFrench, "&Langue", "Français"},
    {5000, &kItalian, "&Lingua", "Italiano"},  {6000, &kPortuguese, "&Idioma", "Português"},
};

// Strings 501 to 506, the same in every block.
constexpr const char* kLanguageItems[] = {"&English", "&Français", "E&spañol",
                                          "&Deutsch", "&Italiano", "&Português"};

} // namespace

// A new language needs a case here and a row with the same base in kBlocks; with the case alone
// the lookup finds nothing and LoadUiString falls back to its error text.
int StringBase(std::int32_t language) {
    switch (language) {
    case 10:
        return 2000;
    case 7:
        return 3000;
    case 12:
        return 4000;
    case 16:
        return 5000;
    case 22:
        return 6000;
    default:
        return 1000;
    }
}

std::optional<std::string> StringResource(int number) {
    for (const Block& block : kBlocks) {
        const int n = number - block.base;
        // Only one block can pass this test, since the bases lie 1000 apart. For 3507 the English
        // and Spanish blocks give 2507 and 1507 and are skipped, and the German one gives 507,
        // "&Sprache". A bare base such as 2000 gives 1000 and then 0, so it matches no block.
        if (n < 1 || n >= 1000)
            continue;
        if (n == kClassNameString)
            return "HOVERLY";
        if (n == kWindowTitleString)
            return "Hoverly";
        if (n >= kFirstLocalized && n <= kLastLocalized)
            return (*block.texts)[n - kFirstLocalized];
        if (n >= kEnglishItemString && n <= kPortugueseItemString)
            return kLanguageItems[n - kEnglishItemString];
        if (n == kLanguageMenuString)
            return block.languageMenu;
        if (n == kLanguageNameString)
            return block.languageName;
        // The number lies in this block but names no string, for example 1029; no later block
        // could hold it, so the search ends here.
        return std::nullopt;
    }
    return std::nullopt;
}

std::size_t LoadUiString(std::int32_t language, int n, char* buffer, std::size_t size) {
    // Must come before size - 1 below, which would wrap to a huge value for 0 and let the copy run
    // past the buffer.
    if (size == 0)
        return 0;
    const std::optional<std::string> text = StringResource(StringBase(language) + n);
    // Binding to a const reference keeps the temporary string alive to the end of the function, so
    // copied.data() stays valid for the copy.
    const std::string& copied = text.has_value() ? *text : std::string(kGetStringError);
    // One byte is kept for the terminator: "Get String Error" has 16 characters, so a 16-byte
    // buffer gets the first 15.
    const std::size_t length = std::min(copied.size(), size - 1);
    std::memcpy(buffer, copied.data(), length);
    buffer[length] = '\0';
    // A size of 1 also answers 0 for a string that exists, since only the terminator fits.
    return text.has_value() ? length : 0;
}

std::string UiString(std::int32_t language, int n, std::size_t size) {
    std::string buffer(size, '\0');
    LoadUiString(language, n, buffer.data(), size);
    // The length comes from the buffer and not from the answer of LoadUiString, which is 0 for a
    // missing string and would drop the error text copied there. With size 0 the buffer is empty
    // and so is the result.
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

} // namespace hoverly
