#include "tools/lvtrans/document_translation.h"

#include "core/heap_seam.h"
#include "core/wide_string.h"
#include "documents/mdf_status.h"
#include "documents/selector_conversion.h"
#include "documents/sentence_document.h"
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

// What an error of a document translation means, for the user.
const char* ErrorText(std::int32_t error) {
    switch (error) {
    case kDocumentWriteFailed:
    case MDF_ERRORCREATINGOUTPUTFILE:
    case MDF_WRITEFAILED:
        return "the target cannot be written";
    case kDocumentImportFailed:
        return "the source cannot be read";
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
                   : "a code of the filter selector or the document";
    }
}

} // namespace

bool TranslateDocument(MTDocApi& engine, std::int32_t session, const CommandLine& command,
                       const DocumentNames& opened, std::ostream& errors) {
    engine.TransDocStart(session, CWideString(opened.source.c_str()),
                         CWideString(opened.target.c_str()));
    bool sentenceFailed = false;
    for (;;) {
        const std::int32_t answer = engine.TransDocContinue(session);
        const std::int32_t error = engine.Error(session);
        // A progress number may come with the error of a sentence that stays
        // untranslated; any other error ended the run.
        const bool progress = answer >= kFirstProgress && answer <= kWritten &&
                              (error == 0 || error == kErrorSentence);
        if (!progress) {
            errors << "lvtrans: \"" << platform::SystemText(command.documentSource)
                   << "\" was not translated: error " << (error != 0 ? error : answer) << ", "
                   << ErrorText(error != 0 ? error : answer) << '\n';
            return false;
        }
        errors << "lvtrans: " << answer << "%\n";
        if (error != 0 && !sentenceFailed) {
            errors << "lvtrans: error " << error
                   << ": a sentence could not be translated and stays as it was\n";
            sentenceFailed = true;
        }
        if (answer == kWritten) {
            return !sentenceFailed;
        }
    }
}
