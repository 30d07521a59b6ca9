/*
 * Drives a form screen as a player would, by taps, keys and drags, and compares its events, texts
 * and places with what is expected. The fixture spawns the screen at launch, and View() looks up
 * its current view each time, so the tests still work after a restart. Input goes through the
 * window, so whatever covers or disables a control affects it here as well. Frames and time
 * advance only when a test asks, which is why many steps are followed by Frame or RunFor.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Rows.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/detail/Kit.h"
#include "engine/ui/detail/Node.h"
#include "engine/ui/detail/Surface.h"
#include "engine/ui/detail/ViewFiles.h"
#include "tests/engine/ui/TextRow.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts the clicks on its submit button, so a test can tell whether an input got through.
class FormScreen : public ui::Controller {
public:
    int submits = 0;

private:
    void Bind(ui::View& view) override {
        view.Button("submit").OnClick(this, [this] { ++submits; });
    }
};

class Views : public UiTest, public Tracked {
protected:
    void OnLaunched() override {
        UiTest::OnLaunched();
        // Spawned on each launch, so the handle points to the new screen after a restart. The
        // frame lets it be laid out before the test begins.
        form = Spawn<FormScreen>("Form");
        Frame();
    }

    ui::View View() const { return form->GetView(); }

    Handle<FormScreen> form;
};

TEST_F(Views, MistakesNameTheFileAndTheItem) {
    // Builds a matcher that wants both the name of the view's file and the given text in the
    // message.
    const auto fails = [](const char* text) {
        return ThrowsMessage<ui::ViewError>(AllOf(HasSubstr("FormScreen.qml"), HasSubstr(text)));
    };
    EXPECT_THAT([&] { View().Label("missing"); }, fails("\"missing\" is not there"));
    EXPECT_THAT([&] { View().Button("literal"); }, fails("\"literal\" is no Button"));
    EXPECT_THAT([&] { View().Item("literal").Set("colour", 1); }, fails("no property \"colour\""));
    EXPECT_THAT([&] { View().Item("literal").SetLook("gold"); }, fails("no state \"gold\""));
    EXPECT_THAT([] { ui::LoadView(Object::Create("x"), "Nowhere"); },
                ThrowsMessage<ui::ViewError>(HasSubstr("Nowhere")));
}

TEST_F(Views, ObjectsKeepTheirOwnFlagsUnderAHiddenParent) {
    EXPECT_FALSE(IsShown("yes"));
    View().Item("dialog").Show();
    EXPECT_EQ(VisibleText("dialog"), "Sure?\nYes\n");
    // Measured while "yes" is shown, to see later that the panel shrinks without it.
    const float height = View().Item("dialog/panel").Size().y;

    // The changes below are made while the whole screen is inactive, and have to hold once it is
    // active again.
    form->Owner().SetActive(false);
    View().Item("hint").Show();
    View().Item("yes").Hide();
    form->Owner().SetActive(true);
    EXPECT_EQ(VisibleText("dialog"), "Sure?\nHint\n");
    EXPECT_LT(View().Item("dialog/panel").Size().y, height);
}

TEST_F(Views, OnlyAShownEnabledUncoveredButtonTakesTapsAndItsKey) {
    // Measured once at the start, so the taps land on the same spot whatever state the button is
    // in.
    const Vec2 place = View().Item("submit").ScreenRect().Center();
    const auto submitsAfterTrying = [&] {
        TapAt(place);
        Key(input::Key::Space);
        // Returns the clicks since the last call and sets them back to 0. One tap and one key
        // press make 2.
        return std::exchange(form->submits, 0);
    };
    EXPECT_EQ(submitsAfterTrying(), 2);

    // Each obstacle is switched on by true and off by false. Taking it away has to bring back both
    // ways of pressing.
    const std::vector<std::function<void(bool)>> obstacles{
        [&](bool on) { View().Item("submit").SetInteractable(!on); },
        [&](bool on) { View().Item("dialog").SetVisible(on); },
        [&](bool on) { form->GetCanvas().SetEnabled(!on); },
        [&](bool on) { form->GetCanvas().SetTakesInput(!on); },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        EXPECT_FALSE(CanTap("submit"));
        EXPECT_EQ(submitsAfterTrying(), 0);
        obstacle(false);
        EXPECT_EQ(submitsAfterTrying(), 2);
    }
}

TEST_F(Views, TabAndSpaceOrEnterWorkTheControlsOfThePopUpOnly) {
    int agreed = 0;
    View().Button("yes").OnClick(this, [&] { ++agreed; });
    View().Item("dialog").Show();
    for (const input::Key key : {input::Key::Space, input::Key::Enter}) {
        SCOPED_TRACE(static_cast<int>(key));
        agreed = 0;
        // The second round shows that Tab comes back to the pop-up's control and does not move on
        // to the screen beneath it.
        for (int round = 0; round < 2; ++round) {
            Type("\t");
            Key(key);
        }
        EXPECT_EQ(agreed, 2);
        // The button must not stay down after its key was let go.
        EXPECT_FALSE(View().Button("yes").IsPressed());
        EXPECT_EQ(form->submits, 0);
    }
}

TEST_F(Views, AHeldButtonReportsLeavingAndLettingGo) {
    std::vector<std::string> events;
    ui::Button& submit = View().Button("submit");
    submit.Pressed.Add(this, [&](bool down) { events.push_back(down ? "down" : "up"); });
    submit.Exited.Add(this, [&] { events.push_back("exit"); });
    Tap("submit");
    Press("submit");
    EXPECT_TRUE(input::Pointer()->isOnControl);
    // Leaves the button while it is held: "exit" comes at once and "up" only at the release, and
    // no click follows. The one submit counted is from the tap before.
    MoveTo({5, 5});
    Release();
    EXPECT_THAT(events, ElementsAre("down", "up", "down", "exit", "up"));
    EXPECT_EQ(form->submits, 1);
}

// A control takes hover only while the pointer is over it, which must not cost a player the light on a button that
// shows or moves under a resting pointer.
TEST_F(Views, AButtonLightsUnderTheRestingPointerAsItShowsAndGoesDarkAsItHides) {
    std::vector<std::string> events;
    ui::Button& yes = View().Button("yes");
    yes.Hovered.Add(this, [&](bool on) { events.push_back(on ? "on" : "off"); });
    View().Item("dialog").Show();
    Frame();
    const QQuickItem& item = yes.Node().Item();
    const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
    // Qt measures y from the top, and MoveTo measures it from the bottom.
    MoveTo({center.x(), ui::detail::Surface::Current().height() - center.y()});
    // Qt hands out the hover of a still pointer as it draws, which a headless window does only when asked.
    View().Item("dialog").Hide();
    Frame();
    ui::detail::Surface::Current().Draw();
    View().Item("dialog").Show();
    Frame();
    ui::detail::Surface::Current().Draw();
    MoveTo({5, 5});
    EXPECT_THAT(events, ElementsAre("on", "off", "on", "off"));
}

TEST_F(Views, CanvasesStackBySortOrderAndAnOpaqueOneCoversTheScene) {
    auto& other = *form->Owner().Clone().Get<FormScreen>();
    other.Owner().SetName("Other");
    EXPECT_FALSE(IsShown("Form"));
    // The clone covers the form at first; the higher sort order brings the form to the front, so
    // it gets the tap.
    form->GetCanvas().SetSortOrder(301);
    Tap("submit");
    EXPECT_EQ(form->submits, 1);
    EXPECT_EQ(other.submits, 0);

    const auto& surface = ui::detail::Surface::Current();
    other.Owner().Destroy();
    Frame();
    EXPECT_TRUE(surface.IsBackdropCovered());
    // A canvas that lets something through no longer covers the scene, so the scene has to be
    // drawn.
    View().Root().SetAlpha(0.5f);
    EXPECT_FALSE(surface.IsBackdropCovered());
}

TEST_F(Views, ACoveredCanvasWaitsOutsideTheWindowUntilItShowsAgain) {
    auto& other = *form->Owner().Clone().Get<FormScreen>();
    other.Owner().SetName("Other");
    const auto isInWindow = [&] {
        // Canvases enter and leave the window as a frame runs, so one has to pass before asking.
        // An item outside the window has none.
        Frame();
        return other.GetView().Root().Node().Item().window() != nullptr;
    };
    form->GetCanvas().SetSortOrder(301);
    EXPECT_FALSE(isInWindow());
    // Hiding the front canvas, making it half transparent, or sorting the other one above it each
    // brings the other back. Undoing the first two sends it out again.
    form->Owner().SetActive(false);
    EXPECT_TRUE(isInWindow());
    form->Owner().SetActive(true);
    EXPECT_FALSE(isInWindow());
    View().Root().SetAlpha(0.5f);
    EXPECT_TRUE(isInWindow());
    View().Root().SetAlpha(1);
    EXPECT_FALSE(isInWindow());
    other.GetCanvas().SetSortOrder(302);
    EXPECT_TRUE(isInWindow());
}

TEST_F(Views, AFieldMayBeRewrittenFromItsOwnChangeEvent) {
    ui::Field& number = View().Field("number");
    std::vector<std::string> changes;
    number.Changed.Add(this, [&](const std::string& text) {
        changes.push_back(text);
        // Strips leading zeros. For a text of zeros alone the search finds nothing, and the
        // minimum turns that into the text's length, which leaves an empty text. The event comes
        // again for the rewritten text and ends there, because setting the same text raises none.
        number.SetText(text.substr(std::min(text.size(), text.find_first_not_of('0'))));
    });
    Type("number", "0x98");
    // "0" is reported and rewritten to "", the "x" is refused without an event, and the remaining
    // digits arrive one by one.
    EXPECT_THAT(changes, ElementsAre("0", "", "9", "98"));

    changes.clear();
    // The field already holds this text, so no event comes.
    number.SetText("98");
    number.SetText("07");
    EXPECT_THAT(changes, ElementsAre("07", "7"));
    Type("01234567890");
    // The typed digits follow the "7" that was there, and the field stops at ten characters.
    EXPECT_EQ(number.Text(), "7012345678");
}

TEST_F(Views, TypingStaysInTheFieldUntilItIsCovered) {
    int submitted = 0;
    View().Field("note").Submitted.Add(this, [&] { ++submitted; });
    Type("note", "a न😀");
    KeyDown(input::Key::Space);
    // The key writes a space into the field, so the game must not see it as held.
    EXPECT_FALSE(input::IsHeld(input::Key::Space));
    KeyUp(input::Key::Space);
    Type("more\n");
    // The space got in, while nothing of "more" did; the line break still submitted.
    EXPECT_EQ(TextOf("note"), "a न😀 ");
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(form->submits, 0);

    KeyDown(input::Key::Back);
    // Back is passed on even while a field is being typed in, so a screen can still be left.
    EXPECT_TRUE(input::WasPressed(input::Key::Back));

    View().Field("note").SetText("");
    // The dialog covers the field, which has to lose the keyboard: neither the letter nor the
    // submit may reach it.
    View().Item("dialog").Show();
    Frame();
    Type("x\n");
    EXPECT_EQ(TextOf("note"), "");
    EXPECT_EQ(submitted, 1);
}

TEST_F(Views, ChoicesRaiseTheirEventsFromThePlayerAndFromCode) {
    // Gathers the events of three controls in one list. The toggle adds 0 or 1, the slider 10 and
    // more, and the drop-down 20 and more, so the order across them can be checked too.
    std::vector<int> values;
    View().Toggle("terms").Changed.Add(this, [&](bool on) { values.push_back(on); });
    View().Slider("level").Changed.Add(this, [&](float level) { values.push_back(10 + static_cast<int>(level)); });
    ui::DropDown& state = View().DropDown("state");
    state.Changed.Add(this, [&](int index) { values.push_back(20 + index); });
    state.SetOptions({"Goa", "Kerala"});

    Tap("terms");
    // Already on after the tap, so this raises no event.
    View().Toggle("terms").SetOn(true);
    View().Toggle("terms").SetOn(false);
    const ui::Rect slider = View().Item("level").ScreenRect();
    // Just inside the right end, which gives the slider's value 3 and the entry 13.
    TapAt({slider.max.x - 3, slider.Center().y});
    Tap("state");
    // The open list of options keeps taps from the controls around it.
    EXPECT_FALSE(CanTap("submit"));
    TapText("Kerala");
    EXPECT_EQ(VisibleText("state"), "Kerala\n");
    state.SetIndex(0);
    EXPECT_THAT(values, ElementsAre(1, 0, 13, 21, 20));
    EXPECT_TRUE(CanTap("submit"));
}

TEST_F(Views, KeysFollowTheLanguageUntilTheControllerSetsAText) {
    std::string language = "en:";
    // Holds the language by reference, so the later change takes effect as soon as the texts are
    // asked for again.
    ui::SetTextProvider(ui::Theme::Platform, [&](std::string_view key) { return language + std::string(key); });
    EXPECT_EQ(TextOf("title"), "en:title_key");
    View().Label("literal").SetText("<b>mine</b>");
    language = "hi:";
    ui::RefreshTexts(ui::Theme::Platform);
    EXPECT_EQ(TextOf("title"), "hi:title_key");
    // A text set by the controller stays when the keys are looked up anew, and its tags are shown
    // as written.
    EXPECT_EQ(TextOf("literal"), "<b>mine</b>");
    // A name the theme does not have yields the default colour and no error.
    EXPECT_EQ(ui::ThemeColor(ui::Theme::Game, "text"), Color{});
    EXPECT_NE(ui::ThemeColor(ui::Theme::Game, "primary"), ui::ThemeColor(ui::Theme::Platform, "primary"));
}

TEST_F(Views, ARichLabelFollowsOnlyItsOwnLinks) {
    ui::Label& rich = View().Label("rich");
    std::vector<std::string> links;
    rich.LinkClicked.Add(this, [&](const std::string& link) { links.push_back(link); });
    const std::string link = R"(<link="https://example.org/?a=1&b=2">the terms of use</link>)";
    // The same words three times: as a real link, with the markup escaped, and as an HTML anchor.
    // Only the first may be followed, with the "&" in its address unchanged.
    for (const std::string& markup :
         {link, ui::EscapeRichText(link), std::string("<a href='x'>the terms of use</a>")}) {
        rich.SetText(markup);
        Tap("rich");
    }
    EXPECT_THAT(links, ElementsAre("https://example.org/?a=1&b=2"));
}

TEST_F(Views, RowsAreReusedOrderedAndScrolledTo) {
    ui::ScrollView& scroller = View().ScrollView("rows");
    ui::Rows<TextRow> rows(scroller);
    for (int i = 0; i < 20; ++i) rows.Next().text->SetText(fmt::format("Row {}", i));
    EXPECT_FALSE(Shows("Row 19"));
    // The row is out of sight, so reaching it scrolls the view to its end, where the position is
    // 0.
    Tap("TextRow[19]");
    EXPECT_EQ(rows[19].clicks, 1);
    EXPECT_NEAR(scroller.VerticalPosition(), 0, 0.001);

    scroller.ScrollToTop();
    Drag("rows", {0, 80});
    const float dragged = scroller.Scrolled().y;
    EXPECT_GT(dragged, 100);
    Scroll("rows", 1);
    EXPECT_GT(scroller.Scrolled().y, dragged + 100);
    // The drag began and ended on the rows without counting as a click on one.
    EXPECT_EQ(rows[1].clicks, 0);

    // Hidden rows stay as children, and Next hands them out again from the first one. That is why
    // there are still 20 children below although two more rows were asked for.
    rows.HideAll();
    rows.Next().text->SetText("A");
    rows.Next().text->SetText("B");
    // Changes the order on the screen but not the numbering: rows[1] is still "B" and now stands
    // above rows[0].
    rows[1].Owner().MoveToFirst();
    EXPECT_EQ(VisibleText("rows"), "B\nA\n");
    EXPECT_GT(rows[1].RootWidget().ScreenRect().min.y, rows[0].RootWidget().ScreenRect().max.y);
    EXPECT_EQ(scroller.Owner().ChildCount(), 20);
    scroller.RemoveChildren();
    Frame();
    EXPECT_EQ(VisibleText("rows"), "");
}

TEST_F(Views, ATemplateFillsAContainerAndItemsMoveBetweenParents) {
    // Filling a second time with fewer rows has to leave no third one behind.
    for (const int count : {3, 2}) {
        View().Template("line").Fill(View().Item("rows"), count, [](ui::View& row, int index) {
            row.Label("value").SetText(std::to_string(index));
        });
    }
    EXPECT_EQ(VisibleText("rows"), "0\n1\n");
    // Items inside a row belong to that row's own view and are not found through the screen's.
    EXPECT_FALSE(View().Has("value"));

    View().Item("submit").MoveInto(View().Item("dialog/panel"));
    // The button now belongs to the hidden dialog and is hidden with it.
    EXPECT_FALSE(IsShown("submit"));
    View().Item("dialog").Show();
    View().Item("submit").SetHeight(200);
    EXPECT_EQ(View().Item("submit").Size().y, 200);
    // The path to the item follows its new parent, and its click handler has moved along with it.
    Tap("dialog/submit");
    EXPECT_EQ(form->submits, 1);
}

TEST_F(Views, TweensMoveScaleAndFadeAnItemFromItsPlace) {
    // At this size one window pixel is two units of the layout, so the move by 20 and 100 shows as
    // 10 and 50 pixels.
    GetWindow().Resize(540, 960);
    ui::Widget& submit = View().Item("submit");
    const ui::Rect before = submit.ScreenRect();
    ui::Move(submit, {20, 100}, 0.2f);
    ui::Scale(submit, 0.5f, 0.2f);
    ui::Fade(submit, 0.25f, 0.2f);
    RunFor(0.3);
    EXPECT_LT(glm::distance(submit.ScreenRect().Center(), before.Center() + Vec2(10, 50)), 0.01f);
    // Scaling works from the centre, so the move and the scale can be checked apart from each
    // other.
    EXPECT_LT(glm::distance(submit.ScreenRect().Size(), before.Size() / 2.0f), 0.01f);
    EXPECT_FLOAT_EQ(submit.Alpha(), 0.25f);
}

TEST_F(Views, ASpinnerTurnsAtItsRateAndCarriesOnFromWhereItStopped) {
    ui::Widget& spinner = View().Item("spinner");
    const auto angle = [this] { return std::stod(PropertyOf("spinner", "angle")); };
    spinner.Show();
    RunFor(0.25);
    const double reached = angle();
    // A quarter of a second is half of that time, hence 135 degrees.
    EXPECT_NEAR(reached, -135, 15) << "270 degrees every half second, counterclockwise";

    spinner.Hide();
    // Had it kept turning while hidden, it would now be another 270 degrees on.
    RunFor(0.5);
    spinner.Show();
    EXPECT_NEAR(angle(), reached, 15) << "no jump back to the start";
    RunFor(0.25);
    EXPECT_NEAR(angle(), reached - 135, 15);
}

TEST_F(Views, APagerSnapsWrapsAndDoesNotClickWhatItDrags) {
    ui::Pager& pager = View().Pager("pager");
    std::vector<int> pages;
    std::vector<bool> touches;
    int clicks = 0;
    pager.Settled.Add(this, [&](int page) { pages.push_back(page); });
    pager.Touched.Add(this, [&](bool down) { touches.push_back(down); });
    View().Button("first").OnClick(this, [&] { ++clicks; });
    // From page 0 the first drag goes back and wraps round to page 2, the next two lead on to 0
    // and 1, and the short one falls back to 1. That last one is still reported as settled.
    for (const float distance : {150.0f, -150.0f, -150.0f, -40.0f}) {
        Drag("pager", {distance, 0});
        RunFor(1);
    }
    EXPECT_THAT(pages, ElementsAre(2, 0, 1, 1));
    EXPECT_THAT(touches, ElementsAre(true, false, true, false, true, false, true, false));
    EXPECT_EQ(VisibleText("pager"), "Page two\n");
    // The drags pass over a button, which must not take them for clicks.
    EXPECT_EQ(clicks, 0);
}

TEST_F(Views, ViewsNamedAheadAreCompiledOneAtATimeAndAnUnknownNameIsLeftToItsLoading) {
    auto& surface = ui::detail::Surface::Current();
    const std::string file = surface.Files().Find("ListScreen");
    // Makes sure that nothing compiled the view earlier, or the steps below would prove nothing.
    ASSERT_FALSE(surface.KitOf(ui::Theme::Platform).IsCompiled(file));
    ui::PrepareViews({"Nowhere", "ListScreen"});
    // The first turn is spent on the unknown name, which raises no error here and does not hold up
    // the view after it.
    surface.PrepareNextView();
    EXPECT_FALSE(surface.KitOf(ui::Theme::Platform).IsCompiled(file));
    surface.PrepareNextView();
    EXPECT_TRUE(surface.KitOf(ui::Theme::Platform).IsCompiled(file));
    surface.PrepareNextView();  // nothing is left

    EXPECT_THAT([] { ui::LoadView(Object::Create("x"), "Nowhere"); },
                ThrowsMessage<ui::ViewError>(HasSubstr("Nowhere")));
    EXPECT_TRUE(ui::LoadView(Object::Create("list"), "ListScreen").Has("list"));
}

TEST_F(Views, ASecondRunStartsAfresh) {
    Type("number", "12");
    // The new run must not keep the typed text, and the field has to take input again.
    Restart();
    EXPECT_EQ(TextOf("number"), "");
    Type("number", "34");
    EXPECT_EQ(TextOf("number"), "34");
    View().Item("dialog").Show();
    RunFor(1);
    // The place after the opening movement has ended, to compare the second opening with.
    const float rest = View().Item("yes").ScreenRect().min.y;
    View().Item("dialog").Hide();
    View().Item("dialog").Show();
    // Showing the dialog again has to start the movement from the beginning, below the resting
    // place, and 0.3 seconds later it has arrived exactly.
    EXPECT_LT(View().Item("yes").ScreenRect().min.y, rest);
    RunFor(0.3);
    EXPECT_EQ(View().Item("yes").ScreenRect().min.y, rest);
}

}  // namespace
}  // namespace wb::test
