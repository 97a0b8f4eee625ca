/*
 * Passes the host's text drawing calls to one owned text actor. Styles, font, text and box are
 * handed over unchanged, with no copy kept here, so the actor holds all the state. Every call
 * tests the pointer first, which lets an empty wrapper be used like a full one: setters and Render
 * do nothing and GetImage answers 0.
 */
#include "VXIETextActor.h"

#include "VXMIDefs.h"
#include "VXTextActor.h"

// The actor is reference counted, so the unique_ptr must call Release; its default deleter would
// destroy an actor that others may still hold.
void CVXIETextActor::Releaser::operator()(CVXTextActor* actor) const
{
    if (actor)
        actor->Release();
}

// There is no AddRef here: the wrapper adopts the caller's reference, and a caller that wants to
// go on using the actor needs another one.
CVXIETextActor::CVXIETextActor(CVXTextActor* actor) : m_pActor(actor) {}

// Destroying m_pActor runs Releaser, which gives back the adopted reference once.
CVXIETextActor::~CVXIETextActor() = default;

void CVXIETextActor::Render()
{
    if (m_pActor)
        m_pActor->Render();
}

void CVXIETextActor::SetTextGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type, int flag)
{
    if (m_pActor)
        m_pActor->SetTextGradient(colour1, colour2, type, flag);
}

void CVXIETextActor::SetTextColor(uint32_t colour)
{
    if (m_pActor)
        m_pActor->SetTextColor(colour);
}

void CVXIETextActor::SetTextImage(int picture, uint8_t mode, int flag)
{
    if (m_pActor)
        m_pActor->SetTextImage(picture, mode, flag);
}

void CVXIETextActor::SetTextImageFile(const VXWChar* path, uint8_t mode, int flag)
{
    if (m_pActor)
        m_pActor->SetTextImageFile(path, mode, flag);
}

void CVXIETextActor::SetTextPattern(uint32_t colour1, uint32_t colour2, int pattern)
{
    if (m_pActor)
        m_pActor->SetTextPattern(colour1, colour2, pattern);
}

void CVXIETextActor::SetBackGradient(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type)
{
    if (m_pActor)
        m_pActor->SetBackGradient(colour1, colour2, type);
}

void CVXIETextActor::SetBackColor(uint32_t colour)
{
    if (m_pActor)
        m_pActor->SetBackColor(colour);
}

void CVXIETextActor::SetBackImage(int picture, uint8_t mode, int flag)
{
    if (m_pActor)
        m_pActor->SetBackImage(picture, mode, flag);
}

void CVXIETextActor::SetBackImageFile(const VXWChar* path, uint8_t mode, int flag)
{
    if (m_pActor)
        m_pActor->SetBackImageFile(path, mode, flag);
}

void CVXIETextActor::SetBackPattern(uint32_t colour1, uint32_t colour2, int pattern)
{
    if (m_pActor)
        m_pActor->SetBackPattern(colour1, colour2, pattern);
}

void CVXIETextActor::SetOutline(uint32_t colour, float factor)
{
    if (m_pActor)
        m_pActor->SetOutline(colour, factor);
}

void CVXIETextActor::SetShadow(uint32_t colour, float factor, int type)
{
    if (m_pActor)
        m_pActor->SetShadow(colour, factor, type);
}

void CVXIETextActor::SetFont(const VXWChar* face, unsigned size, int style)
{
    if (m_pActor)
        m_pActor->SetFont(face, size, style);
}

void CVXIETextActor::SetText(const VXWChar* text, int length)
{
    if (m_pActor)
        m_pActor->SetText(text, length);
}

int CVXIETextActor::GetImage(SVX_IMGDATA* out)
{
    // With no actor, out is left untouched, so its contents mean nothing after a 0 from an empty
    // wrapper.
    return m_pActor ? m_pActor->GetImage(out) : 0;
}

void CVXIETextActor::SetBox(ST_SIZE box)
{
    if (m_pActor)
        m_pActor->SetBox(box);
}
