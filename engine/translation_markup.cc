#include "engine/translation_markup.h"

#include "documents/mdf_code.h"
#include "documents/mdf_text.h"
#include "documents/mdf_value.h"
#include "documents/sentence_content.h"
#include "engine/output_text.h"
#include "engine/token_pairs.h"
#include "surface/char_class.h"

namespace {

// The style of a paragraph whose code gives none.
constexpr std::uint16_t kDefaultStyle = 1024;

bool StartsWith(const CDynString& text, const char* prefix) {
    for (std::uint32_t k = 0; prefix[k] != '\0'; ++k) {
        if (k >= text.GetLength() || text.CharAt(k) != prefix[k]) {
            return false;
        }
    }
    return true;
}

// The length of the first code of `text`, which begins with '<'.
std::uint32_t FirstCodeLength(const CDynString& text) {
    std::uint32_t close = 0;
    while (close < text.GetLength() && text.CharAt(close) != '>') {
        ++close;
    }
    return close < text.GetLength() ? close + 1 : close;
}

// The style that a paragraph code names.
std::uint16_t StyleOf(const CDynString& code_text) {
    CMdfCode code;
    if (!code.Parse(code_text) || !code.Is('p', 'a') || code.GetArgCount() == 0) {
        return kDefaultStyle;
    }
    return static_cast<std::uint16_t>(code.GetArg(0).GetNumber());
}

// The anchor of the link that a format holds; 0 for none.
std::int32_t LinkOf(const CMdfCodeList& format) {
    return format.FindCode('c', 'H').GetArg(0).GetNumber();
}

CMdfCode LinkCode(std::int32_t anchor) {
    return CMdfCode("cH1", CMdfValue(kMdfValueNumber, anchor));
}

// The character codes of `text` as a format; `marks` receives the marks of
// a link's end, "cH1" without an anchor followed by its two "cH0" marks.
// The marks say nothing of the format, and taken over as one they would
// hide the end behind the last mark, so a link ending inside a sentence ran
// on to the sentence's end.
void TakeCharacterCodes(const CDynString& text, CMdfCodeList& format, CDynString& others,
                        CDynString& marks) {
    CMdfCodeList character;
    SplitCharacterCodes(text, character, others);
    bool link_code = false;
    for (std::uint32_t k = 0; k < character.GetCount(); ++k) {
        const CMdfCode code = character.GetItem(k);
        link_code = link_code || (code.Is('c', 'H') && code.GetFlag() == 1);
    }
    CMdfCodeList format_codes;
    for (std::uint32_t k = 0; k < character.GetCount(); ++k) {
        const CMdfCode code = character.GetItem(k);
        if (link_code && code.Is('c', 'H') && code.GetFlag() != 1) {
            marks.Append(code.GetText());
        } else {
            format_codes.AppendCode(code);
        }
    }
    format.Override(format_codes);
}

// A word of neither letters nor digits.
bool IsMark(const CDynString& word) {
    for (std::uint32_t k = 0; k < word.GetLength(); ++k) {
        const CharClass kind = CharClassOf(word.CharAt(k));
        if (kind == kClassLetter || kind == kClassDigit) {
            return false;
        }
    }
    return word.GetLength() > 0;
}

using LinkMarksList = std::vector<CTranslationMarkup::LinkMarks>;

// The marks kept for the end of the link `anchor`, taken from `marks`.
CDynString TakeLinkMarks(LinkMarksList& marks, std::int32_t anchor) {
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        if (it->anchor == anchor) {
            const CDynString codes = it->codes;
            marks.erase(it);
            return codes;
        }
    }
    return CDynString();
}

// The codes that take `running` to `codes`, which `running` then takes
// over. What turns something off comes first, then what turns something on,
// each in the order of `codes`, so that what closes here closes before
// what opens here. A code that turns off what `running` does not hold on
// is no change, but for a tag's closing ("cL") after the code whose tag it
// names. A link that runs and ends here ends with the marks its end had in
// the source, before a link that begins here.
CDynString FormatChange(const CMdfCodeList& codes, CMdfCodeList& running, LinkMarksList& marks) {
    CMdfCodeList change = codes;
    change.Subtract(running);
    CDynString closing;
    CDynString opening;
    CDynString* last_group = nullptr;
    for (std::uint32_t k = 0; k < change.GetCount(); ++k) {
        const CMdfCode code = change.GetItem(k);
        const CMdfCode was = running.FindCode(code.GetClass(), code.GetCodeLetter());
        CDynString* group = IsCharacterCodeOff(code) ? &closing : &opening;
        if (code.Is('c', 'H') && code.GetFlag() == 1) {
            const std::int32_t link = LinkOf(running);
            const CDynString end_marks = link != 0 ? TakeLinkMarks(marks, link) : CDynString();
            if (end_marks.GetLength() > 0) {
                closing.Append(LinkCode(0).GetText() + end_marks);
                group = code.GetArg(0).GetNumber() != 0 ? &opening : nullptr;
            } else if (link == 0 && group == &closing) {
                group = nullptr;
            }
        } else if (group == &closing && (was.IsEmpty() || IsCharacterCodeOff(was))) {
            group = code.Is('c', 'L') ? last_group : nullptr;
        }
        if (group != nullptr) {
            group->Append(code.GetText());
        }
        last_group = group;
    }
    running.Override(change);
    return closing + opening;
}

// `word` without the stand-ins in it.
CDynString WithoutStandIns(const CDynString& word) {
    CDynString text;
    for (std::uint32_t k = 0; k < word.GetLength(); ++k) {
        if (word.CharAt(k) != kStandIn) {
            text.AppendChar(word.CharAt(k));
        }
    }
    return text;
}

} // namespace

