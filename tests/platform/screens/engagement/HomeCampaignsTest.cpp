/*
 * Checks how campaigns reach a home tab that is already open. A campaign is queued on the sandbox
 * engagement server, game launches are reported so that it is handed out, and the lists on screen
 * or the requests received by the server show the effect. Each test signs in, opens the platform
 * and rests first, so that what it sees later comes from the campaign.
 */
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "sandbox/engagement/EngagementServer.h"
#include "tests/support/menu/MainMenuTest.h"

namespace wb::platform {
namespace {

using testing::Contains;
using testing::Not;

class HomeCampaigns : public test::MainMenuTest {
protected:
    /// Due at once, and handed out with the answer to the next report that can carry one.
    void Target(int id, int type, std::string_view listKey) {
        // Doubled braces are literal ones for fmt. Target(601, 5, "trns") fills in id 601, type 5
        // and a list "trns" that puts the current game into the category "insiders".
        engagement.AddCampaign(json::Parse(fmt::format(
            R"({{"id": {}, "what": {{"type": {}, "message": {{"text": {{
                 "group_id": "insiders", "{}": [{{"id": "{}", "cat": ["insiders"]}}]}}}}}}}})",
            id, type, listKey, Manager().GameID())));
    }

    std::vector<std::string> Names(std::string_view row) {
        std::vector<std::string> names;
        // Rows are addressed by index, as in "TournamentScrollItem[0]/name"; no rows give an empty
        // vector.
        for (int i = 0; i < Count(row); ++i) names.push_back(TextOf(fmt::format("{}[{}]/name", row, i)));
        return names;
    }

    sandbox::EngagementServer engagement{server};
};

TEST_F(HomeCampaigns, ACampaignBringsItsTournamentAndChallengeToTheOpenHomeTab) {
    SignInRegular();
    OpenPlatform();
    Rest();
    // Without this check the later Contains could pass on a row that was there before the
    // campaign.
    EXPECT_THAT(Names("TournamentScrollItem"), Not(Contains("Insiders' Regatta")));

    Target(601, 5, "trns");
    Target(602, 10, "chlgs");
    for (int launch = 0; launch < 2; ++launch) {
        Manager().OrvistanEvents().OnGameLaunched();
        Rest();
    }
    EXPECT_EQ(Top(), UserinterfaceType::eMainMenu);
    EXPECT_THAT(Names("TournamentScrollItem"), Contains("Insiders' Regatta"));
    Tap("MainMenuTournaments/challengesTab");
    Rest();
    EXPECT_THAT(Names("ChallengesScrollItem"), Contains("Insiders' Duel"));
}

// The home tab asks again only for a campaign of categories, and only once there are categories on either side.
TEST_F(HomeCampaigns, OnlyACategoryCampaignWithCategoriesAsksForTheListsAgain) {
    using enum OrvistanTragettingCampaign;
    SignInRegular();
    OpenPlatform();
    Rest();
    const auto asked = [&] { return server.Received(ServerMessageType::eGetAvailableChallengesForCategories).size(); };
    const auto arrive = [&](OrvistanTragettingCampaign kind) {
        // Opening the platform may have asked already, so what matters is growth of the count
        // during this call.
        const std::size_t before = asked();
        Stack().UpdateDisplayOfCurrentUI(CampaignReceivedInfo{kind});
        Rest();
        return asked() > before;
    };
    // No campaign has brought categories yet, so even the kinds that ask further down must stay
    // silent here.
    for (const auto kind : {eQuickSelectionPackCampaign, eExclusiveOfferPackCampaign, eAppendTournamentCampaign,
                            eReplaceTournamentCampaign, eFirstCashTournamentCampaign, eReplaceChallengeCampaign})
        EXPECT_FALSE(arrive(kind)) << static_cast<int>(kind);

    Target(601, 5, "trns");
    for (int launch = 0; launch < 2; ++launch) {
        Manager().OrvistanEvents().OnGameLaunched();
        Rest();
    }
    ASSERT_EQ(Top(), UserinterfaceType::eMainMenu);
    EXPECT_FALSE(arrive(eQuickSelectionPackCampaign));
    EXPECT_FALSE(arrive(eExclusiveOfferPackCampaign));
    // The same kind asked for nothing above; the categories delivered since then make the
    // difference.
    EXPECT_TRUE(arrive(eReplaceChallengeCampaign));
    EXPECT_TRUE(arrive(eAppendTournamentCampaign));
}

}  // namespace
}  // namespace wb::platform
