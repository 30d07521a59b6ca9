/*
 * Holds the requests and replies that list a game's tournaments and fetch details by ID. A reply
 * fills its members through Fields and shows them through a read-only interface, so a consumer can
 * depend on the interface without knowing about JSON or ServerBasicData. The references it returns
 * point into the reply and end with it. The key "tournaments" carries a different element type in
 * different replies, so a payload must be read into the matching type.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {

struct TournamentIDRequest : ClientRequestData {
    std::string mAccountId;
    std::string mGameId;
    std::string mCheckSum;
    std::vector<std::string> mCategories;
    std::string mUCode;  // the player's own code in the referral programme
    bool mFirstTimeTournamentRequired = false;
    bool mFTUE = false;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("game_id", mGameId);
        field("checksum", mCheckSum);
        field("categories", mCategories);
        field("u_code", mUCode);
        field("frst_trn_req", mFirstTimeTournamentRequired);
        field("ftue", mFTUE);
    }
};

/// Asks for static parts as well as for dynamic ones.
struct TournamentDynamicDetailsRequest : ClientRequestData {
    std::string mAccountId;
    std::string mGameId;
    std::vector<std::string> mTournamentIds;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("game_id", mGameId);
        field("t_ids", mTournamentIds);
    }
};

// The virtual destructor lets an owner delete a reply through this interface, which has no tie to
// ServerBasicData.
struct ITournamentIDForGame {
    virtual ~ITournamentIDForGame() = default;
    virtual const std::vector<std::string>& TournamentsIDs() const = 0;
    virtual const std::vector<TournamentStaticDetails>& TournamentsStaticDetails() const = 0;
    virtual const std::string& GameId() const = 0;
    virtual const std::string& CheckSum() const = 0;
};

struct ITournamentsStaticInfo {
    virtual ~ITournamentsStaticInfo() = default;
    virtual const std::vector<TournamentStaticDetails>& TournamentsStaticDetails() const = 0;
};

struct ITournamentsDynamicInfo {
    virtual ~ITournamentsDynamicInfo() = default;
    virtual const std::vector<TournamentDynamicDetail>& TournamentsDynamicDetails() const = 0;
};

// ServerBasicData and the interface are separate bases: Fields overrides the first, the accessors
// the second. A pointer to one reaches the other by way of this type or a dynamic_cast.
struct TournamentsIDsServerResponse : ServerBasicData, ITournamentIDForGame {
    std::vector<std::string> mTournamentIDs;
    // Not parallel to mTournamentIDs: with IDs a, b and c there may be details of b alone, so
    // match entries by their own ID and not by index.
    std::vector<TournamentStaticDetails> mDetails;  // of some of them
    std::string mGameId;
    std::string mCheckSum;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("tournaments", mTournamentIDs);
        // The same kind of details that TournamentStaticDetailServerInfo reads from "tournaments";
        // here that key holds plain IDs.
        field("trn_details", mDetails);
        field("game_id", mGameId);
        field("checksum", mCheckSum);
    }

    const std::vector<std::string>& TournamentsIDs() const override { return mTournamentIDs; }
    const std::vector<TournamentStaticDetails>& TournamentsStaticDetails() const override { return mDetails; }
    const std::string& GameId() const override { return mGameId; }
    const std::string& CheckSum() const override { return mCheckSum; }
};

struct TournamentStaticDetailServerInfo : ServerBasicData, ITournamentsStaticInfo {
    std::vector<TournamentStaticDetails> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("tournaments", mDetails);
    }

    const std::vector<TournamentStaticDetails>& TournamentsStaticDetails() const override { return mDetails; }
};

struct TournamentsDynamicDetailsServerResponse : ServerBasicData, ITournamentsDynamicInfo {
    // One half of each tournament: a constructor of TournamentBasicDetails joins such an entry
    // with its static details.
    std::vector<TournamentDynamicDetail> mTournaments;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("tournaments", mTournaments);
    }

    const std::vector<TournamentDynamicDetail>& TournamentsDynamicDetails() const override { return mTournaments; }
};

/// One game's entry in a tournament or challenge campaign.
struct CategoryInfo {
    std::vector<std::string> mCategories;
    std::string mId;  // of the game
    int mDuration = 0;
    // Start and end stay text as received; nothing here parses or compares them.
    std::string mStartTime;
    std::string mEndTime;

    void Fields(json::Visitor& field) {
        field("cat", mCategories);
        field("id", mId);
        field("dur", mDuration);
        field("start_time", mStartTime);
        field("end_time", mEndTime);
    }

    const std::vector<std::string>& Categories() const { return mCategories; }
    const std::string& ID() const { return mId; }
    int Duration() const { return mDuration; }
    const std::string& StartTime() const { return mStartTime; }
    const std::string& EndTime() const { return mEndTime; }
};

}  // namespace wb::platform
