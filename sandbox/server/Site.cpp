/*
 * Answers the server's HTTP requests and guards the world they act on. Serve looks up a route and
 * calls its handler; platform messages go through ServeApi, which opens the envelope, takes a
 * fault if one is due, records the request, has Answer run the message and packs the reply. Code
 * that needs the world calls Enter, which locks the mutex, runs the updates when the clock has
 * moved and returns a Visit that holds the lock while it lives. The same mutex guards the routes,
 * the clock, the maintenance time and the recorded requests.
 */
#include "sandbox/server/Site.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <iterator>

#include <fmt/format.h>

#include "engine/codec/Codec.h"
#include "engine/text/Text.h"
#include "sandbox/server/legacy/GameServer.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/pages/WebPages.h"
#include "sandbox/server/pictures/Pictures.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Matches.h"
#include "sandbox/server/world/Payments.h"
#include "sandbox/server/world/Residents.h"
#include "sandbox/server/world/Seed.h"
#include "sandbox/server/world/Tournaments.h"

namespace wb::sandbox {
namespace {

// The slash at the end makes this a route for everything below it, and ServePicture cuts exactly
// this length off the path.
constexpr std::string_view kPicturesPath = "/pictures/";
constexpr std::size_t kRequestsKept = 1000;
// The members of a reply that hold the server's own texts, never a player's.
constexpr std::string_view kTranslatedKeys[] = {"category", "desc", "label", "msg", "title"};

/// Puts the server's own texts into the asker's language wherever the world has them in it.
void Translate(json::Value& value, const json::Value& texts) {
    if (value.IsArray()) {
        for (json::Value& item : value.EditItems()) Translate(item, texts);
        return;
    }
    if (!value.IsObject()) return;
    // The keys are copied first, so that the loop does not walk the member list while it edits the
    // values.
    std::vector<std::string> keys;
    for (const json::Member& member : value.Members()) keys.push_back(member.first);
    for (const std::string& key : keys) {
        json::Value& member = *value.Find(key);
        // A text is looked up whole, and one without a translation stays as it is. Under other
        // keys, such as "name", strings are left alone, while objects and arrays are searched
        // further under any key. Strings that stand directly in an array are not translated.
        const json::Value* text =
            member.IsString() && std::ranges::find(kTranslatedKeys, key) != std::end(kTranslatedKeys)
                ? texts.Find(member.AsString())
                : nullptr;
        text ? void(member = *text) : Translate(member, texts);
    }
}

HttpResponse Text(int status, std::string text) {
    return {.status = status, .contentType = "text/plain", .body = std::move(text) + "\n"};
}

HttpResponse Json(const json::Value& value) {
    return {.contentType = "application/json", .body = json::Write(value)};
}

/// Every player of the social network has a portrait, at "/social/<id>/picture".
HttpResponse ServeSocialPicture(const HttpRequest& request) {
    constexpr std::size_t kPortraits = 64;
    // The hash of the path picks one of the portraits 0 to 63, so a player keeps the same face
    // throughout a run. RenderPicture has to know all 64 names, since value() throws on an empty
    // result.
    const std::string name = fmt::format("avatar-{}.png", std::hash<std::string>()(request.path) % kPortraits);
    return {.contentType = "image/png", .body = RenderPicture(name).value()};
}

}  // namespace

Site::Site(const ServerOptions& options, const std::string& plainUrl)
    : mWorld(options.databaseFile, plainUrl + std::string(kPicturesPath),
             options.seed.value_or(std::random_device()())),
      mStoppedClock(options.time) {
    // These are set before the Enter at the end, whose updates already work on this world.
    mWorld.liveChallenges = options.liveChallenges;
    mWorld.residentsPlay = options.residentsPlay;
    AddAllMessages(mRouter);
    AddRoute(kApiPath, std::bind_front(&Site::ServeApi, this));
    AddRoute(std::string(kPicturesPath), std::bind_front(&Site::ServePicture, this));
    AddRoute("/phone/messages", std::bind_front(&Site::ServePhoneMessages, this));
    AddRoute("/phone/checkout", std::bind_front(&Site::ServeCheckout, this));
    // The visit is a temporary that lasts until ServeGameServer has returned, so the whole request
    // is handled under the lock.
    AddRoute(kGameServerPath, [this](const HttpRequest& request) { return ServeGameServer(*Enter(), request); });
    AddRoute("/social/", ServeSocialPicture);
    AddRoute(std::string(kWebPagesPath) + "/", ServeWebPage);
    // Seeds an empty world and catches up an old one now, rather than during the first request.
    Enter();
}

// The lock is taken before the clock is read and moves to the caller with the visit. The updates
// run only if the time differs from that of the last visit: at most once a second on the system
// clock, and not again while a stopped clock stands.
Site::Visit Site::Enter() {
    Visit visit{std::unique_lock(mMutex), mWorld};
    const std::int64_t now = mStoppedClock.value_or(std::time(nullptr));
    // The new time is stored first because the updates work from it. After a jump from
    // 1,800,000,000 to 1,800,000,060 each update runs once, not sixty times, so each must cope
    // with a gap of any length.
    if (std::exchange(mWorld.now, now) != now) {
        Database::Transaction transaction(mWorld.db);
        // Seeding comes first, so that the other updates find a filled world. All of them share
        // one transaction and are committed together.
        for (const auto update : {SeedIfEmpty, tournaments::Update, residents::Update, matches::Update,
                                  payments::Update, accounts::Review}) {
            update(mWorld);
        }
        transaction.Commit();
    }
    return visit;
}

void Site::StopClockAt(std::int64_t time) {
    const std::scoped_lock lock(mMutex);
    mStoppedClock = time;
}

// The offline check comes before the lookup and so covers all routes. FindRoute has released the
// mutex by the time the handler runs, which lets handlers enter the world themselves.
HttpResponse Site::Serve(const HttpRequest& request) {
    if (mOffline) return {.dropped = true};
    if (const HttpHandler handler = FindRoute(request.path)) return handler(request);
    return request.path == "/" ? Text(200, "Wake Blitz sandbox: play money only") : Text(404, "Not found");
}

void Site::AddRoute(std::string path, HttpHandler handler) {
    const std::scoped_lock lock(mMutex);
    // Adding a path a second time replaces its handler.
    mRoutes[std::move(path)] = std::move(handler);
}

HttpHandler Site::FindRoute(const std::string& path) {
    const std::scoped_lock lock(mMutex);
    // Backwards, so that the longest match wins.
    const auto route = std::find_if(mRoutes.rbegin(), mRoutes.rend(), [&](const auto& each) {
        // "/social/" takes "/social/7/picture" but not "/social", while "/phone/messages" takes
        // only itself. Of two matching prefixes such as "/a/" and "/a/b/", the longer sorts later
        // and is therefore met first.
        return each.first.ends_with('/') ? path.starts_with(each.first) : path == each.first;
    });
    // An empty handler tells Serve that no route fits.
    return route == mRoutes.rend() ? nullptr : route->second;
}

HttpResponse Site::ServeApi(const HttpRequest& request) {
    // A header that is not a number becomes 0, which is refused below as a bad envelope.
    const int message = text::ParseInt(request.Header("MSGTYPE")).value_or(0);
    const auto contents = mEnvelope.Open(message, request);
    // The fault is taken and the request recorded before the checks, so a refused request can use
    // up a fault too and still shows up in Received.
    const auto strike = mFaults.Take(message);
    Record({message, request, contents ? contents->common : nullptr, contents ? contents->body : nullptr});
    if (!request.secure) return Text(403, "The API is served over TLS only");
    if (request.method != "POST" || message <= 0 || !contents) return Text(400, "Bad envelope");

    // A default Fault has no effect on the world, so the ordinary case must ask for it.
    const Fault fault = strike ? strike->fault : Fault{.takesEffect = true};
    const std::string reply = Answer(message, *contents, fault);
    // Answer's visit has ended here, so a delayed or held reply does not keep other requests from
    // the world.
    if (strike) mFaults.Wait(*strike);
    // A fault's rawBody goes out unpacked and wins over everything else; next comes its replyText,
    // and then the real reply. Fault::Http(500) thus gives status 500 with an empty body.
    return {.status = fault.httpStatus,
            .body = fault.rawBody ? *fault.rawBody : mEnvelope.Pack(message, fault.replyText.value_or(reply)),
            .dropped = fault.dropped};
}

std::string Site::Answer(int message, const Envelope::Contents& contents, const Fault& fault) {
    // Started before Enter, so "exec_time" includes the wait for the lock and any updates.
    const auto started = std::chrono::steady_clock::now();
    const Visit world = Enter();
    json::Value data;
    // Without effect the router is not called and `data` stays null, to be replaced by the fault's
    // replyData if there is one. During maintenance the router is skipped as well.
    if (fault.takesEffect) {
        data =
            mBackOn ? WithStatus(Status::Maintenance) : mRouter.Handle(*world, message, contents.body, contents.token);
        if (const json::Value* texts = world->content["translations"].Find(contents.common["lan"].ToText()))
            Translate(data, *texts);
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
    // A fault's replyData is sent as given, without translation. Outside maintenance
    // "server_back_on" is 0.
    return json::Write(json::Value::Object({{"message_type", message},
                                            {"message_data", fault.replyData.value_or(std::move(data))},
                                            {"exec_time", fmt::format("{:.4f}", taken.count())},
                                            {"server_back_on", mBackOn.value_or(0)},
                                            {"server_time", world->now}}));
}

// Goes straight to the router as the given account. Faults, maintenance, translation and the
// record of requests belong to the path over the wire and do not apply here.
json::Value Site::Ask(const std::string& account, int message, const json::Value& body) {
    const Visit world = Enter();
    return mRouter.HandleAs({*world, world->db, body, account, ""}, message);
}

void Site::SetMaintenance(std::optional<std::int64_t> backOn) {
    const std::scoped_lock lock(mMutex);
    mBackOn = backOn;
}

void Site::Record(ReceivedRequest request) {
    const std::scoped_lock lock(mMutex);
    // The oldest goes before the new one is added, so request 1001 pushes out the first and the
    // list never exceeds the limit.
    if (mReceived.size() == kRequestsKept) mReceived.pop_front();
    mReceived.push_back(std::move(request));
}

// Returns copies, so the caller can read them without the lock while more requests arrive.
std::vector<ReceivedRequest> Site::Received(MessageNumber message) {
    const std::scoped_lock lock(mMutex);
    std::vector<ReceivedRequest> requests;
    std::ranges::copy_if(mReceived, std::back_inserter(requests),
                         [&](const ReceivedRequest& request) { return message.Covers(request.messageType); });
    return requests;
}

void Site::ClearReceived() {
    const std::scoped_lock lock(mMutex);
    mReceived.clear();
}

HttpResponse Site::ServePicture(const HttpRequest& request) {
    const std::string name = request.path.substr(kPicturesPath.size());
    // Names that RenderPicture can draw win; only the others are looked up among the accounts'
    // photos.
    if (auto png = RenderPicture(name)) return {.contentType = "image/png", .body = std::move(*png)};
    // The visit ends with this statement, so the photo is decoded without holding up the world.
    // Photos are stored as Base64 text.
    const std::string photo = Enter()->db.Text("SELECT photo FROM accounts WHERE picture = ?", {name});
    if (photo.empty()) return Text(404, "No such picture");
    return {.contentType = "image/jpeg", .body = codec::Base64Decode(photo).value()};
}

// Reading and deleting share one visit, so a message cannot arrive in between and be deleted
// unread.
std::vector<PhoneMessage> Site::TakePhoneMessages(std::string_view device) {
    const Visit world = Enter();
    std::vector<PhoneMessage> messages;
    for (const json::Value& row :
         world->db.Rows("SELECT * FROM phone_messages WHERE device = ? ORDER BY id", {device})) {
        // A row with "extra_data" is a push, any other an SMS.
        messages.push_back({.kind = row.Contains("extra_data") ? PhoneMessage::Kind::Push : PhoneMessage::Kind::Sms,
                            .title = row["title"].AsString(),
                            .text = row["text"].AsString(),
                            .extraData = row["extra_data"].AsString()});
    }
    if (!messages.empty()) world->db.Run("DELETE FROM phone_messages WHERE device = ?", {device});
    return messages;
}

// Fetching takes the messages, so a second request gets an empty list unless new ones have
// arrived.
HttpResponse Site::ServePhoneMessages(const HttpRequest& request) {
    json::Value list = json::Value::List();
    for (const PhoneMessage& message : TakePhoneMessages(request.Field("device"))) {
        list.Push(json::Value::Object({{"kind", message.kind == PhoneMessage::Kind::Sms ? "sms" : "push"},
                                       {"title", message.title},
                                       {"text", message.text},
                                       {"extra_data", message.extraData}}));
    }
    return Json(list);
}

json::Value Site::Checkout(std::string_view orderId, CheckoutOutcome outcome) {
    return payments::Checkout(*Enter(), orderId, outcome);
}

HttpResponse Site::ServeCheckout(const HttpRequest& request) {
    static const std::map<std::string, CheckoutOutcome> kOutcomes{
        {"paid", CheckoutOutcome::Paid}, {"failed", CheckoutOutcome::Failed}, {"pending", CheckoutOutcome::Pending}};
    const auto outcome = kOutcomes.find(request.Field("outcome"));
    // Checked before the payment is touched, so a wrong method or an unknown outcome changes no
    // order.
    if (request.method != "POST" || outcome == kOutcomes.end()) return Text(400, "Post an order_id and an outcome");
    const json::Value record = Checkout(request.Field("order_id"), outcome->second);
    return record.IsNull() ? Text(404, "No such order") : Json(record);
}

}  // namespace wb::sandbox
