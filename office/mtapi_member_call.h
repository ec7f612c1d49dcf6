#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/wide_string.h"
#include "office/mtapi_transport.h"

// The members of the server's dispatch interface that the automation
// client calls, and the one path of every call. Class objects and sessions
// offer the same members (org.varnemont.Tessaline.MTApi1 of the server's
// interface file); a property get or put of `InterfaceLang` and `Option`
// travels as the methods GetInterfaceLang/SetInterfaceLang and
// GetOption/SetOption.

enum class MTApiMember : std::uint8_t {
    kDuplicate,
    kSetDirection,
    kLangName,
    kGuessLang,
    kTranslate,
    kIsAbbr,
    kName,
    kCopyright,
    kVersion,
    kAPILevel,
    kDirectionCount,
    kSourceLang,
    kTargetLang,
    kDirection,
    kOptionCount,
    kOptionName,
    kError,
    kInterfaceLang,
    kOption,
    kTransDocStart,
    kTransDocContinue,
    kTransDocAbort,
};

inline constexpr std::size_t kMTApiMemberCount = 22;

// The member's automation name ("Duplicate", "InterfaceLang").
const char* MTApiMemberName(MTApiMember member);

// How a member is called.
enum class MTApiCallKind : std::uint8_t {
    kMethod = 1,
    kPropertyGet = 2,
    kPropertyPut = 4,
};

// An argument of a call: a 32-bit integer or a text.
using MTApiArgument = std::variant<std::int32_t, CWideString>;

// The answer of a call. `called` is false when the call failed or was
// never sent (arguments the member cannot take); a wanted result that
// could not be converted is left unset.
struct MTApiCallResult {
    bool called = false;
    bool hasText = false;
    CWideString text;
    bool hasNumber = false;
    std::int32_t number = 0;
    // A member answering an object: its path, empty for none.
    std::string objectPath;
};

// Calls `member` on the object at `path`. Texts are wanted with
// `wantText`, integers with `wantNumber`: a text result read as a number
// must be a decimal number, a number read as text is written in decimal, a
// boolean is -1 for true, an empty result is "" and 0. Arguments the member
// does not take are a caller's fault: asserted, and no call is made.
MTApiCallResult InvokeMember(MTApiTransport& transport, const std::string& path, MTApiMember member,
                             MTApiCallKind kind, bool wantText, bool wantNumber,
                             const std::vector<MTApiArgument>& arguments);

// Whether the object at `path` offers every member the client calls, by
// its introspection data.
bool OffersAllMembers(MTApiTransport& transport, const std::string& path);
