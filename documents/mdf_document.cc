/*
 * Reads a document item by item and writes its header. BeginRead goes back to the start,
 * ReadHeaderItem is then called until it answers false, and ReadNext delivers the body. Fonts and
 * style definitions are collected on the way through the header, while other header codes go to
 * the caller. For writing, header codes are gathered in a chunk store and sent out by Write
 * between the opening codes and the fonts. Both directions share one status: reading and gathering
 * stop once it is set, so a false answer has to be read together with it.
 */
#include "documents/mdf_document.h"

#include <new>

#include "documents/mdf_status.h"
#include "documents/mdf_value.h"

// A document for reading gets readers and no store, and one for writing gets a store and no
// readers. The methods test these pointers, so header text is refused in the first case and items
// in the second. Allocation uses nothrow, so a refusal shows as a null pointer and becomes a
// status.
CMdfDocument::CMdfDocument(const CDynString& path, bool for_writing) : path_(path) {
    if (!for_writing) {
        MakeReaders(path);
        return;
    }
    store_.reset(new (std::nothrow) CMdfChunkStore);
    if (store_ == nullptr) {
        status_ = MDF_MEMORYALLOCERROR;
        return;
    }
    code_section_ = store_->NewSection();
    if (store_->GetStatus() != 0) {
        status_ = store_->GetStatus();
    }
}

CMdfDocument::~CMdfDocument() {
    CloseReaders();
}

bool CMdfDocument::MakeReaders(const CDynString& path) {
    CloseReaders();
    file_reader_.reset(new (std::nothrow) CMdfFileReader(path));
    if (file_reader_ != nullptr && file_reader_->GetStatus() == 0) {
        reader_.reset(new (std::nothrow) CMdfReader(file_reader_.get()));
    }
    // CloseReaders emptied `reader_` above, so it is also null when the file reader failed. One
    // test covers both steps.
    if (reader_ == nullptr || reader_->GetStatus() != 0) {
        CloseReaders();
        status_ = MDF_MEMORYALLOCERROR;
        return false;
    }
    phase_ = kPhaseHeader;
    return true;
}

bool CMdfDocument::OpenRead(const CDynString& path) {
    path_ = path;
    return MakeReaders(path);
}

// The reader keeps using the stream, and the document does not take it over, so the caller must
// keep it alive as long as the reader is used.
void CMdfDocument::AttachReader(CMdfStream* stream) {
    reader_.reset(new (std::nothrow) CMdfReader(stream));
    if (reader_ == nullptr) {
        status_ = MDF_MEMORYALLOCERROR;
        return;
    }
    phase_ = kPhaseHeader;
}

void CMdfDocument::CloseReaders() {
    // The reader holds a pointer to the file reader, so it has to go first.
    reader_.reset();
    file_reader_.reset();
}

// Answers true when there is an error, not when the reading went well. The first status found
// stays: one already set, then the reader's, the styles' and the fonts'.
bool CMdfDocument::TakeReadStatus() {
    if (status_ == 0 && reader_ != nullptr) {
        status_ = reader_->GetStatus();
    }
    if (status_ == 0) {
        status_ = styles_.GetStatus();
    }
    if (status_ == 0) {
        status_ = fonts_.GetStatus();
    }
    return status_ != 0;
}

bool CMdfDocument::BeginRead() {
    if (reader_ != nullptr && status_ == 0) {
        style_codes_.RemoveAll();
        styles_.Clear();
        // The rewind and the header phase belong together, since ReadHeaderItem answers only in
        // that phase. Fonts are not cleared here; ReadFont sets them again by their index.
        reader_->Rewind();
        phase_ = kPhaseHeader;
        style_codes_read_ = false;
        text_.Empty();
        codes_.RemoveAll();
        style_number_ = 0;
        item_kind_ = 0;
        TakeReadStatus();
    }
    return status_ == 0;
}

void CMdfDocument::ReadFont(const CMdfCode& code) {
    const std::int32_t index = code.GetArg(0).GetNumber();
    // Tested before the cast to 16 bits below, which by itself would turn -1 into 65535 and 65537
    // into 1.
    if (index < 0 || index > kMdfLargestNumber) {
        status_ = MDF_MEMORYALLOCERROR;
        return;
    }
    // The font keeps what its code carries when written again (texts
    // without quotation marks and '>', a size of four digits), so that
    // every read of the file gives the same font.
    fonts_.SetAt(static_cast<std::uint16_t>(index),
                 CMdfFontEntry(MdfStringText(code.GetArg(1).GetText()),
                               MdfStringText(code.GetArg(2).GetText()),
                               MdfNumberOf(code.GetArg(3).GetNumber()),
                               MdfStringText(code.GetArg(4).GetText())));
}

