#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "office/mtapi_transport.h"

// A transport that records every call and answers as the test says: by
// default as a server would, with the interface file's introspection data,
// a new session path for each CreateInstance, and empty results.
class FakeTransport final : public MTApiTransport {
public:
    struct RecordedCall {
        std::string path;
        std::string interfaceName;
        std::string method;
        std::vector<BusValue> arguments;
    };

    // The answer to a call of one method.
    using Answer = std::function<BusReply(const RecordedCall&)>;

    explicit FakeTransport(std::vector<RecordedCall>& calls) : calls_(calls) {}

    // Answers calls of `method` with `answer` from now on.
    void On(const std::string& method, Answer answer) { answers_.emplace_back(method, answer); }

    BusReply Call(const std::string& path, const std::string& interfaceName,
                  const std::string& method, const std::vector<BusValue>& arguments,
                  const std::string&) override {
        const RecordedCall call{path, interfaceName, method, arguments};
        calls_.push_back(call);
        for (auto it = answers_.rbegin(); it != answers_.rend(); ++it) {
            if (it->first == method) {
                return it->second(call);
            }
        }
        if (method == "Introspect") {
            std::ifstream file(LV_INTERFACE_XML);
            std::ostringstream text;
            text << file.rdbuf();
            const std::string xml = text.str();
            return BusReply{{std::u16string(xml.begin(), xml.end())}, {}, {}};
        }
        if (method == "CreateInstance") {
            return BusReply{{BusObjectPath{"/s/" + std::to_string(++made_)}}, {}, {}};
        }
        return BusReply{};
    }

private:
    std::vector<RecordedCall>& calls_;
    std::vector<std::pair<std::string, Answer>> answers_;
    int made_ = 0;
};
