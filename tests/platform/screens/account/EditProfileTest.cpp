#include "engine/audio/Source.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/ui/host/Sounds.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

using sandbox::Fault;

class EditingTheProfile : public test::PhoneTest {
protected:
    void SetUp() override {
        PhoneTest::SetUp();
        server.ChangeSettings(json::Value::Object({{"name_change_limit", 2}}));
        Restart();
        SignIn({.name = "Asha"});
        RunFor(15);  // the notice of the SMS covers the top of the screen
        Open();
    }

    void Open() { Show(UserinterfaceType::eEditProfile); }
    bool IsOpen() { return Top() == UserinterfaceType::eEditProfile; }
    static const PlayerProfileInfo& Profile() { return *Host().PlayerProfile(); }
    static int NamesChanged() { return SDK().Campaigns().PlayerSaveDetail().TotalNumberNamesChanged(); }

    void TapAndRest(std::string_view path) {
        Tap(path);
        Rest();
    }

    void PickBirthDate(int yearsAgo) {
        TapAndRest("birthDate");
        Find<ui::DropDown>("DatePicker/year").SetIndex(yearsAgo);
        TapAndRest("DatePicker/ok");
    }

    /// Whether a tap sound is playing.
    static bool IsTapPlaying() {
        const Object& player = Sounds().Owner();
        for (int i = 0; i < player.ChildCount(); ++i) {
            const auto* source = player.Child(i).Get<audio::Source>();
            if (source && source->IsPlaying() && source->GetClip().Name() == "eButtonTap") return true;
        }
        return false;
    }

    /// That day in the phone's picker, which opens at today's date.
    void PickBirthDate(DateTime day) {
        TapAndRest("birthDate");
        const int firstYear = std::stoi(Find<ui::DropDown>("DatePicker/year").Options().at(0));
        Find<ui::DropDown>("DatePicker/year").SetIndex(firstYear - day.Year());
        Find<ui::DropDown>("DatePicker/month").SetIndex(day.Month() - 1);
        Find<ui::DropDown>("DatePicker/day").SetIndex(day.Day() - 1);
        TapAndRest("DatePicker/ok");
    }

    void PickPicture() {
        TapAndRest("upload");
        TapAndRest("PicturePicker/photo[0]");
    }
};

TEST_F(EditingTheProfile, SavesWhatWasEditedWithThePicture) {
    PickPicture();
    Tap("female");
    PickBirthDate(25);
    const std::string birthDate = TextOf("birthDate");
    TapAndRest("EditProfileUI/state");
    TapText("Bihar");
    Tap("done");
    Rest();
    Type("city", "Patna");
    Type("zipCode", "800001");
    Type("address", "1 Canal Road");
    TapAndRest("save");  // the address is still being edited

    EXPECT_FALSE(IsOpen());
    EXPECT_NE(Profile().PicURL(), "");
    EXPECT_EQ(Profile().Gender(), Gender::eFemale);
    EXPECT_EQ(Profile().State() + Profile().City() + Profile().ZipCode(), "BiharPatna800001");
    EXPECT_EQ(Profile().Address(), "1 Canal Road");
    EXPECT_EQ(Profile().Name(), "Asha");
    Open();
    EXPECT_EQ(TextOf("birthDate"), birthDate);
}

TEST_F(EditingTheProfile, OnlyARealNameChangeIsCounted) {
    Type("EditProfileUI/name", "Meera");
    Tap("city");
    Type("EditProfileUI/name", "Asha");
    TapAndRest("save");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(NamesChanged(), 0);

    for (const auto& [name, warning] : {std::pair{"Meera", FormatLocalized("name_change_desc", 1)},
                                        std::pair{"Tara", GetLocalizedString("name_last_change_desc")}}) {
        Open();
        Type("EditProfileUI/name", name);
        Tap("save");
        EXPECT_EQ(TextOf("nameAlert/description"), warning);
        TapAndRest("nameAlert/ok");
        EXPECT_EQ(Profile().Name(), name);
    }
    Open();
    EXPECT_FALSE(CanTap("EditProfileUI/name"));
}

// Whichever was checked last decides, so a good date frees the save while the postal code shows its message.
TEST_F(EditingTheProfile, TheLastCheckedDateOrPostalCodeDecidesTheSave) {
    Type("zipCode", "12345");
    Tap("save");
    EXPECT_FALSE(IsTapPlaying());  // the press that finds the code wrong saves nothing
    Rest();
    EXPECT_EQ(TextOf("zipCode"), GetLocalizedString("invalid_zip"));
    EXPECT_FALSE(CanTap("save"));
    // A held-back save shows its caption at a quarter and its own colour at half.
    EXPECT_EQ(PropertyOf("save", "disabledOpacity"), "0.25");
    EXPECT_EQ(PropertyOf("save", "disabledFillOpacity"), "0.5");
    PickBirthDate(30);
    EXPECT_TRUE(CanTap("save"));

    Tap("zipCode");
    EXPECT_EQ(TextOf("zipCode"), "");
    PickBirthDate(17);
    EXPECT_EQ(TextOf("birthDate"), GetLocalizedString("18_years_atleast"));
    EXPECT_FALSE(CanTap("save"));
    PickBirthDate(19);
    EXPECT_TRUE(CanTap("save"));
}

