/*
 * Plays the race and menu audio prefabs headlessly and checks which clips can be heard as effects
 * are asked for, obstacles are hit, scenes change, fades run and stored switches are read. The
 * fixture puts one prefab in place at a time and reduces the sources below its manager to a list
 * of clip names, which the tests compare whole, so an extra sound fails as surely as a missing
 * one. Enter must come first, since the other helpers go through the manager handle. Scene and
 * player-lost changes are checked after a frame has passed, while Reset is also checked without
 * one.
 */
#include "game/race/audio/AudioManager.h"

#include "engine/audio/Source.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Preferences.h"
#include "game/race/audio/AudioSourceComponent.h"
#include "game/race/audio/AudioUtility.h"
#include "game/race/obstacles/Obstacles.h"
#include "game/race/session/GameController.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using eScene = AudioManager::eScene;

class GameAudio : public test::HeadlessTest {
protected:
    // The old manager is destroyed at once, before the new one is made, so two prefabs never sound
    // together. The handle is empty on the first call of a test, which skips that step. The
    // closing Frame lets the new objects run once before a test looks at them.
    void Enter(const std::string& sceneAudio) {
        if (manager) manager->Owner().DestroyNow();
        manager = Template("Prefabs/Audio/" + sceneAudio).Instantiate().Get<AudioManager>();
        Frame();
    }

    // The name is that of an object under the manager. It has to exist there, because the result
    // of the search is dereferenced unchecked.
    AudioSourceComponent& Sound(std::string_view name) {
        return *manager->Owner().Find(name)->Get<AudioSourceComponent>();
    }

    // Gives clip names, not object names. A source that plays at volume 0 or muted is left out, so
    // tests that care about playing as such ask the source itself. Sources outside the manager's
    // object are not seen.
    std::vector<std::string> Audible() {
        std::vector<std::string> names;
        for (const audio::Source* source : manager->Owner().AllInChildren<audio::Source>()) {
            if (source->IsPlaying() && !source->IsMuted() && source->Volume() > 0) {
                names.push_back(source->GetClip().Name());
            }
        }
        return names;
    }

    Handle<AudioManager> manager;
};

TEST_F(GameAudio, TheRaceHasEverySoundThatIsAskedFor) {
    // There is nothing to assert here; the check is that the call returns.
    AudioManager::PlaySFX("Button");  // no manager yet
    Enter("RaceAudio");
    // With the music stopped, the lists below hold effects only.
    manager->StopAllMusicSources();
    for (const char* name :
         {"Button", "RockHit", "BoxExplosion", "ContainerHit", "BoatHit", "CoinGrab", "WaterSplash", "Powerup"}) {
        AudioManager::PlaySFX(name);
        EXPECT_THAT(Audible(), ElementsAre(name));
        // Without this the effect just played would still be listed beside the next one.
        manager->StopAllSFXSources();
    }
    // Three requests that must stay silent: Button is held by m_playAudio, coingrab differs in
    // case from CoinGrab, and MainMenuBG is music, not an effect.
    Sound("Button").m_playAudio = true;
    for (const char* name : {"Button", "coingrab", "MainMenuBG"}) AudioManager::PlaySFX(name);
    EXPECT_THAT(Audible(), IsEmpty());
}

