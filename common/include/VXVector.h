// Pointer vectors over std::vector: CVXPTRVector borrows its pointees,
// CVXOBJVector owns and deletes them. Owned by their holder; not thread-safe.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class CVXPTRVector {
public:
    CVXPTRVector() = default;
    CVXPTRVector(const CVXPTRVector&) = default;
    CVXPTRVector& operator=(const CVXPTRVector&) = default;
    CVXPTRVector(CVXPTRVector&&) noexcept = default;
    CVXPTRVector& operator=(CVXPTRVector&&) noexcept = default;
    virtual ~CVXPTRVector() = default;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    // Unchecked: 0 <= i < count is the caller's duty.
    T* Get(int i) const { return m_items[static_cast<size_t>(i)]; }
    T* operator[](int i) const { return Get(i); }

    // Appends p; answers its index.
    int Add(T* p)
    {
        m_items.push_back(p);
        return GetCount() - 1;
    }

    // Inserts p before index i (at the end when i is past it); a negative i
    // is ignored.
    void Insert(int i, T* p)
    {
        if (i < 0)
            return;
        const size_t at = std::min(static_cast<size_t>(i), m_items.size());
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), p);
    }

    // Index of the first element equal to p, or -1.
    int GetIndex(const T* p) const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] == p)
                return static_cast<int>(i);
        return -1;
    }

    // Removes element i and hands it to the caller; null when out of range.
    T* TakeAt(int i)
    {
        if (i < 0 || i >= GetCount())
            return nullptr;
        T* p = m_items[static_cast<size_t>(i)];
        m_items.erase(m_items.begin() + i);
        return p;
    }

    // Forgets every element without deleting any.
    void RemoveAll() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    std::vector<T*> m_items;
};

// Owns its pointees: DeleteAt, DeleteAll and the destructor delete them
// (through their virtual destructors). Moves pass ownership; copies are not
// allowed, as two owners would delete each pointee twice.
template <class T>
class CVXOBJVector : public CVXPTRVector<T> {
public:
    CVXOBJVector() = default;
    CVXOBJVector(const CVXOBJVector&) = delete;
    CVXOBJVector& operator=(const CVXOBJVector&) = delete;
    CVXOBJVector(CVXOBJVector&&) noexcept = default;
    CVXOBJVector& operator=(CVXOBJVector&& other) noexcept
    {
        if (this != &other) {
            DeleteAll();
            this->m_items = std::exchange(other.m_items, {});
        }
        return *this;
    }
    ~CVXOBJVector() override { DeleteAll(); }

    // Removes element i and deletes it; ignored when out of range.
    void DeleteAt(int i) { delete this->TakeAt(i); }

    // Deletes every element in order and empties the vector.
    void DeleteAll()
    {
        for (T* p : this->m_items)
            delete p;
        this->m_items.clear();
    }
};
