// The first window fits the display it opens on: 16:9, within 90 % of the usable area each way.
#include <gtest/gtest.h>

#include "platform/sdl/WindowSize.h"

namespace mx {
namespace {

TEST(FirstWindow, IsTheLargest16To9WindowWithinNinetyPercentOfTheUsableArea) {
    struct Case {
        int usableW, usableH;
        WindowSize expected;
    };
    const Case cases[] = {
        {1920, 1040, {1664, 936}},  // a full-HD desktop less its panel: the height decides
        {1000, 1000, {896, 504}},   // a square display: the width decides
        {1280, 800, {1152, 648}},  {3840, 2160, {3456, 1944}},
        {300, 200, {320, 180}},  // never below the window's smallest size
        {0, 0, {1280, 720}},     // the display could not be asked
    };
    for (const Case& c : cases) {
        const WindowSize s = firstWindowSize(c.usableW, c.usableH);
        EXPECT_EQ(s, c.expected) << c.usableW << "x" << c.usableH << " gives " << s.width << "x"
                                 << s.height;
        EXPECT_EQ(s.width * 9, s.height * 16) << "16:9";
    }
}

}  // namespace
}  // namespace mx
