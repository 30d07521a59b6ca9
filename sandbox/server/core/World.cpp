/*
 * Sets up the sandbox's state and provides its counters, random draws and phone messages. The
 * constructor opens the database with its tables, loads the content, and runs the views last. SMS
 * texts and push notifications both become rows in phone_messages.
 */
#include "sandbox/server/core/World.h"

#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "sandbox/server/core/Schema.h"

namespace wb::sandbox {

// Members initialise in declaration order, so content is ready when settings merges the local file
// with it.
World::World(const std::filesystem::path& databaseFile, std::string picturesUrl, std::uint32_t seed)
    : db(databaseFile, Tables()),
      random(seed),
      picturesUrl(std::move(picturesUrl)),
      gameId(storage::settings::Text("platform.productId")),
      appSecret(storage::settings::Text("platform.appSecret")),
      content(storage::ReadJsonResource("sandbox/world.json")),
      settings(Merged(content["settings"], storage::ReadJsonResource("LocalFiles/stng.json"))) {
    // The parameter of the same name has been moved from, so this reads the member.
    db.RunScript(Views(this->picturesUrl));
}

// A new counter yields 100001, the next call 100002.
std::string World::NextNumber(std::string_view counter) {
    return db.Text(
        "INSERT INTO counters VALUES (?, 100001) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value",
        {counter});
}

int World::Draw(int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
}

const json::Value& World::DrawFrom(const json::Array& items) {
    return items.at(Draw(0, static_cast<int>(items.size()) - 1));
}

void World::SendSms(std::string_view device, std::string_view text) {
    db.Run("INSERT INTO phone_messages (device, text) VALUES (?, ?)", {device, text});
}

void World::Push(std::string_view account, Notice kind, std::string_view title, std::string_view text,
                 json::Value data) {
    data.Set("gid", gameId);
    const auto extraData = json::Value::Object({{"type", static_cast<int>(kind)}, {"data", json::Write(data)}});
    // Selecting from accounts inserts no row when the account or its token is missing.
    db.Run(R"(INSERT INTO phone_messages (device, title, text, extra_data)
              SELECT push_token, ?, ?, ? FROM accounts WHERE id = ? AND push_token IS NOT NULL)",
           {title, text, extraData, account});
}

}  // namespace wb::sandbox
