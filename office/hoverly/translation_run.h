#pragma once

#include <functional>
#include <memory>
#include <string>

#include "office/hoverly/host_exchange.h"
#include "office/hoverly/translation_server.h"
#include "office/hoverly/utility_window.h"

namespace mfc {
class CWnd;
}

namespace hoverly {

// At most this many bytes go to the server, and come back from it.
inline constexpr std::size_t kRunTextLimit = 0x7FFF;

// A translation of the host's text through the server's document run: the
// text into a scratch file, the direction chosen when none is yet, the run
// polled by the progress dialog, the result read back and shown in the
// result dialog. The scratch files live in a private directory of the
// user's under the temporary directory, inside the server's default
// document roots, and are deleted at the end of every run.
class TranslationRun {
public:
    TranslationRun(UtilityState& state, ServerConnector connect, UtilityMessage message);

    // The direction dialog, connecting first when no client exists (with
    // the wait box; message 20 when the server cannot be reached). 0 when a
    // direction was chosen, 1 otherwise.
    int ChooseDirection(mfc::CWnd* owner);

    // TranslateClipboardText, with the text the host gave: true only when
    // the result dialog was shown. `replace` puts a text back into the
    // host; `caption` follows "Translation of " in the result's title.
    bool TranslateText(mfc::CWnd* owner, std::string text, const std::string& caption,
                       const std::function<bool(const std::string&)>& replace);

    // ReleaseTranslationClient.
    void Release();

private:
    bool RunTranslation(mfc::CWnd* owner, const std::string& source, const std::string& result);

    UtilityState& state_;
    ServerConnector connect_;
    UtilityMessage message_;
    std::unique_ptr<TranslationServer> server_;
};

} // namespace hoverly
