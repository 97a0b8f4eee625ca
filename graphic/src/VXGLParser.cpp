/*
 * Parses the effect language by recursive descent over one token stream and collects structures,
 * sampler states, functions and global variables in lists the parser owns. Parse hands each
 * top-level statement to ParseStatement, which chooses by its first token; a step ends on its last
 * token and the loop in Parse moves on from there. Derived parsers supply the objects through the
 * New functions and can add techniques and qualifiers. Look-ups see only what has been stored so
 * far, so the order of declarations counts. Init must come before Parse.
 */
#include "VXGLParser.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "VXErrorData.h"
#include "VXGLTables.h"
#include "VXGLTokenStream.h"

namespace {

// Ownership passes only once the array has taken the pointer; if Add fails, the unique_ptr deletes
// the object on return.
template <class T>
bool AddOwned(CVXOBJArray<T>& array, std::unique_ptr<T> object)
{
    if (array.Add(object.get()) < 0)
        return false;
    object.release();
    return true;
}

// Numbers are read from the token's own characters in the C locale's
// notation whatever the user's locale: decimal integers as strtol (saturating
// at the int range), decimal floats as strtod without hexadecimal forms.
int64_t ReadInteger(const CVXGPStrLexer& text)
{
    // Stays 0 if the text does not begin with a digit. Reading stops at the first other character,
    // so "7.9" gives 7.
    int64_t value = 0;
    const char* end = text.m_pStr + text.Length();
    const auto [stop, error] = std::from_chars(text.m_pStr, end, value, 10);
    (void)stop;
    // The callers handle the sign as a token of its own, so only the upper end matters here.
    // INT64_MAX can also be negated without overflow.
    if (error == std::errc::result_out_of_range)
        return INT64_MAX;
    return value;
}

int32_t ClampInt(int64_t value)
{
    // 3000000000 becomes 2147483647, and -3000000000 becomes -2147483648.
    return int32_t(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}

float ReadFloat(const CVXGPStrLexer& text)
{
    double value = 0.0;
    const char* first = text.m_pStr;
    const char* end = first + text.Length();
    // A suffix is left unread: "1.5f" gives 1.5. Text that is no number leaves the value at 0.
    const auto [stop, error] = std::from_chars(first, end, value, std::chars_format::general);
    // The error code does not tell which end was passed, so the exponent's sign decides: "1e-400"
    // gives 0 and "1e400" infinity. Without an exponent the number counts as too large.
    if (error == std::errc::result_out_of_range) {
        // Too small underflows to 0, too large overflows to infinity, as strtod.
        const char* exponent = std::find_if(first, stop, [](char c) { return c == 'e' || c == 'E'; });
        value = exponent + 1 < stop && exponent[1] == '-' ? 0.0 : HUGE_VAL;
    }
    // Converting a double beyond the float range is undefined, so 1e39 is turned into infinity by
    // hand.
    if (value > FLT_MAX)
        return HUGE_VALF;
    return float(value);
}

} // namespace

CVXGLParser::CVXGLParser() = default;

// Names this class's Clear outright: the derived part is already destroyed at this point.
CVXGLParser::~CVXGLParser() { CVXGLParser::Clear(); }

int CVXGLParser::Init()
{
    // Calling it again keeps the existing stream. After Clear it is needed once more before the
    // next Parse.
    if (!m_pStream)
        m_pStream = std::make_unique<CVXGLTokenStream>();
    return 1;
}

void CVXGLParser::Clear()
{
    // Functions go first, since they may hold plain pointers to objects in the other lists.
    m_arrFuncs.DeleteAll();
    m_arrSamplers.DeleteAll();
    m_arrStructs.DeleteAll();
    m_arrParams.DeleteAll();
    m_pStream.reset();
}

bool CVXGLParser::Parse(const char* source, int length)
{
    if (!m_pStream || !m_pStream->Load(source, length))
        return false;
    CVXGLTokenStream& stream = *m_pStream;
    // The first token may be blank; the statements expect to start on one that is not.
    if (stream.Current()->IsBlank())
        stream.Advance(false);
    if (stream.AtEnd()) {
        stream.ReportError("Nothing to parse");
        return false;
    }
    while (!stream.AtEnd()) {
        // Remembered so that a failing statement which recorded no error itself can be told from
        // one that did.
        const int reported = stream.GetErrors()->GetCount();
        // A lone ";" is an empty statement.
        if (!stream.Is(";") && !ParseStatement()) {
            // Every failure says where it stopped, also the steps that end
            // without a message of their own.
            if (stream.GetErrors()->GetCount() == reported)
                stream.ReportError(stream.AtEnd() ? "Unexpected EOF" : "Syntax error");
            return false;
        }
        stream.Advance(false);
    }
    // A step may recover from an error and return true, as ParseMember does for a member without a
    // name; the text as a whole still fails.
    return !stream.HasError();
}

bool CVXGLParser::ParseStatement()
{
    CVXGLTokenStream& stream = *m_pStream;
    // Keywords are tested before declarations, which would otherwise take "struct" for the name of
    // a type.
    if (stream.Is("struct"))
        return ParseStruct();
    if (stream.Is("technique"))
        return ParseTechnique() != 0;
    if (stream.Is("sampler_state"))
        return ParseSampler();
    if (stream.Is("{")) {
        stream.ReportError("Unexpected code segment");
        stream.SkipBlock();
        return false;
    }
    return ParseDeclaration();
}

CVXGLFuncData* CVXGLParser::FindFunction(const char* text, int length) const
{
    // Null or empty text finds nothing, and no lexer is made from it.
    return text && length > 0 ? FindFunction(CVXGPStrLexer(text, length)) : nullptr;
}

// Whole names only: "main" must not find an earlier "mainx".
CVXGLFuncData* CVXGLParser::FindFunction(const CVXGPStrLexer& name) const
{
    if (!name.Length())
        return nullptr;
    // The first function with the name wins; a later one of the same name is stored but not found
    // here.
    for (CVXGLFuncData* func : m_arrFuncs)
        if (CVXGPStrLexer(func->m_strName.GetString(), func->m_strName.GetLength()).Is(name))
            return func;
    return nullptr;
}

CVXGLParamData* CVXGLParser::FindParam(const char* text, int length) const
{
    return text && length > 0 ? FindParam(CVXGPStrLexer(text, length)) : nullptr;
}

// Variables whose names are not built-in all have id 0: a look-up by such a
// name finds none of them.
CVXGLParamData* CVXGLParser::FindParam(const CVXGPStrLexer& name) const
{
    if (!name.Length())
        return nullptr;
    const int32_t id = VXGL_GetParamId(name.m_pStr, name.Length());
    if (!id)
        return nullptr;
    for (CVXGLParamData* param : m_arrParams)
        if (param->m_nId == id)
            return param;
    return nullptr;
}

CVXGLStructData* CVXGLParser::FindStruct(int32_t code) const
{
    // Code 0 matches nothing, not even a structure whose own code is 0.
    if (code)
        for (CVXGLStructData* structure : m_arrStructs)
            if (structure->m_nName == code)
                return structure;
    return nullptr;
}

// Returns an index, so 0 is a valid hit and callers must test for >= 0.
int CVXGLParser::FindSampler(int32_t code) const
{
    if (code)
        for (int i = 0; i < m_arrSamplers.GetCount(); ++i)
            if (m_arrSamplers[i]->m_nName == code)
                return i;
    return -1;
}

// "property" is no qualifier at this level and would be read as a type name.
bool CVXGLParser::ParseQualifiers(int32_t& flags) { return ReadQualifiers(flags, false); }

bool CVXGLParser::ReadQualifiers(int32_t& flags, bool property)
{
    CVXGLTokenStream& stream = *m_pStream;
    // Qualifiers may come in any order and repeat, since their bits are combined. The loop ends on
    // the first other token without consuming it. The bits are added to what flags already holds,
    // so the caller starts it at 0.
    for (;;) {
        int32_t bits = 0;
        if (stream.Is("const"))
            bits = EVXGL_QUALIFIER_CONST;
        else if (stream.Is("uniform"))
            bits = EVXGL_QUALIFIER_UNIFORM;
        else if (property && stream.Is("property"))
            bits = EVXGL_QUALIFIER_PROPERTY;
        else
            return true;
        if (!stream.Advance(true))
            return false;
        flags |= bits;
    }
}

// This base level has no techniques: 0 means failure, so a "technique" statement ends the parse.
int CVXGLParser::ParseTechnique() { return 0; }

// "struct" name "{" members "}" ";"
bool CVXGLParser::ParseStruct()
{
    CVXGLTokenStream& stream = *m_pStream;
    CVXGPStrLexer name;
    if (!stream.Advance(true) || stream.GetName(name, ";") != EVXGL_STEP_DONE)
        return false;
    std::unique_ptr<CVXGLStructData> structure(NewStruct());
    structure->m_nName = VXGL_GetStructTypeId(name.m_pStr, name.Length());
    if (stream.Expect("{", ";") != EVXGL_STEP_DONE)
        return false;
    // ParseMember sets closed on the "}". A false result abandons the structure, which its
    // unique_ptr then deletes.
    for (bool closed = false; !closed;)
        if (!ParseMember(*structure, closed))
            return false;
    // The structure is stored only after its final ";", so look-ups do not meet a half-read one.
    return stream.Expect(";", ";") == EVXGL_STEP_DONE && AddOwned(m_arrStructs, std::move(structure));
}

// One member, a lone ";" or the closing "}" (closed); false at the end.
bool CVXGLParser::ParseMember(CVXGLStructData& structure, bool& closed)
{
    CVXGLTokenStream& stream = *m_pStream;
    if (!stream.Advance(true))
        return false;
    if (stream.Is(";"))
        return true;
    if ((closed = stream.Is("}")))
        return true;
    CVXGPStrLexer type;
    // A bad name is no reason to stop unless the text has ended: returning true lets the members
    // after it be read, and their errors recorded too.
    if (stream.GetName(type, ";") != EVXGL_STEP_DONE)
        return !stream.AtEnd();
    if (!stream.Advance(true))
        return false;
    // A type with no name behind it. On a "}" the structure is closed as well, since that brace
    // has now been consumed.
    if (stream.Is(";") || stream.Is("}")) {
        stream.ReportError("Syntax error");
        closed = stream.Is("}");
        return true;
    }
    CVXGPStrLexer name;
    if (stream.GetName(name, ";") != EVXGL_STEP_DONE)
        return !stream.AtEnd();
    std::unique_ptr<CVXGLValue> member(structure.NewMember());
    member->m_nType = VXGL_GetTypeId(type.m_pStr, type.Length());
    member->m_strName.SetString(name.m_pStr, name.Length());
    if (!stream.Advance(true))
        return false;
    if (stream.Is(":")) {
        CVXGPStrLexer semantic;
        if (!stream.Advance(true))
            return false;
        // The semantic is optional even after the ":"; another kind of token leaves it empty and
        // is passed over below.
        if (stream.Current()->IsName()) {
            semantic = stream.Current()->m_text;
            member->m_strSemantic.SetString(semantic.m_pStr, semantic.Length());
        }
    }
    // Whatever stands between the member and its ";" is passed over.
    if (!stream.SkipTo(";", nullptr, true))
        return false;
    return AddOwned(structure.m_arrMembers, std::move(member));
}

// "sampler_state" name "{" entries "}" ";"
bool CVXGLParser::ParseSampler()
{
    CVXGLTokenStream& stream = *m_pStream;
    CVXGPStrLexer name;
    if (!stream.Advance(true) || stream.GetName(name, ";") != EVXGL_STEP_DONE)
        return false;
    std::unique_ptr<CVXGLSamplerData> sampler(NewSampler());
    sampler->m_nName = VXGL_GetStructTypeId(name.m_pStr, name.Length());
    if (stream.Expect("{", ";") != EVXGL_STEP_DONE)
        return false;
    // Peeking leaves each entry's first token unread, because ParseEntry advances onto its key
    // itself. An entry that fails for a reason other than the end of the text does not stop the
    // ones after it.
    for (CVXGPCToken next; stream.Peek(next) && !next.Is("}");)
        if (sampler->ParseEntry(stream) == EVXGL_STEP_EOF)
            return false;
    // The loop also ends when nothing is left to peek at, so the end is tested before the brace is
    // expected.
    if (stream.AtEnd() || stream.Expect("}", ";") != EVXGL_STEP_DONE ||
        stream.Expect(";", ";") != EVXGL_STEP_DONE)
        return false;
    return AddOwned(m_arrSamplers, std::move(sampler));
}

// Qualifiers, a type name and a name, then a function's "(" or the rest of a
// global variable.
bool CVXGLParser::ParseDeclaration()
{
    CVXGLTokenStream& stream = *m_pStream;
    int32_t qualifiers = 0;
    if (!ParseQualifiers(qualifiers))
        return false;
    CVXGPStrLexer type;
    CVXGPStrLexer name;
    if (stream.GetName(type, ";") != EVXGL_STEP_DONE || !stream.Advance(true) ||
        stream.GetName(name, ";") != EVXGL_STEP_DONE || !stream.Advance(true))
        return false;
    const int32_t typeId = VXGL_GetTypeId(type.m_pStr, type.Length());
    // The token after the name decides: "float4 a(" begins a function, while anything else is left
    // to ParseVariable.
    if (stream.Is("(")) {
        std::unique_ptr<CVXGLFuncData> func(NewFunc(typeId, name));
        // The function parses itself with this parser at hand for look-ups, and joins the list
        // only afterwards. Its body can therefore refer to earlier functions but not to itself.
        return func->Parse(*this, stream) && AddOwned(m_arrFuncs, std::move(func));
    }
    // A name that is not built-in gives id 0; the variable is stored all the same.
    std::unique_ptr<CVXGLParamData> param(
        NewParam(typeId, VXGL_GetParamId(name.m_pStr, name.Length()), qualifiers));
    return ParseVariable(*param) && AddOwned(m_arrParams, std::move(param));
}

// ":" and a semantic or "register(...)": a binding the GL side does not
// use, passed over. The stream is left on the token after it.
bool CVXGLParser::SkipBinding()
{
    CVXGLTokenStream& stream = *m_pStream;
    if (!stream.Advance(true))
        return false;
    if (!stream.Current()->IsName()) {
        stream.ReportError("Expected '%s'", "name value");
        return false;
    }
    // Noted before advancing, because the test below concerns the word just left behind.
    const bool isRegister = stream.Is("register");
    if (!stream.Advance(true))
        return false;
    if (!isRegister)
        return true;
    if (!stream.Is("(")) {
        stream.ReportError("Expected '%s'", "(");
        return false;
    }
    // The skip may stop at a ";" instead, which the middle test rejects. The last step moves past
    // the ")", as a plain semantic has already been passed above.
    return stream.SkipTo(")", ";", true) && stream.Is(")") && stream.Advance(true);
}

// After the variable's name: any "[n]" and bindings, then ";" or "=" and an
// initialiser.
bool CVXGLParser::ParseVariable(CVXGLParamData& param)
{
    CVXGLTokenStream& stream = *m_pStream;
    // Each turn handles one part and leaves the stream on the token after it, so array sizes and
    // bindings may come in either order. An initialiser ends the loop, so nothing but the ";" may
    // follow it.
    for (;;) {
        if (stream.Is(";"))
            return true;
        if (stream.Is(":")) {
            if (!SkipBinding())
                return false;
            continue;
        }
        if (stream.Is("=")) {
            return ParseInitialiser(param) && stream.Expect(";", ";") == EVXGL_STEP_DONE;
        }
        // Fails without a message; Parse then records one for the place where the stream stopped.
        if (!stream.Is("["))
            return false;
        if (!stream.Advance(true) || !stream.Current()->m_text.IsIntStr())
            return false;
        const int64_t size = ReadInteger(stream.Current()->m_text);
        // A size beyond the int range is refused rather than clamped, unlike the value of an int
        // variable.
        if (size > INT_MAX || !stream.Advance(true))
            return false;
        if (!stream.Is("]")) {
            stream.ReportError("Expected '%s'", "]");
            return false;
        }
        param.m_nArraySize = int32_t(size);
        if (!stream.Advance(true))
            return false;
    }
}

bool CVXGLParser::ParseInitialiser(CVXGLParamData& param)
{
    CVXGLTokenStream& stream = *m_pStream;
    bool done = false;
    switch (param.m_nType) {
    case EVXGL_TYPE_INT:
    case EVXGL_TYPE_FLOAT: {
        // Ints and floats both take 4 bytes, so one buffer serves either type.
        unsigned char bytes[4];
        if ((done = ReadScalar(param.m_nType == EVXGL_TYPE_FLOAT, bytes)))
            param.SetDefault(bytes, sizeof(bytes));
        break;
    }
    case EVXGL_TYPE_FLOAT2:
    case EVXGL_TYPE_FLOAT3:
    case EVXGL_TYPE_FLOAT4:
    case EVXGL_TYPE_FLOAT4X4: {
        // Indexed by the distance from EVXGL_TYPE_FLOAT2, so the four type codes must stay
        // consecutive and in this order. A float3 has distance 1 and reads 3 components, 12 bytes;
        // a float4x4 has distance 3 and reads 16, 64 bytes.
        static constexpr int kComponents[] = {2, 3, 4, 16};
        CVXArray<unsigned char> bytes;
        if ((done = ReadVector(kComponents[param.m_nType - EVXGL_TYPE_FLOAT2], bytes)))
            param.SetDefault(bytes.GetData(), bytes.GetCount());
        break;
    }
    case EVXGL_TYPE_TEXTURE:
        // The initialiser of a texture is read by the variable itself, so the dialect's class
        // decides whether one is accepted.
        done = param.ParseValue(stream) == EVXGL_STEP_DONE;
        break;
    default:
        break;
    }
    // Reached for a type without initialisers and also for a value that could not be read; in the
    // second case this message follows the more exact one.
    if (!done) {
        const char* type = VXGL_GetTypeName(param.m_nType);
        stream.ReportError("Invalid type '%s' used for assignment", type ? type : "unknown");
    }
    return done;
}

// ["-"] number: 4 bytes of an int or a float.
bool CVXGLParser::ReadScalar(bool isFloat, unsigned char (&bytes)[4])
{
    CVXGLTokenStream& stream = *m_pStream;
    if (!stream.Advance(true))
        return false;
    // The minus sign is a token of its own, so the number behind it is read without a sign and
    // negated afterwards.
    const bool negative = stream.Is("-");
    if (negative && !stream.Advance(true))
        return false;
    if (stream.Current()->m_nKind != EVXGP_TOKEN_NUMBER) {
        stream.ReportError("Expected '%s'", "num value");
        // Moves on towards the ";" after the bad value, but the initialiser still counts as
        // failed.
        stream.Recover(";");
        return false;
    }
    const CVXGPStrLexer& text = stream.Current()->m_text;
    if (isFloat) {
        const float value = negative ? -ReadFloat(text) : ReadFloat(text);
        std::memcpy(bytes, &value, sizeof(value));
    } else {
        // The sign is applied in 64 bits before clamping: "-2147483648" has a magnitude that does
        // not fit an int, yet its negative does.
        const int64_t magnitude = ReadInteger(text);
        const int32_t value = ClampInt(negative ? -magnitude : magnitude);
        std::memcpy(bytes, &value, sizeof(value));
    }
    return true;
}

// "{" count floats separated by "," "}".
bool CVXGLParser::ReadVector(int count, CVXArray<unsigned char>& bytes)
{
    CVXGLTokenStream& stream = *m_pStream;
    if (stream.Expect("{", ";") != EVXGL_STEP_DONE)
        return false;
    for (int i = 0; i < count; ++i) {
        unsigned char component[4];
        if (!ReadScalar(true, component))
            return false;
        // The bytes are appended in the machine's own order, ready to be used as an array of
        // floats.
        for (unsigned char byte : component)
            bytes.Add(byte);
        // For three components the separators are ",", "," and "}". Too few or too many values
        // therefore fail, and so does a comma after the last one. On success the stream stands on
        // the "}".
        const char* separator = i + 1 < count ? "," : "}";
        if (!stream.Advance(true))
            return false;
        if (!stream.Is(separator)) {
            stream.ReportError("Expected '%s'", separator);
            return false;
        }
    }
    return true;
}
