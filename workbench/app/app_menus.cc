#include "workbench/app/app_menus.h"

#include <vector>

#include "workbench/editing/dictionary_window_keys.h"
#include "workbench/editing/entry_editor_keys.h"

namespace {

constexpr std::uint16_t kSeparator = 0;

struct ItemRow {
    std::uint16_t id;
    const char* text;
    const char* keys;
};

struct MenuRow {
    std::uint16_t menu;
    std::vector<ItemRow> items;
};

// The items of each popup in order; id 0 is a separator. The recent files
// go in at run time between the separator after 1213 and "~Salir".
const std::vector<MenuRow>& PopupRows() {
    static const std::vector<MenuRow> rows = {
        {kFilePopup,
         {{1201, "~Nuevo proyecto...", "Ctrl+N"},
          {1202, "~Abrir...", "Ctrl+A"},
          {1203, "~Cerrar", "Ctrl+W"},
          {kSeparator, "", ""},
          {1204, "~Guardar", "Ctrl+G"},
          {1205, "Guar~dar como...", ""},
          {1206, "Guardar todos los ~proyectos", ""},
          {1207, "Re~vertir a guardado", ""},
          {kSeparator, "", ""},
          {1210, "Guardar ~origen como...", ""},
          {1211, "Guardar ~traducción como...", ""},
          {kSeparator, "", ""},
          {1212, "~Imprimir...", ""},
          {1213, "Con~figurar impresora...", ""},
          {kSeparator, "", ""},
          {1220, "~Salir", ""}}},
        {kPrintPopup,
         {{4001, "~Origen...", ""},
          {4002, "~Traducción...", ""},
          {4003, "~Línea por línea...", ""}}},
        {kEditPopup,
         {{1301, "~Deshacer", "Ctrl+Z"},
          {kSeparator, "", ""},
          {1302, "Cor~tar", "Ctrl+X"},
          {1303, "~Copiar", "Ctrl+C"},
          {1304, "~Pegar", "Ctrl+V"},
          {1305, "~Borrar", "Del"},
          {1311, "S~eleccionar todo", "Ctrl+S"},
          {kSeparator, "", ""},
          {1401, "B~uscar...", "Ctrl+B"},
          {1402, "~Reemplazar...", "Ctrl+H"},
          {kSeparator, "", ""},
          {1310, "~Seleccionar oración", ""}}},
        {kSentencePopup,
         {{1403, "Por ~número...", "Ctrl+J"},
          {kSeparator, "", ""},
          {1404, "~Primera", "Shift+Ctrl+Up"},
          {1405, "~Anterior", "Ctrl+Up"},
          {1407, "A~ctual", ""},
          {1406, "~Siguiente", "Ctrl+Down"},
          {1408, "~Ultima", "Shift+Ctrl+Down"}}},
        {kFormatPopup,
         {{1501, "~Fuente...", ""},
          {1502, "~Párrafo...", ""},
          {kSeparator, "", ""},
          {1503, "Marcar como ~literal", "Ctrl+L"},
          {1504, "~Desmarcar como literal", ""}}},
        {kTranslatePopup,
         {{1601, "~Documento", "Ctrl+D"},
          {1602, "~Oración", "Ctrl+K"},
          {1603, "~Oraciones", ""},
          {1616, "~Portapapeles", ""},
          {1615, "~Múltiples archivos...", ""},
          {kSeparator, "", ""},
          {1618, "~Interactivo", "Ctrl+I"},
          {1604, "~Entrada rápida", ""},
          {1620, "~Conversación...", ""},
          {kSeparator, "", ""},
          {1606, "~Buscar palabra...", "Ctrl+R"},
          {1617, "Buscar infle~xión...", "Ctrl+T"},
          {kSeparator, "", ""},
          {1613, "~Restablecer oración original", "Ctrl+U"},
          {1614, "~Restablecer oraciones originales", ""},
          {1619, "Re~stablecer documento", ""},
          {1607, "~Garantía de calidad", ""},
          {1608, "De~purar", ""},
          {1609, "Infor~me de GC", ""},
          {1611, "~Nuevo es mejor", ""},
          {1612, "~Todo es mejor", ""},
          {1221, "~Importar con filtro de traducción", ""}}},
        {kToolsPopup,
         {{1701, "~Diccionarios...", ""},
          {1702, "~Inflexiones...", ""},
          {kSeparator, "", ""},
          {1712, "~Explorar palabras...", ""},
          {1708, "~Reglas...", ""},
          {1709, "~Asistente para frases...", ""},
          {1711, "~Decir", ""},
          {kSeparator, "", ""},
          {1710, "~Opciones...", ""}}},
        {kWindowPopup,
         {{1901, "~Cascada", "Shift+F5"},
          {1902, "~Mosaico", "Shift+F4"},
          {1903, "~Horizontal", ""},
          {1904, "~Vertical", ""},
          {1905, "~Organizar iconos", ""},
          {1906, "Ce~rrar todo", ""},
          {1907, "~Dividir", ""},
          {kSeparator, "", ""},
          {1908, "Mostrar ~barra de herramientas", ""},
          {1909, "Ocultar ~barra de herramientas", ""},
          {1910, "~Mostrar regla", ""},
          {1911, "~Ocultar regla", ""}}},
        {kHelpPopup,
         {{2001, "~Indice", ""},
          {2002, "~Gramática inglesa", ""},
          {2003, "Gramática ~española", ""},
          {2004, "Gramática ~francesa", ""},
          {2005, "Gramática ~italiana", ""},
          {2006, "Gramática ~alemana", ""},
          {2007, "Gramática ~portuguesa", ""},
          {2009, "~Cómo utilizar Ayuda", ""},
          {kSeparator, "", ""},
          {2008, "~Acerca de Varnemont Lumivox Pro...", ""}}},
    };
    return rows;
}

struct BarItem {
    std::uint16_t id;
    const char* text;
    std::uint16_t popup;
};

const std::vector<std::pair<std::uint16_t, std::vector<BarItem>>>& BarRows() {
    static const BarItem kFile{1101, "~Archivo", kFilePopup};
    static const BarItem kEdit{1102, "~Editar", kEditPopup};
    static const BarItem kFormat{1104, "~Formato", kFormatPopup};
    static const BarItem kTranslate{1105, "~Traducir", kTranslatePopup};
    static const BarItem kTools{1106, "~Herramientas", kToolsPopup};
    static const BarItem kWindow{1108, "~Ventana", kWindowPopup};
    static const BarItem kHelp{1109, "A~yuda", kHelpPopup};
    static const std::vector<std::pair<std::uint16_t, std::vector<BarItem>>> rows = {
        {kWorkspaceMenuBar, {kFile, kTools, kTranslate, kHelp}},
        {kToolMenuBar, {kFile, kEdit, kTools, kTranslate, kWindow, kHelp}},
        {kProjectMenuBar, {kFile, kEdit, kTools, kFormat, kTranslate, kWindow, kHelp}},
    };
    return rows;
}

using svl::kKeyEscape;
using svl::kKeyReturn;
using svl::kKeyTab;
constexpr std::uint16_t kCtrl = svl::kKeyMod1;
constexpr std::uint16_t kShift = svl::kKeyShift;
constexpr std::uint16_t kAlt = svl::kKeyMod2;

struct AccelRow {
    std::uint16_t key;
    std::uint16_t id;
};

const std::vector<std::pair<std::uint16_t, std::vector<AccelRow>>>& AccelRows() {
    static const std::vector<std::pair<std::uint16_t, std::vector<AccelRow>>> rows = {
        {256, {{svl::FunctionKey(6), 5024}}},
        {265,
         {{kKeyTab, 5015},
          {kShift | kKeyTab, 5016},
          {kKeyReturn, 5023},
          {kAlt | svl::LetterKey('T'), 5035},
          {kKeyEscape, 5006},
          {kAlt | svl::LetterKey('A'), 5008},
          {kCtrl | svl::LetterKey('X'), 5033},
          {kCtrl | svl::LetterKey('C'), 5005},
          {kCtrl | svl::LetterKey('V'), 5034}}},
    };
    return rows;
}

} // namespace

