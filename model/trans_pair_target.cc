#include "model/trans_pair.h"

#include <cstdint>

#include "core/dyn_string.h"
#include "model/analyzed_word_ref.h"
#include "model/feature_bits.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/services/reflexive_verbs.h"

namespace {

constexpr char kBlank = ' ';
// Ends the head word of a target text of several words.
constexpr char kHeadMark = '*';
constexpr std::uint32_t kNotFound = 0xFFFFFFFF;
// The feature of the reflexive readings of a verb.
constexpr std::uint32_t kReflexiveFeature = 0x80;

// The specification that asks the analyzer for its second look-up strategy.
const CDynString& NonHeadwordName() {
    static const CDynString name("NonHeadwordInTrans");
    return name;
}

// The specification that names the target's part of speech.
const CDynString& TargetPosName() {
    static const CDynString name("TPofS");
    return name;
}

std::uint32_t FindFrom(const CDynString& text, char character, std::uint32_t start) {
    for (std::uint32_t i = start; i < text.GetLength(); ++i) {
        if (text.CharAt(i) == character) {
            return i;
        }
    }
    return kNotFound;
}

CDynString From(const CDynString& text, std::uint32_t start) {
    return start < text.GetLength() ? text.Mid(start, text.GetLength() - start) : CDynString();
}

CDynString TrimBlanks(CDynString text) {
    text.TrimLeft(kBlank);
    text.TrimRight(kBlank);
    return text;
}

bool EndsWithMark(const CDynString& word) {
    return word.GetLength() != 0 && word.CharAt(word.GetLength() - 1) == kHeadMark;
}

CDynString WithoutMark(const CDynString& word) {
    return word.Mid(0, word.GetLength() - 1);
}

// The first entry of the word with the part of speech (notes counting as
// 11); the count when there is none.
std::uint8_t FirstOfPartOfSpeech(const CWordRef& word, std::uint8_t partOfSpeech) {
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        if (word.GetEntryPartOfSpeech(i, true) == partOfSpeech) {
            return i;
        }
    }
    return word.GetEntryCount();
}

// A handle that can be written: it holds a body of its own. The shared
// defaults behind an empty handle must never be written.
bool Writable(CTransEntryRef& entry) {
    entry.MakeUnique();
    return !entry.IsEmpty();
}

// The target text taken apart: the whole text as the surface gets it, the
// head word (its mark removed) and the words before and after it.
struct CTargetWords {
    CDynString full;
    CDynString head;
    CDynString before;
    CDynString after;
    // The head was marked with a final '*'.
    bool marked = false;
};

// Finds the head of a target text of several words. A verb's reflexive
// prefix (rewritten to its full form) is skipped when looking for the first
// blank. Without marks the first word is the head. With marks, walking from
// the front, a marked word is the head when no later word is marked, or
// when the analyzer finds it with the source's part of speech; when the walk
// ends on an unmarked last word, the first word is the head after all.
CTargetWords SplitTarget(const CDynString& root, bool verb, std::uint8_t sourcePos,
                         const CWordAnalyzer& analyzer, CAnalyzedWordRef& word,
                         bool secondStrategy) {
    CTargetWords words;
    words.full = root;
    CDynString work = TrimBlanks(root);
    words.head = work;
    std::uint32_t start = 0;
    if (verb) {
        const CDynString unchanged = work;
        start = static_cast<std::uint32_t>(ReflexivePrefixLength(analyzer.GetLanguage(), work));
        if (!(work == unchanged)) {
            words.head = work;
            words.full = work;
        }
    }

    const std::uint32_t blank = FindFrom(work, kBlank, start);
    if (blank == kNotFound) {
        words.head.ReplaceAll("*-", "-", CDynString::kExact, 0);
    } else if (FindFrom(work, kHeadMark, 0) == kNotFound) {
        words.head = work.Mid(0, blank);
        words.after = From(work, blank + 1);
    } else {
        const auto isHead = [&](const CDynString& candidate, std::uint32_t end) {
            if (!EndsWithMark(candidate)) {
                return false;
            }
            if (FindFrom(work, kHeadMark, end) == kNotFound) {
                return true;
            }
            return AnalyzeIntoWord(analyzer, WithoutMark(candidate), word, secondStrategy) &&
                   FirstOfPartOfSpeech(word, sourcePos) < word.GetEntryCount();
        };
        CDynString prefix;
        CDynString found;
        std::uint32_t rest = work.GetLength();
        for (std::uint32_t position = 0;;) {
            const std::uint32_t end = FindFrom(work, kBlank, position);
            if (end == kNotFound) {
                found = From(work, position);
                break;
            }
            const CDynString candidate = work.Mid(position, end - position);
            if (isHead(candidate, end)) {
                found = candidate;
                rest = end + 1;
                break;
            }
            prefix = prefix + candidate + " ";
            position = end + 1;
        }
        if (EndsWithMark(found)) {
            words.head = found;
            words.before = TrimBlanks(prefix);
            words.after = From(work, rest);
        } else {
            words.head = work.Mid(0, blank);
            words.after = From(work, blank + 1);
        }
    }

    words.marked = EndsWithMark(words.head);
    if (words.marked) {
        words.head = WithoutMark(words.head);
    }
    return words;
}

