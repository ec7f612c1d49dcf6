#include "surface/sentence_split.h"

#include "core/dyn_string.h"
#include "surface/punctuation.h"
#include "surface/token_blank.h"
#include "surface/tokenizer.h"

namespace {

bool IsSentenceMark(int kind, const CDynString& token,
                    const std::function<bool(const std::string&)>& isAbbreviation) {
    if (kind == kTokenWordPeriod) {
        return !isAbbreviation(std::string(token.GetStr(), token.GetLength()));
    }
    return kind == kTokenPunct &&
           (token == CDynString(".") || token == CDynString("!") || token == CDynString("?"));
}

// Marks and closing punctuation that stay with the sentence before them: the
// tokenizer's closing list, a closing double quote (which it writes "\"-"),
// the right double quotation mark and the right guillemet.
bool StaysWithSentence(const CDynString& token) {
    return IsClosingPunct(token) || token == CDynString("\"-") || token == CDynString("\x94") ||
           token == CDynString("\xBB");
}

} // namespace

std::vector<SentenceSpan>
SplitSentences(const std::string& text,
               const std::function<bool(const std::string&)>& isAbbreviation) {
    const CDynString line(text.c_str());
    CPlainTokenizer tokenizer(&line);
    std::vector<SentenceSpan> sentences;
    // Where the sentence in hand ends so far, once its mark was read.
    bool ended = false;
    std::size_t end = 0;
    std::size_t begin = 0;
    // The tokens of the sentence in hand, and where its last one ends.
    std::size_t tokens = 0;
    std::size_t read = 0;
    for (int kind = tokenizer.NextToken(); kind != kTokenEnd; kind = tokenizer.NextToken()) {
        const CDynString& token = tokenizer.GetTokenText();
        CTokenizerState state;
        tokenizer.SaveState(state);
        if (tokens == kMaxSentenceTokens) {
            sentences.push_back({begin, read});
            ended = false;
            begin = read;
            tokens = 0;
        } else if (ended && !StaysWithSentence(token)) {
            sentences.push_back({begin, end});
            ended = false;
            begin = end;
            tokens = 0;
        }
        ++tokens;
        read = state.read;
        if (ended) {
            end = read;
        } else if (IsSentenceMark(kind, token, isAbbreviation)) {
            ended = true;
            end = read;
        }
    }
    if (begin < text.size()) {
        sentences.push_back({begin, text.size()});
    }
    for (SentenceSpan& sentence : sentences) {
        while (sentence.begin < sentence.end && IsTokenBlank(text[sentence.begin])) {
            ++sentence.begin;
        }
        while (sentence.end > sentence.begin && IsTokenBlank(text[sentence.end - 1])) {
            --sentence.end;
        }
    }
    std::erase_if(sentences, [](const SentenceSpan& s) { return s.begin == s.end; });
    return sentences;
}
