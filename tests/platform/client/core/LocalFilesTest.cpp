/*
 * Checks that local files survive damage, failed writes and odd names, and that their encryption
 * depends on the device. Tests save through the store or encrypt directly, then change the files
 * underneath with the storage functions and load again. Loading is what triggers repair: an
 * unreadable file is moved aside under a name ending in .damaged, and another source takes its
 * place. Checks of the files on disk therefore come after the load or decryption.
 */
#include "platform/client/core/ValueTypes.h"
#include "platform/client/core/storage/FileUtilities.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

class LocalFiles : public test::HeadlessTest {
protected:
    // Makes a new store at each call, so nothing kept in the store object itself can carry over
    // from a save to a load.
    static LocalFileStore Store() { return LocalFileStore(VelquinRallSDKManager::Instance()); }

    // Differs from a default WonReward, so a load that fell back to the default cannot be mistaken
    // for one that found the file.
    const WonReward prize{.mAmount = 5, .mItemPrize = "हेलमेट"};
};

TEST_F(LocalFiles, TheCipherIsTheOneThatTheServerSpeaks) {
    settings.Set("platform.cipherKey", "abcdefghijklmnopqrstuvwxyzABCDEF");
    settings.Set("platform.cipherIv", "ABCDEFGHIJKLMNOP");
    const RijndaelEncryption cipher(/*lockedToDevice*/ false);
    // Both directions are held against a fixed text, because a round trip alone would also pass if
    // encryption and decryption shared the same mistake.
    EXPECT_EQ(cipher.Encrypt(R"({"otp":1234})"),
              "W9RplOxhplZEsGNcM2xGO8HLk/TWzjUkkKkoiPBgA2M=");  // from the openssl command
    EXPECT_EQ(cipher.Decrypt("W9RplOxhplZEsGNcM2xGO8HLk/TWzjUkkKkoiPBgA2M="), R"({"otp":1234})");
    EXPECT_EQ(cipher.Encrypt(""), "");
    EXPECT_EQ(cipher.Decrypt("not Base64!"), std::nullopt);
}

/// As on another device: the id and its copy are both another.
void MoveToDevice(const std::string& id) {
    storage::Write("device-id", id);
    // If the copy stayed, the new id would count as damage and the old one would be put back from
    // it.
    storage::Remove("device-id.copy");
}

TEST_F(LocalFiles, AreLockedToTheEndOfTheDeviceId) {
    MoveToDevice(std::string(32, 'a'));
    const std::string secret = Cryptograph::EncryptData("the account").value();
    // Only the last four characters agree with the first id, and that is enough to decrypt.
    // Changing just the final one below is enough to fail.
    MoveToDevice(std::string(28, 'b') + "aaaa");
    EXPECT_EQ(Cryptograph::DecryptData(secret), "the account");
    MoveToDevice(std::string(31, 'a') + "b");
    EXPECT_EQ(Cryptograph::DecryptData(secret), std::nullopt);
}

TEST_F(LocalFiles, ADamagedDeviceIdChangesNoKey) {
    const std::string secret = Cryptograph::EncryptData("the account").value();
    const std::string id = storage::Read("device-id").value();
    // The first case looks like a proper id but disagrees with the copy; the others are unreadable
    // bytes, half an id and an empty file.
    for (const std::string& damaged :
         {std::string(32, 'f'), std::string(32, '\xff'), id.substr(0, 16), std::string()}) {
        storage::Write("device-id", damaged);
        EXPECT_EQ(Cryptograph::DecryptData(secret), "the account");
        EXPECT_EQ(storage::Read("device-id"), id);
        EXPECT_EQ(storage::Read("device-id.damaged"), damaged);
        storage::Remove("device-id.damaged");
    }
    // Here the id is gone altogether, so the copy alone has to supply the key.
    storage::Remove("device-id");
    EXPECT_EQ(Cryptograph::DecryptData(secret), "the account");

    // A damaged copy is made again from the id.
    const std::string copy = storage::Read("device-id.copy").value();
    storage::Write("device-id.copy", copy.substr(0, copy.size() - 1) + "0");
    EXPECT_EQ(Cryptograph::DecryptData(secret), "the account");
    EXPECT_EQ(storage::Read("device-id.copy"), copy);

    // So is one that cannot be read, such as a folder in its place.
    storage::Remove("device-id.copy");
    storage::CreateFolder("device-id.copy");
    EXPECT_EQ(Cryptograph::DecryptData(secret), "the account");
    EXPECT_EQ(storage::Read("device-id.copy"), copy);
    EXPECT_TRUE(storage::Exists("device-id.copy.damaged"));
}

