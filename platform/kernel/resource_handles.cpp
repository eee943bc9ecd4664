#include "resource_handles.h"

namespace win16 {

HRSRC ResourceHandles::Find(HMODULE module, std::size_t entry)
{
    HRSRC existing = 0;
    m_found.ForEach([&](HRSRC handle, const Found& found) {
        if (!existing && found.module == module && found.entry == entry)
            existing = handle;
    });
    if (existing)
        return existing;
    auto found = std::make_unique<Found>();
    found->module = module;
    found->entry = entry;
    return m_found.Add(std::move(found));
}

HGLOBAL ResourceHandles::Load(HRSRC resource, const BYTE* data, DWORD size)
{
    Found* found = m_found.Find(resource);
    if (!found)
        return 0;
    if (Loaded* loaded = m_loaded.Find(found->loaded)) {
        ++loaded->uses;
        return found->loaded;
    }
    auto loaded = std::make_unique<Loaded>();
    loaded->resource = resource;
    loaded->uses = 1;
    loaded->bytes.assign(data, data + size);
    found->loaded = m_loaded.Add(std::move(loaded));
    return found->loaded;
}

void* ResourceHandles::Lock(HGLOBAL loaded) const
{
    Loaded* found = m_loaded.Find(loaded);
    return found ? found->bytes.data() : nullptr;
}

bool ResourceHandles::Free(HGLOBAL loaded)
{
    Loaded* found = m_loaded.Find(loaded);
    if (!found)
        return false;
    if (--found->uses == 0) {
        if (Found* resource = m_found.Find(found->resource))
            resource->loaded = 0;
        m_loaded.Remove(loaded);
    }
    return true;
}

void ResourceHandles::ForgetModule(HMODULE module)
{
    std::vector<HRSRC> gone;
    m_found.ForEach([&](HRSRC handle, const Found& found) {
        if (found.module == module)
            gone.push_back(handle);
    });
    for (HRSRC handle : gone) {
        m_loaded.Remove(m_found.Find(handle)->loaded);
        m_found.Remove(handle);
    }
}

} // namespace win16
