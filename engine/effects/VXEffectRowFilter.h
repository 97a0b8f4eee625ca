// CVXEffectRowFilter: the one implementation of every effect class row
// (VXEffectDescriptor.h) over its category base: the translation of value ids,
// CopyValues, SplitAt and Clone, the level range and the key-frame pattern.
// CVXEffectClass adds the class identity; each specified class name is a thin
// subclass of it. Owned like every engine filter; user-interface thread.
#pragma once

#include "VXAEffectFilter.h"
#include "VXColorFilter.h"
#include "VXEffectDescriptor.h"
#include "VXVEffectFilter.h"

template <class Base>
class CVXEffectRowFilter : public Base {
public:
    int GetValue(int id, void* out) override;
    int SetValue(int id, const void* in) override;
    void GetLevelRange(int* min, int* max) override;
    void SetClipSize(const ST_SIZE* size) override;
    void UpdateClipSize() override;

    void AddKeyFrame(int position) override;
    void ClearKeyFrames() override;
    int SetKeyFrameValue(int id, int index, const void* value) override;
    int GetKeyFrameValue(int id, int position, void* out) override;

    CVXIFFilter* SplitAt(int offset) override;
    CVXIFFilter* Clone() override;

    // Copies this filter's values into other (a filter of the same class) by
    // the row's copy steps.
    void CopyValues(CVXIEFilter& other);

    const SVX_EFFECT_CLASS& GetClassRow() const { return m_row; }

protected:
    // Makes the framework filter of the row's service on the engine's
    // profile and writes the row's construction defaults.
    explicit CVXEffectRowFilter(const SVX_EFFECT_CLASS& row);

    // A new object of this object's class, made as the factory makes it.
    virtual CVXEffectRowFilter* NewOfClass() const = 0;

private:
    const SVX_EFFECT_VALUE* FindValue(int id) const;
    const SVX_EFFECT_ANIMATED* FindAnimated(int id) const;
    // The animated value's present static value, as stored.
    double StaticValue(const SVX_EFFECT_ANIMATED& animated) const;

    const SVX_EFFECT_CLASS& m_row;
};

extern template class VX_API CVXEffectRowFilter<CVXVEffectFilter>;
extern template class VX_API CVXEffectRowFilter<CVXColorFilter>;
extern template class VX_API CVXEffectRowFilter<CVXAEffectFilter>;

// The class identity of a row: Self is the specified class, a thin subclass
// whose constructor names its row.
template <class Self, class Base>
class CVXEffectClass : public CVXEffectRowFilter<Base> {
protected:
    using CVXEffectRowFilter<Base>::CVXEffectRowFilter;
    CVXEffectRowFilter<Base>* NewOfClass() const override { return new Self(); }
};

// Declares the specified class Name of a row over the category base Base; its
// constructor (defined beside the rows) names the row.
#define VX_EFFECT_ROW_CLASS(Name, Base)                                                              \
    class VX_API Name final : public CVXEffectClass<Name, Base> {                                    \
    public:                                                                                          \
        Name();                                                                                      \
    }
