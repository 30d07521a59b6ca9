/*
 * Checks the HTTP client against a real TLS server that runs on a thread of its own within the
 * test. Each test gets a new key and certificate, and its requests carry a check that accepts just
 * that key. Fetch runs one transfer to its end, while the last test keeps several open to see how
 * they finish. The server counts the requests it receives, which shows whether anything was sent
 * after a refusal.
 */
#include "engine/net/Http.h"

#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/rsa.h>

#include "engine/codec/Codec.h"
#include "engine/text/Text.h"

namespace wb::net {
namespace {

using namespace std::chrono_literals;

struct Identity {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_RSA_gen(2048), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    // Signs the certificate with its own key, valid from now for an hour. Clients recognise it by
    // its key alone.
    Identity() {
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    std::string PublicKeyHex() const {
        // Called with null, i2d_PublicKey only returns the length. The second call writes the
        // bytes and moves the pointer it is given, hence the separate cursor.
        std::string bytes(i2d_PublicKey(key.get(), nullptr), '\0');
        auto* cursor = reinterpret_cast<unsigned char*>(bytes.data());
        i2d_PublicKey(key.get(), &cursor);
        return text::ToUpper(codec::HexEncode(bytes));
    }
};

class Http : public testing::Test {
protected:
    Http() {
        // Idle connections end after a second, so they do not hold up the shutdown for long.
        mServer.set_keep_alive_timeout(1);
        // Runs ahead of the routes on a server thread, hence the atomic counter. Unhandled lets
        // the request go on to its route.
        mServer.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++mRequests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        mServer.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.body = request.get_header_value("DATA") + "|" + request.get_param_value("extra_data");
        });
        mServer.Get("/port",
                    [](const auto& request, auto& reply) { reply.body = std::to_string(request.remote_port); });
        mServer.Get("/down", [](const auto&, auto& reply) { reply.status = 502; });
        // A shared future lets several held requests wait for the same release.
        mServer.Get("/held", [held = mRelease.get_future().share()](const auto&, auto&) { held.wait(); });
        // Binding before the thread starts makes the port known to Url without any waiting.
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // Must come before stop and join: a handler still waiting on the release would keep the
        // server thread from ending.
        mRelease.set_value();
        mServer.stop();
        mThread.join();
    }

    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(mPort) + path; }

    static Request Pinned(Request request, std::string key) {
        request.certificateCheck = [key](std::string_view certificate) {
            return codec::CertificatePublicKeyHex(certificate) == key;
        };
        return request;
    }

    Request Get(const std::string& path) const { return Pinned(Request::Get(Url(path)), mIdentity.PublicKeyHex()); }

    static Response Fetch(Request request) {
        Transfer transfer(std::move(request));
        Settle(60s);
        EXPECT_TRUE(transfer.IsDone());
        return transfer.Result();
    }

    // Declared before the server, which is built from this key and certificate.
    Identity mIdentity;
    httplib::SSLServer mServer{mIdentity.certificate.get(), mIdentity.key.get()};
    std::atomic<int> mRequests = 0;
    std::promise<void> mRelease;
    int mPort = 0;
    std::thread mThread;
};

TEST_F(Http, PostsAFormWithHeadersAndReusesTheConnection) {
    Request request = Pinned(Request::PostForm(Url("/echo"), {{"extra_data", "a+b=&é"}}), mIdentity.PublicKeyHex());
    request.headers = {{"DATA", "{\"a\":1}"}};
    EXPECT_EQ(Fetch(request).body, "{\"a\":1}|a+b=&é");
    // 540 digits are 270 bytes: 4 for the outer header, 261 for the 2048-bit modulus and 5 for the
    // exponent.
    EXPECT_EQ(mIdentity.PublicKeyHex().size(), 540u);
    // The server replies with the client's port, which stays the same only if the second request
    // uses the same connection.
    EXPECT_EQ(Fetch(Get("/port")).body, Fetch(Get("/port")).body);
}

TEST_F(Http, SendsNothingToAServerWithAnotherKey) {
    const Request wrongKey = Pinned(Request::Get(Url("/port")), "00");
    EXPECT_EQ(Fetch(wrongKey).error, kCertificateRefusedText);
    EXPECT_EQ(mRequests, 0);

    // Nor over a connection that an accepted request left open, with or without a check of its own.
    EXPECT_TRUE(Fetch(Get("/port")).Ok());
    EXPECT_EQ(Fetch(Request::Get(Url("/port"))).error, kCertificateRefusedText);
    EXPECT_TRUE(Fetch(wrongKey).IsNetworkError());
    // Just the accepted request was counted; neither of the two after it reached the server.
    EXPECT_EQ(mRequests, 1);
}

TEST_F(Http, TellsTheKindsOfErrorApart) {
    const Response down = Fetch(Get("/down"));
    EXPECT_TRUE(down.IsHttpError());
    EXPECT_EQ(down.status, 502);
    EXPECT_TRUE(Fetch(Request::Get("http://127.0.0.1:1/")).IsNetworkError());

    Request tooLarge = Get("/port");
    // A port number from the client's range has more than two digits, so the reply exceeds the
    // limit.
    tooLarge.maxBodyBytes = 2;
    Request injected = Get("/port");
    // The line break would start a second header within the value.
    injected.headers = {{"DATA", "x\r\nAuthorization: y"}};
    const Request localFile = Request::Get("file:///proc/version");
    // Plain HTTP has no certificate to check, so such a request fails without counting as a
    // network error.
    const Request pinnedButPlain = Pinned(Request::Get("http://127.0.0.1:1/"), "00");
    for (const Request& request : {tooLarge, injected, localFile, pinnedButPlain}) {
        EXPECT_EQ(Fetch(request).errorKind, ErrorKind::Other) << request.url;
    }
}

TEST_F(Http, ABrokenHandshakeHasItsOwnText) {
    // Limits the server to TLS 1.0, which the client does not accept, so the handshake fails
    // before any status arrives.
    SSL_CTX_set_max_proto_version(mServer.ssl_context(), TLS1_VERSION);
    const Response response = Fetch(Get("/port"));
    EXPECT_EQ(response.error, kTlsFailureText);
    EXPECT_EQ(response.status, 0);
}

TEST_F(Http, AHeldReplyEndsByTimeOutAbortOrDestruction) {
    Transfer timedOut(Get("/held"));
    Transfer aborted(Get("/held"));
    // An optional lets the test destroy this transfer while its reply is still held.
    std::optional<Transfer> dropped(Get("/held"));
    EXPECT_FALSE(Settle(50ms));

    aborted.Abort();
    dropped.reset();
    EXPECT_TRUE(aborted.IsDone() && aborted.Result().IsNetworkError());
    EXPECT_FALSE(timedOut.IsDone());
    // Moves the client's clock on without waiting, so the time-out can be tested at once.
    SkipTime(60);
    EXPECT_TRUE(timedOut.IsDone());
    EXPECT_EQ(timedOut.Result().error, kTimeoutText);
    EXPECT_EQ(TransfersInFlight(), 0);
}

}  // namespace
}  // namespace wb::net