// The source's part of speech, or the one that the target's specification
// "TPofS" names (by display name, else by tag) when the target is of the
// source's part of speech and has that specification.
std::uint8_t WantedPartOfSpeech(const CTransEntryRef& target, std::uint8_t sourcePos) {
    const CAttrOperand named(kAttrOperandAttrSpec, sourcePos, CAttrValue(TargetPosName()));
    if (!target.TestOperand(named)) {
        return sourcePos;
    }
    CDynString name = target.GetAttrSpecs().GetValue(TargetPosName()).ToText();
    std::uint8_t code = PosCodeFromDisplayName(name);
    if (code == 0) {
        code = PosCodeFromTagName(name);
    }
    return code != 0 ? code : sourcePos;
}

} // namespace

void CTransPair::ResolveTarget(const CWordAnalyzer& analyzer) {
    const std::int32_t language = analyzer.GetLanguage();
    const std::uint8_t sourcePos = source_.GetPartOfSpeech();
    const bool verb = sourcePos == kPosVerb;
    const bool secondStrategy = target_.GetAttrSpecs().HasName(NonHeadwordName());
    // The analysed word of a resolution: the target language's, with the
    // source language second.
    CAnalyzedWordRef word(target_.GetLanguage(), source_.GetLanguage());

    CTargetWords words =
        SplitTarget(target_.GetRoot(), verb, sourcePos, analyzer, word, secondStrategy);
    bool reflexive = false;
    bool analysed = AnalyzeIntoWord(analyzer, words.head, word, secondStrategy);
    if (!analysed && verb && ReflexiveMarkerFor(language, words.head)) {
        analysed = AnalyzeIntoWord(analyzer, words.head, word, false);
        reflexive = true;
    }
    if (!Writable(target_)) {
        return;
    }
    if (!analysed) {
        target_.TagRef() = analyzer.ApplySpellingRule(words.head, target_.GetPartOfSpeech(), 0);
        return;
    }

    // The entry whose detail is the source's root comes first; a reflexive
    // verb then prefers its reflexive readings.
    const std::uint8_t partOfSpeech = WantedPartOfSpeech(target_, sourcePos);
    bool copied = false;
    if (word.SelectEntryByDetailAndPos(source_.GetRoot(), partOfSpeech)) {
        target_.CopyEntry(word.GetExtText(), word.GetAnalysedEntry(), true, language);
        copied = true;
    } else {
        if (reflexive) {
            word.KeepPartOfSpeechWithFeatures(kPosVerb,
                                              CFeatureBits::CFeatureBitsOf(kReflexiveFeature));
        }
        const std::uint8_t index = FirstOfPartOfSpeech(word, partOfSpeech);
        if (index < word.GetEntryCount()) {
            target_.CopyEntry(word.GetExtText(), word.GetEntryAt(index), true, language);
            copied = true;
        }
    }
    if (!Writable(target_)) {
        return;
    }
    // Without an entry of the part of speech the target keeps its texts and
    // attributes; only the surface changes.
    if (copied) {
        CAttrValueMap& map = target_.AttrValueMapRef();
        map.Set(kAttrTrailingWords, CAttrValue(words.after));
        map.Set(kAttrPrecedingWords, CAttrValue(words.before));
        if (words.marked) {
            // Attribute 52 tells the generators that the dictionary chose
            // the head with '*'.
            map.Set(kAttrModal2, CAttrValue(1));
        }
        if (partOfSpeech == kPosVerb) {
            map.Set(kAttrVerbReflexive, CAttrValue(reflexive ? kValueTrue : kValueFalse));
        }
    }
    target_.SurfaceRef() = words.full;
}
