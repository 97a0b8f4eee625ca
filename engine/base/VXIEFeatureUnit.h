// CVXIEFeatureUnit: the engine side of a transition or transition filter
// handed to the host: int values by id mapped onto properties of the one
// framework wrapper it owns, its section and re-timing. Shared by
// CVXIETransition and CVXIETransFilter (one instance each); deleted through
// the interface's virtual destructor by the Release operations.
// User-interface thread.
#pragma once

#include <iterator>
#include <memory>

#include "VXDefs.h"
#include "VXIFFeatureUnit.h"

class CVXMIProfile;

// Values: a record with the property names by value id (kNames).
template <class Interface, class Wrapper, class Values>
class CVXIEFeatureUnit : public Interface {
public:
    CVXIEFeatureUnit(const CVXIEFeatureUnit&) = delete;
    CVXIEFeatureUnit& operator=(const CVXIEFeatureUnit&) = delete;

    int GetValue(int id, int* out) override;
    int SetValue(int id, const int* in) override;
    void GetSection(int* in, int* out) override;
    void SetSection(int in, int out) override;
    int GetLength() override;
    void ReCalcDuration(double fromFps, double toFps) override;
    void Refresh() override;
    ~CVXIEFeatureUnit() override;

    // The framework wrapper, null when none was made.
    Wrapper* GetWrapper() const { return Usable() ? m_pWrapper.get() : nullptr; }

protected:
    // Owns wrapper (may be null).
    explicit CVXIEFeatureUnit(std::unique_ptr<Wrapper> wrapper);
    // Makes the framework object of service on the engine's preview profile
    // (nothing without a loaded engine or when the framework has no service).
    explicit CVXIEFeatureUnit(const char* service);

private:
    static constexpr int kValueCount = static_cast<int>(std::size(Values::kNames));
    bool Usable() const;

    std::unique_ptr<Wrapper> m_pWrapper;
};
