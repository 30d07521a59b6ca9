/*
 * Gives the race one place for the texts and numbers by which its objects are told apart. All are
 * compile-time constants of a struct without data, so they are used through its name and need no
 * object.
 */
#pragma once

namespace wb::game {

/// The tags and collision layers that all parts of the race share.
struct Tags {
    // The compiler checks a constant's name but not its text, so a changed text must also be
    // changed wherever it is written out. These are plain character pointers: comparing two with
    // == compares addresses, not letters.
    static constexpr const char* cChunkType = "ChunkType";
    static constexpr const char* cChunkEnterTrigger = "ChunkEnterTrigger";
    static constexpr const char* cChunkSpawnTrigger = "ChunkSpawnTrigger";
    static constexpr const char* cChunkExitTrigger = "ChunkExitTrigger";
    static constexpr const char* cWall = "Wall";
    static constexpr const char* cHeliAvoidEnterTrigger = "HeliAvoidEnterTrigger";
    static constexpr const char* cHeliAvoidExitTrigger = "HeliAvoidExitTrigger";
    // The texts of the four damage tags leave out the "Obstacle" of their constants.
    static constexpr const char* cHighDamageObstacle = "HighDamage";
    static constexpr const char* cMediumDamageObstacle = "MediumDamage";
    static constexpr const char* cLowDamageObstacle = "LowDamage";
    static constexpr const char* cNoDamageObstacle = "NoDamage";
    static constexpr const char* cPlayer = "Player";
    // The text is plural although the constant is not.
    static constexpr const char* cMegaCoin = "MegaCoins";
    static constexpr const char* cScoreMultiplier = "ScoreMultiplier";
    static constexpr const char* cCoinMagnet = "CoinMagnet";
    static constexpr const char* cNearMiss = "NearMiss";
    static constexpr const char* cCoin = "Coin";
    // A text of its own, so an exact match for "Coin" does not find it.
    static constexpr const char* cChildCoin = "ChildCoin";
    static constexpr const char* cGem = "Gem";
    static constexpr const char* cJumpTrigger = "JumpTrigger";
    static constexpr const char* cJump = "Jump";
    static constexpr const char* cAIBoat = "AIBoat";
    static constexpr const char* cInGameUIController = "InGameUIController";
    static constexpr const char* cPolicePatrol = "PolicePatrol";
    static constexpr const char* cFinishFlag = "FinishFlag";

    // Each layer needs a number of its own, or two kinds of object could not be told apart by
    // layer.
    static constexpr int cDefaultLayer = 0;
    static constexpr int cChunksLayer = 8;  ///< water and walls only: the buoyancy floats on whatever is on it
    static constexpr int cObstacleLayer = 9;
    static constexpr int cAddonLayer = 10;
    static constexpr int cInvincibleLayer = 11;  ///< the jet ski's while it passes through obstacles and bombs
    static constexpr int cCollectableLayer = 12;
    static constexpr int cRiderLayer = 13;  ///< the crash ragdoll
    // The numbers do not run on from the rider's 13, so do not loop over them as a range.
    static constexpr int cBombLayer = 18;
};

}  // namespace wb::game
