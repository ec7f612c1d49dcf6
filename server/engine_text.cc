#include "server/engine_text.h"

#include "core/ansi_string.h"

std::string EngineText(const CWideString& text) {
    const CAnsiString narrow(text);
    return std::string(narrow.GetData(), narrow.GetLength());
}
