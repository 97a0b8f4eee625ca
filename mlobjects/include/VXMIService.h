// CVXMIService: a framework service, the common base of producers, play
// lists, tractors, filters, transitions, transition filters, consumers and
// fields: connects services, attaches and orders filters, pulls frames and
// exposes the service lock. Holds one reference on its handle; owned by its
// maker. Called from the user-interface thread; the engine brackets changes
// of services a consumer thread reads with LockService/UnLockService, which
// take the edit lock (CVXMIEditLock) first, as a consumer's fetch does;
// connections and filters change under the edit lock.
#pragma once

#include <framework/mlt.h>

#include <optional>
#include <string>

#include "VXMIProperty.h"

class CVXMIFilter;
class CVXMIProducer;
class CVXMIProfile;

class VX_API CVXMIService : public CVXMIProperty {
public:
    CVXMIService() = default;
    // Both take a reference of their own on a service that is not null.
    explicit CVXMIService(mlt_service service);
    explicit CVXMIService(CVXMIService* other);
    ~CVXMIService() override;

    virtual mlt_service GetServiceHandle() const;
    // 1 when the core accepts the filter, else 0.
    virtual int Attach(CVXMIFilter* filter);
    virtual void Detach(CVXMIFilter* filter);

    // The core's service type; 12 for a transition filter.
    int GetType() const;

    int Connect(CVXMIProducer* producer, int index);
    int Disconnect(int index);
    void DisconnectAll();
    // 1 when other's service is connected at input 0.
    int IsConnected(CVXMIService* other) const;
    // New wrappers owned by the caller, or null when there is nothing.
    CVXMIService* GetRootProducer() const;
    CVXMIService* GetNextProducer() const;

    int GetFilterCount() const;
    // A new wrapper owned by the caller; null for an index without a filter.
    CVXMIFilter* GetFilter(int index) const;
    int MoveFilter(int from, int to);

    // A new frame the caller closes, or null when the core fails.
    mlt_frame GetFrame(int index);

    void LockService();
    void UnLockService();
    // A copy of the text of name taken under the service's lock: a thread
    // that sets it under that lock (a time-warp clip re-timing inside the
    // framework's frame fetch) cannot free it while it is copied. Nothing
    // when unset.
    std::optional<std::string> CopyText(const char* name);

    // A view of the service's own profile (deleting it never frees the
    // service's record), or null without a handle or profile.
    CVXMIProfile* GetProfile() const;
};
