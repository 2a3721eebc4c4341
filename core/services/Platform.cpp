// Names of the running platforms.
#include "core/services/Platform.h"

namespace mx {

namespace {
constexpr const char* kNames[] = {"android", "ios", "linux", "windows", "macos", "web"};
constexpr int kCount = sizeof(kNames) / sizeof(kNames[0]);
}  // namespace

const char* runtimePlatformName(RuntimePlatform p) { return kNames[static_cast<int>(p)]; }

void Platform::openUrl(const std::string& url) {
    if (trace_) trace_->emit("urlOpened", {{"url", url}});
    launch(url);
}

bool parseRuntimePlatform(const std::string& name, RuntimePlatform& out) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<RuntimePlatform>(i);
            return true;
        }
    return false;
}

}  // namespace mx
