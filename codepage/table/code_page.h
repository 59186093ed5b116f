// The tables' backend under a namespace of its own, so that a program can hold it beside
// the system's backend and compare the two; table/backend.cpp makes it the backend of a
// build that converts with the tables.
#pragma once

#include <string>
#include <string_view>

#include "codepage/code_page_backend.h"

namespace codepage::table {

backend::Character Decode(std::string_view sequence);
std::string Encode(std::u16string_view units);
char16_t DefaultCharacter();

}  // namespace codepage::table