// An obstacle sounds each time the player's jet ski starts touching it, and for nothing else. The box looks at the
// touching body's object (the jet ski itself), the others at the touching collider's own object.
TEST_F(GameAudio, EachObstacleSoundsItsHitWheneverThePlayerRunsIntoIt) {
    Enter("RaceAudio");
    manager->StopAllMusicSources();
    // The root carries the Player tag and the body. Hull is untagged and has no body of its own,
    // so a contact with it passes the test on the body's object and fails the one on the
    // collider's own object.
    Object& ski = Template::Define("Ski", R"({ "tag": "Player", "position": [0, 500, 0],
        "components": [{ "type": "SphereCollider" }, { "type": "Body", "gravity": false }],
        "children": [{ "name": "Hull", "components": [{ "type": "SphereCollider" }] }] })")
                      .Instantiate();
    // The reverse of the ski: Decoy is tagged Player but hangs on a body whose object is tagged
    // Bomb, so only the test on the collider's own object would accept it.
    Object& bomb = Template::Define("Bomb", R"({ "tag": "Bomb", "position": [0, 600, 0],
        "components": [{ "type": "SphereCollider" }, { "type": "Body", "gravity": false }],
        "children": [{ "name": "Decoy", "tag": "Player", "components": [{ "type": "SphereCollider" }] }] })")
                       .Instantiate();
    auto& skiCollider = *ski.Get<physics::Collider>();
    auto& hullCollider = *ski.Find("Hull")->Get<physics::Collider>();
    auto& bombCollider = *bomb.Get<physics::Collider>();
    auto& decoyCollider = *bomb.Find("Decoy")->Get<physics::Collider>();  // tagged, on another body
    const struct {
        const char* component;
        const char* sound;
        bool byTheBody;  // judged by the tag of the touching body's object
    } obstacles[] = {{"Rock", "RockHit", false},       {"WoodBarrel", "RockHit", false},
                     {"CanalWall", "RockHit", false},  {"MetalContainer", "ContainerHit", false},
                     {"BoatScript", "BoatHit", false}, {"BoxObstacle", "BoxExplosion", true}};
    for (float x = 0; const auto& each : obstacles) {
        SCOPED_TRACE(each.component);
        // The increment runs before the value is written, so the obstacles stand at x 10, 20 and
        // so on up to 60.
        Object& obstacle = Template::Define(each.component, fmt::format(R"({{ "position": [{}, 700, 0],
            "components": [{{ "type": "{}" }}, {{ "type": "BoxCollider" }}] }})",
                                                                        x += 10, each.component))
                               .Instantiate();
        auto& own = *obstacle.Get<physics::Collider>();
        // Contacts are handed to the listener directly, so no physics step has to bring the
        // objects together.
        auto& listener = *obstacle.Get<physics::ContactListener>();
        // The bomb's root collider fails both tests, whichever one the obstacle uses.
        listener.OnContactBegan({own, bombCollider});
        EXPECT_THAT(Audible(), IsEmpty());
        // Each obstacle gets the collider that only the other rule would accept: Decoy for the
        // box, Hull for the rest.
        listener.OnContactBegan({own, each.byTheBody ? decoyCollider : hullCollider});
        EXPECT_THAT(Audible(), IsEmpty()) << "a collider judged by the wrong object";
        // The second contact shows that a hit does not use up the sound.
        for (int contact = 0; contact < 2; ++contact) {
            // The box gets the untagged Hull, which it can accept only through the body's object.
            listener.OnContactBegan({own, each.byTheBody ? hullCollider : skiCollider});
            EXPECT_THAT(Audible(), ElementsAre(each.sound)) << "contact " << contact;
            manager->StopAllSFXSources();
        }
        obstacle.DestroyNow();
    }
}

// A box that breaks apart is silent until it is gone, and a box switched on again is whole and sounds again.
TEST_F(GameAudio, ABoxIsSilentWhileItBreaksApartAndWholeWhenSwitchedOnAgain) {
    Enter("RaceAudio");
    manager->StopAllMusicSources();
    Object& ski = Template::Define("Ski", R"({ "tag": "Player", "position": [0, 500, 0],
        "components": [{ "type": "SphereCollider" }, { "type": "Body", "gravity": false }] })")
                      .Instantiate();
    Object& box = Template::Define("Box", R"({ "position": [0, 700, 0],
        "components": [{ "type": "BoxObstacle" }, { "type": "BoxCollider" }] })")
                      .Instantiate();
    auto& obstacle = *box.Get<BoxObstacle>();
    // The same contact is passed in each time, so the different results come from the state of the
    // box alone.
    const physics::Contact contact{*box.Get<physics::Collider>(), *ski.Get<physics::Collider>()};
    obstacle.BreakApart(box.Position());
    obstacle.OnContactBegan(contact);
    EXPECT_THAT(Audible(), IsEmpty());
    // By 2.1 seconds the break-up has run its course and the box has switched itself off.
    RunFor(2.1);
    EXPECT_FALSE(box.IsActive());

    box.SetActive(true);
    obstacle.OnContactBegan(contact);
    EXPECT_THAT(Audible(), ElementsAre("BoxExplosion"));
    manager->StopAllSFXSources();
    obstacle.BreakApart(box.Position());
    // No frame passes between the break and the switch-off, so the break-up is cut short.
    // Switching on again must still clear it, or the box would stay silent for good.
    box.SetActive(false);
    box.SetActive(true);
    obstacle.OnContactBegan(contact);
    EXPECT_THAT(Audible(), ElementsAre("BoxExplosion")) << "switched off while breaking apart";
}

