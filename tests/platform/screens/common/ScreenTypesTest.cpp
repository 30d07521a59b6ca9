/*
 * Pins the number of each listed screen type to the class that the stack's registry gives for it.
 * One table drives a single loop: a number is cast to the enum and looked up in the registry, then
 * the class is built by name so that the live component can be asked for its own type and pop-up
 * flag. Lookup and component thus have to agree with the table and with each other.
 */
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using ScreenTypes = test::PlatformTest;

struct ScreenRow {
    // Raw number of the enumerator, written out so that renumbering the enum makes the table
    // disagree.
    int value;
    const char* className;  // empty where no screen answers to the value
    // Compared with what the built component reports; unused in a row with an empty class name.
    bool isPopUp;
};

TEST_F(ScreenTypes, EachTypeHasItsOneScreenClassAndKeepsItsNumber) {
    // A new screen type needs a row here to be covered. Values 37 and 42 have no row, so the loop
    // says nothing about them; 0, 14 and 69 have one and must have a name but no class.
    const ScreenRow rows[] = {
        {0, "", false},
        {1, "MainMenu", false},
        {2, "TournamentDetailsUI", false},
        {3, "RegistrationLoginScreen", false},
        {4, "EntryConfirmationUI", true},
        {5, "TournamentResultUI", false},
        {6, "TournamentFinishUI", false},
        {7, "TournamentPrizeBreakupUI", false},
        {8, "TournamentGlobalLeaderboardUI", false},
        {9, "NoNetworkSDKUI", true},
        {10, "SessionExpiredSDKUI", true},
        {11, "EditProfileUI", false},
        {12, "DropDownUI", true},
        {13, "TournamentChatUI", true},
        {14, "", false},
        {15, "TasksUI", false},
        {16, "AddCashUI", false},
        {17, "WithdrawCashUI", false},
        {18, "ChatRulesUI", false},
        {19, "TransactionUI", false},
        {20, "RewardsEarnedUI", true},
        {21, "TransactionInfoUI", false},
        {22, "SimpleDialogUI", true},
        {23, "KYCSubmissionUI", false},
        {24, "KYCStatusUI", false},
        {25, "WithdrawalStatusUI", false},
        {26, "PromoUI", true},
        {27, "TournamentResultUIFromHistory", false},
        {28, "FriendProfileUI", false},
        {29, "ReferAndEarnUI", false},
        {30, "InviteContactUI", false},
        {31, "GlobalChatUI", false},
        {32, "RemoveFriendUI", true},
        {33, "OptionPopUp", true},
        {34, "PermissionUI", false},
        {35, "PaymentStatusUI", false},
        {36, "FriendZoneUI", false},
        {38, "ServerUnderMaintanceUI", true},
        {39, "AnnouncementUI", false},
        {40, "OfficialUI", true},
        {41, "BanUI", false},
        {43, "ChallengeMatchUI", false},
        {44, "ChallengeResultUI", false},
        {45, "EntryConfirmationChallengeUI", true},
        {46, "AboutTheGameUI", true},
        {47, "CashPromptUI", true},
        {48, "YoutubeSpecialCodeUI", true},
        {49, "ProfileViewer", true},
        {50, "MyCouponsUI", false},
        {51, "CouponDetailsUI", true},
        {52, "SelectCouponsUI", false},
        {53, "FavouriteGamesPanelUI", false},
        {54, "FirstCashTournamentUI", false},
        {55, "FirstCouponCollectionUI", true},
        {56, "RecentLikesUI", false},
        {57, "FeedBackUI", true},
        {58, "ChatThreadUI", false},
        {59, "PersonalChatUI", false},
        {60, "StrangerThreadUI", false},
        {61, "MegaContestInfoUI", true},
        {62, "AboutTicketUI", true},
        {63, "KYCSelectionUI", false},
        {64, "BattleZoneAllGamesUI", false},
        {65, "BattleZoneNewFeesUI", false},
        {66, "SpecialOfferUI", true},
        {67, "PlazoroIntroUI", true},
        {68, "FriendsAndContactsUI", false},
        {69, "", false},
    };
    for (const ScreenRow& row : rows) {
        const auto type = static_cast<UserinterfaceType>(row.value);
        SCOPED_TRACE(Name(type));
        // Even a value without a class needs a name. An ASSERT leaves the whole test, so the rows
        // after a failing one go unchecked.
        ASSERT_NE(Name(type), "") << row.value;
        EXPECT_EQ(Stack().Registry().ClassOf(type), row.className);
        if (*row.className == 0) continue;

        Object& holder = Object::Create(row.className);
        // Switched off before the screen is added, so the component joins an inactive object and
        // is questioned there without being opened through the stack.
        holder.SetActive(false);
        const auto* screen = dynamic_cast<ISDKUserInterface*>(holder.AddNamed(row.className));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->UIType(), type);
        EXPECT_EQ(screen->IsPopUp(), row.isPopUp);
        // Removed within the same pass, so that the holders don't pile up during the loop.
        holder.DestroyNow();
    }
    // Notifier types are a separate enum that the same registry resolves.
    EXPECT_EQ(Stack().Registry().ClassOf(UserinterfaceNotifierType::eChallengeNotifierUI), "ChallengeNotifierUI");
}

}  // namespace
}  // namespace wb::platform
