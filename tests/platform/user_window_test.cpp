#include "user_fixture.h"
#include "user_sequence.h"

using seq::Step;
using desktop::SpyEvent;

namespace {

class WindowLife : public usertest::Desktop {};

TEST_F(WindowLife, CreateSendsTheCreationMessagesInOrder)
{
    desktop::MessageSpy spy;
    HWND hwnd = Overlapped("Main");
    ASSERT_NE(hwnd, 0);
    seq::Expect(seq::Delivered(spy, {hwnd}), {
                                                 {hwnd, WM_GETMINMAXINFO},
                                                 {hwnd, WM_NCCREATE},
                                                 {hwnd, WM_NCCALCSIZE},
                                                 {hwnd, WM_CREATE},
                                                 {hwnd, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
                                                 {hwnd, WM_MOVE},
                                             });
    char text[32];
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 4);
    EXPECT_STREQ(text, "Main");
}

TEST_F(WindowLife, DestroySendsDestroyToParentFirstAndNcDestroyToChildrenFirst)
{
    HWND top = Overlapped("Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(top, 7);
    desktop::MessageSpy spy;
    ASSERT_TRUE(DestroyWindow(top));
    auto got = seq::Delivered(spy, {top, child});
    std::vector<UINT> destroyOrder;
    for (const auto& r : got)
        if (r.message == WM_DESTROY || r.message == WM_NCDESTROY)
            destroyOrder.push_back(r.message == WM_DESTROY ? (r.hwnd == top ? 1u : 2u) : (r.hwnd == top ? 4u : 3u));
    EXPECT_EQ(destroyOrder, (std::vector<UINT>{1, 2, 3, 4}));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
}

}  // namespace
