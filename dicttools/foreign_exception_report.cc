/*
 * Turns each loss of a conversion into one line of Spanish text. RejectedLine, TooManySenses,
 * UnwritableSense and EntryWithoutSenses build their text with Formatted and hand it to WriteLine,
 * which ends it with a line feed and passes it to report_. The path lines of the heading are put
 * together once, in the constructor.
 */
#include "dicttools/foreign_exception_report.h"

#include <cstdio>

#include "dicttools/foreign_messages.h"
#include "dicttools/lif_tool_texts.h"

namespace {

// The text of printf format `format` with its arguments.
template <typename... Args> std::string Formatted(const char* format, Args... args) {
    // The first snprintf only measures, leaving out the closing null; the second writes it and
    // needs room for it. A result of 5 characters thus takes a buffer of 6, and pop_back removes
    // the null again. The arguments go through C varargs, so strings must come in as c_str() and
    // each type must fit its format.
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.pop_back();
    return text;
}

const char* FaultText(ForeignLineFault fault) {
    switch (fault) {
    case ForeignLineFault::kNoTag:
        return "falta la categoría o la etiqueta";
    case ForeignLineFault::kBadTag:
        return "etiqueta incorrecta";
    }
    return "";
}

CDynString PathLines(const CDynString& sourcePath, const CDynString& lifPath) {
    return CDynString(kForeignReportSourceLabel) + sourcePath + kForeignReportSourceEnd +
           kLifReportLifLabel + lifPath + kLifReportLifEnd;
}

} // namespace

ForeignExceptionReport::ForeignExceptionReport(const CDynString& path, bool enabled,
                                               const CDynString& sourcePath,
                                               const CDynString& lifPath)
    : report_(path, enabled, kForeignReportNotCreated, kForeignReportTitle,
              PathLines(sourcePath, lifPath)) {}

void ForeignExceptionReport::WriteLine(const std::string& text) {
    report_.Write(CDynString(text.c_str()) + "\n");
}

void ForeignExceptionReport::RejectedLine(const std::string& headword,
                                          const ForeignRejectedLine& line) {
    WriteLine(Formatted("Línea %u (%s): %s: %s", static_cast<unsigned>(line.lineNumber),
                        headword.c_str(), FaultText(line.fault), line.text.c_str()));
}

void ForeignExceptionReport::TooManySenses(const std::string& headword, std::size_t kept) {
    WriteLine(Formatted("%s: más de %zu acepciones; sólo se convirtieron las %zu primeras.",
                        headword.c_str(), kept, kept));
}

void ForeignExceptionReport::UnwritableSense(const std::string& headword,
                                             const std::string& translation) {
    // "%s" stops at a null character, so a translation holding one is shown only up to it.
    WriteLine(Formatted("%s: acepción con un tabulador o un carácter nulo, no convertida: %s",
                        headword.c_str(), translation.c_str()));
}

void ForeignExceptionReport::EntryWithoutSenses(const std::string& headword) {
    WriteLine(Formatted("%s: el archivo termina antes de las acepciones.", headword.c_str()));
}
