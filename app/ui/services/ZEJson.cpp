/*
 * Looks up members of a parsed jsoncpp value and converts them, checking the type before each
 * conversion because jsoncpp's as... calls can throw on a value they cannot convert. Parse fills
 * the root, the getters reach into it through Member, and GetObject copies a nested object into a
 * second reader that can then be queried the same way. Before a successful Parse or GetObject the
 * root is null, so lookups find nothing.
 */
#include "ZEJson.h"

#include <cstdlib>
#include <cstring>
#include <json/json.h>

#include "ZETextUtil.h"

CZEJsonObject::CZEJsonObject() : m_pValue(std::make_unique<Json::Value>()) {}
CZEJsonObject::~CZEJsonObject() = default;

const Json::Value* CZEJsonObject::Member(const char* key) const
{
    // The object test has to come first: find on an array, string or number root is an error in
    // jsoncpp, not a miss.
    if (!key || !m_pValue->isObject())
        return nullptr;
    return m_pValue->find(key, key + strlen(key));
}

bool CZEJsonObject::GetStringUtf8(const char* key, std::string& text) const
{
    text.clear();
    const Json::Value* member = Member(key);
    if (!member || !member->isString())
        return false;
    text = member->asString();
    return true;
}

bool CZEJsonObject::GetString(const char* key, CVXWString& text) const
{
    std::string bytes;
    text.Empty();
    if (!GetStringUtf8(key, bytes))
        return false;
    ZE_Utf8ToCString(bytes.c_str(), text);
    return true;
}

int CZEJsonObject::GetInt(const char* key) const
{
    const Json::Value* member = Member(key);
    // isInt also tests the range, so 3000000000 gives 0 instead of throwing in asInt. A missing
    // member and a stored 0 look the same here; HasValue tells them apart.
    return member && member->isInt() ? member->asInt() : 0;
}

int CZEJsonObject::GetIntFromString(const char* key) const
{
    const Json::Value* member = Member(key);
    if (!member)
        return 0;
    if (member->isInt())
        return member->asInt();
    // A string such as "42" gives 42 and "12px" gives 12, while "abc" gives 0.
    if (member->isString())
        return std::atoi(member->asCString());
    return 0;
}

// The out object is cleared before the lookup, so it must not be the object being read. The deep
// copy lets out outlive its source.
bool CZEJsonObject::GetObject(const char* key, CZEJsonObject& out) const
{
    *out.m_pValue = Json::Value();
    const Json::Value* member = Member(key);
    if (!member || !member->isObject())
        return false;
    *out.m_pValue = *member;
    return true;
}

bool CZEJsonObject::HasValue(const char* key) const
{
    const Json::Value* member = Member(key);
    return member && !member->isNull();
}

bool CZEJsonObject::GetBool(const char* key) const
{
    const Json::Value* member = Member(key);
    return member && member->isBool() && member->asBool();
}

bool CZEJsonData::Parse(const char* begin, const char* end)
{
    *m_pValue = Json::Value();
    if (!begin || !end || end < begin)
        return false;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = 256;
    builder["failIfExtra"] = true; // text after the value is no answer // deeply nested answers fail instead of exhausting the stack
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(begin, end, m_pValue.get(), &errors);
    } catch (const std::exception&) { // jsoncpp throws past its nesting limit
        parsed = false;
    }
    // A failed parse may leave a partly filled root, which is dropped so that getters cannot
    // return values from a broken answer.
    if (!parsed) {
        *m_pValue = Json::Value();
        return false;
    }
    return true;
}

bool CZEJsonData::IsSuccess() const
{
    const Json::Value* member = Member("success");
    return member && member->isBool() && member->asBool();
}
