// A stand-in for the browser in the bridge's tests: it speaks the handful
// of remote debugging commands the bridge sends, on descriptors 3 (in) and
// 4 (out), over pages of its own:
//   FAKE_BROWSER_PAGES  the number of page targets (default 1)
//   FAKE_BROWSER_URL    the first page's address (default http://fake.test/page.htm)
//   FAKE_BROWSER_LOG    a file that receives the arguments, one a line, and
//                       "pid <n>"
//   FAKE_BROWSER_NO_DOM set: a page's DOM cannot be had (an error answers)
// A page's DOM is "<html><head><title>TITLE</title></head><body>URL</body></html>".

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// No session is stored with a page: its session id is "S-" followed by its id, so page "T1" is
// reached through "S-T1".
struct Page {
    QString id;
    QString url;
    QString title;
};

// The fallback serves only when the variable is unset. One set to an empty text gives an empty
// string, which as a page count converts to 0.
QString Environment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return QString::fromUtf8(value != nullptr ? value : fallback);
}

QString Dom(const Page& page) {
    return "<html><head><title>" + page.title + "</title></head><body>" + page.url +
           "</body></html>";
}

// The pointer leads into the vector, so the vector must not grow while it is in use; main fills it
// before the first command. A command without a session gives an empty string, which matches no
// page.
Page* PageOfSession(std::vector<Page>& pages, const QString& session) {
    for (Page& page : pages) {
        if ("S-" + page.id == session) {
            return &page;
        }
    }
    return nullptr;
}

// Builds only the "result" or "error" part of an answer; main adds the ids that tie it to its
// command. Navigation changes the page in place, so later target lists and DOMs show the new
// address.
QJsonObject Answer(std::vector<Page>& pages, const QJsonObject& command) {
    const QString method = command.value("method").toString();
    const QJsonObject parameters = command.value("params").toObject();
    Page* page = PageOfSession(pages, command.value("sessionId").toString());
    if (method == "Target.getTargets") {
        QJsonArray infos;
        for (const Page& each : pages) {
            infos.append(QJsonObject{{"targetId", each.id},
                                     {"type", "page"},
                                     {"url", each.url},
                                     {"title", each.title},
                                     {"attached", false}});
        }
        // A target that is not a page closes the list, even when there are no pages, so a client
        // has to choose by type.
        infos.append(QJsonObject{{"targetId", "W1"},
                                 {"type", "service_worker"},
                                 {"url", "http://fake.test/sw.js"},
                                 {"title", ""}});
        return {{"result", QJsonObject{{"targetInfos", infos}}}};
    }
    // The target id is not checked: an unknown one still gets a session, and page commands sent
    // through it then end in the error below.
    if (method == "Target.attachToTarget") {
        return {
            {"result", QJsonObject{{"sessionId", "S-" + parameters.value("targetId").toString()}}}};
    }
    if (method == "Page.navigate" && page != nullptr) {
        page->url = parameters.value("url").toString();
        page->title = page->url.section('/', -1);
        return {{"result", QJsonObject{{"frameId", "F-" + page->id}}}};
    }
    // The expression sent is not looked at; the answer is the whole DOM text whatever was asked.
    if (method == "Runtime.evaluate" && page != nullptr &&
        std::getenv("FAKE_BROWSER_NO_DOM") == nullptr) {
        return {{"result",
                 QJsonObject{{"result", QJsonObject{{"type", "string"}, {"value", Dom(*page)}}}}}};
    }
    // Reached by unknown methods, but also by page commands whose session matches no page.
    return {{"error", QJsonObject{{"code", -32601}, {"message", "unknown: " + method}}}};
}

} // namespace

int main(int argc, char** argv) {
    if (const char* log = std::getenv("FAKE_BROWSER_LOG")) {
        // The stream closes at the end of this block, before any command is read, so the log is
        // complete once a first answer has arrived.
        std::ofstream out(log);
        for (int i = 1; i < argc; ++i) {
            out << argv[i] << '\n';
        }
        out << "pid " << ::getpid() << '\n';
    }
    std::vector<Page> pages;
    const int count = Environment("FAKE_BROWSER_PAGES", "1").toInt();
    for (int i = 1; i <= count; ++i) {
        const QString url = i == 1 ? Environment("FAKE_BROWSER_URL", "http://fake.test/page.htm")
                                   : "http://fake.test/page" + QString::number(i) + ".htm";
        pages.push_back({"T" + QString::number(i), url, "Page " + QString::number(i)});
    }
    // Commands end in a zero byte, and one read may bring half a command or several. Whatever
    // follows the last zero byte waits here for the next read.
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(3, buffer, sizeof buffer);
        // The other side closing its end gives 0 here, which ends the process normally.
        if (read <= 0) {
            return 0;
        }
        pending.append(buffer, static_cast<std::size_t>(read));
        for (std::size_t end = pending.find('\0'); end != std::string::npos;
             end = pending.find('\0')) {
            const QJsonObject command =
                QJsonDocument::fromJson(QByteArray(pending.data(), static_cast<qsizetype>(end)))
                    .object();
            // Takes the zero byte away with the command; left in place, it would be found again as
            // an empty command.
            pending.erase(0, end + 1);
            QJsonObject answer = Answer(pages, command);
            answer.insert("id", command.value("id"));
            if (command.contains("sessionId")) {
                answer.insert("sessionId", command.value("sessionId"));
            }
            QByteArray bytes = QJsonDocument(answer).toJson(QJsonDocument::Compact);
            bytes.append('\0');
            if (::write(4, bytes.constData(), static_cast<std::size_t>(bytes.size())) !=
                bytes.size()) {
                return 1;
            }
        }
    }
}
