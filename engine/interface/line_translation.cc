/*
 * Translates a line sentence by sentence and keeps everything between the sentences. The sentence
 * spans are trimmed and taken in order, and `done` marks how far the text has been written out, so
 * each character is either copied or sent to the engine once. The kept runs are dealt out in the
 * same order, which is why every piece, copied or translated, has to take its share.
 */
#include "engine/interface/line_translation.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/ansi_string.h"
#include "core/wide_string.h"
#include "engine/interface/option_by_name.h"
#include "surface/sentence_split.h"
#include "surface/token_blank.h"

namespace {

// One sentence through the engine, with its kept runs back in place, in
// UTF-8 into `out`. A sentence that the engine answers with nothing stays
// as it was.
void TranslateSentence(MTApi& engine, std::int32_t session, const std::string& sentence,
                       std::span<const KeptRun> kept, const UnfoundMarker& marker,
                       std::string& out) {
    const CWideString translation =
        engine.Translate(session, CWideString(SeparateStandIns(sentence).c_str()));
    // The fallback starts from the sentence without the added blanks, and with no marker, since
    // the engine has marked nothing in it.
    if (translation.GetLength() == 0) {
        out += RestoreKept(sentence, kept, {});
    } else {
        out += RestoreKept(CAnsiString(translation).GetData(), kept, marker);
    }
}

// The kept runs of a line handed out with the pieces of its text, in
// order.
class KeptRuns {
public:
    explicit KeptRuns(std::span<const KeptRun> runs) : runs_(runs) {}

    // The runs of the stand-ins in `piece`, the next piece of the line.
    std::span<const KeptRun> Take(std::string_view piece) {
        const auto count =
            static_cast<std::size_t>(std::count(piece.begin(), piece.end(), kStandIn));
        const std::span<const KeptRun> taken = runs_.first(count);
        runs_ = runs_.subspan(count);
        return taken;
    }

private:
    std::span<const KeptRun> runs_;
};

bool IsBlankOrStandIn(char c) {
    return IsTokenBlank(c) || c == kStandIn;
}

} // namespace

UnfoundMarker SessionUnfoundMarker(MTApi& engine, std::int32_t session) {
    const std::int32_t option =
        FindOptionByName(engine, session, CWideString("Unfound Word Marker"));
    if (option < 0) {
        return {};
    }
    const CWideString value = engine.GetOptionValueName(session, option);
    if (value == CWideString("*")) {
        return {"*", ""};
    }
    if (value == CWideString("[]")) {
        return {"[", "]"};
    }
    return {};
}

std::string TranslateEngineLine(MTApi& engine, std::int32_t session, const EngineLine& line,
                                const UnfoundMarker& marker) {
    const std::string_view text = line.text;
    KeptRuns kept(line.kept);
    std::string out;
    const auto copy = [&](std::size_t from, std::size_t to) {
        const std::string piece(text.substr(from, to - from));
        out += RestoreKept(piece, kept.Take(piece), {});
    };
    std::size_t done = 0;
    const std::vector<SentenceSpan> sentences =
        SplitSentences(line.text, [&](const std::string& word) {
            // Any answer other than 1 counts as no abbreviation.
            return engine.IsAbbr(session, CWideString(word.c_str())) == 1;
        });
    for (SentenceSpan span : sentences) {
        // In "  Hi.  " a span from 0 to 7 shrinks to 2 to 5: the blanks before it are copied,
        // "Hi." is translated, and the blanks after it wait for the next copy.
        while (span.begin < span.end && IsBlankOrStandIn(text[span.begin])) {
            ++span.begin;
        }
        while (span.end > span.begin && IsBlankOrStandIn(text[span.end - 1])) {
            --span.end;
        }
        // `done` stays put, so the next copy takes this span along with its runs.
        if (span.begin == span.end) {
            continue;
        }
        // This must come before the sentence takes its runs, or the sentence would get those of
        // the text before it.
        copy(done, span.begin);
        const std::string sentence(text.substr(span.begin, span.end - span.begin));
        TranslateSentence(engine, session, sentence, kept.Take(sentence), marker, out);
        done = span.end;
    }
    copy(done, text.size());
    return out;
}
