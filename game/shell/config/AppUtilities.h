#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The config store's files. Paths are names inside the data folder, without their extension.
namespace wb::game::AppUtilities {

inline constexpr char kFileFormat[] = ".vq";

/// The stored file, which is enciphered for this device; when that gives nothing, the shipped text, which is plain.
std::optional<std::string> LoadFromFile(const std::string& inFilePath, std::string_view inResourcePath);

/// Creates the file's folder when it is missing. False when the file could not be written.
bool SaveToFile(const std::string& inFilePath, const std::string& inData);

void LogConsole(std::string_view inText);

}  // namespace wb::game::AppUtilities