TEST_F(GameAudio, SoundIsOnAtFirstLaunchAndThenKeepsThePlayersChoice) {
    Enter("MenuAudio");
    EXPECT_THAT(Audible(), ElementsAre("MainMenuBG"));
    EXPECT_EQ(storage::prefs::GetInt("FirstTimeLoading"), 1);
    // The volume is noted rather than assumed to be 1, to show further down that switching music
    // back on restores the source's own level.
    const float ownVolume = Sound("MainMenuBG").GetCurrentVolume();

    storage::prefs::SetInt("MUSICSTATUS", 0);
    // The stored values outlive the restart, so the new manager finds the music switched off and
    // must not fall back to first-launch settings.
    Restart();
    Enter("MenuAudio");
    AudioManager::PlaySFX("Button");
    EXPECT_THAT(Audible(), ElementsAre("Button"));

    // The switches are swapped: the menu music comes back without being asked for, and Button,
    // started just before, drops out because its volume is now 0.
    AudioManager::SetMusicVolume(1);
    AudioManager::SetSFXVolume(0);
    EXPECT_THAT(Audible(), ElementsAre("MainMenuBG"));
    EXPECT_EQ(Sound("MainMenuBG").GetCurrentVolume(), ownVolume);
}

TEST_F(GameAudio, MusicFollowsTheRaceFromStartToRestart) {
    // With time standing still, the race music must not start on the frame that Enter runs.
    Time::SetScale(0);
    Enter("RaceAudio");
    EXPECT_THAT(Audible(), IsEmpty());
    Time::SetScale(1);
    // The second round starts from what Reset left behind, so state left over from the first would
    // show.
    for (int run = 0; run < 2; ++run) {
        Frame();
        EXPECT_THAT(Audible(), ElementsAre("BgScore_High"));

        GameController::OnPlayerDead.Raise();
        Frame();
        EXPECT_THAT(Audible(), ElementsAre("PlayerLoose"));

        manager->SetCurrentScene(eScene::Result);
        Frame();
        EXPECT_THAT(Audible(), ElementsAre("MainMenuBG"));

        // From the result scene, Reset starts the race music within the call, with no frame
        // needed.
        manager->Reset();
        EXPECT_THAT(Audible(), ElementsAre("BgScore_High"));
    }
}

TEST_F(GameAudio, FadesRunInGameTimeAndTheFadedOutSourceStops) {
    Enter("RaceAudio");
    // The race music fades in from volume 0 while the named source fades out, so at the outset
    // only the latter is audible.
    manager->FadeInFadeOutAudio(Sound("MainMenuBG"));
    EXPECT_THAT(Audible(), ElementsAre("MainMenuBG"));
    RunFor(0.75);
    Time::SetScale(0);
    // Two seconds at time scale 0 add nothing to the fade. Both volumes still stand near the
    // middle, where 0.75 seconds of game time brought them; a fade on real time would be over.
    RunFor(2);
    EXPECT_NEAR(Sound("BgScore_High").GetCurrentVolume(), 0.5f, 0.05f);
    EXPECT_NEAR(Sound("MainMenuBG").GetCurrentVolume(), 0.5f, 0.05f);
    Time::SetScale(1);
    // This makes 1.75 seconds of game time, which is past the end of the fade.
    RunFor(1);
    EXPECT_EQ(Sound("BgScore_High").GetCurrentVolume(), 1);
    EXPECT_FALSE(Sound("MainMenuBG").Source()->IsPlaying());

    storage::prefs::SetInt("MUSICSTATUS", 0);
    // A fresh manager is entered so that the switch just stored is read.
    Enter("RaceAudio");
    manager->FadeInFadeOutAudio(Sound("MainMenuBG"));
    RunFor(0.75);
    EXPECT_THAT(Audible(), IsEmpty()) << "a fade must not bring back music that is switched off";
}

