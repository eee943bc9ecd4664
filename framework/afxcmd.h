// Command targets and message maps. A class's map is a table of entries, each
// naming a message (or a command id range, or a variable that holds a
// registered message number) and a thunk that calls the handler; a map ends
// with a zero entry and names its base class's map, so a lookup walks the
// class chain from the most derived class up.
#pragma once

#include <windows.h>

#include "afxobject.h"

class CCmdTarget;
class CCmdUI;

typedef LRESULT (*AFX_PMSGTHUNK)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;            // WM_COMMAND for commands; AFX_REGISTERED_MESSAGE for registered ones; 0 ends the map
    UINT nCode;               // commands: CN_COMMAND or CN_UPDATE_COMMAND_UI
    UINT nID;                 // commands: first id of the range
    UINT nLastID;             // commands: last id of the range
    const UINT* pRegistered;  // registered messages: the variable that holds the number
    AFX_PMSGTHUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Registered message numbers lie from 0xC000 up; only those are compared with
// the variables of registered-message entries.
#define AFX_REGISTERED_MESSAGE 0xC000

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)-1)

// Filled in by OnCmdMsg when a caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

#define DECLARE_MESSAGE_MAP()                                 \
protected:                                                    \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();      \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                          \
    {                                                                                \
        typedef theClass ThisClass;                                                  \
        typedef baseClass TheBaseClass;                                              \
        (void)sizeof(ThisClass*);                                                    \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                  \
    {0, 0, 0, 0, NULL, NULL}};                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                    \
    }

#define AFX_THUNK(body) [](CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) -> LRESULT { \
    ThisClass* pThis = static_cast<ThisClass*>(pTarget);                                    \
    (void)pThis; (void)wParam; (void)lParam;                                                \
    body                                                                                    \
}

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), NULL, AFX_THUNK(pThis->memberFxn(); return 0;)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), NULL, AFX_THUNK(pThis->memberFxn((UINT)wParam); return 0;)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                       \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), NULL,              \
     AFX_THUNK(pThis->memberFxn(reinterpret_cast<CCmdUI*>(lParam)); return 0;)},
// The handler takes the message's WPARAM and LPARAM and gives the result.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {AFX_REGISTERED_MESSAGE, 0, 0, 0, &(nMessageVariable), AFX_THUNK(return pThis->memberFxn(wParam, lParam);)},
#define ON_MESSAGE(message, memberFxn) \
    {(UINT)(message), 0, 0, 0, NULL, AFX_THUNK(return pThis->memberFxn(wParam, lParam);)},

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Routes a command (or a command update) to this target's map. With
    // pHandlerInfo it only reports whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The map entry that handles message (with its wParam for commands), or NULL.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage) const;

protected:
    CCmdTarget() = default;
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The state of one menu item while the frame asks the command targets about it.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    HMENU m_hMenu = 0;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;

    void Enable(BOOL bOn = TRUE);
    void SetCheck(int nCheck = 1);
    void SetText(LPCSTR lpszText);

    // Asks pTarget to update the item; without an update handler the item is
    // enabled when some target handles the command, disabled otherwise.
    void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
