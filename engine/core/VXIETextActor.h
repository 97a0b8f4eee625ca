// CVXIETextActor: the text actor handed to the main program: it owns one
// CVXTextActor and forwards every operation to it (nothing, or 0, without
// one). Made by CreateTextActor, deleted by ReleaseTextActor; user-interface
// thread only.
#pragma once

#include <memory>

#include "VXBase.h"
#include "VXIFTextActor.h"

class CVXTextActor;

class VX_API CVXIETextActor final : public CVXIFTextActor {
public:
    // Takes over the caller's reference (null: an empty wrapper).
    explicit CVXIETextActor(CVXTextActor* actor);
    ~CVXIETextActor() override;

    CVXTextActor* GetActor() const { return m_pActor.get(); }

    int IsShared() override { return 0; }
    void Render() override;
    void SetTextGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type, int flag) override;
    void SetTextColor(uint32_t colour) override;
    void SetTextImage(int picture, uint8_t mode, int flag) override;
    void SetTextImageFile(const VXWChar* path, uint8_t mode, int flag) override;
    void SetTextPattern(uint32_t colour1, uint32_t colour2, int pattern) override;
    void SetBackGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type) override;
    void SetBackColor(uint32_t colour) override;
    void SetBackImage(int picture, uint8_t mode, int flag) override;
    void SetBackImageFile(const VXWChar* path, uint8_t mode, int flag) override;
    void SetBackPattern(uint32_t colour1, uint32_t colour2, int pattern) override;
    void SetOutline(uint32_t colour, float factor) override;
    void SetShadow(uint32_t colour, float factor, int type) override;
    void SetFont(const VXWChar* face, unsigned size, int style) override;
    void SetText(const VXWChar* text, int length) override;
    int GetImage(SVX_IMGDATA* out) override;
    void SetBox(ST_SIZE box) override;

private:
    struct Releaser {
        void operator()(CVXTextActor* actor) const;
    };
    std::unique_ptr<CVXTextActor, Releaser> m_pActor;
};
