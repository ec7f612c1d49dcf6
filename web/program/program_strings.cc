/*
 * Keeps the program's fixed texts, among them the file names of its libraries, in one table
 * searched by number, and builds the two messages about a page's save around their address. The
 * texts are Windows-1252, with accented letters written as hex escapes, so their bytes do not
 * depend on the encoding of the source. ProgramString hands out pointers to string literals: they
 * stay valid as long as the program runs, and a caller must not free them.
 */
#include "web/program/program_strings.h"

#include <map>

const char* ProgramString(int id) {
    // Built once, at the first call. A hex escape takes in every hex digit that follows it, so a
    // literal is split where the next letter is one: "\xBF" and "Desea" written together would
    // read the "De" as part of the escape. Keep such splits when editing a text. Numbers must be
    // unique, as the map keeps the first entry of a number and drops a later one. An entry with a
    // bare number has no name in ProgramStringId; browser kinds refer to strings by number,
    // through fields such as `menu_text` and `library`.
    static const std::map<int, const char*> strings = {
        {kAboutItemString, "&Acerca de Pagevox"},
        {kMissingLibraryString, "No se ha encontrado este DLL:  "},
        {kNoTemporaryFileString, "El enlace de Pagevox no pudo crear un archivo temporal."},
        {kHomePageItemString, "&P\xE1gina inicial de Pagevox"},
        {kOnTopItemString, "Siempre &visible"},
        {kCoreLibraryString, "libPvSpa.so"},
        {kSilentBrowserString, "Explorer no ha respondido a la petici\xF3n de un archivo.\n "
                               "\xBF"
                               "Desea continuar esparando?"},
        {kHelpFileString, "PVHELPS.HLP"},
        {148, "Chromium"},
        {kEmptyTitleString, "<None>"},
        {kNoBrowserRunningString, "No hay ning\xFAn web browser funcionando.  Ejecute un web "
                                  "browser e intente de nuevo."},
        {152, "libPvIEs.so"},
        {153, "libPvNNs.so"},
        {kWebBrowserMenuString, "&Web Browser"},
        {155, "Netscape Navigator"},
        {156, "libpvsms.so"},
        {157, "Pagevox para Chromium"},
        {158, "Pagevox para Navigator"},
        {159, "Pagevox para Mosaic"},
        {kUnsupportedBrowserString, "web browser no soportado"},
        {161, "Mosaic"},
        {kCannotInitializeString, "No puede inicializar la comunicaci\xF3n con el web browser"},
        {kNoBridgeLibraryString, "El soporte DLL(s) para el web browser no est\xE1 disponible"},
        {164, "No hay ninguna versi\xF3n de Chromium funcionando.  Ejecute Chromium e intente de "
              "nuevo."},
        {165, "No hay ninguna versi\xF3n de Netscape Navigator funcionando.  Ejecute Navigator e "
              "intente de nuevo."},
        {kNoMemoryString, "No hay m\xE1s memoria o recursos en el sistema"},
        {kFileNotFoundString, "El archivo especificado no fue encontrado: "},
        {kPathNotFoundString, "La ruta especificada no fue encontrada: "},
        {kCannotRunString, "No puede ejecutar el archivo especificado: "},
        {kDictionaryEditorString, "lexedit"},
        {kBadProgramString,
         "El archivo .EXE no es v\xE1lido (non-Win32 o error en la imagen .EXE)"},
        {kInternalErrorString, "Error interno"},
        {kSeveralWindowsString,
         "Instancias multiplas de Internet Explorer est\xE1n ejecut\xE1ndose. Se traducir\xE1 la "
         "p\xE1gina Web que se muestra en la \xFAltima instancia de Explorer."},
        {kTranslateTwiceString, "El menu Translate ha sido llamado dos veces"},
        {kWrongBrowserVersionString,
         "No puede cargar los archivos de soporte de Explorer 3.0. Causa probable: versi\xF3n "
         "incorrecta de Internet Explorer"},
        // What the Chromium bridge answers when it finds no browser to
        // start: what to install, or where to name another browser.
        {kBrowserMissingString,
         "No puede iniciar Chromium. Causa probable: Chromium no ha sido instalado. Instale el "
         "paquete de Debian \"chromium\" (sudo apt-get install chromium) o indique el navegador "
         "en el ajuste \"BrowserCommand\"."},
        {kStrayBeginString,
         "\xA1"
         "Error, un mensaje BeginProgress lleg\xF3 sin una petici\xF3n anterior!"},
        {kStrayProgressString,
         "\xA1"
         "Error, un mensaje MakingProgress lleg\xF3 sin una petici\xF3n anterior!"},
        {kStrayEndString,
         "\xA1"
         "Error, un mensaje de EndProgress lleg\xF3 sin una petici\xF3n anterior!"},
        {181, "No hay ninguna versi\xF3n de Mosaic funcionando.  Ejecute Mosaic e intente de "
              "nuevo."},
        {183, "Alis Tango"},
        {184, "No hay ninguna versi\xF3n de Alis Tango funcionando.  Ejecute Alis Tango e intente "
              "de nuevo."},
        {185, "libpvats.so"},
        {186, "Pagevox para Alis Tango"},
        {187, "Alis Tango 2.5"},
        {188, "No hay ninguna versi\xF3n de Alis Tango 2.5 funcionando.  Ejecute Alis Tango 2.5 e "
              "intente de nuevo."},
        {189, "libpvt2s.so"},
        {190, "Pagevox para Alis Tango 2.5"},
    };
    // An unknown number gives an empty text and not null, so callers can append the result to a
    // std::string without a test.
    const auto found = strings.find(id);
    return found == strings.end() ? "" : found->second;
}

// The address and the reason go in byte for byte, with no conversion to the encoding of the text
// around them. The full stop is added here, so a reason should come without one: "timeout" ends
// the message as ": timeout."
std::string SaveFailedText(const std::string& address, const std::string& reason) {
    return "No se ha podido guardar la p\xE1gina " + address + ": " + reason + ".";
}

// Takes no reason, since the user's own cancel is the cause; the text says instead that nothing
// was saved.
std::string SaveCancelledText(const std::string& address) {
    return "Se ha cancelado la descarga de la p\xE1gina " + address + ": no se ha guardado nada.";
}
