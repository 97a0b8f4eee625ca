// Debian's movit as the peer renderer of the content benchmark: one-effect
// chains of its own effects (its public API only), behind functions that keep
// its GL loader (epoxy) out of the benchmark's own files. Bench thread only,
// with the benchmark's GL context current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MovitPeerChain {
public:
    virtual ~MovitPeerChain() = default;
    // Renders into frameBuffer (the inputs were uploaded at the first call).
    virtual void Render(unsigned frameBuffer) = 0;
};

// Starts movit on the current context; false when it cannot.
bool MovitPeersInit();
// The peer effect named effect ("MixEffect", "BlurEffect", ...) with its
// parameters (name -> lanes) over RGBA8 postmultiplied sRGB inputs (one, or
// two for MixEffect) to sRGB output; null and error when movit refuses.
struct MovitParam {
    std::string name;
    std::vector<float> lanes;
};
std::unique_ptr<MovitPeerChain> MovitPeersMake(const std::string& effect, const std::vector<MovitParam>& params,
                                               const std::vector<const uint8_t*>& inputs, int width, int height,
                                               std::string& error);
