/*
 * Turns parsed shader source into GLSL 1.50 text. WriteGLSL looks up the function "main" and hands
 * it to a Writer, which puts out parameters, inputs, outputs, structures and translated functions,
 * then a new main that calls the old one as "_main_wrap". Inputs and outputs are first written
 * under long names built from parameter and member names, and recorded in two lists; a last pass
 * over the whole text gives them numbered names. The New methods supply the GLSL kinds of the
 * objects that the parsed lists hold.
 */
#include "VXGLSDParser.h"

#include <memory>

#include "VXGLSDFuncData.h"
#include "VXGLSDParamData.h"
#include "VXGLSDSamplerData.h"
#include "VXGLSDStructData.h"
#include "VXGLSDTranslator.h"
#include "VXGLSDValue.h"
#include "VXGLTables.h"
#include "VXGPCToken.h"
#include "VXLog.h"

namespace {

bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Replaces every occurrence of name that stands as a whole identifier:
// "inputval_a" must not eat the front of "inputval_ab".
void ReplaceIdentifier(CVXString& text, const CVXString& name, const CVXString& with)
{
    // Points into text, which therefore stays untouched until the result is complete.
    const char* p = text.GetString();
    const int n = name.GetLength();
    if (!p || n == 0)
        return;
    CVXString result;
    int copied = 0;
    // In "a=inputval_a;" the name is found at 2 with length 10: "a=" is copied, the new name added
    // and copied becomes 12, so the tail is ";". Only a match with no identifier character on
    // either side counts.
    for (int at = text.Find(name.GetString()); at >= 0; at = text.Find(name.GetString(), at + 1)) {
        const bool whole = (at == 0 || !IsIdentifierChar(p[at - 1])) &&
                           (at + n == text.GetLength() || !IsIdentifierChar(p[at + n]));
        if (!whole || at < copied)
            continue;
        result.Append(p + copied, at - copied);
        result += with;
        copied = at + n;
    }
    // A replacement always moves copied past zero, so zero means that nothing matched.
    if (copied == 0)
        return;
    result.Append(p + copied, text.GetLength() - copied);
    text = result;
}

bool IsSemantic(const CVXGLValue& value, const char* semantic)
{
    return CVXGPStrLexer(value.m_strSemantic.GetString(), value.m_strSemantic.GetLength()).Is(semantic);
}

CVXString Joined(const CVXString& head, const char* separator, const CVXString& tail)
{
    CVXString joined(head);
    joined += separator;
    joined += tail;
    return joined;
}

} // namespace

// Writes one GLSL text: the steps of WriteGLSL over the parsed lists.
class CVXGLSDParser::Writer {
public:
    // Keeps references to the parser and the entry, so both must outlive the writer. The shader
    // kind decides the attribute prefixes and whether gl_Position is written.
    Writer(CVXGLSDParser& parser, const CVXGLFuncData& entry)
        : m_parser(parser), m_entry(entry), m_bVertex(parser.m_nKind == EVXGL_SHADER_VERTEX)
    {
    }

    bool Write(CVXString& glsl);

private:
    // The structure of the text with members that a type names, or null.
    const CVXGLStructData* Members(int32_t type) const
    {
        // A structure without members gives null, and callers then treat it like a plain value.
        const CVXGLStructData* structure = m_parser.FindStruct(type);
        return structure && structure->HasMembers() ? structure : nullptr;
    }

    // Calls visit(member, flat, dotted) for each member of structure, nested
    // structures flattened: flat names join with "_", access paths with ".".
    // False when a structure contains itself, there are more than
    // kMaxAttributes members, or visit answers false.
    template <class F>
    bool ForEachMember(const CVXGLStructData& structure, const CVXString& flat,
                       const CVXString& dotted, F&& visit) const
    {
        // Holds only the structures open on the current branch, so two members of the same
        // structure type are allowed and only real nesting in itself is refused.
        CVXPTRArray<const CVXGLStructData> path;
        int members = 0;
        return VisitMembers(structure, flat, dotted, path, members, visit);
    }

