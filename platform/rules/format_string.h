// Fills the placeholders "%1" to "%9" of a message, as the class library's
// string resources write them. One function for every message of the
// framework and its backends, so that a text is filled in the same way on
// every system.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Each "%n" becomes the n-th argument; a placeholder without an argument, and
// every other "%", stays as it is. Arguments are not searched again, so a "%1"
// inside one stays literal.
std::string FormatString(std::string_view pattern,
                         std::initializer_list<std::string_view> arguments);
