/*
 * Fills an empty database with accounts, relations, chat and a first set of tournaments, and gives
 * a single new account a ready-made past. The texts and plans come from world.content, which
 * refers to residents by their place in its list; Resident turns that place into an account id by
 * way of the phone number. Past events go through the ordinary social, tournament and match calls,
 * mostly while an Earlier object holds world.now back. People have to be created first, since the
 * chat, the friendships and the races look them up.
 */
#include "sandbox/server/world/Seed.h"

#include <fmt/format.h>

#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Ledger.h"
#include "sandbox/server/world/Matches.h"
#include "sandbox/server/world/Residents.h"
#include "sandbox/server/world/Social.h"
#include "sandbox/server/world/Tournaments.h"

namespace wb::sandbox {
namespace {

constexpr std::int64_t kYear = 365 * kDay;
constexpr int kFemale = 2;
// How far back the first tournaments are opened, so that a later Update finds those that have
// ended meanwhile and settles them.
constexpr int kPastDays = 4;

/// Turns the clock back for as long as it lives.
class Earlier {
public:
    // The present is saved in the initialiser list, before the body moves the clock. Nested
    // objects each restore the time they found, so they must end in reverse order, as scopes make
    // them do.
    Earlier(World& world, std::int64_t seconds) : mWorld(world), mPresent(world.now) { world.now -= seconds; }
    ~Earlier() { mWorld.now = mPresent; }

private:
    World& mWorld;
    std::int64_t mPresent;
};

/// Residents have the numbers 919000000001 and up, in the order of the list.
std::string ResidentPhone(std::int64_t number) {
    // The number is padded to nine digits: 12 gives 919000000012.
    return fmt::format("919{:09}", number);
}

// `number` counts from 1, as AddPeople numbers the residents. Reordering the residents in the
// content therefore changes who is meant wherever it refers to one.
std::string Resident(World& world, const json::Value& number) {
    return accounts::WithPhone(world, ResidentPhone(number.AsInt()));
}

// `number` is the place in one count that runs through residents and bots, with 0 for the team.
// Only residents get a phone number, so Resident cannot find the others.
std::string AddPerson(World& world, std::string_view kind, const json::Value& person, int number) {
    const std::string phone = kind == "resident" ? ResidentPhone(number) : "";
    const std::string id = accounts::Create(world, kind, phone, person["name"].AsString());
    // Even avatars go to men and odd ones to women, and no two numbers share a pair: 1 gives 2 or
    // 3, 2 gives 6 or 7, 3 gives 8 or 9.
    const int avatar = 2 * (number + number / 2) + (person["gender"].AsInt() == kFemale ? 1 : 0);
    const std::string picture = kind == "team" ? "game-icon.png" : fmt::format("avatar-{}.png", avatar);
    const std::int64_t born = world.now - 19 * kYear - world.Draw(0, 5000) * kDay;
    // A bot meets a newcomer's first challenges and scores what the client gives it, so it never passes for a pro.
    const bool isPro = kind == "resident" && number % 5 == 1;
    // The remainders spread the traits over the list: residents 1, 6 and 11 are pros, and 3, 6 and
    // 9 are not always online. The team, as number 0, is not always online either.
    world.db.Run(R"(UPDATE accounts SET gender = ?, city = ?, state = ?, country = 'India', about = ?, dob = ?,
                        picture = ?, pic_hash = ?, pro = ?, official = ?, always_online = ?, seen = ?, u_code = ?,
                        utuber = ?
                    WHERE id = ?)",
                 {person["gender"].AsInt(), person["city"], person["state"], person["about"], born, picture,
                  ChecksumOf(picture), isPro, kind == "team", number % 3 != 0, world.now - world.Draw(1, 40) * kHour,
                  person["u_code"], person.Contains("u_code"), id});
    return id;
}

void AddPeople(World& world) {
    AddPerson(world, "team", world.content["team"], 0);
    int number = 0;
    std::vector<std::string> ids;
    for (const json::Value& person : world.content["residents"].Items()) {
        ids.push_back(AddPerson(world, "resident", person, ++number));
    }
    // The bots carry on the residents' count, so their avatars differ from the residents'. Their
    // ids are not collected, which leaves them without friends and likes.
    for (const json::Value& person : world.content["bots"].Items()) AddPerson(world, "bot", person, ++number);

    for (const std::string& one : ids) {
        for (const std::string& other : ids) {
            // A friendship is one draw for a pair, hence `<`, as SetBothWays writes both rows. A
            // like has a direction, so each of the two gets a draw of their own.
            if (one < other && world.Draw(1, 8) == 1) social::SetBothWays(world, one, social::kFriend, other, true);
            if (one != other && world.Draw(1, 5) == 1) social::Set(world, one, social::kLike, other, true);
        }
    }
}

void AddGlobalChat(World& world) {
    for (const json::Value& line : world.content["global_chat"].Items()) {
        social::Post(world, {.room = world.settings["gbl_chat_room"].AsString(),
                             .sender = line.Contains("from") ? Resident(world, line["from"]) : accounts::Team(world),
                             .text = line["text"].AsString(),
                             .age = line["minutes_ago"].AsInt() * kMinute});
    }
}

void AddCompany(World& world, const std::string& account, const json::Value& welcome) {
    for (const json::Value& number : welcome["friends"].Items()) {
        social::SetBothWays(world, account, social::kFriend, Resident(world, number), true);
    }
    for (const json::Value& number : welcome["requests"].Items()) {
        // The row runs from the asker to the new account, the direction in which
        // social::AcceptRequest looks for it.
        social::Set(world, Resident(world, number), social::kRequest, account, true);
    }
    for (const json::Value& number : welcome["likes"].Items()) {
        social::Set(world, Resident(world, number), social::kLike, account, true);
    }
    for (const json::Value& line : welcome["chat"].Items()) {
        // Tell takes no age, so the clock itself is moved. The object ends with each pass, so
        // every line's minutes count back from the present and do not add up.
        const Earlier then(world, line["minutes_ago"].AsInt() * kMinute);
        social::Tell(world, line.Contains("from") ? Resident(world, line["from"]) : accounts::Team(world), account,
                     line["text"].AsString());
    }
}

void AddPastRaces(World& world, const std::string& account, const json::Value& welcome) {
    const Earlier yesterday(world, kDay);
    // Open enters residents with their scores at once, so there are standings to read below. The
    // plan must have the tournament running and still open to entries at this moment, or Register
    // and SubmitScore refuse.
    const std::string tournament = tournaments::Open(world, welcome["tournament"]);
    tournaments::Register(world, tournament, account);
    const std::int64_t thirdBest =
        world.db.Int("SELECT score FROM standings WHERE tournament = ? AND rank = 3", {tournament});
    // One point more than the third best: with 900, 850 and 800 in front, the account gets 801 and
    // lands between the second and the third.
    tournaments::SubmitScore(world, tournament, account, thirdBest + 1);

    const json::Value challenge = matches::Template(world, welcome["challenge"].AsString());
    const matches::Match match = matches::Create(world, challenge, account, false);
    // The rival is the first of the welcome friends, so that list must not be empty.
    const std::string rival = Resident(world, welcome["friends"].At(0));
    for (const std::string& racer : {account, rival}) matches::Seat(world, match, racer);
    matches::Finish(world, match, rival, matches::SeatState::Completed, json::Value::Object({{"score", 1184}}));
    matches::Finish(world, match, account, matches::SeatState::Completed, json::Value::Object({{"score", 1310}}));
}

}  // namespace

void SeedIfEmpty(World& world) {
    // A single account of any kind counts as seeded, so a later start leaves the world alone.
    if (world.db.Exists("SELECT 1 FROM accounts LIMIT 1")) return;
    AddPeople(world);
    AddGlobalChat(world);
    // Declared only now, so that people and chat are dated from the present and the tournaments
    // alone start in the past.
    const Earlier past(world, kPastDays * kDay);
    tournaments::Update(world);
}

void Welcome(World& world, const std::string& account) {
    const json::Value& welcome = world.content["welcome"];
    AddCompany(world, account, welcome);
    AddPastRaces(world, account, welcome);
    // AddPastRaces has given the clock back by now, so yesterday's tournament is settled here if
    // its time has run out, and the account gets its result and prize.
    tournaments::Update(world);
    ledger::RewardAll(world, {account, "welcome", ledger::kRegistration}, world.settings["first_log_reward"]);
    world.db.Run("INSERT INTO coupons (account, coupon) VALUES (?, ?)", {account, welcome["coupon"]});
}

}  // namespace wb::sandbox
