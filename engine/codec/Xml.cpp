/*
 * Parses XML with pugixml and copies the result into a tree of elements that own their strings, so
 * nothing refers to the parser's document once ParseXml returns.
 */
#include "engine/codec/Xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/text/Text.h"

namespace wb::codec {
namespace {

constexpr int kMaxDepth = 128;

bool Copy(pugi::xml_node from, XmlElement& into, int depth) {
    // Bounds the recursion. The document itself is depth 0 and its root 1, so 128 nested elements
    // pass and one more rejects the whole text.
    if (depth > kMaxDepth) return false;
    into.name = from.name();
    into.text = from.child_value();
    for (const pugi::xml_attribute attribute : from.attributes()) {
        into.attributes.emplace_back(attribute.name(), attribute.value());
    }
    // Serves as a loop that ends at the first child nested too deeply; comments and text nodes are
    // passed over.
    return std::ranges::all_of(from.children(), [&](pugi::xml_node child) {
        return child.type() != pugi::node_element || Copy(child, into.children.emplace_back(), depth + 1);
    });
}

}  // namespace

std::string XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return value;
    }
    return {};
}

const XmlElement* XmlElement::Find(std::string_view path) const {
    const XmlElement* element = this;
    // Empty steps are skipped, so "/a//b" equals "a/b" and an empty path yields this element. Each
    // step takes the first child of that name and does not go back to try a later one.
    for (const std::string& step : text::Split(path, '/', text::Empty::Skip)) {
        const auto child = std::ranges::find(element->children, step, &XmlElement::name);
        if (child == element->children.end()) return nullptr;
        element = &*child;
    }
    return element;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
    pugi::xml_document document;
    XmlElement copy;
    if (!document.load_buffer(text.data(), text.size()) || !Copy(document, copy, 0)) return std::nullopt;
    return copy;
}

}  // namespace wb::codec
