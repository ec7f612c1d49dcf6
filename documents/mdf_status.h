#pragma once

#include <cstdint>

// The status words of the MDF classes and the codes that document
// conversion answers (the filters and the filter selector; 514 to 517 and
// 519 to 527 are not used by this system). In an MDF object a status, once
// set, stays: later operations of the object answer false or empty results
// until the owner makes a new object.
enum MdfStatus : std::int32_t {
    MDF_OK = 0,
    // The document holds more pictures than can be carried.
    MDF_TOOMANYGRAPHICS = 1,
    // The document ended before its data did.
    MDF_OUTOFDATA = 500,
    // Memory could not be had, or a count or number would pass what the
    // file format or the object can hold.
    MDF_MEMORYALLOCERROR = 501,
    // The document is not in the format it claims.
    MDF_INVALIDFILEFORMAT = 502,
    // The document's data contradicts itself.
    MDF_DATAINTEGRITY = 503,
    // An input file could not be opened.
    MDF_FILEOPENFAILED = 504,
    // The document is encrypted.
    MDF_ENCRYPTEDFILE = 505,
    // The document is too complex to convert.
    MDF_COMPLEXFILE = 506,
    // The MDF document names a source format that no filter writes.
    MDF_UNKNOWNSOURCEFORMAT = 507,
    // The converted document could not be written.
    MDF_WRITEFAILED = 508,
    // A position in the document file could not be reached.
    MDF_SEEKERROR = 509,
    // The MDF text is malformed: a code cut off or without its letters or
    // flag digit, or a style definition without its end.
    MDF_BADMDFFORMAT = 510,
    // An input file reported an error while it was read.
    MDF_READERROR = 511,
    // The document to convert could not be opened.
    MDF_INPUTFILEOPENERROR = 513,
    // The compound file could not be opened.
    MDF_OLE_CANTOPENSTG = 518,
    // 528 to 560: a compound-file failure of the kind the name says.
    MDF_STG_E_ABNORMALAPIEXIT = 528,
    MDF_STG_E_ACCESSDENIED = 529,
    MDF_STG_E_CANTSAVE = 530,
    MDF_STG_E_DISKISWRITEPROTECTED = 531,
    MDF_STG_E_EXTANTMARSHALLINGS = 532,
    // The file is no compound file (and no test recognised it).
    MDF_STG_E_FILEALREADYEXISTS = 533,
    // A compound file without the stream looked for.
    MDF_STG_E_FILENOTFOUND = 534,
    MDF_STG_E_INSUFFICIENTMEMORY = 535,
    MDF_STG_E_INUSE = 536,
    MDF_STG_E_INVALIDFLAG = 537,
    MDF_STG_E_INVALIDFUNCTION = 538,
    MDF_STG_E_INVALIDHANDLE = 539,
    MDF_STG_E_INVALIDHEADER = 540,
    MDF_STG_E_INVALIDNAME = 541,
    MDF_STG_E_INVALIDPARAMETER = 542,
    MDF_STG_E_INVALIDPOINTER = 543,
    MDF_STG_E_LOCKVIOLATION = 544,
    MDF_STG_E_MEDIUMFULL = 545,
    MDF_STG_E_NOMOREFILES = 546,
    MDF_STG_E_NOTCURRENT = 547,
    MDF_STG_E_NOTFILEBASEDSTORAGE = 548,
    MDF_STG_E_OLDDLL = 549,
    MDF_STG_E_OLDFORMAT = 550,
    MDF_STG_E_PATHNOTFOUND = 551,
    // The compound file could not be read.
    MDF_STG_E_READFAULT = 552,
    MDF_STG_E_REVERTED = 553,
    MDF_STG_E_SEEKERROR = 554,
    MDF_STG_E_SHAREREQUIRED = 555,
    MDF_STG_E_SHAREVIOLATION = 556,
    MDF_STG_E_TOOMANYOPENFILES = 557,
    MDF_STG_E_UNIMPLEMENTEDFUNCTION = 558,
    MDF_STG_E_UNKNOWN = 559,
    MDF_STG_E_WRITEFAULT = 560,
    // The compound file was converted.
    MDF_STG_S_CONVERTED = 561,
    // The filter library could not be loaded.
    MDF_DLLNOTFOUND = 562,
    // The filter selector could not be loaded.
    MDF_ERRORLOADINGDLL = 563,
    // The library lacks the filter's entry.
    MDF_INCORRECTDLLLOADED = 564,
    // The document holds a table that cannot be converted.
    MDF_WFWTABLE = 565,
    // Documents of this word processor are not supported.
    MDF_WORDPADNOTSUPPORTED = 566,
    // The document holds embedded objects.
    MDF_EMBEDDEDOBJECTS = 567,
    // An output or temporary file could not be created.
    MDF_ERRORCREATINGOUTPUTFILE = 568,
};

// A short English text for a status; "unknown MDF status" for any other value.
const char* MdfStatusText(std::int32_t status);

// The largest number an 'n' argument holds (four decimal digits): style
// numbers and font indexes above it could not be written back.
constexpr std::uint16_t kMdfLargestNumber = 9999;

// The most items a code list, font table or style table holds: their counts
// are 16-bit.
constexpr std::uint32_t kMdfMostItems = 0xffff;
