// Growable arrays over VXI_Malloc blocks: the value array CVXArray, its pointer
// forms CVXPTRArray (borrows its pointees) and CVXOBJArray (owns and deletes
// them), and the stack CVXStack. Owned by their holder; not thread-safe.
//
// Header-only templates: every library instantiates what it uses, so no ready
// instances need exporting from VXCommon.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

#include "VXLog.h"
#include "VXMemory.h"

namespace vx {

// Element types whose objects survive being moved to another address by a
// byte copy (none points into itself). Trivially copyable types are; a class
// such as a string holding only a heap pointer may opt in by specialising
// this, which makes array growth one block copy instead of a move per element.
template <class T>
struct IsRelocatable : std::is_trivially_copyable<T> {};

} // namespace vx

namespace vx::detail {

// How elements live in a raw block. Trivially copyable elements are moved
// byte-wise and new ones are value-initialised (all zero bytes for plain
// records); class elements are constructed, moved and destroyed in place, so a
// type holding pointers into itself survives growth.
template <class T>
struct ArrayElements {
    static_assert(alignof(T) <= 32, "VXI_Malloc blocks are 32-byte aligned");

    static constexpr bool kBytewise = std::is_trivially_copyable_v<T>;

    static void Construct(T* p, int n)
    {
        if constexpr (std::is_trivially_default_constructible_v<T>)
            std::memset(static_cast<void*>(p), 0, sizeof(T) * static_cast<size_t>(n));
        else
            std::uninitialized_value_construct_n(p, n);
    }

    static void Destroy(T* p, int n)
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
            std::destroy_n(p, n);
    }

    // Moves n live elements from src into raw memory at dst; src ends raw.
    static void Relocate(T* dst, T* src, int n)
    {
        if constexpr (IsRelocatable<T>::value) {
            if (n > 0)
                std::memcpy(static_cast<void*>(dst), src, sizeof(T) * static_cast<size_t>(n));
        } else {
            std::uninitialized_move_n(src, n, dst);
            std::destroy_n(src, n);
        }
    }

    // Shifts live elements [from, end) up by n into live slots (overlapping).
    static void ShiftUp(T* p, int from, int end, int n)
    {
        if constexpr (kBytewise)
            std::memmove(static_cast<void*>(p + from + n), p + from,
                         sizeof(T) * static_cast<size_t>(end - from));
        else
            std::move_backward(p + from, p + end, p + end + n);
    }

    // Shifts live elements [from, end) down by n (overlapping).
    static void ShiftDown(T* p, int from, int end, int n)
    {
        if constexpr (kBytewise)
            std::memmove(static_cast<void*>(p + from - n), p + from,
                         sizeof(T) * static_cast<size_t>(end - from));
        else
            std::move(p + from, p + end, p + from - n);
    }
};

} // namespace vx::detail

// Growable array of T. Elements [0, count) are live; the block grows by the
// grow step (4 when the step is 0) or by count / 8, whichever is more, so a
// long run of appends costs a constant number of moves per element; it never
// shrinks on removal. Copies are deep (element by element).
template <class T, class ARG_T = const T&>
class CVXArray {
    using Elements = vx::detail::ArrayElements<T>;

public:
    CVXArray() = default;
    CVXArray(std::initializer_list<T> list)
    {
        if (SetSize(static_cast<int>(list.size())))
            std::copy(list.begin(), list.end(), m_pData);
    }
    CVXArray(const CVXArray& other) : m_nGrowBy(other.m_nGrowBy) { Copy(other); }
    CVXArray& operator=(const CVXArray& other)
    {
        if (this != &other) {
            m_nGrowBy = other.m_nGrowBy;
            Copy(other);
        }
        return *this;
    }
    CVXArray(CVXArray&& other) noexcept { Steal(other); }
    CVXArray& operator=(CVXArray&& other) noexcept
    {
        if (this != &other) {
            FreeData();
            Steal(other);
        }
        return *this;
    }
    virtual ~CVXArray() { FreeData(); }

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    T* GetData() { return m_pData; }
    const T* GetData() const { return m_pData; }

    // Unchecked: 0 <= i < count is the caller's duty.
    T& Get(int i) { return m_pData[i]; }
    const T& Get(int i) const { return m_pData[i]; }
    T& operator[](int i) { return m_pData[i]; }
    const T& operator[](int i) const { return m_pData[i]; }

    T* begin() { return m_pData; }
    T* end() { return m_pData + m_nCount; }
    const T* begin() const { return m_pData; }
    const T* end() const { return m_pData + m_nCount; }

    // Ignored when i is out of range.
    void Set(int i, ARG_T v)
    {
        if (i >= 0 && i < m_nCount)
            m_pData[i] = v;
    }

    // The new element's index, or -1 when the array cannot grow.
    int Add(ARG_T v)
    {
        if (m_nCount < m_nMaxCount) { // room left: the block stays, v stays valid
            std::construct_at(m_pData + m_nCount, v);
            return m_nCount++;
        }
        if (HoldsElement(v)) {
            const T copy(v);
            return Add(copy);
        }
        if (!SetSize64(static_cast<int64_t>(m_nCount) + 1))
            return -1;
        m_pData[m_nCount - 1] = v;
        return m_nCount - 1;
    }

