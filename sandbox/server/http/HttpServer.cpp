#include "sandbox/server/http/HttpServer.h"

#include <atomic>
#include <future>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "sandbox/server/http/TlsIdentity.h"

namespace wb::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 16 * 1024 * 1024;
constexpr char kTlsHandshakeByte = 0x16;

/// One client's socket. The reply is gathered and sent whole, so that it can still be dropped.
class Connection : public httplib::Stream {
public:
    explicit Connection(int socket) : mSocket(socket) {}

    /// Waits for the first byte, and shakes hands when it is that of TLS.
    bool Open(SSL_CTX* context) {
        char first = 0;
        if (recv(mSocket, &first, 1, MSG_PEEK) != 1) return false;
        if (first != kTlsHandshakeByte) return true;
        mTls.reset(SSL_new(context));
        return mTls && SSL_set_fd(mTls.get(), mSocket) == 1 && SSL_accept(mTls.get()) == 1;
    }

    bool IsSecure() const { return mTls != nullptr; }
    void Drop() { mDropped = true; }

    /// Sends the reply; false when the connection is over.
    bool Flush() {
        // HTTP clients silently repeat a request whose connection dies before the first byte of the reply.
        if (mDropped) mOutput = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n";
        return Send(std::exchange(mOutput, {})) && !mDropped;
    }

    ssize_t read(char* into, size_t size) override {
        if (mUnread.empty()) {
            // A client that was told to continue sends its body only once it has heard so.
            if (!Flush()) return -1;
            const ssize_t count = mTls ? SSL_read(mTls.get(), mInput.data(), static_cast<int>(mInput.size()))
                                       : recv(mSocket, mInput.data(), mInput.size(), 0);
            if (count <= 0) return -1;
            mUnread = {mInput.data(), static_cast<std::size_t>(count)};
        }
        const std::size_t taken = mUnread.copy(into, size);
        mUnread.remove_prefix(taken);
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* from, size_t size) override {
        mOutput.append(from, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& address, int&) const override { address = kLoopback; }
    void get_local_ip_and_port(std::string& address, int&) const override { address = kLoopback; }
    socket_t socket() const override { return mSocket; }

private:
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = mTls ? SSL_write(mTls.get(), bytes.data(), static_cast<int>(bytes.size()))
                                       : send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count <= 0) return false;
            bytes.remove_prefix(count);
        }
        return true;
    }

    int mSocket;
    std::unique_ptr<SSL, decltype(&SSL_free)> mTls{nullptr, SSL_free};
    std::array<char, 16384> mInput;
    std::string_view mUnread;
    std::string mOutput;
    bool mDropped = false;
};

/// The library's handlers are not told which connection they serve.
thread_local Connection* tConnection = nullptr;

class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        mThreads.remove_if([](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        mThreads.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { mThreads.clear(); }

private:
    std::list<std::future<void>> mThreads;
};

HttpRequest Translate(const httplib::Request& from) {
    HttpRequest request{.method = from.method, .path = from.path, .secure = tConnection->IsSecure()};
    for (const auto& [name, value] : from.headers) request.headers[text::ToLower(name)] = value;
    request.fields.insert(from.params.begin(), from.params.end());
    return request;
}

/// The library's own form reader stops at 8 kB, which is less than a photo.
bool ReadForm(const httplib::Request& from, const httplib::ContentReader& reader, HttpRequest& request) {
    std::string* target = &request.body;
    const auto append = [&](const char* bytes, std::size_t size) {
        target->append(bytes, size);
        return true;
    };
    if (from.is_multipart_form_data()) {
        const auto beginField = [&](const httplib::MultipartFormData& part) {
            target = &request.fields[part.name];
            return true;
        };
        return reader(beginField, append);
    }
    if (!from.has_header("Content-Length") && !from.has_header("Transfer-Encoding")) return true;
    if (!reader(append)) return false;
    httplib::Params fields;
    httplib::detail::parse_query_text(request.body, fields);
    request.fields.insert(fields.begin(), fields.end());
    return true;
}

void Respond(const HttpHandler& handler, const HttpRequest& request, httplib::Response& to) {
    try {
        const HttpResponse response = handler(request);
        to.status = response.status;
        to.set_content(response.body, response.contentType);
        if (response.dropped) tConnection->Drop();
    } catch (const std::exception& error) {
        log::Error("Sandbox: {} failed: {}", request.path, error.what());
        to.status = 500;
    }
}

}  // namespace

/// Keeps the connections itself: the library's own would hold up a stop for as long as one of them is kept alive.
class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(const TlsIdentity& identity) : mIdentity(identity) {
        new_task_queue = [] { return new ThreadPerConnection; };
        set_tcp_nodelay(true);
        set_payload_max_length(kLargestBody);
        set_read_timeout(std::chrono::hours(1));
        // The default would let two sandboxes share a port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("The sandbox cannot listen on port {}", port));
        ::listen(svr_sock_, SOMAXCONN);  // a screen full of pictures overflows the default backlog of five
        return bound;
    }

    void BreakConnections() {
        const std::scoped_lock lock(mMutex);
        mClosing = true;
        for (const int socket : mSockets) ::shutdown(socket, SHUT_RDWR);
    }

    int ConnectionCount() const { return mConnectionCount; }

private:
    bool process_and_close_socket(socket_t socket) override {
        ++mConnectionCount;
        if (Admit(socket)) Serve(socket);
        const std::scoped_lock lock(mMutex);
        mSockets.erase(socket);
        close(socket);
        return true;
    }

    bool Admit(int socket) {
        const std::scoped_lock lock(mMutex);
        mSockets.insert(socket);
        return !mClosing;
    }

    void Serve(int socket) {
        Connection connection(socket);
        if (!connection.Open(mIdentity.Context())) return;
        tConnection = &connection;
        bool closed = false;
        while (!closed && process_request(connection, false, closed, nullptr) && connection.Flush()) {
        }
        tConnection = nullptr;
    }

    const TlsIdentity& mIdentity;
    std::atomic<int> mConnectionCount = 0;
    std::mutex mMutex;
    std::set<int> mSockets;
    bool mClosing = false;
};

HttpServer::HttpServer(const TlsIdentity& identity, int port)
    : mListener(std::make_unique<Listener>(identity)), mPort(mListener->Bind(port)) {}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Stop() {
    if (!mThread.joinable()) return;
    mListener->BreakConnections();
    mListener->stop();
    mThread.join();
}

void HttpServer::Start(HttpHandler handler) {
    mListener->Get(".*", [handler](const httplib::Request& from, httplib::Response& to) {
        Respond(handler, Translate(from), to);
    });
    mListener->Post(
        ".*", [handler](const httplib::Request& from, httplib::Response& to, const httplib::ContentReader& reader) {
            HttpRequest request = Translate(from);
            if (ReadForm(from, reader, request)) Respond(handler, request, to);
        });
    mThread = std::thread([this] { mListener->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!mListener->is_running()) std::this_thread::yield();
}

int HttpServer::ConnectionCount() const {
    return mListener->ConnectionCount();
}

}  // namespace wb::sandbox
