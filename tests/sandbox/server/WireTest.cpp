/*
 * Checks the server over real sockets: signing in, tokens, envelopes, pictures, injected faults
 * and idle connections. `Send` wraps a body in an envelope, enciphers it where the message calls
 * for that, posts it over TLS and unwraps the compressed reply. A token found in a reply is kept
 * in `token` and goes out with the next request, so the order of calls in a test decides which
 * session it speaks for. Tests change `token` by hand to act as someone else.
 */
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/codec/Codec.h"
#include "engine/storage/Settings.h"
#include "tests/sandbox/server/SandboxTest.h"

namespace wb::sandbox {
namespace {

using json::Value;
using storage::settings::Text;

constexpr const char* kPath = "/rall_oons/api/common.php";
constexpr const char* kPhone = "919876543210";

// The text is Base64 before it is encrypted and again after it, and `Decipher` undoes the three
// steps in reverse. Leaving out the inner Base64 would make the two sides disagree.
std::string Encipher(const std::string& text) {
    return codec::Base64Encode(
        *codec::AesCbcEncrypt(codec::Base64Encode(text), Text("platform.cipherKey"), Text("platform.cipherIv")));
}

std::string Decipher(const std::string& text) {
    return *codec::Base64Decode(
        *codec::AesCbcDecrypt(*codec::Base64Decode(text), Text("platform.cipherKey"), Text("platform.cipherIv")));
}

std::string EnvelopeOf(const Value& body) {
    const auto common = Value::Object({{"compression", "gz"}, {"ver", "0.989"}, {"product", "test"}});
    return json::Write(Value::Object({{"common", common}, {"message_data", body}}));
}

class Wire : public SandboxTest {
protected:
    // Keep-alive lets all posts of a test share one TLS connection, which the connection count in
    // the first test relies on.
    Wire() {
        tls.enable_server_certificate_verification(false);
        tls.set_keep_alive(true);
    }

    // The envelope travels in the `DATA` header, and the request body holds only the form. The
    // current token is sent even when it is not valid, so that refusals can be tested.
    httplib::Result Post(httplib::Client& client, int message, const std::string& data,
                         const httplib::Params& form = {}) {
        const httplib::Headers headers{{"DATA", data},
                                       {"VERSION", "0.989"},
                                       {"Authorization", "Bearer " + token},
                                       {"MSGTYPE", std::to_string(message)}};
        return client.Post(kPath, headers, form);
    }

    /// Keeps the token of a reply that has one.
    Value Send(int message, std::initializer_list<json::Member> body = {}) {
        const std::string envelope = EnvelopeOf(Value::Object(body));
        // These two messages go unenciphered; the server refuses an envelope in the wrong form.
        const bool isPlain = message == 104 || message == 142;
        const auto response = Post(tls, message, isPlain ? envelope : Encipher(envelope));
        // A null value stands for a request that got no reply, as in the fault test.
        if (!response) return {};
        const std::string text = codec::Gunzip(response->body).value();
        // Base64 has no "{" in its alphabet, so the first character tells a plain reply from an
        // enciphered one.
        const Value data = json::Parse(text.starts_with('{') ? text : Decipher(text))["message_data"];
        if (data.Contains("token")) token = data["token"].AsString();
        return data;
    }

    Value Verify(int code) {
        return Send(101, {{"user_id", kPhone}, {"otp", code}, {"app_secret", Text("platform.appSecret")}});
    }

    Value Refresh(const std::string& account, const std::string& secret = Text("platform.appSecret")) {
        return Send(104, {{"account_id", account}, {"app_secret", secret}});
    }

