#include "sandbox/server/http/Http.h"

#include <algorithm>
#include <cctype>

namespace wb::sandbox {
namespace {

std::string ValueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::string HttpRequest::Header(std::string name) const {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return ValueOrEmpty(headers, name);
}

std::string HttpRequest::Field(const std::string& name) const {
    return ValueOrEmpty(fields, name);
}

}  // namespace wb::sandbox
