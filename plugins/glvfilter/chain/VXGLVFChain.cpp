/*
 * Turns a graph of effects into phases, each a program covering one or more nodes, and draws them
 * into a target. Finalize runs once: it carries colour space, gamma and alpha along the links,
 * inserts conversions where they do not fit, adds the dither and cuts the graph into phases from
 * the output back. RenderToTarget then sizes the phases each frame, folds, keeps or draws them,
 * and sends the last to the caller's frame buffer. Phases stand in m_phases with inputs before
 * their readers, which the sizing and drawing rely on. A chain that failed to finalize draws
 * nothing.
 */
#include "VXGLVFChain.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include <glad/gl.h>

#include "VXGLVFAlphaEffect.h"
#include "VXGLVFCSConvtEffect.h"
#include "VXGLVFComputeEffect.h"
#include "VXGLVFDitherEffect.h"
#include "VXGLVFGammaEffect.h"
#include "VXGLVFInput.h"
#include "VXGLVFPhase.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"
#include "VXLog.h"

namespace {

// Whether a phase's program draws by the pixel's position or takes a
// derivative: drawn at another resolution than its pixels (halved, or a
// fragment a pixel pair), it would see another position or step.
bool DrawsByPositionOrSlope(const CVXGLVFPhase* phase)
{
    return phase->SourceHas(CVXGLVFPhase::kFragCoord | CVXGLVFPhase::kSlope);
}

// The type ids of the conversions the fix-up inserts, as the effects answer them.
constexpr int kAlphaDivision = CVXGLVFAlphaEffect::kDivide;
constexpr int kAlphaMultiplication = CVXGLVFAlphaEffect::kMultiply;
constexpr int kColorSpaceConversion = CVXGLVFCSConvtEffect::kTypeId;
constexpr int kGammaCompression = CVXGLVFGammaEffect::kCompressionTypeId;
constexpr int kGammaExpansion = CVXGLVFGammaEffect::kExpansionTypeId;

// Each fix-up pass inserts at least one node; a graph needs at most a few per
// node, so more passes than this mean the graph cannot be fixed.
int PassLimit(size_t nodes)
{
    return static_cast<int>(4 * nodes + 16);
}

// The first node of the chain's order that match answers true for, or null.
template <class Match>
CVXGLVFNode* FirstNode(const std::vector<std::unique_ptr<CVXGLVFNode>>& nodes, Match match)
{
    // The list is in the order of the last sort, so a fix-up meets the mismatch nearest the inputs
    // first, before the ones it causes further on.
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [&match](const auto& node) { return match(node.get()); });
    return found == nodes.end() ? nullptr : found->get();
}

// Producers before consumers; among independent nodes the later-added first.
// Only nodes of the list are visited, so a phase sorts its own subset.
void SortNodes(std::vector<CVXGLVFNode*>& nodes)
{
    if (nodes.size() < 2)
        return;
    std::unordered_set<CVXGLVFNode*> unvisited(nodes.begin(), nodes.end());
    std::vector<CVXGLVFNode*> sorted;
    sorted.reserve(nodes.size());
    // Goes depth first along the outgoing links and lists a node after everything it feeds: A to B
    // to C is listed C, B, A, and the reversal below puts producers first.
    std::function<void(CVXGLVFNode*)> visit = [&](CVXGLVFNode* node) {
        // The erase answers 0 for a node already visited and also for one outside the list, which
        // ends the walk at the edge of a phase.
        if (!unvisited.erase(node))
            return;
        for (CVXGLVFNode* next : node->m_outgoing)
            visit(next);
        sorted.push_back(node);
    };
    for (CVXGLVFNode* node : nodes)
        visit(node);
    std::reverse(sorted.begin(), sorted.end());
    nodes = std::move(sorted);
}

bool IsGammaConversion(int type)
{
    return type == kGammaCompression || type == kGammaExpansion;
}

CVXGLVFInput* AsInput(CVXGLVFNode* node)
{
    return node->IsInput() ? static_cast<CVXGLVFInput*>(node->GetEffect()) : nullptr;
}

void ComputeAlphaType(CVXGLVFNode* node)
{
    // Nodes without inputs keep what FixInputs gave them. The others read their inputs' values, so
    // the list has to be sorted before this runs over it.
    if (node->m_bDisabled || node->m_incoming.empty())
        return;
    const int type = node->GetTypeId();
    if (type == kAlphaMultiplication) {
        node->m_nAlpha = VXGLVF_NODE_ALPHA_PREMULTIPLIED;
        return;
    }
    if (type == kAlphaDivision) {
        node->m_nAlpha = VXGLVF_NODE_ALPHA_POSTMULTIPLIED;
        return;
    }
    // A gamma conversion passes on blank or postmultiplied alpha and marks the rest invalid. For a
    // compression, FixInternalAlpha answers that by putting a division in front.
    if (IsGammaConversion(type)) {
        const int first = node->m_incoming[0]->m_nAlpha;
        node->m_nAlpha = first == VXGLVF_NODE_ALPHA_BLANK || first == VXGLVF_NODE_ALPHA_POSTMULTIPLIED
                             ? first
                             : VXGLVF_NODE_ALPHA_INVALID;
        return;
    }
    bool pre = false, post = false;
    for (const CVXGLVFNode* input : node->m_incoming) {
        // Invalid spreads to each node behind, which is why the fix-up repairs the earliest one
        // and propagates again before it looks for the next.
        if (input->m_nAlpha == VXGLVF_NODE_ALPHA_INVALID) {
            node->m_nAlpha = VXGLVF_NODE_ALPHA_INVALID;
            return;
        }
        pre |= input->m_nAlpha == VXGLVF_NODE_ALPHA_PREMULTIPLIED;
        post |= input->m_nAlpha == VXGLVF_NODE_ALPHA_POSTMULTIPLIED;
    }
    // Premultiplied and postmultiplied inputs cannot be handled together; a blank one goes with
    // either.
    if (pre && post) {
        node->m_nAlpha = VXGLVF_NODE_ALPHA_INVALID;
        return;
    }
    const int handling = node->GetEffect()->GetAlphaHandling();
    // Postmultiplied inputs do not fit this handling. With blank inputs alone the result stays
    // blank only for the keep-blank kind and counts as premultiplied otherwise.
    if (handling == VXGLVF_ALPHA_PREMULTIPLIED || handling == VXGLVF_ALPHA_PREMULTIPLIED_KEEP_BLANK) {
        if (post)
            node->m_nAlpha = VXGLVF_NODE_ALPHA_INVALID;
        else if (pre)
            node->m_nAlpha = VXGLVF_NODE_ALPHA_PREMULTIPLIED;
        else
            node->m_nAlpha = handling == VXGLVF_ALPHA_PREMULTIPLIED_KEEP_BLANK ? VXGLVF_NODE_ALPHA_BLANK
                                                                                : VXGLVF_NODE_ALPHA_PREMULTIPLIED;
        return;
    }
    node->m_nAlpha = pre    ? VXGLVF_NODE_ALPHA_PREMULTIPLIED
                     : post ? VXGLVF_NODE_ALPHA_POSTMULTIPLIED
                            : VXGLVF_NODE_ALPHA_BLANK;
}

