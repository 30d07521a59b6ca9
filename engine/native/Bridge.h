#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/codec/Json.h"
#include "engine/native/Device.h"

/// The way to the phone's native side. Calls go out by class and method name; answers come back later as a text
/// message to a named method of a named object. Main loop only, except for Send.
namespace wb::native {

/// A native class, or an object of one: the plug-ins are single instances, so the class name is all that tells them
/// apart. An array travels as a JSON array, and a plain data object (an intent, a rectangle) as a JSON object.
///
///     const native::Plugin utilities("com.androidutility.utility.AppUtils");
///     const bool installed = utilities.Call("isAppInstalled", package).value_or(false).AsBool();
class Plugin {
public:
    explicit Plugin(std::string_view className) : mClassName(className) {}

    bool Exists() const;

    /// The result, null for a method that has none; nothing when the class or method is missing or the call failed.
    template <class... Arguments>
    std::optional<json::Value> Call(std::string_view method, Arguments&&... arguments) const {
        return CallWith(method, json::Array{json::Value(std::forward<Arguments>(arguments))...});
    }
    std::optional<json::Value> CallWith(std::string_view method, const json::Array& arguments) const;

private:
    std::string mClassName;
};

/// The native side. It serves the bridge for as long as it lives; without one, every class is missing.
class Host {
public:
    Host();
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The newest one alive, or null.
    static Host* Current();

    virtual bool HasClass(std::string_view className) const = 0;
    /// Nothing for an unknown method or a failure.
    virtual std::optional<json::Value> Call(std::string_view className, std::string_view method,
                                            const json::Array& arguments) = 0;

    /// Changes what Device() reports, which starts as the facts of this computer.
    virtual void Describe(DeviceInfo&) const {}
    /// Shows a page, a store entry or a new mail.
    virtual void OpenUrl(std::string_view url) = 0;
};

/// For the native side: delivers `text` to the method of that name on the object of that name, on a later frame.
void Send(std::string objectName, std::string method, std::string text);

}  // namespace wb::native