    // Stores v in the n slots from i, moving the elements from i up; an i past
    // the end pads with zero elements. Ignored for a negative i or n < 1.
    void Insert(int i, ARG_T v, int n = 1)
    {
        if (i < 0 || n < 1)
            return;
        if (HoldsElement(v)) {
            const T copy(v);
            Insert(i, copy, n);
            return;
        }
        const int oldCount = m_nCount;
        if (i < oldCount) {
            if (!SetSize64(static_cast<int64_t>(oldCount) + n))
                return;
            Elements::ShiftUp(m_pData, i, oldCount, n);
        } else if (!SetSize64(static_cast<int64_t>(i) + n)) {
            return;
        }
        std::fill_n(m_pData + i, n, v);
    }

    // Removes n elements from i; the capacity stays. Ignored unless
    // 0 <= i and i + n <= count.
    void Remove(int i, int n = 1)
    {
        if (i < 0 || n < 1 || n > m_nCount - i)
            return;
        Elements::ShiftDown(m_pData, i + n, m_nCount, n);
        Elements::Destroy(m_pData + m_nCount - n, n);
        m_nCount -= n;
    }

    // Frees the block; the grow step stays.
    void RemoveAll() { FreeData(); }

    // Sets the count (see the class comment for growth). A step >= 0 becomes
    // the grow step; -1 keeps it. Returns false, leaving elements, count and
    // block as they were, when n is negative or memory is exhausted.
    bool SetSize(int n, int step = -1)
    {
        if (step >= 0)
            m_nGrowBy = step;
        if (n < 0) {
            VXI_LogOut(EVX_LOG_WARNING, "CVXArray::SetSize: negative count %d refused", n);
            return false;
        }
        if (n == 0) {
            FreeData();
            return true;
        }
        if (!m_pData)
            return CreateData(n);
        if (n > m_nMaxCount) {
            // Geometric: a fixed step made a million appends quadratic.
            const int64_t grow = std::max(m_nGrowBy > 0 ? m_nGrowBy : 4, m_nCount / 8);
            // The capacity is an int: growth stops at INT_MAX elements.
            const int64_t capacity =
                std::min<int64_t>(std::max<int64_t>(n, m_nMaxCount + grow), INT_MAX);
            if (!Grow(capacity))
                return false;
            m_nMaxCount = static_cast<int>(capacity);
        }
        if (n > m_nCount)
            Elements::Construct(m_pData + m_nCount, n - m_nCount);
        else
            Elements::Destroy(m_pData + n, m_nCount - n);
        m_nCount = n;
        return true;
    }

    // SetSize(count + n); the address of the first new element, or null when
    // the array cannot grow.
    T* GrowSize(int n)
    {
        if (n < 0 || !SetSize64(static_cast<int64_t>(m_nCount) + n))
            return nullptr;
        return m_pData + (m_nCount - n);
    }

    // Makes this array an element-wise copy of other.
    void Copy(const CVXArray& other)
    {
        if (this == &other || !SetSize(other.m_nCount))
            return;
        std::copy_n(other.m_pData, other.m_nCount, m_pData);
    }

    // Capacity in elements and the grow step; for callers tuning growth.
    int GetCapacity() const { return m_nMaxCount; }
    int GetGrowBy() const { return m_nGrowBy; }

protected:
    // Stores v at i, growing the count to i + 1 first when needed (the new
    // elements between are zero). Ignored for a negative i.
    void SetAtGrow(int i, ARG_T v)
    {
        if (i < 0)
            return;
        if (HoldsElement(v)) {
            const T copy(v);
            SetAtGrow(i, copy);
            return;
        }
        if (i >= m_nCount && !SetSize64(static_cast<int64_t>(i) + 1))
            return;
        m_pData[i] = v;
    }

private:
    // True when v is one of our own elements, which growth would move away
    // from under the reference.
    bool HoldsElement(ARG_T v) const
    {
        if constexpr (std::is_reference_v<ARG_T> &&
                      std::is_same_v<std::remove_cvref_t<ARG_T>, T>) {
            const T* p = std::addressof(v);
            return std::greater_equal<const T*>()(p, m_pData) &&
                   std::less<const T*>()(p, m_pData + m_nCount);
        } else {
            (void)v;
            return false;
        }
    }

    bool SetSize64(int64_t n)
    {
        if (n > INT_MAX) {
            VXI_LogOut(EVX_LOG_WARNING, "CVXArray: %lld elements exceed the largest count",
                       static_cast<long long>(n));
            return false;
        }
        return SetSize(static_cast<int>(n));
    }

