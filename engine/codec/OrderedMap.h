#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace wb {

/// A small dictionary that keeps its entries in the order of insertion, with the interface of std::map.
/// Look-up is linear, and adding or erasing an entry invalidates references to the others.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    iterator begin() { return mEntries.begin(); }
    iterator end() { return mEntries.end(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    void clear() { mEntries.clear(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) != size(); }
    Mapped& at(const Key& key) { return mEntries.at(IndexOf(key)).second; }
    const Mapped& at(const Key& key) const { return mEntries.at(IndexOf(key)).second; }

    Mapped& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : mEntries.emplace_back(key, Mapped{}).second;
    }

    iterator erase(const_iterator entry) { return mEntries.erase(entry); }
    std::size_t erase(const Key& key) {
        return std::erase_if(mEntries, [&](const value_type& entry) { return entry.first == key; });
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::size_t IndexOf(const Key& key) const {
        std::size_t index = 0;
        while (index < size() && !(mEntries[index].first == key)) ++index;
        return index;
    }

    std::vector<value_type> mEntries;
};

}  // namespace wb
