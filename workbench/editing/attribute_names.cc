#include "workbench/editing/attribute_names.h"

#include "engine/interface/mt_api.h"

namespace {

// The index of the standard attribute of the part of speech named `name` in
// the session's current interface language; -1 when none is.
std::int32_t IndexOfName(CEngineInterface& engine, std::int32_t session, std::uint8_t partOfSpeech,
                         std::string_view name) {
    const std::int32_t count = engine.PofSAttributeCount(session, partOfSpeech);
    for (std::int32_t i = 0; i < count; ++i) {
        if (engine.GetPofSAttribute(session, partOfSpeech, i).text.View() == name) {
            return i;
        }
    }
    return -1;
}

// The name part of `text` looked up in the language `from` and read again
// in the language `to`, the rest appended; the interface language is left
// as it was.
CDynString TranslateName(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                         const CDynString& text, std::int32_t from, std::int32_t to) {
    CEngineInterface& engine = *pair.GetEngine();
    const std::int32_t session = pair.GetSession();
    const std::string_view whole = text.View();
    const std::size_t equals = whole.find('=');
    const std::string_view name = whole.substr(0, equals);
    const std::int32_t kept = engine.GetInterfaceLang(session);
    engine.SetInterfaceLang(session, from);
    const std::int32_t index = IndexOfName(engine, session, partOfSpeech, name);
    CDynString result = text;
    if (index >= 0) {
        engine.SetInterfaceLang(session, to);
        result = engine.GetPofSAttribute(session, partOfSpeech, index).text;
        if (equals != std::string_view::npos) {
            result.Append(CDynString(std::string(whole.substr(equals)).c_str()));
        }
    }
    engine.SetInterfaceLang(session, kept);
    return result;
}

} // namespace

CDynString AttrNameToEnglish(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                             const CDynString& text) {
    const std::int32_t language = pair.GetEngine()->GetInterfaceLang(pair.GetSession());
    if (language == kEnglishLangId) {
        return text;
    }
    return TranslateName(pair, partOfSpeech, text, language, kEnglishLangId);
}

CDynString AttrNameFromEnglish(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                               const CDynString& text) {
    const std::int32_t language = pair.GetEngine()->GetInterfaceLang(pair.GetSession());
    if (language == kEnglishLangId) {
        return text;
    }
    return TranslateName(pair, partOfSpeech, text, kEnglishLangId, language);
}
