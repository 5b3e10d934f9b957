#pragma once

// The form layer's texts are UTF-8; the Windows API's wide functions take UTF-16.

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
