// Stand-ins for the parties a graphic object talks to: the engine (preview
// size), its render unit and an image picker. One test at a time.
#pragma once

#include <memory>

#include "VXNullInterface.h"
#include "VXCObjUnit.h"
#include "VXInterfaceHostFacts.h"
#include "VXGPUnitPicker.h"
#include "VXLogObject.h"

namespace gptest {

// Publishes an engine answering a fixed frame size for one scope.
class ScopedPreviewEngine : public CVXNullInterface {
public:
    ScopedPreviewEngine(int width, int height) : m_width(width), m_height(height), m_facts(this) {}
    ScopedPreviewEngine(const ScopedPreviewEngine&) = delete;
    ScopedPreviewEngine& operator=(const ScopedPreviewEngine&) = delete;

    void GetPreviewSize(int* size, int* flag) override
    {
        size[0] = m_width;
        size[1] = m_height;
        if (flag)
            *flag = 0;
    }

private:
    int m_width;
    int m_height;
    CVXScopedHostFacts m_facts;
};

class FakeRenderUnit final : public CVXCObjUnit {
public:
    explicit FakeRenderUnit(int answer) : m_answer(answer) {}
    ~FakeRenderUnit() override = default;
    int RefreshRenderSize() override
    {
        ++calls;
        return m_answer;
    }
    int calls = 0;

private:
    int m_answer;
};

// Hands out clones of the objects it was given, one per part.
class FakeImgPicker final : public CVXIFGPImgUnitPicker {
public:
    CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type) override
    {
        return type == EVX_GPOBJ_CUNIT_IMAGE && image ? image->Clone() : nullptr;
    }
    void GetOffset(ST_FPOINT& out) override { out = offset; }
    void GetScale(ST_FSIZE& out) override { out = scale; }
    EVX_POS_TYPE GetPosType() override { return posType; }
    int GetPageRes(ST_SIZE& size) override
    {
        if (pageRes.width == 0)
            return 0;
        size = pageRes;
        return 1;
    }
    int IsFixedRatio() override { return fixedRatio; }

    std::unique_ptr<CVXLogObject> image;
    ST_FPOINT offset{};
    ST_FSIZE scale{1.0f, 1.0f};
    EVX_POS_TYPE posType = EVX_POS_FREE;
    ST_SIZE pageRes{};
    int fixedRatio = 1;
};

} // namespace gptest
