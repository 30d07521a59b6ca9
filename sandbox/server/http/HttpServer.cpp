#include "sandbox/server/http/HttpServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <poll.h>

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

// Enough for a screen full of pictures and a few replies held by tests; the other connections wait their turn.
constexpr std::size_t kServingThreads = 32;
// How long a connection may idle before its first or next request.
constexpr time_t kKeepAliveSeconds = 20;
constexpr std::size_t kRequestsPerConnection = 10000;
// How long a request may take to arrive once it has begun, and a reply to leave.
constexpr timeval kTransferTimeout{.tv_sec = 60, .tv_usec = 0};
// How often an idle connection looks whether others are waiting for its thread.
constexpr int kIdleSliceMilliseconds = 100;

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

    /// Waits for the bytes of a request, for at most `patience`, and less once `othersWaiting` says that other
    /// connections wait for this thread. False when none came.
    bool AwaitRequest(std::chrono::seconds patience, const std::atomic<int>& othersWaiting) const {
        if (!mUnread.empty() || (mTls && SSL_pending(mTls.get()) > 0)) return true;
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (true) {
            pollfd socket{.fd = mSocket, .events = POLLIN, .revents = 0};
            const int ready = poll(&socket, 1, kIdleSliceMilliseconds);
            if (ready > 0) return true;  // bytes or the end of the connection, which the next read tells apart
            if (ready < 0 && errno != EINTR) return false;
            if (othersWaiting > 0 || std::chrono::steady_clock::now() >= giveUp) return false;
        }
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

/// A fixed number of threads that serve the accepted connections in turn, and count those that wait.
class ServingThreads : public httplib::TaskQueue {
public:
    ServingThreads(std::size_t count, std::atomic<int>& waiting) : mWaiting(waiting) {
        for (std::size_t i = 0; i < count; ++i) mThreads.emplace_back([this] { Work(); });
    }

    void enqueue(std::function<void()> serve) override {
        {
            const std::scoped_lock lock(mMutex);
            mJobs.push_back(std::move(serve));
            mWaiting = static_cast<int>(mJobs.size());
        }
        mWakeUp.notify_one();
    }

    /// Serves what is still waiting, then ends the threads.
    void shutdown() override {
        {
            const std::scoped_lock lock(mMutex);
            mStopping = true;
        }
        mWakeUp.notify_all();
        for (std::thread& thread : mThreads) thread.join();
    }

private:
    void Work() {
        while (true) {
            std::function<void()> serve;
            {
                std::unique_lock lock(mMutex);
                mWakeUp.wait(lock, [this] { return !mJobs.empty() || mStopping; });
                if (mJobs.empty()) return;
                serve = std::move(mJobs.front());
                mJobs.pop_front();
                mWaiting = static_cast<int>(mJobs.size());
            }
            serve();
        }
    }

    std::atomic<int>& mWaiting;
    std::mutex mMutex;
    std::condition_variable mWakeUp;
    std::deque<std::function<void()>> mJobs;
    bool mStopping = false;
    std::vector<std::thread> mThreads;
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
        new_task_queue = [this] { return new ServingThreads(kServingThreads, mWaiting); };
        set_tcp_nodelay(true);
        set_payload_max_length(kLargestBody);
        set_keep_alive_timeout(kKeepAliveSeconds);
        set_keep_alive_max_count(kRequestsPerConnection);
        // The default would let two sandboxes share a port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    int Bind(int port, int preferred) {
        int bound = -1;
        if (port == 0 && preferred > 0 && bind_to_port(kLoopback, preferred)) {
            bound = preferred;
        } else {
            bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        }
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
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kTransferTimeout, sizeof kTransferTimeout);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kTransferTimeout, sizeof kTransferTimeout);
        Connection connection(socket);
        const std::chrono::seconds patience(keep_alive_timeout_sec_);
        if (!connection.AwaitRequest(patience, mWaiting) || !connection.Open(mIdentity.Context())) return;
        tConnection = &connection;
        bool closed = false;
        for (std::size_t served = 1; !closed && connection.AwaitRequest(patience, mWaiting); ++served) {
            const bool isLast = served >= keep_alive_max_count_;
            if (!process_request(connection, isLast, closed, nullptr) || !connection.Flush()) break;
        }
        tConnection = nullptr;
    }

    const TlsIdentity& mIdentity;
    std::atomic<int> mConnectionCount = 0;
    std::atomic<int> mWaiting = 0;  // accepted connections that no thread serves yet
    std::mutex mMutex;
    std::set<int> mSockets;
    bool mClosing = false;
};

HttpServer::HttpServer(const TlsIdentity& identity, int port, int preferred)
    : mListener(std::make_unique<Listener>(identity)), mPort(mListener->Bind(port, preferred)) {}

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
