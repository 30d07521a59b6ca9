/*
 * Checks how picture requests are joined, stored and retried by counting the transfers that reach
 * the sandbox server. Serve sets up counted routes, and Ask sends a request and notes the version
 * of its answer, so answers and transfers together tell a shared or stored picture from one
 * fetched anew. Frames lets transfers finish; an answer that is there without it came from memory,
 * from the store or from an immediate refusal.
 */
#include <atomic>

#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/images/ImageDownloadHandler.h"
#include "platform/client/images/ImageDownloader.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using testing::ElementsAre;

class Images : public test::ClientTest {
protected:
    // One good picture and three bodies that must be refused: the loader's own placeholder, text
    // that is no image, and a body one byte over the size limit.
    Images() {
        Serve("/face", ui::Picture::Filled(16, 16, {1, 0, 0}).EncodePng());
        Serve("/placeholder", ImageDownloadHandler::Placeholder().EncodePng());
        Serve("/text", "<html>");
        Serve("/huge", std::string(ImageDownloadHandler::kMaxBytes + 1, 'x'));
    }

    void Serve(const std::string& path, std::string body) {
        // The body is copied into the handler, which is called long after Serve has returned.
        server.AddRoute(path, [this, body](const sandbox::HttpRequest&) {
            ++transfers;
            return sandbox::HttpResponse{.body = body};
        });
    }

    /// Notes each answer as its version, or "none".
    void Ask(const std::string& path, const std::string& version, bool mayCache = false) {
        const auto note = [this](const ImageDownloadResponse& answer) {
            answers.push_back(answer.Status() ? answer.ImageHash() : "none");
        };
        // Only paths with a leading slash get the server's address in front. Anything else, the
        // empty string included, goes through unchanged so that bad addresses can be tried.
        Manager().Images().StartImageDownload(path.starts_with('/') ? server.PlainUrl() + path : path, {}, note,
                                              version, mayCache);
    }

    // Atomic so that route handlers may count on a thread other than the one that reads the
    // number.
    std::atomic<int> transfers = 0;
    std::vector<std::string> answers;
};

TEST_F(Images, RequestsShareOneTransferUnlessTheyNeedANewerVersion) {
    Ask("/face", "7");
    Ask("/face", "5");
    Frames(3);
    Ask("/face", "6");
    // The request for 5 joins the running transfer of 7 and is answered as "7". The one for 6
    // comes later, is served without waiting from the picture held, and carries its own version.
    EXPECT_THAT(answers, ElementsAre("7", "7", "6"));
    EXPECT_EQ(transfers, 1);

    Ask("/face", "9");
    Ask("/face", "new");
    Frames(3);
    // 9 is larger than the 7 held, and "new" cannot be compared as a number, so each of them costs
    // a transfer of its own.
    EXPECT_EQ(transfers, 3);
    EXPECT_TRUE(Manager().Images().CachedLocalImages().empty());
}

TEST_F(Images, AnEntryWhoseVersionIsNoNumberServesEveryRequestForItsAddress) {
    Ask("/face", "7");
    Frames(3);
    Ask("/face", "abc");
    Ask("/face", "5");  // held as "7", yet served by the transfer of "abc"
    Frames(3);
    EXPECT_THAT(answers, ElementsAre("7", "abc", "abc"));
    EXPECT_EQ(transfers, 2);
}

TEST_F(Images, ACachedPictureOutlastsTheRunAndADamagedOneIsFetchedAgain) {
    Ask("/face", "7", true);
    Frames(3);
    Restart();
    Ask("/face", "7", true);
    // Checked without running a frame: the stored picture answers within the call, and the count
    // of 1 confirms that nothing was fetched.
    EXPECT_THAT(answers, ElementsAre("7", "7"));
    EXPECT_EQ(transfers, 1);

    // What the loader holds is written at every trip to the background, over whatever lies in the file.
    const CachedImagesCollection damaged{{{server.PlainUrl() + "/face", "7", "AAAA"}}};
    Manager().Files().SaveFileVersionSpecific("cache_imgs", damaged);
    // This trip replaces the damaged file with the good picture still in memory, so the next
    // launch needs no transfer.
    GoToBackground();
    Frames(1);
    Kill();
    Launch();
    Ask("/face", "7", true);
    EXPECT_THAT(answers, ElementsAre("7", "7", "7"));
    EXPECT_EQ(transfers, 1);

    // No trip to the background follows this time, so the damaged entry is what the next launch
    // reads, and the picture has to be fetched again.
    Manager().Files().SaveFileVersionSpecific("cache_imgs", damaged);
    Kill();
    Launch();
    Ask("/face", "7", true);
    Frames(3);
    EXPECT_THAT(answers, ElementsAre("7", "7", "7", "7"));
    EXPECT_EQ(transfers, 2);
}

