#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// HTTP transfers, started and polled from the main loop:
///
///     net::Transfer transfer(net::Request::PostForm(address, {{"data", text}}));
///     while (!transfer.IsDone()) co_await NextFrame();
///     if (transfer.Result().Ok()) Use(transfer.Result().body);
namespace wb::net {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    static Request Get(std::string url);
    /// The body is sent as it stands, as a form unless a header names another content type.
    static Request Post(std::string url, std::string body);
    static Request PostForm(std::string url, const Fields& form);

    std::string url;
    bool isPost = false;
    std::string body;
    Fields headers;              ///< Sent in this order. A line break in one fails the transfer.
    double timeoutSeconds = 60;  ///< Of real time, for the whole transfer; 0 for none.
    std::size_t maxBodyBytes = 32 << 20;
    /// Lets the address be a file:// one. Never for an address that came from a server.
    bool allowLocalFile = false;
    /// Judges the server's DER certificate, in place of the system's authorities, before any header is sent
    /// (see codec::CertificatePublicKeyHex). With a check only https is spoken, and no redirect is followed.
    std::function<bool(std::string_view certificate)> certificateCheck;
};

enum class ErrorKind {
    None,
    Http,     ///< The server answered with a status of 400 or more.
    Network,  ///< No complete answer: no connection, TLS, a refused certificate, a time-out, Abort.
    Other,    ///< A malformed request, or an answer above the size cap.
};

/// The error text, with status 0, when the TLS handshake breaks down. A refused certificate has another.
inline constexpr std::string_view kTlsFailureText = "Unable to complete SSL connection";
inline constexpr std::string_view kCertificateRefusedText = "The server's certificate was refused";
inline constexpr std::string_view kTimeoutText = "Request timeout";

struct Response {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    ErrorKind errorKind = ErrorKind::None;
    std::string error;  ///< Empty exactly when the transfer succeeded.

    bool Ok() const { return errorKind == ErrorKind::None; }
    bool IsHttpError() const { return errorKind == ErrorKind::Http; }
    bool IsNetworkError() const { return errorKind == ErrorKind::Network; }
};

/// Starts when it is made, and is abandoned when it is destroyed. Connections are kept open and reused.
class Transfer {
public:
    explicit Transfer(Request request);
    Transfer(Transfer&&) noexcept;
    Transfer& operator=(Transfer&&) noexcept;
    ~Transfer();

    /// Moves the transfers on, without blocking.
    bool IsDone();
    /// Of the download, 0 to 1.
    float Progress() const;
    void Abort();
    /// Complete once the transfer is done.
    const Response& Result() const;

    struct State;

private:
    std::unique_ptr<State> mState;
};

int TransfersInFlight();

/// For tests: blocks until every transfer in flight has ended. Each is waited for at most `patience` over all calls,
/// so a reply that the server holds back stalls one frame and not every frame. True when none is left in flight.
bool Settle(std::chrono::milliseconds patience = std::chrono::seconds(10));

/// For tests: counts virtual time towards the time-outs of the transfers in flight.
void SkipTime(double seconds);

}  // namespace wb::net
