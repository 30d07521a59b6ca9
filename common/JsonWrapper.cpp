#include "common/JsonWrapper.h"

#include "engine/text/Text.h"

namespace wb {

std::string JsonWrapper::WriteText(const json::Value& inValue) const {
    return json::Write(inValue);
}

json::Value JsonWrapper::ReadText(std::string_view inText) const {
    return text::IsBlank(inText) ? json::Value() : json::Parse(inText);
}

}  // namespace wb
