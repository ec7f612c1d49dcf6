/*
 * Asks the engine which inflection models fit a word and turns models and their forms into display
 * text. The code of a model from InflectionModelsOf is what InflectedFormsText takes to list the
 * forms. Both dereference the pair's engine unchecked, so the pair must have one.
 */
#include "workbench/editing/inflection_models.h"

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"
#include "rulelang/vocabulary/attr_spec_list.h"

std::vector<InflectionModel> InflectionModelsOf(const LanguagePairRef& pair, const CDynString& word,
                                                std::uint8_t partOfSpeech, std::int32_t gender) {
    std::vector<InflectionModel> models;
    CEngineInterface& engine = *pair.GetEngine();
    const std::int32_t session = pair.GetSession();
    const CWideString wide = DynToWideString(word);
    const std::int32_t count = engine.LookUpWithKind(session, wide, partOfSpeech, gender);
    // Also keeps a negative count away from the reserve below, where the cast would make it
    // enormous.
    if (count <= 0) {
        return models;
    }
    const std::int32_t suggested = engine.ApplySpellingRule(session, wide, partOfSpeech, gender);
    models.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const CStringFlag match = engine.GetLookUpMatch(session, wide, partOfSpeech, gender, i);
        const InflectionModel model{match.text, match.flag};
        // Codes 3, 7, 5 with 5 suggested come out as 5, 3, 7. A suggestion outside 0 to 255 equals
        // no code and leaves the engine's order.
        if (model.code == suggested) {
            models.insert(models.begin(), model);
        } else {
            models.push_back(model);
        }
    }
    return models;
}

CDynString ModelEntryText(const InflectionModel& model, bool developer) {
    if (!developer) {
        return model.name;
    }
    CDynString text("[");
    text.Append(CDynString::FromULong(model.code, 2, 0, '0'));
    text.Append("] ");
    text.Append(model.name);
    return text;
}

// Count and retrieval must get the same word, model and attributes, since the index runs within
// that result. The separator precedes every form but the first, so none trails.
CDynString InflectedFormsText(const LanguagePairRef& pair, const CDynString& word,
                              std::uint8_t partOfSpeech, std::uint8_t code,
                              const CAttrSpecList& attributes) {
    CEngineInterface& engine = *pair.GetEngine();
    const std::int32_t session = pair.GetSession();
    const CWideString wide = DynToWideString(word);
    const std::int32_t count =
        engine.InflectionCount(session, wide, partOfSpeech, code, &attributes);
    CDynString text;
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0) {
            text.Append(", ");
        }
        text.Append(WideToDynString(
            engine.GetInflection(session, wide, partOfSpeech, code, &attributes, i)));
    }
    return text;
}
