#include "server/text_translation.h"

#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "engine/narrowed_text.h"
#include "engine/output_text.h"
#include "surface/sentence_split.h"
#include "surface/tokenizer.h"

namespace {

// True when the first piece of `translation` is one before which the engine
// sets no blank. A sentence ends with its mark or a closing quote or
// bracket, after which the engine always sets one, so the piece after the
// seam alone decides.
bool BeginsWithoutBlank(const CWideString& translation) {
    const CDynString text = Narrowed(translation);
    CPlainTokenizer tokenizer(&text);
    return tokenizer.NextToken() != kTokenEnd && IsNoBlankBefore(tokenizer.GetTokenText());
}

} // namespace

CWideString TranslateTextBySentence(MTApi& engine, std::int32_t session, const CWideString& text) {
    const CDynString narrowed = Narrowed(text);
    const std::vector<SentenceSpan> sentences = SplitSentences(
        std::string(narrowed.GetStr(), narrowed.GetLength()), [&](const std::string& word) {
            return engine.IsAbbr(session, CWideString(word.c_str())) == 1;
        });
    if (sentences.size() <= 1) {
        return engine.Translate(session, text);
    }
    // Gathered in a standard string: CWideString::Append moves the whole
    // text to a new buffer whenever it grows, which would make the joining
    // quadratic again.
    std::u16string joined;
    for (const SentenceSpan& sentence : sentences) {
        const CWideString translation =
            engine.Translate(session, text.Mid(sentence.begin, sentence.end - sentence.begin));
        if (translation.GetLength() == 0) {
            continue;
        }
        if (!joined.empty() && !BeginsWithoutBlank(translation)) {
            joined.push_back(u' ');
        }
        joined.append(translation.GetData(), translation.GetLength());
    }
    return CWideString(joined.c_str());
}
