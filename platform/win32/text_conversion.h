// The backend's text crossings. The framework speaks GBK bytes, the windows
// UTF-16 and the file system's names reach the framework as UTF-8. Code page
// 936 is named, never CP_ACP: the program's text is GBK also where the ANSI
// code page is another.
#pragma once

#include <string>
#include <string_view>

std::wstring WideFromGbk(std::string_view gbk);
std::string GbkFromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
