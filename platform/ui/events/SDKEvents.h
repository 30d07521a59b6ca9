#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "platform/client/core/ValueTypes.h"
#include "platform/ui/UserinterfaceType.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"

namespace wb::platform {

struct ChallengeDetails;
struct ChallengeInfo;
struct TournamentBasicDetails;
enum class CashInTransactionStatus;
enum class ChallengeType;
enum class ChatMessageType;
enum class ChatRoomType;
enum class KYCSubmissionTypes;

/// What screens report their user's actions and funnel steps to. The events are listed in SDKEvents.inl.
class IVelquinMirvoSDKEventHandler {
public:
    virtual ~IVelquinMirvoSDKEventHandler() = default;

#define WB_RENAMED_EVENT(name, observerName, parameters, arguments) virtual void name parameters = 0;
#include "platform/ui/events/SDKEvents.inl"
};

/// Hears the events that it overrides.
class IMirvoSDKEventObserver {
public:
    virtual ~IMirvoSDKEventObserver() = default;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define WB_RENAMED_EVENT(name, observerName, parameters, arguments) \
    virtual void observerName parameters {}
#include "platform/ui/events/SDKEvents.inl"
#pragma GCC diagnostic pop
};

}  // namespace wb::platform