// Whether node draws through a compute shader that needs a display node.
bool EndsInCompute(const CVXGLVFNode* node)
{
    if (node->HasFlag(VXGLVF_EF_COMPUTE))
        return true;
    if (!node->HasFlag(VXGLVF_EF_STRONG_ONE_TO_ONE))
        return false;
    // Looks back through strongly one-to-one nodes because StartsNewPhase lets a compute shader
    // join the phase of such readers, so it could end up in the last phase.
    return std::any_of(node->m_incoming.begin(), node->m_incoming.end(), EndsInCompute);
}

} // namespace

CVXGLVFChain::CVXGLVFChain(float aspectA, float aspectB, CVXGLVFRendPool* pool, CVXGLVFProgramCache* cache)
    : m_nIntermediateFormat(GL_RGBA16F), m_pCache(cache), m_pPool(pool), m_fAspectA(aspectA), m_fAspectB(aspectB)
{
    // The four corners of the unit square, two floats each, shared by the phases as their vertex
    // data.
    static const float kQuad[8] = {0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    glGenBuffers(1, &m_nVertexBuffer);
    if (!m_nVertexBuffer) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain: no vertex buffer name");
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_nVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kQuad), kQuad, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

CVXGLVFChain::~CVXGLVFChain()
{
    // Phases first: they hand their programs back and name nodes.
    m_phases.clear();
    m_nodes.clear();
    // Deleting the buffer needs the GL context to be current, so the chain has to be destroyed
    // where it draws.
    if (m_nVertexBuffer)
        glDeleteBuffers(1, &m_nVertexBuffer);
}

CVXGLVFNode* CVXGLVFChain::AddEffect(CVXGLVFEffect* effect)
{
    if (!effect) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::AddEffect: no effect");
        return nullptr;
    }
    // The list holds owners of separately allocated nodes, so the returned pointer stays good
    // while the list grows and is sorted.
    m_nodes.push_back(std::make_unique<CVXGLVFNode>(effect));
    return m_nodes.back().get();
}

CVXGLVFNode* CVXGLVFChain::AddInput(CVXGLVFEffect* effect)
{
    CVXGLVFNode* node = AddEffect(effect);
    if (node)
        m_inputs.push_back(node);
    return node;
}

CVXGLVFNode* CVXGLVFChain::AddOutputEffect(CVXGLVFEffect* effect)
{
    // The link goes to the node added last, so the order of the calls is the wiring. In an empty
    // chain the new node stands unlinked.
    CVXGLVFNode* last = m_nodes.empty() ? nullptr : m_nodes.back().get();
    if (last)
        m_inputs.push_back(last);
    CVXGLVFNode* node = AddEffect(effect);
    if (node && last)
        CVXGLVFNode::Connect(last, node);
    return node;
}

void CVXGLVFChain::ReplaceSender(CVXGLVFNode* oldSender, CVXGLVFNode* newSender)
{
    // Replacing in place keeps each consumer's input index, which its effect is addressed by. A
    // consumer that reads the sender twice has both entries changed.
    for (CVXGLVFNode* consumer : oldSender->m_outgoing)
        std::replace(consumer->m_incoming.begin(), consumer->m_incoming.end(), oldSender, newSender);
    newSender->m_outgoing = std::move(oldSender->m_outgoing);
    oldSender->m_outgoing.clear();
}

void CVXGLVFChain::InsertNodeBehind(CVXGLVFNode* sender, CVXGLVFNode* node)
{
    // The old links have to move before the new one is made; the other way round, node would be
    // among the sender's consumers and end up feeding itself. Each consumer of sender now reads
    // the converted picture, not just the one that needed it.
    ReplaceSender(sender, node);
    CVXGLVFNode::Connect(sender, node);
}

CVXGLVFNode* CVXGLVFChain::AppendAfter(CVXGLVFNode* output, CVXGLVFEffect* effect)
{
    CVXGLVFNode* node = AddEffect(effect);
    if (node && output)
        CVXGLVFNode::Connect(output, node);
    return node;
}

void CVXGLVFChain::SortTopologically()
{
    std::vector<CVXGLVFNode*> order;
    order.reserve(m_nodes.size());
    for (auto& node : m_nodes)
        order.push_back(node.get());
    SortNodes(order);
    // Owners are parked by address while the list is rebuilt. The nodes themselves do not move, so
    // links and m_inputs stay valid.
    std::unordered_map<CVXGLVFNode*, std::unique_ptr<CVXGLVFNode>> owned;
    for (auto& node : m_nodes)
        owned.emplace(node.get(), std::move(node));
    m_nodes.clear();
    for (CVXGLVFNode* node : order)
        m_nodes.push_back(std::move(owned[node]));
}

void CVXGLVFChain::PropagateColorAndGamma()
{
    // Sorted first, so that an input's values are settled before its reader takes them over.
    SortTopologically();
    for (auto& owned : m_nodes) {
        CVXGLVFNode* node = owned.get();
        if (node->m_bDisabled || node->m_incoming.empty())
            continue;
        int colorSpace = node->m_incoming[0]->m_nColorSpace;
        int gamma = node->m_incoming[0]->m_nGamma;
        for (size_t i = 1; i < node->m_incoming.size(); ++i) {
            // Once inputs disagree the result stays -1: spaces 0, 0 and 2 give -1, which
            // FixColorSpaces looks for.
            if (node->m_incoming[i]->m_nColorSpace != colorSpace)
                colorSpace = -1;
            if (node->m_incoming[i]->m_nGamma != gamma)
                gamma = -1;
        }
        const int type = node->GetTypeId();
        // A conversion's own output value is set by whoever inserts it and must survive this pass.
        // A colour conversion still takes over its input's gamma, and a gamma conversion its
        // input's colour space.
        if (type != kColorSpaceConversion)
            node->m_nColorSpace = colorSpace;
        if (!IsGammaConversion(type))
            node->m_nGamma = gamma;
    }
}

void CVXGLVFChain::PropagateAlpha()
{
    SortTopologically();
    for (auto& node : m_nodes)
        ComputeAlphaType(node.get());
}

CVXGLVFNode* CVXGLVFChain::FindOutputNode() const
{
    return FirstNode(m_nodes, [](const CVXGLVFNode* node) { return !node->m_bDisabled && node->m_outgoing.empty(); });
}

