#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_style_table.h"
#include "engine/interface/mt_api.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"

// The inline codes of a document sentence on their way through the engine:
// PrepareSentence takes them out of the text and gives each word the format
// that holds for it; BuildTranslationMarkup writes the translated words with
// the codes where the format changes. What leads and trails the sentence's
// content (paragraph codes, blanks, codes after the last word) is kept
// between the two calls and put back around the translation, and so are the
// runs of characters that Windows-1252 lacks ("eu0" codes), which cross the
// engine as stand-in words, and the marks that follow a link's end.
class CTranslationMarkup {
public:
    // The words of `text` (a sentence with its codes, in MDF form) as the
    // engine's input: a pair (word, text of its format) each, the list
    // labelled with the format the sentence starts in. `format` is the
    // format running from sentence to sentence: a sentence that opens a
    // paragraph starts in the full format of the paragraph's style (from
    // `styles`), any other in `format`; character codes change it as they
    // come, and `format` leaves with the format after the sentence. A word
    // with its full stop that the engine's IsAbbr refuses for `session`
    // becomes the word and ".". Codes of other classes inside the content
    // move behind it. A run of "eu0" codes becomes one stand-in word
    // (kStandIn) whose second text carries the run's codes after the
    // format; a word that touched a neighbour without a blank carries that
    // too (MarkupTokenText).
    CStringPairList PrepareSentence(MTApi& engine, std::int32_t session, CMdfCodeList& format,
                                    const CDynString& text, CMdfStyleTable& styles);

    // The translation of the sentence last prepared from the engine's
    // output `words` and sentence `record`: each word escaped and preceded
    // by the codes by which its format differs from the one before; blanks
    // between words as the text translation puts them, none where a word
    // touched its neighbour in the source; each run of unfound words between
    // "<cz1l1>" and "<cz1l0>", each such word between `prefix` and `suffix`;
    // the lead in front, the trail behind.
    //
    // A change closes (codes that turn something off, a link's end with the
    // marks that followed it) before it opens, and leaves out a code that
    // turns off what is not on. A word without a format that stands for a
    // mark of the sentence (the end mark the engine sets) takes the format
    // that mark had. A stand-in becomes the codes of its run, never marked
    // unfound; runs whose stand-ins the translation lost follow its last
    // word, so that no character goes missing.
    CDynString BuildTranslationMarkup(const CStringPairList& words,
                                      const CSentenceRecordRef& record, const CDynString& prefix,
                                      const CDynString& suffix) const;

    const CDynString& GetLeadText() const { return lead_text_; }
    const CMdfCodeList& GetLeadCodes() const { return lead_codes_; }
    const CDynString& GetTrailText() const { return trail_text_; }
    const CMdfCodeList& GetTrailCodes() const { return trail_codes_; }

    // A run of "eu0" codes and the second text of its stand-in.
    struct KeptRun {
        CDynString codes;
        CDynString format;
    };
    // The marks ("cH0" codes) that followed the end of a link of the
    // content, by the link's anchor.
    struct LinkMarks {
        std::int32_t anchor = 0;
        CDynString codes;
    };
    // A mark of the content (a word without letters or digits) and its
    // second text.
    struct MarkFormat {
        CDynString mark;
        CDynString format;
    };

private:
    // `codes`, the codes before a token of the content, as the token's
    // second text: character codes change `format`, the marks after a
    // link's end are kept for that end, codes of other classes go to
    // `gathered`; a run's codes and the joins follow the format.
    CDynString TakeTokenCodes(const CDynString& codes, CMdfCodeList& format, CDynString& gathered);

    CDynString lead_text_;
    CMdfCodeList lead_codes_;
    CDynString trail_text_;
    CMdfCodeList trail_codes_;
    std::vector<KeptRun> kept_runs_;
    std::vector<LinkMarks> link_marks_;
    std::vector<MarkFormat> mark_formats_;
};

// The run of `kept_runs` that a stand-in whose second text carried `kept`
// stands for, marked used: the first unused run of those codes, or without
// codes the first unused run; -1 when there is none.
std::int32_t TakeKeptRun(const std::vector<CTranslationMarkup::KeptRun>& kept_runs,
                         std::vector<bool>& used, const CDynString& kept);