svl::MenuBar* AppMenus::Bar(std::uint16_t id) const {
    const auto it = bars.find(id);
    return it == bars.end() ? nullptr : it->second.get();
}

svl::PopupMenu* AppMenus::Popup(std::uint16_t id) const {
    const auto it = popups.find(id);
    return it == popups.end() ? nullptr : it->second.get();
}

void BuildMenus(AppMenus& menus) {
    for (const MenuRow& row : PopupRows()) {
        auto popup = std::make_unique<svl::PopupMenu>();
        for (const ItemRow& item : row.items) {
            if (item.id == kSeparator) {
                popup->InsertSeparator();
                continue;
            }
            popup->InsertItem(item.id, item.text);
            if (item.keys[0] != '\0')
                popup->SetAccelText(item.id, item.keys);
        }
        menus.popups[row.menu] = std::move(popup);
    }
    for (const auto& [id, items] : BarRows()) {
        auto bar = std::make_unique<svl::MenuBar>();
        for (const BarItem& item : items)
            bar->InsertItem(item.id, item.text);
        menus.bars[id] = std::move(bar);
    }
}

void BuildAccelerators(AppMenus& menus) {
    auto editor = std::make_unique<svl::Accelerator>();
    FillEntryEditorKeys(*editor);
    menus.accelerators[kEntryEditorKeysId] = std::move(editor);
    auto lookup = std::make_unique<svl::Accelerator>();
    FillLookupWindowKeys(*lookup);
    menus.accelerators[kLookupWindowKeysId] = std::move(lookup);
    auto word_search = std::make_unique<svl::Accelerator>();
    FillWordSearchWindowKeys(*word_search);
    menus.accelerators[kWordSearchWindowKeysId] = std::move(word_search);
    for (const auto& [id, keys] : AccelRows()) {
        auto table = std::make_unique<svl::Accelerator>();
        for (const AccelRow& key : keys)
            table->InsertItem(key.id, svl::KeyCode(key.key));
        menus.accelerators[id] = std::move(table);
    }
}

void AttachPopups(AppMenus& menus) {
    for (const auto& [id, items] : BarRows())
        for (const BarItem& item : items)
            menus.Bar(id)->SetPopupMenu(item.id, menus.Popup(item.popup));
}

void AttachNestedPopups(AppMenus& menus) {
    menus.Popup(kFilePopup)->SetPopupMenu(kPrintItem, menus.Popup(kPrintPopup));
    menus.Popup(kEditPopup)->SetPopupMenu(1310, menus.Popup(kSentencePopup));
}