void CVXGLVFChain::FixInputs()
{
    for (auto& owned : m_nodes) {
        CVXGLVFNode* node = owned.get();
        CVXGLVFInput* input = AsInput(node);
        if (node->m_bDisabled || !node->m_incoming.empty() || !input)
            continue;
        // These are the values propagation starts from. It skips nodes without inputs, so what is
        // set here holds until FixGammaByAskingInputs changes the gamma.
        node->m_nColorSpace = input->GetColorSpace();
        node->m_nGamma = input->GetGammaCurve();
        switch (input->GetAlphaHandling()) {
        case VXGLVF_ALPHA_BLANK: node->m_nAlpha = VXGLVF_NODE_ALPHA_BLANK; break;
        case VXGLVF_ALPHA_POSTMULTIPLIED: node->m_nAlpha = VXGLVF_NODE_ALPHA_POSTMULTIPLIED; break;
        case VXGLVF_ALPHA_PREMULTIPLIED: node->m_nAlpha = VXGLVF_NODE_ALPHA_PREMULTIPLIED; break;
        default: break;
        }
    }
}

bool CVXGLVFChain::FixColorSpaces()
{
    for (int pass = 0; pass < PassLimit(m_nodes.size()); ++pass) {
        PropagateColorAndGamma();
        CVXGLVFNode* found = FirstNode(m_nodes, [](const CVXGLVFNode* node) {
            // Inputs are passed over since nothing stands in front of them to convert. A node is
            // taken when its inputs disagree, or when it asks for sRGB primaries and gets another
            // space.
            return !node->m_bDisabled && !node->IsInput() &&
                   (node->m_nColorSpace == -1 || (node->HasFlag(VXGLVF_EF_SRGB_PRIMARIES) && node->m_nColorSpace != 0));
        });
        if (!found)
            return true;
        int inserted = 0;
        // A copy, because InsertNodeBehind rewrites found->m_incoming while the loop runs.
        const std::vector<CVXGLVFNode*> inputs = found->m_incoming;
        for (CVXGLVFNode* input : inputs) {
            // Space 0 is where all inputs meet, so one that is there already is left alone: inputs
            // in spaces 0 and 3 get a single conversion, from 3 to 0.
            if (input->m_nColorSpace == 0)
                continue;
            auto* effect = new CVXGLVFCSConvtEffect(input->m_nColorSpace, 0);
            effect->SetFlags(VXGLVF_EF_SRGB_PRIMARIES | VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE);
            CVXGLVFNode* node = AddEffect(effect);
            InsertNodeBehind(input, node);
            // Set by hand, as PropagateColorAndGamma leaves the space of a colour conversion
            // untouched.
            node->m_nColorSpace = 0;
            ++inserted;
        }
        // With nothing inserted, the next pass would find the same node again, so the chain is
        // given up.
        if (!inserted) {
            VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: the colour space of effect %d cannot be fixed",
                       found->GetTypeId());
            return false;
        }
        // A new conversion keeps the alpha of what it converts; without this
        // it stays invalid, and the alpha fix-up, which finds nothing to put
        // in front of a blank input, refuses the chain.
        PropagateAlpha();
    }
    VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: colour-space fix-up does not settle");
    return false;
}

bool CVXGLVFChain::FixInternalAlpha()
{
    for (int pass = 0; pass < PassLimit(m_nodes.size()); ++pass) {
        CVXGLVFNode* found = FirstNode(m_nodes, [](const CVXGLVFNode* node) {
            return !node->m_bDisabled && node->m_nAlpha == VXGLVF_NODE_ALPHA_INVALID;
        });
        if (!found)
            return true;
        // A gamma compression needs postmultiplied colour, in line with ComputeAlphaType; other
        // nodes are brought to premultiplied.
        const int wanted = found->GetTypeId() == kGammaCompression ? VXGLVF_NODE_ALPHA_POSTMULTIPLIED
                                                                  : VXGLVF_NODE_ALPHA_PREMULTIPLIED;
        int inserted = 0;
        const std::vector<CVXGLVFNode*> inputs = found->m_incoming;
        for (CVXGLVFNode* input : inputs) {
            // Blank goes with either kind. An input that already has the wanted alpha needs no
            // node, so of a mixed pair only one side is converted.
            if (input->m_nAlpha == wanted || input->m_nAlpha == VXGLVF_NODE_ALPHA_BLANK)
                continue;
            auto* effect = new CVXGLVFAlphaEffect(wanted == VXGLVF_NODE_ALPHA_POSTMULTIPLIED ? kAlphaDivision
                                                                                             : kAlphaMultiplication);
            effect->SetFlags(VXGLVF_EF_SRGB_PRIMARIES | VXGLVF_EF_STRONG_ONE_TO_ONE);
            CVXGLVFNode* node = AddEffect(effect);
            InsertNodeBehind(input, node);
            node->m_nAlpha = wanted;
            ++inserted;
        }
        if (!inserted) {
            VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: the alpha of effect %d cannot be fixed",
                       found->GetTypeId());
            return false;
        }
        // The new nodes get their colour space and gamma here, which later fix-ups test; the alpha
        // pass then shows what the next round has left to do.
        PropagateColorAndGamma();
        PropagateAlpha();
    }
    VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: alpha fix-up does not settle");
    return false;
}

void CVXGLVFChain::FixOutputColorSpace()
{
    CVXGLVFNode* output = FindOutputNode();
    // An output already in the wanted space needs no node. Otherwise the conversion goes behind it
    // and becomes the new output.
    if (!output || output->m_nColorSpace == m_nColorSpace)
        return;
    auto* effect = new CVXGLVFCSConvtEffect(output->m_nColorSpace, m_nColorSpace);
    CVXGLVFNode* node = AppendAfter(output, effect);
    node->m_nColorSpace = m_nColorSpace;
    PropagateAlpha();
    PropagateColorAndGamma();
}

void CVXGLVFChain::FixOutputAlpha()
{
    CVXGLVFNode* output = FindOutputNode();
    if (!output || output->m_nAlpha == VXGLVF_NODE_ALPHA_BLANK)
        return;
    const bool wantPost = (m_nFlags & kPostmultipliedOutput) != 0;
    // Zero can stand for no conversion because both modes are non-zero.
    int mode = 0;
    if (wantPost && output->m_nAlpha == VXGLVF_NODE_ALPHA_PREMULTIPLIED)
        mode = kAlphaDivision;
    else if (!wantPost && output->m_nAlpha == VXGLVF_NODE_ALPHA_POSTMULTIPLIED)
        mode = kAlphaMultiplication;
    if (!mode)
        return;
    AppendAfter(output, new CVXGLVFAlphaEffect(mode));
    PropagateAlpha();
    PropagateColorAndGamma();
}

