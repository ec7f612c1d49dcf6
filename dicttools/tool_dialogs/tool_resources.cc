/*
 * Puts the tools' texts and window layouts into the one resource table that svl::GetResMgr gives,
 * a window first and then its controls.
 */
#include "dicttools/tool_dialogs/tool_resources.h"

void RegisterWindow(svl::ResId window, const char* title, svl::Size size,
                    std::initializer_list<ControlResource> controls) {
    svl::GetResMgr().SetWindow(window, {title, {{0, 0}, size}});
    RegisterControls(window, controls);
}

void RegisterControls(svl::ResId window, std::initializer_list<ControlResource> controls) {
    svl::ResMgr& resources = svl::GetResMgr();
    for (const ControlResource& control : controls) {
        // In(window) ties the number to its window, because windows reuse numbers: 1 is kRunButton
        // in a main dialog and kReadLabel in the progress dialog.
        resources.SetWindow(svl::ResId{control.type, control.number}.In(window),
                            {control.text, control.rectangle});
    }
}

void RegisterStrings(std::initializer_list<StringResource> strings) {
    svl::ResMgr& resources = svl::GetResMgr();
    for (const StringResource& string : strings) {
        resources.SetString(string.number, string.text);
    }
}
