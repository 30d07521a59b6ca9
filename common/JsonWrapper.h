#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Record.h"

namespace wb {

/// Reads and writes any record, list or dictionary (see engine/codec/Record.h).
class IJsonWrapper {
public:
    virtual ~IJsonWrapper() = default;

    template <class T>
    std::string Serialize(const T& inObj) const {
        return WriteText(json::ToValue(inObj));
    }

    /// Nothing for an empty text or null. Throws json::Error for a text that is not JSON or does not fit the type.
    template <class T>
    std::optional<T> Deserialize(std::string_view inText) const {
        return json::FromValue<std::optional<T>>(ReadText(inText));
    }

private:
    virtual std::string WriteText(const json::Value& inValue) const = 0;
    virtual json::Value ReadText(std::string_view inText) const = 0;
};

/// Compact JSON, without the members that hold their default.
class JsonWrapper final : public IJsonWrapper {
    std::string WriteText(const json::Value& inValue) const override;
    json::Value ReadText(std::string_view inText) const override;
};

}  // namespace wb
