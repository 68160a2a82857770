// KeyedCollection<T>: an ordered, 1-based collection whose items can also
// be found by a text key (the tab list, the colour list, the found list and
// the timer registry).
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <typename T>
class KeyedCollection {
public:
    // Number of items.
    long Count() const { return static_cast<long>(m_items.size()); }

    // Appends an item under a key. Throws std::invalid_argument when the key
    // is already used (keys are unique).
    void Add(const T& item, const std::wstring& key) {
        if (m_index.count(key)) throw std::invalid_argument("duplicate key");
        m_items.emplace_back(key, item);
        m_index.emplace(key, item);
    }

    // Item at a position 1..Count. Throws std::out_of_range otherwise.
    const T& Item(long position) const { return m_items.at(Slot(position)).second; }

    // Item under a key. Throws std::out_of_range when there is none.
    const T& Item(const std::wstring& key) const { return m_index.at(key); }

    // Key of the item at a position 1..Count.
    const std::wstring& Key(long position) const { return m_items.at(Slot(position)).first; }

    bool Exists(const std::wstring& key) const { return m_index.count(key) != 0; }

    // Removes the item at a position 1..Count. Throws std::out_of_range otherwise.
    void Remove(long position) {
        size_t slot = Slot(position);
        m_index.erase(m_items[slot].first);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(slot));
    }

    // Removes the item under a key. Throws std::out_of_range when there is none.
    void Remove(const std::wstring& key) {
        if (!m_index.erase(key)) throw std::out_of_range("no such key");
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i].first == key) {
                m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }

    void Clear() {
        m_items.clear();
        m_index.clear();
    }

private:
    size_t Slot(long position) const {
        if (position < 1 || position > Count()) throw std::out_of_range("no such position");
        return static_cast<size_t>(position - 1);
    }

    std::vector<std::pair<std::wstring, T>> m_items;
    std::map<std::wstring, T> m_index;
};
