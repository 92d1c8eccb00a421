// Windows text and the pure code's UTF-16 text: the same code units, two string types.
#pragma once
#include <string>

inline std::wstring Wide(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }
inline std::wstring Wide(const char16_t* s) { return Wide(std::u16string(s)); }
inline std::u16string Utf16(const std::wstring& s) { return std::u16string(s.begin(), s.end()); }
