// CVXGLVFProgramCache: linked GLSL programs shared by every chain, found by a
// key text that describes the program; idle programs (no chain holds them)
// wait newest first, at most 100. CVXGLVFMDObject is one cached program with
// its free instances. Owned by the effects manager; any thread, every
// operation under the cache's own mutex; GL work needs the context current.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "VXDefs.h"

class CVXGLVFMDObject {
public:
    CVXGLVFMDObject() = default;
    CVXGLVFMDObject(const CVXGLVFMDObject&) = delete;
    CVXGLVFMDObject& operator=(const CVXGLVFMDObject&) = delete;
    // Deletes every instance on the free list and the shaders.
    virtual ~CVXGLVFMDObject();
    virtual int IsCompute() const = 0;
    // A new linked instance; 0 when linking fails (logged with its log).
    virtual uint32_t LinkInstance() = 0;

    int32_t m_nRefs = 0;
    uint32_t m_nProgram = 0; // the first instance
    std::vector<uint32_t> m_shaders;
    std::vector<uint32_t> m_free; // linked instances not in use
    std::string m_strKey;
};

class CVXGLVFMDVertObj : public CVXGLVFMDObject {
public:
    int IsCompute() const override { return 0; }
    uint32_t LinkInstance() override;
};

class CVXGLVFMDComputObj : public CVXGLVFMDObject {
public:
    int IsCompute() const override { return 1; }
    uint32_t LinkInstance() override;
};

class CVXGLVFProgramCache {
public:
    static constexpr size_t kIdleLimit = 100;

    CVXGLVFProgramCache() = default;
    CVXGLVFProgramCache(const CVXGLVFProgramCache&) = delete;
    CVXGLVFProgramCache& operator=(const CVXGLVFProgramCache&) = delete;
    virtual ~CVXGLVFProgramCache();

    // The program of key, compiled and linked on first use (count + 1). Null
    // when a source is empty or a compile or link fails (logged with the
    // shader's log); nothing broken is cached.
    CVXGLVFMDVertObj* GetProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                 const std::string& key);
    CVXGLVFMDComputObj* GetComputeProgram(const std::string& computeSource, const std::string& key);
    void ReleaseProgram(CVXGLVFMDObject* object);

    // An instance of object to draw with (linked on demand); 0 on failure.
    uint32_t TakeInstance(CVXGLVFMDObject* object);
    void PutInstance(CVXGLVFMDObject* object, uint32_t program);

    // A compiled shader; 0 (logged with the compile log) on failure.
    static uint32_t CompileShader(const std::string& source, uint32_t stage);

    size_t GetIdleCount() const;
    size_t GetProgramCount() const;

private:
    template <class T>
    T* Get(std::map<std::string, std::unique_ptr<CVXGLVFMDObject>>& map, const std::string& key,
           std::initializer_list<std::pair<const std::string*, uint32_t>> stages);

    mutable std::recursive_mutex m_lock;
    std::map<std::string, std::unique_ptr<CVXGLVFMDObject>> m_programs;
    std::map<std::string, std::unique_ptr<CVXGLVFMDObject>> m_computePrograms;
    std::list<CVXGLVFMDObject*> m_idle; // newest first
};
