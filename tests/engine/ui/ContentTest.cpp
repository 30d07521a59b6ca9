/*
 * Checks what the interface shows: rich text tags, picture files, and pictures, labels and layout
 * inside a real window. The first tests work on plain values, while the window tests load a view
 * and read back screen rectangles or pixels of a screenshot. Screen rectangles have y running
 * upwards and screenshots have it running downwards, so the pixel helpers flip it. The last test
 * drives the window's own loop, from minimising to quitting.
 */
#include <csignal>

#include "engine/ui/Picture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/detail/Surface.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

using ui::Picture;

TEST(RichText, OnlyOurOwnWellFormedTagsAreTaken) {
    // Known tags with valid values disappear, and so do stray closing ones. HTML, entities, and
    // tags with a bad value or no end stay as ordinary text.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>a</color><size=50>b<alpha=#88>c", "abc"},
        {"<color=\"yellow\">\na</color> <sprite=2> <b>b</b>", "\na  b"},
        {"•<indent=3.57%>a</indent><align=left><voffset=0.4em>b</voffset></align>", "•ab"},
        {"</color>a</size>", "a"},
        {"<img src=\"x\"> <i>a</i> &amp; 1 < 2 > 0", "<img src=\"x\"> <i>a</i> &amp; 1 < 2 > 0"},
        {"<color=#12>a<size=big>b<sprite=-1><size=", "<color=#12>a<size=big>b<sprite=-1><size="},
    };
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(ui::StripRichText(markup), plain);
        // Escaping has to make the whole markup literal, so stripping afterwards gives back
        // exactly what went in.
        EXPECT_EQ(ui::StripRichText(ui::EscapeRichText(markup)), markup);
    }
}

TEST(Pictures, SurviveEncodingAndResampling) {
    // Shrinks the width and stretches the height, so a mix-up of the two would show in the sizes
    // below.
    const Picture red = Picture::Filled(40, 20, {1, 0, 0}).Resampled(10, 30);
    for (const std::string& bytes : {red.EncodePng(), red.EncodeJpeg()}) {
        const Picture decoded = Picture::Decode(bytes);
        EXPECT_EQ(decoded.Width(), 10);
        EXPECT_EQ(decoded.Height(), 30);
        // JPEG loses a little, hence the tolerance. Red minus green is near 1 only if the colour
        // channels kept their order.
        EXPECT_NEAR(decoded.Pixel(5, 5).r - decoded.Pixel(5, 5).g, 1, 0.02);
    }
}

TEST(Pictures, DamagedOversizedAndOtherFormatsAreRefused) {
    const std::string png = Picture::Filled(64, 64, {}).EncodePng();
    std::string huge = Picture::Filled(8, 8, {}).EncodeJpeg();
    // In a JPEG the frame header's marker, length and precision take five bytes, and the height
    // and width follow with two each. The picture now claims 32,767 pixels each way while its data
    // is still that of an 8 by 8 one.
    huge.replace(huge.find("\xFF\xC0") + 5, 4, "\x7F\xFF\x7F\xFF");
    for (const std::string& bytes :
         {std::string(), png.substr(0, 40), huge, std::string("<svg width='9' height='9'/>")}) {
        EXPECT_FALSE(Picture::Decode(bytes));
    }
    // A picture's name must not lead out of the pictures' folder.
    EXPECT_FALSE(Picture::Named("../settings"));
}

using Windows = UiTest;

TEST_F(Windows, DrawsAControllersPictureRoundAndFallsBackToTheNamedOne) {
    ui::Image& avatar = ui::LoadView(Object::Create("Screen"), "PictureScreen").Image("avatar");
    // Takes a place as shares of the picture's rectangle, counted from its lower left corner, and
    // tells whether the window is red there.
    const auto redAt = [&](Vec2 share) {
        const ui::Rect rect = avatar.ScreenRect();
        const Vec2 point = rect.min + rect.Size() * share;
        return GetWindow().Screenshot().Pixel(point.x, GetWindow().Size().y - point.y).r > 0.95f;
    };
    avatar.SetPicture(Picture::Filled(300, 100, {1, 0, 0}));
    // The picture is cut to a circle: a point 0.4 from the centre lies inside the radius of 0.5,
    // while the corner point, about 0.64 away, lies outside.
    EXPECT_TRUE(redAt({0.5f, 0.9f}));
    EXPECT_FALSE(redAt({0.05f, 0.95f}));
    // Half filled means that the left half is drawn: 0.4 of the width is still red and 0.6 is not.
    avatar.SetFill(0.5f);
    EXPECT_TRUE(redAt({0.4f, 0.5f}));
    EXPECT_FALSE(redAt({0.6f, 0.5f}));
    // An empty picture brings back the one the view itself names.
    avatar.SetPicture({});
    EXPECT_EQ(avatar.GetPicture(), Picture::Named("avatar"));
    EXPECT_FALSE(redAt({0.4f, 0.5f}));
}

