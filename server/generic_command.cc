/*
 * Runs a numbered engine command whose arguments and answer travel in one byte stream. The
 * signature from the command table decides which fields are read into variants, and a second table
 * here gives the function that unpacks those variants into the engine method's parameters. The
 * policy is checked between reading the request and calling the engine. The method's result comes
 * back as one more variant and is written from the start of the stream, in the form the signature
 * names.
 */
#include "server/generic_command.h"

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include "model/bin_archive.h"
#include "model/trans_choice_array.h"
#include "server/command_table.h"
#include "server/document_path_guard.h"
#include "server/server_stream.h"

namespace {

using FieldValue =
    std::variant<std::monostate, std::int32_t, CWideString, CNodeRef, CTransChoiceRef,
                 CTransChoiceArray, CDynStringArray, CAttrSpecList, CDynPairArray, CStringPairList,
                 CSentenceRecordRef, CNodePathRef, CStringPair, CStringCodeFlag, CStringFlag,
                 CDictDescriptor, CEntryList>;
using Fields = std::vector<FieldValue>;

// Returned before anything is written, so a refused caller still has its request bytes.
constexpr std::int32_t kRefused = -1;
constexpr std::int32_t kOpenUserDictionaryCommand = 69;

// The field, made the empty value of T when it holds another type (a field
// the request did not carry).
template <typename T> T& Take(FieldValue& value) {
    // std::get throws when the variant holds another type, so the value is replaced first. A
    // number then becomes 0 and an object its default value. This also hides a mismatch between a
    // method's parameters and its table row: the method would receive an empty value and no error
    // would show.
    if (!std::holds_alternative<T>(value)) {
        value.template emplace<T>();
    }
    return std::get<T>(value);
}

// How a method's parameter of type P is held among the fields and passed.
template <typename P> struct Param {
    using Stored = std::remove_cvref_t<P>;
    // When P is a reference, the method works directly on the object held in the fields; when P is
    // a plain value, it gets a copy.
    static P Pass(Stored& stored) { return stored; }
};
template <> struct Param<char> {
    using Stored = std::int32_t;
    // The request carries the character as a four-byte number, of which only the low byte
    // survives: 321 arrives as 65.
    static char Pass(std::int32_t stored) { return static_cast<char>(stored); }
};
template <> struct Param<std::uint8_t> {
    using Stored = std::int32_t;
    // Keeps the low byte as well, so 256 arrives as 0 and -1 as 255.
    static std::uint8_t Pass(std::int32_t stored) { return static_cast<std::uint8_t>(stored); }
};
template <> struct Param<const CAttrSpecList*> {
    using Stored = CAttrSpecList;
    // The pointer is never null, since a missing list has already been made an empty one. It leads
    // into the request's fields and is valid only as long as they are.
    static const CAttrSpecList* Pass(CAttrSpecList& stored) { return &stored; }
};

template <typename R, typename... P, std::size_t... I>
FieldValue CallWith(CEngineInterface& engine, R (CEngineInterface::*method)(std::int32_t, P...),
                    std::int32_t session, Fields& fields, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (engine.*method)(session, Param<P>::Pass(Take<typename Param<P>::Stored>(fields[I]))...);
        // A void call cannot initialise a variant, hence the separate branch; the empty value goes
        // with a response of kNone.
        return {};
    } else {
        return FieldValue((engine.*method)(
            session, Param<P>::Pass(Take<typename Param<P>::Stored>(fields[I]))...));
    }
}

// Deduces the parameter types from the method pointer and makes one index for each of them.
template <typename R, typename... P>
FieldValue CallMethod(CEngineInterface& engine, R (CEngineInterface::*method)(std::int32_t, P...),
                      std::int32_t session, Fields& fields) {
    return CallWith(engine, method, session, fields, std::index_sequence_for<P...>());
}

using Dispatcher = FieldValue (*)(CEngineInterface&, std::int32_t, Fields&);

// The dispatcher of one method: takes its parameters after the session from
// the fields in order.
template <auto Method>
FieldValue Dispatch(CEngineInterface& engine, std::int32_t session, Fields& fields) {
    // The method is a template argument, so each instance is an ordinary function of the same type
    // and its address fits the binding table.
    return CallMethod(engine, Method, session, fields);
}

// The dispatcher of a method that answers through its one parameter after
// the session.
template <typename T, void (CEngineInterface::*Method)(std::int32_t, T&)>
FieldValue DispatchOut(CEngineInterface& engine, std::int32_t session, Fields&) {
    // Filled in by the method through its reference parameter, then returned as if it were the
    // method's own result.
    T result;
    (engine.*Method)(session, result);
    return result;
}

