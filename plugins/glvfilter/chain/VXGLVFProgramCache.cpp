/*
 * Compiles GLSL, links it and keeps the result for reuse under a key. A cached program holds its
 * compiled shaders plus a stack of linked instances, so more instances can be linked later without
 * compiling again. Users get a program, take an instance, draw, put the instance back and then
 * release the program. A program with no users stays in its map and also joins the idle list, from
 * which the next request for its key revives it.
 */
#include "VXGLVFProgramCache.h"

#include <cstring>

#include <glad/gl.h>

#include "VXLog.h"

namespace {

// The reported length counts the terminating zero, so the text is cut at the first zero before it
// is returned. An object without a log gives an empty string.
std::string InfoLog(uint32_t object, bool program)
{
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        if (program)
            glGetProgramInfoLog(object, length, nullptr, log.data());
        else
            glGetShaderInfoLog(object, length, nullptr, log.data());
        log.resize(std::strlen(log.c_str()));
    }
    return log;
}

// The shaders stay owned by the caller, whether linking works or not; deleting a failed program
// only detaches them.
uint32_t LinkShaders(const std::vector<uint32_t>& shaders, const std::string& key)
{
    const GLuint program = glCreateProgram();
    if (!program) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFProgramCache: no program name for \"%s\"", key.c_str());
        return 0;
    }
    for (uint32_t shader : shaders)
        glAttachShader(program, shader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFProgramCache: the program \"%s\" does not link:\n%s", key.c_str(),
                   InfoLog(program, true).c_str());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

// Instances that are still taken are not on the free list and so are not deleted here. They must
// be put back before the object goes.
CVXGLVFMDObject::~CVXGLVFMDObject()
{
    for (uint32_t program : m_free)
        glDeleteProgram(program);
    for (uint32_t shader : m_shaders)
        glDeleteShader(shader);
}

uint32_t CVXGLVFMDVertObj::LinkInstance()
{
    return LinkShaders(m_shaders, m_strKey);
}

uint32_t CVXGLVFMDComputObj::LinkInstance()
{
    return LinkShaders(m_shaders, m_strKey);
}

CVXGLVFProgramCache::~CVXGLVFProgramCache()
{
    // The idle list holds plain pointers into the two maps, so it is emptied before the maps
    // delete their objects. Pointers handed out earlier become invalid here.
    m_idle.clear();
    m_programs.clear();
    m_computePrograms.clear();
}

uint32_t CVXGLVFProgramCache::CompileShader(const std::string& source, uint32_t stage)
{
    if (source.empty()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFProgramCache::CompileShader: empty source for stage 0x%x", stage);
        return 0;
    }
    const GLuint shader = glCreateShader(stage);
    if (!shader) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFProgramCache::CompileShader: no shader name for stage 0x%x", stage);
        return 0;
    }
    const GLchar* text = source.c_str();
    // The length is passed explicitly, so GL does not look for a terminating zero.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFProgramCache::CompileShader: stage 0x%x does not compile:\n%s\n%s", stage,
                   InfoLog(shader, false).c_str(), source.c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The lock is held through compiling and linking, so a second thread asking for the same key waits
// and then finds the finished program. On a hit the sources are not compared: two different
// programs under one key would both get the first.
template <class T>
T* CVXGLVFProgramCache::Get(std::map<std::string, std::unique_ptr<CVXGLVFMDObject>>& map, const std::string& key,
                            std::initializer_list<std::pair<const std::string*, uint32_t>> stages)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    auto found = map.find(key);
    if (found != map.end()) {
        CVXGLVFMDObject* object = found->second.get();
        // A count of zero means the object is on the idle list; it has to leave that list as it
        // gains its first user.
        if (object->m_nRefs++ == 0)
            m_idle.remove(object);
        // The cast holds because each map is filled with one derived type only.
        return static_cast<T*>(object);
    }
    auto object = std::make_unique<T>();
    object->m_strKey = key;
    for (const auto& [source, stage] : stages) {
        const uint32_t shader = CompileShader(*source, stage);
        if (!shader)
            return nullptr; // the object deletes the shaders made so far
        object->m_shaders.push_back(shader);
    }
    object->m_nProgram = object->LinkInstance();
    if (!object->m_nProgram)
        return nullptr;
    // The first instance goes on the free list, so the first TakeInstance returns it without
    // linking again.
    object->m_free.push_back(object->m_nProgram);
    object->m_nRefs = 1;
    T* result = object.get();
    map.emplace(key, std::move(object));
    return result;
}

CVXGLVFMDVertObj* CVXGLVFProgramCache::GetProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                                  const std::string& key)
{
    return Get<CVXGLVFMDVertObj>(m_programs, key,
                                 {{&vertexSource, GL_VERTEX_SHADER}, {&fragmentSource, GL_FRAGMENT_SHADER}});
}

CVXGLVFMDComputObj* CVXGLVFProgramCache::GetComputeProgram(const std::string& computeSource, const std::string& key)
{
    return Get<CVXGLVFMDComputObj>(m_computePrograms, key, {{&computeSource, GL_COMPUTE_SHADER}});
}

// Each successful get needs exactly one release. With two users the first release only lowers the
// count to 1; the second makes the program idle. The caller must not use the pointer afterwards,
// because the object may be deleted here.
void CVXGLVFProgramCache::ReleaseProgram(CVXGLVFMDObject* object)
{
    if (!object)
        return;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (--object->m_nRefs > 0)
        return;
    object->m_nRefs = 0;
    m_idle.push_front(object);
    if (m_idle.size() <= kIdleLimit)
        return;
    m_idle.pop_front();
    // Draw and compute programs may share a key text, so the object's kind picks the map.
    auto& map = object->IsCompute() ? m_computePrograms : m_programs;
    map.erase(object->m_strKey);
}

// Each instance is a GL program of its own with its own uniform values. A reused one still carries
// the values its last user set, so set every uniform that matters before drawing.
uint32_t CVXGLVFProgramCache::TakeInstance(CVXGLVFMDObject* object)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!object->m_free.empty()) {
        const uint32_t program = object->m_free.back();
        object->m_free.pop_back();
        return program;
    }
    return object->LinkInstance();
}

void CVXGLVFProgramCache::PutInstance(CVXGLVFMDObject* object, uint32_t program)
{
    if (!program)
        return;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    object->m_free.push_back(program);
}

size_t CVXGLVFProgramCache::GetIdleCount() const
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_idle.size();
}

// Counts programs in use as well as idle ones.
size_t CVXGLVFProgramCache::GetProgramCount() const
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_programs.size() + m_computePrograms.size();
}