// Eighteen years are 6574 days, counted from the server's clock.
TEST_F(EditingTheProfile, ABirthDateIsRefusedUnderEighteenYearsOrInTheFuture) {
    const DateTime today = SDK().CurrentTime().Date();
    struct Case {
        int daysAgo;
        const char* refusal;  // none when the date is taken
    };
    for (const Case& each : {Case{6573, "18_years_atleast"}, Case{6574, nullptr}, Case{-1, "invalid_dob"}}) {
        SCOPED_TRACE(each.daysAgo);
        const DateTime day = today.AddDays(-each.daysAgo);
        PickBirthDate(day);
        EXPECT_EQ(TextOf("birthDate"), each.refusal ? GetLocalizedString(each.refusal) : day.ToString("dd/MM/yyyy"));
        EXPECT_EQ(CanTap("save"), each.refusal == nullptr);
    }
}

// The tap on the save ends the editing of the code, which must not cost a second tap.
TEST_F(EditingTheProfile, ACorrectedPostalCodeIsSavedAtTheFirstTap) {
    Type("zipCode", "40001");
    Tap("city");
    EXPECT_FALSE(CanTap("save"));
    Type("zipCode", "400001");
    TapAndRest("save");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Profile().ZipCode(), "400001");
}

TEST_F(EditingTheProfile, ARefusedSaveIsToldAndClosesTheScreen) {
    PickPicture();
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eUpdateProfilePhoto});
    Type("EditProfileUI/name", "Meera");
    TapAndRest("save");
    EXPECT_TRUE(Shows(GetLocalizedString("edit_prof_pic_failed")));

    RunFor(5);
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eEditProfileDetails});
    TapAndRest("nameAlert/ok");
    EXPECT_TRUE(Shows(GetLocalizedString("edit_prof_save_failed")));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(NamesChanged(), 0);
}

TEST_F(EditingTheProfile, TheAddressTakesNoThirdLineAtItsEndNorEmojiAndTheAboutKeepsTheEmojiThatCanBeDrawn) {
    ui::Field& address = Find<ui::Field>("address");
    for (const auto& [typed, kept] : {std::pair{"a\nb\n", "a\nb\n"},
                                      {"a\nb\n\n", "a\nb"},
                                      {"a\n\nb\nc", "a\n\nb\nc"},
                                      {"1 Canal Road 🏠", "1 Canal Road "}}) {
        address.SetText(typed);
        EXPECT_EQ(address.Text(), kept) << typed;
    }
    ui::Field& about = Find<ui::Field>("about");
    about.SetText("Fast 😀\U0001FC00");
    EXPECT_EQ(about.Text(), "Fast 😀");
}

TEST_F(EditingTheProfile, LeavingWithEditsAsksFirst) {
    TapAndRest("EditProfileUI/country");  // the country alone is no reason to ask
    TapText("India");
    Tap("done");
    Rest();
    EXPECT_EQ(TextOf("EditProfileUI/state"), "");
    Back();
    EXPECT_FALSE(IsOpen());
    EXPECT_NE(Top(), UserinterfaceType::eSimpleDialogUI);

    Open();
    Find<ui::Field>("address").SetText("a😀\nb\nc\n");
    EXPECT_EQ(Find<ui::Field>("address").Text(), "a\nb\nc");
    Type("city", "Pune");
    TapAndRest("EditProfileUI/back");
    TapAndRest("SimpleDialogUI/no");
    EXPECT_EQ(TextOf("city"), "Pune");
    Back();
    TapAndRest("SimpleDialogUI/yes");
    EXPECT_FALSE(IsOpen());

    Open();
    EXPECT_EQ(TextOf("city"), "");
    Back();
    EXPECT_FALSE(IsOpen());
}

using EditingWithoutAProfile = test::PhoneTest;

// Nothing is filled in before the player's profile has arrived, not even the country that stands in for none.
TEST_F(EditingWithoutAProfile, LeavesTheFormAsItIs) {
    ASSERT_EQ(Host().PlayerProfile(), nullptr);
    Show(UserinterfaceType::eEditProfile);
    EXPECT_EQ(Top(), UserinterfaceType::eEditProfile);
    EXPECT_EQ(TextOf("EditProfileUI/country"), "");
}

}  // namespace
}  // namespace wb::platform
