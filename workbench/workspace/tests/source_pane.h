#pragma once

#include "core/dyn_string.h"
#include "documents/char_attributes.h"
#include "documents/pane_format.h"
#include "documents/sentence_document.h"
#include "documents/text_range.h"

// A stand-in for the source pane of the sentence-field tests: the
// attributes at a position are the fresh ones with every code of the
// sentence's source before the position applied, as a pane whose lines
// start with the sentence would have them.
class SourcePane {
public:
    SourcePane(CSentenceDocument& document, const PaneFormat& format)
        : document_(document), format_(format) {}

    CharAttributes AttributesAt(const CTextPosition& position) const {
        CDynString source;
        document_.GetSentenceText(0, position.sentence, source);
        CharAttributes attributes;
        bool inCode = false;
        CDynString code;
        for (std::uint32_t k = 0; k < source.GetLength() && k < std::uint32_t(position.offset);
             ++k) {
            const char c = source.CharAt(k);
            inCode = inCode || c == '<';
            if (inCode) {
                code.AppendChar(c);
            }
            if (inCode && c == '>') {
                format_.ApplyCodes(attributes, code);
                code = CDynString();
                inCode = false;
            }
        }
        return attributes;
    }

private:
    CSentenceDocument& document_;
    const PaneFormat& format_;
};
