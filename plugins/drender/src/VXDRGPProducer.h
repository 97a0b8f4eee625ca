// The producer objects of the text ("VXDRENDER.GPTEXT") and graphic
// ("VXDRENDER.GPIMAGE") producers. The engine's unit lends its graphic object
// through SetData (always under the framework producer's service lock); the
// producer draws it on the consumer thread and hands the pixels to the GL
// filter it attached to itself ("VXGLVF.Text", "VXGLVF.Motion") through
// frame properties, while the frame image itself is blank. The object hangs
// on its framework producer's `child` and is deleted by the producer's close
// hook. Drawn pixels are counted: a frame keeps what it shows until it
// closes, and a redraw while a frame still holds them draws into new ones.
#pragma once

#include <framework/mlt.h>

#include <memory>

#include "VXCClipAgent.h"
#include "VXDRCommon.h"
#include "VXGeometry.h"

class CVXGPImg;
class CVXGPPaint;
class CVXGPText;
class CVXMotionData;
class CVXTextMotionData;

// Top-left corner (output fractions) of a text box c x d (fractions) in
// cell type (1-9, row by row from the top left) of a 3 x 3 grid; (0, 0)
// for any other type.
void VXDR_GridPosition(int type, float c, float d, double& x, double& y);

class CVXDRProducer : public CVXCClipAgent {
public:
    ~CVXDRProducer() override;

    // Makes the framework producer, pointed back at this object, with the
    // module's get-frame and close hooks and "out" and "length" 0. 0 when
    // none could be made.
    virtual int Create(mlt_profile profile, const char* argument);
    virtual mlt_producer Open(mlt_profile profile, const char* argument) = 0;
    // Frees what the object made and closes the framework producer.
    virtual void Close();
    virtual mlt_frame GetFrame(int index) = 0;
    virtual int GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                         int writable) = 0;

    mlt_producer GetProducer() const { return m_producer; }
    // The object that serves a framework producer of this kind, or null.
    static CVXDRProducer* FromProducer(mlt_producer producer);
    // How often the object was drawn (tests and benchmarks).
    int GetDrawCount() const { return m_nDraws; }

protected:
    // The painter to draw into now: a new one while a frame still holds the
    // current one; its drawing gets a new serial.
    CVXGPPaint* PainterForDrawing();
    // Hands out blank pixels of size as the frame image (one serial while
    // their size stays: nobody draws on them).
    int GiveBlank(mlt_frame frame, uint8_t** image, int* width, int* height, int writable);
    // Lends the painter's pixels to frame as the data property name (with
    // their length) and their serial as name + ".serial"; frame keeps the
    // painter until it closes. Null without.
    uint8_t* LendPainter(mlt_frame frame, const char* name, ST_SIZE& size);

    mlt_producer m_producer = nullptr;
    std::shared_ptr<CVXGPPaint> m_pPaint;
    VXDRPixelsRef m_blank;
    int m_nDraws = 0;
    uint64_t m_nPaintSerial = 0; // names what m_pPaint shows

private:
    static void CloseHook(mlt_producer producer);
    static int GetFrameHook(mlt_producer producer, mlt_frame_ptr frame, int index);
};

class CVXDRGPImgProducer : public CVXDRProducer {
public:
    ~CVXDRGPImgProducer() override;
    int SetData(int kind, void* data) override;
    mlt_producer Open(mlt_profile profile, const char* argument) override;
    void Close() override;
    mlt_frame GetFrame(int index) override;
    int GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                 int writable) override;

private:
    CVXMotionData* m_pMotion = nullptr;
    CVXGPImg* m_pObject = nullptr;
};

class CVXDRGPTextProducer : public CVXDRProducer {
public:
    ~CVXDRGPTextProducer() override;
    int SetData(int kind, void* data) override;
    mlt_producer Open(mlt_profile profile, const char* argument) override;
    void Close() override;
    mlt_frame GetFrame(int index) override;
    int GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                 int writable) override;

    // Places the text for an output of width x height (pixels); the caller
    // holds the service lock.
    void Layout(int width, int height);
    const ST_SIZE& GetPageSize() const { return m_pageSize; }

private:
    // The page: 1920 x 1080 fitted into the output; given to the text when
    // it changed.
    void UpdatePage(const ST_SIZE& output);

    ST_SIZE m_pageSize;
    CVXGPText* m_pObject = nullptr;
    CVXTextMotionData* m_pMotion = nullptr;
};
