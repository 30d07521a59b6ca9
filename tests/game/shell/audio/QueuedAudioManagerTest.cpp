/*
 * Steps the audio manager through frames of 0.02 s and checks which effects play, when and how
 * loud, and which clips have to be fetched. Requests go into the manager's queue, a frame takes up
 * one that is due, and the fetcher notes each clip asked for, so a missing entry there means that
 * the cache served it.
 */
#include "game/shell/audio/QueuedAudioManager.h"

#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"

namespace wb::game::Velquin {
namespace {

using testing::ElementsAre;

constexpr double kFrame = 0.02;
constexpr int kLateType = 99;

/// Answers at once with a clip of one second that is named after the type, except for `kLateType`.
struct Fetcher : IAudioFetcher {
    void GetTheAudioClip(int audioType, std::function<void(audio::Clip)> clip) override {
        asked.push_back(audioType);
        // The copy keeps the callback alive after this call, so a test can answer later; each new
        // request replaces it.
        answerLate = [=] { clip(audio::Clip::Define(std::to_string(audioType), "length 1")); };
        if (audioType != kLateType) answerLate();
    }

    std::vector<int> asked;
    std::function<void()> answerLate;
};

class QueuedAudio : public testing::Test {
protected:
    QueuedAudio() {
        manager.Initialize(/*inCapacity*/ 4, /*inCacheLimit*/ 3, fetcher);
        // The event comes when an effect starts, not when its one-second clip ends: two frames are
        // enough for two entries.
        manager.OnSfxPlayComplete.Add(&manager, [this](int type) { played.push_back(type); });
    }

    void RunFrames(int count) {
        while (count-- > 0) loop.RunFrame(kFrame);
    }

    void PlayInTurn(std::initializer_list<int> types) {
        for (int type : types) {
            manager.PlaySFX(type, 100, 0);
            RunFrames(1);
        }
    }

    audio::Source& SourceOf(std::string_view child) { return *manager.Owner().Find(child)->Get<audio::Source>(); }

    Loop loop{{.wallClockStart = std::chrono::system_clock::time_point{}}};
    std::shared_ptr<Fetcher> fetcher = std::make_shared<Fetcher>();
    AudioManager& manager = AudioManager::Instance();
    std::vector<int> played;
};

TEST_F(QueuedAudio, DueRequestsPlayOneAFrameWhileDuplicatesAndOverflowAreDropped) {
    manager.PlaySFX(1, 100, 0.5f);
    manager.PlaySFX(1, 40, 0);
    // Dropped, having the type and delay of the request before it, despite another volume. The
    // first 1 differs in delay and stays; with 2 and 3 the queue is full at four, so 4 is lost.
    manager.PlaySFX(1, 100, 0);
    for (int type : {2, 3, 4}) manager.PlaySFX(type, 200, 0);
    RunFrames(2);
    EXPECT_THAT(played, ElementsAre(1, 2));
    RunFrames(21);
    EXPECT_THAT(played, ElementsAre(1, 2, 3));
    // These make 26 frames or 0.52 s, just past the delay of 0.5 s; the 23 before were 0.46 s.
    RunFrames(3);
    EXPECT_THAT(played, ElementsAre(1, 2, 3, 1));
    EXPECT_FLOAT_EQ(SourceOf("AudioSourceSFX_0").Volume(), 0.4f);
    EXPECT_FLOAT_EQ(SourceOf("AudioSourceSFX_1").Volume(), 1);

    manager.SetStopSFX(false);
    PlayInTurn({5});
    EXPECT_EQ(manager.Owner().ChildCount(), 4) << "an idle source is used again";
}

TEST_F(QueuedAudio, ALateClipOrAMuteUsesTheRequestUpInSilence) {
    PlayInTurn({kLateType});
    // Too late for its request, but the clip is kept: the last play sounds without a new fetch.
    fetcher->answerLate();
    manager.SetMuteSFX(true);
    PlayInTurn({1});
    manager.SetMuteSFX(false);
    PlayInTurn({kLateType});
    EXPECT_THAT(played, ElementsAre(kLateType));
    EXPECT_THAT(fetcher->asked, ElementsAre(kLateType, 1));
}

TEST_F(QueuedAudio, AFullCacheDropsTheStalestEffectAndNeverMusic) {
    manager.PlayMusic(10, 100, 0, 0, 0);
    // With 10, 1 and 2 the cache is full. Since 1 was used again, 3 pushes out 2, which must be
    // fetched once more.
    PlayInTurn({1, 2, 1, 3, 1, 2});
    manager.PlayMusic(10, 100, 0, 0, 0);
    EXPECT_THAT(fetcher->asked, ElementsAre(10, 1, 2, 3, 2));

    fetcher->asked.clear();
    manager.ReleaseAllCachedSFX();
    for (int type : {10, 11, 12}) manager.PlayMusic(type, 100, 0, 0, 0);
    PlayInTurn({1, 1});
    EXPECT_THAT(fetcher->asked, ElementsAre(11, 12, 1));
}

TEST_F(QueuedAudio, MusicFadesOutThenTheNewTuneFadesIn) {
    manager.PlayMusic(10, 80, 0, 0, 0);
    RunFrames(2);
    const audio::Source& music = SourceOf("AudioSourceMusic");
    // The delay asked for is not waited: the fade-out begins at once.
    manager.PlayMusic(11, 60, 1, 2, /*inDelayInSec*/ 0.2f);
    // Half of the one-second fade-out brings 0.8 to 0.4. At 2.02 s the two-second fade-in is about
    // halfway to 0.6.
    RunFrames(25);
    EXPECT_EQ(music.GetClip().Name(), "10");
    EXPECT_NEAR(music.Volume(), 0.4f, 0.03f);
    RunFrames(76);
    EXPECT_EQ(music.GetClip().Name(), "11");
    EXPECT_NEAR(music.Volume(), 0.3f, 0.03f);
    RunFrames(100);
    EXPECT_FLOAT_EQ(music.Volume(), 0.6f);
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace wb::game::Velquin
