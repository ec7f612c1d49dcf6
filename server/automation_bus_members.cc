/*
 * Builds the table of bus methods for one object path and carries each call to the automation
 * object behind it. A common wrapper finds the target for the sender, runs the method's body and
 * replaces its reply with an error when an argument could not be converted. Arguments turns bus
 * values into automation values, and ResultVariant turns an option's value back. State between
 * calls lies in the server's session entries and in one set of held document files, which a
 * successful start fills and the end of the run or an abort empties.
 */
#include <memory>
#include <optional>
#include <string>

#include "platform/dbus/bus_text.h"
#include "server/automation_bus_names.h"
#include "server/automation_bus_server.h"
#include "server/document_path_guard.h"

namespace {

CWideString WideText(const std::u16string& text) {
    return CWideString(text.c_str());
}

// Copies by length, so the result does not depend on a terminator.
std::u16string BusText(const CWideString& text) {
    return std::u16string(text.GetData(), text.GetLength());
}

std::size_t Utf8Size(const std::u16string& text) {
    std::size_t size = 0;
    for (const char16_t c : text) {
        // Each half of a surrogate pair counts 2, which makes the 4 bytes of a character beyond
        // U+FFFF. "a" counts 1, U+00E9 counts 2 and U+20AC counts 3.
        size += c < 0x80 ? 1 : c < 0x800 ? 2 : (c >= 0xD800 && c < 0xE000) ? 2 : 3;
    }
    return size;
}

// The arguments of a call whose signature the bus has checked; a variant
// of a type that automation does not know, or more than one value for an
// optional argument, makes them not ok.
class Arguments {
public:
    explicit Arguments(const BusCall& call) : values_(call.arguments) {}

    bool ok() const { return ok_; }
    // Index and type must match the input signature given to bind: std::get throws on another
    // type, and the index is not checked.
    std::int32_t Number(std::size_t i) const { return std::get<std::int32_t>(values_[i]); }
    bool Flag(std::size_t i) const { return std::get<bool>(values_[i]); }
    const std::u16string& Text(std::size_t i) const { return std::get<std::u16string>(values_[i]); }

    AutomationVariant Variant(std::size_t i) { return FromBus(std::get<BusVariant>(values_[i])); }

    AutomationVariant Optional(std::size_t i) {
        // An optional argument travels as an array of variants: an empty one means omitted, [5]
        // gives the number 5, and [5, 6] still gives 5 but clears ok_.
        const auto& items = std::get<std::vector<BusVariant>>(values_[i]);
        if (items.empty()) {
            return AutomationVariant::Omit();
        }
        ok_ = ok_ && items.size() == 1;
        return FromBus(items.front());
    }

private:
    AutomationVariant FromBus(const BusVariant& value) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            return AutomationVariant::Number(*number);
        }
        if (const auto* flag = std::get_if<bool>(&value)) {
            return AutomationVariant::Boolean(*flag);
        }
        if (const auto* real = std::get_if<double>(&value)) {
            return AutomationVariant::Real(*real);
        }
        if (const auto* text = std::get_if<std::u16string>(&value)) {
            return AutomationVariant::Text(WideText(*text));
        }
        // ok_ is not set back by a later good value, so one test after all conversions covers them
        // all. The empty variant returned here is only a placeholder that a body must not act on.
        ok_ = false;
        return AutomationVariant();
    }

    // Refers to the call's own values, so the call must outlive this object.
    const std::vector<BusValue>& values_;
    bool ok_ = true;
};

// The value as an array of variants, the form of an optional result: one item for a number, flag,
// real or text, and an empty array for whatever else the variant holds.
std::vector<BusVariant> ResultVariant(const AutomationVariant& value) {
    const AutomationVariant::Value& held = value.Dereferenced().value();
    if (const auto* number = std::get_if<std::int32_t>(&held)) {
        return {*number};
    }
    if (const auto* flag = std::get_if<bool>(&held)) {
        return {*flag};
    }
    if (const auto* real = std::get_if<double>(&held)) {
        return {*real};
    }
    if (const auto* text = std::get_if<CWideString>(&held)) {
        return {BusText(*text)};
    }
    return {};
}

// The answers of TransDocContinue after which the run goes on: the
// progress of a step before the target is written.
constexpr std::int32_t kDocumentProgressFirst = 10;
// Both ends belong to the range: 10 and 90 keep the run going, 9 and 91 end it.
constexpr std::int32_t kDocumentProgressLast = 90;

BusReply Results(std::vector<BusValue> values) {
    return BusReply{std::move(values), {}, {}};
}

BusReply InvalidArgs() {
    return BusReply::Error(kInvalidArgsError, "an argument has a type automation does not take");
}

// An option or a value as a refusal names it: a text in quotes, a number
// as it stands.
std::string Described(const AutomationVariant& value) {
    if (const CWideString* text = value.TextValue()) {
        return "\"" + Utf8FromUtf16(BusText(*text)) + "\"";
    }
    const std::optional<std::int32_t> number = AsNumber(value);
    // The last wording completes the refusal's sentence, as in "the option 7 has no value of that
    // type".
    return number ? std::to_string(*number) : "of that type";
}

