/*
 * Forwards tokenizer operations to a body that the handle holds for itself. The scanners, Reset
 * and the text getters go through OwnBody, which may still come back null, so each of them has a
 * fallback: an end kind, an empty string or no action.
 */
#include "surface/tokenizer_ref.h"

#include <new>

namespace {

CTokenizer* MakeBody(bool markup, const CDynString* text) {
    if (markup) {
        return new (std::nothrow) CMarkupTokenizer(text);
    }
    return new (std::nothrow) CPlainTokenizer(text);
}

// Static because callers receive a reference, which must stay valid after the call returns.
const CDynString& EmptyText() {
    static const CDynString empty;
    return empty;
}

} // namespace

CTokenizerRef::CTokenizerRef(bool markup, const CDynString* text)
    : markup_(markup), first_text_(text) {
    TakeBody(MakeBody(markup, text));
}

// Starts on the text given at construction; a text passed to a later Reset is not remembered here.
void CTokenizerRef::CreateBody() {
    TakeBody(MakeBody(markup_, first_text_));
}

// MakeUnique comes first, so that moving the read position cannot disturb another handle that
// shared the body. The result must be tested for null.
CTokenizer* CTokenizerRef::OwnBody() {
    MakeUnique();
    return BodyOf(*this);
}

void CTokenizerRef::Reset(const CDynString* text, std::uint32_t position) {
    if (CTokenizer* body = OwnBody()) {
        body->Reset(text, position);
    }
}

int CTokenizerRef::NextToken() {
    CTokenizer* body = OwnBody();
    return body != nullptr ? body->NextToken() : kTokenEnd;
}

int CTokenizerRef::ScanToken() {
    CTokenizer* body = OwnBody();
    return body != nullptr ? body->ScanToken() : kTokenEnd;
}

int CTokenizerRef::ScanRun() {
    CTokenizer* body = OwnBody();
    return body != nullptr ? body->ScanRun() : kRunEnd;
}

int CTokenizerRef::ScanWithLineEnds() {
    CTokenizer* body = OwnBody();
    return body != nullptr ? body->ScanWithLineEnds() : kLineTextEnd;
}

const CDynString& CTokenizerRef::TokenText() {
    const CTokenizer* body = OwnBody();
    return body != nullptr ? body->GetTokenText() : EmptyText();
}

const CDynString& CTokenizerRef::TokenExtra() {
    const CTokenizer* body = OwnBody();
    return body != nullptr ? body->GetExtra() : EmptyText();
}

std::uint32_t CTokenizerRef::GetOffset() const {
    return Ask<&CTokenizer::GetOffset>(0);
}
