#pragma once

#include <map>
#include <string>

#include "engine/codec/Record.h"
#include "platform/ui/UserinterfaceType.h"

namespace wb::platform {

/// The screen registry: from a type's name to the registered name of the class that answers to it.
struct PreDefinedUserInterfaces {
    using Table = std::map<std::string, std::string>;

    Table m_PredefinedPZUIs;  // the games-portal theme, searched first
    Table m_PredefinedUIs;
    Table m_PredefinedNotifierUIs;

    void Fields(json::Visitor& field) {
        field("m_PredefinedPZUIs", m_PredefinedPZUIs);
        field("m_PredefinedUIs", m_PredefinedUIs);
        field("m_PredefinedNotifierUIs", m_PredefinedNotifierUIs);
    }

    /// Empty when there is none.
    std::string ClassOf(UserinterfaceType inType) const {
        const std::string themed = Find(m_PredefinedPZUIs, Name(inType));
        return themed.empty() ? Find(m_PredefinedUIs, Name(inType)) : themed;
    }

    std::string ClassOf(UserinterfaceNotifierType inType) const { return Find(m_PredefinedNotifierUIs, Name(inType)); }

private:
    static std::string Find(const Table& inTable, std::string_view inName) {
        const auto row = inTable.find(std::string(inName));
        return row != inTable.end() ? row->second : std::string();
    }
};

}  // namespace wb::platform
