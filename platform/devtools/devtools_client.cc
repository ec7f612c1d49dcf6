/*
 * Sends commands to the browser as JSON and turns the answers into targets, success flags and
 * texts. The public methods go through Connection: Call numbers a command, writes it and runs the
 * event loop, while OnReadable, run by that same loop, files answers under their ids for Call to
 * pick up. Commands for one page first need a session, which Session obtains on first use and
 * remembers. Other watches and timers of the loop run too while a call waits.
 */
#include "platform/devtools/devtools_client.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cerrno>
#include <map>

#include "platform/system_name.h"

namespace platform {

namespace {

QString ToJsonText(const std::string& engine_text) {
    return QString::fromStdString(SystemText(engine_text));
}

std::string FromJsonText(const QJsonValue& value) {
    return EngineName(value.toString().toStdString());
}

} // namespace

struct DevToolsClient::Connection {
    Connection(EventLoop& event_loop, int write_end, int read_end)
        : loop(event_loop), write_descriptor(write_end), read_descriptor(read_end) {
        // The call-back keeps `this`, so the object must stay at one address, and the watch must
        // be gone before the object is.
        loop.Watch(read_descriptor, EventLoop::kReadable,
                   [this](int, unsigned events) { OnReadable(events); });
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // After a close OnReadable has dropped the watch already, and the descriptor's number may
        // since belong to another watch.
        if (!closed) {
            loop.Unwatch(read_descriptor);
        }
    }

    // Takes at most one buffer per event; poll reports the descriptor again while bytes remain. A
    // message may span several reads or share one with others, so bytes gather in `pending` until
    // a zero byte ends a message.
    void OnReadable(unsigned events) {
        char buffer[65536];
        ssize_t count = 0;
        do {
            count = ::read(read_descriptor, buffer, sizeof buffer);
        } while (count < 0 && errno == EINTR);
        if (count <= 0) {
            // A count of zero is the end of the pipe. A failed read closes the connection only if
            // the loop also reported a hang-up. Since reading comes first, answers sent just
            // before a hang-up are still taken in.
            if (count == 0 || (events & EventLoop::kHangUp) != 0) {
                closed = true;
                // An ended pipe stays ready for poll, so a watch left in place would wake the loop
                // again and again.
                loop.Unwatch(read_descriptor);
            }
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end = pending.find('\0'); end != std::string::npos;
             end = pending.find('\0')) {
            const QJsonDocument message =
                QJsonDocument::fromJson(QByteArray(pending.data(), static_cast<qsizetype>(end)));
            // Removes the message with its zero byte; the start of a following message stays for
            // the next read.
            pending.erase(0, end + 1);
            const QJsonObject object = message.object();
            // Events carry no id; only answers are kept.
            if (object.contains("id")) {
                answers[object.value("id").toInteger()] = object;
            }
        }
    }

    bool Write(const QByteArray& bytes) {
        std::size_t written = 0;
        while (written < static_cast<std::size_t>(bytes.size())) {
            // send may take only part of the bytes, so each round goes on from where the last one
            // stopped.
            const ssize_t count =
                ::send(write_descriptor, bytes.constData() + written,
                       static_cast<std::size_t>(bytes.size()) - written, MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return false;
            }
            written += static_cast<std::size_t>(count);
        }
        return true;
    }

    // The result of one command, or nullopt for an error answer, no answer
    // in time, or a closed pipe.
    std::optional<QJsonObject> Call(const QString& method, const QJsonObject& parameters,
                                    const QString& session, std::chrono::milliseconds timeout) {
        if (closed) {
            return std::nullopt;
        }
        // Ids are not reused, so an answer that arrives after its call gave up cannot be taken for
        // that of a later command.
        const qint64 id = ++last_id;
        QJsonObject command{{"id", id}, {"method", method}, {"params", parameters}};
        if (!session.isEmpty()) {
            command.insert("sessionId", session);
        }
        QByteArray bytes = QJsonDocument(command).toJson(QJsonDocument::Compact);
        bytes.append('\0');
        if (!Write(bytes)) {
            return std::nullopt;
        }
        // The result is not needed, as the lookup below decides: an answer that came in together
        // with the end of the pipe still counts.
        loop.RunUntil([&] { return closed || answers.count(id) != 0; }, timeout);
        const auto answer = answers.find(id);
        if (answer == answers.end()) {
            return std::nullopt;
        }
        const QJsonObject object = answer->second;
        answers.erase(answer);
        if (object.contains("error")) {
            return std::nullopt;
        }
        return object.value("result").toObject();
    }

