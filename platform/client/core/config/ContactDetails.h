/*
 * Holds one contact as it is exchanged in JSON, joined with a name known only to the device. A
 * record that has just been read has no phone book name until SetPhoneContactName() supplies it,
 * so that call has to be repeated after each load.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/codec/Record.h"

namespace wb::platform {

/// A phone contact that the platform knows.
struct ContactDetails {
    std::string mContact;  // the phone number
    std::string mAccountId;
    std::string mPicHash;
    std::string mPicUrl;
    std::string mName;
    bool mProVersion = false;
    bool mOfficial = false;
    std::string mPhoneContactName;  // the name in the phone book, which is neither sent nor stored

    // Adding mPhoneContactName here would put the user's own phone book entry into every
    // serialised record.
    void Fields(json::Visitor& field) {
        field("contact", mContact);
        field("account_id", mAccountId);
        field("pic_hash", mPicHash);
        field("pic_url", mPicUrl);
        field("name", mName);
        field("pro", mProVersion);
        field("official", mOfficial);
    }

    const std::string& Contact() const { return mContact; }
    const std::string& AccountId() const { return mAccountId; }
    const std::string& PicHash() const { return mPicHash; }
    const std::string& PicUrl() const { return mPicUrl; }
    const std::string& Name() const { return mName; }
    bool ProVersion() const { return mProVersion; }
    bool Official() const { return mOfficial; }
    const std::string& PhoneContactName() const { return mPhoneContactName; }
    void SetPhoneContactName(std::string inName) { mPhoneContactName = std::move(inName); }
};

}  // namespace wb::platform
