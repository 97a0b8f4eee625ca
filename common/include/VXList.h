// Doubly linked list whose nodes come from pools of blocks: it never allocates
// per node, and frees its blocks only when it becomes empty or ends.
// Owned by its holder; not thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "VXMemory.h"

template <class T, class ARG_T = const T&>
class CVXList {
public:
    // One list entry; handed out by AddHead and the walk from the head.
    class CNode {
    public:
        T& Value() { return m_value; }
        const T& Value() const { return m_value; }
        CNode* GetNext() const { return m_pNext; }
        CNode* GetPrev() const { return m_pPrev; }

    private:
        friend class CVXList;
        CNode* m_pNext;
        CNode* m_pPrev;
        T m_value;
    };
    static_assert(alignof(CNode) <= 16, "node blocks are 16-byte aligned");

    // nodesPerBlock below 1 is taken as 1.
    explicit CVXList(int64_t nodesPerBlock = 10)
        : m_nBlockSize(nodesPerBlock > 0 ? nodesPerBlock : 1)
    {
    }
    CVXList(const CVXList&) = delete;
    CVXList& operator=(const CVXList&) = delete;
    virtual ~CVXList() { RemoveAll(); }

    int64_t GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    CNode* GetHead() const { return m_pHead; }
    CNode* GetTail() const { return m_pTail; }
    // Node blocks currently held; all are freed when the list empties.
    int64_t GetBlockCount() const { return m_nBlocks; }

    // Links v in front of the head; null when no node block can be allocated.
    CNode* AddHead(ARG_T v)
    {
        if (!m_pFree && !AddBlock())
            return nullptr;
        CNode* node = m_pFree;
        m_pFree = node->m_pNext;
        std::construct_at(&node->m_value, v);
        node->m_pPrev = nullptr;
        node->m_pNext = m_pHead;
        if (m_pHead)
            m_pHead->m_pPrev = node;
        else
            m_pTail = node;
        m_pHead = node;
        ++m_nCount;
        return node;
    }

    // Unlinks a node of this list and ends its value; the last removal frees
    // every block. Null is ignored.
    void RemoveAt(CNode* node)
    {
        if (!node || m_nCount == 0)
            return;
        (node->m_pPrev ? node->m_pPrev->m_pNext : m_pHead) = node->m_pNext;
        (node->m_pNext ? node->m_pNext->m_pPrev : m_pTail) = node->m_pPrev;
        std::destroy_at(&node->m_value);
        node->m_pNext = m_pFree;
        m_pFree = node;
        if (--m_nCount == 0)
            RemoveAll();
    }

    // Ends every value and frees every node block.
    void RemoveAll()
    {
        for (CNode* node = m_pHead; node; node = node->m_pNext)
            std::destroy_at(&node->m_value);
        m_pHead = m_pTail = m_pFree = nullptr;
        m_nCount = 0;
        m_nBlocks = 0;
        m_blocks.FreeAllBlock();
    }

    // The first node from the head whose value equals v, or null.
    CNode* Find(ARG_T v) const
    {
        for (CNode* node = m_pHead; node; node = node->m_pNext)
            if (node->m_value == v)
                return node;
        return nullptr;
    }

private:
    // Pushes the new block's nodes last to first, so its first node is taken
    // next.
    bool AddBlock()
    {
        auto* nodes = static_cast<CNode*>(
            m_blocks.CreateBlock(m_nBlockSize, static_cast<int64_t>(sizeof(CNode))));
        if (!nodes)
            return false;
        for (int64_t i = m_nBlockSize - 1; i >= 0; --i) {
            nodes[i].m_pNext = m_pFree;
            m_pFree = &nodes[i];
        }
        ++m_nBlocks;
        return true;
    }

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    int64_t m_nCount = 0;
    CNode* m_pFree = nullptr;
    CVXMemBlock m_blocks;
    int64_t m_nBlockSize;
    int64_t m_nBlocks = 0;
};
