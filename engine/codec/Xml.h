#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wb::codec {

struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// Empty when there is none.
    std::string Attribute(std::string_view attribute) const;
    /// The first element along a path of names, "service/countries"; null when there is none.
    const XmlElement* Find(std::string_view path) const;
};

/// The document, as a nameless element whose child is the root; nothing when it is malformed or nested too deeply.
std::optional<XmlElement> ParseXml(std::string_view text);

}  // namespace wb::codec
