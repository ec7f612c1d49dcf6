/*
 * Builds a message from text, path and full stop, and reports it.
 */
#include "dicttools/lif_tool_texts.h"

#include "core/message_hook.h"

void ReportLifMessage(const char* text, const CDynString& path) {
    const CDynString message = CDynString(text) + path + CDynString(".");
    ReportMessage(message.GetStr());
}
