#include "tools/lvtrans/document_translation.h"

#include <optional>
#include <string>

#include "core/heap_seam.h"
#include "core/wide_string.h"
#include "documents/mdf_status.h"
#include "documents/selector_conversion.h"
#include "documents/sentence_document.h"
#include "platform/free_space.h"
#include "platform/system_name.h"

namespace {

// The answers of TransDocContinue that are progress: 10 to 90 while the
// document is loaded and translated, 100 once the target is written.
constexpr std::int32_t kFirstProgress = 10;
constexpr std::int32_t kWritten = 100;
// The error of a sentence the engine could not translate.
constexpr std::int32_t kErrorSentence = 11;
// No document translation is under way (any more).
constexpr std::int32_t kErrorNoRun = 7501;

// The errors of the file layer that a conversion may pass on as they are
// (the others share their numbers with the document's own errors).
constexpr std::int32_t kFileWriteError = 2;
constexpr std::int32_t kFileOpenError = 3;

bool IsWriteError(std::int32_t error) {
    return error == kDocumentWriteFailed || error == MDF_ERRORCREATINGOUTPUTFILE ||
           error == MDF_WRITEFAILED || error == kFileWriteError;
}

// What an error of a document translation means, for the user. `loading`:
// the error came before the document was loaded, from reading the source.
const char* ErrorText(std::int32_t error, bool loading) {
    switch (error) {
    case kDocumentWriteFailed:
    case MDF_ERRORCREATINGOUTPUTFILE:
    case MDF_WRITEFAILED:
    case kFileWriteError:
        return "the target cannot be written";
    case kDocumentImportFailed:
        return "the source cannot be read";
    case kFileOpenError:
        return "a file of the conversion cannot be opened";
    case MDF_UNKNOWNSOURCEFORMAT:
        // The HTML reader's answer for a page cut off; written back, the
        // document named a format no filter writes.
        return loading ? "the page ends inside a tag: it is cut off"
                       : "the translated document names a format that no filter writes";
    case MDF_INPUTFILEOPENERROR:
        return "the source cannot be opened";
    case MDF_STG_E_FILEALREADYEXISTS:
    case MDF_STG_E_FILENOTFOUND:
        return "it is not in a format the filters read (plain text, RTF, HTML)";
    case MDF_DLLNOTFOUND:
        return "no filter for its format is installed (the filters read plain text, RTF and "
               "HTML)";
    case kSelectorEntryMissing:
        return "the filter selector or the filter library of its format lacks its entry point";
    case kDocumentEngineFilterFailed:
        return "the filter selector failed";
    case kSelectorNotLoaded:
        return "the filter selector libfltsel32.so cannot be loaded from the program directory";
    case kDocumentNoSentence:
        return "a sentence of the document cannot be held";
    case kDocumentSourceTooLong:
        return "a sentence of the document is too long";
    case kDocumentTranslationTooLong:
        return "a sentence's translation is too long";
    case kStatusOutOfMemory:
        return "memory ran short";
    case kErrorNoRun:
        return "the translation was abandoned";
    default:
        // The filters' own codes say what they found in the document.
        return error >= MDF_OUTOFDATA && error <= MDF_ERRORCREATINGOUTPUTFILE
                   ? MdfStatusText(error)
                   : "the filter selector or the document failed in a way it does not name";
    }
}

// Why the target of `command` cannot be written, when the file system
// says: ", no space left on the device"; else nothing.
std::string WriteCause(const CommandLine& command) {
    const std::string& target = command.documentTarget;
    const std::size_t slash = target.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::optional<std::uint64_t> available = platform::AvailableBytes(directory);
    return available.has_value() && *available == 0 ? ": no space left on the device"
                                                    : std::string();
}

} // namespace

bool TranslateDocument(MTDocApi& engine, std::int32_t session, const CommandLine& command,
                       const DocumentNames& opened, std::ostream& errors) {
    engine.TransDocStart(session, CWideString(opened.source.c_str()),
                         CWideString(opened.target.c_str()));
    bool sentenceFailed = false;
    bool loaded = false;
    // The progress line shown on a terminal, which the next report ends.
    std::int32_t shown = -1;
    const auto endProgressLine = [&errors, &shown] {
        if (shown >= 0) {
            errors << '\n';
            shown = -1;
        }
    };
    for (;;) {
        const std::int32_t answer = engine.TransDocContinue(session);
        const std::int32_t error = engine.Error(session);
        // A progress number may come with the error of a sentence that stays
        // untranslated; any other error ended the run.
        const bool progress = answer >= kFirstProgress && answer <= kWritten &&
                              (error == 0 || error == kErrorSentence);
        if (!progress) {
            endProgressLine();
            const std::int32_t code = error != 0 ? error : answer;
            errors << "lvtrans: \"" << platform::SystemText(command.documentSource)
                   << "\" was not translated: error " << code << ", " << ErrorText(code, !loaded)
                   << (IsWriteError(code) ? WriteCause(command) : "") << '\n';
            return false;
        }
        loaded = true;
        if (command.progressOnTerminal && answer != shown) {
            errors << (shown >= 0 ? "\r" : "") << "lvtrans: " << answer << '%' << std::flush;
            shown = answer;
        }
        if (error != 0 && !sentenceFailed) {
            endProgressLine();
            errors << "lvtrans: error " << error
                   << ": a sentence could not be translated and stays as it was\n";
            sentenceFailed = true;
        }
        if (answer == kWritten) {
            endProgressLine();
            return !sentenceFailed;
        }
    }
}
