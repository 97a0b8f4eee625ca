// Appending to CVXArray with the default step and an explicit one, beside
// std::vector as the reference, for a plain type, a class moved element by
// element (std::string) and a class moved by block copy (HeapText).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "VXArray.h"

namespace {

// Times n appends of one value to a fresh container, with one template for CVXArray and one for
// std::vector. The value is built before the timed loop, so an iteration pays for creating the
// container, growing it, copying elements in and destroying it. Thin wrappers fix the element type
// and the step, and a step of 0 leaves the array's growth as it is by default.
constexpr int kExplicitStep = 4096;

// A string-like class holding only a heap pointer, as the wide string does.
class HeapText {
public:
    HeapText() = default;
    explicit HeapText(const char* text) : m_text(strdup(text)) {}
    HeapText(const HeapText& other) : m_text(other.m_text ? strdup(other.m_text) : nullptr) {}
    // The source is left null, so its destructor frees nothing and the text keeps a single owner.
    HeapText(HeapText&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    HeapText& operator=(const HeapText& other)
    {
        // Without this test, assigning an object to itself would free the text it is about to
        // copy.
        if (this != &other) {
            free(m_text);
            m_text = other.m_text ? strdup(other.m_text) : nullptr;
        }
        return *this;
    }
    ~HeapText() { free(m_text); }

private:
    char* m_text = nullptr;
};

} // namespace

// Holds because the only member is a pointer and nothing points back into the object. It must
// stand outside the unnamed namespace and before the first use of CVXArray<HeapText>.
template <>
struct vx::IsRelocatable<HeapText> : std::true_type {};

namespace {

template <class T>
T MakeValue(int i)
{
    // Callers pass the element count, and the registered counts are even, so the string benchmarks
    // use the 24-character text.
    if constexpr (std::is_same_v<T, std::string>)
        return std::string(i % 2 ? 8 : 24, 'x'); // inside and outside the small buffer
    else if constexpr (std::is_same_v<T, HeapText>)
        return HeapText("twenty-four characters.");
    else
        return static_cast<T>(i);
}

template <class T>
void ArrayAdd(benchmark::State& state, int step)
{
    const int n = static_cast<int>(state.range(0));
    const T value = MakeValue<T>(n);
    for (auto _ : state) {
        CVXArray<T> a;
        if (step > 0)
            a.SetSize(0, step);
        for (int i = 0; i < n; ++i)
            a.Add(value);
        benchmark::DoNotOptimize(a.GetData());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <class T>
void VectorPushBack(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const T value = MakeValue<T>(n);
    for (auto _ : state) {
        std::vector<T> v;
        for (int i = 0; i < n; ++i)
            v.push_back(value);
        benchmark::DoNotOptimize(v.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void IntArrayDefaultStep(benchmark::State& s) { ArrayAdd<int>(s, 0); }
void IntArrayExplicitStep(benchmark::State& s) { ArrayAdd<int>(s, kExplicitStep); }
void IntVector(benchmark::State& s) { VectorPushBack<int>(s); }
void StringArrayDefaultStep(benchmark::State& s) { ArrayAdd<std::string>(s, 0); }
void StringArrayExplicitStep(benchmark::State& s) { ArrayAdd<std::string>(s, kExplicitStep); }
void StringVector(benchmark::State& s) { VectorPushBack<std::string>(s); }

void HeapTextArrayDefaultStep(benchmark::State& s) { ArrayAdd<HeapText>(s, 0); }
void HeapTextArrayExplicitStep(benchmark::State& s) { ArrayAdd<HeapText>(s, kExplicitStep); }
void HeapTextVector(benchmark::State& s) { VectorPushBack<HeapText>(s); }

} // namespace

// Expands to calls on the pointer BENCHMARK yields, so it must directly follow the registration;
// the sizes are 1024, 65536 and 1048576.
#define VX_ARRAY_SIZES ->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(IntArrayDefaultStep) VX_ARRAY_SIZES;
BENCHMARK(IntArrayExplicitStep) VX_ARRAY_SIZES;
BENCHMARK(IntVector) VX_ARRAY_SIZES;
BENCHMARK(StringArrayDefaultStep) VX_ARRAY_SIZES;
BENCHMARK(StringArrayExplicitStep) VX_ARRAY_SIZES;
BENCHMARK(StringVector) VX_ARRAY_SIZES;
BENCHMARK(HeapTextArrayDefaultStep) VX_ARRAY_SIZES;
BENCHMARK(HeapTextArrayExplicitStep) VX_ARRAY_SIZES;
BENCHMARK(HeapTextVector) VX_ARRAY_SIZES;
