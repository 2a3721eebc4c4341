// Names of the running platforms.
#include "core/Platform.h"

namespace mx {

namespace {
// A name's position is the number of its RuntimePlatform value, for runtimePlatformName and
// parseRuntimePlatform alike, so the order must follow the enum.
constexpr const char* kNames[] = {"Android",   "IPhonePlayer", "WindowsPlayer", "LinuxPlayer",
                                  "OSXPlayer", "WebGLPlayer",  "Editor"};
}

const char* runtimePlatformName(RuntimePlatform p) { return kNames[static_cast<int>(p)]; }

void Platform::openUrl(const std::string& url) {
    if (trace_) trace_->emit("urlOpened", {{"url", url}});
    launch(url);
}

bool parseRuntimePlatform(const std::string& name, RuntimePlatform& out) {
    // 7 is the length of kNames and must grow with it.
    for (int i = 0; i < 7; ++i)
        if (name == kNames[i]) {
            out = static_cast<RuntimePlatform>(i);
            return true;
        }
    return false;
}

}  // namespace mx
