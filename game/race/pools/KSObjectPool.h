#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace wb::game {

/// Marks a copy in a `KSObjectPool`.
class KSPoolableObject : public Component {
public:
    int ID() const { return m_ID; }
    bool IsUsed() const { return m_isUsed; }
    void SetIsUsed(bool isUsed) { m_isUsed = isUsed; }

    void Configure(Fields& field) override;

private:
    int m_ID = 0;
    bool m_isUsed = false;
};

/// A simple pool that keeps its copies as children. Its user switches them on and marks them as used.
class KSObjectPool : public Component {
public:
    void InitializePool(const Template& inPrefab, int inPoolSize);

    /// The last unused copy with that identifier, else a new one; at the world's origin.
    Object& InstantiateObjectInPool(const Template& inPrefab, int inID);

private:
    Object& AddCopy(const Template& prefab);

    int mPoolSize = 2;
    std::optional<std::vector<Handle<Object>>> mPooledObjects;
};

}  // namespace wb::game
