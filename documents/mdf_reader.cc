/*
 * Splits an MDF character stream into items, looking ahead at most three characters and giving
 * them back when they belong to the next item. Next drops the last item, then hands a leading '<'
 * to ReadCodes and anything else to ReadText. Both read through Get and give back through
 * PushBack, so consumed_ ends as the item's length in the stream, which Back relies on. Once a
 * status is set, Next answers kMdfItemEnd until Rewind takes a fresh one from the stream.
 */
#include "documents/mdf_reader.h"

#include "core/message_hook.h"
#include "documents/mdf_status.h"
#include "documents/mdf_text.h"

int MdfItemKindOfClass(char class_letter) {
    switch (class_letter) {
    case 'd':
        return kMdfItemDocument;
    case 's':
        return kMdfItemStyle;
    case 'p':
        return kMdfItemParagraph;
    case 'e':
        return kMdfItemExtended;
    case 'c':
        return kMdfItemCharacter;
    default:
        return kMdfItemOther;
    }
}

CMdfReader::CMdfReader(CMdfStream* inner) : inner_(inner) {
    status_ = inner_ != nullptr ? inner_->GetStatus() : MDF_MEMORYALLOCERROR;
}

int CMdfReader::Get() {
    const int c = inner_->Next();
    if (c >= 0) {
        ++consumed_;
    }
    return c;
}

void CMdfReader::PushBack(std::int32_t count) {
    inner_->Back(count);
    consumed_ -= count;
}

int CMdfReader::End() {
    if (inner_->GetStatus() != 0) {
        status_ = inner_->GetStatus();
    }
    return kMdfItemEnd;
}

int CMdfReader::Malformed() {
    // End runs first, so an error of the stream, such as MDF_READERROR, wins over
    // MDF_BADMDFFORMAT.
    End();
    if (status_ == 0) {
        status_ = MDF_BADMDFFORMAT;
    }
    return kMdfItemEnd;
}

int CMdfReader::Next() {
    text_.Empty();
    consumed_ = 0;
    if (inner_ == nullptr || status_ != 0) {
        return kMdfItemEnd;
    }
    const int first = Get();
    if (first < 0) {
        return End();
    }
    if (first == '<') {
        text_.AppendChar('<');
        return ReadCodes();
    }
    return ReadText(first);
}

int CMdfReader::ReadText(int first) {
    AppendByte(text_, static_cast<char>(first));
    for (;;) {
        const int c = Get();
        if (c < 0) {
            // The text read so far is still answered; a stream error taken over here shows at the
            // following Next.
            End();
            return kMdfItemText;
        }
        if (c == '<') {
            PushBack(1);
            return kMdfItemText;
        }
        AppendByte(text_, static_cast<char>(c));
    }
}

int CMdfReader::ReadCodes() {
    // The '<' of the first code has been read.
    char item_class = 0;
    char class_letter = 0;
    char code_letter = 0;
    bool in_style = false;
    std::uint32_t codes = 0;
    int c = Get();
    if (c < 0) {
        return Malformed();
    }
    class_letter = static_cast<char>(c);
    item_class = class_letter;
    AppendByte(text_, class_letter);
    for (;;) {
        // The code letter.
        c = Get();
        if (c < 0) {
            return Malformed();
        }
        code_letter = static_cast<char>(c);
        if (!in_style) {
            const bool begins_style = class_letter == 'd' && code_letter == 'e';
            const bool stands_alone = (class_letter == 'p' && code_letter == 'a') ||
                                      class_letter == 'e' || class_letter == 'd';
            // When pb1 is followed by pa0, the second code arrives here with codes at 1: the item
            // is cut back to pb1 alone, and the '<', the 'p' and the 'a' return to the stream.
            if ((begins_style || stands_alone) && codes > 0) {
                // The '<' and the class letter were appended; they belong to
                // the next item.
                text_.CutEnd(2);
                PushBack(3);
                return MdfItemKindOfClass(item_class);
            }
            // Only the first code of an item can set this. Later codes of a definition skip the
            // test above, so document or "pa" codes inside it do not split it.
            in_style = begins_style;
        }
        AppendByte(text_, code_letter);
        // The flag digit.
        c = Get();
        // A -1 fails this test too, so input that ends here counts as malformed.
        if (c != '0' && c != '1') {
            return Malformed();
        }
        text_.AppendChar(static_cast<char>(c));
        // The arguments, up to and including the first '>'.
        do {
            c = Get();
            if (c < 0) {
                return Malformed();
            }
            AppendByte(text_, static_cast<char>(c));
        } while (c != '>');
        ++codes;
        if (!in_style && class_letter == 'p' && code_letter == 'a') {
            return kMdfItemParagraph;
        }
        // Unlike "pa", "sZ" joins the run before it and closes it: sa0, sZ0, sb0 gives two items,
        // the first ending with sZ0.
        if (!in_style && class_letter == 's' && code_letter == 'Z') {
            return kMdfItemStyle;
        }
        // After a code: another code of the item, or its end.
        c = Get();
        if (c != '<') {
            // Get did not count a -1, so only a real character is pushed back.
            if (c >= 0) {
                PushBack(1);
            }
            if (in_style) {
                if (c >= 0) {
                    ReportMessage("begin style not terminated with an end style");
                }
                return Malformed();
            }
            End();
            return MdfItemKindOfClass(item_class);
        }
        c = Get();
        if (c < 0) {
            return Malformed();
        }
        if (in_style) {
            // The class letter is held back until the next letter shows whether this is the
            // closing "df" or a further code of the definition.
            const char kept = static_cast<char>(c);
            c = Get();
            if (c < 0) {
                return Malformed();
            }
            if (kept == 'd' && c == 'f') {
                const int flag = Get();
                if ((flag != '0' && flag != '1') || Get() != '>') {
                    return Malformed();
                }
                text_.Append("<df");
                text_.AppendChar(static_cast<char>(flag));
                text_.AppendChar('>');
                return kMdfItemStyleDefinition;
            }
            // Go on with the flag digit of this code.
            text_.AppendChar('<');
            AppendByte(text_, kept);
            class_letter = kept;
            // The top of the loop reads the code letter again.
            PushBack(1);
            continue;
        }
        if (c != item_class) {
            // The '<' and the other class letter both go back; neither was added to text_.
            PushBack(2);
            return MdfItemKindOfClass(item_class);
        }
        text_.AppendChar('<');
        AppendByte(text_, static_cast<char>(c));
        class_letter = static_cast<char>(c);
    }
}

void CMdfReader::Rewind() {
    if (inner_ == nullptr) {
        return;
    }
    inner_->Rewind();
    status_ = inner_->GetStatus();
    text_.Empty();
    consumed_ = 0;
}

void CMdfReader::Back(std::int32_t count) {
    if (count != 1 || inner_ == nullptr || consumed_ <= 0) {
        return;
    }
    // Zeroing the count afterwards makes a second Back in a row do nothing. The status is left
    // alone, so after malformed input only Rewind lets reading go on.
    inner_->Back(consumed_);
    consumed_ = 0;
}
