// Building and reading key-frame lists in tests: a list's whole state as a
// comparable value, and the ramp list most cases start from.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VXMIAniKeyFrame.h"

namespace vxtest {

// Everything a list holds, read through its exchange record.
struct KeyFrameState {
    int keys = 0;
    int type = 0;
    int start = 0;
    int length = 0;
    int in = 0;
    int out = 0;
    float speed = 0.0f;
    std::vector<int> positions;
    bool hasBase = false;
    std::vector<int> base;
    std::vector<std::string> names;
    std::vector<int> kinds;
    std::vector<std::vector<uint32_t>> values; // per parameter, raw bits per key

    bool operator==(const KeyFrameState&) const = default;
};

inline KeyFrameState StateOf(CVXMIAniKeyFrame& list)
{
    KeyFrameState s;
    s.keys = list.GetTotalCount();
    std::unique_ptr<CVXIFDKFrameInfo> info(list.GetInfo());
    if (!info)
        return s;
    s.type = info->GetType();
    s.start = info->GetStartIndex();
    s.length = info->GetClipLength();
    info->GetSection(s.in, s.out);
    s.speed = info->GetSpeed();
    int count = 0;
    int* base = nullptr;
    const int* positions = info->GetKeyFrame(count, &base);
    s.positions.assign(positions, positions + count);
    s.hasBase = base != nullptr;
    if (base)
        s.base.assign(base, base + count);
    int entries = 0;
    const SVX_XVALUE* values = info->GetValues(entries);
    for (int i = 0; i < entries; ++i) {
        s.names.emplace_back(values[i].name ? values[i].name : "");
        s.kinds.push_back(values[i].type);
        std::vector<uint32_t> bits(static_cast<size_t>(values[i].count));
        std::memcpy(bits.data(), values[i].values, bits.size() * sizeof(uint32_t));
        s.values.push_back(std::move(bits));
    }
    return s;
}

inline std::vector<int> PositionsOf(CVXMIAniKeyFrame& list)
{
    return StateOf(list).positions;
}

// Float "v" and int "n" at 0 on frame 0 and at 100 on frame 10; a clip of
// 100 frames, section 0-99, normal speed.
inline std::unique_ptr<CVXMIAniKeyFrame> Ramp(EVX_KEYFRM_TYPE type = EVX_KEYFRM_LINEAR)
{
    auto list = std::make_unique<CVXMIAniKeyFrame>(100, 0, 99, -1.0f);
    list->AddObject("v", 0.0f);
    list->AddObject("n", 0);
    const int key = list->AddKeyFrame(10);
    float v = 100.0f;
    int32_t n = 100;
    list->SetKeyFrameValue("v", key, &v);
    list->SetKeyFrameValue("n", key, &n);
    list->SetKeyFrameType(type);
    return list;
}

} // namespace vxtest
