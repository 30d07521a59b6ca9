#pragma once

#include <span>
#include <string_view>

namespace wb::fuzz {

/// Hands outside bytes to one reader. The reader may refuse them, but must not crash, hang, leak or read out of bounds.
using Entry = void (*)(std::string_view bytes);

struct Target {
    std::string_view name;  // also the folder of its kept cases and the fuzzer `fuzz_<name>`
    Entry entry;
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

/// Stops the process where a fuzzer sees it, for a fault that is no crash: a result that does not hold.
[[noreturn]] void Broken(std::string_view what);

void Json(std::string_view bytes);
void Codec(std::string_view bytes);
void Reply(std::string_view bytes);
void Local(std::string_view bytes);
void Answers(std::string_view bytes);
void Save(std::string_view bytes);
void RichText(std::string_view bytes);
void Text(std::string_view bytes);
void Rooms(std::string_view bytes);
void Sandbox(std::string_view bytes);

}  // namespace wb::fuzz
