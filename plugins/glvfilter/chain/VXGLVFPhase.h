// CVXGLVFPhase: one render phase of a chain, one GLSL program: writes the
// program text from its nodes' effects, resolves uniform locations and draws
// a quad per frame into a pooled texture or the chain's target. Owned by its
// chain; used by the chain's owner under the manager mutex with the context
// current.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VXDefs.h"
#include "VXGLVFEffect.h"
#include "VXMath.h"

class CVXGLVFFrmBuffer;
class CVXGLVFMDObject;
class CVXGLVFNode;
class CVXGLVFProgramCache;
class CVXGLVFRendPool;
class CVXGLVF2DTex;
struct STVXGLVF_VTXARRAY;

// A uniform of the program: its value record and location (-1 not found).
struct STVXGLVF_MD_VALUE {
    const CVXGLVFEFValue* value = nullptr;
    int32_t location = -1;
};

// The uniforms of one node of one kind, under the node's prefix.
struct CVXGLVFMDValues {
    std::string prefix;
    std::vector<STVXGLVF_MD_VALUE> entries;
};

class CVXGLVFPhase {
public:
    CVXGLVFPhase(CVXGLVFNode* output, CVXGLVFRendPool* pool);
    CVXGLVFPhase(const CVXGLVFPhase&) = delete;
    CVXGLVFPhase& operator=(const CVXGLVFPhase&) = delete;
    // Hands the program back to the cache.
    ~CVXGLVFPhase();

    // Writes the program text and key, gets the program from the cache and
    // resolves its locations. False (logged) when a source is missing or the
    // program fails; the phase then has no program and must not be drawn.
    bool Compile(CVXGLVFProgramCache* cache);
    // Draws the phase into its output texture or the bound target.
    bool Execute(CVXGLVFProgramCache* cache, uint32_t vertexBuffer);
    // Gives the output texture back when its last consumer has drawn (a
    // picture the phase may keep stays with it).
    void ReleaseOutput();
    // Whether the picture of the phase's last draw stands for this frame's:
    // every node answers a content stamp, the stamps and every value the
    // draw would upload are those of that draw, and each input phase kept
    // its picture too; a phase drawn by a clear (DrawsOneColour), when its
    // colour, size and rectangle are the last clear's. It is then the
    // output texture, and Execute is not called. Asked, instead of the draw, of a phase that is not the last
    // once its size is set.
    bool KeepsLastPicture();
    // Whether this frame's output is the kept picture (for tests).
    bool KeptLastPicture() const { return m_bKeptNow; }
    // Whether the last draw into the chain's target drew only the part that
    // changed since the picture the target held (for tests).
    bool DrewChangedPart() const { return m_bDrewPart; }
    // The inputs (a bit each) this frame's draw took as transparent black
    // around their boxes (ClearInputs), for tests.
    uint32_t SplitInputsNow() const { return m_nSplitNow; }
    // A new frame: nothing is kept yet (phases drawn inside others are not
    // asked).
    void StartFrame() { m_bKeptNow = false; }
    // A kept picture of one colour drawn from the chain's inputs alone (a
    // clear, cheap to draw again), while every reader kept its own, is read
    // by no one: its texture is deleted and its state
    // stays, so that the phase still counts as kept (KeepsLastPicture then
    // leaves it without an output texture) until a reader must draw, which
    // draws it again first (DrawIfDropped); a picture drawn again so is kept
    // from then on.
    void DropKeptPicture();
    // The texture this frame's draw goes into: the one holding the phase's
    // last picture when that was drawn only inside its box and was not kept
    // (Execute then clears only the old and the new box), else one of the
    // pool's. Null when the pool has none.
    CVXGLVF2DTex* TakeOutputTexture(uint32_t internalFormat);
    // Draws the phase into a texture of the pool when its picture was
    // dropped but stands for this frame; false when that draw fails.
    bool DrawIfDropped(CVXGLVFProgramCache* cache, uint32_t vertexBuffer, uint32_t internalFormat);
    bool HoldsDroppedPicture() const { return m_bDropped; }

    bool IsCompute() const { return m_pCompute != nullptr; }
    const std::string& GetKey() const { return m_strKey; }
    const std::string& GetSource() const { return m_strSource; }
    // Words of the program text the chain asks about for every frame,
    // found once per text.
    enum : uint32_t { kFragCoord = 1, kSlope = 2, kTexelFetch = 4 };
    // Whether the text holds any of words (gl_FragCoord; dFdx, dFdy or
    // fwidth; texelFetch).
    bool SourceHas(uint32_t words) const;
    CVXGLVFMDObject* GetProgram() const { return m_pProgram; }