    template <class F>
    bool VisitMembers(const CVXGLStructData& structure, const CVXString& flat,
                      const CVXString& dotted, CVXPTRArray<const CVXGLStructData>& path,
                      int& members, F& visit) const
    {
        if (path.GetIndex(&structure) >= 0) {
            VXI_LogOut(EVX_LOG_WARNING, "Shader structure %s contains itself",
                       VXGL_GetTypeName(structure.m_nName));
            return false;
        }
        path.Add(&structure);
        for (const CVXGLValue* member : structure.m_arrMembers) {
            // A member "pos" of parameter "IN" becomes "inputval_IN_pos" as a variable and
            // "IN.pos" as an access path.
            const CVXString memberFlat = Joined(flat, "_", member->m_strName);
            const CVXString memberDotted = Joined(dotted, ".", member->m_strName);
            if (const CVXGLStructData* inner = Members(member->m_nType)) {
                if (!VisitMembers(*inner, memberFlat, memberDotted, path, members, visit))
                    return false;
            } else if (++members > kMaxAttributes || !visit(*member, memberFlat, memberDotted)) {
                return false;
            }
        }
        // Leaves this structure's branch, so that a sibling may use the same type.
        path.Remove(path.GetCount() - 1);
        return true;
    }

    bool Declare(CVXString& glsl, const char* direction, const CVXGLSDValue& value,
                 const CVXString& semantic, CVXOBJArray<CVXGLSDAtt>& attributes);
    bool WriteInputs(CVXString& glsl);
    bool WriteOutputs(CVXString& glsl);
    bool WriteFunctions(CVXString& glsl);
    bool WriteMain(CVXString& glsl);
    void RenameAttributes(CVXString& glsl);

    CVXGLSDParser& m_parser;
    const CVXGLFuncData& m_entry;
    const bool m_bVertex;
};

bool CVXGLSDParser::Writer::Write(CVXString& glsl)
{
    // GLSL wants the version ahead of everything but comments and blanks.
    glsl += "#version 150\n\n";
    for (CVXGLParamData* param : m_parser.GetParams())
        param->CVXGLParamData::WriteDecl(glsl, nullptr);
    glsl += "\n";
    if (!WriteInputs(glsl))
        return false;
    glsl += "\n";
    if (!WriteOutputs(glsl))
        return false;
    glsl += "\n";
    // Only a vertex shader has this block; WriteMain assigns gl_Position from the result.
    if (m_bVertex)
        glsl += "out gl_PerVertex {\n\tvec4 gl_Position;\n};\n\n";
    // Structures come before the functions because GLSL needs a type declared ahead of its use.
    for (CVXGLStructData* structure : m_parser.GetStructs())
        structure->Write(glsl);
    if (!WriteFunctions(glsl) || !WriteMain(glsl))
        return false;
    // Runs last, since the long names occur both in the declarations and in main.
    RenameAttributes(glsl);
    return true;
}

// One "in" or "out" variable and its attribute; false past kMaxAttributes.
bool CVXGLSDParser::Writer::Declare(CVXString& glsl, const char* direction,
                                    const CVXGLSDValue& value, const CVXString& semantic,
                                    CVXOBJArray<CVXGLSDAtt>& attributes)
{
    if (attributes.GetCount() >= kMaxAttributes) {
        VXI_LogOut(EVX_LOG_WARNING, "Shader entry has more than %d %sputs", kMaxAttributes,
                   direction);
        return false;
    }
    glsl += direction;
    glsl += " ";
    value.Write(glsl);
    glsl += ";\n";
    auto attribute = std::make_unique<CVXGLSDAtt>();
    attribute->m_strName = value.m_strName;
    attribute->m_pSemantic = semantic.IsEmpty() ? nullptr : semantic.GetString();
    // The array owns the attribute once Add succeeds; until then the unique_ptr would delete it.
    if (attributes.Add(attribute.get()) < 0)
        return false;
    attribute.release();
    return true;
}

