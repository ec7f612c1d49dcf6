#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/mfc/dialog.h"
#include "web/program/browser_bridge.h"

// Dialog 1018, "Seleccione Explorer": the browser's windows, one row each
// with its title and address ("Título", "URL"); the row of the page the
// browser shows now is selected. "&Aceptar" makes the selected row's window
// the bridge's window.
class CSelectWindowDlg : public mfc::CDialog {
public:
    CSelectWindowDlg(CWnd* parent, CBrowserBridge& bridge);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CBrowserBridge& bridge_;
    std::vector<std::uint32_t> windows_;
};

// The address and title of the bridge's page in `window`.
void GetBridgePage(const CBrowserBridge& bridge, std::uint32_t window, std::string& address,
                   std::string& title);
