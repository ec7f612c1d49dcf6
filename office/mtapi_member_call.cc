/*
 * Turns an automation-style member call into a bus call and the reply back into a text, a number
 * or an object path. A table gives the bus method for a member and the type codes of its arguments
 * and result. Arguments are packed by those codes, the call is made, and its first result is read
 * into as many forms as it allows; the caller's flags then decide whether text and number are
 * kept. The same table serves to check, before a client relies on a server object, that its
 * description lists the needed methods.
 */
#include "office/mtapi_member_call.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <set>

namespace {

constexpr char kMtApiInterface[] = "org.varnemont.Tessaline.MTApi1";

// How a member travels on the bus: the method, the codes of its arguments
// ("i", "s", "v", and "av" for an optional argument) and of its result.
struct BusForm {
    // Null in a put form means that the member has no separate one; FormOf relies on this.
    const char* method;
    const char* in;
    const char* out;
};

struct MemberForms {
    // The automation name, which can differ from the bus method: "Option" is read through
    // GetOption and written through SetOption.
    const char* name;
    BusForm call;
    // A property put, where it differs from the call.
    BusForm put;
};

// In the order of MTApiMember.
constexpr MemberForms kMembers[kMTApiMemberCount] = {
    {"Duplicate", {"Duplicate", "", "o"}, {}},
    {"SetDirection", {"SetDirection", "iav", ""}, {}},
    {"LangName", {"LangName", "iav", "s"}, {}},
    {"GuessLang", {"GuessLang", "s", "i"}, {}},
    {"Translate", {"Translate", "s", "s"}, {}},
    {"IsAbbr", {"IsAbbr", "s", "b"}, {}},
    {"Name", {"Name", "av", "s"}, {}},
    {"Copyright", {"Copyright", "av", "s"}, {}},
    {"Version", {"Version", "", "s"}, {}},
    {"APILevel", {"APILevel", "", "i"}, {}},
    {"DirectionCount", {"DirectionCount", "", "i"}, {}},
    {"SourceLang", {"SourceLang", "av", "i"}, {}},
    {"TargetLang", {"TargetLang", "av", "i"}, {}},
    {"Direction", {"Direction", "avav", "i"}, {}},
    {"OptionCount", {"OptionCount", "av", "i"}, {}},
    {"OptionName", {"OptionName", "vav", "s"}, {}},
    {"Error", {"Error", "", "i"}, {}},
    {"InterfaceLang", {"GetInterfaceLang", "", "i"}, {"SetInterfaceLang", "i", ""}},
    {"Option", {"GetOption", "v", "av"}, {"SetOption", "vv", ""}},
    {"TransDocStart", {"TransDocStart", "ss", "i"}, {}},
    {"TransDocContinue", {"TransDocContinue", "", "i"}, {}},
    {"TransDocAbort", {"TransDocAbort", "", "i"}, {}},
};

const BusForm& FormOf(MTApiMember member, MTApiCallKind kind) {
    // The enum value is the table index, so a member added to the enum needs its row at the same
    // position.
    const MemberForms& forms = kMembers[static_cast<std::size_t>(member)];
    return kind == MTApiCallKind::kPropertyPut && forms.put.method != nullptr ? forms.put
                                                                              : forms.call;
}

std::u16string BusText(const CWideString& text) {
    // An automation string ends at its first zero character.
    return std::u16string(text.GetData());
}

BusVariant VariantOf(const MTApiArgument& argument) {
    if (const auto* number = std::get_if<std::int32_t>(&argument)) {
        return *number;
    }
    return BusText(std::get<CWideString>(argument));
}

// The bus arguments for the codes of `in`; false when the arguments do not
// fit them.
bool BusArguments(const std::string& in, const std::vector<MTApiArgument>& arguments,
                  std::vector<BusValue>& values) {
    // Codes and arguments advance separately, since an optional argument takes two characters. For
    // "iav", the arguments {7} give 7 and an empty list, {7, 9} give 7 and a list holding 9, and
    // {7, 9, 4} fail because one is left over.
    std::size_t next = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const bool optional = in[i] == 'a';
        if (optional) {
            // Steps over the 'v' that follows each 'a' in the table's codes.
            ++i;
            if (next < arguments.size()) {
                values.emplace_back(std::vector<BusVariant>{VariantOf(arguments[next++])});
            } else {
                values.emplace_back(std::vector<BusVariant>{});
            }
            continue;
        }
        if (next >= arguments.size()) {
            return false;
        }
        const MTApiArgument& argument = arguments[next++];
        if (in[i] == 'v') {
            values.emplace_back(VariantOf(argument));
        } else if (in[i] == 'i' && std::holds_alternative<std::int32_t>(argument)) {
            values.emplace_back(std::get<std::int32_t>(argument));
        } else if (in[i] == 's' && std::holds_alternative<CWideString>(argument)) {
            values.emplace_back(BusText(std::get<CWideString>(argument)));
        } else {
            return false;
        }
    }
    return next == arguments.size();
}

// A decimal number with blanks around it, as automation reads a text.
bool ParseNumber(const std::u16string& text, std::int32_t& number) {
    std::string narrow;
    for (const char16_t c : text) {
        // Without this test the cast could make a digit out of another character: U+0131 cut to
        // one byte is 0x31, the digit '1'.
        if (c > 0x7F) {
            return false;
        }
        narrow.push_back(static_cast<char>(c));
    }
    const std::size_t first = narrow.find_first_not_of(' ');
    const std::size_t last = narrow.find_last_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const char* begin = narrow.data() + first;
    const char* end = narrow.data() + last + 1;
    // std::from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (*begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole text must be used up: " +42 " gives 42, while "12.5" stops at the point and "4 2"
    // at the blank, and both are refused. A number beyond 32 bits is reported as an error and
    // leaves number unchanged.
    return error == std::errc() && stop == end;
}

