#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/shell/save/SaveValue.h"
#include "game/shell/state/ControlSystemConstants.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

/// Base of the progression handlers. Each owns one save file, which it reads once in its `Init`; from then on the table
/// in memory is the state. ControlSystem creates the handlers and calls them at the fixed points of a race.
class CS_ComponentBaseClass : public Component {
public:
    /// The save file's name inside the data folder.
    const std::string& FilePath() const { return m_filePath; }

    /// Writes the handler's file; false when that failed and the old file still stands.
    virtual bool Serialize() { return true; }

    virtual void OnSessionStart() {}
    virtual void ResetAfterSession() {}
    virtual void OnSessionFinished() {}

    /// One tick of a running race: the metres covered since the last one, and the tick's length in seconds.
    virtual void Scheduler(float /*displacedAmount*/, float /*deltaTime*/) {}

protected:
    /// The stored file, else the shipped table of that name; false when there is neither.
    /// A stored file that is damaged, or that `Validate` refuses, is kept aside and counts as missing.
    /// `needsDecryption` applies to the shipped table only: a stored file is always enciphered.
    bool Load(std::string_view path, SaveTable& copyToHash, bool needsDecryption = false);

    /// Writes the table enciphered, whatever `needsEncryption` says.
    bool Store(std::string_view path, const SaveTable& sourceHash, bool needsEncryption = false);

    /// Takes `fileName` as the handler's file and loads it. Throws SaveDataError when no table ships for it.
    SaveTable LoadOwnFile(std::string_view fileName);

    /// Throws SaveDataError unless the table holds all that the handler and the screens read, so that a bad file is
    /// noticed at start-up and not in the middle of a race.
    virtual void Validate(const SaveTable& table) const = 0;

private:
    std::string m_filePath;
    bool m_damagedFileIsInPlace = false;  // it could not be moved aside, so it must not be overwritten
};

/// Checks for `Validate`. Each throws SaveDataError.
void Require(bool condition, std::string_view problem);
void RequireFloats(const SaveTable& table, std::initializer_list<std::string_view> keys);
void RequireInts(const SaveTable& table, std::initializer_list<std::string_view> keys);
void RequireExactInts(const SaveTable& table, std::initializer_list<std::string_view> keys);

/// The list under `key`, which must have an entry for every jet ski.
const SaveList& RequireJetSkiList(const SaveTable& table, std::string_view key);

}  // namespace wb::game
