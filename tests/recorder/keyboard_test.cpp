// Typing: key entries, quoted runs, the repeat filter, modifiers and flushes.
#include "recorder_unit.h"

namespace recorder_test {
namespace {

const char* const kEdit = "typetext{{\"Main\",\">testedit\"}";

std::string Typed(const std::string& items)
{
    return std::string(kEdit) + items + "};\r\n";
}

// A key pressed and released, as typing gives it.
std::vector<HookCall> Keys(const std::string& window, const std::vector<WPARAM>& keys)
{
    std::vector<HookCall> calls;
    for (WPARAM key : keys) {
        calls.push_back(KeyDown(window, key));
        calls.push_back(KeyUp(window, key));
    }
    return calls;
}

std::vector<HookCall> Join(std::vector<std::vector<HookCall>> parts)
{
    std::vector<HookCall> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class Keyboard : public RecorderUnit {
protected:
    void SetUp() override
    {
        RecorderUnit::SetUp();
        Build(StandardTree());
    }
};

TEST_F(Keyboard, TypingBecomesTypetext)
{
    RunCases({
        {"letters and Enter", Keys("edit", {'H', 'I', VK_RETURN}), Typed(",\"hi\",13")},
        {"Shift around a letter",
         {KeyDown("edit", VK_SHIFT), KeyDown("edit", 'A'), KeyUp("edit", 'A'), KeyUp("edit", VK_SHIFT)},
         Typed(",16,\"a\",-16")},
        {"function key then digits", Keys("edit", {VK_F1, '1', '2'}), Typed(",112,\"12\"")},
        {"blank then Tab", Keys("edit", {VK_SPACE, VK_TAB}), Typed(",\" \",9")},
        {"keypad, punctuation and Enter are numbers", Keys("edit", {VK_NUMPAD1, 0xBA, VK_RETURN, VK_ADD}),
         Typed(",97,186,13,107")},
        {"Control held over letters",
         Join({{KeyDown("edit", VK_CONTROL)}, Keys("edit", {'C'}), {KeyUp("edit", VK_CONTROL)}, Keys("edit", {'X'})}),
         Typed(",17,\"c\",-17,\"x\"")},
        {"Shift and Control both change before a key",
         Join({{KeyDown("edit", VK_CONTROL), KeyDown("edit", VK_SHIFT)}, Keys("edit", {'Z'})}),
         Typed(",16,17,\"z\"")},
        {"Shift pressed and released alone, then a letter",
         Join({{KeyDown("edit", VK_SHIFT), KeyUp("edit", VK_SHIFT)}, Keys("edit", {'A'})}), Typed(",-16,\"a\"")},
        {"Alt alone", {Input("edit", WM_SYSKEYDOWN, VK_MENU, 0x20380001), Input("edit", WM_SYSKEYUP, VK_MENU, (LPARAM)0xC0380001u)},
         Typed(",18,-18")},
        {"two Alt releases give one entry",
         {Input("edit", WM_SYSKEYDOWN, VK_MENU, 0x20380001), Input("edit", WM_SYSKEYUP, VK_MENU, (LPARAM)0xC0380001u),
          Input("edit", WM_SYSKEYUP, VK_MENU, (LPARAM)0xC0380001u)},
         Typed(",18,-18")},
        {"characters are not keys", {Input("edit", WM_CHAR, 'a', 1), Input("edit", WM_SYSCHAR, 'a', 1), Input("edit", 264, 'a', 1)}, ""},
        {"key releases are not keys", {KeyUp("edit", 'A'), KeyUp("edit", VK_RETURN)}, ""},
    });
}

TEST_F(Keyboard, RepeatFilter)
{
    RunCases({
        {"a held key: the same key data again is the same press",
         {KeyDown("edit", 'A', 0x001E0001), KeyDown("edit", 'A', 0x001E0001), KeyDown("edit", 'A', 0x401E0001),
          KeyUp("edit", 'A')},
         Typed(",\"aa\"")},
        {"a release lets the same press through again",
         {KeyDown("edit", 'A', 0x001E0001), KeyUp("edit", 'A'), KeyDown("edit", 'A', 0x001E0001)}, Typed(",\"aa\"")},
        {"the same key data in another window is another press",
         {KeyDown("edit", 'A', 0x001E0001), KeyDown("other", 'A', 0x001E0001)},
         Typed(",\"a\"") + "typetext{{\"Other\"},\"a\"};\r\n"},
    });
}

TEST_F(Keyboard, TypingIsWrittenPerWindowAndWhenLong)
{
    std::vector<WPARAM> fifty(50, 'A');
    RunCases({
        {"typing in two windows", Join({Keys("edit", {'A', 'B'}), Keys("other", {'C'})}),
         Typed(",\"ab\"") + "typetext{{\"Other\"},\"c\"};\r\n"},
        {"the 49th entry writes the typing; the 50th starts anew", Keys("edit", fifty),
         Typed(",\"" + std::string(49, 'a') + "\"") + Typed(",\"a\"")},
        {"Shift changes alone never reach the script", {KeyDown("edit", VK_SHIFT), KeyUp("edit", VK_SHIFT)}, ""},
    });
}

TEST_F(Keyboard, PendingShiftEndsTheTyping)
{
    // The Shift of a Shift+Esc that never reached the list: held, then released.
    RunCases({
        {"still held", Join({Keys("edit", {'A', 'B', 'C'}), {KeyDown("edit", VK_SHIFT)}}), Typed(",\"abc\",16")},
        {"released since", Join({Keys("edit", {'A', 'B', 'C'}), {KeyDown("edit", VK_SHIFT), KeyUp("edit", VK_SHIFT)}}),
         Typed(",\"abc\",-16")},
    });
}

}  // namespace
}  // namespace recorder_test