// The language flag's method takes no session: its field alone.
FieldValue DispatchLanguageFlag(CEngineInterface& engine, std::int32_t, Fields& fields) {
    // No session is read for this command, so the request's first number is in slot 0.
    return engine.GetLanguageFlag(Take<std::int32_t>(fields[0]));
}

// A command's binding and its row in the command table must agree: the row's request fields need
// the order and types of the method's parameters, and its response the type of the result. The
// compiler does not check this.
struct CommandBinding {
    std::int32_t command;
    Dispatcher dispatcher;
};

using E = CEngineInterface;

// Every command that reaches an engine method, with its method. The method
// of command 28 takes two texts; the request carries the first and the
// second stays empty.
const CommandBinding kBindings[] = {
    {0, &Dispatch<&E::AddRuleGroup>},
    {1, &Dispatch<&E::DeleteRuleGroup>},
    {2, &Dispatch<&E::FirstRuleGroup>},
    {3, &Dispatch<&E::NextRuleGroup>},
    {4, &Dispatch<&E::RuleGroupExists>},
    {5, &Dispatch<&E::RuleSetExists>},
    {6, &Dispatch<&E::GetRuleSetText>},
    {7, &Dispatch<&E::SetRuleSetText>},
    {8, &Dispatch<&E::GetRuleSetGroup>},
    {9, &Dispatch<&E::LockRuleSet>},
    {10, &Dispatch<&E::UnlockRuleSet>},
    {11, &Dispatch<&E::UpdateRuleSet>},
    {12, &Dispatch<&E::FirstRuleSetOfGroup>},
    {13, &Dispatch<&E::NextRuleSetOfGroup>},
    {14, &Dispatch<&E::StoreRuleSet>},
    {15, &Dispatch<&E::DeleteRuleSet>},
    {16, &Dispatch<&E::AddRuleSet>},
    {17, &Dispatch<&E::CompileRuleSet>},
    {18, &Dispatch<&E::CompileRuleSetText>},
    {19, &Dispatch<&E::GetCompileMessage>},
    {20, &Dispatch<&E::GetCompileErrorLine>},
    {21, &Dispatch<&E::GetCompileState>},
    {22, &Dispatch<&E::AllRuleSetsCompiled>},
    {23, &Dispatch<&E::GetRuleSetKind>},
    {24, &Dispatch<&E::SetRuleSetKind>},
    {25, &Dispatch<&E::FirstKey>},
    {26, &Dispatch<&E::NextKey>},
    {27, &Dispatch<&E::FirstKeyOfGroup>},
    {28, &Dispatch<&E::NextKeyOfGroup>},
    {29, &Dispatch<&E::FirstKeyOfRuleSet>},
    {30, &Dispatch<&E::NextKeyOfRuleSet>},
    {31, &Dispatch<&E::FirstRuleSetOfKey>},
    {32, &Dispatch<&E::NextRuleSetOfKey>},
    {33, &Dispatch<&E::GetKeyPhase>},
    {34, &Dispatch<&E::AddKeyEntry>},
    {35, &Dispatch<&E::RemoveKeyEntry>},
    {36, &Dispatch<&E::RemoveRuleSetFromKeys>},
    {37, &Dispatch<&E::NewKey>},
    {38, &Dispatch<&E::SetSentence>},
    {39, &Dispatch<&E::TranslateSentence>},
    {40, &DispatchOut<CStringPairList, &E::GetTranslatedSentence>},
    {41, &DispatchOut<CSentenceRecordRef, &E::GetSentenceRecord>},
    {42, &Dispatch<&E::AnalyzeText>},
    {43, &Dispatch<&E::AnalyzeWord>},
    {44, &Dispatch<&E::AnalyzeWordForms>},
    {45, &Dispatch<&E::GetPofSNames>},
    {46, &Dispatch<&E::BeginDebugTranslation>},
    {47, &Dispatch<&E::SetDebugBreak>},
    {48, &Dispatch<&E::GetDebugPosition>},
    {49, &Dispatch<&E::DebugStep>},
    {50, &Dispatch<&E::GetDebugText1>},
    {51, &Dispatch<&E::GetDebugText2>},
    {52, &Dispatch<&E::GetDebugSentence>},
    {53, &Dispatch<&E::GetDebugNode1>},
    {54, &Dispatch<&E::GetDebugNode2>},
    {55, &Dispatch<&E::EndDebugTranslation>},
    {kLanguageFlagCommand, &DispatchLanguageFlag},
    {57, &Dispatch<&E::PofSCount>},
    {58, &Dispatch<&E::GetPofSName>},
    {59, &Dispatch<&E::PofSAttributeCount>},
    {60, &Dispatch<&E::GetPofSAttribute>},
    {61, &Dispatch<&E::IsGermanNoun>},
    {62, &Dispatch<&E::LookUpWithKind>},
    {63, &Dispatch<&E::GetLookUpMatch>},
    {64, &Dispatch<&E::ApplySpellingRule>},
    {65, &Dispatch<&E::InflectionCount>},
    {66, &Dispatch<&E::GetInflection>},
    {67, &Dispatch<&E::DictionaryCount>},
    {68, &Dispatch<&E::GetDictionaryInfo>},
    {kOpenUserDictionaryCommand, &Dispatch<&E::CreateDictionary>},
    {70, &Dispatch<&E::GetDictionarySelection>},
    {71, &Dispatch<&E::SetDictionarySelection>},
    {72, &Dispatch<&E::ReservedText>},
    {73, &Dispatch<&E::HasExactEntry>},
    {74, &Dispatch<&E::GetEntries>},
    {75, &Dispatch<&E::GetEntriesForEdit>},
    {76, &Dispatch<&E::StoreEntryArgs>},
    {77, &Dispatch<&E::StoreEntry>},
    {78, &Dispatch<&E::StoreEntryVariant>},
    {79, &Dispatch<&E::RemoveEntry>},
    {80, &Dispatch<&E::ReleaseEntry>},
    {81, &Dispatch<&E::NextWordIn>},
    {82, &Dispatch<&E::PreviousWordIn>},
    {83, &Dispatch<&E::NextWord>},
    {84, &Dispatch<&E::PreviousWord>},
    {88, &Dispatch<&E::IsBaseForm>},
    {89, &Dispatch<&E::BaseForm>},
    {90, &Dispatch<&E::DeriveBaseForm1>},
    {91, &Dispatch<&E::DeriveBaseForm2>},
    {92, &Dispatch<&E::GetAbbreviations>},
    {93, &Dispatch<&E::GetFirstAbbreviation>},
    {94, &Dispatch<&E::GetNextAbbreviation>},
};