// One input per parameter, or per member of a parameter's structure.
bool CVXGLSDParser::Writer::WriteInputs(CVXString& glsl)
{
    // The order of declaration is the order of the list, and so fixes the number each input gets
    // in RenameAttributes.
    for (const CVXGLValue* param : m_entry.m_arrParams) {
        const CVXString flat = Joined(CVXString("inputval"), "_", param->m_strName);
        if (const CVXGLStructData* structure = Members(param->m_nType)) {
            auto declare = [&](const CVXGLValue& member, const CVXString& name, const CVXString&) {
                return Declare(glsl, "in", CVXGLSDValue(member.m_nType, name.GetString()),
                               member.m_strSemantic, m_parser.m_arrInputs);
            };
            if (!ForEachMember(*structure, flat, param->m_strName, declare))
                return false;
        } else if (!Declare(glsl, "in", CVXGLSDValue(param->m_nType, flat.GetString()),
                            param->m_strSemantic, m_parser.m_arrInputs)) {
            return false;
        }
    }
    return true;
}

// One output for the result, or per member of the result's structure.
bool CVXGLSDParser::Writer::WriteOutputs(CVXString& glsl)
{
    const CVXString result("outputval");
    // FindStruct is used here rather than Members, so a structure without members declares no
    // output at all.
    if (const CVXGLStructData* structure = m_parser.FindStruct(m_entry.m_nReturnType)) {
        auto declare = [&](const CVXGLValue& member, const CVXString& name, const CVXString&) {
            return Declare(glsl, "out", CVXGLSDValue(member.m_nType, name.GetString()),
                           member.m_strSemantic, m_parser.m_arrOutputs);
        };
        // The result has no name of its own, so both paths start at "outputval": member "pos"
        // gives the variable "outputval_pos" and the access "outputval.pos".
        return ForEachMember(*structure, result, result, declare);
    }
    return Declare(glsl, "out", CVXRGLSDValue(m_entry.m_nReturnType, result.GetString()),
                   m_entry.m_strSemantic, m_parser.m_arrOutputs);
}

// Every function in source order, the entry as "_main_wrap".
bool CVXGLSDParser::Writer::WriteFunctions(CVXString& glsl)
{
    for (CVXGLFuncData* func : m_parser.GetFuncs()) {
        glsl += VXGL_GetGLSLTypeName(func->m_nReturnType);
        // The name "main" is needed for the function WriteMain adds, so the entry gives it up.
        func->WriteHeader(glsl, func == &m_entry ? "_main_wrap" : nullptr);
        CVXGLSDTranslator translator(m_parser, glsl);
        // The body starts at the token saved when the function was parsed. The cast holds because
        // NewFunc makes this class for every function.
        if (!translator.WriteBody(static_cast<CVXGLSDFuncData*>(func)->m_pBody))
            return false;
        glsl += "}\n\n";
    }
    return true;
}

// main copies the inputs into the entry's first parameter, calls the entry
// and spreads a structure result over the outputs. A result that is not a
// structure goes straight into its output variable, so the output is never
// shadowed by a local of the same name.
bool CVXGLSDParser::Writer::WriteMain(CVXString& glsl)
{
    glsl += "void main(void)\n{\n";
    for (const CVXGLValue* param : m_entry.m_arrParams) {
        if (!param->HasName())
            continue;
        glsl += "\t";
        param->Write(glsl);
        glsl += ";\n";
    }
    const CVXGLStructData* result = m_parser.FindStruct(m_entry.m_nReturnType);
    // The entry returns the structure as a whole, while the outputs are separate variables, so a
    // local is needed to take it apart.
    if (result) {
        glsl += "\t";
        glsl += VXGL_GetGLSLTypeName(m_entry.m_nReturnType);
        glsl += " outputval; \n\n";
    }
    if (!m_entry.m_arrParams.IsEmpty()) {
        const CVXGLValue& first = *m_entry.m_arrParams[0];
        // Built just as in WriteInputs; the names must agree, or main would read variables that
        // were never declared.
        const CVXString flat = Joined(CVXString("inputval"), "_", first.m_strName);
        auto fill = [&](const CVXGLValue&, const CVXString& input, const CVXString& target) {
            glsl += "\t";
            glsl += target;
            glsl += " = ";
            glsl += input;
            glsl += ";\n";
            return true;
        };
        if (const CVXGLStructData* structure = Members(first.m_nType)) {
            if (!ForEachMember(*structure, flat, first.m_strName, fill))
                return false;
        } else {
            fill(first, flat, first.m_strName);
        }
    }
    // The target is the local structure if there is one, otherwise the output variable itself.
    glsl += "\n\toutputval = _main_wrap(";
    for (int i = 0; i < m_entry.m_arrParams.GetCount(); ++i) {
        if (i)
            glsl += ", ";
        glsl += m_entry.m_arrParams[i]->m_strName;
    }
    glsl += ");\n";
    if (result && result->HasMembers()) {
        const CVXString name("outputval");
        auto spread = [&](const CVXGLValue& member, const CVXString& output, const CVXString& source) {
            glsl += "\t";
            glsl += output;
            glsl += " = ";
            glsl += source;
            glsl += ";\n";
            // GL takes the vertex position from gl_Position, so the member is written there as
            // well as to its own output.
            if (m_bVertex && IsSemantic(member, "POSITION")) {
                glsl += "\tgl_Position = ";
                glsl += source;
                glsl += ";\n";
            }
            return true;
        };
        if (!ForEachMember(*result, name, name, spread))
            return false;
    }
    glsl += "}\n";
    return true;
}