    CVXGLVFNode* m_pOutput;
    CVXGLVFNode* m_pCompute = nullptr;
    std::vector<CVXGLVFPhase*> m_inputs; // first-use order
    std::vector<CVXGLVFNode*> m_nodes;   // topologically sorted
    std::vector<int32_t> m_attributes;   // found locations of "position", "texcoord"
    int32_t m_nOutbufUnit = 0;
    int32_t m_outputSizeI[2] = {};
    float m_invOutputSize[2] = {};
    float m_texcoordAdjust[2] = {};
    int32_t m_nConsumers = 0;
    STVXGLVF_SIZE m_outputSize;
    STVXGLVF_SIZE m_virtualSize;
    int32_t m_rect[4] = {}; // left, top, right, bottom
    int32_t m_bMipmapDone = 0; // the output texture's mipmaps are made this frame
    // Set by the chain each frame: the phase draws on half its size (even
    // sides), each pixel the mean of the 2 x 2 pixels of the whole it covers
    // (its effects read at their pixels, so the means are those of the
    // picture the phase would draw whole). m_virtualSize stays the whole.
    bool m_bHalved = false;
    // With m_bHalved, set by the chain each frame: the phase draws on a
    // quarter of its size (sides multiples of 4), each pixel the mean of
    // four filtered reads at the centres of its 2 x 2 quarters, each the
    // mean of 2 x 2 texels of its inputs' pictures: the 4 x 4 means of the
    // whole's pixels where the phase's effects are linear in their inputs,
    // near them elsewhere (a gamma curve sees the texels' mean).
    bool m_bQuartered = false;
    CVXGLVF2DTex* m_pOutputTex = nullptr; // from the pool while drawing a frame
    // Set by the chain each frame on its last phase: the target holds the
    // picture of this phase's last draw. The draw then goes only where the
    // picture changes (ChangedPart).
    bool m_bTargetHeld = false;
    // Set by the chain each frame: an input phase drawn inside this phase's
    // program instead of into a texture of its own (see CanFold). Its pixel
    // is rounded to the half floats its texture would have held, so the
    // picture is the one of the two draws, but for the texture's linear
    // read: at a texel centre of a side that is no power of two the
    // interpolated coordinate misses by a rounding and mixes in a trace of
    // the neighbour (a level at most, in a few pixels), which the folded
    // read does not.
    CVXGLVFPhase* m_pFolded = nullptr;
    std::vector<int32_t> m_samplerUnits;  // one per input phase
    // Set by the chain each frame on its last phase: the text that ends the
    // program where the phase draws packed 4:2:2 itself, a fragment per
    // pixel pair (CVXGLVFYuvPass::BeginPackedPhase), its rows turned over
    // into a viewport of half its width; empty to draw its RGBA picture.
    std::string m_strPacking;

    // Whether input, a phase read by this one, may be drawn inside this
    // phase this frame (both sized): it reads no phase but the one it draws
    // inside itself, every effect of both reads at its pixel, this phase
    // reads it through one link at the texel centres of its size, and it is
    // no flat colour (drawn by a clear) and not drawn halved. Phases so fold
    // into one another down a line: the last draws them all.
    bool CanFold(const CVXGLVFPhase* input) const;
    // Whether every phase it reads is drawn inside it this frame (or it
    // reads none): it may then be drawn inside its reader.
    bool ReadsOnlyFolded() const;

    // The box (left, top, right, bottom, rows top first) outside of which
    // this frame's picture is transparent black: the box its draw went to
    // (DrawnBox), also while it keeps that picture, or the bytes' box of the
    // 8-bit picture it draws alone at that picture's size. folded: the phase
    // is drawn inside its reader this frame (the first way does not hold).
    bool ClearOutside(int32_t box[4], bool folded) const;

