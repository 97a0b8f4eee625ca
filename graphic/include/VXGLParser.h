// CVXGLParser: the parser both dialects of the shading language share. It
// owns the token stream and the parsed global variables, structures, sampler
// states and functions (in source order), which stay valid until the parser
// is destroyed. Made for one text: Init, Parse, use, destroy. Used on the
// thread that holds the graphics context.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLFuncData.h"
#include "VXGLParamData.h"
#include "VXGLSamplerData.h"
#include "VXGLStructData.h"

class CVXGLTokenStream;
class CVXGPStrLexer;

class VX_API CVXGLParser {
public:
    CVXGLParser();
    CVXGLParser(const CVXGLParser&) = delete;
    CVXGLParser& operator=(const CVXGLParser&) = delete;
    virtual ~CVXGLParser();

    // Creates the token stream (an empty tokenizer and a new error list); 1.
    virtual int Init();
    // Frees the token stream and every parsed object.
    virtual void Clear();

    // Tokenizes, preprocesses and parses at most length bytes of source (up
    // to a zero byte). True only when every statement parsed and no error was
    // recorded; false for an empty text, a null source or a parser without Init.
    bool Parse(const char* source, int length);

    // The first function named exactly text, or null.
    CVXGLFuncData* FindFunction(const char* text, int length) const;
    CVXGLFuncData* FindFunction(const CVXGPStrLexer& name) const;
    // The global variable with the built-in id of that name; null for a name
    // that is not a built-in parameter.
    CVXGLParamData* FindParam(const char* text, int length) const;
    CVXGLParamData* FindParam(const CVXGPStrLexer& name) const;
    // The first structure / sampler state with that name code; null for 0.
    CVXGLStructData* FindStruct(int32_t code) const;
    int FindSampler(int32_t code) const;

    const CVXOBJArray<CVXGLParamData>& GetParams() const { return m_arrParams; }
    const CVXOBJArray<CVXGLStructData>& GetStructs() const { return m_arrStructs; }
    const CVXOBJArray<CVXGLSamplerData>& GetSamplers() const { return m_arrSamplers; }
    const CVXOBJArray<CVXGLFuncData>& GetFuncs() const { return m_arrFuncs; }
    // Null before Init and after Clear.
    CVXGLTokenStream* GetStream() const { return m_pStream.get(); }

protected:
    // The dialect's declarations, not yet in any list.
    virtual CVXGLStructData* NewStruct() = 0;
    virtual CVXGLSamplerData* NewSampler() = 0;
    virtual CVXGLFuncData* NewFunc(int32_t returnType, const CVXGPStrLexer& name) = 0;
    virtual CVXGLParamData* NewParam(int32_t type, int32_t id, int32_t qualifiers) = 0;
    // Reads qualifier keywords from the current token on into flags
    // (EVXGL_QUALIFIER bits); false at the end of the text.
    virtual bool ParseQualifiers(int32_t& flags);
    // Reads a technique from its keyword; the base refuses techniques (0).
    virtual int ParseTechnique();

    // "const" and "uniform" (and "property" when allowed) into flags.
    bool ReadQualifiers(int32_t& flags, bool property);

private:
    bool ParseStatement();
    bool ParseStruct();
    bool ParseMember(CVXGLStructData& structure, bool& closed);
    bool ParseSampler();
    bool ParseDeclaration();
    bool ParseVariable(CVXGLParamData& param);
    bool SkipBinding();
    bool ParseInitialiser(CVXGLParamData& param);
    bool ReadScalar(bool isFloat, unsigned char (&bytes)[4]);
    bool ReadVector(int count, CVXArray<unsigned char>& bytes);

    std::unique_ptr<CVXGLTokenStream> m_pStream;
    CVXOBJArray<CVXGLParamData> m_arrParams;
    CVXOBJArray<CVXGLStructData> m_arrStructs;
    CVXOBJArray<CVXGLSamplerData> m_arrSamplers;
    CVXOBJArray<CVXGLFuncData> m_arrFuncs;
};
