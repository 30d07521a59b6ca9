/*
 * Takes pictures of the platform's dialogs: network and server trouble, bans, choices and
 * information pages. Most are opened directly with a payload, through Take when one payload serves
 * both languages and through TakeLocalized when its strings must follow the language. The ban and
 * key tests also bring the client into the matching state first, by changing the server or the
 * settings and then making a request.
 */
#include "platform/client/core/config/SettingsTables.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/ui/host/Texts.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

class DialogShots : public test::PlatformTest {
protected:
    void Take(const std::string& name, UserinterfaceType type, const Payload& data = 0) {
        ShootInBothLanguages(name, [&] { Show(type, data); });
        // Lets the screen come to rest after the last picture too, before the caller changes
        // anything for the next one.
        Rest();
    }

    /// For the texts that an opener looks up in the language of the moment.
    void TakeLocalized(const std::string& name, UserinterfaceType type, const std::function<Payload()>& data) {
        // Calls data once per pass, inside the callback; a payload built by the caller would carry
        // the same strings into both pictures.
        ShootInBothLanguages(name, [&] { Show(type, data()); });
        Rest();
    }
};

TEST_F(DialogShots, Trouble) {
    Take("NoNetworkSDKUI", eNoNetworkDialog);
    Take("SessionExpiredSDKUI", eSessionExpiredDialog);
    // With a time 95 minutes ahead the dialog has an end to count towards; the next picture leaves
    // the time out.
    Take("ServerUnderMaintanceUI", eServerMaintenance, MaintenanceUIData{true, SDK().CurrentTime().AddMinutes(95)});
    Take("ServerUnderMaintanceUI.down", eServerMaintenance, MaintenanceUIData{true});

    // The dialogs above are shot before any sign-in, but a ban needs an account to fall on.
    const std::string player = SignIn();
    for (const BanType ban : {BanType::eTemporaryGameBan, BanType::ePermanentGameBan}) {
        server.Ban(player, static_cast<int>(ban));
        // The ban is set on the server, so the client has to make a request to meet it, and Settle
        // lets the answer arrive before the dialog is shot.
        Host().GetBalanceInfo();
        Settle();
        Take(ban == BanType::eTemporaryGameBan ? "BanUI" : "BanUI.permanent", eBanUI,
             BanUIData{TimeSpan::FromHours(23.5), ban});
    }
}

TEST_F(DialogShots, AServerWithAnotherKey) {
    // Set before the restart, so that the client that comes up has this key when it asks for the
    // balance.
    settings.Set("platform.pinnedKey", "00");
    Restart();
    Host().GetBalanceInfo();
    Settle();
    Take("NoNetworkSDKUI.untrusted", eNoNetworkDialog);
}

TEST_F(DialogShots, Choices) {
    const BasicGameDetails game = *Host().GameDetail();
    TakeLocalized("SimpleDialogUI", eSimpleDialogUI, []() -> Payload {
        // The strings are looked up here, inside the function, and not captured from outside, so
        // each pass gets them in its own language.
        return SimpleDialogUIData{-1,
                                  GetLocalizedString("edit_prof_exit_header"),
                                  GetLocalizedString("edit_prof_exit_desc"),
                                  GetLocalizedString("edit_prof_exit_yes"),
                                  GetLocalizedString("edit_prof_exit_no"),
                                  true};
    });
    TakeLocalized("OptionPopUp", eOptionPopUp, []() -> Payload {
        return std::vector<OptionPopupBlockData>{
            {GetLocalizedString("report")}, {GetLocalizedString("block")}, {GetLocalizedString("unfrnd"), true}};
    });
    TakeLocalized("DropDownUI", eDropDownUI, []() -> Payload {
        // Only the category is translated; the options are the same in both pictures. The name
        // holder matches one of them, Goa.
        return DropDownDataStrings{
            .mCategory = GetLocalizedString("state"),
            .mOptions = {"Bihar", "Delhi", "Goa", "Gujarat", "Haryana", "Karnataka", "Kerala", "Maharashtra", "Punjab"},
            .mNameHolder = "Goa"};
    });
    // Take is enough here, since the payload holds the game's own name and icon and no string
    // looked up by key.
    Take("FeedBackUI", eFeedBack, FeedBackGameDetails{game.GameName(), game.GameIconHash(), game.GameIconLink()});
}

TEST_F(DialogShots, Information) {
    SignIn();
    // The times are seconds on the server's clock, written as text: the first item is from now and
    // the second from 86,400 seconds, one day, earlier.
    const std::vector<AnnouncementInfo> news{
        {"Mega Sunday is here", "Bring your gold tickets: the biggest prize pool of the month opens at noon.",
         std::to_string(server.Now())},
        {"Faster withdrawals", "Verified players now get their winnings within minutes.",
         std::to_string(server.Now() - 86'400)}};
    Take("OfficialUI", eOfficialsUI, OfficialUIData{"Wake Blitz Support"});
    Take("AboutTheGameUI", eAboutGameUI);
    Take("AboutTicketUI", eAboutTickets);
    Take("AnnouncementUI", eAnnouncementUI, news);
    Take("PermissionUI", ePermissionUI, PermissionData{PermissionType::ePhoneContacts, true});
    Take("CashPromptUI", eCashPrompt);
    Take("PlazoroIntroUI", ePlazoroIntro);
}

}  // namespace
}  // namespace wb::platform
