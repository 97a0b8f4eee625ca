// CQVTPtrArray: an array of pointers that owns its elements and deletes them
// when they are removed, cleared or the array goes. Owned by value by its
// user; one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

template <class T>
class CQVTPtrArray {
public:
    CQVTPtrArray() = default;
    // Elements are owned, so copies are refused rather than deleted twice.
    CQVTPtrArray(const CQVTPtrArray&) = delete;
    CQVTPtrArray& operator=(const CQVTPtrArray&) = delete;
    ~CQVTPtrArray() { Clear(); }

    // Appends element and takes it over; 1 on success, 0 for null or when
    // the array cannot grow (element is then deleted).
    int Add(std::unique_ptr<T> element)
    {
        if (!element)
            return 0;
        try {
            m_items.push_back(element.get());
        } catch (const std::bad_alloc&) {
            return 0;
        }
        element.release();
        return 1;
    }

    // Deletes the element at index; nothing for an index out of range.
    void RemoveAt(int32_t index)
    {
        if (index < 0 || index >= GetCount())
            return;
        T* element = m_items[static_cast<size_t>(index)];
        m_items.erase(m_items.begin() + index);
        delete element;
    }

    // Deletes every element.
    void Clear()
    {
        while (!m_items.empty()) {
            T* element = m_items.back();
            m_items.pop_back();
            delete element;
        }
    }

    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    T* GetAt(int32_t index) const { return m_items[static_cast<size_t>(index)]; }
    // The element pointers in order; null when empty.
    T** GetData() { return m_items.empty() ? nullptr : m_items.data(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T*> m_items;
};
