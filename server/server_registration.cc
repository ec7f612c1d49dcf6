/*
 * Writes, removes and reads back the registry keys through which clients find the server and its
 * translators. RegisterServer writes the server's keys first and then those of each direction,
 * through helpers that share one key layout. UnregisterServer takes the same directions apart
 * again, searching the store for other versions before it gives up a ProgID. The functions work on
 * the store they are handed and neither load nor save it, so the caller does both around them, as
 * server_main.cc does while holding the update lock.
 */
#include "server/server_registration.h"

#include <functional>
#include <vector>

#include "server/engine_text.h"

namespace {

using platform::RegistryRoot;
using platform::RegistryStatus;
using platform::RegistryStore;

constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
constexpr char kTranslatorsKey[] = "MTAPI\\Translators";
// The leading blank separates the switch from the program. RegisteredServerProgram searches for
// this same text to cut it off, so writer and reader must keep sharing the constant.
constexpr char kAutomationSwitch[] = " /Automation";
// The interface languages that localised texts are written for.
constexpr std::int32_t kLastInterfaceLang = 63;
// How far UnregisterServer looks among the keys for other versions.
constexpr std::size_t kMostKeysSearched = 5000;

void SetValue(RegistryStore& store, const std::string& key, const std::string& text) {
    store.Write(kClasses, key, "", text);
}

// The text of language 0 as the key's value, and a numbered subkey for each
// language whose text differs from it.
void WriteLocalised(RegistryStore& store, const std::string& key,
                    const std::function<std::string(std::int32_t)>& textOf) {
    const std::string standard = textOf(0);
    SetValue(store, key, standard);
    for (std::int32_t lang = 1; lang <= kLastInterfaceLang; ++lang) {
        const std::string text = textOf(lang);
        if (text != standard) {
            SetValue(store, key + '\\' + std::to_string(lang), text);
        }
    }
}

// The server's or a translator's key under "MTAPI\Translators".
void WriteTranslatorKey(CServerDescription& description, RegistryStore& store,
                        const std::string& key) {
    SetValue(store, key + "\\APILevel", std::to_string(description.APILevel()));
    SetValue(store, key + "\\Version", EngineText(description.Version()));
    WriteLocalised(store, key + "\\Name",
                   [&](std::int32_t lang) { return EngineText(description.Name(lang)); });
    WriteLocalised(store, key + "\\Copyright",
                   [&](std::int32_t lang) { return EngineText(description.Copyright(lang)); });
}

// The ProgID keys and the class key of one class.
void WriteClassKeys(RegistryStore& store, const std::string& name, const std::string& progId,
                    const std::string& versionedProgId, const std::string& classId,
                    const std::string& serverCommand) {
    SetValue(store, progId, name);
    SetValue(store, progId + "\\CLSID", classId);
    // CLSID and CurVer under the unversioned ProgID are the two values that UnregisterServer
    // redirects when another version remains; the versioned ProgID has no CurVer of its own.
    SetValue(store, progId + "\\CurVer", versionedProgId);
    SetValue(store, versionedProgId, name);
    SetValue(store, versionedProgId + "\\CLSID", classId);
    const std::string classKey = "CLSID\\" + classId;
    SetValue(store, classKey, versionedProgId);
    SetValue(store, classKey + "\\ProgID", versionedProgId);
    // Without a command the key is not touched, so a LocalServer32 value already in the store
    // stays as it was.
    if (!serverCommand.empty()) {
        SetValue(store, classKey + "\\LocalServer32", serverCommand + kAutomationSwitch);
    }
}

std::string KeyPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + '\\' + name;
}

} // namespace

void RegisterServer(CServerDescription& description, RegistryStore& store,
                    const std::string& serverCommand) {
    const std::string name = EngineText(description.Name(0));
    const std::string progId = EngineText(description.ServerName());
    const std::string versionedProgId = EngineText(description.ServerProgID());
    WriteTranslatorKey(description, store, std::string(kTranslatorsKey) + '\\' + versionedProgId);
    WriteClassKeys(store, name, progId, versionedProgId, EngineText(description.ServerCLSID()),
                   serverCommand);
    for (std::int32_t d = 0; d < description.DirectionCount(); ++d) {
        const std::string translator = EngineText(description.TranslatorVersionedProgID(d));
        const std::string classId = EngineText(description.TranslatorCLSID(d));
        // A direction without a ProgID or class identifier has no keys to
        // write: its names would be those of the parents.
        if (translator.empty() || classId.empty()) {
            continue;
        }
        const std::string key = std::string(kTranslatorsKey) + '\\' + translator;
        WriteTranslatorKey(description, store, key);
        // Source language 9 and target language 10 give a subkey named "9to10", whose value is the
        // localised name of the pair.
        const std::string pairKey = key + '\\' + std::to_string(description.SourceLang(d)) + "to" +
                                    std::to_string(description.TargetLang(d));
        WriteLocalised(store, pairKey, [&](std::int32_t lang) {
            return EngineText(description.PairName(d, lang));
        });
        WriteClassKeys(store, name, EngineText(description.TranslatorProgID(d)), translator,
                       classId, serverCommand);
    }
}

