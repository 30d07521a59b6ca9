/*
 * Sends configurations to the client, but only those whose checksum differs from the one it holds.
 * Handlers collect texts from the world's own configurations and the shipped resources, offer them
 * one by one to a Delivery and return its reply. Platform and game configurations travel in
 * separate messages, and kPlatformConfigs decides which belong to the first.
 */
#include <algorithm>
#include <array>

#include "engine/codec/Codec.h"
#include "engine/storage/Resources.h"
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"

namespace wb::sandbox {
namespace {

using json::Value;

struct PlatformConfig {
    std::string_view name;
    // The client reports its checksum under this key, which need not be the name: app_cfg uses
    // app_dis_cfg.
    std::string_view checksumKey;
    std::string_view shipped;  // empty: sent only when it has been set
};

constexpr std::array<PlatformConfig, 4> kPlatformConfigs{{{"cpn_cfg", "cpn_cfg", "LocalFiles/cpncfg.json"},
                                                          {"app_cfg", "app_dis_cfg", "LocalFiles/appcfg.json"},
                                                          {"en", "en", ""},
                                                          {"hi", "hi", ""}}};

/// Gathers the checksums of all configurations, and the texts of those that the client does not hold.
class Delivery {
public:
    explicit Delivery(const Call& call) : mHeld(call.body["hashes"]) {}

    void Offer(std::string_view name, std::string_view checksumKey, const std::string& text) {
        // The checksum is taken from the plain text, before compression, so it depends on the
        // content alone.
        const std::string checksum = codec::Md5Hex(text);
        mChecksums.Set(checksumKey, checksum);
        // The checksum goes out in any case; the text follows only when the client's differs.
        if (mHeld[checksumKey].AsString() != checksum) mConfigs.Set(name, codec::Base64Encode(codec::Gzip(text)));
    }

    Value Reply() const { return Value::Object({{"configs", mConfigs}, {"checksum", mChecksums}}); }

private:
    // This refers into the request, so a Delivery must not outlive its call.
    const Value& mHeld;
    Value mConfigs = Value::Object();
    Value mChecksums = Value::Object();
};

Value PlatformConfigs(Call& call) {
    Delivery delivery(call);
    delivery.Offer("settings", "settings", json::Write(call.world.settings));
    for (const auto& [name, checksumKey, shipped] : kPlatformConfigs) {
        // A configuration set in the world wins over the shipped one. With neither, as can happen
        // for "en" and "hi", not even a checksum is sent.
        if (const auto set = call.world.configs.find(std::string(name)); set != call.world.configs.end()) {
            delivery.Offer(name, checksumKey, set->second);
        } else if (!shipped.empty()) {
            delivery.Offer(name, checksumKey, json::Write(storage::ReadJsonResource(shipped)));
        }
    }
    return delivery.Reply();
}

Value AppConfig(Call& call) {
    return call.world.upgrade.IsNull() ? Value() : Value::Object({{"version_upgrade", call.world.upgrade}});
}

Value GameConfigs(Call& call) {
    std::map<std::string, std::string> texts = call.world.configs;
    // These belong to PlatformConfigs and would otherwise be sent twice. The map is a copy, so the
    // world keeps them.
    for (const PlatformConfig& config : kPlatformConfigs) texts.erase(std::string(config.name));
    for (const std::string& file : storage::ListResources("Configs")) {
        // The name is the file's without its extension. As emplace leaves existing entries alone,
        // a text set in the world wins over the shipped file.
        texts.emplace(std::filesystem::path(file).stem(), storage::ReadResource("Configs/" + file).value_or(""));
    }
    Delivery delivery(call);
    for (const auto& [name, text] : texts) delivery.Offer(name, name, text);
    return Merged(delivery.Reply(), AppConfig(call));
}

}  // namespace

void AddConfigurationMessages(Router& router) {
    router.AddPublic(113, PlatformConfigs);
    router.AddPublic(150, AppConfig);
    router.AddPublic(152, GameConfigs);
}

}  // namespace wb::sandbox
