// VXValue: the tagged value that the engine's named commands take and answer.
// Laid out alike on both sides of the engine interface; an 'a' value owns its
// element block (allocated with new[] on both sides; copies are deep, moves
// hand the block over), strings and objects are borrowed. Plain data: any
// thread, one owner at a time.
#pragma once

#include <cstdint>

class VXValue {
public:
    enum : uint16_t {
        kEmpty = 'v',
        kBool = 'b',
        kInt = 'i',
        kDouble = 'f',
        kString = 's',
        kObject = 'd',
        kArray = 'a',
    };

    VXValue() = default;
    // An 'a' value copies its elements and none of its other fields.
    VXValue(const VXValue& other)
    {
        if (other.type != kArray) {
            CopyFields(other);
            return;
        }
        type = kArray;
        if (other.count > 0 && other.array) {
            array = new VXValue[other.count];
            count = other.count;
            for (int i = 0; i < count; ++i)
                array[i] = other.array[i];
        }
    }
    // Passing by value: the fields move bitwise and the source gives up its
    // elements, so the block has one owner.
    VXValue(VXValue&& other) noexcept { Take(other); }
    // Both assignments take the source over before letting go of their own
    // elements: the source may be one of them (v = v.array[0]).
    VXValue& operator=(const VXValue& other)
    {
        if (this != &other) {
            VXValue copy(other);
            Clear();
            Take(copy);
        }
        return *this;
    }
    VXValue& operator=(VXValue&& other) noexcept
    {
        if (this != &other) {
            VXValue taken(static_cast<VXValue&&>(other));
            Clear();
            Take(taken);
        }
        return *this;
    }
    virtual ~VXValue() { Clear(); }

    static VXValue Bool(bool value)
    {
        VXValue result;
        result.type = kBool;
        result.boolValue = value ? 1 : 0;
        return result;
    }
    static VXValue Int(int32_t value)
    {
        VXValue result;
        result.type = kInt;
        result.intValue = value;
        return result;
    }
    static VXValue Double(double value)
    {
        VXValue result;
        result.type = kDouble;
        result.doubleValue = value;
        return result;
    }
    static VXValue String(const char* value)
    {
        VXValue result;
        result.type = kString;
        result.string = value;
        return result;
    }
    static VXValue Object(void* value)
    {
        VXValue result;
        result.type = kObject;
        result.object = value;
        return result;
    }
    // An 'a' value of count empty elements (none for count <= 0; the count
    // field holds at most 32767).
    static VXValue Array(int count)
    {
        VXValue result;
        result.type = kArray;
        if (count > 0) {
            result.count = static_cast<int16_t>(count < INT16_MAX ? count : INT16_MAX);
            result.array = new VXValue[result.count];
        }
        return result;
    }

    // Element i of an 'a' value with more than i elements, else the value itself.
    const VXValue& Element(int i) const
    {
        return type == kArray && array && i >= 0 && i < count ? array[i] : *this;
    }

    // Destroys an owned element block; strings and objects stay the caller's.
    void Clear()
    {
        if (type == kArray && count > 0)
            delete[] array;
        array = nullptr;
        if (type == kArray)
            count = 0;
    }

    uint16_t type = kEmpty;
    int16_t count = 0;
    uint8_t boolValue = 0;
    int32_t intValue = 0;
    double doubleValue = 0.0;
    const char* string = nullptr;
    void* object = nullptr;
    VXValue* array = nullptr;

private:
    void CopyFields(const VXValue& source)
    {
        type = source.type;
        count = source.count;
        boolValue = source.boolValue;
        intValue = source.intValue;
        doubleValue = source.doubleValue;
        string = source.string;
        object = source.object;
        array = source.array;
    }
    void Take(VXValue& source)
    {
        CopyFields(source);
        source.array = nullptr;
        source.count = 0;
    }
};
