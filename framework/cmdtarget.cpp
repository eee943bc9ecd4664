#include "afxcmd.h"

#include <cstdint>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {{0, 0, 0, 0, NULL, NULL}};
    static const AFX_MSGMAP messageMap = {NULL, &_messageEntries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {

// The maps never change, so a message below the registered ones finds the
// same entry in a map every time: the last answers are kept, one for each
// map and message, instead of walking the whole chain of maps for every
// mouse move that no one handles.
struct MessageCacheSlot {
    const AFX_MSGMAP* pMap;
    UINT nMessage;
    const AFX_MSGMAP_ENTRY* pEntry;
};

MessageCacheSlot g_messageCache[256];

MessageCacheSlot& CacheSlotOf(const AFX_MSGMAP* pMap, UINT nMessage)
{
    return g_messageCache[(nMessage ^ ((std::uintptr_t)pMap >> 4)) & 0xFF];
}

const AFX_MSGMAP_ENTRY* FindInMaps(const AFX_MSGMAP* pFirst, UINT nMessage)
{
    for (const AFX_MSGMAP* pMap = pFirst; pMap != NULL;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn != NULL; pEntry++) {
            if (pEntry->nMessage == WM_COMMAND)
                continue;
            if (pEntry->nMessage == AFX_REGISTERED_MESSAGE) {
                // The variable's value now, not when the map was built.
                if (nMessage >= AFX_REGISTERED_MESSAGE && *pEntry->pRegistered == nMessage)
                    return pEntry;
            } else if (pEntry->nMessage == nMessage) {
                return pEntry;
            }
        }
    }
    return NULL;
}

}  // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage) const
{
    const AFX_MSGMAP* pMap = GetMessageMap();
    // A registered message's number lives in a variable: always looked up.
    if (nMessage >= AFX_REGISTERED_MESSAGE)
        return FindInMaps(pMap, nMessage);
    MessageCacheSlot& slot = CacheSlotOf(pMap, nMessage);
    if (slot.pMap != pMap || slot.nMessage != nMessage)
        slot = MessageCacheSlot{pMap, nMessage, FindInMaps(pMap, nMessage)};
    return slot.pEntry;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn != NULL; pEntry++) {
            if (pEntry->nMessage != WM_COMMAND || pEntry->nCode != (UINT)nCode)
                continue;
            if (nID < pEntry->nID || nID > pEntry->nLastID)
                continue;
            if (pHandlerInfo != NULL) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            pEntry->pfn(this, (WPARAM)nID, (LPARAM)pExtra);
            return TRUE;
        }
    }
    return FALSE;
}

void CCmdUI::Enable(BOOL bOn)
{
    ::EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    ::CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(LPCSTR lpszText)
{
    UINT nState = ::GetMenuState(m_hMenu, m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    ::ModifyMenu(m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
}

void CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    m_bEnableChanged = FALSE;
    if (pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, NULL))
        return;
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {NULL};
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
}
