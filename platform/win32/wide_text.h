// The backend's text crossings. The windows take UTF-16 as wchar_t, the framework speaks
// GBK bytes, which the code-page service converts, and the file system's names reach the
// framework as UTF-8.
#pragma once

#include <string>
#include <string_view>

// A sequence that has no character shows as the system's default character, as in a
// window of the ANSI code page.
std::wstring WideFromGbk(std::string_view gbk);
std::string GbkFromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
