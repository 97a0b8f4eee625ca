// Fixture of the GL chain tests: the effects manager of the process, started
// on real MLT with the shipped shader pack and initialised by a real
// "VXGLVF_INIT" on Mesa's software renderer (EGL surfaceless), and its context
// current on the test thread under the manager mutex for each test. Helpers
// compile programs and read pixels back. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glad/gl.h>

#include "MltProfile.h"
#include "VXGLVFManager.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFWinDevice.h"
#include "vxmlcore.h"
#include "VXResDataLoader.h"

namespace vxtest {

// MLT on the test module folder, started by the first test that needs it and
// closed after the last (which deletes the manager through the global
// property "VXGLVFilter"); the resource loader goes first (the manager never
// reads it while stopping). Not tests/support/VXMltTest.h: its slow unwinding
// on every allocation deadlocks with llvmpipe, whose JIT registers unwind
// tables while allocating. Without it the list MLT's start loses cannot be
// named for tests/lsan.supp, so the start's own allocations are left out of
// the leak check instead.
class GLChainEnvironment : public ::testing::Environment {
public:
    static void Start()
    {
        if (s_started)
            return;
        setenv("MLT_REPOSITORY", VX_MLT_TEST_MODULE_DIR, 0);
        // Kept mapped after MLT closes, so leak reports can name the module.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(getenv("MLT_REPOSITORY"), error))
            if (entry.path().extension() == ".so")
                dlopen(entry.path().c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        s_started = vxmlcore_factory_init(nullptr) != nullptr;
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        ASSERT_TRUE(s_started);
        // Before any manager: it binds its shader library to this loader.
        ASSERT_NE(VXI_CreateResLoader(), nullptr);
    }
    void TearDown() override
    {
        VXI_ReleaseResLoader();
        if (s_started)
            mlt_factory_close();
        s_started = false;
    }

    // Drops the global property "VXGLVFilter", whose release deletes the
    // manager when no service holds it any more.
    static void ReleaseManager()
    {
        mlt_properties_set_data(mlt_global_properties(), "VXGLVFilter", nullptr, 0, nullptr, nullptr);
    }

private:
    static inline bool s_started = false;
};
inline ::testing::Environment* const g_glChainEnvironment =
    ::testing::AddGlobalTestEnvironment(new GLChainEnvironment);

// Base of the tests that need MLT and the shipped packs' loader (no GL).
class MltTest : public ::testing::Test {
protected:
    void SetUp() override { GLChainEnvironment::Start(); }
};

class GLChainTest : public MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        ASSERT_NE(VXI_CreateResLoader(), nullptr);
        m_pManager = VXGLVF_GetManager(0);
        ASSERT_NE(m_pManager, nullptr);
        if (!m_pManager->IsStarted()) {
            ASSERT_EQ(m_pManager->Start(), 1);
        }
        if (!m_pManager->IsInitialised())
            FireInit();
        ASSERT_TRUE(m_pManager->IsInitialised());
        ASSERT_NE(VXGLVF_GetShaderLib(), nullptr);
        m_pLock = std::make_unique<CVXGLVFContextLock>(m_pManager);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    void TearDown() override
    {
        if (m_pLock) {
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        m_pLock.reset();
    }

    // Fires "VXGLVF_INIT" on the manager's filter as the engine does.
    void FireInit() { FireEvent("VXGLVF_INIT"); }
    void FireEvent(const char* name)
    {
        mlt_events_fire(MLT_FILTER_PROPERTIES(m_pManager->GetFilterHandle()), name, mlt_event_data_none());
    }

    CVXGLVFManager* Manager() const { return m_pManager; }
    // Gives the test thread's hold on the mutex and context up (for tests
    // whose work runs on other threads).
    void ReleaseContext() { m_pLock.reset(); }
    CVXGLVFShaderLib* ShaderLib() const { return VXGLVF_GetShaderLib(); }

public:
    // GL helpers; they need a current context (any test thread holding one).

    // Compiles one shader; 0 and the info log when it fails.
    static GLuint CompileShader(GLenum stage, const std::string& source, std::string* log = nullptr)
    {
        GLuint shader = glCreateShader(stage);
        const char* text = source.c_str();
        const GLint length = static_cast<GLint>(source.size());
        glShaderSource(shader, 1, &text, &length);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            if (log)
                *log = InfoLog(shader, false);
            glDeleteShader(shader);
            return 0;
        }
        return shader;
    }
    // Links a vertex and a fragment shader; 0 and the info log on failure.
    static GLuint LinkProgram(const std::string& vertex, const std::string& fragment, std::string* log = nullptr)
    {
        GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, log);
        GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, fragment, log) : 0;
        if (!fs) {
            glDeleteShader(vs);
            return 0;
        }
        GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            if (log)
                *log = InfoLog(program, true);
            glDeleteProgram(program);
            return 0;
        }
        return program;
    }
    static std::string InfoLog(GLuint object, bool program)
    {
        GLint length = 0;
        program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
                : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        program ? glGetProgramInfoLog(object, length, nullptr, log.data())
                : glGetShaderInfoLog(object, length, nullptr, log.data());
        return log;
    }

    // The chain's y-down projection of the unit quad onto the whole target,
    // in the row-vector form the vertex shader takes (v * VPROJ), transposed
    // for upload as the chain does.
    static void SetProjection(GLuint program)
    {
        const float projection[16] = {2.0f, 0.0f, 0.0f, -1.0f, 0.0f, -2.0f, 0.0f, 1.0f,
                                      0.0f, 0.0f, -0.01f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        glUniformMatrix4fv(glGetUniformLocation(program, "VPROJ"), 1, GL_FALSE, projection);
    }

    // Draws program (its uniforms already set, "VPROJ" set here) over a new
    // width x height RGBA8 target with the unit quad as the chain feeds it
    // ("position" and "texcoord" alike) and answers the pixels, bottom row
    // first: texture coordinate (0, 0) lands on the last row.
    static std::vector<uint8_t> DrawProgram(GLuint program, int width, int height)
    {
        GLuint target = 0, frameBuffer = 0, vertexArray = 0, buffer = 0;
        // The caller's input stays bound on the active unit.
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        SetProjection(program);
        const float quad[8] = {0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f};
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
        for (const char* name : {"position", "texcoord"}) {
            const GLint location = glGetAttribLocation(program, name);
            if (location >= 0) {
                glEnableVertexAttribArray(static_cast<GLuint>(location));
                glVertexAttribPointer(static_cast<GLuint>(location), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
            }
        }
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        std::vector<uint8_t> pixels = ReadPixels(width, height);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glUseProgram(0);
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteFramebuffers(1, &frameBuffer);
        glDeleteTextures(1, &target);
        return pixels;
    }

    // A width x height RGBA8 texture of top-row-first pixels on unit.
    static GLuint MakeTexture(int width, int height, const std::vector<uint8_t>& pixels, GLenum unit = GL_TEXTURE0)
    {
        GLuint texture = 0;
        glActiveTexture(unit);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glActiveTexture(GL_TEXTURE0);
        return texture;
    }

    // The RGBA8 pixels of the bound read frame buffer, bottom row first.
    static std::vector<uint8_t> ReadPixels(int width, int height)
    {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

private:
    CVXGLVFManager* m_pManager = nullptr;
    std::unique_ptr<CVXGLVFContextLock> m_pLock;
};

} // namespace vxtest
