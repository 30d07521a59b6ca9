#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace wb::platform {

enum class OVResult { Success, Failure, SDKNotInitialized, InvalidParameters, InternalError, InvalidEvent, NoNetwork };

enum class OVEventType { OVEventType_custom, OVEventType_internal, OVEventType_onetime, OVEventType_inapp };

struct OVEvent {
    std::string eventName;
    OVEventType evenType = OVEventType::OVEventType_custom;
    double numericValue = 0;
    std::string textValue;
    json::Value attributes;

    json::Value ToRecord() const {
        json::Value record = json::Value::Object({{"name", eventName}, {"type", static_cast<int>(evenType)}});
        if (!textValue.empty()) record.Set("val_s", textValue);
        record.Set("val_i", numericValue);
        if (!attributes.IsNull()) record.Set("attr", attributes);
        return record;
    }
};

struct OVInAppEvent {
    std::string eventName;
    std::string productID;
    std::string currencyCode;
    std::string productName;
    double productCost = 0;
    int productQuanity = 0;

    json::Value ToRecord() const {
        json::Value record = json::Value::Object({{"pack_id", productID}});
        if (!eventName.empty()) record.Set("name", eventName);
        record.Set("cur", currencyCode.empty() ? json::Value() : currencyCode);
        record.Set("cost", productCost);
        if (!productName.empty()) record.Set("pack_name", productName);
        record.Set("quant", productQuanity);
        return record;
    }
};

struct OVUserEvent {
    std::string gcID;
    std::string fbID;
    std::string mongoID;
    std::string idfa;
    std::string idfv;
    json::Value details;
};

}  // namespace wb::platform