TEST_F(Images, ARequestThatMayNotCacheNeitherReadsNorFeedsTheStoredPictures) {
    Ask("/face", "7", true);
    Frames(3);
    Restart();
    // The restart has emptied the memory, so the stored copy is the only place this picture could
    // come from without a transfer.
    Ask("/face", "7");
    Frames(3);
    EXPECT_THAT(answers, ElementsAre("7", "7"));
    EXPECT_EQ(transfers, 2) << "fetched again, not read from the stored copy";

    Serve("/other", ui::Picture::Filled(16, 16, {0, 1, 0}).EncodePng());
    Ask("/other", "1");
    Frames(3);
    ASSERT_EQ(Manager().Images().CachedLocalImages().size(), 1u);
    EXPECT_EQ(Manager().Images().CachedLocalImages()[0].mPath, server.PlainUrl() + "/face");
}

TEST_F(Images, AStoredPictureGivesWayOnlyToALargerVersionAndMovesToTheEnd) {
    Serve("/other", ui::Picture::Filled(16, 16, {0, 1, 0}).EncodePng());
    const auto stored = [this] {
        std::vector<std::string> list;
        for (const SaveImageDetail& each : Manager().Images().CachedLocalImages())
            list.push_back(each.mPath.substr(server.PlainUrl().size()) + " " + each.mHash);
        return list;
    };
    Ask("/face", "3", true);
    Ask("/other", "1", true);
    Frames(3);
    Ask("/face", "5", true);
    Frames(3);
    EXPECT_THAT(stored(), ElementsAre("/other 1", "/face 5"));
    Ask("/face", "05", true);
    Frames(3);
    EXPECT_THAT(stored(), ElementsAre("/other 1", "/face 5")) << "the same number written otherwise is no newer";
    // Versions 3 and 5 of the face, the other picture and "05" make four. The last is fetched
    // although 5 is stored, yet it replaces nothing.
    EXPECT_EQ(transfers, 4);
}

TEST_F(Images, EachRequesterIsToldBeforeItsCacheStepAndTheWorkerIsBusyMeanwhile) {
    Serve("/other", ui::Picture::Filled(16, 16, {0, 1, 0}).EncodePng());
    std::vector<std::size_t> storedWhenTold;
    const auto note = [&](const ImageDownloadResponse&) {
        storedWhenTold.push_back(Manager().Images().CachedLocalImages().size());
    };
    const std::string face = server.PlainUrl() + "/face";
    Manager().Images().StartImageDownload(face, {}, note, "1", true);
    const auto noteAndAskMore = [&](const ImageDownloadResponse& answer) {
        note(answer);
        // The worker that fetched the face is not yet free: this needs a second one.
        Manager().Images().StartImageDownload(server.PlainUrl() + "/other", {}, {}, "1", false);
    };
    Manager().Images().StartImageDownload(face, {}, noteAndAskMore, "1", true);
    Frames(3);
    // The first requester is told while the store is empty. Its picture is stored before the
    // second is told, who therefore sees one entry.
    EXPECT_THAT(storedWhenTold, ElementsAre(0U, 1U));
    EXPECT_NE(Manager().Owner().Find("ImageDownloadHandler1"), nullptr);
    EXPECT_EQ(transfers, 2);
}

TEST_F(Images, WhatIsNoPictureFailsAfterAFewAttemptsAndWhatIsNoWebAddressAtOnce) {
    for (const char* address : {"", "file:///etc/hostname", "ftp://127.0.0.1/face"}) Ask(address, "1");
    // Refused within the call, since no frame has run. Taking the answers out also empties the
    // list for the second half.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("none", "none", "none"));

    for (const char* path : {"/placeholder", "/text", "/huge"}) Ask(path, "1");
    Frames(10);
    EXPECT_THAT(answers, ElementsAre("none", "none", "none"));
    // Each of the three paths is tried up to the limit, but its requester hears a single "none"
    // and not one per attempt.
    EXPECT_EQ(transfers, 3 * ImageDownloadHandler::kMaxAttempts);
}

TEST_F(Images, APictureThatCouldNotBeHadIsFetchedAgainByTheNextRequest) {
    std::atomic<bool> isUp = false;
    server.AddRoute("/flaky", [&, png = ui::Picture::Filled(8, 8, {0, 0, 1}).EncodePng()](const sandbox::HttpRequest&) {
        ++transfers;
        return isUp ? sandbox::HttpResponse{.body = png} : sandbox::HttpResponse{.dropped = true};
    });
    Ask("/flaky", "1", true);
    Frames(10);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("none"));
    EXPECT_EQ(transfers, ImageDownloadHandler::kMaxAttempts);

    isUp = true;
    Ask("/flaky", "1", true);
    Frames(3);
    EXPECT_THAT(answers, ElementsAre("1"));
    // A failure is not remembered as an answer: the next request starts afresh, and with the route
    // working a single further transfer is enough.
    EXPECT_EQ(transfers, ImageDownloadHandler::kMaxAttempts + 1);
}

}  // namespace
}  // namespace wb::platform
