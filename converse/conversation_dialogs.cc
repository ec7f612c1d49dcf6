/*
 * Describes each dialog as data: number, title, size, then controls with their kind, id, text and
 * place in dialog units. Each accessor builds its template on the first call and answers the same
 * object afterwards, so references and pointers to it stay valid. Texts are Windows-1252, with
 * accented letters as hex escapes; an escape swallows any hex digit after it, so a text with a
 * letter from a to f there must be split.
 */
#include "converse/conversation_dialogs.h"

#include "converse/conversation_strings.h"

namespace {

using mfc::ControlKind;

// The two pair dialogs differ in their number alone, so a change here reaches both.
mfc::DialogTemplate PairDialog(int id) {
    return {id,
            "Seleccione traductor",
            220,
            130,
            {
                {ControlKind::kStatic, kPairPrompt,
                 "Seleccione pareja de idiomas origen-traducci\xF3n:", 7, 7, 206, 10},
                {ControlKind::kListBox, kPairList, "", 7, 20, 150, 100, mfc::LBS_NOTIFY},
                {ControlKind::kDefaultButton, mfc::IDOK, "Aceptar", 164, 20, 50, 14},
                {ControlKind::kButton, mfc::IDCANCEL, "Cancelar", 164, 38, 50, 14},
                {ControlKind::kButton, kPairHelpButton, "A&yuda", 164, 56, 50, 14},
            }};
}

} // namespace

// The log, input box and menu button are absent because the window makes them itself; kMenuPlace
// shares the row at y = 160. The default button lets Enter translate.
const mfc::DialogTemplate& ConversationTemplate() {
    static const mfc::DialogTemplate dialog{
        kConversationDialog,
        "Conversaci\xF3n",
        300,
        181,
        {
            {ControlKind::kDefaultButton, kTranslateButton, "&Traducir", 7, 160, 50, 14},
            {ControlKind::kButton, kPairsButton, "&Parejas", 64, 160, 50, 14},
            {ControlKind::kButton, kHelpButton, "A&yuda", 121, 160, 50, 14},
        }};
    return dialog;
}

const mfc::DialogTemplate& PairTemplate() {
    static const mfc::DialogTemplate dialog = PairDialog(kPairDialog);
    return dialog;
}

const mfc::DialogTemplate& ServerPairTemplate() {
    static const mfc::DialogTemplate dialog = PairDialog(kServerPairDialog);
    return dialog;
}

// It has no button, so the user is given none to dismiss it with. The text's id is -1 as no code
// looks it up.
const mfc::DialogTemplate& WaitTemplate() {
    static const mfc::DialogTemplate dialog{
        kWaitDialog,
        "",
        236,
        40,
        {
            {ControlKind::kStatic, -1, "Por favor, espere durante la carga del traductor...", 10,
             15, 216, 10},
        }};
    return dialog;
}

// Shown by a plain CDialog, so its one button uses IDOK, which closes a dialog without a handler.
const mfc::DialogTemplate& AboutTemplate() {
    static const mfc::DialogTemplate dialog{
        kAboutDialog,
        "Acerca de Conversaci\xF3n",
        160,
        63,
        {
            {ControlKind::kStatic, -1, "Conversaci\xF3n", 11, 11, 138, 11},
            {ControlKind::kDefaultButton, mfc::IDOK, "Aceptar", 55, 37, 50, 14},
        }};
    return dialog;
}

// A new template has to be added here by hand to be part of the list.
std::vector<const mfc::DialogTemplate*> ConversationDialogTemplates() {
    return {&ConversationTemplate(), &PairTemplate(), &ServerPairTemplate(), &WaitTemplate(),
            &AboutTemplate()};
}