CDynString CTranslationMarkup::TakeTokenCodes(const CDynString& codes, CMdfCodeList& format,
                                              CDynString& gathered) {
    CDynString rest = codes;
    const TokenMarks marks = TakeTokenMarks(rest);
    const std::int32_t link = LinkOf(format);
    CDynString end_marks;
    TakeCharacterCodes(rest, format, gathered, end_marks);
    if (end_marks.GetLength() > 0) {
        link_marks_.push_back(LinkMarks{link, end_marks});
    }
    const CDynString second = format.GetText() + MarksText(marks);
    if (marks.kept.GetLength() > 0) {
        kept_runs_.push_back(KeptRun{marks.kept, second});
    }
    return second;
}

CStringPairList CTranslationMarkup::PrepareSentence(MTApi& engine, std::int32_t session,
                                                    CMdfCodeList& format, const CDynString& text,
                                                    CMdfStyleTable& styles) {
    lead_codes_ = CMdfCodeList();
    trail_codes_ = CMdfCodeList();
    kept_runs_.clear();
    link_marks_.clear();
    mark_formats_.clear();
    CDynString content = text;
    SplitContent(content, lead_text_, trail_text_, CodesOnlyText::kLead);

    CMdfCodeList sentenceFormat = format;
    CDynString leadCodes = lead_text_;
    if (StartsWith(lead_text_, "<pa")) {
        const std::uint32_t first = FirstCodeLength(lead_text_);
        sentenceFormat = styles.GetDefinition(StyleOf(MdfSlice(lead_text_, 0, first)));
        leadCodes = MdfSlice(lead_text_, first, lead_text_.GetLength() - first);
    }
    // The lead is written back as it stands, its codes and marks with it.
    CDynString leadOthers;
    CDynString leadMarks;
    TakeCharacterCodes(leadCodes, sentenceFormat, leadOthers, leadMarks);
    lead_codes_ = sentenceFormat;

    CStringPairList words;
    words.SetLabel(sentenceFormat.GetText());
    CDynString gathered;
    const CDynString last = AddTextPairs(
        words, MarkupTokenText(content), true, EngineAbbreviations(engine, session),
        [&](const CDynString& codes) { return TakeTokenCodes(codes, sentenceFormat, gathered); });
    TakeTokenCodes(last, sentenceFormat, gathered);
    for (std::uint32_t i = 0; i < words.GetCount(); ++i) {
        if (IsMark(words.GetFirst(i))) {
            mark_formats_.push_back(MarkFormat{words.GetFirst(i), words.GetSecond(i)});
        }
    }

    // The translation is brought back to the format in which the content
    // ends; the trail then follows with its own codes as they stand, once
    // and in their order (a footnote's code, a link's end).
    trail_codes_ = sentenceFormat;
    CDynString trailOthers;
    CDynString trailMarks;
    TakeCharacterCodes(trail_text_, sentenceFormat, trailOthers, trailMarks);
    format = sentenceFormat;
    trail_text_ = gathered + trail_text_;
    return words;
}

CDynString CTranslationMarkup::BuildTranslationMarkup(const CStringPairList& words,
                                                      const CSentenceRecordRef& record,
                                                      const CDynString& prefix,
                                                      const CDynString& suffix) const {
    CMdfCodeList running = lead_codes_;
    CMdfCodeList label;
    label.Parse(words.GetLabel());
    running.Override(label);
    LinkMarksList marks = link_marks_;
    std::vector<bool> used(kept_runs_.size(), false);
    const CUnfoundWords unfound(record);
    CMarkupWordWriter writer(CUnfoundWordMarker{prefix, suffix});
    for (std::uint32_t i = 0; i < words.GetCount(); ++i) {
        const CDynString word = words.GetFirst(i);
        CDynString second = words.GetSecond(i);
        for (std::size_t k = mark_formats_.size(); second.GetLength() == 0 && k-- > 0;) {
            if (mark_formats_[k].mark == word) {
                second = mark_formats_[k].format;
            }
        }
        const TokenMarks tokenMarks = TakeTokenMarks(second);
        CMdfCodeList codes;
        codes.Parse(second);
        std::int32_t run = -1;
        if (word == CDynString::FromChar(kStandIn)) {
            // A stand-in the translation repeats stands for nothing more.
            run = TakeKeptRun(kept_runs_, used, tokenMarks.kept);
            if (run < 0) {
                continue;
            }
        }
        const CDynString change =
            codes.GetCount() == 0 ? CDynString() : FormatChange(codes, running, marks);
        if (run >= 0) {
            writer.AddKept(kept_runs_[static_cast<std::size_t>(run)].codes, change,
                           tokenMarks.joins);
        } else {
            writer.AddWord(WithoutStandIns(word), change, unfound.IsUnfound(i), tokenMarks.joins);
        }
    }
    for (std::size_t k = 0; k < kept_runs_.size(); ++k) {
        if (!used[k]) {
            CDynString second = kept_runs_[k].format;
            TakeTokenMarks(second);
            CMdfCodeList codes;
            codes.Parse(second);
            writer.AddKept(kept_runs_[k].codes, FormatChange(codes, running, marks), CWordJoins{});
        }
    }
    CDynString text = lead_text_ + writer.Finish() + FormatChange(trail_codes_, running, marks);
    for (const LinkMarks& left : marks) {
        text.Append(left.codes);
    }
    return text + trail_text_;
}

std::int32_t TakeKeptRun(const std::vector<CTranslationMarkup::KeptRun>& kept_runs,
                         std::vector<bool>& used, const CDynString& kept) {
    for (std::size_t k = 0; k < kept_runs.size(); ++k) {
        if (!used[k] && (kept.GetLength() == 0 || kept_runs[k].codes == kept)) {
            used[k] = true;
            return static_cast<std::int32_t>(k);
        }
    }
    return -1;
}
