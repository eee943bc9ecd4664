// The exact round trip of short sessions whose gestures leave the desktop
// in a state the script does not show (modifiers held across statements,
// menus closed by gestures that write nothing): the player brings the state
// back, and the playback records the same script.
#include <gtest/gtest.h>

#include "round_trip.h"

namespace player_test {
namespace {

struct GestureCase {
    const char* name;
    const char* actions;  // KERDANE and PANELS started, recording on
};

const GestureCase kCases[] = {
    {"Control pressed again for each of three clicks in two windows",
     "keydown control\nclick left 115 204\nkeyup control\n"
     "keydown control\nclick left 109 57\nkeyup control\n"
     "keydown control\nclick right 100 59\nkeyup control\n"},
    {"a click on a grayed item closes the menu the keys opened, then typing with a mnemonic of it",
     "click left 300 345\nkey alt\nkey e\nmove 100 51\nclick left 100 51\ntype \"xuz\"\n"
     "key end\nkey alt\nkey escape\n"},
    {"a click on the item the keys highlighted chooses it, then a click where the menu was",
     "click left 300 345\nkey alt\nkey f\nmove 77 51\nclick left 77 51\n"
     "keydown control\nclick left 84 94\nkeyup control\ntype \"ab\"\n"},
    {"a click on the command the keys highlighted opens a dialog the next statement needs",
     "click left 300 345\nkey alt\nkey h\nmove 181 51\nclick left 181 51\nclick left 456 112\n"},
};

TEST(RoundTrip, SessionsWhoseStateTheScriptDoesNotShowPlayBackIntoTheirScripts)
{
    for (const GestureCase& gestures : kCases) {
        SCOPED_TRACE(gestures.name);
        const RoundTrip trip = RecordAndPlay("start KERDANE\nstart PANELS\n", gestures.actions);
        EXPECT_EQ(trip.sessionError, "");
        EXPECT_FALSE(trip.first.empty());
        EXPECT_EQ(trip.second, trip.first) << trip.playReport;
    }
}

}  // namespace
}  // namespace player_test
