// Reads a Windows program's version resource back as Windows does and checks
// what its properties show: one German block in UTF-16, the product's name
// with its umlaut intact, and the project's version in the fixed and the
// text fields.
//   VersionResourceTest PROGRAM.exe VERSION     (VERSION as CMake has it: 1.0)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring &text)
{
    std::string bytes(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

// "1.0" → "1.0.0.0"
std::wstring FourParts(std::wstring version)
{
    for (auto dots = std::count(version.begin(), version.end(), L'.'); dots < 3; ++dots)
        version += L".0";
    return version;
}

std::wstring FourParts(DWORD high, DWORD low)
{
    return std::to_wstring(HIWORD(high)) + L'.' + std::to_wstring(LOWORD(high)) + L'.' + std::to_wstring(HIWORD(low)) +
           L'.' + std::to_wstring(LOWORD(low));
}

std::wstring Hex4(WORD value)
{
    wchar_t text[5];
    std::swprintf(text, 5, L"%04X", value);
    return text;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3) {
        std::fputs("usage: VersionResourceTest PROGRAM.exe VERSION\n", stderr);
        return 2;
    }
    const wchar_t *program = argv[1];
    const std::wstring version = argv[2];

    DWORD ignored = 0;
    std::vector<BYTE> resource(GetFileVersionInfoSizeW(program, &ignored));
    if (resource.empty() || !GetFileVersionInfoW(program, 0, static_cast<DWORD>(resource.size()), resource.data())) {
        std::printf("%s has no version resource\n", Utf8(program).c_str());
        return 1;
    }
    const auto query = [&](const std::wstring &path, UINT &length) {
        void *value = nullptr;
        length = 0;
        return VerQueryValueW(resource.data(), path.c_str(), &value, &length) ? value : nullptr;
    };

    int failures = 0;
    const auto check = [&](const std::wstring &what, const std::wstring &actual, const std::wstring &expected) {
        const bool good = actual == expected;
        std::printf("%s %s: \"%s\"", good ? "ok  " : "FAIL", Utf8(what).c_str(), Utf8(actual).c_str());
        if (!good) {
            std::printf(", not \"%s\"", Utf8(expected).c_str());
            ++failures;
        }
        std::printf("\n");
    };

    UINT length = 0;
    const auto *translation = static_cast<const WORD *>(query(L"\\VarFileInfo\\Translation", length));
    const std::wstring block =
        translation && length >= 2 * sizeof(WORD) ? Hex4(translation[0]) + Hex4(translation[1]) : L"";
    check(L"language and code page", block, L"040704B0");

    const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(query(L"\\", length));
    check(L"fixed file version", fixed ? FourParts(fixed->dwFileVersionMS, fixed->dwFileVersionLS) : L"",
          FourParts(version));
    check(L"fixed product version", fixed ? FourParts(fixed->dwProductVersionMS, fixed->dwProductVersionLS) : L"",
          FourParts(version));

    const struct {
        const wchar_t *Name;
        std::wstring Expected;
    } strings[] = {
        {L"ProductName", L"Trinärzahlen"},
        {L"FileVersion", version},
        {L"ProductVersion", version},
    };
    for (const auto &[name, expected] : strings) {
        const auto *text = static_cast<const wchar_t *>(query(L"\\StringFileInfo\\" + block + L"\\" + name, length));
        check(name, text ? text : L"", expected);
    }
    return failures ? 1 : 0;
}
