// The counting side of the usage statistics: records built on the caller's
// stack, producers that count them (a director counts the records' values as
// hints {key, count}; a part director and a chief producer hand each record
// to a sub-producer named by the record's key or value), executives that
// keep one family of producers, and the reports that turn counts into query
// pairs. UI thread only; nothing here sends anything (the collector queues
// the reports, QFUBPM.h).
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CQFObject;
class CQFUBPMCollector;

// A report: turns counts into query pairs.
class CQFUBPMRepProducer {
public:
    CQFUBPMRepProducer(const char* type, int kind) : m_type(type ? type : ""), m_nKind(kind) {}
    virtual ~CQFUBPMRepProducer() = default;
    virtual bool AppendQuery(std::string& url) = 0;
    int GetKind() const { return m_nKind; }

protected:
    std::string m_type;
    int m_nKind;
};

// Hints {key, count} in the order their keys first came.
using QFHints = std::vector<std::pair<int, int>>;

// Hints of values gathered in buckets: a value counts under the first value
// of its bucket (bucket 10: 48 under 40).
class CQFHintArray {
public:
    explicit CQFHintArray(int bucket = 1) : m_nBucket(bucket > 0 ? bucket : 1) {}
    // The bucket's new count.
    int Add(int value);
    // The bucket's remaining count, -1 when it had none; a hint at 0 goes.
    int Remove(int value);
    // The key with the highest count (the first among equals); 0 when empty.
    int TopKey() const;
    const QFHints& Hints() const { return m_hints; }

private:
    // Wide arithmetic: the bucket below the lowest int is the lowest int.
    int KeyOf(int value) const
    {
        const long long key = value - ((value % m_nBucket) + m_nBucket) % (long long)m_nBucket;
        return key < INT_MIN ? INT_MIN : int(key);
    }

    int m_nBucket;
    QFHints m_hints;
};

class CQFUBPMRepDirector : public CQFUBPMRepProducer {
public:
    using CQFUBPMRepProducer::CQFUBPMRepProducer;
    // False without hints or type; else "type" and a "vid_<key>" pair per hint.
    bool AppendQuery(std::string& url) override;
    QFHints m_hints;
};

// Count records.
class CQFUBPMPDData {
public:
    CQFUBPMPDData(int key, int value) : m_nKey(key), m_nValue(value) {}
    virtual ~CQFUBPMPDData() = default;
    virtual int GetKey() const { return m_nKey; }
    int m_nKey, m_nValue;
};

// Keyed by its part: the executive finds the part's producer, which hands
// the record to the sub-producer of its key.
class CQFUBPMPartPDData : public CQFUBPMPDData {
public:
    CQFUBPMPartPDData(int key, int value, int part) : CQFUBPMPDData(key, value), m_nPart(part) {}
    int GetKey() const override { return m_nPart; }
    int m_nPart;
};

// A list of objects counted in one call (read, not kept).
class CQFUBPMPDPackData : public CQFUBPMPDData {
public:
    CQFUBPMPDPackData(int key, CQFObject* const* objects, int count)
        : CQFUBPMPDData(key, -1), m_pObjects(objects), m_nCount(count)
    {
    }
    CQFObject* const* m_pObjects;
    int m_nCount;
};

class CQFUBPMPDObjRawData {
public:
    virtual ~CQFUBPMPDObjRawData() = default;
    int m_nKind = 0, m_nId = -1;
    std::string m_text;
};

// A record carrying an object's raw data (borrowed).
class CQFUBPMCPData : public CQFUBPMPDData {
public:
    CQFUBPMCPData(int key, int value, const CQFUBPMPDObjRawData* raw) : CQFUBPMPDData(key, value), m_pRaw(raw) {}
    const CQFUBPMPDObjRawData* m_pRaw;
};

class CQFUBPMProducer {
public:
    explicit CQFUBPMProducer(int key) : m_nKey(key) {}
    virtual ~CQFUBPMProducer() = default;
    CQFUBPMProducer(const CQFUBPMProducer&) = delete;
    CQFUBPMProducer& operator=(const CQFUBPMProducer&) = delete;
    int GetKey() const { return m_nKey; }

    virtual int Add(const CQFUBPMPDData* record) = 0;
    virtual int Remove(const CQFUBPMPDData* record) = 0;
    virtual int AddPack(const CQFUBPMPDPackData*) { return 0; }
    virtual int RemovePack(const CQFUBPMPDPackData*) { return 0; }
    virtual void Report(CQFUBPMCollector*, int) {}
    virtual int GetCount() const = 0;
    virtual int ShouldReport(int) const { return 0; }
    virtual int IsDisposable(int) const { return 0; }
    virtual std::unique_ptr<CQFUBPMRepProducer> CreateReport(int) { return nullptr; }

private:
    int m_nKey;
};

