// The size of the game's first window: the largest 16:9 window that takes at most 90 % of the
// display's usable area (the desktop less its panels) each way, so that it fits a small or
// square display whole; 1280x720 when the display cannot be asked.
#pragma once

namespace mx {

struct WindowSize {
    int width = 1280, height = 720;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr float kFirstWindowShare = 0.9f;

/// The first window for a usable area of `usableW` by `usableH` points (0 or less: unknown).
[[nodiscard]] inline WindowSize firstWindowSize(int usableW, int usableH) {
    if (usableW <= 0 || usableH <= 0) return {};
    const float w = static_cast<float>(usableW) * kFirstWindowShare;
    const float h = static_cast<float>(usableH) * kFirstWindowShare;
    // 16:9 within both limits, in whole points, at least the window's smallest size.
    int width = static_cast<int>(w < h * 16 / 9 ? w : h * 16 / 9);
    width -= width % 16;
    if (width < 320) width = 320;
    return {width, width * 9 / 16};
}

}  // namespace mx
