#include "dicttools/foreign_exception_report.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/file_area.h"
#include "dicttools/foreign_messages.h"

namespace {

// The text of printf format `format` with its arguments.
template <typename... Args> std::string Formatted(const char* format, Args... args) {
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.pop_back();
    return text;
}

std::string DateLine() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // A time that cannot be converted shows as zeros.
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        local = std::tm{};
    }
    return Formatted(kForeignReportDate, local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                     local.tm_hour, local.tm_min);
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

} // namespace

bool ForeignExceptionReport::Open(const CDynString& path, const CDynString& sourcePath,
                                  const CDynString& lifPath) {
    file_ = OpenBufferedWrite(AREA_AS_GIVEN, path, 't');
    if (file_ == nullptr) {
        return false;
    }
    file_->WriteString(kForeignReportTitle);
    file_->WriteString(DateLine().c_str());
    file_->WriteString(Formatted(kForeignReportSource, sourcePath.GetStr()).c_str());
    file_->WriteString(Formatted(kForeignReportLif, lifPath.GetStr()).c_str());
    return true;
}

void ForeignExceptionReport::Close() {
    if (file_ != nullptr) {
        file_->Flush();
        file_.reset();
    }
}

void ForeignExceptionReport::WriteLine(const std::string& text) {
    if (file_ != nullptr) {
        file_->WriteLine(text.c_str());
    }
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
    WriteLine(Formatted("%s: acepción con un tabulador o un carácter nulo, no convertida: %s",
                        headword.c_str(), translation.c_str()));
}

void ForeignExceptionReport::EntryWithoutSenses(const std::string& headword) {
    WriteLine(Formatted("%s: el archivo termina antes de las acepciones.", headword.c_str()));
}
