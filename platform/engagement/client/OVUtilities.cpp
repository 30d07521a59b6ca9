#include "platform/engagement/client/OVUtilities.h"

#include "engine/codec/Codec.h"
#include "engine/core/Time.h"
#include "engine/native/Bridge.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"

namespace wb::platform {
namespace {

std::string InOwnFolder(std::string_view fileName) {
    return fmt::format("ovd/{}", fileName);
}

std::string StoredName(std::string_view fileName) {
    const std::string name = InOwnFolder(fileName);
    return storage::Exists(name) ? name : std::string(fileName);
}

json::Value ReadJson(std::string_view fileName, bool (json::Value::*isExpected)() const) {
    const std::string name = StoredName(fileName);
    if (!storage::Exists(name)) return {};
    // One that cannot be read goes aside as well, or every later save would fail on it.
    const auto text = storage::Read(name);
    if (text && text->empty()) return {};
    const json::Value value = json::TryParse(text.value_or("")).value_or(nullptr);
    if ((value.*isExpected)()) return value;
    storage::KeepAside(name);
    return {};
}

std::string TelephonyId() {
    return native::Plugin("android.telephony.TelephonyManager").Call("getDeviceId").value_or(nullptr).AsString();
}

std::string SecureId() {
    const native::Plugin secureSettings("android.provider.Settings$Secure");
    return secureSettings.Call("getString", "android_id").value_or(nullptr).AsString();
}

std::string NetworkAddress() {
    const std::string lines = storage::ReadFile("/sys/class/net/wlan0/address").value_or("");
    return text::Replace(text::Split(lines, '\n').front(), ":", "");
}

}  // namespace

std::optional<std::string> OVUtilities::ReadStringFromFile(std::string_view fileName) {
    auto text = storage::Read(StoredName(fileName));
    return text && !text->empty() ? text : std::nullopt;
}

void OVUtilities::WriteStringToFile(std::string_view writeData, std::string_view fileName) {
    if (!writeData.empty()) storage::Write(InOwnFolder(fileName), writeData);
}

void OVUtilities::DeleteFile(std::string_view fileName) {
    storage::Remove(fileName);
}

json::Value OVUtilities::ReadDictionaryFromFile(std::string_view fileName) {
    return ReadJson(fileName, &json::Value::IsObject);
}

json::Value OVUtilities::ReadObjectListFromFile(std::string_view fileName) {
    return ReadJson(fileName, &json::Value::IsArray);
}

void OVUtilities::SaveDictionaryToFile(const json::Value& inDictionary, std::string_view fileName) {
    if (inDictionary.IsNull()) return DeleteFile(fileName);
    WriteStringToFile(ToJson(inDictionary), fileName);
}

void OVUtilities::SaveListToFile(const json::Value& inList, std::string_view fileName) {
    SaveDictionaryToFile(inList, fileName);
}

std::string OVUtilities::GenerateDeviceUniqueIdentifier() {
    for (const auto source : {TelephonyId, SecureId, NetworkAddress}) {
        if (const std::string candidate = source(); !candidate.empty()) return GetMd5Hash(candidate);
    }
    return GetMd5Hash(std::string(32, '0'));
}

std::string OVUtilities::GetMd5Hash(std::string_view input) {
    return input.empty() ? std::string() : codec::Md5Hex(input);
}

std::optional<std::string> OVUtilities::GzipInflate(std::string_view rawBytes) {
    return codec::Gunzip(rawBytes);
}

std::string OVUtilities::ToJson(const json::Value& inValue) {
    return json::Write(inValue, {.asciiOnly = true});
}

json::Value OVUtilities::Masked(json::Value inMessageData) {
    for (const std::string_view key : {"api_secret", "push_token"}) {
        if (json::Value* secret = inMessageData.Find(key)) *secret = kMask;
    }
    return inMessageData;
}

void OVUtilities::LogToAPIPerformanceFile(eOVMessageType inEndpoint, std::int64_t inTotalBytes, double inTimeTaken,
                                          std::string_view inServerExecutionTime) {
    storage::CreateFolder("ovd");
    storage::Append(InOwnFolder("apiLogs.csv"), text::Format("{0},{1},{2},{3},{4}\n\n", inEndpoint, Name(inEndpoint),
                                                             inTotalBytes, inTimeTaken, inServerExecutionTime));
}

DateTime OVUtilities::UtcNow() {
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(Time::WallClock().time_since_epoch()).count());
}

}  // namespace wb::platform
