/*
 * Looks up request values by name, with an empty string for a missing one; header names are
 * lowered first because their map is keyed in lower case.
 */
#include "sandbox/server/http/Http.h"

#include "engine/text/Text.h"

namespace wb::sandbox {
namespace {

std::string ValueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::string HttpRequest::Header(const std::string& name) const {
    return ValueOrEmpty(headers, text::ToLower(name));
}

std::string HttpRequest::Field(const std::string& name) const {
    return ValueOrEmpty(fields, name);
}

}  // namespace wb::sandbox