    // Allocates capacity elements, or resizes the block in place of from
    // when given (byte-relocatable elements only).
    T* Allocate(int64_t capacity, T* from = nullptr)
    {
        void* block = nullptr;
        if (static_cast<uint64_t>(capacity) <= SIZE_MAX / sizeof(T)) {
            const size_t bytes = static_cast<size_t>(capacity) * sizeof(T);
            block = from ? VXI_Realloc(from, bytes) : VXI_Malloc(bytes);
        }
        if (!block)
            VXI_LogOut(EVX_LOG_WARNING,
                       "CVXArray: no memory for %lld elements of %zu bytes; size kept at %d",
                       static_cast<long long>(capacity), sizeof(T), m_nCount);
        return static_cast<T*>(block);
    }

    // Moves the elements into a block of the new capacity. Byte-relocatable
    // elements let the heap resize in place, which keeps large arrays from
    // copying into fresh pages at every step.
    bool Grow(int64_t capacity)
    {
        if constexpr (vx::IsRelocatable<T>::value) {
            T* block = Allocate(capacity, m_pData);
            if (!block)
                return false;
            m_pData = block;
        } else {
            T* block = Allocate(capacity);
            if (!block)
                return false;
            Elements::Relocate(block, m_pData, m_nCount);
            VXI_Free(m_pData);
            m_pData = block;
        }
        return true;
    }

    // Only without a block: room for max(grow step, n), n elements made.
    bool CreateData(int n)
    {
        const int capacity = std::max(m_nGrowBy, n);
        T* block = Allocate(capacity);
        if (!block)
            return false;
        Elements::Construct(block, n);
        m_pData = block;
        m_nMaxCount = capacity;
        m_nCount = n;
        return true;
    }

    void FreeData()
    {
        Elements::Destroy(m_pData, m_nCount);
        VXI_Free(m_pData);
        m_pData = nullptr;
        m_nCount = 0;
        m_nMaxCount = 0;
    }

    void Steal(CVXArray& other)
    {
        m_pData = std::exchange(other.m_pData, nullptr);
        m_nCount = std::exchange(other.m_nCount, 0);
        m_nMaxCount = std::exchange(other.m_nMaxCount, 0);
        m_nGrowBy = other.m_nGrowBy;
    }

    T* m_pData = nullptr;
    int m_nCount = 0;
    int m_nMaxCount = 0;
    int m_nGrowBy = 0;
};

// Array of T pointers it does not own; the pointees belong to someone else.
template <class T, class ARG_T = T*>
class CVXPTRArray : public CVXArray<T*, ARG_T> {
public:
    using CVXArray<T*, ARG_T>::CVXArray;

    // Index of the first element equal to p, or -1.
    int GetIndex(const T* p) const
    {
        for (int i = 0; i < this->GetCount(); ++i)
            if (this->Get(i) == p)
                return i;
        return -1;
    }

    // Removes element i and hands it to the caller; null when out of range.
    T* TakeAt(int i)
    {
        if (i < 0 || i >= this->GetCount())
            return nullptr;
        T* p = this->Get(i);
        this->Remove(i, 1);
        return p;
    }
};

// Array of T pointers it owns: DeleteAt, DeleteAll and the destructor delete
// the pointees (through their virtual destructors). Moves pass ownership;
// copies are not allowed, as two owners would delete each pointee twice.
template <class T, class ARG_T = T*>
class CVXOBJArray : public CVXPTRArray<T, ARG_T> {
public:
    CVXOBJArray() = default;
    CVXOBJArray(const CVXOBJArray&) = delete;
    CVXOBJArray& operator=(const CVXOBJArray&) = delete;
    CVXOBJArray(CVXOBJArray&&) noexcept = default;
    CVXOBJArray& operator=(CVXOBJArray&& other) noexcept
    {
        if (this != &other) {
            DeleteAll();
            CVXPTRArray<T, ARG_T>::operator=(std::move(other));
        }
        return *this;
    }
    ~CVXOBJArray() override { DeleteAll(); }

    void Copy(const CVXPTRArray<T, ARG_T>&) = delete;

    // Removes element i and deletes it; ignored when out of range.
    void DeleteAt(int i) { delete this->TakeAt(i); }

    // Deletes every element from index 0 upwards and frees the block.
    void DeleteAll()
    {
        for (T* p : *this)
            delete p;
        this->RemoveAll();
    }
};

// Stack over the array; the top is the last element.
template <class T, class ARG_T = const T&>
class CVXStack : public CVXArray<T, ARG_T> {
public:
    using CVXArray<T, ARG_T>::CVXArray;

    // False when the stack cannot grow.
    bool Push(ARG_T v) { return this->Add(v) >= 0; }

    // The top element, or null when the stack is empty.
    T* GetTop() { return this->IsEmpty() ? nullptr : &this->Get(this->GetCount() - 1); }
    const T* GetTop() const
    {
        return this->IsEmpty() ? nullptr : &this->Get(this->GetCount() - 1);
    }

    // Drops the top element (the storage stays); nothing on an empty stack.
    void Pop()
    {
        if (!this->IsEmpty())
            this->SetSize(this->GetCount() - 1);
    }
};
