/*
 * Packs a module's definition and resources into one block of bytes and takes such a block apart
 * again. The block is the eight bytes of kMagic, then the definition, then the resources, each led
 * by its size in four bytes, low byte first. Both directions must keep the same order.
 */
#include "module_package.h"

#include <cstring>

namespace win16 {

namespace {

constexpr char kMagic[8] = { 'W', '1', '6', 'M', 'O', 'D', 1, 0 };

// A size of 258 is written as the bytes 2, 1, 0, 0.
void PutDword(std::vector<BYTE>& out, std::size_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back((BYTE)(value >> shift));
}

// Needs *at within bytes. Comparing sizes with what remains, instead of adding to *at, keeps a
// huge size from overflowing the check.
bool GetPart(const std::vector<BYTE>& bytes, std::size_t* at, std::vector<BYTE>* part)
{
    if (bytes.size() - *at < 4)
        return false;
    DWORD size = 0;
    for (int i = 0; i < 4; ++i)
        size |= (DWORD)bytes[*at + i] << (8 * i);
    *at += 4;
    if (bytes.size() - *at < size)
        return false;
    part->assign(bytes.begin() + (std::ptrdiff_t)*at, bytes.begin() + (std::ptrdiff_t)(*at + size));
    *at += size;
    return true;
}

} // namespace

std::vector<BYTE> PackModuleTables(const ModulePackage& package)
{
    std::vector<BYTE> out(kMagic, kMagic + sizeof kMagic);
    PutDword(out, package.definition.size());
    out.insert(out.end(), package.definition.begin(), package.definition.end());
    PutDword(out, package.resources.size());
    out.insert(out.end(), package.resources.begin(), package.resources.end());
    return out;
}

std::optional<ModulePackage> UnpackModuleTables(const std::vector<BYTE>& bytes)
{
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    std::size_t at = sizeof kMagic;
    std::vector<BYTE> definition;
    ModulePackage package;
    if (!GetPart(bytes, &at, &definition) || !GetPart(bytes, &at, &package.resources))
        return std::nullopt;
    package.definition.assign(definition.begin(), definition.end());
    return package;
}

} // namespace win16
