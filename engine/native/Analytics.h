#pragma once

#include <string>
#include <utility>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"

/// The client libraries of the outside analytics and attribution services. Main loop only.
namespace wb::native {

/// A client that serves for as long as it lives. Without one there is nobody to report to.
template <class Client>
class Provided {
public:
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;

    /// The newest one alive, or null.
    static Client* Current() { return static_cast<Client*>(sNewest); }

protected:
    Provided() : mOlder(std::exchange(sNewest, this)) {}
    virtual ~Provided() { sNewest = mOlder; }

private:
    static inline Provided* sNewest = nullptr;
    Provided* mOlder;
};

class AnalyticsClient : public Provided<AnalyticsClient> {
public:
    using Attributes = OrderedMap<std::string, std::string>;

    virtual void StartSession() = 0;
    /// These two go with every later event.
    virtual void SetCustomerId(const std::string& id) = 0;
    virtual void SetCustomDimension(int index, const std::string& value) = 0;
    virtual void TagEvent(const std::string& tag, const Attributes& attributes) = 0;
};

class AttributionClient : public Provided<AttributionClient> {
public:
    virtual void Initialize(const std::string& apiKey, const std::string& apiSecret) = 0;
    /// `attributes` is an object, or null.
    virtual void Event(const std::string& name, const json::Value& attributes) = 0;
};

}  // namespace wb::native
