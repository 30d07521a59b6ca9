#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "sandbox/server/core/Database.h"
#include "sandbox/server/core/Protocol.h"

namespace wb::sandbox {

inline constexpr std::int64_t kMinute = 60;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;

/// The kinds of push notification.
enum class Notice {
    FriendRequest = 2,
    FriendAccepted = 3,
    Liked = 4,
    TournamentResult = 6,
    ChallengeResult = 7,
    Chat = 10,
    BattleZone = 11,
};

/// Everything that the server knows. One thread uses it at a time.
struct World {
    World(const std::filesystem::path& databaseFile, std::string picturesUrl, std::uint32_t seed);

    /// The next number of a counter that is kept with the world, as text.
    std::string NextNumber(std::string_view counter);
    /// From `low` to `high`, both included.
    int Draw(int low, int high);
    /// A random item of a list that is not empty.
    const json::Value& DrawFrom(const json::Array& items);
    /// Midnight, UTC.
    std::int64_t Today() const { return now - now % kDay; }

    void SendSms(std::string_view device, std::string_view text);
    /// Does nothing for an account without a push token. `data` gets the game's id.
    void Push(std::string_view account, Notice kind, std::string_view title, std::string_view text, json::Value data);

    Database db;
    std::int64_t now = 0;
    std::mt19937 random;
    bool liveChallenges = false;
    bool residentsPlay = true;

    const std::string picturesUrl;
    const std::string gameId;
    const std::string appSecret;
    const json::Value content;  // resources/sandbox/world.json
    json::Value settings;       // the platform settings
    json::Value upgrade;
    std::map<std::string, std::string> configs;  // those that replace the shipped texts

    /// The personal room that each account last fetched, and when: an open conversation asks every few seconds.
    struct Reading {
        std::string room;
        std::int64_t since = 0;
    };
    std::map<std::string, Reading, std::less<>> readers;
};

}  // namespace wb::sandbox