// Fills in both the text and the number where the value allows it, because the wanted form is
// chosen only later, in InvokeMember. A text such as "12" thus also answers a request for a
// number.
void ReadVariant(const BusVariant& value, MTApiCallResult& result) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        result.number = *number;
        result.hasNumber = true;
        result.text = CWideString(std::to_string(*number).c_str());
        result.hasText = true;
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        // Automation represents true as -1, not 1.
        result.number = *flag ? -1 : 0;
        result.hasNumber = true;
        result.text = CWideString(*flag ? "-1" : "0");
        result.hasText = true;
    } else if (const auto* real = std::get_if<double>(&value)) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        const double rounded = std::nearbyint(*real);
        // Tested before the cast, which is undefined for values out of range. NaN fails both
        // comparisons, so it leaves a text but no number.
        if (rounded >= INT32_MIN && rounded <= INT32_MAX) {
            result.number = static_cast<std::int32_t>(rounded);
            result.hasNumber = true;
        }
        result.text = CWideString(std::to_string(*real).c_str());
        result.hasText = true;
    } else if (const auto* text = std::get_if<std::u16string>(&value)) {
        result.text = CWideString(text->c_str());
        result.hasText = true;
        result.hasNumber = ParseNumber(*text, result.number);
    }
}

void ReadResult(const BusValue& value, MTApiCallResult& result) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        // Plain values are wrapped as variants so that they follow the same conversion rules as
        // values that arrive as variants.
        ReadVariant(BusVariant(*number), result);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        ReadVariant(BusVariant(*flag), result);
    } else if (const auto* text = std::get_if<std::u16string>(&value)) {
        ReadVariant(BusVariant(*text), result);
    } else if (const auto* variant = std::get_if<BusVariant>(&value)) {
        ReadVariant(*variant, result);
    } else if (const auto* items = std::get_if<std::vector<BusVariant>>(&value)) {
        // An empty list is an answer without a value, not a failure. Both flags are set, so the
        // caller gets the text and number as they stand in the result instead of its failure
        // value.
        if (items->empty()) {
            result.hasText = true;
            result.hasNumber = true;
        } else {
            ReadVariant(items->front(), result);
        }
    } else if (const auto* path = std::get_if<BusObjectPath>(&value)) {
        // "/" is the server's word for no object.
        if (path->path != "/") {
            result.objectPath = path->path;
        }
    }
}

} // namespace

const char* MTApiMemberName(MTApiMember member) {
    return kMembers[static_cast<std::size_t>(member)].name;
}

MTApiCallResult InvokeMember(MTApiTransport& transport, const std::string& path, MTApiMember member,
                             MTApiCallKind kind, bool wantText, bool wantNumber,
                             const std::vector<MTApiArgument>& arguments) {
    MTApiCallResult result;
    const BusForm& form = FormOf(member, kind);
    std::vector<BusValue> values;
    if (!BusArguments(form.in, arguments, values)) {
        // Stops a debug build at the faulty caller; with assertions off, the result simply reports
        // that no call was made.
        assert(!"arguments the member does not take");
        return result;
    }
    const BusReply reply = transport.Call(path, kMtApiInterface, form.method, values, form.out);
    if (!reply.ok()) {
        return result;
    }
    // Set before the results are read, because a put succeeds without returning any.
    result.called = true;
    if (!reply.results.empty()) {
        ReadResult(reply.results.front(), result);
    }
    // The object path is not subject to the two flags, which is how Duplicate gets its path while
    // asking for neither form.
    if (!wantText) {
        result.hasText = false;
        result.text = CWideString();
    }
    if (!wantNumber) {
        result.hasNumber = false;
        result.number = 0;
    }
    return result;
}

bool OffersAllMembers(MTApiTransport& transport, const std::string& path) {
    const BusReply reply =
        transport.Call(path, "org.freedesktop.DBus.Introspectable", "Introspect", {}, "s");
    if (!reply.ok() || reply.results.empty() ||
        !std::holds_alternative<std::u16string>(reply.results.front())) {
        return false;
    }
    const std::u16string& wide = std::get<std::u16string>(reply.results.front());
    const std::string xml(wide.begin(), wide.end());
    // The closing quote is part of the search, so an interface whose name merely begins with this
    // one does not match.
    const std::string opening = std::string("<interface name=\"") + kMtApiInterface + "\"";
    const std::size_t start = xml.find(opening);
    if (start == std::string::npos) {
        return false;
    }
    // The end mark keeps methods of later interfaces from being counted. If it is absent, end is
    // npos and the loop runs until no further method is found.
    const std::size_t end = xml.find("</interface>", start);
    std::set<std::string> offered;
    const std::string methodTag = "<method name=\"";
    for (std::size_t at = xml.find(methodTag, start); at < end; at = xml.find(methodTag, at + 1)) {
        const std::size_t nameStart = at + methodTag.size();
        const std::size_t nameEnd = xml.find('"', nameStart);
        if (nameEnd == std::string::npos) {
            return false;
        }
        offered.insert(xml.substr(nameStart, nameEnd - nameStart));
    }
    for (const MemberForms& forms : kMembers) {
        // A member with its own put form needs both methods, so the 22 members require 24 method
        // names; the extra two are SetInterfaceLang and SetOption.
        if (offered.count(forms.call.method) == 0 ||
            (forms.put.method != nullptr && offered.count(forms.put.method) == 0)) {
            return false;
        }
    }
    return true;
}
