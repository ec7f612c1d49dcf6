#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/mfc/dialog.h"
#include "web/page_cache.h"

// Dialog 130, "Traducir página": the user chooses the language pair for
// the page. Sources and targets come from the server's directions, named in
// Spanish; a target whose pair the cache keeps for this page is marked '*'
// and enables "&Retraducir". While connected, each showing makes a session
// of its own (the caller decides when it is closed). The source language
// first selected is the page's own (`page_language`, a Windows primary
// language identifier, 0 for none) when the server translates from it,
// else the first of the list.
//
// DoModal answers kChoiceCancel ("&Cancelar", Escape), kChoiceShowCached
// ("&Traducir" on a marked pair) or kChoiceTranslate ("&Traducir" on an
// unmarked pair, "&Retraducir"); -1 when it could not be shown.
class CTranslatePageDlg : public mfc::CDialog {
public:
    static constexpr int kChoiceCancel = 1;
    static constexpr int kChoiceShowCached = 2;
    static constexpr int kChoiceTranslate = 3;

    // `connection` may be null (not connected): the lists stay empty.
    CTranslatePageDlg(MTDocApi* connection, CPageCache& cache, const CDynString& address,
                      const CDynString& title, std::int32_t page_language = 0);

    bool OnCommand(int id, int code) override;

    std::int32_t Session() const { return session_; }
    std::int32_t Source() const { return source_; }
    std::int32_t Target() const { return target_; }
    bool IsCached() const { return cached_; }

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void OnSourceSelected();
    void OnTargetSelected();

    MTDocApi* connection_;
    CPageCache& cache_;
    CDynString address_;
    CDynString title_;
    std::int32_t page_language_;
    std::int32_t session_ = -1;
    std::int32_t source_ = 0;
    std::int32_t target_ = 0;
    bool cached_ = false;
    // The language the names are asked in: Spanish once connected.
    std::int32_t names_language_ = 9;
};