TEST_F(LocalFiles, AFailedSaveLeavesTheOldOrTheNewRecord) {
    const WonReward newer{.mAmount = 6};
    // Each pass lets the save fail one storage step later. The loop ends when the failure was
    // never reached, which means that the save has been broken at each of its steps in turn.
    for (int step = 1;; ++step) {
        ASSERT_TRUE(Store().SaveFile("prize", prize));
        bool hasFailed = false;
        {
            // Failures last as long as this object, so the block must close before the load below,
            // and whether one happened has to be asked inside it.
            const storage::InjectedFailure failure(step, /*andAllLater*/ true);
            Store().SaveFile("prize", newer);
            hasFailed = failure.Happened();
        }
        EXPECT_THAT(Store().Load<WonReward>("prize"), testing::AnyOf(prize, newer));
        if (!hasFailed) break;
    }
}

TEST_F(LocalFiles, ABrokenCipherStoresNothing) {
    settings.Set("platform.cipherIv", "short");
    // The save must fail outright rather than fall back to writing the record unencrypted.
    EXPECT_FALSE(Store().SaveFile("prize", prize));
    EXPECT_FALSE(FileUtilities::SaveToFile("text", "Configs/a.vq", EncryptionType::eZVEncoding));
    EXPECT_FALSE(storage::Exists("pz/prize.vq") || storage::Exists("Configs/a.vq"));
}

TEST_F(LocalFiles, AnUnreadableFileIsKeptAsideAndTheOlderPlaceIsTried) {
    Store().SaveFile("prize", prize);
    storage::Write("prize.vq", storage::Read("pz/prize.vq").value());
    // The first text cannot be decrypted; the second can, but holds broken JSON. Both must lead to
    // the copy in the older place.
    for (const std::string& damage : {std::string("rubbish"), Cryptograph::EncryptData("{").value()}) {
        storage::Write("pz/prize.vq", damage);
        EXPECT_EQ(Store().Load<WonReward>("prize"), prize);
        EXPECT_EQ(storage::Read("pz/prize.vq.damaged"), damage);
        storage::Remove("pz/prize.vq.damaged");
    }
}

// Another build's file, or one in the older place, is not this build's: the shipped default loads.
TEST_F(LocalFiles, AVersionSpecificFileIsThisBuildsOnly) {
    EXPECT_TRUE(Store().SaveFileVersionSpecific("prize", prize));
    const std::string stored = storage::Read("pz/prize45.vq").value();
    EXPECT_EQ(Cryptograph::DecryptData(stored), json::Serialize(prize));
    EXPECT_EQ(Store().LoadVersionSpecific<WonReward>("prize"), prize);

    storage::Remove("pz/prize45.vq");
    storage::Write("pz/prize44.vq", stored);
    storage::Write("prize45.vq", stored);
    EXPECT_EQ(Store().LoadVersionSpecific<WonReward>("prize"), WonReward());
    // A plain load looks for the name without a build number, so neither of the numbered files
    // answers it.
    EXPECT_EQ(Store().Load<WonReward>("prize"), WonReward());
}

TEST_F(LocalFiles, ANameTooLongForTheDiskIsOnlyNotCached) {
    const std::string name(5000, 'x');
    EXPECT_FALSE(Store().SaveAPIResponseToFile("cache", name, prize));
    EXPECT_FALSE(Store().LoadSavedAPIResponse<WonReward>("cache", name));
}

TEST_F(LocalFiles, NoNameLeadsOutOfTheFolder) {
    for (const auto& [folder, file] :
         {std::pair{"..", "x"}, {"cache", "../../x"}, {"a/../..", "x"}, {"cache", "/tmp/x"}, {"cache", "../user"}}) {
        EXPECT_TRUE(Store().SaveAPIResponseToFile(folder, file, prize));
        EXPECT_EQ(Store().LoadSavedAPIResponse<WonReward>(folder, file), prize);
    }
    // From pz/cache, "../../x" would end as x.vq in the data folder and "../user" as pz/user.vq.
    // The two listings rule out exactly these places.
    EXPECT_THAT(storage::List(""), testing::Each(testing::Not(testing::EndsWith(".vq"))));
    EXPECT_THAT(storage::List("pz"), testing::IsEmpty());

    // An ordinary folder and name must come through unchanged.
    Store().SaveAPIResponseToFile("cachemsgs42", "12_34", prize);
    EXPECT_TRUE(storage::Exists("pz/cachemsgs42/12_34.vq"));
}

}  // namespace
}  // namespace wb::platform
