#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace office {

// One object of a running office application, by the number its host
// gives it; 0 stands for no object (a member that answered null).
using OfficeObject = std::int32_t;

// How a member is called: as a method, or to read or set a property.
enum class MemberCall { kMethod, kPropertyGet, kPropertyPut };

// An argument of a member call: a 32-bit integer or a Windows-1252 text.
using MemberArgument = std::variant<std::int32_t, std::string>;

// A member's answer: nothing, an object (possibly 0) or a Windows-1252 text.
using MemberResult = std::variant<std::monostate, OfficeObject, std::string>;

// The running instance of one office application, reached through its
// automation members by their numbers.
class OfficeApplication {
public:
    virtual ~OfficeApplication() = default;
    // The application object itself.
    virtual OfficeObject Root() const = 0;
    // Calls member `member` of `object`; nothing when the call failed.
    virtual std::optional<MemberResult> Invoke(OfficeObject object, std::int32_t member,
                                               MemberCall call,
                                               const std::vector<MemberArgument>& arguments) = 0;
};

// Finds the running instance of an application by its ProgID (never starts
// one); null when none runs or the host cannot be reached.
class OfficeHostAdapter {
public:
    virtual ~OfficeHostAdapter() = default;
    virtual std::unique_ptr<OfficeApplication> FindApplication(const std::string& progId) = 0;
};

// The adapter of a bridge library: the one its build chose.
OfficeHostAdapter& BridgeHostAdapter();

} // namespace office
