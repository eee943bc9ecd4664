// A module's local heap: only its set-up is modelled, so that a start-up that
// asks for a heap succeeds or fails as in Windows.
#include "module_table.h"
#include "win16/kernel.h"

BOOL WINAPI LocalInit(UINT segment, UINT start, UINT end)
{
    win16::ModuleTable* table = win16::ModuleTable::Get();
    if (!table)
        return FALSE;
    // Segment 0 is the caller's own data segment.
    win16::ModuleInstance* instance
        = segment ? table->InstanceOf((HANDLE)segment) : table->InstanceFromAddress(__builtin_return_address(0));
    if (!instance)
        return FALSE;
    // From 0, end is the heap's size; otherwise the heap spans start to end.
    const UINT size = start == 0 ? end : end >= start ? (UINT)(end - start + 1) : 0;
    if (size == 0)
        return FALSE;
    instance->hasLocalHeap = true;
    instance->localHeapSize = size;
    return TRUE;
}