Dispatcher FindDispatcher(std::int32_t command) {
    for (const CommandBinding& binding : kBindings) {
        if (binding.command == command) {
            return binding.dispatcher;
        }
    }
    // Reached for commands 85 to 87 and for numbers that are in no binding.
    return nullptr;
}

// Reads one field at the archive's current position, so fields must be read in the signature's
// order. The alternative stored here must be the one that Param names for the matching parameter,
// or Take will discard it.
FieldValue ReadField(CBinArchive& archive, CommandField kind) {
    switch (kind) {
    case CommandField::kNumber: {
        // Starts at 0, the value that stands for a missing number.
        std::int32_t number = 0;
        archive.ReadInt32(number);
        return number;
    }
    case CommandField::kText: {
        CWideString text;
        archive.ReadWideString(text);
        return text;
    }
    case CommandField::kSentence: {
        CStringPairList sentence;
        archive.Read(sentence);
        return sentence;
    }
    case CommandField::kSentenceRecord: {
        CSentenceRecordRef record;
        archive.Read(record);
        return record;
    }
    case CommandField::kParseData: {
        CNodeRef node;
        archive.ReadObject(node);
        return node;
    }
    case CommandField::kReading: {
        CTransChoiceRef reading;
        archive.Read(reading);
        return reading;
    }
    case CommandField::kReadingList: {
        CTransChoiceArray readings;
        archive.Read(readings);
        return readings;
    }
    case CommandField::kInflectionCodes: {
        CAttrSpecList codes;
        archive.Read(codes);
        return codes;
    }
    case CommandField::kDictionarySelection: {
        CDynPairArray selection;
        archive.Read(selection);
        return selection;
    }
    case CommandField::kEntryList: {
        CEntryList entries;
        entries.Load(archive);
        return entries;
    }
    default:
        // The kinds without a case occur in no request of the command table. A new row that used
        // one would consume no bytes here, and the fields after it would be read from the wrong
        // place.
        return {};
    }
}

