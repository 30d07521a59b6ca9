#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "engine/core/Component.h"

namespace wb::platform {

/// The attribution client's settings object.
class SingularData : public Component {
public:
    std::string mSingularAPIKey;
    std::string mSingularAPISecret;
};

/// The adapter of the attribution service.
class SingularManager : public Component {
public:
    static SingularManager& SharedInstance();

    /// `inEventArgs` is an object, or null. Nothing is sent when the client could not be started.
    void SendEvent(const std::string& inEventName, const json::Value& inEventArgs);

private:
    void OnCreated() override;
    void InitialiseSingularSDK();

    bool mIsStarted = false;
};

}  // namespace wb::platform