bool CVXGLVFChain::NeedsGammaFix(const CVXGLVFNode* node) const
{
    if (node->m_bDisabled)
        return false;
    // FixOutputGamma can only append a compression from linear, so an output has to be linear or
    // carry the wanted curve already. The test stands before the one for inputs, so that an input
    // which is itself the output is caught.
    if (node->m_outgoing.empty() && node->m_nGamma != VXGLVF_GAMMA_LINEAR && node->m_nGamma != m_nGamma)
        return true;
    if (node->IsInput())
        return false;
    if (node->m_nGamma == -1)
        return true;
    // A compression's own gamma is its result, so it is judged by what it reads.
    if (node->GetTypeId() == kGammaCompression)
        return !node->m_incoming.empty() && node->m_incoming[0]->m_nGamma != VXGLVF_GAMMA_LINEAR;
    return !node->HasFlag(VXGLVF_EF_GAMMA_ENCODED) && node->m_nGamma != VXGLVF_GAMMA_LINEAR;
}

namespace {

// Collects the inputs behind node that deliver non-linear gamma; false when
// one of them cannot deliver linear gamma.
bool FindNonlinearInputs(CVXGLVFNode* node, std::vector<CVXGLVFNode*>& found)
{
    // A linear branch has nothing to ask for. A compression is walked through whatever its own
    // gamma, which says nothing about its input.
    if (node->m_nGamma == VXGLVF_GAMMA_LINEAR && node->GetTypeId() != kGammaCompression)
        return true;
    if (node->IsInput()) {
        if (!static_cast<CVXGLVFInput*>(node->GetEffect())->CanOutputLinearGamma())
            return false;
        // An input reached over two paths is listed once.
        if (std::find(found.begin(), found.end(), node) == found.end())
            found.push_back(node);
        return true;
    }
    // One refusal ends the search. The list may be partly filled by then, so a caller must not use
    // it after false.
    for (CVXGLVFNode* input : node->m_incoming)
        if (!FindNonlinearInputs(input, found))
            return false;
    return true;
}

} // namespace

bool CVXGLVFChain::FixGammaByAskingInputs()
{
    for (int pass = 0; pass < PassLimit(m_nodes.size()); ++pass) {
        bool changed = false;
        for (auto& owned : m_nodes) {
            CVXGLVFNode* node = owned.get();
            if (!NeedsGammaFix(node))
                continue;
            std::vector<CVXGLVFNode*> inputs;
            // An empty answer changes nothing; the inserting fix takes over.
            if (!FindNonlinearInputs(node, inputs) || inputs.empty())
                continue;
            for (CVXGLVFNode* input : inputs) {
                // Option 1 asks the input for linear light. Its gamma is set here as well, since
                // propagation does not touch a node without inputs.
                input->GetEffect()->SetInputOption(1, 1);
                input->m_nGamma = VXGLVF_GAMMA_LINEAR;
            }
            changed = true;
            // One node per pass: the gamma behind the changed inputs is out of date until it is
            // propagated again.
            break;
        }
        // True means that asking inputs brings no more, not that every gamma fits;
        // FixGammaByInsertingNodes has to follow.
        if (!changed)
            return true;
        PropagateColorAndGamma();
    }
    VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: gamma fix-up by the inputs does not settle");
    return false;
}

bool CVXGLVFChain::FixGammaByInsertingNodes()
{
    for (int pass = 0; pass < PassLimit(m_nodes.size()); ++pass) {
        CVXGLVFNode* found = FirstNode(m_nodes, [this](const CVXGLVFNode* node) { return NeedsGammaFix(node); });
        if (!found)
            return true;
        int inserted = 0;
        // The node found is an input that is also the output. There is nothing in front of it to
        // convert, so the expansion goes behind it, and the loop below has no inputs to visit.
        if (found->m_incoming.empty()) {
            CVXGLVFNode* node = AppendAfter(found, new CVXGLVFGammaEffect(found->m_nGamma, 0));
            node->m_nGamma = VXGLVF_GAMMA_LINEAR;
            ++inserted;
        }
        const std::vector<CVXGLVFNode*> inputs = found->m_incoming;
        for (CVXGLVFNode* input : inputs) {
            if (input->m_nGamma == VXGLVF_GAMMA_LINEAR)
                continue;
            // Each input is expanded by its own curve, so inputs with different curves meet in
            // linear light.
            CVXGLVFNode* node = AddEffect(new CVXGLVFGammaEffect(input->m_nGamma, 0));
            InsertNodeBehind(input, node);
            node->m_nGamma = VXGLVF_GAMMA_LINEAR;
            ++inserted;
        }
        if (!inserted) {
            VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: the gamma of effect %d cannot be fixed",
                       found->GetTypeId());
            return false;
        }
        SortTopologically();
        PropagateAlpha();
        PropagateColorAndGamma();
    }
    VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: gamma fix-up does not settle");
    return false;
}

void CVXGLVFChain::FixOutputGamma()
{
    CVXGLVFNode* output = FindOutputNode();
    if (!output || output->m_nGamma == m_nGamma)
        return;
    // NeedsGammaFix has let through only linear light or the wanted curve at the output, so one
    // compression from linear is enough.
    CVXGLVFNode* node = AppendAfter(output, new CVXGLVFGammaEffect(m_nGamma, 1));
    node->m_nGamma = m_nGamma;
}

void CVXGLVFChain::AddDither(CVXGLVFNode* output, int bits)
{
    auto* dither = new CVXGLVFDitherEffect(bits);
    dither->AddFlags(VXGLVF_EF_STRONG_ONE_TO_ONE);
    AppendAfter(output, dither);
    // A plain pointer beside the node, kept so that RenderToTarget can give the dither the
    // target's size each frame.
    m_pDither = dither;
}

bool CVXGLVFChain::SetOutput(int gammaCurve, const STVXGLVF_RECT* rect)
{
    // Settles the output as colour space 0, postmultiplied and dithered to 8 bits. It finalizes at
    // once, so the whole graph has to be in place before this call.
    m_nColorSpace = 0;
    m_nGamma = gammaCurve;
    m_nDitherBits = 8;
    m_nFlags |= kPostmultipliedOutput;
    // Without a rectangle an empty one is stored, and ComputePhaseSize then derives the last
    // phase's size from its inputs and nodes.
    m_rect = rect ? *rect : STVXGLVF_RECT{};
    return Finalize();
}

