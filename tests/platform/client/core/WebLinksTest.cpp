/*
 * Checks the web links that the shipped texts and the settings hold. By default they point at the
 * test server, so the first two tests fetch the pages over HTTP and look at status and content.
 * The last test moves the links to another host through a single setting and compares only how the
 * addresses begin, without fetching them.
 */
#include <httplib.h>

#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "engine/text/Text.h"
#include "platform/client/core/config/LocalizationData.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

namespace settings = storage::settings;

/// The links that texts and settings hold.
constexpr const char* kLinkTexts[] = {"t_and_c_url",
                                      "p_policy_url",
                                      "wallet_contact_url",
                                      "mutiple_reg_contact_us_url",
                                      "rl_banner_url_trn",
                                      "rl_banner_url_profile",
                                      "rl_banner_url_quest",
                                      "rl_banner_url_promo_trn",
                                      "rl_banner_url_promo_result",
                                      "rl_banner_url_frnd_profile"};
// These are setting keys that settings::WebPage turns into full addresses, unlike the text keys
// above, which are looked up in a language's table.
constexpr const char* kLinkSettings[] = {"links.storePage", "links.share", "links.moreGames", "links.portal",
                                         "links.privacyPolicy"};

/// The first address of a `<link="...">` in a text.
std::string FirstLinkOf(const std::string& text) {
    // Group 0 is the captured address between the quotes, not the whole tag. A text without a link
    // gives an empty string, which then fails the prefix check of the caller.
    const auto found = text::Regex(R"re(<link="([^"]+)")re").Find(text);
    return found ? found->groups.at(0) : "";
}

class WebLinks : public test::ClientTest {
protected:
    // The client already knows the host and wants a path, so the server's base is cut off and
    // "/web/..." remains. The prefix check reports a link that leads anywhere else.
    httplib::Result Fetch(const std::string& address) {
        EXPECT_TRUE(address.starts_with(server.PlainUrl() + "/web/")) << address;
        return page.Get(address.substr(server.PlainUrl().size()));
    }

    // Members are initialised after the base class, so the inherited server is there to give its
    // address.
    httplib::Client page{server.PlainUrl()};
};

TEST_F(WebLinks, TheTermsAndTheWalletsContactOpenTheSandboxsPages) {
    struct Case {
        const char* language;
        const char* terms;
        const char* support;
    };
    for (const Case& each : {Case{"en", "Terms of Service", "Your account number is <b>1234</b>"},
                             Case{"hi", "सेवा की शर्तें", "आपका खाता नंबर <b>1234</b> है"}}) {
        SCOPED_TRACE(each.language);
        const LocalizationData texts = LocalizationData::Shipped(each.language);
        const auto terms = Fetch(FirstLinkOf(texts.GetLocalizedString("terms_of_service")));
        // The result is false when no response came, and it must not be dereferenced then.
        ASSERT_TRUE(terms);
        EXPECT_EQ(terms->status, 200);
        EXPECT_EQ(terms->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_TRUE(text::Contains(terms->body, std::string("<h1>") + each.terms + "</h1>"));
        EXPECT_TRUE(text::Contains(terms->body, std::string("<html lang=\"") + each.language + "\">"));

        // The number is formatted into the address and has to come back in the page's text, which
        // shows that the page reads it from the request.
        const auto support = Fetch(text::Format(texts.GetLocalizedString("wallet_contact_url"), "1234"));
        ASSERT_TRUE(support);
        EXPECT_EQ(support->status, 200);
        EXPECT_TRUE(text::Contains(support->body, each.support));
        EXPECT_TRUE(text::Contains(support->body, "mailto:" + settings::Text("links.supportMail")));
        EXPECT_FALSE(text::Contains(support->body, "{{"));
    }
}

TEST_F(WebLinks, EveryLinkIsAPageThatTheSandboxServes) {
    const LocalizationData english = LocalizationData::Shipped("en");
    const LocalizationData hindi = LocalizationData::Shipped("hi");
    // This text carries its address inside a link tag, so it has to be extracted. The texts in
    // kLinkTexts are whole addresses and go through Format instead, where "1" fills the account
    // number if there is one.
    std::vector<std::string> addresses = {FirstLinkOf(hindi.GetLocalizedString("terms_of_service"))};
    for (const char* key : kLinkTexts) {
        addresses.push_back(text::Format(english.GetLocalizedString(key), "1"));
        addresses.push_back(text::Format(hindi.GetLocalizedString(key), "1"));
    }
    for (const char* key : kLinkSettings) addresses.push_back(settings::WebPage(key));
    for (const std::string& address : addresses) {
        const auto answer = Fetch(address);
        ASSERT_TRUE(answer) << address;
        EXPECT_EQ(answer->status, 200) << address;
    }
    // Shows that the server does not answer 200 to every path, without which the loop above would
    // prove nothing.
    EXPECT_EQ(Fetch(server.PlainUrl() + "/web/no-such-page")->status, 404);
    EXPECT_EQ(Fetch(server.PlainUrl() + "/web/hi/footer")->status, 404);
    // The account decodes to "<b>". A valid number is shown in bold, as "<b>1234</b>", so the
    // missing tag means that neither the input nor an account line is written.
    EXPECT_FALSE(text::Contains(Fetch(server.PlainUrl() + "/web/support?account=%3Cb%3E")->body, "<b>"))
        << "an account that is not a plain number would be shown as markup";
}

TEST_F(WebLinks, OneSettingMovesThemAllToTheRealServers) {
    settings::Overrides real;
    // Set before a table is loaded or a setting is read, so every address below is built under the
    // new host. The slash that ends the expected prefix makes sure that the host name stops there.
    real.Set("links.webAddress", "https://www.operator.test");
    for (const std::string language : {"en", "hi"}) {
        const LocalizationData texts = LocalizationData::Shipped(language);
        EXPECT_TRUE(
            FirstLinkOf(texts.GetLocalizedString("terms_of_service")).starts_with("https://www.operator.test/"));
        for (const char* key : kLinkTexts) {
            EXPECT_TRUE(texts.GetLocalizedString(key).starts_with("https://www.operator.test/")) << key;
        }
    }
    for (const char* key : kLinkSettings) {
        EXPECT_TRUE(settings::WebPage(key).starts_with("https://www.operator.test/")) << key;
    }
    // The support page puts this value after "mailto:", so it has to be a bare mail address that
    // does not follow the web address.
    EXPECT_EQ(settings::Text("links.supportMail").find("://"), std::string::npos);
}

}  // namespace
}  // namespace wb::platform