// Answers true only with a code for the caller; fonts and style definitions are taken in without
// returning. False means the end of the header or an error, and the status tells which.
bool CMdfDocument::ReadHeaderItem(CMdfCode& code) {
    if (reader_ == nullptr || status_ != 0 || phase_ != kPhaseHeader) {
        return false;
    }
    for (;;) {
        const int kind = reader_->Next();
        CMdfCodeList codes;
        if (kind == kMdfItemDocument || kind == kMdfItemExtended ||
            kind == kMdfItemStyleDefinition) {
            codes.Parse(reader_->GetText());
            if (codes.GetStatus() != 0) {
                status_ = codes.GetStatus();
            }
        }
        if (kind == kMdfItemDocument && codes.GetItem(0).Is('d', 'h')) {
            ReadFont(codes.GetItem(0));
        } else if (kind == kMdfItemDocument || kind == kMdfItemExtended) {
            code = codes.GetItem(0);
            return true;
        } else if (kind == kMdfItemStyleDefinition) {
            styles_.DefineFromCodes(codes);
        } else if (!TakeReadStatus()) {
            // The item belongs to the body, so it is put back for ReadNext to deliver.
            reader_->Back(1);
            phase_ = kPhaseBody;
            return false;
        }
        if (TakeReadStatus()) {
            phase_ = kPhaseNone;
            return false;
        }
    }
}

// The phase is not tested, so the caller must have read the header to its end first. A document
// code or style definition met here gives MDF_BADMDFFORMAT.
bool CMdfDocument::ReadNext() {
    if (reader_ == nullptr || status_ != 0) {
        return false;
    }
    item_kind_ = reader_->Next();
    text_.Empty();
    codes_.RemoveAll();
    switch (item_kind_) {
    case kMdfItemText:
        text_ = reader_->GetText();
        return true;
    case kMdfItemDocument:
    case kMdfItemStyleDefinition:
        // The header is over: what follows cannot be read as the body, and
        // the caller learns that the document was not read whole.
        status_ = MDF_BADMDFFORMAT;
        return false;
    case kMdfItemEnd:
        // Takes over a late error of the reader, styles or fonts, so that false with status 0
        // means the text really ended.
        TakeReadStatus();
        return false;
    default:
        break;
    }
    codes_.Parse(reader_->GetText());
    if (codes_.GetStatus() != 0) {
        status_ = codes_.GetStatus();
        return false;
    }
    if (item_kind_ == kMdfItemStyle) {
        // Remembered for the next paragraph item, while the codes stay available in
        // `style_codes_`.
        style_codes_read_ = true;
        style_codes_.RemoveAll();
        style_codes_.AppendList(codes_);
    } else if (item_kind_ == kMdfItemParagraph) {
        CMdfCode first = codes_.GetItem(0);
        if (style_codes_read_) {
            style_codes_read_ = false;
            // GetItem gave a copy, so the cleared flag has to be put back into the list. The mark
            // was reset just before, so only the first paragraph after a style item is changed.
            first.SetFlag(0);
            codes_.SetItem(0, first);
        }
        // A paragraph that begins with another code leaves the style number of the one before it
        // in force.
        if (first.Is('p', 'a')) {
            style_number_ = static_cast<std::uint16_t>(first.GetArg(0).GetNumber());
        }
    }
    return true;
}

bool CMdfDocument::WriteCode(const CMdfCode& code) {
    return WriteHeaderText(code.GetText());
}

bool CMdfDocument::WriteHeaderText(const CDynString& text) {
    if (store_ == nullptr || status_ != 0) {
        return false;
    }
    if (!store_->AppendBytes(code_section_, text.GetStr(), text.GetLength())) {
        // The store may refuse without a status of its own, and the document must not stay at 0
        // then. Once set, the status refuses further header text, so nothing is appended behind
        // the gap.
        status_ = store_->GetStatus() != 0 ? store_->GetStatus() : MDF_MEMORYALLOCERROR;
        return false;
    }
    return true;
}

bool CMdfDocument::Write(CMdfWriter* writer) {
    if (writer == nullptr) {
        status_ = MDF_MEMORYALLOCERROR;
        return false;
    }
    writer->WriteCode(CMdfCode("dx0", CMdfValue(CDynString("MDF file"))));
    writer->WriteCode(CMdfCode("da0", CMdfValue(name_)));
    // A document opened for reading has no store and skips this step; its fonts are still written
    // below.
    if (store_ != nullptr && !WriteChunkSection(*store_, code_section_, *writer)) {
        // Document codes were lost: the header is not whole.
        status_ = store_->GetStatus();
        return false;
    }
    for (std::uint32_t position = 0; position < fonts_.GetCount(); ++position) {
        writer->WriteString(fonts_.GetFontCode(position).GetText());
    }
    return true;
}

// Kept apart from Write, so the caller decides when the styles go out. They must come before the
// body, because ReadNext refuses a style definition.
int CMdfDocument::WriteStyles(CMdfWriter* writer) {
    if (writer == nullptr) {
        return 1;
    }
    for (std::uint32_t position = 0; position < styles_.GetCount(); ++position) {
        writer->WriteString(styles_.GetAt(position).GetText());
    }
    return 1;
}