// For each direction the versioned ProgID goes first, then the unversioned one is redirected or
// deleted, and last the class key and the translator key go. With "Base.1" being removed while
// "Base.2" and "Base.3" are present, the scan settles on version 3, and "Base" then points at
// "Base.3" and its class identifier. With neither present, "Base" is deleted too.
void UnregisterServer(CServerDescription& description, RegistryStore& store) {
    for (std::int32_t d = 0; d < description.DirectionCount(); ++d) {
        const std::string progId = EngineText(description.TranslatorProgID(d));
        const std::string versioned = EngineText(description.TranslatorVersionedProgID(d));
        if (progId.empty() || versioned.empty()) {
            continue;
        }
        // This comes before the scan below, so that the version being removed is not found as its
        // own successor.
        DeleteKeyTree(store, "", versioned);
        // A direction whose names are no versioned pair is skipped alone, so
        // that the directions after it are still unregistered.
        if (ParseVersionSuffix(progId, versioned) == -1) {
            continue;
        }
        std::int32_t best = -1;
        std::string bestName;
        std::string bestClassId;
        std::string candidate;
        for (std::size_t i = 0;
             i < kMostKeysSearched &&
             store.EnumerateKey(kClasses, "", i, candidate) == RegistryStatus::kOk;
             ++i) {
            // Unrelated keys parse to -1 and can never exceed best, which starts at -1. A suffix
            // that is no number counts as 0, so it is chosen only when no higher version exists.
            const std::int32_t version = ParseVersionSuffix(progId, candidate);
            std::string classId;
            // A candidate without a readable CLSID value is passed over, as the ProgID could not
            // be given a class identifier from it. Among equal versions the first one enumerated
            // stays.
            if (version > best &&
                store.Read(kClasses, candidate + "\\CLSID", "", classId) == RegistryStatus::kOk) {
                best = version;
                bestName = candidate;
                bestClassId = classId;
            }
        }
        // The name test covers the case where the deleted key is still enumerated: the ProgID must
        // not be pointed back at the version being removed.
        if (best != -1 && bestName != versioned) {
            SetValue(store, progId + "\\CLSID", bestClassId);
            SetValue(store, progId + "\\CurVer", bestName);
        } else {
            DeleteKeyTree(store, "", progId);
        }
        DeleteKeyTree(store, "CLSID", EngineText(description.TranslatorCLSID(d)));
        DeleteKeyTree(store, kTranslatorsKey, versioned);
    }
}

void DeleteKeyTree(RegistryStore& store, const std::string& parent, const std::string& name) {
    // An empty name would leave a path that names no child of the parent, so nothing is deleted
    // then.
    if (!name.empty()) {
        store.DeleteKey(kClasses, KeyPath(parent, name));
    }
}

std::int32_t ParseVersionSuffix(const std::string& base, const std::string& candidate) {
    if (candidate.size() <= base.size() || candidate.compare(0, base.size(), base) != 0 ||
        candidate[base.size()] != '.') {
        return -1;
    }
    std::int32_t version = 0;
    for (std::size_t i = base.size() + 1; i < candidate.size(); ++i) {
        const char c = candidate[i];
        if (c < '0' || c > '9') {
            return 0;
        }
        // Checks before multiplying, so that the signed arithmetic cannot overflow. At 214748364 a
        // digit 7 passes and gives 2147483647, while a digit 8 lowers the limit to 214748363 and
        // the answer becomes 0.
        if (version > (INT32_MAX - (c - '0')) / 10) {
            return 0;
        }
        version = version * 10 + (c - '0');
    }
    return version;
}

std::string ServerCommandWord(const std::string& program) {
    return program.find(' ') == std::string::npos ? program : '"' + program + '"';
}

std::string RegisteredServerProgram(const RegistryStore& store, const std::string& classId) {
    std::string command;
    if (store.Read(kClasses, "CLSID\\" + classId + "\\LocalServer32", "", command) !=
        RegistryStatus::kOk) {
        return {};
    }
    // Undoes ServerCommandWord: from "\"/opt/my app\" /Automation" the text between the first two
    // quotes is taken, giving /opt/my app. A missing closing quote counts as no program.
    if (!command.empty() && command[0] == '"') {
        const std::size_t close = command.find('"', 1);
        return close == std::string::npos ? std::string() : command.substr(1, close - 1);
    }
    // An unquoted command is cut at the last occurrence of the switch; one without the switch is
    // returned whole.
    const std::size_t end = command.rfind(kAutomationSwitch);
    return end == std::string::npos ? command : command.substr(0, end);
}
