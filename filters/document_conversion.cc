/*
 * Recognises a document's format from its leading bytes, or failing that from named streams, and
 * passes both paths to the matching filter. One integer carries either a format kind or an error
 * code through all the steps. Whatever is not a filter kind at the end is returned as the result.
 */
#include "filters/document_conversion.h"

#include <array>
#include <string>

#include "documents/mdf_status.h"
#include "filters/filter_table.h"
#include "filters/format_kind.h"
#include "filters/format_sniffing.h"
#include "filters/storage_stream.h"
#include "platform/file_handle.h"

namespace {

// The format kind of the document `path` by its first bytes, or
// MDF_INPUTFILEOPENERROR. The file is closed again before the compound-file
// tests open it.
std::int32_t SniffFile(const std::string& path) {
    const int handle = platform::OpenFileHandle(path, true, false, true, false);
    if (handle == -1) {
        return MDF_INPUTFILEOPENERROR;
    }
    std::array<std::uint8_t, kSniffBytes> bytes{};
    std::size_t count = 0;
    // A read may deliver less than asked, so it repeats until the buffer is full or a read gives
    // nothing.
    while (count < bytes.size()) {
        const std::int64_t got =
            platform::ReadFileHandle(handle, bytes.data() + count, bytes.size() - count);
        if (got <= 0) {
            break;
        }
        count += static_cast<std::size_t>(got);
    }
    const std::int64_t length = platform::FileHandleLength(handle);
    platform::CloseFileHandle(handle);
    return SniffFormat(bytes.data(), static_cast<std::uint16_t>(count), length);
}

} // namespace

std::int32_t ConvertThroughFilter(const char* source, const char* target,
                                  const std::string& selector_file) {
    if (source == nullptr || target == nullptr) {
        return MDF_INPUTFILEOPENERROR;
    }
    std::int32_t kind = SniffFile(source);
    if (kind == kUnrecognisedKind) {
        kind = TestStorageStream(source, "WordDocument", kWord6Kind);
        if (kind != kWord6Kind) {
            // Replaces the first test's code, so when both fail the caller gets this one's.
            kind = TestStorageStream(source, "PerfectOffice_MAIN", kWordPerfect7Kind);
        }
    }
    if (!IsFilterKind(kind)) {
        return kind;
    }
    return RunFilter(kind, source, target, selector_file);
}
