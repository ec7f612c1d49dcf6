// mtapi_probe: a look at the translation server through the automation
// client, for the tests and for developers.
//
//   mtapi_probe list                      each translator of the directory
//                                         (name, version, API level) and
//                                         its pairs, in the directory's order
//   mtapi_probe translate PROGID TEXT     TEXT translated by a new session
//   mtapi_probe command N [FIELD...]      the generic command N on a new
//                                         session; numbers and texts as the
//                                         command's request takes them, the
//                                         decoded response printed
//
// Texts are UTF-8 on the command line and on standard output.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/ansi_string.h"
#include "office/mtapi_client.h"
#include "office/translator_directory.h"
#include "platform/dbus/bus_text.h"
#include "platform/system_name.h"
#include "server/command_table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The ProgID of the server's own class, whose sessions take commands.
constexpr char kServerProgId[] = "Tessaline";
// The trial command of OwnEngineSession. That function sends it with the engine session number as
// the whole request, so a replacement must take the same request and answer 0 for the session's
// own number.
constexpr std::int32_t kFirstAbbreviation = 93;
// Engine session numbers tried when looking for the session's own.
constexpr std::int32_t kEngineSessionsTried = 64;

// The length goes along with the pointer, so the text is not cut at a zero character inside it.
std::string Shown(const CAnsiString& text) {
    return platform::SystemText(std::string(text.GetData(), text.GetLength()));
}

std::string Shown(const CWideString& text) {
    return Utf8FromUtf16(std::u16string(text.GetData(), text.GetLength()));
}

// Prints one line per server and an indented line per pair, the fields separated by tabs. The
// first ServerCount reads the records; the questions after it are answered from the same list, so
// the indexes stay good through both loops. An empty directory prints nothing and still counts as
// success.
int List() {
    // Create hands over a raw pointer that Release destroys, hence the deleter. unique_ptr does
    // not call it for a null pointer, so the check below may come after the wrapping.
    std::unique_ptr<TranslatorDirectory, void (*)(TranslatorDirectory*)> directory(
        TranslatorDirectory::Create(), [](TranslatorDirectory* d) { d->Release(); });
    if (!directory) {
        std::fprintf(stderr, "mtapi_probe: no memory for the directory\n");
        return 1;
    }
    for (std::int32_t server = 0; server < directory->ServerCount(); ++server) {
        std::printf("%s\t%s\t%d\n", Shown(directory->ServerName(server)).c_str(),
                    Shown(directory->ServerVersion(server)).c_str(),
                    directory->ServerAPILevel(server));
        for (std::int32_t pair = 0; pair < directory->PairCount(server); ++pair) {
            std::printf("\t%s\t%d\t%d\n", Shown(directory->PairName(server, pair)).c_str(),
                        directory->PairSourceLang(server, pair),
                        directory->PairTargetLang(server, pair));
        }
    }
    return 0;
}

// Reports the failure itself, so that the callers just test for null and return their exit status.
std::unique_ptr<MTApiClient> ConnectTo(const std::string& progId) {
    std::unique_ptr<MTApiClient> client = MTApiClient::Connect(CWideString(progId.c_str()));
    if (!client) {
        std::fprintf(stderr, "mtapi_probe: cannot connect to %s\n", progId.c_str());
    }
    return client;
}

// Returns the exit status. The translation is printed even when it is empty, as a blank line; the
// server's error is asked for only when a text that was not empty came back empty, and it decides
// between 0 and 1.
int Translate(const std::string& progId, const std::string& text) {
    std::unique_ptr<MTApiClient> client = ConnectTo(progId);
    if (!client) {
        return 1;
    }
    const std::int32_t session = client->NewSession();
    if (session < 0) {
        std::fprintf(stderr, "mtapi_probe: the server made no session\n");
        return 1;
    }
    const std::u16string wide = Utf16FromUtf8(text);
    const CWideString translation = client->Translate(session, CWideString(wide.c_str()));
    std::printf("%s\n", Shown(translation).c_str());
    // An empty answer to a text is a failure when the server says so.
    return translation.GetLength() != 0 || wide.empty() || client->Error(session) == 0 ? 0 : 1;
}

