#include <memory>
#include <string>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "bench/support/Bench.h"
#include "engine/codec/Codec.h"
#include "engine/net/Http.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/request/RequestQueue.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

constexpr auto kKind = ServerMessageType::eQuestDetails;  // enciphered both ways

struct Quest {
    int mId = 0, mType = 0, mCount = 0;
    bool mClaimed = false;

    void Fields(json::Visitor& field) {
        field("id", mId);
        field("type", mType);
        field("count", mCount);
        field("claimed", mClaimed);
    }
};

struct Quests : ServerBasicData {
    std::vector<Quest> mQuests;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("quests", mQuests);
    }
};

/// A signed-in client. The server has its own threads, whose CPU time is not counted.
class Client : public test::ClientTest {
public:
    Client() {
        SetUp();
        SignIn();
    }
    ~Client() override { Quit(); }

    bool Request() {
        test::Answer<Quests> answer;
        Queue().Send<Quests>(
            kKind, PlayerGamesRequestInfo{.mAccountId = Manager().AccountId(), .mGameId = Manager().GameID()}, answer);
        while (answer.statuses.empty()) Frame();
        return answer.IsOk();
    }

    using ClientTest::Manager;
    using ClientTest::server;

private:
    void TestBody() override {}
};

/// The same exchange with nothing but the libraries.
class BareExchange {
public:
    explicit BareExchange(Client& inClient) : mToken(Client::Manager().Session().GetToken()) {
        inClient.Request();
        const sandbox::ReceivedRequest sent = inClient.server.Received(kKind).back();
        mEnvelope = {{"common", nlohmann::json::parse(json::Write(sent.common))},
                     {"message_data", nlohmann::json::parse(json::Write(sent.body))}};
        curl_easy_setopt(mCurl.get(), CURLOPT_URL, inClient.server.ApiUrl().c_str());
        curl_easy_setopt(mCurl.get(), CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(mCurl.get(), CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(mCurl.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(mCurl.get(), CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(mCurl.get(), CURLOPT_WRITEDATA, &mBody);
        curl_easy_setopt(
            mCurl.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* body) {
                static_cast<std::string*>(body)->append(bytes, count);
                return count;
            });
    }

    bool Request() {
        const std::string data =
            codec::Base64Encode(*codec::AesCbcEncrypt(codec::Base64Encode(mEnvelope.dump()), mKey, mIV));
        curl_slist* headers = nullptr;
        for (const std::string& header :
             {"DATA: " + data, std::string("VERSION: 0.989"), "Authorization: Bearer " + mToken,
              fmt::format("MSGTYPE: {}", static_cast<int>(kKind))}) {
            headers = curl_slist_append(headers, header.c_str());
        }
        curl_easy_setopt(mCurl.get(), CURLOPT_HTTPHEADER, headers);
        mBody.clear();
        curl_easy_perform(mCurl.get());
        curl_slist_free_all(headers);

        if (mBody.starts_with('\n')) mBody.erase(0, 1);
        if (mBody.ends_with('\n')) mBody.pop_back();
        const std::string bytes = codec::Base64Decode(codec::Gunzip(mBody).value()).value();
        const std::string text = codec::Base64Decode(codec::AesCbcDecrypt(bytes, mKey, mIV).value()).value();
        return nlohmann::json::parse(text)["message_data"]["status"] == 200;
    }

private:
    std::unique_ptr<CURL, void (*)(CURL*)> mCurl{curl_easy_init(), curl_easy_cleanup};
    std::string mKey = storage::settings::Text("platform.cipherKey");
    std::string mIV = storage::settings::Text("platform.cipherIv");
    std::string mToken;
    nlohmann::json mEnvelope;
    std::string mBody;
};

void BareRequest(benchmark::State& state) {
    Client client;
    BareExchange exchange(client);
    for (auto _ : state) {
        if (!exchange.Request()) state.SkipWithError("refused");
    }
}

void ClientRequestThroughQueue(benchmark::State& state) {
    Client client;
    const int connections = client.server.ConnectionCount();
    for (auto _ : state) {
        if (!client.Request()) state.SkipWithError("refused");
    }
    bench::Report("new connections while requesting", client.server.ConnectionCount() - connections, 0);

    client.Frames(10);
    const std::int64_t before = bench::Allocations();
    client.Frames(100);
    const std::int64_t allocations = bench::Allocations() - before;
    bench::Report("allocations in 100 idle frames of the client", static_cast<double>(allocations), 0);
}

BENCHMARK(BareRequest)->Repetitions(5)->MinTime(0.1);
BENCHMARK(ClientRequestThroughQueue)->Repetitions(5)->MinTime(0.1);
WB_AT_MOST(2, ClientRequestThroughQueue, BareRequest);

}  // namespace
}  // namespace wb::platform