// The value is not const because Take may replace it. A result of another type is written as the
// empty value of the expected kind, so the response keeps its form.
void WriteField(CBinArchive& archive, CommandField kind, FieldValue& value) {
    switch (kind) {
    case CommandField::kNumber:
        archive.WriteInt32(Take<std::int32_t>(value));
        break;
    case CommandField::kByte:
        // A byte result is held as a 32-bit number, as there is no byte alternative in the
        // variant; -1 is written as 0xFF.
        archive.WriteByte(static_cast<std::uint8_t>(Take<std::int32_t>(value) & 0xFF));
        break;
    case CommandField::kText:
        archive.WriteWideString(Take<CWideString>(value));
        break;
    case CommandField::kSentence:
        archive.Write(Take<CStringPairList>(value));
        break;
    case CommandField::kSentenceRecord:
        archive.Write(Take<CSentenceRecordRef>(value));
        break;
    case CommandField::kParseData:
        archive.WriteObject(Take<CNodeRef>(value));
        break;
    case CommandField::kNodeData:
        archive.Write(Take<CNodePathRef>(value));
        break;
    case CommandField::kPofSNameRecord:
        archive.Write(Take<CStringPair>(value));
        break;
    case CommandField::kPofSAttribute:
        archive.Write(Take<CStringCodeFlag>(value));
        break;
    case CommandField::kLookUpMatch:
        archive.Write(Take<CStringFlag>(value));
        break;
    case CommandField::kDictionaryDescriptor:
        archive.Write(Take<CDictDescriptor>(value));
        break;
    case CommandField::kEntryList:
        Take<CEntryList>(value).Save(archive);
        break;
    case CommandField::kReadingList:
        archive.Write(Take<CTransChoiceArray>(value));
        break;
    case CommandField::kStringList:
        archive.Write(Take<CDynStringArray>(value));
        break;
    case CommandField::kDictionarySelection:
        archive.Write(Take<CDynPairArray>(value));
        break;
    default:
        // Commands with a response of kNone, such as 38, 47 and 55, end here and leave the
        // stream's bytes alone.
        break;
    }
}

// Accepts a bare name that cannot lead to another directory or drive.
bool IsPlainFileName(const CWideString& name) {
    const std::size_t length = name.GetLength();
    if (length == 0) {
        return false;
    }
    bool onlyDots = true;
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t c = name.GetData()[i];
        // A character above 255 does not fit in one byte, so a name with the euro sign, 0x20AC, is
        // refused too.
        if (c == u'/' || c == u'\\' || c == u':' || c > 255) {
            return false;
        }
        // Stays true only while each character so far is a dot: "." and ".." are refused, ".dic"
        // passes.
        onlyDots = onlyDots && c == u'.';
    }
    return !onlyDots;
}

} // namespace

// A plain name passes without a look at the file system. Any other name is held to the rules for a
// document target, with `directory` as the only root. With an empty `directory`, "my.dic" still
// passes but "/dicts/my.dic" does not.
bool IsAllowedUserDictionaryName(const CWideString& name, const std::string& directory) {
    if (IsPlainFileName(name)) {
        return true;
    }
    return !directory.empty() && IsAllowedDocumentTarget(name, {directory});
}

std::int32_t RunGenericCommand(CEngineInterface& engine, std::int32_t command,
                               std::vector<std::uint8_t>& stream, const CommandPolicy& policy) {
    // Tested before the stream is touched.
    if (engine.APILevel() < 2) {
        return kRefused;
    }
    const CommandSignature signature = SignatureOfCommand(command);
    const Dispatcher dispatcher = FindDispatcher(command);

    ServerStream server(stream);
    std::int32_t session = 0;
    // Makes all five slots, not just those the request carries, because a dispatcher indexes one
    // for each method parameter. Command 28 reads one text but its method takes two: slot 1 must
    // exist so that Take can make it an empty text.
    Fields fields(signature.request.size());
    {
        // This archive ends with its block, before the response's archive is made on the same
        // stream.
        CBinArchive request(server);
        // For the language flag the first four bytes are already its own field; reading a session
        // here would swallow them.
        if (command != kLanguageFlagCommand) {
            request.ReadInt32(session);
        }
        for (std::size_t i = 0; i < signature.RequestCount(); ++i) {
            fields[i] = ReadField(request, signature.request[i]);
        }
    }
    // Comes after the request is read and before the policy checks, so commands 85 to 87 answer 0
    // whatever session they name.
    if (dispatcher == nullptr) {
        return 0;
    }
    // Calling an empty std::function throws, so it is tested first; a policy without the function
    // refuses each session.
    if (command != kLanguageFlagCommand &&
        !(policy.allowsSession && policy.allowsSession(session))) {
        return kRefused;
    }
    // The name is the first of this command's three fields. A missing one becomes an empty text,
    // which is neither a plain name nor an absolute path, and is refused.
    if (command == kOpenUserDictionaryCommand &&
        !IsAllowedUserDictionaryName(Take<CWideString>(fields[0]),
                                     policy.userDictionaryDirectory)) {
        return kRefused;
    }

    // The fields hold all that was read from the request, so its bytes may be overwritten once the
    // method returns.
    FieldValue result = dispatcher(engine, session, fields);
    server.Seek(0);
    CBinArchive response(server);
    WriteField(response, signature.response, result);
    return 0;
}
