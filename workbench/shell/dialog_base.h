#pragma once

#include "platform/ui/dialog.h"

// The base of the workbench's modal dialogs. For the whole life of the
// object, not only while it runs, the application's open-dialog count is
// one higher (menu handlers do nothing while it is above 0). Keys pressed
// with Ctrl are dropped, except the standard editing keys (key_filter.h).
class DialogBase : public svl::ModalDialog {
public:
    DialogBase(svl::Window* parent, svl::ResId id);
    ~DialogBase() override;

    void KeyInput(const svl::KeyEvent& event) override;
};
