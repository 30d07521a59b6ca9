#pragma once

#include <memory>
#include <thread>

#include "sandbox/server/http/Http.h"

namespace wb::sandbox {

class TlsIdentity;

/// HTTP on one loopback port, with or without TLS as each client chooses. A few threads serve the connections in turn;
/// one that idles gives way to those that wait, and is closed in any case after a while.
class HttpServer {
public:
    /// Takes the port (0: any free one) or throws std::runtime_error. `identity` must outlive the server.
    /// Port 0 takes `preferred` when it is free, and any free port otherwise.
    HttpServer(const TlsIdentity& identity, int port, int preferred = 0);
    ~HttpServer();

    void Start(HttpHandler handler);
    /// Breaks every connection and waits for the handlers that are running.
    void Stop();

    int Port() const { return mPort; }
    int ConnectionCount() const;

private:
    class Listener;
    std::unique_ptr<Listener> mListener;
    int mPort = 0;
    std::thread mThread;
};

}  // namespace wb::sandbox
