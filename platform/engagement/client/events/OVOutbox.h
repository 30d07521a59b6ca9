#pragma once

#include <cstddef>
#include <vector>

#include "engine/codec/Json.h"

namespace wb::platform {

/// Records on their way to the server. A record stays until a request that carried it succeeds.
class OVOutbox {
public:
    enum class Sending {
        eWaitingOnly,        // a record travels with one request at a time
        eKeepsUntilAnswered  // every request carries all records, those still in flight too
    };

    struct Shipment {
        int mId = 0;
        json::Array mRecords;
    };

    explicit OVOutbox(Sending inSending = Sending::eWaitingOnly) : mSending(inSending) {}

    void Add(json::Value inRecord);
    void AddAll(const json::Array& inRecords);

    /// Hands out the records that the next request carries, which count as in flight until `Settle`.
    Shipment Ship();
    /// Forgets the shipment's records when they were delivered; otherwise they wait again, in their old place.
    void Settle(int inShipmentId, bool inDelivered);
    /// Moves the records that a request would carry to the end of another outbox.
    void HandOverTo(OVOutbox& other);

    bool KeepsUntilAnswered() const { return mSending == Sending::eKeepsUntilAnswered; }

    /// How many records the next request carries.
    std::size_t ShipmentSize() const;
    json::Array Waiting() const;
    json::Array All() const;

private:
    struct Entry {
        json::Value mRecord;
        std::vector<int> mShipmentIds;  // the requests in flight that carry it
    };

    bool IsCarried(const Entry& inEntry) const;

    Sending mSending;
    std::vector<Entry> mEntries;
    int mLastShipmentId = 0;
};

}  // namespace wb::platform
