/*
 * Gives the handlers one way to read, check and write their save files. LoadOwnFile remembers the
 * name and calls Load, which prefers the stored file over the shipped table and runs the handler's
 * Validate on whichever it takes. Load and Store share a flag that protects a damaged file from
 * being overwritten.
 */
#include "game/shell/state/CS_ComponentBaseClass.h"

#include "engine/log/Log.h"
#include "engine/storage/Storage.h"
#include "game/shell/save/XmlParser.h"

namespace wb::game {

bool CS_ComponentBaseClass::Load(std::string_view path, SaveTable& copyToHash, bool needsDecryption) {
    const XmlParser& parser = XmlParser::SharedInstance();
    try {
        if (SaveTable stored; parser.loadFromPathFromNonResourceFolder(path, stored, /*enciphered*/ true)) {
            // Validation comes before the move, so a refused file never reaches the caller's
            // table.
            Validate(stored);
            copyToHash = std::move(stored);
            return true;
        }
    } catch (const SaveDataError& error) {
        log::Warning("The save file {} is damaged and is kept aside: {}", path, error.what());
        m_damagedFileIsInPlace = !storage::KeepAside(path);
    }
    if (!parser.loadFromResourceFolder(path, copyToHash, needsDecryption)) return false;
    // This runs outside the try block: a bad shipped table has no fallback, and its error goes to
    // the caller.
    Validate(copyToHash);
    return true;
}

bool CS_ComponentBaseClass::Store(std::string_view path, const SaveTable& sourceHash, bool /*needsEncryption*/) {
    // Tries once more to move the damaged file away. If that fails again, nothing is written and
    // the flag stays set for the next attempt.
    if (m_damagedFileIsInPlace && storage::Exists(path) && !storage::KeepAside(path)) return false;
    m_damagedFileIsInPlace = false;
    return XmlParser::SharedInstance().writeToDisk(path, sourceHash, /*enciphered*/ true);
}

SaveTable CS_ComponentBaseClass::LoadOwnFile(std::string_view fileName) {
    m_filePath = fileName;
    SaveTable table;
    if (!Load(m_filePath, table)) throw SaveDataError("No default table ships for " + m_filePath);
    return table;
}

void Require(bool condition, std::string_view problem) {
    if (!condition) throw SaveDataError(std::string(problem));
}

void RequireFloats(const SaveTable& table, std::initializer_list<std::string_view> keys) {
    // The converted value is dropped; the call is made for the exception it throws on a bad entry.
    for (const std::string_view key : keys) table[key].ToFloat();
}

void RequireInts(const SaveTable& table, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) table[key].ToInt();
}

void RequireExactInts(const SaveTable& table, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) table[key].AsInt();
}

const SaveList& RequireJetSkiList(const SaveTable& table, std::string_view key) {
    const SaveList& list = table[key].AsList();
    Require(std::ssize(list) >= kJetSkiCount, "A jet ski is missing");
    return list;
}

}  // namespace wb::game