TEST_F(GameAudio, FadeCurvesAreShapedToTheMusicVolumeWithTheirSlopesScaledUnclamped) {
    const anim::Curve stored({{.time = 0, .value = 0.2f, .inTangent = 5, .outTangent = 2},
                              {.time = 1, .value = 0.7f, .inTangent = 3, .outTangent = 4}});
    // A volume of 2 lies above the range on purpose. The last value stops at 1, but the slopes
    // between the keys double in full, 2 to 4 and 3 to 6. The first value and the two outer
    // slopes, 5 and 4, stay as they were.
    anim::Curve fadeIn = stored;
    AudioUtility::SetFadeInCurve(2, fadeIn);
    ASSERT_EQ(fadeIn.Keys().size(), 2u);
    EXPECT_EQ(fadeIn.Keys()[0].value, 0.2f);
    EXPECT_EQ(fadeIn.Keys()[0].inTangent, 5);
    EXPECT_EQ(fadeIn.Keys()[0].outTangent, 4);
    EXPECT_EQ(fadeIn.Keys()[1].value, 1);
    EXPECT_EQ(fadeIn.Keys()[1].inTangent, 6);
    EXPECT_EQ(fadeIn.Keys()[1].outTangent, 4);

    // For a fade-out it is the first value that takes the volume, here 0, and the last keeps its
    // 0.7. Both inner slopes are multiplied by 0.
    anim::Curve fadeOut = stored;
    AudioUtility::SetFadeOutCurve(0, fadeOut);
    ASSERT_EQ(fadeOut.Keys().size(), 2u);
    EXPECT_EQ(fadeOut.Keys()[0].value, 0);
    EXPECT_EQ(fadeOut.Keys()[0].outTangent, 0);
    EXPECT_EQ(fadeOut.Keys()[1].value, 0.7f);
    EXPECT_EQ(fadeOut.Keys()[1].inTangent, 0);
}

// A fade-out starts its source unless the source is held, and stops it once the volume is down. With the music
// switched off the fade-out curve starts at 0, so that comes in the very frame it began.
TEST_F(GameAudio, AFadeOutStartsOnlyAnUnheldSourceAndStopsItAtItsEnd) {
    const anim::Curve stored({{.time = 0, .value = 0, .outTangent = 1}, {.time = 1, .value = 0, .inTangent = -1}});
    struct Case {
        bool held;
        float musicVolume;
        bool playsAfterAFrame;
    };
    // In turn: a free source that plays, a held one that is never started, and a free one whose
    // curve is at 0 from the outset and so is already stopped when the first check comes.
    for (const Case& each : {Case{false, 1, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(fmt::format("held {} volume {}", each.held, each.musicVolume));
        // The bool is formatted as true or false, which is valid JSON as it stands; the doubled
        // braces come out as single ones.
        Object& tune = Template::Define("Tests/FadedTune", fmt::format(R"({{"components": [
            {{"type": "AudioSource", "clip": "music/MainMenuBG", "loop": true}},
            {{"type": "AudioSourceComponent", "m_SourceType": "Music", "m_playAudio": {}}},
            {{"type": "AudioUtility"}}]}})",
                                                                       each.held))
                           .Instantiate();
        auto& source = *tune.Get<AudioSourceComponent>();
        // No manager exists in this test, so the component is given its source by hand.
        source.SetSource(tune.Get<audio::Source>());
        anim::Curve fadeOut = stored;
        AudioUtility::SetFadeOutCurve(each.musicVolume, fadeOut);
        tune.Get<AudioUtility>()->StartRoutine(AudioUtility::FadeOutAudioRoutine(fadeOut, source));
        // The first step of the routine runs inside StartRoutine, so the curve's first value is in
        // force before any frame. The held source has its volume set too.
        EXPECT_EQ(source.GetCurrentVolume(), each.musicVolume);
        EXPECT_EQ(source.Source()->IsPlaying(), each.playsAfterAFrame);
        Frame();
        EXPECT_EQ(source.Source()->IsPlaying(), each.playsAfterAFrame);
        // The curve is one second long, so 1.1 seconds is past its last key.
        RunFor(1.1);
        EXPECT_EQ(source.GetCurrentVolume(), 0);
        EXPECT_FALSE(source.Source()->IsPlaying());
        tune.DestroyNow();
    }
}