BusReply TooLarge() {
    return BusReply::Error(kTooLargeError, "the text is too large");
}

} // namespace

// The handlers outlive this call, so they hold copies of the path, the flag and the body. They
// also hold the server's pointer and must not be called once the server is gone.
std::vector<BusMethod> AutomationBusServer::MemberMethods(const std::string& path, bool isSession) {
    using Body = std::function<BusReply(AutomationMembers&, Arguments&, const BusCall&)>;
    std::vector<BusMethod> methods;
    auto bind = [&](const char* name, const char* in, const char* out, Body body) {
        methods.push_back(
            BusMethod{kMtApiInterface, name, in, out,
                      [this, path, isSession, body = std::move(body)](const BusCall& call) {
                          BusReply refusal;
                          // Looked up at each call, since sessions_ and the sender can differ from
                          // one call to the next.
                          AutomationMembers* target = Target(path, call.sender, isSession, refusal);
                          if (target == nullptr) {
                              return refusal;
                          }
                          Arguments arguments(call);
                          BusReply reply = body(*target, arguments, call);
                          // Variants are converted inside the body, so ok() means something only
                          // after it has run. A body that changes state must therefore test ok()
                          // itself first; one that only reads may go ahead, as its reply is
                          // dropped here.
                          return arguments.ok() ? reply : InvalidArgs();
                      }});
    };
    // Null when the path has no session entry. The pointer is fetched anew in each call and not
    // kept, because the entry may be erased in between.
    auto entry = [this, path]() -> SessionEntry* {
        const auto found = sessions_.find(path);
        return found == sessions_.end() ? nullptr : &found->second;
    };

    bind("Duplicate", "", "o",
         [this, entry](AutomationMembers& target, Arguments&, const BusCall& call) {
             // Room is checked before the copy is made. Each failure in this method answers the
             // path "/", which stands for no object, instead of a bus error.
             if (entry() == nullptr || !CheckSessionRoom(call.sender).ok()) {
                 return Results({BusObjectPath{"/"}});
             }
             std::unique_ptr<AutomationSession> copy = target.Duplicate();
             if (!copy) {
                 return Results({BusObjectPath{"/"}});
             }
             BusReply made = NewSessionObject(std::move(copy), call.sender);
             return made.ok() ? made : Results({BusObjectPath{"/"}});
         });
    bind("SetDirection", "iav", "", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        const AutomationVariant second = a.Optional(1);
        // Without this test a bad second argument would reach the target as an empty variant and
        // change the direction before the wrapper refuses the call.
        if (a.ok()) {
            target.SetDirection(a.Number(0), second);
        }
        return Results({});
    });
    bind("LangName", "iav", "s", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        const AutomationVariant interfaceLang = a.Optional(1);
        return Results({BusText(target.LangName(a.Number(0), interfaceLang))});
    });
    bind("GuessLang", "s", "i", [this](AutomationMembers& target, Arguments& a, const BusCall&) {
        // The limit is in UTF-8 bytes while the text is UTF-16, hence the count. With the default
        // of 1048576, a text of 350000 characters of 3 bytes each (1050000) is refused; one of
        // exactly the limit passes.
        if (Utf8Size(a.Text(0)) > limits_.maxTextBytes) {
            return TooLarge();
        }
        return Results({target.GuessLang(WideText(a.Text(0)))});
    });
    bind("Translate", "s", "s", [this](AutomationMembers& target, Arguments& a, const BusCall&) {
        if (Utf8Size(a.Text(0)) > limits_.maxTextBytes) {
            return TooLarge();
        }
        return Results({BusText(target.Translate(WideText(a.Text(0))))});
    });
    bind("IsAbbr", "s", "b", [this](AutomationMembers& target, Arguments& a, const BusCall&) {
        if (Utf8Size(a.Text(0)) > limits_.maxTextBytes) {
            return TooLarge();
        }
        // The comparison makes a bool, which the signature "b" needs; the bare number would be
        // sent as another type.
        return Results({target.IsAbbr(WideText(a.Text(0))) != 0});
    });
    bind("Name", "av", "s", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        return Results({BusText(target.Name(a.Optional(0)))});
    });
    bind("Copyright", "av", "s", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        return Results({BusText(target.Copyright(a.Optional(0)))});
    });
    bind("Version", "", "s", [](AutomationMembers& target, Arguments&, const BusCall&) {
        return Results({BusText(target.Version())});
    });
    bind("APILevel", "", "i", [](AutomationMembers& target, Arguments&, const BusCall&) {
        return Results({target.APILevel()});
    });
    bind("DirectionCount", "", "i", [](AutomationMembers& target, Arguments&, const BusCall&) {
        return Results({target.DirectionCount()});
    });
    bind("SourceLang", "av", "i", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        return Results({target.SourceLang(a.Optional(0))});
    });
    bind("TargetLang", "av", "i", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        return Results({target.TargetLang(a.Optional(0))});
    });
    bind("Direction", "avav", "i", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        // Both languages are optional and converted separately; a fault in either one refuses the
        // call.
        const AutomationVariant source = a.Optional(0);
        const AutomationVariant targetLang = a.Optional(1);
        return Results({target.Direction(source, targetLang)});
    });
    bind("OptionCount", "av", "i", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        return Results({target.OptionCount(a.Optional(0))});
    });
    bind("OptionName", "vav", "s", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        const AutomationVariant option = a.Variant(0);
        const AutomationVariant value = a.Optional(1);
        return Results({BusText(target.OptionName(option, value))});
    });
    bind("Error", "", "i", [entry](AutomationMembers& target, Arguments&, const BusCall&) {
        SessionEntry* session = entry();
        // A refused document start never reached the target, whose own error knows nothing of it.
        // The stored code is therefore answered first, and only once: the next call gets the
        // target's error again.
        if (session != nullptr && session->refusedDocumentError != 0) {
            const std::int32_t error = session->refusedDocumentError;
            session->refusedDocumentError = 0;
            return Results({error});
        }
        return Results({target.Error()});
    });
    bind("GetInterfaceLang", "", "i", [](AutomationMembers& target, Arguments&, const BusCall&) {
        return Results({target.GetInterfaceLang()});
    });
    bind("SetInterfaceLang", "i", "", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        target.SetInterfaceLang(a.Number(0));
        return Results({});
    });
    bind("GetOption", "v", "av", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        const AutomationVariant option = a.Variant(0);
        return Results({ResultVariant(target.GetOption(option))});
    });
    bind("SetOption", "vv", "", [](AutomationMembers& target, Arguments& a, const BusCall&) {
        const AutomationVariant option = a.Variant(0);
        const AutomationVariant value = a.Variant(1);
        // Stops before the target is touched, since a failed conversion leaves an empty variant
        // that would otherwise be set as the value.
        if (!a.ok()) {
            return Results({});
        }
        // The two refusals differ so that the client learns whether the option or only its value
        // was unknown.
        switch (target.SetOption(option, value)) {
        case OptionValueAnswer::kTaken:
            break;
        case OptionValueAnswer::kUnknownOption:
            return BusReply::Error(kInvalidArgsError,
                                   "the translation direction has no option " + Described(option));
        case OptionValueAnswer::kUnknownValue:
            return BusReply::Error(kInvalidArgsError, "the option " + Described(option) +
                                                          " has no value " + Described(value));
        }
        return Results({});
    });
    // The files of the session's document translation, held from the start
    // that checked them to the end of the run (platform/held_entry.h): the
    // engine opens them by names that lead to what was checked.
    auto documentFiles = std::make_shared<HeldDocumentFiles>();
    bind("TransDocStart", "ss", "i",
         [this, entry, documentFiles](AutomationMembers& target, Arguments& a, const BusCall&) {
             SessionEntry* session = entry();
             if (session == nullptr) {
                 return Results({target.TransDocStart(WideText(a.Text(0)), WideText(a.Text(1)))});
             }
             HeldDocumentFiles files;
             // The files are held in a local set first, so that a refusal or a failed start leaves
             // the set of an earlier run as it was.
             const std::int32_t refusal = HoldDocumentFiles(
                 WideText(a.Text(0)), WideText(a.Text(1)), limits_.documentRoots, files);
             if (refusal != 0) {
                 // The client sees only -1 here; the reason waits in the session entry for the
                 // Error method.
                 session->refusedDocumentError = refusal;
                 return Results({std::int32_t{-1}});
             }
             const std::int32_t answer =
                 target.TransDocStart(files.SourceName(), files.TargetName());
             // Only a start answered with 0 moves the files into the set shared with
             // TransDocContinue and TransDocAbort. After another answer the local set is let go on
             // return.
             if (answer == 0) {
                 *documentFiles = std::move(files);
             }
             return Results({answer});
         });
    bind("TransDocContinue", "", "i",
         [documentFiles](AutomationMembers& target, Arguments&, const BusCall&) {
             // The step runs before the files are let go, since the engine may still need them
             // during the last one.
             const std::int32_t answer = target.TransDocContinue();
             // Any answer but a step's progress ends the run.
             if (answer < kDocumentProgressFirst || answer > kDocumentProgressLast) {
                 *documentFiles = HeldDocumentFiles();
             }
             return Results({answer});
         });
    bind("TransDocAbort", "", "i",
         [documentFiles](AutomationMembers& target, Arguments&, const BusCall&) {
             // The abort comes first, so that the files stay held while the engine is still ending
             // its run. They are let go whatever it answers.
             const std::int32_t answer = target.TransDocAbort();
             *documentFiles = HeldDocumentFiles();
             return Results({answer});
         });
    return methods;
}
