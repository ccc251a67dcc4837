// Windows-1252, the 8-bit code page of .lgt files, converted to and from the
// UTF-8 that every text inside the program uses. Only the file edge calls it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace modCp1252 {

// Every byte has a character, so decoding never fails. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// controls of the same code, so that a file survives a read and a write
// byte for byte.
std::string Decode(std::string Bytes);

// The most UTF-8 bytes that one byte decodes to.
inline constexpr std::size_t LongestForm = 3;

// The number of UTF-8 bytes that Bytes decode to.
std::size_t DecodedSize(std::string_view Bytes);

// Writes what Bytes decode to at Out, which has room for DecodedSize(Bytes)
// bytes, and returns the end of what it wrote. For callers that decode into
// storage of their own, without a copy in between.
char* DecodeTo(std::string_view Bytes, char* Out);

// True when Text is exactly what Bytes decode to.
bool DecodesTo(std::string_view Bytes, std::string_view Text);

// The exact inverse of Decode. On success Bytes holds the result and the
// function returns true. When Text holds a character that Windows-1252 cannot
// hold, or a byte that is no well-formed UTF-8, it returns false and Problem
// describes that character for the user; Bytes is then unspecified.
bool Encode(std::string_view Text, std::string& Bytes, std::string& Problem);

} // namespace modCp1252