// Appends the value as four bytes, lowest first, whatever the byte order of the machine: 258
// becomes 02 01 00 00. The shifts work on the unsigned copy, so -1 becomes FF FF FF FF without
// shifting a negative number.
void PutNumber(Bytes& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

// The reverse of PutNumber: reads four bytes at `at` and moves `at` past them. When fewer are left
// it returns false and changes neither `at` nor `value`. `at` must not lie beyond the end, because
// the unsigned subtraction would wrap to a huge count.
bool TakeNumber(const Bytes& bytes, std::size_t& at, std::int32_t& value) {
    if (bytes.size() - at < 4) {
        return false;
    }
    std::uint32_t bits = 0;
    // Starts with the highest byte, which the later shifts carry up: 02 01 00 00 gives 0, 0, 1 and
    // then 1 * 256 + 2 = 258.
    for (int i = 3; i >= 0; --i) {
        bits = bits << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    at += 4;
    value = static_cast<std::int32_t>(bits);
    return true;
}

// The request's fields after the engine session number; false, with a
// report, when the arguments do not fit the command.
bool RequestFields(const CommandSignature& signature, const std::vector<std::string>& fields,
                   Bytes& request) {
    // Checked before the loop, which takes one entry of the signature for each argument.
    if (fields.size() != signature.RequestCount()) {
        std::fprintf(stderr, "mtapi_probe: the command takes %zu fields\n",
                     signature.RequestCount());
        return false;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        switch (signature.request[i]) {
        case CommandField::kNumber:
            // std::stoi throws when the argument does not start with a number or is out of range;
            // main catches that and reports it.
            PutNumber(request, std::stoi(fields[i]));
            break;
        case CommandField::kByte:
            request.push_back(static_cast<std::uint8_t>(std::stoi(fields[i])));
            break;
        case CommandField::kText: {
            const std::u16string text = Utf16FromUtf8(fields[i]);
            // The count is in UTF-16 units, neither bytes nor characters: a character outside the
            // basic plane counts as two. The text "A" is sent as 01 00 00 00 41 00.
            PutNumber(request, static_cast<std::int32_t>(text.size()));
            for (const char16_t c : text) {
                // Low byte first, the order in which PrintResponse puts the units together again.
                request.push_back(static_cast<std::uint8_t>(c));
                request.push_back(static_cast<std::uint8_t>(c >> 8));
            }
            break;
        }
        default:
            // Fields are counted from 1 in the report. The request may already hold the earlier
            // fields here, so the caller must drop it when the answer is false.
            std::fprintf(stderr, "mtapi_probe: field %zu is no number or text\n", i + 1);
            return false;
        }
    }
    return true;
}

// Decodes the response by the type the signature gives. A response too short for its type falls
// through to the last branch, which prints its size instead; a command without a response prints
// nothing.
void PrintResponse(CommandField field, const Bytes& response) {
    std::size_t at = 0;
    std::int32_t number = 0;
    if (field == CommandField::kNumber && TakeNumber(response, at, number)) {
        std::printf("%d\n", number);
    } else if (field == CommandField::kByte && !response.empty()) {
        std::printf("%d\n", response[0]);
    } else if (field == CommandField::kText && TakeNumber(response, at, number) && number >= 0 &&
               (response.size() - at) / 2 >= static_cast<std::size_t>(number)) {
        // The condition halves the bytes left instead of doubling the count, so a huge count
        // cannot overflow. A response of 10 bytes with the count 3 has 6 bytes left, room for
        // exactly 3 units.
        std::u16string text;
        for (std::int32_t i = 0; i < number; ++i, at += 2) {
            text.push_back(static_cast<char16_t>(response[at] | response[at + 1] << 8));
        }
        std::printf("%s\n", Utf8FromUtf16(text).c_str());
    } else if (field != CommandField::kNone) {
        std::printf("(%zu bytes)\n", response.size());
    }
}

// The engine session behind `session`: the one number the server carries
// out a request for. -1 when there is none.
std::int32_t OwnEngineSession(MTApiClient& client, std::int32_t session) {
    for (std::int32_t engineSession = 0; engineSession < kEngineSessionsTried; ++engineSession) {
        // Built anew for each trial, because Command uses the same buffer for its answer and may
        // have changed it.
        Bytes request;
        PutNumber(request, engineSession);
        if (client.Command(session, kFirstAbbreviation, request) == 0) {
            return engineSession;
        }
    }
    return -1;
}

// Runs one command from connection to printed answer. Returns 1 when the connection, the session
// or the command fails and 2 when the arguments do not fit, as Usage does. Exceptions from the
// number parsing pass through to main, and the client is released on the way.
int Command(std::int32_t command, const std::vector<std::string>& fields) {
    const CommandSignature signature = SignatureOfCommand(command);
    std::unique_ptr<MTApiClient> client = ConnectTo(kServerProgId);
    if (!client) {
        return 1;
    }
    const std::int32_t session = client->NewSession();
    // Without a session there is nothing to try numbers on; -1 leads both failures to the same
    // report.
    const std::int32_t engineSession = session < 0 ? -1 : OwnEngineSession(*client, session);
    if (engineSession < 0) {
        std::fprintf(stderr, "mtapi_probe: the server made no session\n");
        return 1;
    }
    Bytes request;
    // The request of this one command does not begin with the engine session number, so its fields
    // start at the first byte.
    if (command != kLanguageFlagCommand) {
        PutNumber(request, engineSession);
    }
    if (!RequestFields(signature, fields, request)) {
        return 2;
    }
    const std::int32_t result = client->Command(session, command, request);
    if (result != 0) {
        std::fprintf(stderr, "mtapi_probe: the command answered %d\n", result);
        return 1;
    }
    // After a result of 0 the request buffer holds the response, which is why it is decoded here.
    PrintResponse(signature.response, request);
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: mtapi_probe list\n"
                         "       mtapi_probe translate PROGID TEXT\n"
                         "       mtapi_probe command N [FIELD...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Without the program name, so arguments[0] is the mode.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "list") {
        return List();
    }
    if (arguments.size() == 3 && arguments[0] == "translate") {
        return Translate(arguments[1], arguments[2]);
    }
    if (arguments.size() >= 2 && arguments[0] == "command") {
        // Covers the command number and the number fields alike: both go through std::stoi, whose
        // exceptions for bad text and for values out of range derive from std::exception.
        try {
            return Command(std::stoi(arguments[1]),
                           std::vector<std::string>(arguments.begin() + 2, arguments.end()));
        } catch (const std::exception&) {
            std::fprintf(stderr, "mtapi_probe: a number is not a number\n");
            return 2;
        }
    }
    return Usage();
}