// Inputs, then outputs, take numbered names so that a vertex shader's outputs
// and a fragment shader's inputs meet by position.
void CVXGLSDParser::Writer::RenameAttributes(CVXString& glsl)
{
    struct SList {
        CVXOBJArray<CVXGLSDAtt>& attributes;
        const char* prefix;
    };
    // The vertex shader's outputs and the fragment shader's inputs share the prefix "VSDAtt", so
    // output 0 of one is "VSDAtt0" in both texts.
    const SList lists[] = {
        {m_parser.m_arrInputs, m_bVertex ? "InpAtt" : "VSDAtt"},
        {m_parser.m_arrOutputs, m_bVertex ? "VSDAtt" : "PSDAtt"},
    };
    for (const SList& list : lists) {
        for (int j = 0; j < list.attributes.GetCount(); ++j) {
            CVXGLSDAtt& attribute = *list.attributes[j];
            CVXString name;
            name.Format("%s%u", list.prefix, unsigned(j));
            // A vertex shader's second input, say "inputval_uv", turns into "InpAtt1" wherever it
            // stands.
            ReplaceIdentifier(glsl, attribute.m_strName, name);
            // The record follows the text, so a lookup by this name finds the variable that was
            // really written.
            attribute.m_strName = name;
        }
    }
}

CVXGLSDParser::CVXGLSDParser() = default;

CVXGLSDParser::~CVXGLSDParser() = default;

void CVXGLSDParser::Clear()
{
    m_arrInputs.DeleteAll();
    m_arrOutputs.DeleteAll();
    CVXGLParser::Clear();
}

// Appends to text only when the whole shader was written; on failure text is unchanged and both
// attribute lists are empty.
bool CVXGLSDParser::WriteGLSL(CVXString& text)
{
    // Attributes of an earlier call would otherwise shift the numbering of the new ones.
    m_arrInputs.DeleteAll();
    m_arrOutputs.DeleteAll();
    const CVXGLFuncData* entry = FindFunction("main", 4);
    // The function bodies are read from the token stream, so it must still be there.
    if (!entry || !GetStream())
        return false;
    CVXString glsl;
    if (!Writer(*this, *entry).Write(glsl)) {
        m_arrInputs.DeleteAll();
        m_arrOutputs.DeleteAll();
        return false;
    }
    text += glsl;
    return true;
}

CVXGLStructData* CVXGLSDParser::NewStruct() { return new CVXGLSDStructData(); }

CVXGLSamplerData* CVXGLSDParser::NewSampler() { return new CVXGLSDSamplerData(); }

// WriteFunctions casts each function to CVXGLSDFuncData to reach its body, so no other class may
// be returned here.
CVXGLFuncData* CVXGLSDParser::NewFunc(int32_t returnType, const CVXGPStrLexer& name)
{
    return new CVXGLSDFuncData(returnType, name);
}

// Makes the parameter class that writes its type by the GLSL name.
CVXGLParamData* CVXGLSDParser::NewParam(int32_t type, int32_t id, int32_t qualifiers)
{
    return new CVXGLSDParamData(type, id, qualifiers);
}