bool CVXGLVFChain::Finalize()
{
    // A second call changes nothing and repeats the first result.
    if (m_nFlags & kFinalized) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: the chain is finalized already");
        return (m_nFlags & kFailed) == 0;
    }
    m_nFlags |= kFinalized;
    // Counts by index and reads the size each round, so a node that InformAdded adds to the chain
    // is informed too, where an iterator could be left dangling.
    for (size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i]->GetEffect()->InformAdded(this, m_nodes[i].get());
    if (!FindOutputNode()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: the graph has no output node");
        m_nFlags |= kFailed;
        return false;
    }
    FixInputs();
    PropagateAlpha();
    // Colour comes before alpha because a mixed colour space puts in nodes whose alpha has to be
    // judged as well.
    bool fixed = FixColorSpaces() && FixInternalAlpha();
    if (fixed) {
        // Both output conversions go in before the gamma fix-ups, so that NeedsGammaFix tests them
        // like the other nodes.
        FixOutputColorSpace();
        FixOutputAlpha();
        fixed = FixGammaByAskingInputs() && FixGammaByInsertingNodes();
    }
    if (fixed) {
        // The compression added here takes postmultiplied colour in linear light, so alpha and
        // gamma are settled once more with it in place. Without that round a premultiplied output
        // would reach it unconverted.
        FixOutputGamma();
        PropagateAlpha();
        fixed = FixInternalAlpha() && FixGammaByAskingInputs() && FixGammaByInsertingNodes();
    }
    if (!fixed) {
        m_nFlags |= kFailed;
        return false;
    }
    CVXGLVFNode* output = FindOutputNode();
    // The dither comes after the output gamma, so it works on the values that are written out.
    // Zero bits leave it out.
    if (m_nDitherBits) {
        AddDither(output, m_nDitherBits);
        output = FindOutputNode();
    }
    if (EndsInCompute(output)) {
        AppendAfter(output, new CVXGLVFComputeEffect());
        output = FindOutputNode();
        m_nFlags |= kComputeDisplay;
    }
    BuildPhase(output);
    // Phases are added after their inputs, so the last is the display phase and the one before it
    // is what it shows. If the cut left no compute shader there, that phase can draw into the
    // target itself and the display phase is dropped.
    if ((m_nFlags & kComputeDisplay) && m_phases.size() >= 2 && !m_phases[m_phases.size() - 2]->IsCompute()) {
        m_phases.pop_back();
        m_nFlags &= ~kComputeDisplay;
    }
    // BuildPhase sets the flag when a program does not compile and goes on, so the result is read
    // after the whole cut.
    if (m_nFlags & kFailed) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::Finalize: a program of the chain failed; it renders nothing");
        return false;
    }
    return true;
}

bool CVXGLVFChain::StartsNewPhase(CVXGLVFPhase* phase, CVXGLVFNode* consumer, CVXGLVFNode* input)
{
    // True means that input is drawn by a phase of its own and read as a texture, false that it
    // joins the consumer's program. The early answers skip the mipmap and compute notes that the
    // tests below leave on input and phase.
    if (input->HasFlag(VXGLVF_EF_OWN_PHASE))
        return true;
    // A picture input read many times for each pixel (below a blur, through
    // conversions and one-to-one effects) is drawn into a texture once: every
    // read then costs one fetch, not the input's planes and its conversion.
    // The effects between stay with the reader, so the reads still blend the
    // picture in its own curve and the look stays.
    if (input->IsInput() && (consumer->m_bReadMany || consumer->HasFlag(VXGLVF_EF_MANY_READS)))
        return true;
    // A consumer that reads its inputs as textures cannot take one that is computed in the
    // program, unless that input is itself a single texture.
    if (consumer->HasFlag(VXGLVF_EF_TEX_INPUTS) && !input->HasFlag(VXGLVF_EF_SINGLE_TEXTURE))
        return true;
    bool answer = false;
    // A need of 1 is no demand either way. An input without one takes over its consumer's, but a
    // picture that cannot supply mipmaps answers 2: read by a consumer that needs 0, it differs
    // and is split off.
    if (consumer->m_nMipmapNeed != 1) {
        if (input->m_nMipmapNeed == 1) {
            const CVXGLVFInput* asInput = AsInput(input);
            const int asked = asInput ? (asInput->CanSupplyMipmaps() ? 1 : 2)
                                      : input->GetEffect()->GetMipmapRequirement();
            input->m_nMipmapNeed = asked == 1 ? consumer->m_nMipmapNeed : asked;
        }
        answer = input->m_nMipmapNeed != consumer->m_nMipmapNeed;
    }
    // With several readers the picture is drawn once into a texture, not worked out again in each
    // program. A single texture needs no copy as long as all its readers take textures.
    if (input->m_outgoing.size() > 1) {
        if (!input->HasFlag(VXGLVF_EF_SINGLE_TEXTURE))
            answer = true;
        else if (std::any_of(input->m_outgoing.begin(), input->m_outgoing.end(),
                             [](const CVXGLVFNode* n) { return !n->HasFlag(VXGLVF_EF_TEX_INPUTS); }))
            answer = true;
    }
    // A phase has room for one compute shader, and the nodes from it to the phase's output must be
    // strongly one-to-one.
    if (input->HasFlag(VXGLVF_EF_COMPUTE)) {
        if (phase->m_pCompute || !consumer->m_bStrongOneToOne)
            answer = true;
        else if (!answer)
            phase->m_pCompute = input;
    }
    // A phase draws at one size, so a change of size ends it. A change of the virtual size alone
    // can stay while the way to the output is one-to-one.
    if (input->HasFlag(VXGLVF_EF_CHANGES_SIZE)) {
        if (input->HasFlag(VXGLVF_EF_VIRTUAL_SIZE)) {
            if (!consumer->m_bOneToOne)
                answer = true;
        } else {
            answer = true;
        }
    }
    return answer;
}

