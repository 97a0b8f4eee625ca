// Forgiving readers of the web services' JSON answers over jsoncpp: a
// missing member or one of another type gives an empty or zero result. Owned
// by their user; one thread at a time.
#pragma once

#include <memory>
#include <string>

#include "VXWString.h"

namespace Json {
class Value;
}

class CZEJsonObject {
public:
    CZEJsonObject();
    virtual ~CZEJsonObject();
    CZEJsonObject(const CZEJsonObject&) = delete;
    CZEJsonObject& operator=(const CZEJsonObject&) = delete;

    bool GetStringUtf8(const char* key, std::string& text) const;
    // The member's UTF-8 bytes decoded into UTF-16.
    bool GetString(const char* key, CVXWString& text) const;
    int GetInt(const char* key) const;
    // An integer member, or a string member read as atoi reads it.
    int GetIntFromString(const char* key) const;
    // The member's value, an object, copied into out; false (out null) when
    // it is missing, null or no object.
    bool GetObject(const char* key, CZEJsonObject& out) const;
    // The member holds a value other than null.
    bool HasValue(const char* key) const;
    // The boolean member; false when missing or no boolean.
    bool GetBool(const char* key) const;

protected:
    // The member, or null when the root is no object or lacks it.
    const Json::Value* Member(const char* key) const;
    std::unique_ptr<Json::Value> m_pValue;
};

class CZEJsonData : public CZEJsonObject {
public:
    // Parses UTF-8 text (comments dropped, nesting limited); false leaves a
    // null root.
    bool Parse(const char* begin, const char* end);
    // The boolean member "success"; false when it is missing or no boolean.
    bool IsSuccess() const;
};
