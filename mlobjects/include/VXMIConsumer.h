// CVXMIConsumer: the end of a graph that pulls frames on the core's own
// threads (the preview and the export consumer); CVXMIFilterConsumer also
// keeps a service wrapper over its input side. Each holds its references on
// the consumer (one, or two for the filter consumer); owned by the engine,
// started, stopped, purged and closed from the user-interface thread.
#pragma once

#include <memory>

#include <framework/mlt.h>

#include "VXMIService.h"

class CVXMIProfile;

class VX_API CVXMIConsumer : public CVXMIService {
public:
    // The core's default consumer.
    CVXMIConsumer();
    // Adopts what the core makes for id (nothing when it has no such one).
    CVXMIConsumer(CVXMIProfile* profile, const char* id, const void* argument);
    ~CVXMIConsumer() override;

    virtual mlt_consumer GetConsumerHandle() const;
    // Connects producer to input 0; 1 on success.
    virtual int Connect(CVXMIService* producer);
    virtual int Disconnect();

    void Close();
    // 1 when the core starts it.
    int Start();
    void Stop();
    int IsStopped() const;
    void Purge();
    int GetPosition() const;
};

class VX_API CVXMIFilterConsumer : public CVXMIConsumer {
public:
    CVXMIFilterConsumer(CVXMIProfile* profile, const char* id);
    ~CVXMIFilterConsumer() override;

    // Connects producer to the input service.
    int Connect(CVXMIService* producer) override;

private:
    std::unique_ptr<CVXMIService> m_pInput;
};