    // The vertex matrix of the draw under way: effects that place their
    // picture (the catalogue's Transform) multiply it in SetGLState.
    VXMatrix4& GetModelMatrix() { return m_model; }

private:
    bool WriteInputSamplers(std::string& body);
    bool WriteFunction(CVXGLVFNode* node, std::string& body);
    // Writes folded's functions (and those of the phases folded inside it,
    // level on level) and the input function name that answers its pixel
    // rounded to half floats.
    bool WriteFolded(const CVXGLVFPhase* folded, size_t level, const std::string& name, std::string& body);
    // The phases drawn inside this one's program, the one it reads first.
    std::vector<CVXGLVFPhase*> FoldedPhases() const;
    // held: the index of the next array that may be held (see HeldArrays).
    void WriteUniformDeclarations(const std::vector<CVXGLVFNode*>& nodes, size_t& held, std::string& header);
    void ResolveLocations();
    // Binds the phase's target and clears it to clear (null: transparent black).
    bool BindOutput(const float* clear = nullptr, bool clears = true);
    // For a draw into the chain's target that holds this phase's last
    // picture: the rectangle of the target (left, bottom, right, top in GL's
    // rows) outside which this draw gives the picture that is there. So when
    // the phase reads each input at its pixel at its size, ends in the
    // chain's output flip, and every input kept its picture or drew only
    // inside a box this frame and last (a title over a blank): the union of
    // those boxes. False to draw whole.
    bool ChangedPart(int32_t part[4]) const;
    // Clears the output texture, holding the last picture drawn boxed (in
    // m_lastBox), where that box lies outside this draw's (m_box), or whole
    // when this draw is not boxed: the texture is then what a whole clear
    // gives wherever this draw does not write.
    void ClearLastBoxed() const;
    // Whether m_rect is the whole output.
    bool WholeRect() const;
    // True, with the colour, when the phase is a one-colour input alone
    // drawing into a float texture: clearing to the colour draws it.
    bool DrawsOneColour(float rgba[4]) const;
    void UploadUniforms();
    void SetOrtho(const STVXGLVF_SIZE& size);
    // Whether a node of this phase that needs mipmaps reads input's texture.
    bool ReadsWithMipmaps(const CVXGLVFPhase* input) const;
    // Whether this phase's pixels fall on the texel centres of input's
    // picture (as both are sized this frame), when read at their own place.
    bool DrawsAtTexelsOf(const CVXGLVFPhase* input) const;
    // Per input, the colour (a bit per channel that is 1) of one drawn in a
    // single colour of 0s and 1s and read here only at its texels, which
    // the program takes as a constant; -1 where it reads the texture.
    std::vector<int> ConstantInputs() const;
    // Binds again, unfiltered, each input all of whose readers here read it
    // at its texel centres this frame.
    void BindUnfilteredInputs();
    // Sets each node's read options and GL state for a draw into the
    // phase's size (input phases from unit 0).
    void PrepareNodes(bool pointReads);
    bool ReadsAtItsPixels() const;
    // The box (left, top, right, bottom, rows top first) outside of which
    // the phase's picture is transparent black, as its last effect says
    // (GetDrawnBox): the draw then goes only there. False to draw it whole,
    // always with VXGLVF_WHOLE_PHASES set (for comparisons).
    bool DrawnBox(int32_t box[4]) const;
    // The inputs (a bit each) read at their texels here whose pictures are
    // transparent black outside their boxes (ClearOutside), when the boxes,
    // clipped to the phase, leave most of it outside: the draw then runs the
    // whole program only in the boxes (each also turned over) and, around
    // them, the program with
    // those inputs as constant transparent black (no reads of theirs),
    // which gives the same bits there. 0 none; never with
    // VXGLVF_WHOLE_PHASES set.
    uint32_t ClearInputs(std::vector<std::array<int32_t, 4>>& boxes) const;
    // Compiles m_outside: the program with the inputs of mask as transparent
    // black. False (no program) when it fails.
    bool CompileOutside(CVXGLVFProgramCache* cache, uint32_t mask);
    void ReleaseOutside();
    // Draws the array's quad into each of rects (left, top, right, bottom),
    // scissored.
    void DrawRects(const STVXGLVF_VTXARRAY& array, const std::vector<std::array<int32_t, 4>>& rects) const;
    // Draws around boxes with m_outside (the uniforms uploaded to it too);
    // false when it could not.
    bool DrawOutside(CVXGLVFProgramCache* cache, uint32_t vertexBuffer, const std::vector<std::array<int32_t, 4>>& boxes,
                     const VXMatrix4& vproj);
    // Every uniform location of the program in use, in one order, to swap
    // between the two programs of a split draw.
    std::vector<int32_t> Locations() const;
    void SetLocations(const std::vector<int32_t>& locations);
    // What the draw depends on, as bytes, asked after PrepareNodes; empty
    // when a node answers no content stamp.
    std::vector<uint8_t> DrawState() const;
    // What a clear to rgba (DrawsOneColour) depends on, as bytes.
    std::vector<uint8_t> OneColourState(const float rgba[4]) const;
    // Whether a node's effect now answers another variant than the program
    // was written for.
    bool VariantsChanged() const;
    // Calls f on each float array of this phase's effects and the folded
    // ones' that may be held as constants, in declaration order.
    template <class F>
    void ForEachHoldable(F&& f) const;
    // Per such array, its values where every one equals the last draw's and
    // is a finite float a literal gives back bit for bit (zero or normal),
    // which the program then takes as constants; else empty, a uniform.
    std::vector<std::vector<float>> HeldArrays() const;
    // Remembers the values of those arrays as this draw used them.
    void NoteDrawnArrays();

