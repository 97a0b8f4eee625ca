// Text conversions and parsing shared by the program: UTF-16 to UTF-8 (the
// "system code page" is UTF-8 here), line splitting, separated number lists
// and URL decoding. Free functions; any thread.
#pragma once

#include "VXArray.h"
#include "VXWString.h"

// A malloc'ed UTF-8 copy of text in *out (the caller frees it with free);
// answers its bytes including the terminating zero; 0 for null arguments or
// when memory is short.
int ZE_WideToUtf8(const VXWChar* text, char** out);
// The same: the system code page is UTF-8.
int ZE_WideToAnsi(const VXWChar* text, char** out);
// Converts UTF-8 text into out; answers the UTF-16 units including the
// terminator; 0 for a null text.
int ZE_Utf8ToCString(const char* text, CVXWString& out);

// Empties lines and splits text at every line feed (a carriage return stays
// in its line), the final remainder included; answers the number of lines;
// 0 and an empty array for an empty text. The text is emptied.
int ZE_SplitLines(CVXWString& text, CVXArray<CVXWString>& lines);

// Decodes "%XX" escapes and turns a literal '+' into a blank (an escaped
// "%2B" stays '+'); every other byte must be a printable ASCII letter, digit
// or punctuation mark. True on success; on failure text becomes empty.
bool ZE_UrlDecode(CVXWString& text);

class CZEIntArray : public CVXArray<int> {
public:
    // Empties the array and appends each part of text cut at separator (the
    // next part starts one character after the separator's first character)
    // read as atoi reads it; answers the count; 0 for a null argument.
    int ParseList(const char* text, const char* separator);
};

class CZEFloatArray : public CVXArray<float> {
public:
    // As CZEIntArray::ParseList with the separator ":" and numbers read as
    // atof reads them in the C locale.
    int ParseList(const char* text);
};