TEST_F(GameAudio, AStateWithoutItsMusicKeepsTheStoppedRaceMusicAsTheBackground) {
    Enter("RaceAudio");
    Frame();
    // With its source unregistered, the player-lost state has no music to start, yet the race
    // music must still stop.
    manager->UnRegisterAudioSource(Sound("PlayerLoose"));
    GameController::OnPlayerDead.Raise();
    RunFor(0.5);
    EXPECT_THAT(Audible(), IsEmpty());
    // So a crossfade still swells the race music from the start of its curve.
    manager->FadeInFadeOutAudio(Sound("MainMenuBG"));
    // In the plain crossfade the volume is near 0.5 after 0.75 seconds. Above 0 and below 0.4
    // after 0.3 seconds means the curve is being followed from its start.
    RunFor(0.3);
    EXPECT_GT(Sound("BgScore_High").GetCurrentVolume(), 0);
    EXPECT_LT(Sound("BgScore_High").GetCurrentVolume(), 0.4f);
}

TEST_F(GameAudio, ARestartBeforeTheResultStartsThePlayerLostMusicAgain) {
    Enter("RaceAudio");
    Frame();
    GameController::OnPlayerDead.Raise();
    Frame();
    EXPECT_THAT(Audible(), ElementsAre("PlayerLoose"));
    // Before the result scene, Reset stops the music but keeps the scene, and the next frame
    // starts the same tune again.
    manager->Reset();
    EXPECT_EQ(manager->CurrentScene(), eScene::PlayerLoose);
    EXPECT_THAT(Audible(), IsEmpty());
    Frame();
    EXPECT_THAT(Audible(), ElementsAre("PlayerLoose"));

    // At 0.8 a frame would not start the race music by itself, so hearing it shows that Reset does
    // not wait for the time scale.
    Time::SetScale(0.8f);
    manager->SetCurrentScene(eScene::Game);
    manager->Reset();
    EXPECT_THAT(Audible(), ElementsAre("BgScore_High")) << "a reset starts the race music whatever the time scale";
}

TEST_F(GameAudio, TheRaceMusicWaitsForTimeAboveEightTenthsAndObeysTheHoldWhereTheLostMusicDoesNot) {
    // Marked as launched before, so that the music switch stored next counts as the player's
    // choice.
    storage::prefs::SetInt("FirstTimeLoading", 1);
    storage::prefs::SetInt("MUSICSTATUS", 0);
    Time::SetScale(0.8f);
    Enter("RaceAudio");
    Frames(2);
    // Audible would be empty either way with the music off, so the source is asked directly. The
    // limit itself, 0.8, is not enough; 0.81 is.
    EXPECT_FALSE(Sound("BgScore_High").Source()->IsPlaying());
    Time::SetScale(0.81f);
    Frame();
    EXPECT_TRUE(Sound("BgScore_High").Source()->IsPlaying()) << "switched off, it plays at no volume";
    EXPECT_EQ(Sound("BgScore_High").GetCurrentVolume(), 0);

    AudioManager::SetMusicVolume(1);
    Time::SetScale(1);
    Sound("BgScore_High").StopAudio();
    // All three tunes are held, but only the race music obeys: Reset leaves it silent, while the
    // other two still start with their scenes.
    for (const char* name : {"BgScore_High", "PlayerLoose", "MainMenuBG"}) Sound(name).m_playAudio = true;
    manager->Reset();
    EXPECT_THAT(Audible(), IsEmpty());
    GameController::OnPlayerDead.Raise();
    Frame();
    EXPECT_THAT(Audible(), ElementsAre("PlayerLoose"));
    manager->SetCurrentScene(eScene::Result);
    Frame();
    EXPECT_THAT(Audible(), ElementsAre("MainMenuBG"));
}

}  // namespace
}  // namespace wb::game
