#include "workbench/editing/attribute_names.h"

#include <string>
#include <vector>

#include "engine/interface/mt_api.h"

namespace {

// The names of the part of speech's standard attributes in the session's
// interface language `language`; the interface language is left as it was.
std::vector<std::string> NamesIn(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                                 std::int32_t language) {
    CEngineInterface& engine = *pair.GetEngine();
    const std::int32_t session = pair.GetSession();
    const std::int32_t kept = engine.GetInterfaceLang(session);
    engine.SetInterfaceLang(session, language);
    std::vector<std::string> names;
    const std::int32_t count = engine.PofSAttributeCount(session, partOfSpeech);
    for (std::int32_t i = 0; i < count; ++i) {
        names.emplace_back(engine.GetPofSAttribute(session, partOfSpeech, i).text.View());
    }
    engine.SetInterfaceLang(session, kept);
    return names;
}

// The index of `name` among `names` when it is there exactly once; -1
// otherwise.
std::int32_t UniqueIndex(const std::vector<std::string>& names, std::string_view name) {
    std::int32_t found = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            if (found >= 0) {
                return -1;
            }
            found = static_cast<std::int32_t>(i);
        }
    }
    return found;
}

// The name part of `text` looked up among the names of the language `from`
// and given the same attribute's name in the language `to`, the rest
// appended. A name that is not there, or that either language gives to
// several attributes (a name its catalogue lacks), stays as it is, so that
// it reads back as the same attribute.
CDynString TranslateName(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                         const CDynString& text, std::int32_t from, std::int32_t to) {
    const std::string_view whole = text.View();
    const std::size_t equals = whole.find('=');
    const std::vector<std::string> source = NamesIn(pair, partOfSpeech, from);
    const std::int32_t index = UniqueIndex(source, whole.substr(0, equals));
    if (index < 0) {
        return text;
    }
    const std::vector<std::string> target = NamesIn(pair, partOfSpeech, to);
    const std::string& name = target[static_cast<std::size_t>(index)];
    if (UniqueIndex(target, name) != index) {
        return text;
    }
    std::string result = name;
    if (equals != std::string_view::npos) {
        result += whole.substr(equals);
    }
    return CDynString(result.c_str());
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

CDynString AttrEnglishName(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                           std::int32_t index) {
    const std::vector<std::string> names = NamesIn(pair, partOfSpeech, kEnglishLangId);
    return index >= 0 && static_cast<std::size_t>(index) < names.size()
               ? CDynString(names[static_cast<std::size_t>(index)].c_str())
               : CDynString();
}
