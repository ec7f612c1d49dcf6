#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What the floating utility asks of the translation server, in calling
// order: the directions and their language names, a session set to the
// chosen direction, and a document run from one file into another, polled
// until 100 or a failure. Texts are Windows-1252.

namespace hoverly {

class TranslationServer {
public:
    virtual ~TranslationServer() = default;
    virtual std::int32_t DirectionCount() = 0;
    virtual std::int32_t SourceLang(std::int32_t direction) = 0;
    virtual std::int32_t TargetLang(std::int32_t direction) = 0;
    // The language's name in the interface language (narrowed: a character
    // above 255 becomes '.').
    virtual std::string LangName(std::int32_t language, std::int32_t interfaceLanguage) = 0;
    // -1 on failure.
    virtual std::int32_t NewSession() = 0;
    virtual void SetDirection(std::int32_t session, std::int32_t direction) = 0;
    // 0 when the run started.
    virtual std::int32_t TransDocStart(std::int32_t session, const std::string& sourcePath,
                                       const std::string& resultPath) = 0;
    // The percentage done, 100 when the result file is complete; -1 for a
    // failed call or a dead server.
    virtual std::int32_t TransDocContinue(std::int32_t session) = 0;
    virtual std::int32_t TransDocAbort(std::int32_t session) = 0;
    virtual void CloseSession(std::int32_t session) = 0;
    virtual void Close() = 0;
};

// Connects to the server ("Tessaline"); null when it cannot be reached.
using ServerConnector = std::function<std::unique_ptr<TranslationServer>()>;

// The automation client of the installed server.
ServerConnector InstalledServer();

} // namespace hoverly
