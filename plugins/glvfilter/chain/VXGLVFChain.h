// CVXGLVFChain: the GL effects of one output picture as a graph that is fixed
// up with format conversions, sorted, cut into phases (one program each) and
// rendered with pooled resources; compiled once by SetOutput, rendered per
// frame. Owns its nodes (and their effects) and phases; borrows the manager's
// render pool and program cache. Not locked: used under the manager mutex with
// the GL context current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VXDefs.h"
#include "VXGLVFEffect.h"
#include "VXGLVFNode.h"

class CVXGLVFPhase;
class CVXGLVFProgramCache;
class CVXGLVFRendPool;

struct STVXGLVF_RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class CVXGLVFChain {
public:
    // Chain flags.
    static constexpr uint32_t kPostmultipliedOutput = 0x1;
    static constexpr uint32_t kFinalized = 0x4;
    static constexpr uint32_t kComputeDisplay = 0x8;
    static constexpr uint32_t kFailed = 0x10; // a program failed: nothing renders

    // aspect (A, B): the display aspect pair used to fit sizes.
    CVXGLVFChain(float aspectA, float aspectB, CVXGLVFRendPool* pool, CVXGLVFProgramCache* cache);
    CVXGLVFChain(const CVXGLVFChain&) = delete;
    CVXGLVFChain& operator=(const CVXGLVFChain&) = delete;
    ~CVXGLVFChain();

    // The chain takes ownership of effect (also when the answer is null,
    // which happens only for a null effect).
    CVXGLVFNode* AddEffect(CVXGLVFEffect* effect);
    CVXGLVFNode* AddInput(CVXGLVFEffect* effect);
    // Adds effect linked from the last added node.
    CVXGLVFNode* AddOutputEffect(CVXGLVFEffect* effect);

    // Sets sRGB primaries, curve, 8-bit dither and postmultiplied output, the
    // rectangle (null: none), then finalizes. False when the graph has no
    // output or a program fails; the chain then renders nothing.
    bool SetOutput(int gammaCurve, const STVXGLVF_RECT* rect);
    bool Finalize();
    // Renders every phase, the last into frameBuffer with the given viewport.
    // False (drawing nothing) when the chain is not finalized or failed.
    bool RenderToTarget(uint32_t frameBuffer, int x, int y, int width, int height);

    // For the next renders (until set again; 0 and empty: off): where the
    // last phase can, it draws packed 4:2:2 itself into frameBuffer instead
    // of its RGBA picture into the target, its program ended by footer
    // (CVXGLVFYuvPass::BeginPackedPhase). It can when it draws the whole
    // target, an even width, at its own size and no effect of it draws by
    // the pixel's position or takes a derivative (a fragment stands for two
    // pixels). DrewPacked tells which the last render did.
    void SetPackedOutput(uint32_t frameBuffer, const std::string& footer);
    bool DrewPacked() const { return m_bDrewPacked; }

    // On (the default), a phase that only the next reads at its pixels is
    // drawn inside that one's program (CVXGLVFPhase::m_pFolded); off draws
    // every phase into a texture (for comparisons).
    void SetFoldsPhases(bool on) { m_bFoldsPhases = on; }
    // A preview's chain (set before its effects are added) lets an effect
    // draw more cheaply where the picture stays close to the export's: the
    // blur halves from a smaller deviation. Off by default.
    void SetPreview(bool on) { m_bPreview = on; }
    bool IsPreview() const { return m_bPreview; }

    // Graph steps, public for the effects that add nodes and for tests.
    void InsertNodeBehind(CVXGLVFNode* sender, CVXGLVFNode* node);
    static void ReplaceSender(CVXGLVFNode* oldSender, CVXGLVFNode* newSender);
    void SortTopologically();
    void PropagateColorAndGamma();
    void PropagateAlpha();
    CVXGLVFNode* FindOutputNode() const;
    void AddDither(CVXGLVFNode* output, int bits);

    const std::vector<std::unique_ptr<CVXGLVFNode>>& GetNodes() const { return m_nodes; }
    const std::vector<std::unique_ptr<CVXGLVFPhase>>& GetPhases() const { return m_phases; }
    uint32_t GetFlags() const { return m_nFlags; }
    int GetGammaCurve() const { return m_nGamma; }
    CVXGLVFRendPool* GetRendPool() const { return m_pPool; }
    CVXGLVFProgramCache* GetProgramCache() const { return m_pCache; }
    uint32_t GetVertexBuffer() const { return m_nVertexBuffer; }
    uint32_t GetIntermediateFormat() const { return m_nIntermediateFormat; }
    void FitSize(STVXGLVF_SIZE& size, const STVXGLVF_SIZE& candidateOf) const;

private:
    void FixInputs();
    bool FixColorSpaces();
    bool FixInternalAlpha();
    void FixOutputColorSpace();
    void FixOutputAlpha();
    bool FixGammaByAskingInputs();
    bool FixGammaByInsertingNodes();
    void FixOutputGamma();
    bool NeedsGammaFix(const CVXGLVFNode* node) const;
    CVXGLVFPhase* BuildPhase(CVXGLVFNode* output);
    bool StartsNewPhase(CVXGLVFPhase* phase, CVXGLVFNode* consumer, CVXGLVFNode* input);
    void ComputePhaseSize(CVXGLVFPhase* phase, bool last);
    void InformPhaseInputSizes(CVXGLVFPhase* phase);
    // How many times phase (not the last) halves its size for its one
    // reader, which takes it so: 0, 1 (the 2 x 2 means) or 2 (a quarter, the
    // 4 x 4 means by filtered reads); tells the reader. Decided per frame.
    int HalvesForItsReader(CVXGLVFPhase* phase);
    // Whether the last phase, sized for a target of width x height, may draw
    // packed 4:2:2 (see SetPackedOutput).
    bool PacksItsOutput(const CVXGLVFPhase* phase, int width, int height) const;
    CVXGLVFNode* AppendAfter(CVXGLVFNode* output, CVXGLVFEffect* effect);

    STVXGLVF_RECT m_rect;
    int32_t m_nColorSpace = 0;
    int32_t m_nGamma = VXGLVF_GAMMA_SRGB;
    int32_t m_nDitherBits = 0;
    uint32_t m_nIntermediateFormat;
    CVXGLVFEffect* m_pDither = nullptr; // owned by its node
    uint32_t m_nVertexBuffer = 0;
    std::vector<std::unique_ptr<CVXGLVFNode>> m_nodes;
    std::vector<CVXGLVFNode*> m_inputs;
    std::vector<std::unique_ptr<CVXGLVFPhase>> m_phases;
    CVXGLVFProgramCache* m_pCache;
    CVXGLVFRendPool* m_pPool;
    float m_fAspectA;
    float m_fAspectB;
    uint32_t m_nFlags = 0;
    bool m_bFoldsPhases = true;
    bool m_bPreview = false;
    uint32_t m_nPackedFrameBuffer = 0;
    std::string m_strPackedFooter;
    bool m_bDrewPacked = false;
};
