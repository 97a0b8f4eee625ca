#include "VXFrmImage.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "VXFrame.h"
#include "VXImageFunc.h"
#include "VXLog.h"
#include "VXMIFilter.h"
#include "VXMIProducer.h"
#include "VXMIProfile.h"
#include "VXRObjUnit.h"
#include "VXSourceText.h"
#include "VXThumbProducer.h"

namespace {

std::string TextOf(const std::optional<std::string>& text)
{
    return text.value_or("");
}

} // namespace

CVXFrmImage::CVXFrmImage(const CVXMIProfile* previewProfile, std::unique_ptr<CVXMIProducer> source)
    : m_pProfile(std::make_unique<CVXMIProfile>("THUMB", 1)), m_pSource(std::move(source))
{
    m_pProfile->UpdateValue(previewProfile);
}

CVXFrmImage::~CVXFrmImage()
{
    // The frame goes before the producer it came from.
    m_pFrame.reset();
    m_pSource.reset();
    m_pThumb.reset();
}

int CVXFrmImage::Prepare()
{
    if (m_pThumb)
        return 0;
    if (!m_pSource || !m_pSource->GetPropertyHandle() || !m_pProfile->GetHandle()) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXFrmImage: no source producer to render");
        return 0;
    }
    CVXMIProducer& source = *m_pSource;
    const int type = source.GetObjectType();
    const mlt_producer referred = source.GetRefProducerHandle();

    ST_SIZE size{m_pProfile->GetWidth(), m_pProfile->GetHeight()};
    if (type >= 1 && type <= 3)
        size = {source.GetInt("width"), source.GetInt("height")};
    if (size.width <= 0 || size.height <= 0) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXFrmImage: a clip of type %d has no picture size", type);
        return 0;
    }
    const char* service = CVXSourceText::Service(source.Get("mlt_service"));

    std::string text;
    int flag = 0;
    if (referred) {
        text = "1:" + std::to_string(static_cast<long long>(reinterpret_cast<intptr_t>(referred))) + ":" +
               std::to_string(source.GetClipLength());
    } else {
        switch (type) {
        case 1:
        case EVX_OBJ_MULTI_IMAGE:
            if (source.IsCut()) {
                text = "1:" + TextOf(source.CopyText("resource"));
            } else {
                text = "2:" + TextOf(source.CopyText("resource"));
                flag = 1;
            }
            break;
        case EVX_OBJ_VIDEO:
        case EVX_OBJ_AUDIO: {
            m_nReverse = source.GetWarpReverse();
            m_fWarpSpeed = static_cast<float>(source.GetWarpSpeed());
            // A re-timing on the consumer's thread sets these texts anew:
            // copies under the clip's lock.
            const std::optional<std::string> proxy = source.CopyText("avproxy_res");
            if (m_fWarpSpeed != -1.0f)
                text = CVXSourceText::WarpResource(m_fWarpSpeed, TextOf(source.CopyText("warp_resource")).c_str());
            else
                text = proxy ? *proxy : TextOf(source.CopyText("resource"));
            break;
        }
        case EVX_OBJ_TEXT:
        case EVX_OBJ_IMAGE:
            text = "1";
            break;
        default:
            text = TextOf(source.CopyText("resource"));
            break;
        }
    }

    ST_SIZE fitted;
    VXI_GetMaxSize(size, ST_SIZE{kBoxWidth, kBoxHeight}, fitted);
    if (fitted.width <= 0 || fitted.height <= 0) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXFrmImage: %dx%d fits into no thumbnail", size.width, size.height);
        return 0;
    }
    m_pProfile->SetWidth(fitted.width);
    m_pProfile->SetHeight(fitted.height);

    auto thumb = std::make_unique<CVXThumbProducer>(m_pProfile.get(), service, text.c_str(), flag);
    if (!thumb->GetProducerHandle()) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXFrmImage: \"%s\" cannot open \"%s\"", service, text.c_str());
        return 0;
    }
    CVXMIFilter scale(m_pProfile.get(), "swscale");
    CVXMIFilter convert(m_pProfile.get(), type >= EVX_OBJ_BACKGROUND && type <= EVX_OBJ_IMAGE ? "movit.convert"
                                                                                             : "avcolor_space");
    CVXRObjUnit::CopyLiveTo(&source, thumb.get());
    for (CVXMIFilter* filter : {&scale, &convert}) {
        if (filter->GetFilterHandle())
            thumb->Attach(filter);
        else
            VXI_LogOut(EVX_LOG_WARNING, "CVXFrmImage: a thumbnail filter is missing; the picture goes without it");
    }
    m_pThumb = std::move(thumb);
    m_pSource.reset();
    return 1;
}

void CVXFrmImage::ReadUpTo(int position)
{
    // A seek near the end of some media finds no picture there (the decoder
    // reaches the end before giving out the frames it holds): a thumbnail
    // of the last frames showed the framework's empty picture or whatever
    // was decoded before. Read in order, as playing does, the frames are
    // there.
    for (int at = std::max(0, position - kEndRun); at < position; ++at) {
        m_pThumb->Seek(at);
        if (mlt_frame frame = m_pThumb->GetFrame(0)) {
            CVXFrame read(frame, m_pProfile->GetWidth(), m_pProfile->GetHeight());
            mlt_frame_close(frame);
            SVX_IMGDATA picture;
            read.GetImage(EVX_FRAME_FORMAT_RGBA, picture);
        }
    }
}

int CVXFrmImage::Render(int position, int format, SVX_IMGDATA& record)
{
    if (Prepare() == 1) {
        m_pFrame.reset();
        if (m_fWarpSpeed != -1.0f) {
            position = m_pThumb->GetClipPosByCurWarpSpeed(position, m_fWarpSpeed);
            if (m_nReverse)
                position = m_pThumb->GetClipPosByCurWarpReverse(m_fWarpSpeed);
        }
        // The thumbnail's own producer may end before the clip (the
        // framework's length of a GIF or of a picture stream shorter than
        // the sound): past its end it has no picture; its last one is shown,
        // as playing shows it.
        const int last = m_pThumb->GetClipLength() - 1;
        if (last >= 0 && position > last)
            position = last;
        if (position > 0 && position >= last - kEndRun)
            ReadUpTo(position);
        m_pThumb->Seek(position);
        // The frame reports the media's own size; the framework scales only
        // to a size asked for, so the thumbnail's size is asked.
        if (mlt_frame frame = m_pThumb->GetFrame(0)) {
            m_pFrame = std::make_unique<CVXFrame>(frame, m_pProfile->GetWidth(), m_pProfile->GetHeight());
            mlt_frame_close(frame);
        }
    }
    return m_pFrame ? m_pFrame->GetImage(format, record) : 0;
}