    // The session attached to the target, attaching on first use.
    std::optional<QString> Session(const std::string& target_id,
                                   std::chrono::milliseconds timeout) {
        const auto known = sessions.find(target_id);
        if (known != sessions.end()) {
            return known->second;
        }
        // With `flatten`, commands for the session travel over this same pipe, told apart by the
        // sessionId that Call adds. Only a successful attach is remembered, so after a failure the
        // next use tries again.
        const auto result =
            Call("Target.attachToTarget",
                 QJsonObject{{"targetId", QString::fromStdString(target_id)}, {"flatten", true}},
                 {}, timeout);
        if (!result || !result->value("sessionId").isString()) {
            return std::nullopt;
        }
        const QString session = result->value("sessionId").toString();
        sessions[target_id] = session;
        return session;
    }

    EventLoop& loop;
    int write_descriptor;
    int read_descriptor;
    bool closed = false;
    std::string pending;
    qint64 last_id = 0;
    std::map<qint64, QJsonObject> answers;
    std::map<std::string, QString> sessions;
};

DevToolsClient::DevToolsClient(EventLoop& loop, int write_descriptor, int read_descriptor)
    : connection_(std::make_unique<Connection>(loop, write_descriptor, read_descriptor)) {}

// Defined here because the unique_ptr needs the complete Connection to delete it.
DevToolsClient::~DevToolsClient() = default;

std::optional<std::vector<DevToolsTarget>>
DevToolsClient::GetTargets(std::chrono::milliseconds timeout) {
    const auto result = connection_->Call("Target.getTargets", {}, {}, timeout);
    if (!result) {
        return std::nullopt;
    }
    std::vector<DevToolsTarget> targets;
    for (const QJsonValue& value : result->value("targetInfos").toArray()) {
        const QJsonObject info = value.toObject();
        targets.push_back({info.value("targetId").toString().toStdString(),
                           info.value("type").toString().toStdString(),
                           FromJsonText(info.value("url")), FromJsonText(info.value("title"))});
    }
    return targets;
}

bool DevToolsClient::Navigate(const std::string& target_id, const std::string& url,
                              std::chrono::milliseconds timeout) {
    // The timeout holds for each command separately: with 5 s, a first call for a target may spend
    // 5 s attaching and another 5 s navigating.
    const auto session = connection_->Session(target_id, timeout);
    if (!session) {
        return false;
    }
    const auto result = connection_->Call("Page.navigate", QJsonObject{{"url", ToJsonText(url)}},
                                          *session, timeout);
    // A navigation that failed can still be answered with a result, which then carries errorText.
    return result && !result->contains("errorText");
}

std::optional<std::string> DevToolsClient::EvaluateText(const std::string& target_id,
                                                        const std::string& expression,
                                                        std::chrono::milliseconds timeout) {
    const auto session = connection_->Session(target_id, timeout);
    if (!session) {
        return std::nullopt;
    }
    const auto result = connection_->Call(
        "Runtime.evaluate",
        QJsonObject{{"expression", ToJsonText(expression)}, {"returnByValue", true}}, *session,
        timeout);
    if (!result || result->contains("exceptionDetails")) {
        return std::nullopt;
    }
    // The value sits in an object of its own inside the command's result. The expression must
    // yield a string itself: 1 + 1 gives a number and so nullopt, String(1 + 1) gives "2". An
    // empty string is a text and is returned as one.
    const QJsonValue value = result->value("result").toObject().value("value");
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

// Changes only when the loop runs OnReadable, so it can still be false for a browser that went
// away since the loop last ran.
bool DevToolsClient::Closed() const {
    return connection_->closed;
}

} // namespace platform