TEST_F(Windows, KeepsTheNumberOfAStepOnOneLineInANarrowLabel) {
    const ui::View view = ui::LoadView(Object::Create("Screen"), "StepsScreen");
    const auto height = [&](const std::string& number) {
        // If the number broke onto a line of its own, the label would be a line taller than
        // without a number.
        view.Label("steps").SetText("<align=left>" + number + ". <indent=3.57%> Allow it </indent></align>");
        return view.Item("steps").ScreenRect().Size().y;
    };
    EXPECT_NEAR(height("2"), height(""), 1);
}

TEST_F(Windows, APictureThatLeftTheWindowIsDrawnAgainWhenItComesBack) {
    ui::Image& avatar = ui::LoadView(Object::Create("Screen"), "PictureScreen").Image("avatar");
    const auto isRed = [&] {
        const Vec2 center = avatar.ScreenRect().min + avatar.ScreenRect().Size() * 0.5f;
        return GetWindow().Screenshot().Pixel(center.x, GetWindow().Size().y - center.y).r > 0.95f;
    };
    avatar.SetPicture(Picture::Filled(100, 100, {1, 0, 0}));
    ASSERT_TRUE(isRed());
    // Remembered first, because the parent can no longer be asked for once the picture is
    // detached.
    Object* page = avatar.Owner().Parent();
    // Keeping the local pose puts the picture back in the same place on the page later.
    avatar.Owner().SetParent(nullptr, Keep::LocalPose);
    EXPECT_FALSE(isRed());
    avatar.Owner().SetParent(page, Keep::LocalPose);
    EXPECT_TRUE(isRed());
}

TEST_F(Windows, APageStacksItsChildrenFromTheTopAndGivesSpareRoomToOneThatFills) {
    const ui::View view = ui::LoadView(Object::Create("Screen"), "PictureScreen");
    const float headerBottom = view.Item("back").ScreenRect().min.y;
    // The y axis points up, so the top of the first child is its max.y, which should lie just
    // under the header.
    EXPECT_NEAR(view.Item("avatar").ScreenRect().max.y, headerBottom, 15);

    view.Item("avatar").Hide();
    view.Item("slot").Show();
    // The window's bottom is at 0, so the header's lower edge is also the height of the room below
    // it, and the filling child takes nearly all of it.
    EXPECT_NEAR(view.Item("slot").ScreenRect().Size().y, headerBottom, 30);
}

TEST_F(Windows, OpensOnlyWebAndMailAddresses) {
    for (const char* address : {"https://example.org/a", "file:///etc/passwd", "/bin/sh", "mailto:a@example.org"}) {
        GetWindow().OpenLink(address);
    }
    EXPECT_THAT(openedLinks, testing::ElementsAre("https://example.org/a", "mailto:a@example.org"));
}

// Leads the run through its whole course: it minimises the window, restores it when told of the
// background, and ends the run with a signal when the foreground returns.
class Lifecycle : public Component {
public:
    std::vector<std::string> events;

private:
    void OnStart() override {
        CallLater("Minimise", 0.01f, [] { ui::detail::Surface::Current().setWindowStates(Qt::WindowMinimized); });
    }
    void OnBackground() override {
        events.push_back("background");
        ui::detail::Surface::Current().setWindowStates(Qt::WindowNoState);
    }
    void OnForeground() override {
        // Ignores a foreground report that comes before any background, which would otherwise
        // raise the signal too early.
        if (events.empty()) return;
        events.push_back("foreground");
        std::raise(SIGTERM);
    }
};

TEST_F(Windows, MinimisingIsTheBackgroundAndASignalOrClosingEndsTheRun) {
    const auto& lifecycle = Spawn<Lifecycle>();
    GetWindow().Run();
    EXPECT_THAT(lifecycle.events, testing::ElementsAre("background", "foreground"));

    // Posted before Run, because Run does not return until the loop quits. The first run ended
    // through the signal; this one ends through the closing of the window.
    Loop::Post([] { ui::detail::Surface::Current().close(); });
    GetWindow().Run();
    EXPECT_TRUE(Loop::Current().IsQuitRequested());
}

}  // namespace
}  // namespace wb::test
