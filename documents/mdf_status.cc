/*
 * Turns a status number into a short English text. The function keeps no state and answers string
 * literals, so the pointer stays valid for the whole run and must not be freed. It takes a plain
 * integer, so numbers outside MdfStatus are accepted and end at the default; for the same reason a
 * compiler cannot be counted on to warn when a new status has no case here.
 */
#include "documents/mdf_status.h"

const char* MdfStatusText(std::int32_t status) {
    switch (status) {
    case MDF_OK:
        return "no error";
    // The number 1 stands apart from the other failures, which begin at 500.
    case MDF_TOOMANYGRAPHICS:
        return "the document holds more pictures than can be carried";
    case MDF_OUTOFDATA:
        return "the document ended before its data did";
    // The wording covers two causes that share this status: a failed allocation, and a limit
    // reached, such as a font table whose next index passes 9999.
    case MDF_MEMORYALLOCERROR:
        return "out of memory, or more than the document can hold";
    case MDF_INVALIDFILEFORMAT:
        return "the document is not in the format it claims";
    case MDF_DATAINTEGRITY:
        return "the document's data contradicts itself";
    // CMdfFileReader sets this in its constructor; the document to convert has its own status,
    // 513, with a separate text below.
    case MDF_FILEOPENFAILED:
        return "the document file could not be opened";
    case MDF_ENCRYPTEDFILE:
        return "the document is encrypted";
    case MDF_COMPLEXFILE:
        return "the document is too complex to convert";
    case MDF_UNKNOWNSOURCEFORMAT:
        return "the MDF document names a source format that no filter writes";
    case MDF_WRITEFAILED:
        return "the converted document could not be written";
    case MDF_SEEKERROR:
        return "a position in the document file could not be reached";
    // CMdfReader sets this only when its stream has no error of its own, so a failing file shows
    // as the read error below.
    case MDF_BADMDFFORMAT:
        return "the MDF text is malformed";
    case MDF_READERROR:
        return "the document file could not be read";
    case MDF_INPUTFILEOPENERROR:
        return "the document to convert could not be opened";
    case MDF_OLE_CANTOPENSTG:
        return "the compound file could not be opened";
    // The numbers 528 to 560 begin here. The names follow the Windows structured storage errors,
    // but the values are this enum's own, so a raw HRESULT would not match these cases.
    case MDF_STG_E_ABNORMALAPIEXIT:
        return "compound file: abnormalapiexit";
    case MDF_STG_E_ACCESSDENIED:
        return "compound file: accessdenied";
    case MDF_STG_E_CANTSAVE:
        return "compound file: cantsave";
    case MDF_STG_E_DISKISWRITEPROTECTED:
        return "compound file: diskiswriteprotected";
    case MDF_STG_E_EXTANTMARSHALLINGS:
        return "compound file: extantmarshallings";
    // The text follows the meaning the enum gives 533, no compound file and not recognised, rather
    // than the name.
    case MDF_STG_E_FILEALREADYEXISTS:
        return "the document is no compound file and no format was recognised";
    case MDF_STG_E_FILENOTFOUND:
        return "the compound file holds no stream of a known document";
    case MDF_STG_E_INSUFFICIENTMEMORY:
        return "compound file: insufficientmemory";
    case MDF_STG_E_INUSE:
        return "compound file: inuse";
    case MDF_STG_E_INVALIDFLAG:
        return "compound file: invalidflag";
    case MDF_STG_E_INVALIDFUNCTION:
        return "compound file: invalidfunction";
    case MDF_STG_E_INVALIDHANDLE:
        return "compound file: invalidhandle";
    case MDF_STG_E_INVALIDHEADER:
        return "compound file: invalidheader";
    case MDF_STG_E_INVALIDNAME:
        return "compound file: invalidname";
    case MDF_STG_E_INVALIDPARAMETER:
        return "compound file: invalidparameter";
    case MDF_STG_E_INVALIDPOINTER:
        return "compound file: invalidpointer";
    case MDF_STG_E_LOCKVIOLATION:
        return "compound file: lockviolation";
    case MDF_STG_E_MEDIUMFULL:
        return "compound file: mediumfull";
    case MDF_STG_E_NOMOREFILES:
        return "compound file: nomorefiles";
    case MDF_STG_E_NOTCURRENT:
        return "compound file: notcurrent";
    case MDF_STG_E_NOTFILEBASEDSTORAGE:
        return "compound file: notfilebasedstorage";
    case MDF_STG_E_OLDDLL:
        return "compound file: olddll";
    case MDF_STG_E_OLDFORMAT:
        return "compound file: oldformat";
    case MDF_STG_E_PATHNOTFOUND:
        return "compound file: pathnotfound";
    case MDF_STG_E_READFAULT:
        return "the compound file could not be read";
    case MDF_STG_E_REVERTED:
        return "compound file: reverted";
    case MDF_STG_E_SEEKERROR:
        return "compound file: seekerror";
    case MDF_STG_E_SHAREREQUIRED:
        return "compound file: sharerequired";
    case MDF_STG_E_SHAREVIOLATION:
        return "compound file: shareviolation";
    case MDF_STG_E_TOOMANYOPENFILES:
        return "compound file: toomanyopenfiles";
    case MDF_STG_E_UNIMPLEMENTEDFUNCTION:
        return "compound file: unimplementedfunction";
    case MDF_STG_E_UNKNOWN:
        return "compound file: unknown";
    case MDF_STG_E_WRITEFAULT:
        return "compound file: writefault";
    // The wording reports a success, but 561 is not 0, so code that takes a nonzero status as a
    // failure would stop on it.
    case MDF_STG_S_CONVERTED:
        return "the compound file was converted";
    // 562 to 564 tell three failures apart: the filter library did not load, the selector did not
    // load, or a library lacks the entry.
    case MDF_DLLNOTFOUND:
        return "the filter library could not be loaded";
    case MDF_ERRORLOADINGDLL:
        return "the filter selector could not be loaded";
    case MDF_INCORRECTDLLLOADED:
        return "the library lacks the filter's entry";
    case MDF_WFWTABLE:
        return "the document holds a table that cannot be converted";
    case MDF_WORDPADNOTSUPPORTED:
        return "documents of this word processor are not supported";
    case MDF_EMBEDDEDOBJECTS:
        return "the document holds embedded objects";
    case MDF_ERRORCREATINGOUTPUTFILE:
        return "an output or temporary file could not be created";
    // Numbers in the gaps, such as 512 or 514, land here, as do negative ones.
    default:
        return "unknown MDF status";
    }
}