CVXGLVFPhase* CVXGLVFChain::BuildPhase(CVXGLVFNode* output)
{
    // A node that has its phase already is shared, so a second reader gets the same phase and not
    // another copy.
    if (output->m_pPhase)
        return output->m_pPhase;
    auto owned = std::make_unique<CVXGLVFPhase>(output, m_pPool);
    CVXGLVFPhase* phase = owned.get();
    // These marks describe the whole way from a node to the phase's output. They start from the
    // output's own flags, and going back a node can lose them but not regain them.
    output->m_bOneToOne = output->HasFlag(VXGLVF_EF_STRONG_ONE_TO_ONE) && !output->HasFlag(VXGLVF_EF_NOT_ONE_TO_ONE);
    output->m_bStrongOneToOne = output->HasFlag(VXGLVF_EF_STRONG_ONE_TO_ONE);
    output->m_bReadMany = 0;

    std::vector<CVXGLVFNode*> todo{output};
    while (!todo.empty()) {
        CVXGLVFNode* node = todo.back();
        todo.pop_back();
        // An effect with a demand of its own replaces the one taken over from its reader.
        const int need = node->GetEffect()->GetMipmapRequirement();
        if (need != 1)
            node->m_nMipmapNeed = need;
        // Two nodes of the phase may read the same input, which must be listed once.
        if (node->IsInput() && std::find(phase->m_nodes.begin(), phase->m_nodes.end(), node) != phase->m_nodes.end())
            continue;
        phase->m_nodes.push_back(node);
        if (node->HasFlag(VXGLVF_EF_COMPUTE))
            phase->m_pCompute = node;
        node->m_linkTypes.clear();
        for (CVXGLVFNode* input : node->m_incoming) {
            const bool starts = StartsNewPhase(phase, node, input);
            if (starts) {
                // The recursion finishes and stores the input's phase before this one is stored,
                // which gives m_phases its order.
                phase->m_inputs.push_back(BuildPhase(input));
            } else {
                todo.push_back(input);
                input->m_bOneToOne = node->m_bOneToOne && input->HasFlag(VXGLVF_EF_STRONG_ONE_TO_ONE) &&
                                     !input->HasFlag(VXGLVF_EF_NOT_ONE_TO_ONE);
                input->m_bStrongOneToOne = node->m_bStrongOneToOne && input->HasFlag(VXGLVF_EF_STRONG_ONE_TO_ONE);
                // Passed on down the branch, so that a picture input below a blur and a few
                // conversions still counts as read many times.
                input->m_bReadMany = node->m_bReadMany || node->HasFlag(VXGLVF_EF_MANY_READS);
            }
            // Runs parallel to m_incoming: 1 for a read through a texture, 0 for a node within the
            // same program. HalvesForItsReader depends on it.
            node->m_linkTypes.push_back(starts ? 1 : 0);
        }
    }
    // Two links to the same phase share one texture, so duplicates go before the sampler units are
    // counted.
    std::vector<CVXGLVFPhase*> unique;
    for (CVXGLVFPhase* input : phase->m_inputs)
        if (std::find(unique.begin(), unique.end(), input) == unique.end())
            unique.push_back(input);
    phase->m_inputs = std::move(unique);
    phase->m_samplerUnits.assign(phase->m_inputs.size(), 0);
    // Sorting puts the phase's output last, where ComputePhaseSize looks for it with back().
    SortNodes(phase->m_nodes);
    // Waits until the walk is over, as a node's mipmap need can still change during it, and comes
    // before the program is compiled.
    for (CVXGLVFNode* node : phase->m_nodes)
        if (node->IsInput())
            node->GetEffect()->SetInputOption(0, node->m_nMipmapNeed == 0 ? 1 : 0);
    if (!phase->Compile(m_pCache))
        m_nFlags |= kFailed;
    m_phases.push_back(std::move(owned));
    return phase;
}

void CVXGLVFChain::FitSize(STVXGLVF_SIZE& size, const STVXGLVF_SIZE& to) const
{
    // Keeps the side that is wide relative to the aspect A : B and derives
    // the other from it.
    const float w = static_cast<float>(to.width);
    const float h = static_cast<float>(to.height);
    STVXGLVF_SIZE candidate;
    // With an aspect of 16 : 9 and a size of 1000 by 1000, 9000 is less than 16000, so the height
    // stays and the width becomes 1778.
    if (w * m_fAspectB >= h * m_fAspectA)
        candidate = {to.width, static_cast<uint32_t>(std::lrint(w * m_fAspectB / m_fAspectA))};
    else
        candidate = {static_cast<uint32_t>(std::lrint(h * m_fAspectA / m_fAspectB)), to.height};
    // The size only grows: a candidate smaller on either side is dropped, so the largest fitted
    // input decides.
    if (candidate.width >= size.width && candidate.height >= size.height)
        size = candidate;
}

void CVXGLVFChain::InformPhaseInputSizes(CVXGLVFPhase* phase)
{
    for (CVXGLVFNode* node : phase->m_nodes) {
        if (node->IsInput()) {
            STVXGLVF_SIZE own;
            node->GetEffect()->MatchSize(own); // an input fills 0 x 0 with its size
            node->m_outputSize = own;
        }
    }
    // The inputs' phases were sized earlier in this frame. Their virtual size is put on their
    // output nodes, where the loop below reads it like that of a node in this phase.
    for (CVXGLVFPhase* input : phase->m_inputs)
        input->m_pOutput->m_outputSize = input->m_virtualSize;
    for (CVXGLVFNode* node : phase->m_nodes) {
        // The nodes are sorted, so an incoming size is known before it is read here.
        if (node->IsInput())
            continue;
        CVXGLVFEffect* effect = node->GetEffect();
        STVXGLVF_SIZE common;
        for (size_t i = 0; i < node->m_incoming.size(); ++i) {
            const STVXGLVF_SIZE& size = node->m_incoming[i]->m_outputSize;
            // Each input's own size is reported to the effect. Differing ones leave the common
            // size empty: 100 by 50 with 200 by 100 gives 0 by 0.
            effect->InformInputSize(static_cast<int>(i), size);
            if (i == 0)
                common = size;
            else if (!(common == size))
                common = {};
        }
        if (node->HasFlag(VXGLVF_EF_CHANGES_SIZE)) {
            STVXGLVF_SIZE real;
            // Only the virtual size goes on to the readers; the real one matters just for the
            // phase's texture, in ComputePhaseSize.
            effect->GetOutputSize(real, common);
        }
        node->m_outputSize = common;
    }
}

void CVXGLVFChain::ComputePhaseSize(CVXGLVFPhase* phase, bool last)
{
    // Takes the size by value because MatchSize can fill it in, and rectSize has to stay as it is.
    auto everyNodeMatches = [phase](STVXGLVF_SIZE size) {
        for (CVXGLVFNode* node : phase->m_nodes)
            if (!node->GetEffect()->MatchSize(size))
                return false;
        return true;
    };
    auto inputsShare = [phase](const STVXGLVF_SIZE& size) {
        return std::all_of(phase->m_inputs.begin(), phase->m_inputs.end(),
                           [&size](const CVXGLVFPhase* input) { return input->m_virtualSize == size; });
    };
    const STVXGLVF_SIZE rectSize{static_cast<uint32_t>(std::max(0, m_rect.right - m_rect.left)),
                                 static_cast<uint32_t>(std::max(0, m_rect.bottom - m_rect.top))};
    // The requested rectangle is used as it stands only when each input picture and each node goes
    // along with its size; otherwise the size is worked out below.
    if (last && !rectSize.IsEmpty() && inputsShare(rectSize) && everyNodeMatches(rectSize)) {
        phase->m_outputSize = phase->m_virtualSize = rectSize;
        phase->m_rect[0] = m_rect.left;
        phase->m_rect[1] = m_rect.top;
        phase->m_rect[2] = m_rect.right;
        phase->m_rect[3] = m_rect.bottom;
        return;
    }
    // A compute shader writes the picture, so it decides the size; without one the phase's output
    // does.
    CVXGLVFNode* sizeNode = phase->m_pCompute ? phase->m_pCompute : phase->m_nodes.back();
    STVXGLVF_SIZE size, virtualSize;
    if (sizeNode->HasFlag(VXGLVF_EF_CHANGES_SIZE)) {
        sizeNode->GetEffect()->GetOutputSize(size, virtualSize);
    } else {
        // With no input phases this starts at 0 by 0, which the first picture input fills with its
        // own size, and the nodes after it then have to agree.
        STVXGLVF_SIZE common = phase->m_inputs.empty() ? STVXGLVF_SIZE{} : phase->m_inputs[0]->m_virtualSize;
        bool agree = inputsShare(common);
        for (CVXGLVFNode* node : phase->m_nodes)
            agree = agree && node->GetEffect()->MatchSize(common);
        if (agree && !common.IsEmpty()) {
            size = common;
        } else {
            // Without agreement the size starts empty, grows to the largest input fitted to the
            // aspect, and is then passed through each effect.
            for (CVXGLVFPhase* input : phase->m_inputs)
                FitSize(size, input->m_outputSize);
            for (CVXGLVFNode* node : phase->m_nodes)
                node->GetEffect()->FitSizeInto(size);
        }
        virtualSize = size;
    }
    phase->m_outputSize = size;
    phase->m_virtualSize = virtualSize;
    phase->m_rect[0] = phase->m_rect[1] = 0;
    phase->m_rect[2] = static_cast<int32_t>(size.width);
    phase->m_rect[3] = static_cast<int32_t>(size.height);
}

