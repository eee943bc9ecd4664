// The caret: one for the whole desktop, owned by the window that made it.
// It shows steadily while shown, so the screen stays the same from one
// moment to the next.
#include "user_state.h"
#include "windows.h"

using namespace win16;
using namespace win16::user;

namespace {

constexpr UINT kBlinkTime = 530;

Caret* OwnedBy(HWND hwnd)
{
    UserState* state = State();
    return state && state->caret.owner && state->caret.owner == hwnd ? &state->caret : nullptr;
}

}  // namespace

void WINAPI CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height)
{
    UserState* state = State();
    if (!state || !FindWindowRecord(hwnd))
        return;
    // A bitmap caret shows as a solid one of the same size; 0 width or
    // height is the border's.
    (void)bitmap;
    state->caret = Caret{hwnd, width > 0 ? width : 1, height > 0 ? height : 1, POINT{0, 0}, 1};
}

void WINAPI DestroyCaret(void)
{
    if (UserState* state = State())
        state->caret = Caret{};
}

void WINAPI HideCaret(HWND hwnd)
{
    if (Caret* caret = OwnedBy(hwnd ? hwnd : (State() ? State()->caret.owner : 0)))
        ++caret->hidden;
}

void WINAPI ShowCaret(HWND hwnd)
{
    if (Caret* caret = OwnedBy(hwnd ? hwnd : (State() ? State()->caret.owner : 0)); caret && caret->hidden > 0)
        --caret->hidden;
}

void WINAPI SetCaretPos(int x, int y)
{
    if (UserState* state = State(); state && state->caret.owner)
        state->caret.at = POINT{(SHORT)x, (SHORT)y};
}

void WINAPI GetCaretPos(POINT FAR* pt)
{
    if (UserState* state = State(); state && pt)
        *pt = state->caret.at;
}

void WINAPI SetCaretBlinkTime(UINT) {}

UINT WINAPI GetCaretBlinkTime(void) { return kBlinkTime; }
