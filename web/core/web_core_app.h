#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/dyn_string.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/mfc/win_app.h"
#include "web/core/web_core_strings.h"
#include "web/page_cache.h"

// The web core's application object and the state its exports share: the
// connection to the translation server, the page cache, the last
// translated page, the string table and the help file. One lives in the
// process (Get), made and started at the first export called; starting
// shows nothing: a program path that cannot be learnt is reported through
// the message hook.
class CWebCoreApp : public mfc::CWinApp {
public:
    // Makes the connection; null when the server cannot be reached.
    using Connector = std::function<std::unique_ptr<MTDocApi>()>;

    static CWebCoreApp& Get();

    // The connection; null while not connected.
    MTDocApi* Connection() const { return connection_.get(); }
    // Connects through the connector unless connected; answers whether
    // connected now.
    bool Connect();
    // Ends the connection, which releases every session made on it.
    void Disconnect();
    // The connector: the bus's "Tessaline" class until a test sets its own;
    // an empty one brings the bus's back.
    void SetConnector(Connector connector);

    CPageCache& PageCache() { return page_cache_; }
    CDynString& LastTranslatedPage() { return last_translated_page_; }
    const CWebCoreStrings& Strings() const { return *strings_; }
    const CDynString& ProgramDirectory() const { return program_directory_; }

    // The session made by the last showing of the page dialog, kept for the
    // frames of its page, which the program translates with the record's
    // session; the session kept before is closed (a browsing session must
    // not pile sessions up on the server). -1 closes the one kept.
    void KeepDialogSession(std::int32_t session);

    // Marks a page translation under way while it lives.
    class TranslatingScope {
    public:
        explicit TranslatingScope(CWebCoreApp& application) : application_(application) {
            application_.translating_ = true;
        }
        TranslatingScope(const TranslatingScope&) = delete;
        TranslatingScope& operator=(const TranslatingScope&) = delete;
        ~TranslatingScope() { application_.translating_ = false; }

    private:
        CWebCoreApp& application_;
    };
    bool IsTranslating() const { return translating_; }

private:
    CWebCoreApp();
    // The library's start-up: program directory, file areas, cache
    // directory, strings and help file.
    void InitInstance();

    std::unique_ptr<MTDocApi> connection_;
    Connector connector_;
    CPageCache page_cache_;
    CDynString last_translated_page_;
    CDynString program_directory_;
    std::unique_ptr<CWebCoreStrings> strings_;
    std::int32_t dialog_session_ = -1;
    bool translating_ = false;
};

// Reads "CacheCount" of the product's settings: a decimal number from 3 to
// 999 becomes the cache count; any other value, or none, leaves it.
void LoadCoreSettings();
// Writes the cache count as "CacheCount"; a failed write is not reported.
void SaveCacheCount(std::int32_t count);