int CVXGLVFChain::HalvesForItsReader(CVXGLVFPhase* phase)
{
    CVXGLVFNode* reader = nullptr;
    int index = -1;
    for (auto& other : m_phases)
        for (CVXGLVFNode* node : other->m_nodes)
            for (size_t j = 0; j < node->m_incoming.size() && j < node->m_linkTypes.size(); ++j) {
                // Type 1 is a read through this phase's texture; a link within a program takes no
                // part.
                if (node->m_incoming[j] != phase->m_pOutput || node->m_linkTypes[j] != 1)
                    continue;
                if (reader)
                    return 0; // read more than once: the whole is needed
                reader = node;
                index = static_cast<int>(j);
            }
    if (!reader)
        return 0;
    // The means are exact only when every effect of the phase reads at its
    // pixel (the corners of a quarter pixel are the whole's texel centres,
    // in its inputs' textures too, so its input pictures have its size) and
    // none draws by the pixel's position or takes a derivative (which would
    // see twice the whole's step: a wipe's soft edge twice as wide).
    const STVXGLVF_SIZE size = phase->m_outputSize;
    bool halves = !phase->IsCompute() && size == phase->m_virtualSize && phase->m_rect[0] == 0 &&
                  phase->m_rect[1] == 0 && !DrawsByPositionOrSlope(phase);
    for (const CVXGLVFNode* node : phase->m_nodes)
        halves = halves && (node->IsInput() ? node->m_outputSize == size : node->GetEffect()->ReadsAtItsPixel());
    for (const CVXGLVFPhase* input : phase->m_inputs)
        halves = halves && input->m_outputSize == size;
    // The reader says how many halvings it can take, held to 0, 1 or 2: a side of 1920 becomes
    // 1920, 960 or 480.
    int halvings = halves ? std::clamp(reader->GetEffect()->ReadsInputHalved(index, size), 0, 2) : 0;
    // A quarter's filtered reads give the means of the texels around them
    // where every picture the phase reads is filtered so: its inputs' own
    // planes (no texel picked by number, as a packed 4:2:2 input does) and
    // no texture of an effect's own.
    const bool quarters = !phase->SourceHas(CVXGLVFPhase::kTexelFetch) &&
                          std::all_of(phase->m_nodes.begin(), phase->m_nodes.end(), [](const CVXGLVFNode* node) {
                              return node->IsInput() || node->GetEffect()->GetValues(EVXGLVF_U_SAMPLER).GetCount() == 0;
                          });
    if (halvings > 1 && !quarters)
        halvings = 1;
    // Told on 0 as well, which clears what an earlier frame may have set.
    reader->GetEffect()->SetInputHalved(index, halvings);
    return halvings;
}