    // Cutting "http" off the plain URL and putting "https" in front keeps host and port: both
    // clients talk to the same port. `server` belongs to the base class and is therefore ready
    // here.
    httplib::Client tls{"https" + server.PlainUrl().substr(4)};
    httplib::Client plain{server.PlainUrl()};
    // Not a session, so a test starts signed out.
    std::string token = "invalid";
};

TEST_F(Wire, ACodeFromTheSmsSignsInOneToken) {
    Send(100, {{"user_id", kPhone}, {"secure_id", "device"}});
    // Reads the code as the phone would receive it. The message text has to begin with the number
    // for `stoi` to accept it.
    const int code = std::stoi(json::Parse(plain.Get("/phone/messages?device=device")->body).At(0)["text"].AsString());
    EXPECT_EQ(Send(115)["status"].AsInt(), 402);
    // A wrong guess does not spoil the right code.
    EXPECT_EQ(Verify(code + 1)["status"].AsInt(), 212);

    const Value account = Verify(code);
    EXPECT_TRUE(account["new_user"].AsBool());
    EXPECT_EQ(Verify(code), account) << "the repeat of a request whose reply was lost";
    EXPECT_GT(Send(115)["details"]["cash_b"].AsDouble(), 0);

    // Only the token differs from the accepted repeat above: under another account's session the
    // used code is refused.
    token = server.TokenFor(Player());
    EXPECT_EQ(Verify(code)["status"].AsInt(), 212);
    // One connection for the TLS client and one for the plain one.
    EXPECT_EQ(server.ConnectionCount(), 2);
}

TEST_F(Wire, ACodeRunsOutOfTimeAndOfAttempts) {
    Send(100, {{"user_id", kPhone}});
    // The code is right, but at 600 seconds it has already run out.
    server.Advance(600);
    EXPECT_EQ(Verify(server.LastCode(kPhone))["status"].AsInt(), 213);
    Send(106, {{"user_id", kPhone}});
    // Five wrong guesses use up the new code, so even the right one then fails. The loops count on
    // no real code being 0 to 4.
    for (int guess = 0; guess < 5; ++guess) Verify(guess);
    EXPECT_EQ(Verify(server.LastCode(kPhone))["status"].AsInt(), 213);
}

TEST_F(Wire, NewCodesDoNotBuyMoreGuesses) {
    Send(100, {{"user_id", kPhone}});
    // Each round spends five guesses and asks for a new code. The code sent last has not been
    // guessed at yet, but the twenty guesses before it still count against the phone number.
    for (int resend = 0; resend < 4; ++resend) {
        for (int guess = 0; guess < 5; ++guess) Verify(guess);
        Send(106, {{"user_id", kPhone}});
    }
    EXPECT_EQ(Verify(server.LastCode(kPhone))["status"].AsInt(), 213) << "twenty guesses across four codes";

    server.Advance(3600);
    Send(106, {{"user_id", kPhone}});
    // Four wrong guesses and the right one make five, the last that is allowed.
    for (int guess = 0; guess < 4; ++guess) Verify(guess);
    EXPECT_TRUE(Verify(server.LastCode(kPhone)).Contains("account_id")) << "a new hour, five guesses";
}

TEST_F(Wire, ATokenServesOneAccountUntilItExpiresOrLogsOut) {
    const auto player = Player();
    token = server.TokenFor(player);
    EXPECT_FALSE(Refresh(player, "wrong secret").Contains("token"));
    // The lifetime is given in minutes. `Send` has stored the renewed token, so the clock below
    // runs against that one.
    const std::int64_t minutes = Refresh(player)["tkn_exp"].AsInt();
    EXPECT_EQ(Send(142, {{"account_id", player}})["status"].AsInt(), 200);
    EXPECT_EQ(Send(115, {{"account_id", Player()}})["status"].AsInt(), 403);
    server.Advance(minutes * 60);
    // An expired token gives 401, while one that was logged out gives 402 further down.
    EXPECT_EQ(Send(142)["status"].AsInt(), 401);
    EXPECT_EQ(Refresh(player)["tkn_exp"].AsInt(), minutes) << "an expired token renews its own session";
    const std::string loggedOut = token;
    Send(105);
    EXPECT_EQ(Send(142)["status"].AsInt(), 402);
    // `Send` replaces `token` whenever a reply brings one, so the old token is put back to be sure
    // that it is the one tested.
    token = loggedOut;
    EXPECT_EQ(Refresh(player)["status"].AsInt(), 403);
}

TEST_F(Wire, OnlyASessionOfTheAccountRefreshesIt) {
    const auto victim = Player(), attacker = Player();
    // The victim has a live session, but the client does not send its token yet.
    const std::string victimsToken = server.TokenFor(victim);
    EXPECT_EQ(Refresh(victim)["status"].AsInt(), 403) << "the app secret and a public id";
    token = server.TokenFor(attacker);
    EXPECT_EQ(Refresh(victim)["status"].AsInt(), 403) << "a session of another account";
    EXPECT_EQ(Refresh("nobody")["status"].AsInt(), 403);
    // The same request works for the token's own account, so the refusals above come from the
    // mismatch.
    EXPECT_TRUE(Refresh(attacker).Contains("token"));
    // The refused attempts have neither added a session for the victim nor ended the existing one.
    EXPECT_EQ(server.Query("SELECT 1 FROM tokens WHERE account = '" + victim + "'").Size(), 1u);

    token = victimsToken;
    server.Advance(31 * 86400);
    EXPECT_EQ(Refresh(victim)["status"].AsInt(), 403) << "a month after its end, a token renews nothing";
}

TEST_F(Wire, AWrongEnvelopeIsRefused) {
    const std::string envelope = EnvelopeOf(Value::Object());
    // The one accepted combination; each line after it changes something. `Post` is called
    // directly because `Send` would choose the right form by itself.
    EXPECT_EQ(Post(tls, 113, envelope)->status, 200);
    EXPECT_EQ(Post(plain, 113, envelope)->status, 403);
    EXPECT_EQ(Post(tls, 113, Encipher(envelope))->status, 400);
    EXPECT_EQ(Post(tls, 115, envelope)->status, 400);
    EXPECT_EQ(Post(tls, 113, R"({"message_data": {}})")->status, 400);
    EXPECT_EQ(Post(tls, 121, envelope)->status, 400) << "this body belongs in the form";
}

TEST_F(Wire, PicturesAreServedDrawnOrAsUploaded) {
    const auto player = Player();
    token = server.TokenFor(player);
    const std::string photo = codec::RandomBytes(100'000);
    // The header carries an empty envelope and the picture goes in the form, in an envelope of its
    // own.
    Post(tls, 121, EnvelopeOf({}),
         {{"extra_data", EnvelopeOf(Value::Object({{"photo", codec::Base64Encode(photo)}}))}});
    // Cuts off the server's own address to get the path, so it works only for URLs that begin with
    // it.
    const auto fetch = [&](const Value& url) {
        return plain.Get(url.AsString().substr(server.PlainUrl().size()))->body;
    };
    // Compared inside EXPECT_TRUE so that a failure does not print 100,000 bytes.
    EXPECT_TRUE(fetch(Ask(player, 102)["details"]["pic_url"]) == photo);
    // A PNG file starts with one non-text byte followed by these three letters.
    EXPECT_EQ(fetch(Ask(player, 141)["winners"].At(0)["pic_url"]).substr(1, 3), "PNG");
    EXPECT_EQ(fetch(Ask(player, 127)["details"]["game_banner_url"]).substr(1, 3), "PNG");
    EXPECT_EQ(plain.Get("/pictures/../pictures/game-icon.png")->status, 404);
}

TEST_F(Wire, AFaultStrikesItsRequestBeforeOrAfterTheEffect) {
    const auto player = Player({.winnings = 100});
    token = server.TokenFor(player);
    // Both faults count every message 133. The first skips "a" and drops "b" before anything
    // happens, so 90 stays. The second skips "a" and "b" and loses only the reply to "c", so the
    // balance still falls to 80.
    server.Inject(Fault::Drop(), {.message = 133, .skip = 1});
    server.Inject(Fault::DropAfterEffect(), {.message = 133, .skip = 2});
    for (const auto& [order, answered, left] :
         {std::tuple{"a", true, 90}, {"b", false, 90}, {"c", false, 80}, {"d", true, 70}}) {
        EXPECT_EQ(Send(133, {{"order_id", order}, {"amount", 10}}).IsObject(), answered) << order;
        EXPECT_EQ(server.WalletOf(player).winnings, left) << order;
    }
    // The dropped requests are counted as received, and none was sent again.
    EXPECT_EQ(server.Received(133).size(), 4u);
}

// Linux lists one entry here for each thread of the process, which includes those of the server.
std::size_t ThreadCount() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

TEST_F(Wire, IdleConnectionsHoldNoThreadsFromOthers) {
    const std::size_t threads = ThreadCount();
    // The scheme, host and colon take up 17 characters, so the port begins there.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(server.PlainUrl().substr(17)))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::vector<int> idle(200);
    for (int& socket : idle) {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    // Gives the server time to take up the connections before its threads are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A thread for each of the 200 connections would go far past this margin.
    EXPECT_LT(ThreadCount(), threads + 50);

    // If the idle connections starved this request, it would fail after ten seconds.
    tls.set_read_timeout(std::chrono::seconds(10));
    token = server.TokenFor(Player());
    EXPECT_EQ(Send(142)["status"].AsInt(), 200) << "served while two hundred connections idle";
    for (const int socket : idle) close(socket);
}

}  // namespace
}  // namespace wb::sandbox