// Counts its records' values as hints (bucket 1).
class CQFUBPMDirector : public CQFUBPMProducer {
public:
    using CQFUBPMProducer::CQFUBPMProducer;
    // The value's new count; -1 for a null record.
    int Add(int value) { return m_hints.Add(value); }
    int Add(const CQFUBPMPDData* record) override { return record ? Add(record->m_nValue) : -1; }
    // The remaining count, -1 when the value had none; a hint at 0 goes.
    int Remove(int value) { return m_hints.Remove(value); }
    int Remove(const CQFUBPMPDData* record) override { return record ? Remove(record->m_nValue) : -1; }
    // When ShouldReport(flag): CreateReport(-1), posted to the collector.
    void Report(CQFUBPMCollector* collector, int flag) override;
    int GetCount() const override { return int(m_hints.Hints().size()); }
    const QFHints& Hints() const { return m_hints.Hints(); }

protected:
    // A report of the type and kind holding a copy of the hints; null
    // without hints.
    std::unique_ptr<CQFUBPMRepProducer> CopyHints(const char* type, int kind) const;

private:
    CQFHintArray m_hints;
};

// Sub-producers, each named by a field of the records it counts.
class CQFUBPMPDCell : public CQFUBPMProducer {
public:
    using CQFUBPMProducer::CQFUBPMProducer;
    // The sub-producer's Add (made when missing); -1 without one.
    int Add(const CQFUBPMPDData* record) override;
    // The sub-producer's Remove; an emptied sub-producer goes. -1 without one.
    int Remove(const CQFUBPMPDData* record) override;
    int GetCount() const override { return int(m_subs.size()); }
    CQFUBPMProducer* FindSub(const CQFUBPMPDData* record, int* index) const;
    const std::vector<std::unique_ptr<CQFUBPMProducer>>& Subs() const { return m_subs; }

protected:
    // The record's field that names its sub-producer.
    virtual int SubKeyOf(const CQFUBPMPDData& record) const = 0;
    virtual std::unique_ptr<CQFUBPMProducer> CreateSub(const CQFUBPMPDData* record) = 0;

    std::vector<std::unique_ptr<CQFUBPMProducer>> m_subs;
};

// Sub-producers by the record's key; when ShouldReport(flag), each one's
// report (CreateReport with this producer's key) is posted.
class CQFUBPMPartDirector : public CQFUBPMPDCell {
public:
    using CQFUBPMPDCell::CQFUBPMPDCell;
    void Report(CQFUBPMCollector* collector, int flag) override;

protected:
    int SubKeyOf(const CQFUBPMPDData& record) const override { return record.m_nKey; }
};

// Sub-producers by the record's value.
class CQFUBPMChiefProducer : public CQFUBPMPDCell {
public:
    using CQFUBPMPDCell::CQFUBPMPDCell;

protected:
    int SubKeyOf(const CQFUBPMPDData& record) const override { return record.m_nValue; }
};

// One statistics family: its producers, found by the records' GetKey.
class CQFUBPMExecutive {
public:
    virtual ~CQFUBPMExecutive() = default;
    // The producer's Add (made when missing); 0 for a null record or when no
    // producer is made.
    int Add(const CQFUBPMPDData* record);
    // An emptied producer goes.
    void Remove(const CQFUBPMPDData* record);
    void AddPack(const CQFUBPMPDPackData* pack);
    void RemovePack(const CQFUBPMPDPackData* pack);
    CQFUBPMProducer* FindProducer(const CQFUBPMPDData* record, int* index) const;
    // Every producer's Report.
    void Report(CQFUBPMCollector* collector, int flag);
    // Deletes the producers IsDisposable(flag) answers for.
    void DropDisposable(int flag);
    void Clear() { m_producers.clear(); }
    const std::vector<std::unique_ptr<CQFUBPMProducer>>& Producers() const { return m_producers; }

protected:
    virtual std::unique_ptr<CQFUBPMProducer> CreateProducer(const CQFUBPMPDData* record) = 0;

private:
    CQFUBPMProducer* FindOrCreate(const CQFUBPMPDData* record);
    void RemoveAt(int index);

    std::vector<std::unique_ptr<CQFUBPMProducer>> m_producers;
};
