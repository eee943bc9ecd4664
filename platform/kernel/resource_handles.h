// The handles that FindResource and LoadResource hand out. A found resource
// keeps one handle; loading it again adds a use to the same loaded copy, and
// the copy goes when its last use is freed or its module unloads.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "handle_table.h"
#include "win16/types.h"

namespace win16 {

class ResourceHandles {
public:
    struct Found {
        HMODULE module = 0;
        std::size_t entry = 0;
        HGLOBAL loaded = 0;
    };

    // The same handle every time for one resource; 0 when none are left.
    HRSRC Find(HMODULE module, std::size_t entry);
    const Found* Lookup(HRSRC resource) const { return m_found.Find(resource); }
    // A copy of the bytes that the module may change, shared by every load.
    HGLOBAL Load(HRSRC resource, const BYTE* data, DWORD size);
    void* Lock(HGLOBAL loaded) const;
    // False for a handle that is not a loaded resource.
    bool Free(HGLOBAL loaded);
    void ForgetModule(HMODULE module);

private:
    struct Loaded {
        HRSRC resource = 0;
        int uses = 0;
        std::vector<BYTE> bytes;
    };

    HandleTable<Found> m_found { 0x0101, 8 };
    HandleTable<Loaded> m_loaded { 0x0103, 8 };
};

} // namespace win16
