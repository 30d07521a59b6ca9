/*
 * Makes resident accounts react to players after a short delay. Prompt stores an errand, and
 * Update removes the due ones and has them carried out through the social and matches code, so
 * residents act only when Update is called.
 */
#include "sandbox/server/world/Residents.h"

#include <algorithm>

#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Matches.h"
#include "sandbox/server/world/Social.h"

namespace wb::sandbox::residents {
namespace {

constexpr std::int64_t kReactionSeconds = 3;
constexpr int kLowestScore = 150;
constexpr int kHighestScore = 6000;

void AnswerChallenge(World& world, const std::string& resident, const std::string& room) {
    const matches::Match match = matches::Load(world, room);
    // The match may have been filled or called off while the errand waited.
    if (match.state != matches::State::Waiting) return;
    // A live match needs a second phone in the room.
    if (world.liveChallenges) return matches::CallOff(world, match, matches::State::Declined);
    matches::SeatResident(world, match, resident);
}

// `subject` is a room for a challenge and an account for the other errands.
void Run(World& world, Errand errand, const std::string& resident, const std::string& subject) {
    switch (errand) {
        case Errand::AcceptFriend: social::AcceptRequest(world, resident, subject); break;
        case Errand::Reply:
            social::Tell(world, resident, subject, world.DrawFrom(world.content["replies"].Items()).AsString());
            break;
        case Errand::AcceptChallenge: AnswerChallenge(world, resident, subject); break;
    }
}

}  // namespace

json::Array Draw(World& world, std::int64_t count) {
    json::Array ids = world.db.Column("SELECT id FROM accounts WHERE kind = 'resident' ORDER BY id");
    // Shuffling from a fixed order makes the draw depend only on the world's random state.
    std::ranges::shuffle(ids, world.random);
    // Asking for 8 of 5 residents yields all 5; a negative count yields none.
    ids.resize(std::clamp<std::int64_t>(count, 0, std::ssize(ids)));
    return ids;
}

int DrawScore(World& world) {
    // Many short races and a few long ones.
    return world.Draw(kLowestScore, world.Draw(kLowestScore * 4, kHighestScore));
}

void Prompt(World& world, std::string_view account, Errand errand, std::string_view subject) {
    // Callers may pass any account; those that aren't residents are ignored.
    if (!world.residentsPlay || accounts::KindOf(world, account) != "resident") return;
    // Prompting again replaces the waiting errand and restarts its delay, so the resident doesn't
    // answer twice.
    world.db.Run("DELETE FROM errands WHERE kind = ? AND resident = ? AND subject = ?", {errand, account, subject});
    world.db.Run("INSERT INTO errands VALUES (NULL, ?, ?, ?, ?)",
                 {world.now + kReactionSeconds, errand, account, subject});
}

void Update(World& world) {
    for (const json::Value& errand : world.db.Rows("DELETE FROM errands WHERE due <= ? RETURNING *", {world.now})) {
        Run(world, static_cast<Errand>(errand["kind"].AsInt()), errand["resident"].AsString(),
            errand["subject"].AsString());
    }
}

}  // namespace wb::sandbox::residents
