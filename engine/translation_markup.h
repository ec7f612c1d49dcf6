#pragma once

#include <cstdint>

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
// between the two calls and put back around the translation.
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
    // move behind it.
    CStringPairList PrepareSentence(MTApi& engine, std::int32_t session, CMdfCodeList& format,
                                    const CDynString& text, CMdfStyleTable& styles);

    // The translation of the sentence last prepared from the engine's
    // output `words` and sentence `record`: each word escaped and preceded
    // by the codes by which its format differs from the one before; blanks
    // between words as the text translation puts them; each run of unfound
    // words between "<cz1l1>" and "<cz1l0>", each such word between `prefix`
    // and `suffix`; the lead in front, the trail behind.
    CDynString BuildTranslationMarkup(const CStringPairList& words,
                                      const CSentenceRecordRef& record, const CDynString& prefix,
                                      const CDynString& suffix) const;

    const CDynString& GetLeadText() const { return lead_text_; }
    const CMdfCodeList& GetLeadCodes() const { return lead_codes_; }
    const CDynString& GetTrailText() const { return trail_text_; }
    const CMdfCodeList& GetTrailCodes() const { return trail_codes_; }

private:
    CDynString lead_text_;
    CMdfCodeList lead_codes_;
    CDynString trail_text_;
    CMdfCodeList trail_codes_;
};
