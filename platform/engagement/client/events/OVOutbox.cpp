/*
 * Marks each entry with the ids of the requests that carry it, so answers may arrive in any order
 * and affect only their own records. Ship adds an id, Settle takes it off or removes the entry.
 */
#include "platform/engagement/client/events/OVOutbox.h"

#include <algorithm>

namespace wb::platform {

void OVOutbox::Add(json::Value inRecord) {
    mEntries.push_back({std::move(inRecord), {}});
}

void OVOutbox::AddAll(const json::Array& inRecords) {
    for (const json::Value& record : inRecords) Add(record);
}

bool OVOutbox::IsCarried(const Entry& inEntry) const {
    return mSending == Sending::eKeepsUntilAnswered || inEntry.mShipmentIds.empty();
}

OVOutbox::Shipment OVOutbox::Ship() {
    Shipment shipment{++mLastShipmentId, {}};
    for (Entry& entry : mEntries) {
        if (!IsCarried(entry)) continue;
        shipment.mRecords.push_back(entry.mRecord);
        entry.mShipmentIds.push_back(shipment.mId);
    }
    return shipment;
}

void OVOutbox::Settle(int inShipmentId, bool inDelivered) {
    const auto carries = [&](const Entry& entry) { return std::ranges::count(entry.mShipmentIds, inShipmentId) > 0; };
    // An entry carried by requests 1 and 2 goes as soon as either is delivered; settling the other
    // then finds nothing. If 1 fails, the entry stays, marked with 2.
    if (inDelivered) std::erase_if(mEntries, carries);
    for (Entry& entry : mEntries) std::erase(entry.mShipmentIds, inShipmentId);
}

// Ships and settles in one go. In waiting-only mode, records already in flight therefore stay
// behind until their own request is settled.
void OVOutbox::HandOverTo(OVOutbox& other) {
    const Shipment shipment = Ship();
    other.AddAll(shipment.mRecords);
    Settle(shipment.mId, /*inDelivered*/ true);
}

std::size_t OVOutbox::ShipmentSize() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(mEntries, [&](const Entry& entry) { return IsCarried(entry); }));
}

json::Array OVOutbox::Waiting() const {
    json::Array records;
    for (const Entry& entry : mEntries) {
        if (entry.mShipmentIds.empty()) records.push_back(entry.mRecord);
    }
    return records;
}

json::Array OVOutbox::All() const {
    json::Array records;
    for (const Entry& entry : mEntries) records.push_back(entry.mRecord);
    return records;
}

}  // namespace wb::platform