bool CVXGLVFChain::PacksItsOutput(const CVXGLVFPhase* phase, int width, int height) const
{
    const STVXGLVF_SIZE size{static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    // A packed fragment covers two neighbouring pixels, so the width must be even. The phase must
    // also fill the target from its origin to its full size, as the packed picture stands for the
    // whole frame.
    return !m_strPackedFooter.empty() && !phase->IsCompute() && width % 2 == 0 && phase->m_outputSize == size &&
           phase->m_virtualSize == size && phase->m_rect[0] == 0 && phase->m_rect[1] == 0 &&
           phase->m_rect[2] == width && phase->m_rect[3] == height && !DrawsByPositionOrSlope(phase);
}

void CVXGLVFChain::SetPackedOutput(uint32_t frameBuffer, const std::string& footer)
{
    m_nPackedFrameBuffer = frameBuffer;
    // Frame buffer 0 turns packing off, since the empty footer is what PacksItsOutput tests.
    m_strPackedFooter = frameBuffer ? footer : std::string();
}

bool CVXGLVFChain::RenderToTarget(uint32_t frameBuffer, int x, int y, int width, int height, uint64_t* content)
{
    // The target holds this chain's last picture only as long as nothing
    // else draws into it: each draw names what it leaves there anew.
    static std::atomic<uint64_t> s_nNames{0};
    // The caller's name has to be the one this chain gave its last draw, and 0 is no name, so
    // another chain's picture is not mistaken for this one's.
    const bool held = content && *content != 0 && *content == m_nDrawnContent && x == 0 && y == 0;
    // Both names are cleared before anything can fail, so a draw that stops halfway leaves no
    // claim on the target.
    if (content)
        *content = 0;
    m_nDrawnContent = 0;
    if (!(m_nFlags & kFinalized) || (m_nFlags & kFailed) || m_phases.empty()) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::RenderToTarget: the chain is %s",
                   (m_nFlags & kFailed) ? "broken" : "not finalized");
        return false;
    }
    if (width <= 0 || height <= 0) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::RenderToTarget: empty viewport %dx%d", width, height);
        return false;
    }
    // The caller's setting is noted here, used for the last phase and put back at the end; phases
    // drawn into textures have it switched on.
    const GLboolean srgb = glIsEnabled(GL_FRAMEBUFFER_SRGB);
    GLboolean srgbNow = srgb;
    auto setSrgb = [&srgbNow](GLboolean on) {
        if (on == srgbNow)
            return;
        on ? glEnable(GL_FRAMEBUFFER_SRGB) : glDisable(GL_FRAMEBUFFER_SRGB);
        srgbNow = on;
    };
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);

    // All counts are cleared before the next loop counts readers. A phase read by two others gets
    // 2, which keeps it from waiting to be folded.
    for (auto& phase : m_phases)
        phase->m_nConsumers = 0, phase->StartFrame();
    for (auto& phase : m_phases)
        for (CVXGLVFPhase* input : phase->m_inputs)
            ++input->m_nConsumers;
    // A phase that draws a dropped picture's reader draws that picture first.
    auto drawDroppedInputs = [&](CVXGLVFPhase* reader) {
        for (CVXGLVFPhase* input : reader->m_inputs) {
            setSrgb(GL_TRUE);
            if (!input->DrawIfDropped(m_pCache, m_nVertexBuffer, m_nIntermediateFormat))
                return false;
        }
        return true;
    };

    // A phase that reads no phase, or only the one it draws inside itself,
    // and has one reader waits for it, which may draw it inside its own
    // program in turn (CanFold); otherwise it is drawn just before its
    // reader.
    std::vector<CVXGLVFPhase*> waiting;
    auto drawIntoTexture = [&](CVXGLVFPhase* phase) {
        setSrgb(GL_TRUE);
        // A still picture's phases (its copy, its placement) draw once
        // while they stay as they are.
        if (phase->KeepsLastPicture())
            return true;
        if (!drawDroppedInputs(phase))
            return false;
        phase->m_pOutputTex = phase->TakeOutputTexture(m_nIntermediateFormat);
        // Without a texture from the pool the phase counts as failed, and Execute is not reached.
        return phase->m_pOutputTex && phase->Execute(m_pCache, m_nVertexBuffer);
    };
    bool ok = true;
    m_bDrewPacked = false;
    for (size_t i = 0; ok && i < m_phases.size(); ++i) {
        CVXGLVFPhase* phase = m_phases[i].get();
        const bool last = i + 1 == m_phases.size();
        // The dither works on the target's pixels, so it is told this frame's size before its
        // phase is sized.
        if (last && m_pDither)
            m_pDither->SetOutputSize(0, {static_cast<uint32_t>(width), static_cast<uint32_t>(height)});
        // The order matters: the node sizes come from the input phases, the phase's size from its
        // nodes, and the halving test compares both.
        InformPhaseInputSizes(phase);
        ComputePhaseSize(phase, last);
        const int halvings = last ? 0 : HalvesForItsReader(phase);
        phase->m_bHalved = halvings > 0;
        phase->m_bQuartered = halvings > 1;
        if (phase->m_bHalved) {
            const uint32_t divisor = 1u << halvings;
            // Only the texture shrinks; m_virtualSize stays whole, so readers go on counting in
            // full-size pixels. Two halvings make 1920 by 1080 into 480 by 270.
            phase->m_outputSize = {phase->m_outputSize.width / divisor, phase->m_outputSize.height / divisor};
            phase->m_rect[2] = static_cast<int32_t>(phase->m_outputSize.width);
            phase->m_rect[3] = static_cast<int32_t>(phase->m_outputSize.height);
        }
        if (phase->m_outputSize.IsEmpty()) {
            VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::RenderToTarget: phase %zu has no size", i);
            ok = false;
            break;
        }
        phase->m_pFolded = nullptr;
        for (CVXGLVFPhase* input : phase->m_inputs) {
            const auto at = std::find(waiting.begin(), waiting.end(), input);
            if (at == waiting.end())
                continue;
            // This phase is the only reader of a waiting input, so the input leaves the list here:
            // one that fits is drawn inside this program, the others go into textures now.
            waiting.erase(at);
            if (!phase->m_pFolded && phase->CanFold(input))
                phase->m_pFolded = input;
            else
                ok = ok && drawIntoTexture(input);
        }
        if (!ok)
            break;
        // ReadsOnlyFolded looks at m_pFolded, so this test has to follow the loop that sets it.
        if (!last && m_bFoldsPhases && phase->ReadsOnlyFolded() && phase->m_nConsumers == 1 && !phase->IsCompute()) {
            waiting.push_back(phase);
            continue;
        }
        if (!last) {
            ok = drawIntoTexture(phase);
            continue;
        }
        if (!drawDroppedInputs(phase)) {
            ok = false;
            break;
        }
        const bool packs = x == 0 && y == 0 && PacksItsOutput(phase, width, height);
        phase->m_strPacking = packs ? m_strPackedFooter : std::string();
        // Records whether this frame went into the packed frame buffer or the caller's own.
        m_bDrewPacked = packs;
        if (!phase->IsCompute()) {
            glBindFramebuffer(GL_FRAMEBUFFER, packs ? m_nPackedFrameBuffer : frameBuffer);
            const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
            if (status != GL_FRAMEBUFFER_COMPLETE) {
                VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFChain::RenderToTarget: target frame buffer %u incomplete (0x%x)",
                           frameBuffer, status);
                ok = false;
                break;
            }
            glViewport(x, y, width, height);
        }
        // The target is drawn with the caller's setting, which drawing dropped inputs may have
        // just changed.
        setSrgb(srgb);
        // A packed draw leaves the frame texture as it was: neither held nor named.
        phase->m_bTargetHeld = !packs && held && phase->m_outputSize.width == static_cast<uint32_t>(width) &&
                               phase->m_outputSize.height == static_cast<uint32_t>(height);
        ok = phase->Execute(m_pCache, m_nVertexBuffer);
        // Only a finished, unpacked draw gets a name. The counter is shared by all chains and
        // starts at 1, so names differ between chains and 0 stays free for unknown.
        if (ok && content && !packs) {
            m_nDrawnContent = ++s_nNames;
            *content = m_nDrawnContent;
        }
    }

    // Pictures drawn from the inputs alone whose every reader kept its own
    // picture are not read until a reader draws again: their memory goes.
    for (auto& phase : m_phases) {
        CVXGLVFPhase* drawn = phase.get();
        const auto reads = [drawn](const std::unique_ptr<CVXGLVFPhase>& reader) {
            return std::find(reader->m_inputs.begin(), reader->m_inputs.end(), drawn) != reader->m_inputs.end();
        };
        // The last phase has no reader, so readersKept alone would be true for it; read keeps it
        // out.
        bool read = false, readersKept = true;
        for (auto& reader : m_phases)
            if (reads(reader))
                read = true, readersKept = readersKept && reader->KeptLastPicture();
        if (ok && read && readersKept)
            drawn->DropKeptPicture();
    }
    // Reached after a failure too, since errors only break out of the loop, so outputs taken
    // before the failure are released as well.
    for (auto& phase : m_phases) {
        phase->m_bMipmapDone = 0;
        phase->ReleaseOutput();
        phase->m_nConsumers = 0;
    }
    // Leaves nothing of the chain bound, so later GL calls cannot change its buffers or draw with
    // its program by accident.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    setSrgb(srgb);
    return ok;
}
