/*
 * Describes the JSON bodies of the identity check: what is sent for a document or a video result,
 * and what comes back. Each record lists its keys once in `Fields`, which a `json::Visitor` walks
 * through. Replies extend `ServerBasicData` and requests extend `ClientRequestData`.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

// The numbers are exchanged with the server, so they must not be renumbered.
enum class KYCDocument { eNone = 0, eAdhar = 1, ePanCard = 2, eVoterID = 3 };

enum class KYCSubmissionTypes { eNone = 0, eVideoKYC = 1, eManualKYC = 2 };

struct KYCStatusDetail {
    // The accessor `KYCStatus()` below hides the enum of the same name inside this struct, hence
    // the `platform::`.
    platform::KYCStatus mKYCStatus{};
    KYCDocument mDocType{};
    std::string mDocNo;
    std::string mFailReason;
    KYCSubmissionTypes mModeType{};

    void Fields(json::Visitor& field) {
        field("kyc_status", mKYCStatus);
        field("kyc_type", mDocType);
        // In this reply the key `name` fills the document number. In `KYCDocClientRequest` the
        // number goes out as `id`, and `name` is the player's name.
        field("name", mDocNo);
        field("reason", mFailReason);
        field("kyc_mode", mModeType);
    }

    platform::KYCStatus KYCStatus() const { return mKYCStatus; }
    KYCDocument SubmittedDocumentType() const { return mDocType; }
    const std::string& DocumentNo() const { return mDocNo; }
    const std::string& FailReason() const { return mFailReason; }
    KYCSubmissionTypes KYCSubmittedMode() const { return mModeType; }
};

struct KYCStatusServerInfo : ServerBasicData {
    // Stays empty when the reply brings no details, so test it before use.
    std::optional<KYCStatusDetail> mDetail;

    void Fields(json::Visitor& field) override {
        // The override replaces the base version, so without this call the fields common to all
        // replies would not be visited.
        ServerBasicData::Fields(field);
        field("details", mDetail);
    }

    const std::optional<KYCStatusDetail>& Detail() const { return mDetail; }
};

// `KYCClient::UpdateKYCDoc` fills this with designated initializers. It therefore has to stay an
// aggregate, and a member moved out of this order breaks that code.
struct KYCDocClientRequest : ClientRequestData {
    std::string mAccountId;
    std::string mPhoto;  // Base64 of a JPEG
    std::string mState;
    KYCDocument mDocType{};
    std::string mName;
    std::string mDocNo;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("photo", mPhoto);
        // What the player typed or chose is sent also when it is empty.
        field.Always("state", mState);
        field("id_type", mDocType);
        field.Always("name", mName);
        field.Always("id", mDocNo);
    }
};

/// The result of the video check.
struct KYCUserDetails : ClientRequestData {
    // Filled by designated initializers too, so the order of these members matters as well.
    std::string mAccountId;
    std::string mUserId;
    std::string mHash;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("user_id", mUserId);
        field("hash", mHash);
    }
};

struct VideoKYCServerResponse : ServerBasicData {
    std::string mDeclineReason;
    // Qualified for the same reason as in `KYCStatusDetail`: the accessor has the enum's name.
    platform::KYCStatus mKYCStatus{};
    std::string mState;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("reason", mDeclineReason);
        field("kyc_status", mKYCStatus);
        field("state", mState);
    }

    const std::string& DeclineReason() const { return mDeclineReason; }
    platform::KYCStatus KYCStatus() const { return mKYCStatus; }
    const std::string& State() const { return mState; }
};

}  // namespace wb::platform
