#pragma once

#include <cstddef>
#include <vector>

#include "engine/codec/Json.h"

namespace wb::platform {

/// Records on their way to the server. Each travels with one request at a time, and stays until that one succeeds.
class OVOutbox {
public:
    struct Shipment {
        int mId = 0;
        json::Array mRecords;
    };

    void Add(json::Value inRecord);
    void AddAll(const json::Array& inRecords);

    /// Hands out all waiting records, which count as in flight until `Settle`.
    Shipment Ship();
    /// Forgets the shipment's records when they were delivered; otherwise they wait again, in their old place.
    void Settle(int inShipmentId, bool inDelivered);
    /// Moves the waiting records to the end of another outbox.
    void HandOverTo(OVOutbox& other);

    std::size_t WaitingCount() const;
    json::Array Waiting() const;
    json::Array All() const;

private:
    static constexpr int kWaiting = 0;

    struct Entry {
        json::Value mRecord;
        int mShipmentId = kWaiting;
    };

    std::vector<Entry> mEntries;
    int mLastShipmentId = kWaiting;
};

}  // namespace wb::platform
