#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 for tests, on a port of the system's choice.
// Each connection is served on a thread of its own by the test's `serve`
// function, which gets the request's path and writes the answer through
// `send`, piece by piece as it likes. The server stops and joins its
// threads when the object goes.
class LoopbackHttpServer {
public:
    // Writes raw bytes of the answer; false once the client is gone.
    using Send = std::function<bool(const std::string& bytes)>;
    // `stopping` tells a serving function that waits that the server ends.
    using Serve = std::function<void(const std::string& path, const Send& send,
                                     const std::atomic<bool>& stopping)>;

    explicit LoopbackHttpServer(Serve serve) : serve_(std::move(serve)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() {
        stopping_ = true;
        acceptor_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        for (std::thread& connection : connections_) {
            connection.join();
        }
        ::close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // The whole answer of a status line, headers and body at once.
    static std::string Answer(const std::string& status, const std::string& body,
                              const std::string& headers = "") {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

    // The pages most tests want:
    //   /page.htm      200, a small HTML page titled "Loopback page"
    //   /three         200, "onetwosix" in three pieces 60 ms apart
    //   /missing       404 with a body
    //   /to-file       a redirect to file:///etc/passwd
    //   /to-three      a redirect to /three
    //   /loop          a redirect to itself
    //   /big           200, 17 MiB of 'x' without a length
    //   /big-declared  200 declaring 99,999,999 bytes
    //   /silent        no answer until the server ends
    static void ServeTestPages(const std::string& path, const Send& send,
                               const std::atomic<bool>& stopping) {
        using namespace std::chrono_literals;
        if (path == "/page.htm") {
            send(Answer("200 OK",
                        "<html><head><title>Loopback page</title></head><body>Hello</body></html>",
                        "Content-Type: text/html\r\n"));
        } else if (path == "/three") {
            send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n");
            for (const char* piece : {"one", "two", "six"}) {
                std::this_thread::sleep_for(60ms);
                send(piece);
            }
        } else if (path == "/missing") {
            send(Answer("404 Not Found", "no such page"));
        } else if (path == "/to-file") {
            send(Answer("302 Found", "", "Location: file:///etc/passwd\r\n"));
        } else if (path == "/to-three") {
            send(Answer("302 Found", "", "Location: /three\r\n"));
        } else if (path == "/loop") {
            send(Answer("302 Found", "", "Location: /loop\r\n"));
        } else if (path == "/big") {
            send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            const std::string block(1024 * 1024, 'x');
            for (int i = 0; i < 17 && send(block); ++i) {
            }
        } else if (path == "/big-declared") {
            send("HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\nConnection: close\r\n\r\nx");
        } else if (path == "/silent") {
            while (!stopping) {
                std::this_thread::sleep_for(10ms);
            }
        }
    }

private:
    void Accept() {
        while (!stopping_) {
            pollfd listening{listener_, POLLIN, 0};
            if (::poll(&listening, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            std::lock_guard<std::mutex> lock(mutex_);
            connections_.emplace_back([this, client] { ServeClient(client); });
        }
    }

    void ServeClient(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                ::close(client);
                return;
            }
            request.append(buffer, static_cast<std::size_t>(count));
        }
        const std::size_t path_begin = request.find(' ') + 1;
        const std::string path =
            request.substr(path_begin, request.find(' ', path_begin) - path_begin);
        const Send send = [client](const std::string& bytes) {
            return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(bytes.size());
        };
        serve_(path, send, stopping_);
        ::close(client);
    }

    Serve serve_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};
