/*
 * Takes pictures of the friend lists, contacts, discovery, likes and profiles. ShootScreen and
 * ShootProfile open their screen anew in each language and then make the given taps, while
 * relations between accounts are set up on the server beforehand. Friendships, likes and the
 * phone's answer about contacts last through a test, so the empty and denied pictures come before
 * the filled ones.
 */
#include "tests/support/friends/FriendsTest.h"

namespace wb::test {
namespace {

class FriendsGallery : public FriendsTest {
protected:
    // Adds the number to a base, so 1 gives the phone number 919000000001.
    std::string Resident(int number) { return server.AccountOf(std::to_string(919'000'000'000 + number)); }

    void ShootScreen(const std::string& name, Screen screen, const std::vector<std::string>& taps = {}) {
        ShootInBothLanguages(name, [&] {
            Show(screen);
            // The taps are made in the order given, as a later path may exist only once an earlier
            // tap has opened its pop-up: "kind" comes before "OptionPopUp/option[1]".
            for (const std::string& path : taps) Choose(path);
        });
    }

    void ShootProfile(const std::string& name, const std::string& id, const std::vector<std::string>& taps = {}) {
        ShootInBothLanguages(name, [&] {
            ShowProfile(id);
            for (const std::string& path : taps) Choose(path);
        });
    }
};

TEST_F(FriendsGallery, FriendsAndContacts) {
    ShootScreen("FriendsAndContactsUI.empty", Screen::eFriendsAndContactsUI);
    ShootInBothLanguages("InviteContactUI.nobody", [&] {
        Show(Screen::eInviteContactUI);
        Type("InviteContactUI/search", "ma");
    });
    // Makes six friends, residents 4 to 9, after the empty list has been shot.
    for (int number = 4; number < 10; ++number) MakeFriends(me, Resident(number));
    ShootScreen("FriendsAndContactsUI", Screen::eFriendsAndContactsUI);

    // The phone keeps an answer, so each is given once and then shot in both languages.
    const auto answer = [&](const std::string& choice, bool again) {
        Show(Screen::eFriendsAndContactsUI);
        Choose("contactsTab");
        // After a first refusal the question does not come up with the tab alone, so it is asked
        // for again with the page's allow button.
        if (again) Choose("contactsPage/allow");
        ChooseText(choice);
        // Leaves the platform, so the picture that follows opens the screen afresh with the answer
        // already given.
        platform::Stack().LeavePlatform();
    };
    // The answers go from refusal to consent, and each picture shows the state left by the one
    // before it. The contacts and invitation pictures need the consent given last.
    answer("Deny", false);
    ShootScreen("FriendsAndContactsUI.denied", Screen::eFriendsAndContactsUI, {"contactsTab"});
    answer("Deny and don't ask again", true);
    ShootScreen("FriendsAndContactsUI.blocked", Screen::eFriendsAndContactsUI, {"contactsTab"});
    answer("Allow all", true);
    ShootScreen("FriendsAndContactsUI.contacts", Screen::eFriendsAndContactsUI, {"contactsTab"});
    ShootScreen("InviteContactUI", Screen::eInviteContactUI);
}

TEST_F(FriendsGallery, Discovery) {
    ShootScreen("FriendZoneUI", Screen::eFriendZoneUI);
    ShootScreen("FriendZoneUI.top", Screen::eFriendZoneUI, {"kind", "OptionPopUp/option[1]"});
    ShootScreen("FriendZoneUI.frequent", Screen::eFriendZoneUI, {"kind", "OptionPopUp/option[3]"});
}

TEST_F(FriendsGallery, Likes) {
    ShootScreen("RecentLikesUI.empty", Screen::eRecentLikers);
    // Eleven residents, 1 to 11, like the player; the next line returns the like of number 9, so
    // the list holds both kinds.
    for (int number = 1; number < 12; ++number) Relate(Resident(number), "like", me);
    Relate(me, "like", Resident(9));
    ShootScreen("RecentLikesUI", Screen::eRecentLikers);
}

TEST_F(FriendsGallery, Profile) {
    // The AdminPanel picture at the end taps FriendProfileUI/admin, which calls for an admin's
    // account.
    SignInAs({.name = "Moderator", .admin = true});
    MakeFriends(me, Resident(2));
    Relate(me, "like", Resident(2));
    ShootProfile("FriendProfileUI", Resident(1));
    ShootProfile("FriendProfileUI.friend", Resident(2));
    ShootProfile("FriendProfileUI.new", other);
    // The taps stop at the question and confirm nothing, so resident 2 is still a friend in the
    // picture after it.
    ShootProfile("RemoveFriendUI", Resident(2), {"FriendProfileUI/options", "OptionPopUp/option[2]"});
    ShootProfile("ProfileViewer", Resident(2), {"FriendProfileUI/picture"});
    ShootProfile("AdminPanel", Resident(1), {"FriendProfileUI/admin", "adminPanel/crossSelling", "adminPanel/abuse"});
}

TEST_F(FriendsGallery, HostileName) {
    // Mixes tags, Hindi, an emoji and a run of 120 wide letters. It is placed between single
    // quotes in the query below, so it must not contain one.
    const std::string name = "<size=400><sprite=1></color>राम 🎉 " + std::string(120, 'W');
    server.Query("UPDATE accounts SET name = '" + name + "', about = '<b>{0}</b> &amp;' WHERE id = '" + other + "'");
    // The like is what brings the renamed account into the second picture's list.
    Relate(other, "like", me);
    ShootProfile("FriendProfileUI.hostile", other, {"FriendProfileUI/options", "OptionPopUp/option[1]"});
    ShootScreen("RecentLikesUI.hostile", Screen::eRecentLikers);
}

}  // namespace
}  // namespace wb::test