    CVXGLVFRendPool* m_pPool;
    CVXGLVFProgramCache* m_pCache = nullptr;
    CVXGLVFMDObject* m_pProgram = nullptr; // a reference held in the cache
    std::string m_strKey;
    std::string m_strSource;
    mutable int64_t m_nSourceWords = -1; // the words m_strSource holds, -1 not yet looked for
    std::vector<int> m_variants; // each node's GetVariant when compiled
    bool m_bCompiledHalved = false; // the program draws the means of m_bHalved
    bool m_bCompiledQuartered = false; // ... by filtered reads, of m_bQuartered
    std::string m_strCompiledPacking; // the m_strPacking the program ends with
    const CVXGLVFPhase* m_pCompiledFolded = nullptr; // the phase the program draws inside
    std::vector<int> m_compiledConstants; // ConstantInputs when compiled
    std::vector<std::vector<float>> m_compiledHeld; // HeldArrays when compiled
    // The holdable arrays' values at the last draw.
    std::vector<std::pair<const CVXGLVFEFValue*, std::vector<float>>> m_drawnArrays;
    std::vector<int> m_foldedVariants; // the folded phases' GetVariant when compiled
    int32_t m_nHalfStepLocation = -1;
    std::vector<CVXGLVFMDValues> m_maps[EVXGLVF_U_KINDS];
    std::vector<std::unique_ptr<CVXGLVFEFValue>> m_fixedValues; // input samplers, "outbuf"
    std::vector<STVXGLVF_MD_VALUE> m_fixed;
    int32_t m_nProjLocation = -1;
    VXMatrix4 m_projection;
    VXMatrix4 m_model;
    CVXGLVFFrmBuffer* m_pFrameBuffer = nullptr; // pooled, while drawing
    // The last draw's picture and state, while the phase may keep it.
    CVXGLVF2DTex* m_pKept = nullptr;
    std::vector<uint8_t> m_keptState;
    bool m_bKeptNow = false; // this frame's output is m_pKept
    // The box of the picture the phase holds (DrawnBox) and of the one
    // before it, while each was drawn boxed.
    int32_t m_box[4] = {};
    int32_t m_lastBox[4] = {};
    bool m_bBoxed = false;
    bool m_bLastBoxed = false;
    bool m_bBoxedWhole = false; // m_bBoxed, drawn with m_rect the whole output
    // The texture of the last boxed picture while the phase draws it again
    // (TakeOutputTexture), from KeepsLastPicture to the draw.
    CVXGLVF2DTex* m_pBoxedLast = nullptr;
    // The state of the last draw into the chain's target, empty when it may
    // not be drawn in part after it.
    std::vector<uint8_t> m_targetState;
    bool m_bDrewPart = false;
    int32_t m_part[4] = {}; // that part, in the target's pixels (x0, y0, x1, y1)
    // The program for outside the boxes of a split draw (ClearInputs).
    struct OutsideProgram {
        CVXGLVFMDObject* program = nullptr; // a reference held in the cache
        uint32_t mask = 0;                  // its inputs as transparent black
        std::vector<int32_t> locations;     // as Locations gives them
        std::vector<int32_t> attributes;
    };
    OutsideProgram m_outside;
    uint32_t m_nClearMask = 0; // the inputs written as transparent black while compiling
    uint32_t m_nSplitNow = 0;
    bool m_bDropped = false;      // m_keptState stands without m_pKept (DropKeptPicture)
    int32_t m_nDroppedFormat = 0; // the dropped texture's internal format
    bool m_bReadAgain = false;    // a reader drew after a drop: no more drops
};

// The orthographic projection of rect (left, top, right, bottom) with depth
// range (n, f), y pointing down.
void VXGLVF_OrthoMatrix(VXMatrix4& m, float left, float top, float right, float bottom,
                               float n, float f);
