/*
 * Routes plug-in calls to the newest living Host and brings answers back to named objects. Calls
 * run at once, and an exception from the host becomes a warning and an empty result. Send only
 * posts to the loop, so the receiver is looked up on delivery.
 */
#include "engine/native/Bridge.h"

#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace wb::native {
namespace {

std::vector<Host*> sHosts;  // oldest first

}  // namespace

Host::Host() {
    sHosts.push_back(this);
}
Host::~Host() {
    // Erased by value, so hosts may go in any order and the newest one left takes over.
    std::erase(sHosts, this);
}
Host* Host::Current() {
    return sHosts.empty() ? nullptr : sHosts.back();
}

bool Plugin::Exists() const {
    return Host::Current() && Host::Current()->HasClass(mClassName);
}

std::optional<json::Value> Plugin::CallWith(std::string_view method, const json::Array& arguments) const {
    if (!Exists()) return std::nullopt;
    try {
        return Host::Current()->Call(mClassName, method, arguments);
    } catch (const std::exception& error) {
        log::Warning("{}.{} failed: {}", mClassName, method, error.what());
        return std::nullopt;
    }
}

void Send(std::string objectName, std::string method, std::string text) {
    Loop::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        Object* receiver = Object::FindByName(objectName);
        if (!receiver || !receiver->Send(method, text)) log::Warning("Nobody receives {} on {}", method, objectName);
    });
}

}  // namespace wb::native
