#pragma once

#include <span>

#include "core/dyn_string.h"
#include "morphology/inflection/literal_text.h"

// The English tables write two forms of the verb be as stand-ins: "@be" for
// "is", "am" and "are", "@was" for "was" and "were". Generation gives the
// stand-in; comparisons with a word read it through these functions.

// Which stand-in a form or its key is.
enum class CBeForm { kNone, kBe, kWas };

inline CBeForm BeFormOf(const CDynString& form) {
    if (EqualsLiteral(form, "@be") || EqualsLiteral(form, "@BE")) {
        return CBeForm::kBe;
    }
    if (EqualsLiteral(form, "@was") || EqualsLiteral(form, "@WAS")) {
        return CBeForm::kWas;
    }
    return CBeForm::kNone;
}

// The words that a stand-in stands for, in lower case; none for kNone.
inline std::span<const char* const> BeWordsOf(CBeForm form) {
    static constexpr const char* kBeWords[] = {"is", "am", "are"};
    static constexpr const char* kWasWords[] = {"was", "were"};
    switch (form) {
    case CBeForm::kBe:
        return kBeWords;
    case CBeForm::kWas:
        return kWasWords;
    case CBeForm::kNone:
        break;
    }
    return {};
}

// True when `word` is one of the words that the stand-in stands for,
// written in lower case, or in upper case when `upper` is set (a key).
inline bool IsBeWordOf(CBeForm form, const CDynString& word, bool upper) {
    if (form == CBeForm::kBe) {
        return upper ? EqualsLiteral(word, "IS") || EqualsLiteral(word, "AM") ||
                           EqualsLiteral(word, "ARE")
                     : EqualsLiteral(word, "is") || EqualsLiteral(word, "am") ||
                           EqualsLiteral(word, "are");
    }
    if (form == CBeForm::kWas) {
        return upper ? EqualsLiteral(word, "WAS") || EqualsLiteral(word, "WERE")
                     : EqualsLiteral(word, "was") || EqualsLiteral(word, "were");
    }
    return false;
}
