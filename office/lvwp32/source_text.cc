/*
 * Prepares sentences for the translator and puts the translated text together. IsTranslatable and
 * SplitTrailingSpace only inspect or cut a text, while TranslateSource calls the session's client
 * and writes the result into the context.
 */
#include "office/lvwp32/source_text.h"

#include "office/lvwp32/translation_context.h"

namespace {

bool IsControl(char16_t c) {
    const auto low = static_cast<unsigned char>(c & 0xFF);
    return low >= 1 && low <= 31;
}

bool IsZero(char16_t c) {
    return (c & 0xFF) == 0;
}

} // namespace

bool IsTranslatable(const CWideString& text) {
    const char16_t first = text.GetAt(0);
    if (IsZero(first)) {
        return false;
    }
    if (!IsControl(first)) {
        return true;
    }
    const char16_t second = text.GetAt(1);
    return !(IsZero(second) || (IsControl(second) && IsZero(text.GetAt(3))));
}

void TranslateSource(TranslationContext& context) {
    context.result = CWideString();
    if (!context.HasSession()) {
        return;
    }
    const CWideString& source = context.source;
    MTDocApi& client = *context.client;
    std::size_t tab = 0;
    if (!source.Find(CWideString("\t"), tab)) {
        context.result = client.Translate(context.session, source);
        return;
    }
    const std::size_t length = source.GetLength();
    std::size_t start = 0;
    std::size_t at = 0;
    // With "a\tb", the tab at 1 sends "a" and is copied, start becomes 2, and reaching the length
    // 3 sends "b". A text ending in a tab sends nothing after it, since the inner loop has already
    // reached the end.
    while (at < length) {
        if (source.GetAt(at) != u'\t') {
            ++at;
            if (at == length) {
                context.result.Append(
                    client.Translate(context.session, source.Mid(start, length - start)));
            }
            continue;
        }
        context.result.Append(client.Translate(context.session, source.Mid(start, at - start)));
        while (at < length && (source.GetAt(at) == u'\t' || source.GetAt(at) == u' ')) {
            context.result.AppendChar(source.GetAt(at));
            ++at;
        }
        start = at;
    }
}

// Cuts after the last character above the blank; a text of nothing but white space gives an empty
// body and goes whole into `trailing`.
void SplitTrailingSpace(const CWideString& text, CWideString& body, CWideString& trailing) {
    std::size_t end = text.GetLength();
    while (end > 0 && text.GetAt(end - 1) <= u' ') {
        --end;
    }
    body = text.Mid(0, end);
    trailing = text.Mid(end, text.GetLength() - end);
}
