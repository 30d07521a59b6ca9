#pragma once

#include <filesystem>

/// The world and the key hold sessions, codes, phone numbers and payment signatures: no other local user may read them.
namespace wb::sandbox::files {

/// Creates the folder and its missing parents for the user alone (0700), and takes from an existing folder what others
/// may do in it. Throws std::filesystem::filesystem_error.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Creates the file empty when it is missing, and leaves it readable and writable by the user alone (0600).
void MakePrivateFile(const std::filesystem::path& file);

/// Renames a damaged file to "<file>.old", numbered when that is taken so that an earlier one is never replaced, and
/// returns the new name. Throws std::filesystem::filesystem_error.
std::filesystem::path KeepAside(const std::filesystem::path& file);

}  // namespace wb::sandbox::files
