#include "platform/engagement/client/events/OVOutbox.h"

#include <algorithm>

namespace wb::platform {

void OVOutbox::Add(json::Value inRecord) {
    mEntries.push_back({std::move(inRecord)});
}

void OVOutbox::AddAll(const json::Array& inRecords) {
    for (const json::Value& record : inRecords) Add(record);
}

OVOutbox::Shipment OVOutbox::Ship() {
    Shipment shipment{++mLastShipmentId, Waiting()};
    for (Entry& entry : mEntries) {
        if (entry.mShipmentId == kWaiting) entry.mShipmentId = shipment.mId;
    }
    return shipment;
}

void OVOutbox::Settle(int inShipmentId, bool inDelivered) {
    if (inDelivered) std::erase_if(mEntries, [&](const Entry& entry) { return entry.mShipmentId == inShipmentId; });
    for (Entry& entry : mEntries) {
        if (entry.mShipmentId == inShipmentId) entry.mShipmentId = kWaiting;
    }
}

void OVOutbox::HandOverTo(OVOutbox& other) {
    const Shipment shipment = Ship();
    other.AddAll(shipment.mRecords);
    Settle(shipment.mId, /*inDelivered*/ true);
}

std::size_t OVOutbox::WaitingCount() const {
    return static_cast<std::size_t>(std::ranges::count(mEntries, kWaiting, &Entry::mShipmentId));
}

json::Array OVOutbox::Waiting() const {
    json::Array records;
    for (const Entry& entry : mEntries) {
        if (entry.mShipmentId == kWaiting) records.push_back(entry.mRecord);
    }
    return records;
}

json::Array OVOutbox::All() const {
    json::Array records;
    for (const Entry& entry : mEntries) records.push_back(entry.mRecord);
    return records;
}

}  // namespace wb::platform
